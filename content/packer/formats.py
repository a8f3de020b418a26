"""Encoders for the packed files (docs/formats.md). Equal input gives equal bytes."""

import base64
import hashlib
import io
import itertools
import json
import plistlib
import struct
import subprocess
import zlib

import numpy as np
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from PIL import Image

from packer import ContentError

MAX_TEXTURE_SIDE = 4096
FRAME_PADDING = 1


def md5(text):
    return hashlib.md5(text.encode()).hexdigest()


def json_bytes(document):
    return json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode()


def scrambled(document, key):
    """JSON, XORed with the key's characters, as Base64."""
    return base64.b64encode(bytes(a ^ b for a, b in zip(json_bytes(document), itertools.cycle(key.encode()))))


def png(image):
    stream = io.BytesIO()
    image.save(stream, "PNG", compress_level=3)
    return stream.getvalue()


def texture(image, key):
    if not 0 < min(image.size) <= max(image.size) <= MAX_TEXTURE_SIDE:
        raise ContentError(f"a texture of {image.width} x {image.height} is outside 1 to {MAX_TEXTURE_SIDE}")
    stream = zlib.compress(image.tobytes(), 4)
    # A counter taken from the content differs between textures and still repeats from build to build.
    counter = hashlib.sha256(stream).digest()[:16]
    cipher = Cipher(algorithms.AES(bytes.fromhex(key)), modes.CTR(counter)).encryptor()
    return b"QTEX" + struct.pack("<II", *image.size) + counter + cipher.update(stream) + cipher.finalize()


def atlas(rectangles):
    return plistlib.dumps({"frames": {name: " ".join(map(str, box)) for name, box in rectangles.items()}})


def ogg(samples, rate):
    """Mono Ogg Vorbis from samples between -1 and 1."""
    pcm = (np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={rate}", "--quality=2", "--serial=1", "-"]
    try:
        return subprocess.run(command, input=pcm, stdout=subprocess.PIPE, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        raise ContentError(f"oggenc (package vorbis-tools) failed: {error}") from error


def shelve(sizes, width):
    """Places boxes in rows, tallest first. Gives their corners by name and the height used."""
    corners, x, y, row_height = {}, 0, 0, 0
    for name in sorted(sizes, key=lambda name: (-sizes[name][1], name)):
        if x + sizes[name][0] > width:
            x, y, row_height = 0, y + row_height, 0
        corners[name] = (x, y)
        x, row_height = x + sizes[name][0], max(row_height, sizes[name][1])
    return corners, y + row_height


def sheet(images):
    """Packs named images into one, and gives it with their rectangles.

    Each image's edge is repeated around it, so that filtering and stretching never pick up a neighbour.
    """
    pad = FRAME_PADDING
    sizes = {name: (image.width + 2 * pad, image.height + 2 * pad) for name, image in images.items()}
    square = int((1.15 * sum(width * height for width, height in sizes.values())) ** 0.5)
    width = max(min(square, MAX_TEXTURE_SIDE), *(width for width, _ in sizes.values()))
    corners, height = shelve(sizes, width)
    packed = Image.new("RGBA", (width, height))
    for name, corner in corners.items():
        edged = np.pad(np.array(images[name]), ((pad, pad), (pad, pad), (0, 0)), mode="edge")
        packed.paste(Image.fromarray(edged), corner)
    return packed, {name: [x + pad, y + pad, *images[name].size] for name, (x, y) in sorted(corners.items())}
