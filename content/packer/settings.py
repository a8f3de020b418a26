"""The keys that the packer takes from the settings file."""

import json
import re

from packer import ContentError

KEY_NAMES = ("textureKey", "layoutKey", "talkKey", "roomKey")


def load_keys(path):
    """The asset keys by name; a missing or malformed one is named in the error."""
    try:
        settings = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise ContentError(f"cannot read the settings {path}: {error}") from error
    asset = settings.get("asset") if isinstance(settings, dict) else None
    keys = {name: asset.get(name) if isinstance(asset, dict) else None for name in KEY_NAMES}
    for name, key in keys.items():
        if not isinstance(key, str) or not re.fullmatch("[0-9a-f]{32}", key):
            raise ContentError(f"{path}: asset.{name} must be 32 lower-case hexadecimal digits")
    return keys
