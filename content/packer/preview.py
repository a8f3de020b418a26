"""Contact sheets, for looking at the art."""

import fnmatch
import io

from PIL import Image, ImageDraw, ImageFont

from packer import ContentError, formats

WIDTH = 1600
GAP = 10
CAPTION_HEIGHT = 12
BACKGROUND = (88, 84, 108, 255)


def contact_sheet(products, patterns, zoom):
    """One image of every picture whose name, sheet or source matches one of the patterns."""
    pictures = {f"{name} {image.width}x{image.height}": image.resize((image.width * zoom, image.height * zoom), 0)
                for name, image in _matching(products, patterns)}
    if not pictures:
        raise ContentError(f"no picture matches {' '.join(patterns)}")
    font = ImageFont.load_default()
    sizes = {caption: (max(image.width, int(font.getlength(caption))) + GAP, image.height + CAPTION_HEIGHT + GAP)
             for caption, image in pictures.items()}
    width = max(WIDTH, *(width for width, _ in sizes.values()))
    corners, height = formats.shelve(sizes, width)
    sheet = Image.new("RGBA", (width + GAP, height + GAP), BACKGROUND)
    for caption, (x, y) in corners.items():
        ImageDraw.Draw(sheet).text((x + GAP, y + GAP), caption, "white", font)
        sheet.alpha_composite(pictures[caption], (x + GAP, y + GAP + CAPTION_HEIGHT))
    return sheet


def _matching(products, patterns):
    for source, product in products.items():
        for sheet, name, data in [*product.frames, *(("", *entry) for entry in product.pictures.items())]:
            if any(fnmatch.filter((name, sheet, source), pattern) for pattern in patterns):
                yield name, Image.open(io.BytesIO(data))
