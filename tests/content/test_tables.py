"""The sample tables, as they are sent: references resolve, floors can be walked, and the story can be won."""

import random
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from tables import cast, publish, rooms
from tables.wire import to_wire

TABLES = to_wire(publish.TABLES)
PATTERNS = to_wire(rooms.pattern_sets())
ITEMS, EQUIPMENT, HELPERS, MOBS, SUMMONS, QUESTS, MAPS = (
    {row["i"]: row for row in TABLES[name]} for name in ("item", "equip", "helper", "mob", "summon", "quest", "map"))
DUNGEONS = {dungeon["quest"]: dungeon for dungeon in TABLES["dungeon"]}
ENEMIES = [enemy for dungeon in DUNGEONS.values() for enemy in dungeon["e"]]
FLOORS = [floor for dungeon in DUNGEONS.values() for floor in dungeon["m"]]


def members(dungeon, table, group):
    """The enemies ("e") or items ("i") of a group, by their number."""
    return {row["n"]: row for row in dungeon[table] if row["gi"] == group}


def extra(row, name):
    return row.get("o", {}).get(name, [])


def floors_at(dungeon, level):
    """The floors that the game chooses among: the latest of each type, or the one bound to the quest."""
    reached = [floor for floor in dungeon["m"] if floor["v"] <= level]
    latest = [floor for floor in reached if floor["v"] == max(it["v"] for it in reached if it["t"] == floor["t"])]
    return [floor for floor in latest if floor["qi"]][:1] or latest


class ReferenceTest(unittest.TestCase):
    def assert_within(self, ids, known):
        self.assertEqual(set(ids) - set(known), set())

    def test_ids_are_unique_and_the_whole_cast_has_numbers(self):
        for name, id in (("item", "i"), ("equip", "i"), ("mob", "i"), ("summon", "i"), ("quest", "i"), ("trade", "x")):
            ids = [row[id] for row in TABLES[name]]
            self.assertEqual(len(ids), len(set(ids)), name)
        self.assertEqual(set(MOBS), {figure.id for figure in cast.MOBS})
        self.assertEqual(set(HELPERS), {figure.id for figure in cast.HELPERS})

    def test_master_references_resolve(self):
        self.assert_within((mob["ei"] for mob in MOBS.values() if mob["ei"]), MOBS)
        self.assert_within((item["v"] for item in ITEMS.values() if item["t"] == 3), SUMMONS)
        self.assert_within((quest["m"] for quest in QUESTS.values()), MAPS)
        self.assert_within(filter(None, (extra(quest, "c") for quest in QUESTS.values())), QUESTS)
        for trade in TABLES["trade"]:
            self.assertIn(trade["i"], {1: ITEMS, 2: EQUIPMENT}[trade["t"]])
            self.assertIn(sum(row["x"] == trade["x"] for row in TABLES["trade_item"]), range(1, 6))
        rewards = [quest[name] for quest in QUESTS.values() for name in ("r1", "r2")]
        rewards += [result for row in TABLES["appraisal"] for result in row["results"]]
        for kind, known in ((3, ITEMS), (4, EQUIPMENT), (5, HELPERS)):
            self.assert_within((reward["k"] for reward in rewards if reward["t"] == kind), known)

    def test_every_seed_grows_and_every_find_can_be_appraised(self):
        for type, table, name in ((6, "crop", "seed"), (9, "appraisal", "item")):
            self.assertEqual({row[name] for row in TABLES[table]}, {id for id in ITEMS if ITEMS[id]["t"] == type})

    def test_every_rarity_has_its_prices_and_materials(self):
        params = {(row["g"], row["k"]): row["v"] for row in TABLES["param"]}
        for groups, records in (((21, 22, 23, 24), EQUIPMENT), ((31, 32, 34), ITEMS), ((33,), HELPERS)):
            self.assert_within(((group, row["r"]) for group in groups for row in records.values()), params)
        self.assert_within((id for key, id in params.items() if key[0] in (22, 23, 33, 61) or key == (20, 3)), ITEMS)

    def test_options_come_from_the_right_table(self):
        charms = [option for row in (*MOBS.values(), *HELPERS.values()) for option in row.get("o", [])]
        charms += [piece["o"] for piece in EQUIPMENT.values() if "o" in piece]
        charms += [option for enemy in ENEMIES for option in extra(enemy, "o")]
        charms += [option for summon in SUMMONS.values() for option in summon.get("oa", [])]
        effects = [option for item in ITEMS.values() for option in item.get("o", [])]
        effects += [option for summon in SUMMONS.values() for option in summon.get("oi", [])]
        for table, options in ((1, charms), (2, effects)):
            self.assert_within((it["k"] for it in options), (row["k"] for row in TABLES["option"] if row["t"] == table))

    def test_every_floor_of_every_quest_can_be_chosen_and_filled(self):
        for quest in QUESTS.values():
            dungeon = DUNGEONS[quest["i"]]
            for level in range(quest["s"], quest["v"] + 1):
                self.assertTrue(any(floor["pd"] or floor["qi"] for floor in floors_at(dungeon, level)), quest["n"])
            self.assert_within((shop["v"] for shop in dungeon["s"]), range(quest["s"], quest["v"] + 1))
            for floor in dungeon["m"]:
                enemies, items = members(dungeon, "e", floor["eg"]), members(dungeon, "i", floor["ig"])
                self.assertTrue(items and (enemies or not floor["ec"][1]), quest["n"])
                self.assert_within(extra(floor, "e"), enemies)
                self.assert_within(extra(floor, "i"), items)
                self.assert_within((it["v"] for foe in enemies.values() for it in extra(foe, "da") if it["t"] == 4),
                                   enemies)

    def test_whatever_cannot_be_hurt_can_be_sent_away(self):
        for dungeon in DUNGEONS.values():
            for seal in (enemy for enemy in dungeon["e"] if enemy["m"] == 0):
                actions = [it for row in members(dungeon, "e", seal["gi"]).values() for it in extra(row, "da")[:1]]
                actions += [it for row in members(dungeon, "i", seal["gi"]).values() for it in extra(row, "ga")]
                raised = {action["v"] for action in actions if (action["t"], action["k"]) == (1, 1)}
                self.assertTrue(raised & {it["t"] for it in extra(seal, "sw") if it["k"] == 1}, dungeon["quest"])

    def test_the_first_quest_has_no_way_out(self):
        first = DUNGEONS[1]
        found = [row["i"] for row in first["i"]] + [row["k"] for row in first["si"]]
        found += [drop["k"] for enemy in first["e"] for drop in enemy.get("d", [])]
        self.assertNotIn((4, 1), [(ITEMS[id]["t"], ITEMS[id]["k"]) for id in found])

    def test_every_dungeon_rule_can_be_met(self):
        deaths = [action for enemy in ENEMIES for action in extra(enemy, "da")]
        self.assertEqual({enemy["m"] for enemy in ENEMIES}, {0, 1, 2, 3, 4, 5, 6, 9})
        self.assertEqual({attack["k"] for enemy in ENEMIES for attack in enemy.get("a", [])}, {1, 2})
        self.assertEqual({action["t"] for action in deaths}, {1, 2, 3, 4})
        self.assertEqual({action["k"] for action in deaths if action["t"] == 2}, {1, 2})
        self.assertEqual({action["k"] for enemy in ENEMIES for action in extra(enemy, "sw")}, {1, 3, 4, 5})
        self.assertEqual({floor["t"] for floor in FLOORS}, {0, 1, 2})
        self.assertEqual({SUMMONS[item["v"]]["s"] for item in ITEMS.values() if item["t"] == 3}, {0, 1, 2, 3, 4, 9})


def standing_places(chips):
    """The top-left cells of the two-by-two blocks of floor."""
    floor = {(x, y) for x, y, chip in chips if chip in (1, 32)}
    return {(x, y) for x, y in floor if {(x + 1, y), (x, y + 1), (x + 1, y + 1)} <= floor}


def reachable(places, start):
    seen, waiting = set(), [start]
    while waiting:
        x, y = place = waiting.pop()
        if place in places and place not in seen:
            seen.add(place)
            waiting += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return seen


class RoomTest(unittest.TestCase):
    def test_each_pattern_is_one_piece_and_open_exactly_at_its_gates(self):
        middle, edge = rooms.PITCH // 2, rooms.PITCH - 2
        doors = {1: (0, middle), 2: (middle, 0), 4: (edge, middle), 8: (middle, edge)}
        patterns = [pattern for file in PATTERNS.values() for pattern in file]
        self.assertEqual({pattern["t"] for pattern in patterns}, set(range(16)))
        for pattern in patterns:
            places = standing_places(pattern["d"])
            self.assertEqual(reachable(places, (middle, middle)), places, pattern["x"])
            self.assertEqual(sum(gate for gate, door in doors.items() if door in places), pattern["t"], pattern["x"])

    def test_hand_laid_floors_put_everything_within_reach_and_apart(self):
        for dungeon in DUNGEONS.values():
            for floor in (floor for floor in dungeon["m"] if extra(floor, "o")):
                patterns = {pattern["x"]: pattern["d"] for pattern in PATTERNS[floor["p"]]}
                chips = [(x + column * floor["rs"], y + row * floor["rs"], chip)
                         for column, row, id in floor["o"]["o"] for x, y, chip in patterns[id]]
                enemies, items = members(dungeon, "e", floor["eg"]), members(dungeon, "i", floor["ig"])
                bodies = [floor["o"]["mp"], *(enemies[number]["o"]["p"] for number in floor["o"]["e"])]
                things = [floor["o"]["sp"], *(items[number]["o"]["p"] for number in floor["o"]["i"])]
                walked = reachable(standing_places(chips), tuple(floor["o"]["mp"]))
                self.assertEqual({*map(tuple, bodies + things)} - walked, set(), dungeon["quest"])
                cells = {(x + dx, y + dy) for x, y in bodies for dx in (0, 1) for dy in (0, 1)}
                self.assertEqual(len(cells), 4 * len(bodies), dungeon["quest"])


class Fighter:
    """A mob under the game's growth and damage formulas. Of all options, only those that raise a number count."""

    def __init__(self, mob, experience, options=()):
        self.mob, self.experience, self.gear = mob, experience, []
        self.percents = {option["k"]: option["v"] for option in options}
        self.hp = self.max_hp

    @property
    def growth(self):
        return self.mob["e"] / 10 + 2.77

    @property
    def level(self):
        return int((self.experience / self.growth) ** 0.5 + 1)

    def grown(self, name, start_divisor, level_divisor, percent_option):
        value = int(self.mob[name] / start_divisor + self.level * self.mob[name] / level_divisor)
        return value + value * self.percents.get(percent_option, 0) // 100

    def worn(self, type):
        return sum(piece["v"] for piece in self.gear[:self.mob["q"]] if piece["t"] == type)

    @property
    def max_hp(self):
        return self.grown("h", 10, 50, 132)

    def strike(self, other, chance):
        attack = self.grown("a", 7, 250, 112) + self.worn(1)
        defence = other.grown("d", 9, 235, 122) + other.worn(2)
        if chance.randint(0, 100) <= 90:
            other.hp -= max(0, attack - defence) + chance.randint(1, 3)

    def heal(self, amount=999):
        self.hp = min(self.max_hp, self.hp + amount)

    def gain(self, experience):
        level = self.level
        self.experience += experience
        if self.level > level:
            self.heal()

    def evolve(self):
        if self.mob["ei"] and self.level >= self.mob["ev"]:
            self.mob = MOBS[self.mob["ei"]]
            self.heal()

    def wear(self, pieces):
        """The best weapon first, then armour."""
        best = sorted(pieces, key=lambda piece: -piece["v"])
        self.gear = [piece for piece in best if piece["t"] == 1][:1] + [piece for piece in best if piece["t"] == 2][:2]


def enemies_met(dungeon, floor, chance):
    """Every enemy of a floor that fights back, the later forms of a boss included."""
    enemies = list(members(dungeon, "e", floor["eg"]).values())
    if not extra(floor, "e") and enemies:
        enemies = chance.choices(enemies, [enemy["p"] for enemy in enemies], k=chance.randint(*floor["ec"]))
    return [Fighter(MOBS[it["i"]], it["e"], extra(it, "o")) for it in enemies if it["m"] not in (0, 3, 5)]


def wins_quest(player, quest, chance):
    """Fights everything, one enemy at a time and struck first, healing only by 15 for each walk between fights."""
    player.heal()
    for level in range(quest["s"], quest["v"] + 1):
        floors = floors_at(DUNGEONS[quest["i"]], level)
        floor, = chance.choices(floors, [floor["pd"] or 1 for floor in floors])
        for enemy in enemies_met(DUNGEONS[quest["i"]], floor, chance):
            while enemy.hp > 0:
                enemy.strike(player, chance)
                if player.hp <= 0:
                    return False
                player.strike(enemy, chance)
            player.gain(int(enemy.growth * (2 * enemy.level - 1)) // 10)
            player.heal(15)
    return True


def wins_story(player, chance, wears_gear):
    """Plays the quests in order. The player evolves between them, and owns the first gear and what they give."""
    pieces = [EQUIPMENT[1001], EQUIPMENT[2001]]
    for quest in (quest for id, quest in QUESTS.items() if id < 500):
        player.evolve()
        player.wear(pieces if wears_gear else [])
        if not wins_quest(player, quest, chance):
            return False
        if quest["r1"]["t"] == 4:
            pieces.append(EQUIPMENT[quest["r1"]["k"]])
    return True


class BalanceTest(unittest.TestCase):
    def assert_wins(self, percents, play):
        """With each of the three starters, from level 1."""
        for starter in (1, 8, 15):
            wins = sum(play(Fighter(MOBS[starter], 1), random.Random(seed)) for seed in range(100))
            self.assertIn(wins, percents, MOBS[starter]["n"])

    def test_the_first_chapter_needs_neither_gear_nor_evolution(self):
        self.assert_wins(range(95, 101),
                         lambda player, chance: all(wins_quest(player, QUESTS[id], chance) for id in range(1, 5)))

    def test_the_story_is_won_in_order_with_the_gear_that_it_gives_and_often_lost_without(self):
        self.assert_wins(range(90, 101), lambda player, chance: wins_story(player, chance, wears_gear=True))
        self.assert_wins(range(85), lambda player, chance: wins_story(player, chance, wears_gear=False))

    def test_a_beginner_loses_in_the_later_chapters(self):
        for id in range(7, 13):
            with self.subTest(quest=id):
                self.assert_wins(range(10), lambda player, chance: wins_quest(player, QUESTS[id], chance))


if __name__ == "__main__":
    unittest.main()
