"""The `out` object that a source's `build(out)` emits through."""

import html
import re
import string
from pathlib import Path, PurePosixPath

from packer import ContentError, formats, talk
from packer.product import Product

SOUND_FOLDER = "200"


class Output:
    """Collects what one source emits. Paths are those that the game asks for; pictures are canvases."""

    def __init__(self, keys):
        self._keys = keys
        self.product = Product()

    # Pictures

    def frame(self, name, canvas, sheet=None):
        """A sprite frame. "100.015.30.png" goes to the sheet "100/015"; other names need `sheet`."""
        implied = re.fullmatch(r"(\d+)\.(\d+)\..+\.png", name)
        if not sheet and not implied:
            raise ContentError(f"the name {name} does not tell its sheet: give sheet=")
        sheet = sheet.removesuffix(".plist") if sheet else "/".join(implied.groups())
        self.product.frames.append((sheet, name, formats.png(canvas.image)))

    def texture(self, path, canvas):
        """A packed texture, such as "100/125.pvr.ccz"."""
        path = path.removesuffix(".pvr.ccz") + ".pvr.ccz"
        self.file(path, formats.texture(canvas.image, self._keys["textureKey"]))
        self.product.pictures[path] = formats.png(canvas.image)

    def png(self, path, canvas):
        self.product.pictures[path] = formats.png(canvas.image)
        self.file(path, self.product.pictures[path])

    def sprite(self, base, animations, default=None, delay=0.14):
        """An animated sprite: `base` + ".qvs" and its sheet.

        `animations` maps a name to a list of canvases, or to (seconds a frame, list). The sprite first shows the
        first frame of the animation `default`, or of the first one. Equal pictures are stored once.
        """
        names, described = {}, {}
        for animation, value in animations.items():
            seconds, canvases = value if isinstance(value, tuple) else (delay, value)
            described[animation] = {"delay": seconds, "name": []}
            for index, canvas in enumerate(canvases):
                picture = (canvas.size, canvas.image.tobytes())
                if picture not in names:
                    names[picture] = f"{base.replace('/', '.')}.{animation}.{index}.png"
                    self.frame(names[picture], canvas, base)
                described[animation]["name"].append(names[picture])
        first = described[default or next(iter(described))]["name"][0]
        self.file(base + ".qvs", formats.json_bytes({"frame": described, "default": first}))

    def font(self, path, glyphs, spacing=0, top=0):
        """A bitmap font from a dictionary of character to canvas; glyphs hang `top` below the top of the line."""
        image_path = PurePosixPath(path).with_suffix(".png")
        boxes = self._image_sheet(str(image_path), glyphs)
        self.file(path, formats.json_bytes({
            "image": image_path.name,
            "lineHeight": top + max(canvas.height for canvas in glyphs.values()),
            "glyphs": {character: [*box, 0, top, box[2] + spacing] for character, box in boxes.items()}}))

    def animation(self, data):
        """A `kit.animation.Animation`, with its cells packed into Png/<name>.png beside it."""
        path = PurePosixPath(data.path)
        image = f"Png/{path.stem}.png"
        canvases = {name: canvas for name, (canvas, _) in data.cells.items()}
        boxes = self._image_sheet(str(path.parent / image), canvases) if canvases else {}
        self.file(data.path, formats.json_bytes({
            "cells": {name: {"image": image, "rect": box, "pivot": data.cells[name][1]} for name, box in boxes.items()},
            "animations": {name: clip.document for name, clip in data.clips.items()}}))

    # Scrambled documents

    def layout(self, path, sheets, elements):
        """A layout file: the ".plist" files that it loads and its elements, as dictionaries with the file's keys."""
        self.file(path, formats.scrambled({"frame": sheets, "layout": elements}, self._keys["layoutKey"]))

    def talk(self, script, bundled=False):
        """Every talk of a script (a text, or the Path of a file)."""
        for name, document in talk.parse(script.read_text(encoding="utf-8") if isinstance(script, Path) else script):
            path = f"091/{formats.md5(name)}.qvt"
            self.file(path, formats.scrambled(document, self._keys["talkKey"]))
            if bundled:
                self.bundle(path)

    def rooms(self, pattern, rooms):
        """The room patterns of a pattern number: [{"x": room id, "t": gate bits, "d": [[x, y, chip], ...]}, ...]."""
        self.file("011/" + formats.md5(f"map.pattern.{pattern}"), formats.scrambled(rooms, self._keys["roomKey"]))

    # Sound: samples are arrays from -1 to 1

    def music(self, number, samples, rate):
        self.file(f"{SOUND_FOLDER}/b{number:03}.ogg", formats.ogg(samples, rate))

    def sound(self, group, number, samples, rate):
        self.file(f"{SOUND_FOLDER}/s{group:03}_{number:03}.ogg", formats.ogg(samples, rate))

    def bank(self, number, music=(), sounds=()):
        self.file(f"{SOUND_FOLDER}/s{number:03}", formats.json_bytes({"b": list(music), "s": list(sounds)}))

    # For the server

    def page(self, page_id, title, body):
        """A web page from a title and HTML: h2, p, ul, ol, table, b and class="note" are styled."""
        template = string.Template(Path(__file__).with_name("page.html").read_text(encoding="utf-8"))
        text = template.substitute(title=html.escape(title), body=body.strip())
        self.product.server_files.append((f"pages/{page_id}.html", text.encode()))

    def table(self, name, rows):
        self.product.server_files.append((f"tables/{name}.json", formats.json_bytes(rows)))

    # Anything else

    def file(self, path, data):
        if path.startswith("/") or ".." in path.split("/") or ":" in path:
            raise ContentError(f"{path} is not a plain relative path")
        self.product.files.append((path, data))

    def bundle(self, *patterns):
        """Ships matching files of a resource folder ("090/1.*") with the client, for use before the first download."""
        self.product.bundled.extend(patterns)

    def _image_sheet(self, path, canvases):
        image, boxes = formats.sheet({name: canvas.image for name, canvas in canvases.items()})
        self.product.pictures[path] = formats.png(image)
        self.file(path, self.product.pictures[path])
        return boxes
