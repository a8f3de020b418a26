"""The elements of a layout file. Places count from a corner of the base node, upwards and to the right."""

TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT = (0, 1), (1, 1), (1, 0)
LEFT, CENTRE, RIGHT = 0, 0.5, 1
_FRAME, _ANIMATED, _FREE, _LABEL = 2, 3, 4, 11


def _element(kind, id, corner, x, y, z=1, group=0, align=CENTRE, **keys):
    return {"id": id, "type": kind, "group": group, "bX": corner[0], "bY": corner[1], "pX": x, "pY": y, "pZ": z,
            "aX": align, **keys}


def picture(id, name, corner, x, y, z=0, **keys):
    return _element(_FRAME, id, corner, x, y, z, name=name, **keys)


def animated(id, name, corner, x, y, **keys):
    return _element(_ANIMATED, id, corner, x, y, name=name, **keys)


def free(id, corner, x, y, **keys):
    """A node that the screen makes."""
    return _element(_FREE, id, corner, x, y, **keys)


def label(id, text, size, corner, x, y, colour=None, outline=None, **keys):
    if colour:
        keys.update(zip(("cR", "cG", "cB"), colour))
    if outline:
        keys.update(zip(("ocR", "ocG", "ocB"), outline), oSize=2)
    return _element(_LABEL, id, corner, x, y, z=3, text=text, size=size, **keys)
