"""Ordinary things lying beside the evidence, so that finding it takes a look.

Each evidence item gets a few ordinary things from the icon set of about its size on the same surface
(their feet on its foot line), drawn in the same style and light. None of
them is of a kind the case's own items are, so a player who knows what they
look for is never misled; none lies inside an item's tap area, so a tap on a
decoy finds nothing. Early cases get one small decoy per item, later cases
three of nearly the item's size.
"""
import math

from . import evidence, icons, support
from . import style as S
from .svg import Rng

W, H = S.PICTURE_W, S.PICTURE_H

# Items that are part of the place (a window, a door, a sign on a wall) or
# large enough to fill a corner get no decoys beside them.
# Decoy icons drawn as seen from straight above (a mouse), foreshortened
# where they lie.
SEEN_FROM_ABOVE = {"computer-mouse"}

_NO_DECOYS = {"window", "door", "panel", "sign", "chart", "clock", "icicles", "mailbox", "bar", "stain",
              "footprint", "grass", "ladder", "futon", "bin_", "appliance", "hearth", "stand", "screen",
              "card_reader", "smart_lock", "control_panel", "intercom"}
_LARGE = 0.28 * W    # an item wider than this is furniture-sized


def Difficulty(stage):
    """0 for the first case, 1 for the last: how hard the search is."""
    return min(1.0, max(0.0, (stage - 1) / 39.0))


def ItemScale(stage):
    """Early items are drawn larger than the brief says, late ones a little smaller."""
    return 1.2 - 0.3 * Difficulty(stage)


def _Count(stage):
    return 1 if stage <= 10 else 2 if stage <= 25 else 3


def _Overlaps(a, b, gap=0.0):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw + gap and bx < ax + aw + gap and ay < by + bh + gap and by < ay + ah + gap


def LifeSize(w, h, foot, family, prop=""):
    """How many times larger than life an item drawn w × h at `foot` is
    (None where its size is unknown)."""
    real = support.Real(family, prop)
    return support.Span(w, h) / (real * support.PxPerCm(foot)) if real else None


def _Kinds(pool, family, d, prop="", enlarged=None):
    """The decoy kinds of the pool of about the item's size, each with its
    size against the item's (None where a size is unknown): closer in size
    in later cases. Beside an item drawn larger than life (`enlarged`),
    only small things lie: a cap or a bucket at twice its size stands as
    wide as a door, a pen at twice its size still reads as a pen."""
    lo, hi = support.DECOY_RATIO
    lo, hi = lo + (0.7 - lo) * d, hi - (hi - 1.3) * d
    theirs = support.Real(family, prop)
    out = []
    for name in pool:
        mine = support.Real(_KIND[name])
        if theirs and mine:
            if lo <= mine / theirs <= hi and (not enlarged or support.DecoyFits(mine, mine * enlarged)):
                out.append((name, mine / theirs))
        elif not mine or 5 <= mine <= 60:      # of an unknown item's size: nothing tiny, nothing huge
            out.append((name, None))
    return out


_KIND = {name: kind for pool in icons.DECOY_ICONS.values() for name, kind in pool}
# Drawn at an ordinary thing's size, a crayon reads as a toy left in the room.
_NEVER = {"crayon"}


def Place(case, picture, items, taps, outdoor, rests, floors=None, floor_edge=None):
    """Chooses decoys for the items of one picture.

    items: list of (item_index, family_name, drawn_rect); taps: the tap rects
    of those items; rests: item index → the (x0, x1) of the top it lies on,
    or None on a floor or shelf; items not in it (fixed to a wall, hanging)
    get no decoys; floors: the items lying on an indoor floor, beside which
    only floor things lie (a box, a bag, a bucket; never a cup or a pen);
    floor_edge(x): where the floor begins at x (support.FloorEdge), so that
    no floor thing stands up a side wall. Returns a list of (icon_name, box, rng, item_index):
    each box is the decoy's (x, y, w, h) in picture pixels, its foot on its
    item's foot line, at its own size in the item's scale.
    """
    d = Difficulty(case.stage)
    used = {evidence.FindFamily(it.prop, it.look)[0] for it in case.items}
    used_icons = {id(icons.Find(it.prop)) for it in case.items if icons.Find(it.prop)}
    brief = case.pictures[picture - 1]
    kinds = icons.DecoyPool(brief.setting, outdoor, brief.notes + " " + brief.mood)
    pool = [name for name, family in kinds
            if family not in used and id(icons.Named(name)) not in used_icons and name not in _NEVER]
    # Each case lies out its own share of the place's things, so that two
    # kitchens do not show the same bowl and egg.
    Rng("decoy-pool", case.stage, picture).shuffle(pool)
    pool = pool[:max(4, (len(pool) * 2 + 2) // 3)]
    if not pool:
        return []
    floors = floors or set()
    taken = list(taps)
    out = []
    shown = set()
    for i, family, (x, y, w, h) in items:
        if family in _NO_DECOYS or w > _LARGE or i not in rests:
            continue
        span = rests[i] or (30.0, W - 30.0)
        rng = Rng("decoy", case.stage, picture, i)
        mine = [k for k in pool if i not in floors or _KIND[k] in icons.FLOOR_KINDS]
        kinds = _Kinds(mine, family, d, case.items[i].prop, LifeSize(w, h, y + h, family, case.items[i].prop))
        # A kind already lying elsewhere in the picture only where nothing else fits: two
        # identical boxes in one room read as a pattern, not as a room's things.
        kinds = [k for k in kinds if k[0] not in shown] or kinds
        placed = 0
        # Beside the item on its foot line, nearest first, alternating sides.
        for step in range(1, 5):
            for side in ((1, -1) if rng.random() < 0.5 else (-1, 1)):
                if placed >= _Count(case.stage) or not kinds:
                    break
                family_d, ratio = kinds[rng.randrange(len(kinds))]
                uw, uh = evidence.FamilySize(family_d)
                if ratio:
                    # Its own size in the item's scale, length against length.
                    k = support.Span(w, h) * ratio * rng.uniform(0.92, 1.08) / support.Span(uw, uh)
                    dw, dh = uw * k, uh * k
                else:
                    size = 0.65 + 0.3 * d          # relative to the item: similar size later on
                    area = w * h * (size * rng.uniform(0.9, 1.1)) ** 2
                    dw = max(60.0, math.sqrt(area * uw / uh))
                    dh = min(dw * uh / uw, 1.4 * h + 40)
                    dw = dh * uw / uh
                gap = 70.0 + 50.0 * (step - 1) + rng.uniform(0, 40)
                reach = (w / 2 + gap + dw / 2) * step if step > 1 else w / 2 + gap + dw / 2
                cx = x + w / 2 + side * reach
                if reach > (2.5 + 1.5 * d) * w + 260 + 200 * d:       # too far off to be beside it
                    continue
                box = (cx - dw / 2, y + h - dh, dw, dh)
                bx, by, bw, bh = box
                if bx < max(30, span[0]) or bx + bw > min(W - 30, span[1]) or by < 200 or by + bh > H - 120:
                    continue
                if any(_Overlaps(box, t, 20.0) for t in taken):
                    continue
                if i in floors and floor_edge and by + bh < floor_edge(cx) - 10:
                    continue
                taken.append(box)
                kinds = [k for k in kinds if k[0] != family_d]
                shown.add(family_d)
                out.append((family_d, box, Rng("decoy-draw", case.stage, picture, i, step, side), i))
                placed += 1
    return out
