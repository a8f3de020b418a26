"""Line breaks for the descriptions on cards."""

import re

#: How many full-width characters a card's line holds.
_COLUMNS = 15


def _width(text):
    return sum(0.5 if letter.isascii() else 1 for letter in text)


def two_lines(text):
    """Breaks a text that overflows one line at the end of a sentence, or else of a clause, where both halves fit."""
    if _width(text) < _COLUMNS:
        return text
    for stops in ("[。！？]", "，"):
        for stop in re.finditer(stops, text[:-1]):
            lines = text[:stop.end()], text[stop.end():]
            if max(map(_width, lines)) <= _COLUMNS:
                return "\n".join(lines)
    return text
