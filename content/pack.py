#!/usr/bin/python3
"""Packs the sample content for the client and the server. See README.md beside this file."""

import argparse
import fcntl
import json
import os
import sys
from pathlib import Path

# The jobs already fill the cores; numpy's own threads would only compete with them.
os.environ["OPENBLAS_NUM_THREADS"] = "1"
# Python would take stale bytecode for a source that was edited within the same second.
sys.dont_write_bytecode = True

from packer import ContentError, routing, settings, sources

HERE = Path(__file__).resolve().parent
OUTPUT_FOLDERS = ("data", "server")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--settings", type=Path, default=HERE.parent / "config/settings.json")
    parser.add_argument("--out", type=Path, default=HERE.parent / "build/content")
    parser.add_argument("--root", type=Path, default=HERE, help="the folder that holds the sources")
    parser.add_argument("--preview", nargs="+", metavar="PATTERN... OUT.png",
                        help="also draw the pictures whose name, sheet or source module matches")
    parser.add_argument("--zoom", type=int, default=1, help="magnification of the preview")
    arguments = parser.parse_args()
    if arguments.preview and (len(arguments.preview) < 2 or not arguments.preview[-1].endswith(".png")):
        parser.error("--preview takes patterns and then the name of a PNG file")
    return arguments


def output_files(out):
    return [path for folder in OUTPUT_FOLDERS for path in sorted((out / folder).rglob("*")) if path.is_file()]


def describe(out, inputs):
    """Changes when the inputs do, or when an output is added, removed or edited."""
    states = [(str(path.relative_to(out)), path.stat().st_mtime_ns) for path in output_files(out)]
    return sources.digest(json.dumps([inputs, states]))


def write_tree(out, tree):
    """Makes the output folders hold exactly these files, touching only those that differ."""
    for path in output_files(out):
        if str(path.relative_to(out)) not in tree:
            path.unlink()
    for name, data in tree.items():
        path = out / name
        if not path.is_file() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            unfinished = path.with_name(path.name + ".part")
            unfinished.write_bytes(data)
            unfinished.replace(path)


def pack(arguments):
    out, root = arguments.out, arguments.root.resolve()
    keys = settings.load_keys(arguments.settings)
    modules = sources.discover(root)
    out.mkdir(parents=True, exist_ok=True)
    with open(out / "stamp", "a+", encoding="ascii") as stamp:
        fcntl.flock(stamp, fcntl.LOCK_EX)
        stamp.seek(0)
        if stamp.read() == describe(out, [keys, modules]) and not arguments.preview:
            return
        # The picture libraries take longer to load than an unchanged run takes in all.
        from packer import jobs, preview

        products = jobs.make_products(root, modules, keys, out / "cache")
        write_tree(out, routing.route(products))
        stamp.truncate(0)
        stamp.write(describe(out, [keys, modules]))
    if arguments.preview:
        preview.contact_sheet(products, arguments.preview[:-1], arguments.zoom).save(arguments.preview[-1])


if __name__ == "__main__":
    try:
        pack(parse_arguments())
    except ContentError as error:
        sys.exit(f"pack: {error}")
