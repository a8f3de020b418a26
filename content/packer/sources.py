"""Finds the source modules, and tells when one has changed without running it."""

import functools
import hashlib
import re
from pathlib import Path

TOOL_ROOT = Path(__file__).resolve().parent.parent
_IMPORT = re.compile(r"^[ \t]*(?:from[ \t]+([\w.]+)[ \t]+)?import[ \t]+(\([^)]*\)|.*)", re.MULTILINE)


def digest(*pieces):
    """A digest of byte strings and texts."""
    summary = hashlib.sha256()
    for piece in pieces:
        data = piece if isinstance(piece, bytes) else piece.encode()
        summary.update(b"%d:" % len(data) + data)
    return summary.hexdigest()


def discover(root):
    """The modules under the root that define `build`: module name to a digest of all that the module rests on."""
    tool = [_file_digest(path) for path in sorted((TOOL_ROOT / "packer").glob("*.*"))]
    modules = {}
    for path in sorted(root.rglob("*.py")):
        if re.search(r"^def build\(", path.read_text(encoding="utf-8"), re.MULTILINE):
            name = ".".join(path.relative_to(root).with_suffix("").parts)
            modules[name] = digest(name, *tool, *map(_file_digest, sorted(_inputs(path, root))))
    return modules


def _inputs(module, root):
    """The module, all that it imports from the content folder, and the data files in or below their folders."""
    found, waiting = set(), [module]
    while waiting:
        path = waiting.pop()
        if path not in found:
            found.add(path)
            waiting.extend(_imports(path, root))
    return found.union(*(_data_files(path.parent) for path in found))


@functools.cache
def _imports(path, root):
    files = []
    for package, names in _IMPORT.findall(path.read_text(encoding="utf-8")):
        dots = len(package) - len(package.lstrip("."))
        for name in re.findall(r"[\w.]+", names):
            parts = [part for part in f"{package}.{name}".split(".") if part]
            for base in [path.parents[dots - 1]] if dots else [root, TOOL_ROOT]:
                for length in range(1, len(parts) + 1):
                    stem = base.joinpath(*parts[:length])
                    files += [stem.with_suffix(".py"), stem / "__init__.py"]
    return [file for file in set(files) if file.is_file()]


@functools.cache
def _data_files(folder):
    return {path for path in folder.rglob("*") if path.is_file() and path.suffix not in (".py", ".pyc")}


@functools.cache
def _file_digest(path):
    return digest(path.name, path.read_bytes())
