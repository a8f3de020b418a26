"""The drawn figures and effects fit what the game does with them."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from figures import effects, mobs
from tables import cast


def seconds(effect, clip):
    document = effect.data.clips[clip].document
    return document["frames"] / document["fps"]


class FiguresTest(unittest.TestCase):
    def test_every_mob_moves_and_has_a_back(self):
        for mob in cast.MOBS:
            pictures = {name: [frame.image.tobytes() for frame in frames]
                        for name, frames in mobs.animations(mob.id).items()}
            with self.subTest(mob.name):
                self.assertEqual([name for name, frames in pictures.items() if len(set(frames)) < 2], [])
                self.assertNotEqual(pictures["idle_1"], pictures["idle_2"])

    def test_clips_fit_the_timers_of_their_screens(self):
        self.assertGreater(seconds(effects.floor_effects(), "ef_000_2/0"), 1.45)
        self.assertAlmostEqual(seconds(effects.forging(), "ev_100_0/0"), 2.5)
        lots = effects.lot_drawing()
        for rarity in range(1, 5):
            self.assertGreater(seconds(lots, "ev_101_0/0") + seconds(lots, f"ev_101_{rarity}/0"), 5.4)


if __name__ == "__main__":
    unittest.main()
