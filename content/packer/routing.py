"""Decides where each file goes, and derives the packages and the manifest (docs/formats.md)."""

import fnmatch
import io
import json
import posixpath
import zipfile

from packer import ContentError
from packer.sources import digest

RESOURCE_FOLDERS = ("001", "002", "004", "003", "005", "007", "008", "008/Png", "009", "011", "090", "091", "120",
                    "200")
#: Folders that the client fetches file by file; the others travel in packages.
LOOSE_FOLDERS = ("011", "120")
PACKAGES = {
    "tmp/figures.zip": ("001", "002", "003", "004", "005", "007", "009"),
    "tmp/effects.zip": ("008", "008/Png"),
    "tmp/story.zip": ("090", "091"),
    "tmp/sound.zip": ("200",),
}
VERSION_RANGE = 9_999_999


def route(products):
    """Every output file: its path under the output folder to its bytes."""
    bundled = [pattern for product in products.values() for pattern in product.bundled]
    tree = {"server/" + path: data for path, data in _merged(products, "server_files").items()}
    folders = {folder: {} for folder in RESOURCE_FOLDERS}
    for path, data in _merged(products, "files").items():
        folder = posixpath.dirname(path)
        if folder in folders and not any(fnmatch.fnmatchcase(path, pattern) for pattern in bundled):
            folders[folder][path] = tree["server/resources/" + path] = data
        else:
            tree["data/" + path] = data
    packages = _packages(folders)
    tree.update({"server/packages/" + posixpath.basename(name): data for name, data in packages.items()})
    tree["server/manifest.json"] = _manifest(folders, packages, tree)
    return tree


def _merged(products, kind):
    files, makers = {}, {}
    for maker, product in products.items():
        for path, data in getattr(product, kind):
            if path in files:
                raise ContentError(f"{path} is made twice: by {makers[path]} and by {maker}")
            files[path], makers[path] = data, maker
    return dict(sorted(files.items()))


def _packages(folders):
    contents = {name: [entry for folder in members for entry in folders[folder].items()]
                for name, members in PACKAGES.items()}
    return {name: _archive(entries) for name, entries in contents.items() if entries}


def _archive(entries):
    stream = io.BytesIO()
    with zipfile.ZipFile(stream, "w") as archive:
        for path, data in entries:
            is_packed = path.endswith((".ogg", ".png", ".ccz"))
            method = zipfile.ZIP_STORED if is_packed else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(path.replace("/", ":")), data, method)
    return stream.getvalue()


def _version(files):
    """A number from 1 up that follows the content. The client fetches whatever differs from the version it holds, so
    this works across clean builds too, where a counter would start again."""
    return 1 + int(digest(*(piece for entry in files.items() for piece in entry)), 16) % VERSION_RANGE


def _manifest(folders, packages, tree):
    tables = {posixpath.basename(path).removesuffix(".json"): _version({path: data})
              for path, data in tree.items() if path.startswith("server/tables/")}
    return json.dumps({
        "folders": {name: {"version": _version(files), "packaged": name not in LOOSE_FOLDERS, "files": list(files)}
                    for name, files in folders.items()},
        "packages": {"version": _version(packages), "files": list(packages)},
        "tables": tables}, indent=1).encode()
