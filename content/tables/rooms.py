"""Room patterns: plans drawn as text, to which corridors and walls are added for each set of gates."""

from enum import IntEnum, IntFlag

from .wire import RoomPattern

# A room's square, in chips. Characters are two chips wide; corridors are three.
PITCH = 13
_CORRIDOR = range(5, 8)

# The pattern files. A floor of joined rooms must not draw a room without gates, so those have a file of their own.
JOINED_ROOMS, SINGLE_HALLS = 1, 2


class Gate(IntFlag):
    WEST = 1
    NORTH = 2
    EAST = 4
    SOUTH = 8


class Chip(IntEnum):
    """North and west lie at the back of the view, so their walls are tall; the others are low and hide nobody."""

    FLOOR = 1
    NORTH_WALL = 2
    WEST_WALL = 3
    EAST_WALL = 4
    SOUTH_WALL = 5
    BACK_PILLAR = 6
    LEFT_CORNER = 7
    RIGHT_CORNER = 8
    FRONT_CORNER = 9
    FRONT_PILLAR = 10
    NORTH_LAMP = 11
    WEST_LAMP = 12
    BACK_CORNER = 13
    ORNAMENT = 14
    ROCK = 15
    POOL = 16
    # These lie on top of a floor chip.
    LITTER = 17
    SPROUT = 18
    # Floor on which nothing is placed when the floor begins.
    CORRIDOR = 32


_LEGEND = {
    ".": [Chip.FLOOR],
    ",": [Chip.CORRIDOR],
    "'": [Chip.FLOOR, Chip.LITTER],
    '"': [Chip.FLOOR, Chip.SPROUT],
    "A": [Chip.ORNAMENT],
    "o": [Chip.ROCK],
    "~": [Chip.POOL],
}

# Each plan is the inside of the square, 11 by 11; "-" is outside the room. A pattern's id is plan * 100 + gates.
PARLOUR, OCTAGON, POND, PILLARS, CLOVER, ARENA, JUNCTION = range(1, 8)
_PLANS = {
    PARLOUR: """
        - - - - - - - - - - -
        - A . " . . . . . o -
        - . . . . . . . . . -
        - . . . . . . ' . . -
        - . . ' . . . . . . -
        - . . . . . . . . . -
        - . . . . . . . . . -
        - " . . . . ' . . . -
        - . . . . . . . . " -
        - o . . . . . . . . -
        - - - - - - - - - - -""",
    OCTAGON: """
        - - - - - - - - - - -
        - - - A . . . . - - -
        - - " . . . . . . - -
        - A . . . . . ' . . -
        - . . . . . . . . . -
        - . . . ' . . . . . -
        - . . . . . . . . . -
        - . . . . . . . . " -
        - - . ' . . . . . - -
        - - - . . . . " - - -
        - - - - - - - - - - -""",
    POND: """
        ~ ~ ~ " . . . . . . A
        ~ ~ ~ . . . . . . . .
        ~ ~ o . . . . . ' . .
        " . . . . . . . . . .
        . . . . ' . . . . . .
        . . . . . . . . . . .
        . . . . . . . . . . .
        . . . . . . . . " . .
        . . ' . . . . . o ~ ~
        . . . . . . . " ~ ~ ~
        A . . . . . . . ~ ~ ~""",
    PILLARS: """
        " . . . . . . . . . .
        . . . . . . . . ' . .
        . . A . . . . . A . .
        . . . . . . . . . . .
        . . . . . . ' . . . .
        . . . . . . . . . . .
        . ' . . . . . . . . .
        . . . . . . . . . . .
        . . A . . ' . . A . .
        . . . . . . . . . . .
        . . . . . . . . . . \"""",
    CLOVER: """
        - - - o . . . " - - -
        - - - . . . . . - - -
        - - - . . . . . - - -
        A . . . . ' . . . . o
        . . . . . . . . . . .
        . . . . . . . . . . .
        . . ' . . . . . . . .
        " . . . . . . ' . . "
        - - - . . . . . - - -
        - - - . . . . . - - -
        - - - " . . . . - - -""",
    ARENA: """
        A . . . . . . . . . A
        . . . . . . . . . . .
        . . " . . . . . ' . .
        . . . . . . . . . . .
        . . . . . . . . . . .
        . . . . . . . . . . .
        . . . . . . . . . . .
        . . . . . . . . . . .
        . . ' . . . . . " . .
        . . . . . . . . . . .
        A . . . . . . . . . A""",
    JUNCTION: """
        - - - - - - - - - - -
        - - - - - - - - - - -
        - - - - - - - - - - -
        - - - A . . . . - - -
        - - - . . . . . - - -
        - - - . . . ' . - - -
        - - - . . . . . - - -
        - - - . . . . " - - -
        - - - - - - - - - - -
        - - - - - - - - - - -
        - - - - - - - - - - -""",
}

# The wall that an empty cell gets, by where the room lies from it. The first line that fits wins.
_WALLS = [
    (Chip.FRONT_PILLAR, [(-1, 0), (0, -1)]),
    (Chip.EAST_WALL, [(-1, 0)]),
    (Chip.SOUTH_WALL, [(0, -1)]),
    (Chip.FRONT_CORNER, [(-1, -1)]),
    (Chip.BACK_PILLAR, [(1, 0), (0, 1)]),
    (Chip.WEST_WALL, [(1, 0)]),
    (Chip.NORTH_WALL, [(0, 1)]),
    (Chip.LEFT_CORNER, [(1, -1)]),
    (Chip.RIGHT_CORNER, [(-1, 1)]),
    (Chip.BACK_CORNER, [(1, 1)]),
]
_LAMPS = {Chip.NORTH_WALL: Chip.NORTH_LAMP, Chip.WEST_WALL: Chip.WEST_LAMP}
_LAMP_PLACES = (3, 9)


def _read_plan(plan):
    rows = [line.split() for line in _PLANS[plan].strip().splitlines()]
    return {(x, y): sign for y, row in enumerate(rows, 1) for x, sign in enumerate(row, 1) if sign != "-"}


def _corridor_cells(gates):
    near, far = range(PITCH // 2), range(PITCH // 2, PITCH)
    spans = {Gate.WEST: (near, _CORRIDOR), Gate.EAST: (far, _CORRIDOR),
             Gate.NORTH: (_CORRIDOR, near), Gate.SOUTH: (_CORRIDOR, far)}
    return [(x, y) for gate, (columns, rows) in spans.items() if gates & gate for x in columns for y in rows]


def _wall_at(x, y, cells):
    for wall, offsets in _WALLS:
        if all((x + dx, y + dy) in cells for dx, dy in offsets):
            along = x if wall == Chip.NORTH_WALL else y
            return [_LAMPS.get(wall, wall) if along in _LAMP_PLACES else wall]
    return []


def pattern_id(plan, gates):
    return plan * 100 + gates


def _pattern(plan, gates):
    corridor = dict.fromkeys(_corridor_cells(gates), ",")
    # Whoever stood right in a doorway would bar it unseen, since a room is lit only once the player is inside.
    doorways = {cell: sign for cell, sign in corridor.items() if {1, PITCH - 2} & set(cell)}
    cells = corridor | _read_plan(plan) | doorways
    chips = [(x, y, chip) for y in range(PITCH) for x in range(PITCH)
             for chip in (_LEGEND[cells[x, y]] if (x, y) in cells else _wall_at(x, y, cells))]
    return RoomPattern(pattern_id(plan, gates), gates, chips)


def pattern_sets():
    """The patterns of each pattern file, by its number."""
    joined = [_pattern(plan, gates) for plan in _PLANS for gates in range(1, 16)
              if plan != JUNCTION or gates.bit_count() > 1]
    return {JOINED_ROOMS: joined, SINGLE_HALLS: [_pattern(plan, 0) for plan in (POND, PILLARS, ARENA)]}
