"""What an item looks like on a floor says what it is, as far as the floor can tell it."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from tables import items
from things import item_pictures
from things.item_pictures import floor_name


def look(canvas):
    return canvas.size, canvas.image.tobytes()


class FloorPicturesTest(unittest.TestCase):
    icons = {item: sketch.finished() for item, sketch in item_pictures.sketches().items()}
    on_floor = item_pictures.floor_pictures(icons)

    def test_every_item_has_a_picture_on_a_floor_and_no_two_names_look_alike(self):
        self.assertLessEqual({floor_name(item) for item in items.ITEMS}, set(self.on_floor))
        looks = [look(picture) for picture in self.on_floor.values()]
        self.assertEqual(len(set(looks)), len(looks))

    def test_a_picture_that_items_of_different_looks_share_is_none_of_their_own(self):
        for item in items.ITEMS:
            sharing = [other for other in items.ITEMS if floor_name(other) == floor_name(item)]
            if len({look(self.icons[other]) for other in sharing}) < 2:
                continue
            with self.subTest(item.name):
                self.assertNotEqual(look(self.on_floor[floor_name(item)]), look(self.icons[item]))


if __name__ == "__main__":
    unittest.main()
