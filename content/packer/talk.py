"""Reads talk scripts. The notation is described in content/README.md."""

import re

from packer import ContentError

EVENTS = {"hub": 1, "quest": 2, "floor": 3, "result": 4, "tutorial": 9}
ANY_PROGRESS = (999, 0)
MUSIC, SOUND, JUMP, PICTURE, BACKGROUND, SIGNAL = 1, 2, 4, 5, 6, 9
START_OPTIONS = (MUSIC, SOUND, PICTURE, BACKGROUND)
SHOW_MODES = {"": 0, "from-left": 2, "from-right": 3}
HIDE_MODES = {"": 1, "to-right": 4, "to-left": 5}


def parse(script):
    """The talks of a script, as a list of (name text, document)."""
    reader = _Reader()
    for number, line in enumerate(map(str.strip, script.splitlines()), 1):
        try:
            if line and not line.startswith("#"):
                reader.read(line)
        except (ValueError, KeyError, IndexError, TypeError) as error:
            raise ContentError(f"talk line {number}, '{line}': {error}") from error
    if reader.cues:
        raise ContentError("the talk script ends with commands that no page follows")
    for name, document in reader.talks:
        if not document["d"]:
            raise ContentError(f"{name} has no page")
    return reader.talks


class _Reader:
    def __init__(self):
        self.talks = []
        self.cues = {}

    @property
    def document(self):
        return self.talks[-1][1]

    def read(self, line):
        if line.startswith("=="):
            self._begin(line.lstrip("=").split())
        elif line.startswith("@"):
            self._command(*line[1:].split())
        elif line.startswith("?"):
            text, action = line[1:].rsplit("->", 1)
            self.document["d"][-1].setdefault("b", []).append({**_option(*action.split()), "s": text.strip()})
        else:
            name, message = re.split("[:：]", line, maxsplit=1)
            self.document["d"].append({**self.cues, "t": {"n": name.strip(), "m": message.strip()}})
            self.cues = {}

    def _begin(self, words):
        if self.cues:
            raise ValueError("the commands before this heading have no page")
        progress = ANY_PROGRESS
        if "at" in words:
            words, progress = words[:-3], tuple(map(int, words[-2:]))
        a, b = (*map(int, words[1:]), 0)[:2]
        name = "qv_talk@%02d%03d%03d%05d%05d" % (EVENTS[words[0]], *progress, a, b)
        self.talks.append((name, {"x": len(self.talks) + 1, "o": [], "d": []}))

    def _command(self, verb, *words):
        if verb in ("show", "hide"):
            self.cues.setdefault("c", []).append(_portrait(verb, *words))
            return
        options = self.document["o"] if verb == "opening" else self.cues.setdefault("o", [])
        options.append(_option(*words) if verb == "opening" else _option(verb, *words))
        if sum(option["t"] in START_OPTIONS for option in options) > 1:
            raise ValueError("the game runs only one of music, sound, picture and background at a time")


def _portrait(verb, position, *words):
    if verb == "hide":
        return {"p": int(position), "a": HIDE_MODES["".join(words)]}
    image, *flags = words
    mode = SHOW_MODES["".join(flag for flag in flags if flag != "dark")]
    return {"p": int(position), "a": mode, "i": image, "d": int("dark" in flags)}


def _option(verb, first, second="0"):
    if verb in ("jump", "signal"):
        return {"t": JUMP if verb == "jump" else SIGNAL, "k": int(first), "v": int(second)}
    if verb == "picture":
        return {"t": PICTURE, "k": 2} if first == "off" else {"t": PICTURE, "k": 1, "s": first}
    if (verb, first) == ("music", "off"):
        return {"t": MUSIC, "k": 1}
    return {"t": {"music": MUSIC, "sound": SOUND, "background": BACKGROUND}[verb], "v": int(first)}
