#!/usr/bin/env python3
"""A small player for `brisknot-engine duel` (see ../PLAYER_PROTOCOL.md): it takes
the pile card when that lowers its deadwood, gives up the card that leaves the
least deadwood, and knocks whenever it may."""
import sys
from itertools import combinations

RANKS = "A23456789TJQK"

def rank(card): return RANKS.index(card[0])
def points(card): return min(rank(card) + 1, 10)

def deadwood(cards):
    """The least deadwood of the cards, lowest rank first: the first card is
    deadwood, or in a set of its rank, or at the bottom of a run."""
    if not cards: return 0
    first, rest = cards[0], cards[1:]
    best = points(first) + deadwood(rest)
    same = [c for c in rest if c[0] == first[0]]
    for group in [g for n in (2, 3) for g in combinations(same, n)]:
        best = min(best, deadwood([c for c in rest if c not in group]))
    run = [first]
    while rank(first) + len(run) < 13 and RANKS[rank(first) + len(run)] + first[1] in rest:
        run.append(RANKS[rank(first) + len(run)] + first[1])
        if len(run) >= 3: best = min(best, deadwood([c for c in rest if c not in run]))
    return best

def best_discard(hand):
    """(deadwood left, card) for the card whose loss leaves the least, the higher card first."""
    return min((deadwood(sorted([c for c in hand if c != card], key=rank)), -points(card), card) for card in hand)[::2]

def answer(request, fields):
    hand, pile = fields["hand"].split(","), fields["pile"]
    if request == "take":
        takes = pile != "-" and best_discard(hand + [pile])[0] < deadwood(sorted(hand, key=rank))
        return "pile" if takes else "stock"
    left, card = best_discard(hand)
    return ("knock " if left <= int(fields["knock"]) else "discard ") + card

for line in sys.stdin:
    words = line.split()
    if not words or words[0] == "quit": break
    reply = "ready" if words[0] == "brisknot" else answer(words[0], dict(w.split("=", 1) for w in words[1:]))
    print(reply, flush=True)
