"""What holds each thing of a picture up, and at what size it may be drawn.

Every item and decoy rests on the floor or ground, on the top of a desk,
table, counter or bench, on a shelf drawn under it on a wall, is fixed to a
wall, door or post, or hangs from a ceiling. `Settle` moves a thing the
brief put in the air (a ceiling, the sky) down to the nearest of these;
`Faults` names whatever in a finished layout still floats or is out of
scale, for the pipeline's test.

Sizes: `REAL_CM` gives the longest side of an ordinary thing of each kind.
A decoy is drawn at its own size in the scale of the item it lies beside,
and only things of about the item's size lie beside it (no pushpin beside
a cooking pot, no broom beside a cup).
"""
import re

from . import rooms
from . import style as S

W, H = S.PICTURE_W, S.PICTURE_H

# Fixed to the place itself: a wall, a door, a post.
WALL_FAMILIES = {"window", "door", "panel", "sign", "chart", "clock", "icicles", "mailbox", "bar", "notice",
                 "card_reader", "smart_lock", "control_panel", "intercom"}
# Lying flat on the floor or ground: never on a shelf.
FLAT_FAMILIES = {"stain", "footprint", "grass", "shards"}
# Standing on the floor by themselves.
FLOOR_FAMILIES = {"ladder", "futon", "bin_", "appliance", "hearth", "stand"}

_CEILING = re.compile(r"\b(on|from|under|in) the (\w+ )?ceiling\b|\bhang(s|ing)? from (?!(it|them)\b)|\bceiling[- ](lamp|light|mounted)\b")
_FIXED = re.compile(r"\b(on|against|to) (the|a) (\w+ )?(wall|door|post|pole|pillar|beam|board|noticeboard|frame)\b"
                    r"|\b(taped|pinned|nailed|screwed|mounted|stuck)\b|\bwall[- ](telephone|phone|clock|calendar|mounted)\b"
                    r"|\bhang(s|ing)? (by \w+ \w+ )?on (a|the) (nail|hook|peg)\b|\bhung (behind|above|over) (a|the)\b")

ON_A_POST = re.compile(r"\bon (a|the|its) (\w+ )?(post|pole|stand)\b")

# Longest side in centimetres, by kind (evidence families and decoy kinds).
REAL_CM = {
    "pin": 2, "clip": 3, "thread": 5, "ring": 2, "fruit": 8, "leaf": 9, "bell": 8, "sake_cup": 6,
    "cup": 9, "paper_cup": 9, "glass": 12, "glasses": 14, "pen": 14, "candle": 15, "stone": 15, "medicine": 10,
    "card": 9, "ticket": 12, "receipt": 12, "wallet": 11, "phone": 15, "photo": 15, "paperweight": 10,
    "envelope": 22, "book": 24, "letter": 28, "notice": 30, "dish": 20, "pot": 25, "bottle": 24, "box": 35,
    "vase": 30, "tool": 25, "glove": 25, "hat": 28, "shoe": 28, "scissors": 20, "camera": 14, "device": 18,
    "telephone": 22, "screen": 40, "mask": 22, "cloth": 40, "drip_bag": 30, "rolling_pin": 45, "loaf_cake": 25,
    "blunt": 30, "rope": 60, "cargo_strap": 80, "bag": 40, "basket": 40, "bucket": 35, "wood": 40,
    "umbrella": 90, "suitcase": 60, "broom": 120, "key": 8,
    "cutlery": 20, "shaker": 9, "jar": 12, "egg": 6, "pan": 40, "mouse": 11, "calendar": 20, "ruler": 30,
    "abacus": 30, "hourglass": 15, "thermometer": 13, "bandage": 7, "roll": 12, "toolbox": 45, "fish": 35,
    "sponge": 12, "film": 15, "bulb": 11, "watch": 5, "ribbon": 15, "lipstick": 8, "fan": 25, "mirror": 25,
    "headphone": 20, "sock": 25, "soap": 9, "seedling": 12, "food": 9, "torch": 20, "can": 11, "vegetable": 15,
}
# A decoy's size against its item's: the widest that still reads as "about the same".
DECOY_RATIO = (0.55, 1.4)
# A decoy may be drawn up to twice its size, and larger only while it
# stays hand-sized: a pen drawn large reads as a pen, a cap as wide as a
# door reads as a mistake.
LARGEST_DECOY_CM = 32


def DecoyFits(real, drawn):
    """Whether a decoy whose real longest side is `real` cm may be drawn as
    large as `drawn` cm."""
    return drawn <= max(LARGEST_DECOY_CM, 2 * real)


# Things the families draw under a wider name ("candy apple" is drawn by the dish family).
_REAL_WORDS = {"apple": 9, "tangerine": 7, "lemon": 8, "key": 6, "ring": 2, "coin": 2, "button": 2, "pill": 2,
               "lighter": 7, "matchbox": 6, "lipstick": 8, "earring": 3, "pin": 2, "leaf": 9,
               "headlamp": 25, "safelight": 30, "organiser": 22, "organizer": 22}


# Names of two words whose last word alone is some other thing (a pin).
_REAL_PHRASES = {"rolling pin": 45, "name tags": 45, "pill case": 20, "pill box": 20, "pill organiser": 22, "key card": 9, "key ring": 8}


def Real(kind, prop=""):
    """Longest side (cm) of a thing of the kind (or of the head noun of its
    prop, where it has one in the word table: its last word, "pill case" is a
    case, not a pill); None when neither is known."""
    prop = prop.lower()
    for phrase, cm in _REAL_PHRASES.items():
        if re.search(r"\b" + phrase + r"\b", prop):
            return cm
    words = re.findall(r"[a-z]+", prop)
    if words and words[-1] in _REAL_WORDS:
        return _REAL_WORDS[words[-1]]
    return REAL_CM.get(kind)


def Span(w, h):
    """The length a drawing of w × h stands for: its diagonal, so that a
    pencil drawn aslant is measured along its length."""
    return (w * w + h * h) ** 0.5


def PxPerCm(foot, camera=None):
    """Picture pixels to a centimetre for a thing whose foot is at `foot`
    in a picture seen by the camera (the level middle view when None): the
    back wall (about 2.5 m high) at its foot, nearer things larger."""
    cam = camera or rooms.C.Camera()
    _x0, y0, _x1, y1 = cam.Back()
    return (y1 - y0) / 250 * cam.Depth(foot) / cam.Depth(y1)


def ItemLimit(kind, prop, foot, difficulty=1.0, camera=None):
    """The largest span (Span) an item of the kind may be drawn at, at
    `foot`; None when its size is not known. An item may be drawn larger
    than life so that it can be found on a phone, the more so in the first
    cases (difficulty 0), and is never held below what a fingertip picks out."""
    real = Real(kind, prop)
    if not real:
        return None
    larger, least = 3.8 - 1.4 * difficulty, 140.0 - 30.0 * difficulty
    return max(least, real * PxPerCm(foot, camera) * larger)


def Mount(family, look):
    """How a thing is held up: "ceiling", "wall", "flat", "floor" or "rests"."""
    look = look.lower()
    if _CEILING.search(look):
        return "ceiling"
    if family in WALL_FAMILIES or _FIXED.search(look):
        return "wall"
    if family in FLAT_FAMILIES:
        return "flat"
    if family in FLOOR_FAMILIES:
        return "floor"
    return "rests"


def WallTop(b, x):
    """Where the walls of the backdrop's one-point room meet the ceiling, at picture x."""
    return b.camera.WallTop(min(max(x, 0.0), float(W)))


def FloorEdge(b, x):
    """Where the floor begins at picture x: the ground line across the back
    wall, and in a one-point room lower along each side wall, whose foot runs
    down to the picture's edge: a thing standing higher there is on the wall."""
    if b.outdoor or not b.room:
        return b.ground
    return b.camera.FloorEdge(min(max(x, 0.0), float(W)))


def BoxWallTop(b, x, w):
    """Where wall meets ceiling over a thing from x to x + w: the lower of its
    two corners', so that no corner of it reaches into the ceiling."""
    top = b.wall_top or (lambda X: WallTop(b, X))
    return max(top(x), top(x + w))


def ShelfFits(b, x, foot):
    """Whether a wall shelf can be drawn under a thing at x whose foot is at
    `foot`: on the back wall above its skirting, or on a side wall, well
    below its top and above its foot."""
    cam = b.camera
    if cam.OnBack(x):
        _x0, y0, _x1, y1 = cam.Back()
        return max(y0, 0.0) + 20 < foot < y1 - 40
    return max(WallTop(b, x), 0.0) + 200 < foot < FloorEdge(b, x) - 200


def SurfaceUnder(surfaces, box, reach=90.0):
    """The (x0, x1, top) of the surface the box stands on or just above (its
    foot within `reach` of the top, its middle over the top); None if none."""
    x, y, w, h = box
    cx, foot = x + w / 2, y + h
    near = [(abs(foot - top), (x0, x1, top)) for x0, x1, top in surfaces if x0 <= cx <= x1 and abs(foot - top) <= reach]
    return min(near)[1] if near else None


# A look that puts the thing on some top, drawn or not ("on the potting bench").
ON_A_TOP = re.compile(r"\b(on|in the middle of|at the end of|at the head of) (the|a|an|his|her|its) ([\w-]+ ){0,2}"
                      r"(desk|table|counter|bench|bed|shelf|tray|cabinet|chest|dresser|sideboard|stall|workbench|windowsill|sill|station)\b")


def Settle(b, indoors, mount, box, surfaces, look=""):
    """The box moved to where it can be held up, and what holds it:
    (box, support), support one of "surface", "floor", "shelf", "wall",
    "ceiling". surfaces: (x0, x1, top) of the tops in picture coordinates."""
    x, y, w, h = box
    cx, foot = x + w / 2, y + h
    if mount == "ceiling" and indoors:
        return (x, max(y, 0.0), w, h), "ceiling"
    if mount == "wall":
        if not b.outdoor:
            y = max(y, (BoxWallTop(b, x, w) if b.wall_top else WallTop(b, cx)) + 30)
            y = min(y, b.ground - 40 - h) if h < b.ground - WallTop(b, cx) - 70 else y
            return (x, y, w, h), "wall"
        on_a_wall = any(wx <= cx <= wx + ww and wy <= y and foot <= wy + wh + 10 for wx, wy, ww, wh in b.walls)
        if foot < b.ground and not on_a_wall:     # out of doors, away from a wall: on a post
            return (x, y, w, h), "post"
        return (x, y, w, h), "wall"
    if mount == "rests" and ON_A_TOP.search(look.lower()):
        # Said to lie on some top: on the nearest one drawn, if one is near.
        near = [((min(max(cx, x0 + w / 2), x1 - w / 2) - cx) ** 2 + (top - foot) ** 2, x0, x1, top)
                for x0, x1, top in surfaces if x1 - x0 >= w]
        if near and min(near)[0] <= 450 ** 2:
            _d, x0, x1, top = min(near)
            return (min(max(cx, x0 + w / 2), x1 - w / 2) - w / 2, top - h, w, h), "surface"
    if foot >= b.ground:
        # Not up a side wall: out onto the floor in front of it.
        edge = FloorEdge(b, cx) if indoors and mount != "wall" else b.ground
        return ((x, max(y, edge + 20 - h), w, h) if foot < edge else box), "floor"
    if indoors and mount == "rests":
        # On the wall: a shelf is drawn under it, below the ceiling's edge.
        top = max(WallTop(b, cx), 0.0)
        # On a side wall the shelf's bracket needs room below the ceiling's slanting edge.
        y = max(y, top + 40, top + 220 - h if not b.camera.OnBack(cx) else 0.0)
        y = min(y, (b.camera.Back()[3] - 60 if b.camera.OnBack(cx) else FloorEdge(b, cx) - 220) - h)
        return (x, y, w, h), "shelf"
    # Down to the floor or ground, just in front of its far edge.
    return (x, b.ground + 40 - h, w, h), "floor"


def PostFoot(b, box):
    """Where the post under a thing out of doors meets the ground: on the
    ground line behind it when it stands up against the sky, else at its own
    depth, a sign's height (about 1.2 m) below it."""
    x, y, w, h = box
    foot = y + h
    if foot < b.ground:
        return b.ground + 60
    return foot + 120 * PxPerCm(foot)


# What a body may lie across: a doorway, a tent's open flap.
BODY_CLEARS = {"door", "tent"}


def Overlap(a, b):
    """The area two (x, y, w, h) boxes share."""
    return max(0.0, min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])) * max(0.0, min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1]))


def Faults(layout, indoors):
    """What floats or is out of scale in a finished layout (scene.Layout):
    a list of readable lines, empty when everything is held up."""
    b = layout.backdrop
    out = []
    tops = layout.tops or []
    held = layout.held or {}
    for i, family, _g, (x, y, w, h) in layout.items:
        support = held.get(i)
        cx, foot = x + w / 2, y + h
        where = f"item {i} ({family}) at {cx:.0f},{foot:.0f}"
        if support == "surface" and not any(x0 - 1 <= cx <= x1 + 1 and abs(foot - top) <= 14 for x0, x1, top in tops):
            out.append(where + ": not on the top it is said to lie on")
        if support in ("floor", "flat") and foot < b.ground - 10:
            out.append(where + ": above the floor")
        elif support in ("floor", "flat") and indoors and foot < FloorEdge(b, cx) - 10:
            out.append(where + ": standing up a side wall")
        if support == "ceiling" and not indoors:
            out.append(where + ": hangs from a sky")
        if support in ("wall", "shelf") and (indoors and y < WallTop(b, cx) - 10 or b.wall_top and y < BoxWallTop(b, x, w) - 10):
            out.append(where + ": in the ceiling")
        if family == "door" and indoors and foot < b.ground - 10:
            out.append(where + ": a door that does not reach the floor")
        if family == "icicles" and indoors and not any(wx - 20 <= x and x + w <= wx + ww + 20 and wy - 20 <= y <= wy + wh
                                                       for wx, wy, ww, wh in layout.panes or []):
            out.append(where + ": icicles inside a heated room, not outside its window")
        if (support == "wall" and indoors and family not in ("window", "icicles")
                and any(px < cx < px + pw and py < y + h / 2 < py + ph for px, py, pw, ph in layout.panes or [])):
            out.append(where + ": fixed on a window pane")
        if support == "shelf" and (not indoors or not ShelfFits(b, cx, foot)):
            out.append(where + ": on a shelf that cannot be there")
        if support == "surface":
            flip = getattr(layout, "mirror", False)
            under = [(x1 - x0, f - t) for _k, x0, x1, t, f in b.surfaces if f - t > 60 and abs(foot - t) <= 14
                     and ((W - x1) if flip else x0) - 1 <= cx <= ((W - x0) if flip else x1) + 1]
            if under and (w > max(under)[0] + 12 or h > max(under)[1]):     # wider than its top, taller than it stands
                out.append(where + f": larger than the furniture it lies on ({w:.0f} × {h:.0f} px on a top {max(under)[0]:.0f} wide,"
                                   f" {max(under)[1]:.0f} high)")
        limit = ItemLimit(family, layout.props.get(i, ""), foot, layout.difficulty, b.camera)
        if limit and Span(w, h) > limit * 1.05:
            out.append(where + f": far too big for its place ({Span(w, h):.0f} px, at most {limit:.0f})")
    # A post under a sign reaches down to the ground, and a thing said to lie on
    # the floor is not drawn just on a top's line, where it looks set on the furniture.
    for i, (px, top, pw, bottom) in (getattr(layout, "posts", None) or {}).items():
        if bottom < max(top + 40, b.ground):
            out.append(f"the post under item {i}: stops in mid-air at {bottom:.0f}")
    # Nor does the furniture stand in a doorway (a bed running through the door).
    doors = [(x0, x1, t, f) for k, x0, x1, t, f in b.surfaces if k == "door"]
    for k, x0, x1, t, f in b.surfaces:
        if k in ("bed", "table", "desk", "counter", "sofa", "bench"):
            for dx0, dx1, dt, df in doors:
                if min(x1, dx1) - max(x0, dx0) > 10 and t < df and f > dt + (df - dt) * 0.5:
                    out.append(f"the {k} at {(x0 + x1) / 2:.0f},{f:.0f}: runs through the door")
    # Nor does a thing stand through the furniture that stands there already (a stockpot, a plant).
    mirror = getattr(b.camera, "flip", False) if hasattr(b, "camera") else False
    standing = [(k, (W - c) if mirror else a, t, c - a, f - t) for k, a, c, t, f in b.surfaces if k in ("stockpot", "plant")]
    for i, family, _g, (x, y, w, h) in layout.items:
        for k, sx, sy, sw, sh in standing:
            if held.get(i) in ("surface", "floor", "shelf") and \
                    max(0.0, min(x + w, sx + sw) - max(x, sx)) * max(0.0, min(y + h, sy + sh) - max(y, sy)) > 0.25 * w * h:
                out.append(f"item {i} ({family}) at {x + w / 2:.0f},{y + h:.0f}: stands through the {k}")
    for i, family, _g, (x, y, w, h) in layout.items:
        if held.get(i) in ("floor", "flat") and any(x0 <= x + w / 2 <= x1 and abs(y + h - t) <= 30 for x0, x1, t in tops):
            out.append(f"item {i} ({family}) at {x + w / 2:.0f},{y + h:.0f}: on the floor, but drawn on a top's line")
    # The thing a look puts beside an item (a telephone by a memo pad) stands
    # where the item stands, and is no giant beside it.
    items = {i: (x, y, w, h) for i, _f, _g, (x, y, w, h) in layout.items}
    for i, (bx, by, bw, bh) in (getattr(layout, "beside", None) or {}).items():
        x, y, w, h = items[i]
        if abs(by + bh - (y + h)) > 2:
            out.append(f"the thing beside item {i}: not on its item's foot line")
        if Span(bw, bh) > 1.15 * Span(w, h):
            out.append(f"the thing beside item {i}: larger than the item it stands beside")
    # The victim lies on the floor beside the furniture, never through it (a
    # desk across the outline, a rail of coats over it).
    if getattr(layout, "victim", None):
        (vx, vy), _on_clue = layout.victim
        k = b.camera.Depth(vy) * rooms.F.VICTIM_SCALE
        body = (vx - 300 * k, vy - 75 * k, 600 * k, 145 * k)
        hider = getattr(layout, "victim_behind", None)
        if hider:
            # Only what reaches out past the furniture hiding the rest is drawn.
            a, c = max((body[0], min(body[0] + body[2], hider[0])), (max(body[0], hider[0] + hider[2]), body[0] + body[2]),
                       key=lambda span: span[1] - span[0])
            body = (a, body[1], max(0.0, c - a), body[3])
        for kind, x0, x1, top, foot in b.surfaces:
            if kind in BODY_CLEARS or "oven" in kind:
                continue
            x0, x1 = (W - x1, W - x0) if getattr(layout, "mirror", False) else (x0, x1)
            if Overlap(body, (x0, top, x1 - x0, foot - top)) > 0.05 * body[2] * body[3] and vy < foot + 30:
                out.append(f"the victim at {vx:.0f},{vy:.0f}: lies through the {kind} at {(x0 + x1) / 2:.0f},{foot:.0f}")
    # A tap on the middle of an item must find that item, not a neighbour
    # whose tap area reaches over it.
    taps = getattr(layout, "taps", None) or []
    for a, (i, family, _g, (x, y, w, h)) in enumerate(layout.items):
        mx, my = x + w / 2, y + h / 2
        for c, (tx, ty, tw, th) in enumerate(taps):
            if c != a and tx <= mx <= tx + tw and ty <= my <= ty + th:
                out.append(f"item {i} ({family}): its middle lies in the tap area of item {layout.items[c][0]}")
    owners = {i: (family, d) for i, family, _g, d in layout.items}
    for kind, (x, y, w, h), _rng, owner in layout.decoys:
        family, (ox, oy, ow, oh) = owners[owner]
        cx, foot = x + w / 2, y + h
        where = f"decoy {kind} beside item {owner} at {cx:.0f},{foot:.0f}"
        if held.get(owner) not in ("surface", "floor", "shelf", "flat", None):
            out.append(where + f": beside a thing {held.get(owner)}-mounted")
        if abs(foot - (oy + oh)) > 2:
            out.append(where + ": not on its item's foot line")
        if held.get(owner) in ("floor", "flat") and indoors and foot < FloorEdge(b, cx) - 10:
            out.append(where + ": standing up a side wall")
        if held.get(owner) == "surface":
            if not any(x0 - 1 <= x and x + w <= x1 + 1 and abs(foot - top) <= 14 for x0, x1, top in tops):
                out.append(where + ": off the edge of the top")
        mine, theirs = Real(layout.decoy_kinds.get(kind, kind)), Real(family, layout.props.get(owner, ""))
        if mine and not DecoyFits(mine, Span(w, h) / PxPerCm(foot, b.camera) / 1.1):
            out.append(where + f": far larger than life ({Span(w, h) / PxPerCm(foot, b.camera):.0f} cm, a {mine} cm thing)")
        if mine and theirs:
            want = mine / theirs
            got = Span(w, h) / Span(ow, oh)
            if not DECOY_RATIO[0] <= want <= DECOY_RATIO[1] or not 0.6 * want <= got <= 1.6 * want:
                out.append(where + f": out of scale ({got:.2f} of its item, should be about {want:.2f})")
    return out
