"""What one source, or one packed sheet, comes to."""

from dataclasses import dataclass, field


@dataclass
class Product:
    files: list = field(default_factory=list)  # (path that the game asks for, bytes)
    server_files: list = field(default_factory=list)  # (path under server/, bytes)
    frames: list = field(default_factory=list)  # (sheet, frame name, PNG bytes)
    bundled: list = field(default_factory=list)  # patterns of resource files that ship with the client
    pictures: dict = field(default_factory=dict)  # path to PNG bytes, for previews
