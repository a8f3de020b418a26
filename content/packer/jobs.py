"""Runs the sources and packs their sheets, in parallel, keeping each result until its inputs change."""

import importlib
import io
import pickle
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor

from PIL import Image

from packer import ContentError, formats
from packer.output import Output
from packer.product import Product
from packer.sources import digest


def make_products(root, modules, keys, cache):
    """The products of all sources and sheets, by the name of what made them."""
    sys.path.insert(0, str(root))
    cache.mkdir(parents=True, exist_ok=True)
    sources = {name: (digest(inputs, *keys.values()), _run_source, name, keys) for name, inputs in modules.items()}
    products = _cached(sources, cache)
    sheets = {}
    for name, frames in _gather_frames(products).items():
        makers = sorted({sources[maker][0] for maker, _ in frames.values()})
        pictures = {frame: picture for frame, (_, picture) in frames.items()}
        sheets[f"sheet {name}"] = (digest(name, *makers), _pack_sheet, name, pictures, keys)
    products.update(_cached(sheets, cache))
    wanted = {job[0] for job in (*sources.values(), *sheets.values())}
    for entry in cache.iterdir():
        if entry.name not in wanted:
            entry.unlink()
    return products


def _cached(jobs, cache):
    """Jobs map a name to (cache key, function, arguments...). Every failure is reported, not only the first."""
    with ProcessPoolExecutor() as pool:
        running = {name: pool.submit(_store, cache / key, *call)
                   for name, (key, *call) in jobs.items() if not (cache / key).exists()}
    failures = [f"{name}: {future.result()}" for name, future in running.items() if future.result()]
    if failures:
        raise ContentError("\n".join(failures))
    return {name: pickle.loads((cache / key).read_bytes()) for name, (key, *_) in jobs.items()}


def _store(entry, function, *arguments):
    """Runs a job into its cache entry. Gives the text of its failure, or None."""
    try:
        product = function(*arguments)
    except ContentError as error:
        return str(error)
    except Exception:
        return traceback.format_exc()
    unfinished = entry.with_suffix(".part")
    unfinished.write_bytes(pickle.dumps(product))
    unfinished.replace(entry)
    return None


def _run_source(name, keys):
    out = Output(keys)
    importlib.import_module(name).build(out)
    return out.product


def _gather_frames(products):
    """Sheet name to frame name to (source, PNG bytes)."""
    sheets = {}
    for source, product in products.items():
        for sheet, name, picture in product.frames:
            frames = sheets.setdefault(sheet, {})
            if name in frames:
                raise ContentError(f"frame {name} is made twice: by {frames[name][0]} and by {source}")
            frames[name] = (source, picture)
    return sheets


def _pack_sheet(name, pictures, keys):
    image, rectangles = formats.sheet({frame: Image.open(io.BytesIO(data)) for frame, data in pictures.items()})
    return Product(files=[(name + ".plist", formats.atlas(rectangles)),
                          (name + ".pvr.ccz", formats.texture(image, keys["textureKey"]))])
