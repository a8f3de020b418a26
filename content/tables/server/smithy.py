"""How enhancements turn out."""

# From which plus value on, and the weights by change. The first three steps never fail.
_ODDS = {
    0: {1: 1},
    3: {2: 10, 1: 70, 0: 20},
    6: {2: 5, 1: 55, 0: 30, -1: 10},
    10: {2: 5, 1: 35, 0: 40, -1: 20},
}


def build(out):
    out.table("enhancement", [
        {"from": plus, "odds": [{"change": change, "weight": weight} for change, weight in odds.items()]}
        for plus, odds in _ODDS.items()
    ])
