"""The game font."""

from pathlib import Path

from kit.canvas import UNIFONT


def build(out):
    out.file("fonts/zpix.ttf", Path(UNIFONT).read_bytes())
