"""Turns the content sources into the files that the client and the server read."""


class ContentError(Exception):
    """A fault in the sources or the settings, worded for whoever has to mend it."""
