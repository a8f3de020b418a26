"""What the server's tables share: rewards with their names, limits and the end of every period."""

from tables import collectibles, equipment, helpers, items, mobs
from tables.wire import RewardKind, to_wire

# The last day of whatever is offered for a limited time, as YYYYMMDD.
SEASON_END = 20351231


def row(reward, **more):
    """A table row that is a reward with further members."""
    return {**to_wire(reward), **more}


def limit(counter, most):
    """A limit on one of the player's counters. 100-199, 300-499 and 1100-1199 start anew each day."""
    return {"k": counter, "v": most}


def _master(records, id):
    return next(record for record in records if record.id == id)


def master_of(reward):
    """The item, equipment or helper that a reward gives; None for the other kinds."""
    tables = {RewardKind.ITEM: items.ITEMS, RewardKind.EQUIPMENT: equipment.EQUIPMENT, RewardKind.HELPER: helpers.HELPERS}
    return _master(tables[reward.kind], reward.which) if reward.kind in tables else None


def name_of(reward):
    """The name of a prize, as the game's screens write it."""
    if reward.kind == RewardKind.COLLECTIBLE:
        if reward.which == collectibles.MODEL:
            return f"模型 {_master(mobs.MOBS, reward.amount).name}"
        return f"{'微縮' if reward.which == collectibles.MINIATURE else '印章'} No.{reward.amount}"
    several = reward.kind == RewardKind.ITEM and reward.amount > 1
    return master_of(reward).name + (f" {reward.amount}個" if several else "")
