"""Builds animation data (docs/formats.md).

    data = Animation("008/ef_000.ssbp")
    data.cell("spark", canvas)
    clip = data.clip("ef_000_0/0", frames=45)
    body = clip.part("spark", blend="add", y=[(0, 0, "out"), (30, 80)], scale=2, opacity=[(30, 1), (40, 0)])
    clip.part([(0, "spark"), (20, "")], parent=body, x=12)
    clip.event(12, {"s": 3})
    out.animation(data)
"""

import json

CHANNELS = ("x", "y", "rotation", "scaleX", "scaleY", "opacity", "red", "green", "blue", "cell")
CURVES = ("linear", "step", "in", "out", "inout")


class Animation:
    """One data set: its pictures (cells) and its named animations (clips)."""

    def __init__(self, path):
        self.path = path
        self.cells = {}
        self.clips = {}

    def cell(self, name, canvas, pivot=(0.5, 0.5)):
        """Adds a picture and returns its name."""
        self.cells[name] = (canvas, pivot)
        return name

    def clip(self, name, frames, fps=30):
        self.clips[name] = Clip(self, frames, fps)
        return self.clips[name]


class Clip:
    """One animation. Parts draw in the order in which they are added."""

    def __init__(self, owner, frames, fps):
        self._owner = owner
        self.document = {"fps": fps, "frames": frames, "parts": [], "events": []}

    def part(self, cell="", parent=-1, blend="normal", **channels):
        """Adds a part and returns its index, for use as a parent.

        A channel is a constant or a list of (frame, value[, curve]). `scale` sets both scales, and `colour` sets
        red, green and blue from palette colours.
        """
        keys = {name: _keys(value) for name, value in {"cell": cell, **channels}.items()}
        if "scale" in keys:
            keys["scaleX"] = keys["scaleY"] = keys.pop("scale")
        for frame, colour, *curve in keys.pop("colour", ()):
            for name, level in zip(("red", "green", "blue"), colour):
                keys.setdefault(name, []).append([frame, round(level / 255, 3), *curve])
        self._check(keys)
        self.document["parts"].append({"parent": parent, "blend": blend, "keys": keys})
        return len(self.document["parts"]) - 1

    def event(self, frame, data):
        """Reports user data, a text or a dictionary written as JSON, when the frame is reached."""
        self.document["events"].append([frame, data if isinstance(data, str) else json.dumps(data)])

    def _check(self, keys):
        for channel, entries in keys.items():
            if channel not in CHANNELS:
                raise ValueError(f"unknown channel {channel}")
            for _, value, *curve in entries:
                if curve and curve[0] not in CURVES:
                    raise ValueError(f"unknown curve {curve[0]}")
                if channel == "cell" and value and value not in self._owner.cells:
                    raise ValueError(f"unknown cell {value}")


def flipbook(cells, step, start=0, hide=True):
    """Keys for the cell channel that show the cells in turn, `step` frames each, from frame `start`."""
    keys = [(start + index * step, cell) for index, cell in enumerate([*cells, ""] if hide else cells)]
    return [(0, ""), *keys] if start > 0 else keys


def _keys(value):
    entries = value if isinstance(value, list) else [(0, value)]
    rounded = [[round(field, 3) if isinstance(field, float) else field for field in entry] for entry in entries]
    return sorted(rounded, key=lambda entry: entry[0])
