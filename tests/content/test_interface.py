"""The shared interface art has the sizes that the frame's dialogs and dials are laid out for."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from interface import boards, dialog_sheets, shared_sheet


class Sizes:
    """Takes the place of the packer's output, and keeps the size of each picture by its name."""

    def __init__(self, *builders):
        self.of = {}
        for build in builders:
            build(self)

    def frame(self, name, canvas, sheet=None):
        self.of[name] = canvas.size

    def texture(self, path, canvas):
        self.of[path.removesuffix(".pvr.ccz")] = canvas.size

    def png(self, path, canvas):
        self.of[path] = canvas.size


class InterfaceTest(unittest.TestCase):
    sizes = Sizes(boards.build, dialog_sheets.build, shared_sheet.build).of

    def test_the_alerts_scroll_is_as_wide_as_its_roller_and_its_paper_stretches_from_one_row(self):
        roller_width, roller_height = self.sizes["100.010.21.png"]
        paper_width, paper_height = self.sizes["100.010.23.png"]
        self.assertEqual(paper_height, 1)
        self.assertLessEqual(paper_width, roller_width)
        self.assertEqual(self.sizes["100.010.22.png"][0], roller_width)
        # The message is wrapped 140 narrower than the scroll, and the open scroll is 500 taller than its roller.
        self.assertGreater(roller_width - 140, 400)
        self.assertLessEqual(roller_height + 500, 640)

    def test_the_boards_hold_what_is_laid_on_them(self):
        window_width, window_height = self.sizes["100/125"]
        self.assertGreaterEqual(window_width, 1000)
        self.assertGreaterEqual(window_height, 410)
        self.assertGreaterEqual(self.sizes["100/101"][0], 1115)

    def test_a_dial_column_is_as_large_as_the_dial_counts(self):
        self.assertEqual(self.sizes["100.013.1.png"], (60, 120))


if __name__ == "__main__":
    unittest.main()
