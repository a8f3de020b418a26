"""The animated sprites of all mobs (folder 001)."""

from functools import partial

from figures import fairies, monsters
from figures.anatomy import Pose
from figures.brush import Brush
from tables import cast

FRAMES = 4
#: A sprite hangs from the front corner of its floor block, so the feet stand this far above the frame's lower edge.
FOOT_HEIGHT = 24


# A gait gives the rise, stretch and lean of the whole body in a pose.

def steps(p):
    return abs(p.stride) * 2, 1 + p.sway * 0.03 * (not p.walking), p.stride * 3


def hops(p):
    return max(p.stride, 0) * 8, 1 + p.sway * (0.13 if p.walking else 0.05), p.lag * 4 * p.walking


def hovers(p):
    return 5 + p.sway * 2, 1, -7 * p.walking


def stays(p):
    return 0, 1, 0


MOBS = {
    0: (monsters.stray_spirit, hovers),
    **{1 + stage: (partial(fairies.fox, stage=stage), steps) for stage in range(3)},
    **{8 + stage: (partial(fairies.frog, stage=stage), steps if stage else hops) for stage in range(3)},
    **{15 + stage: (partial(fairies.raccoon_dog, stage=stage), steps) for stage in range(3)},
    101: (monsters.mist_dumpling, hops),
    102: (monsters.mushroom, hops),
    103: (monsters.umbrella, hops),
    104: (monsters.bat, hovers),
    105: (monsters.ghost_fire, hovers),
    106: (monsters.purse_mouse, steps),
    107: (monsters.vine, stays),
    108: (monsters.crab, steps),
    109: (monsters.paper_doll, hovers),
    110: (monsters.imp, steps),
    111: (monsters.haunted_lantern, stays),
    112: (monsters.sealed_jar, stays),
    201: (monsters.mushroom_elder, steps),
    202: (monsters.bell_catfish, hops),
    203: (monsters.faceless_lord, hovers),
    204: (monsters.moon_dragon, hovers),
    301: (fairies.pedlar_cat, steps),
}


def picture(number, pose=Pose(), scale=1):
    """A mob in the middle of a roomy canvas, its feet FOOT_HEIGHT above the lower edge."""
    draw, gait = MOBS[number]
    rise, stretch, lean = gait(pose)
    if pose.cheering:
        rise += max(pose.sway, 0) * 5
    b = Brush(2 * round(60 * scale), round(116 * scale) + FOOT_HEIGHT)
    with b.at(b.width / 2, b.height - FOOT_HEIGHT - round(rise * scale), scale, wide=-1 if pose.back else 1):
        with b.at(turn=lean, wide=1 / stretch, tall=stretch):
            draw(b, pose)
    return b.canvas(inked=True)


def _cropped_alike(clips):
    """Cuts the common margin off the top and, evenly, the sides: the game sizes shadow and head height by the frame."""
    boxes = [frame.image.getchannel("A").getbbox() for frames in clips.values() for frame in frames]
    width, height = clips["idle_1"][0].size
    side, top = min(min(box[0], width - box[2]) for box in boxes), min(box[1] for box in boxes)
    return {name: [frame.cropped(side, top, width - 2 * side, height - top) for frame in frames]
            for name, frames in clips.items()}


def animations(number):
    actions = {"idle": Pose(), "walk": Pose(walking=True), "item": Pose(cheering=True)}
    return _cropped_alike({
        f"{action}_{facing}": [picture(number, pose._replace(phase=i / FRAMES, back=facing == 2))
                               for i in range(FRAMES)]
        for action, pose in actions.items() for facing in (1, 2)})


def build(out):
    for number in (0, *(mob.id for mob in cast.MOBS)):
        out.sprite(f"001/{number}", animations(number), delay=0.16)
