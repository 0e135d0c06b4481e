"""Composes one case picture: the setting's backdrop, the victim, the evidence.

`Compose` returns the SVG text and the tap areas of the items it drew, both
from the same rectangles, so what the player taps is what is drawn.
"""
import math
import re
from dataclasses import dataclass

from . import decoys, evidence, finishes, foreground, rooms, casewords, support, things, views
from . import style as S
from .svg import Document, Ellipse, Group, LinearGradient, Poly, RadialGradient, Rect, Rng

W, H = S.PICTURE_W, S.PICTURE_H
# A tap area reaches a fingertip's margin beyond the drawn prop (picture
# pixels: 22 canvas points) …
TAP_PAD = 44.0
# … and is never smaller than this: about a fingertip on the 720-wide canvas.
TAP_MIN = 150.0
# Height of the fade at the picture's foot.
FOOT = 180

_VICTIM_WORDS = re.compile(r"\b(victim|body|corpse|outline|chalk|collapsed|lying|fallen|slumped|dead|sheet|covered)\b")
_COVER_WORDS = re.compile(r"\b(sheet|covered|blanket|tarp|cloth over)\b")
# The hour a mood names, most telling word first: "orange sunset light" on a
# late afternoon is a sunset, "late evening" is night, "evening class" dusk.
_SUNSET_WORDS = re.compile(r"\b(dusk|sunset|twilight|dawn)\b")
_NIGHT_WORDS = re.compile(r"\b(night|midnight|late evening)\b")
_DAY_WORDS = re.compile(r"\b(day|daytime|morning|noon|afternoon|sunny|sunlight|daylight)\b")
_DUSK_WORDS = re.compile(r"\bevening\b")
_NO_MOON_WORDS = re.compile(r"\b(rain\w*|snow\w*|cloud\w*|overcast|storm\w*|fog\w*|mist\w*|drizzl\w*)\b")
_HARSH_WORDS = re.compile(r"\b(harsh|glaring|blazing sun|midsummer)\b")


def TapRect(drawn):
    """The tap area for a drawn rectangle: padded, at least TAP_MIN, inside the picture."""
    x, y, w, h = drawn
    x0, y0, x1, y1 = x - TAP_PAD, y - TAP_PAD, x + w + TAP_PAD, y + h + TAP_PAD
    for lo, hi, axis in ((x0, x1, 0), (y0, y1, 1)):
        size = hi - lo
        if size < TAP_MIN:
            grow = (TAP_MIN - size) / 2
            if axis == 0:
                x0, x1 = x0 - grow, x1 + grow
            else:
                y0, y1 = y0 - grow, y1 + grow
    x0, y0 = max(0.0, x0), max(0.0, y0)
    x1, y1 = min(float(W), x1), min(float(H), y1)
    return (round(x0, 1), round(y0, 1), round(x1 - x0, 1), round(y1 - y0, 1))


def Hour(mood):
    """"day", "dusk" or "night": the light a picture's mood names."""
    mood = mood.lower()
    if _SUNSET_WORDS.search(mood):
        return "dusk"
    if _NIGHT_WORDS.search(mood):
        return "night"
    if _DAY_WORDS.search(mood):
        return "day"
    return "dusk" if _DUSK_WORDS.search(mood) else "night"


SUNSET = S.Mix(S.Mix(S.TAN, S.PARCHMENT, 0.4), S.ACCENT, 0.18)


def _SkyFor(mood):
    """The sky gradient (outdoors and in the windows) for the mood, or None
    to keep the place's night sky."""
    hour = Hour(mood)
    if hour == "day" and _HARSH_WORDS.search(mood.lower()):
        return LinearGradient("sky", [(0, S.MIST, 1), (1, S.PAPER, 1)])
    if hour == "day":
        return LinearGradient("sky", [(0, S.STEEL, 1), (1, S.MIST, 1)])
    if hour == "dusk" and _SUNSET_WORDS.search(mood.lower()):
        return LinearGradient("sky", [(0, S.Mix(S.SLATE, S.TAN, 0.35), 1), (1, SUNSET, 1)])
    if hour == "dusk":
        return LinearGradient("sky", [(0, S.SLATE, 1), (1, S.Mix(S.TAN, S.FOG, 0.4), 1)])
    return None


_MAPLE = ("M0 -10 L2 -4 L8 -7 L6 -1 L11 1 L5 3 L6 8 L1 5 L0 11 L-1 5 L-6 8 L-5 3 L-11 1 L-6 -1 L-8 -7 L-2 -4 Z")


def _Autumn(b, text, rng):
    """Red maple leaves fallen on the ground of an autumn place out of
    doors, and a maple's branches reaching in over the top corners; behind
    everything placed, so no leaf lies over a clue."""
    if not b.outdoor or not re.search(r"\b(autumn|maple)\b", text):
        return []
    tones = [S.Mix(S.ACCENT, S.SEPIA, 0.35), S.Mix(S.TAN, S.ACCENT, 0.45), S.Mix(S.ACCENT, S.UMBER, 0.3)]
    out = []
    for cx, side in ((0, 1), (W, -1)):
        out.append(rooms.Path(f"M{cx} 40 Q{cx + side * 260} 90 {cx + side * 430} 60", fill="none", stroke=S.UMBER, stroke_width=14,
                              stroke_linecap="round"))
        for _ in range(26):
            x, y = cx + side * rng.uniform(0, 460), rng.uniform(30, 200)
            out.append(Group([rooms.Path(_MAPLE, fill=rng.choice(tones), stroke=S.INK, stroke_width=0.8)],
                             transform=f"translate({x:.0f} {y:.0f}) rotate({rng.uniform(0, 360):.0f}) scale({rng.uniform(2.6, 3.6):.2f})"))
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(b.ground + 40, H - FOOT)
        k = b.camera.Depth(y) * rng.uniform(2.0, 2.8)
        out.append(Group([rooms.Path(_MAPLE, fill=rng.choice(tones), opacity=0.85)],
                         transform=f"translate({x:.0f} {y:.0f}) rotate({rng.uniform(0, 360):.0f}) scale({k:.2f} {k * 0.6:.2f})"))
    return out


def _Daylight(b, mood, rng):
    """What the hour changes beyond the sky: no moon or stars by day or at
    sunset, a pale sun in a morning sky, a low one at sunset, and indoors
    the slanting light of the sunset or the hard grey of a summer morning."""
    hour, mood = Hour(mood), mood.lower()
    if hour != "night" or _NO_MOON_WORDS.search(mood):
        # No moonlight slants in by day, nor on a night of rain, snow or cloud.
        beams = set(b.moonbeams)
        b.light = [e for e in b.light if e not in beams]
    if hour == "night":
        return [], []
    night = set(getattr(b, "night", ()))
    b.back = [e for e in b.back if e not in night]
    sunset = hour == "dusk" and _SUNSET_WORDS.search(mood)
    back, light = [], []
    if b.outdoor:
        if sunset:
            back += [rooms.Circle(rng.uniform(300, 1140), b.frame_ground - 60, 260, fill=SUNSET, opacity=0.25),
                     rooms.Circle(rng.uniform(300, 1140), b.frame_ground - 40, 90, fill=S.Mix(SUNSET, S.PAPER, 0.4), opacity=0.8)]
        elif hour == "day":
            # A morning sun stands low, an afternoon one high; warm, never a pale moon's disc.
            sx = rng.uniform(260, 1180)
            sy = b.frame_ground - 260 if "morning" in mood else rng.uniform(240, 420)
            back += [rooms.Circle(sx, sy, 260, fill=S.PARCHMENT, opacity=0.22), rooms.Circle(sx, sy, 150, fill=S.PAPER, opacity=0.3),
                     rooms.Circle(sx, sy, 64, fill=S.Mix(S.PAPER, S.PARCHMENT, 0.3), opacity=0.95)]
    elif sunset:
        # Warm light slanting in from each window down across the floor.
        for x, y, w, h in b.windows:
            light.append(rooms.Poly([(x, y), (x + w, y), (x + w + 500, H), (x - 200, H)], fill=SUNSET, opacity=0.1))
        light.append(Rect(0, 0, W, H, fill=SUNSET, opacity=0.1))
    elif hour == "day" and _HARSH_WORDS.search(mood):
        light.append(Rect(0, 0, W, H, fill=S.MIST, opacity=0.08))
    return back, light


# "No victim in this picture", "nobody lies here", "nobody in the room".
_NOBODY = re.compile(r"\b(no victim|no body|nobody|no one|empty of people|victim is not shown|body is not shown)\b")
# "An older man in a work coat lies on the earthen floor", "the owner lies behind the showcase".
_PERSON_DOWN = re.compile(r"\b(man|woman|lady|girl|boy|master|owner|director|chairman|curator|stationmaster|victim|"
                          r"photographer|librarian|professor|teacher|he|she)\b[^.;]*?\b(lies|lay|lying|slumped|collapsed|sprawled)\b")
# Where the text puts the victim off the floor, a chalk outline on the floor
# would contradict it: the chair or bed is drawn, the figure is not.
_OFF_THE_FLOOR = re.compile(r"\b(lies|lying|slumped|sits|sitting|asleep)\b[^.;]*?\b(in|on|over|against)\b"
                            r"(?: the| his| her| a)?(?: \w+)? (chair|armchair|seat|bed|sofa|desk|table|counter|futon|berth)\b"
                            r"|\bunder (the|a) (blanket|futon|quilt|covers)\b")


# A victim the text slumps in a chair the room is seen past.
_IN_SEAT = re.compile(r"\b(slumped|sits|sitting|seated)\b[^.;]*?\bin (the|his|her|a) (armchair|easy chair)\b")


# An item's look that puts it under the victim.
_WORN = re.compile(r"\b(still )?worn by the (fallen|dead) (man|woman)\b")
IN_HAND = re.compile(r"\bin (the victim's|his|her) (own )?hand\b|\bclutched in\b"
                     r"|\b(beside|by|near|next to) (the (man's|woman's|victim's)|his|her) (hand|fingers)\b")
_BESIDE_HAND = re.compile(r"\b(beside|by|near|next to) (the (man's|woman's|victim's)|his|her) (hand|fingers)\b")
UNDER_BODY = re.compile(r"where the body lies|under the (body|fallen|victim)|beneath the (body|victim)"
                        r"|\b(still )?worn by the (fallen|dead) (man|woman)\b")


def _CupStack(x, foot, w, h, printed):
    """A stack of paper cups standing at (x, foot), w × h: three rims nested
    over the bottom cup, with the blue print or plain white, so that a plain
    stack and a printed one are told apart."""
    out = []
    cup_h = h * 0.7
    for k in range(3):
        top = foot - cup_h - k * h * 0.15
        out.append(Poly([(x, top), (x + w, top), (x + w * 0.86, top + cup_h), (x + w * 0.14, top + cup_h)],
                        fill=S.PAPER, stroke=S.INK, stroke_width=S.LINE))
        if printed:
            out.append(Poly([(x + w * 0.06, top + cup_h * 0.3), (x + w * 0.94, top + cup_h * 0.3),
                             (x + w * 0.91, top + cup_h * 0.55), (x + w * 0.09, top + cup_h * 0.55)], fill=S.STEEL))
    return out


# "A memo pad beside a telephone": the thing beside it, drawn, though it is no item.
_COMPANION = re.compile(r"\bbeside (?:a|an|the) (?:[a-z]+ ){0,3}?(telephone|ring of keys|fountain pen)\b")


def _WithCompanion(case, g, drawn, prop, look, rng):
    """The item's drawing with the ordinary thing its look puts beside it, on
    its foot line at the thing's own size; and the thing's box (None when
    there is none, or when it is of a kind the case's items are)."""
    m = _COMPANION.search(look.lower())
    if not m:
        return g, None
    family = evidence.FindFamily(m.group(1))[0]
    if family in {evidence.FindFamily(it.prop, it.look)[0] for it in case.items}:
        return g, None
    x, y, w, h = drawn
    uw, uh = evidence.FamilySize(family)
    mine, theirs = support.Real(family), support.Real(evidence.FindFamily(prop, look)[0], prop)
    if not mine or not theirs:
        return g, None
    # At its own size against the item's, but never larger than the item as
    # drawn: an item drawn larger than life would make its neighbour a giant.
    k = min(mine / theirs, 1.1) * support.Span(w, h) / support.Span(uw, uh)
    cw, ch = uw * k, uh * k
    cx = x + w + 24 if x + w + 24 + cw < W - 30 else x - 24 - cw
    box = (cx, y + h - ch, cw, ch)
    return Group([evidence.DrawFamily(family, rng, box, S.LINE)[0], g]), box


_STACK = re.compile(r"\bstack of (plain (white )?)?paper cups\b")


def _WithCups(g, drawn, look):
    """The item's drawing with the stack of paper cups its look names: the
    item itself when it is the stack, or a plain stack beside it (a pot
    "with a stack of plain white paper cups beside it")."""
    m = _STACK.search(look.lower())
    if not m:
        return g, drawn
    x, y, w, h = drawn
    if re.match(r"(a |the )?stack of", look.lower()):
        return Group(_CupStack(x, y + h, w, h, not m.group(1))), drawn
    # Beside the item, not part of what a tap finds: the item is the pot.
    cw, ch = h * 0.45, h * 0.75
    return Group([g] + _CupStack(x + w + 16, y + h, cw, ch, not m.group(1))), drawn


# Light and dark in turn, so that two books of one picture never look alike.
_COVERS = [S.Mix(S.TAN, S.PARCHMENT, 0.3), S.Mix(S.ACCENT, S.UMBER, 0.45), S.Mix(S.FOG, S.MIST, 0.3),
           S.Mix(S.STEEL, S.NIGHT, 0.3), "#3c4a35"]


def _Bound(g, drawn, written, colour):
    """A book whose written page is drawn as paper, in its open cover: one
    notebook, log or ledger is told from another of its case by its cover."""
    if not written or written.IsLabel():
        return g, drawn
    x, y, w, h = drawn
    rim = max(12.0, w * 0.13)
    cover = Rect(x - rim, y - rim * 0.6, w + 2 * rim, h + rim * 1.2, rx=rim * 0.5,
                 fill=colour, stroke=S.INK, stroke_width=S.LINE)
    return Group([cover, g]), (x - rim, y - rim * 0.6, w + 2 * rim, h + rim * 1.2)


# Written things that lie flat where they are put down, seen from above at a
# slant; a notice or a sign stays on its wall.
_LIES_FLAT = {"sheet", "manuscript", "receipt", "book", "board", "card", "phone", "plan", "trays"}
_UPRIGHT = re.compile(r"\b(propped|leaning|leans|standing|stands|upright|on (a|its) stand|easel)\b")


def _LaidFlat(g, drawn, k=0.55, wider=1.1):
    """The drawing laid down on its foot line: squashed in height as a sheet
    lying on a desk or the floor is, a little wider for the slant."""
    x, y, w, h = drawn
    cx, foot = x + w / 2, y + h
    t = f"translate({cx:.1f} {foot:.1f}) scale({wider} {k}) translate({-cx:.1f} {-foot:.1f})"
    return Group([g], transform=t), (cx - w * wider / 2, foot - h * k, w * wider, h * k)


def _OffThePane(box, panes):
    """A thing fixed to the wall moved off a window pane onto the wall beside
    it (nothing is screwed to glass or hung on a curtain rail)."""
    x, y, w, h = box
    for px, py, pw, ph in panes:
        if px < x + w / 2 < px + pw and py < y + h / 2 < py + ph:
            left, right = px - 40 - w, px + pw + 40
            fits = [nx for nx in (left, right) if 30 <= nx <= W - 30 - w]
            if fits:
                x = min(fits, key=lambda nx: abs(nx - x))
    return (x, y, w, h)


# Furniture recorded for where things go, never a top to lay things on.
NOT_TOPS = {"sofa", "door", "plant", "stockpot", "pillar", "rail"}
_ON_DOOR = re.compile(r"\bon the (inside|inner side) of the ([\w-]+ )?door\b")
_HUNG = re.compile(r"\b(clipboard|hang(s|ing)?|hung|taped|pinned|on a hook)\b")
_BY_DOOR = re.compile(r"\b(by|beside|next to) the ([\w-]+ ){0,2}door\b")


def _NearestDoor(b, box, mirror):
    """The (x, y, w, h) of the room's recorded door nearest the box, as drawn
    (after mirroring); None when the room records none."""
    doors = [((W - x1) if mirror else x0, top, x1 - x0, foot - top) for k, x0, x1, top, foot in b.surfaces if k == "door"]
    if not doors:
        return None
    cx, cy = box[0] + box[2] / 2, box[1] + box[3] / 2
    return min(doors, key=lambda d: (d[0] + d[2] / 2 - cx) ** 2 + (d[1] + d[3] / 2 - cy) ** 2)


_CLIPPED = re.compile(r"\b(clipped|hung|hanging|taped) (to|from|on) the (edge of the )?(luggage shelf|shelf|rack)\b")
_OUTSIDE = re.compile(r"\b(just )?outside the (open )?(room )?door\b")


def _Doorway(box, b, taps, mirror=False):
    """A door of a room: full height, its foot on the floor of the back wall,
    nearest the brief's place where its tap area meets no other item's."""
    bx0, by0, bx1, by1 = b.camera.Back()
    dh = (by1 - by0) * 0.78
    # Clear of the doors the place has drawn itself; a narrower door where the wall has less room.
    drawn = [((W - x1) if mirror else x0, top, x1 - x0, foot - top) for k, x0, x1, top, foot in b.surfaces if k == "door"]
    first = None
    for dw in (dh * 0.64, dh * 0.52, dh * 0.44, dh * 0.38):
        lo, hi = max(bx0, 30.0) + dw / 2 + 20, min(bx1, W - 30.0) - dw / 2 - 20
        want = min(max(box[0] + box[2] / 2, lo), hi)
        first = first or (want - dw / 2, b.ground - dh, dw, dh)
        spots = sorted((lo + (hi - lo) * k / 20 for k in range(21)), key=lambda cx: abs(cx - want))
        for cx in [want] + spots:
            door = (cx - dw / 2, b.ground - dh, dw, dh)
            if not any(decoys._Overlaps(TapRect(door), t) for t in taps) and not any(decoys._Overlaps(door, d, 20) for d in drawn):
                return door
    return first


def VictimShown(brief, picture):
    """Whether the picture shows the victim on the floor: the brief puts them
    there, and never where it says that nobody is there or that the victim is
    in a chair or a bed."""
    text = (brief.notes + " " + brief.mood).lower()
    if _NOBODY.search(text):
        return False
    # Judge each sentence that puts a person down: on the floor, or in a chair or bed.
    down = [m for m in (_PERSON_DOWN.search(c) for c in re.split(r"[.;:]", text)) if m]
    if down:
        return any(not _OFF_THE_FLOOR.search(m.string[m.start():]) for m in down)
    if _OFF_THE_FLOOR.search(text):
        return False
    return bool((picture == 1 or "victim" in text or "body" in text) and _VICTIM_WORDS.search(text))


def _VictimSpot(backdrop, boxes, rng, half=300):
    """A floor spot for the victim that keeps clear of the evidence; `half`
    is half the figure's length at scale 1 (a covered shape is longer)."""
    y0, y1 = backdrop.floor
    best, best_cost = None, None
    for k in range(24):
        cx = 360 + (k % 6) * 144
        cy = y0 + (y1 - y0) * (k // 6) / 3
        k = backdrop.camera.Depth(cy) * rooms.F.VICTIM_SCALE
        cx = min(max(cx, half * k + 20), W - half * k - 20)     # the whole figure in the picture
        vx0, vx1, vy0, vy1 = cx - 300 * k, cx + 300 * k, cy - 80 * k, cy + 70 * k
        cost = 0.0
        for bx, by, bw, bh in boxes:
            ox = max(0.0, min(vx1, bx + bw) - max(vx0, bx))
            oy = max(0.0, min(vy1, by + bh) - max(vy0, by))
            cost += ox * oy
        cost += rng.random()   # ties broken, but the same way every build
        if best_cost is None or cost < best_cost:
            best, best_cost = (cx, cy), cost
    return best


# Props that hang on a wall or stand by themselves: no shelf is drawn under them.
_SELF_SUPPORTED = {"window", "door", "panel", "sign", "chart", "clock", "icicles", "mailbox", "bar",
                   "stain", "footprint", "grass", "ladder", "futon", "bin_", "appliance", "hearth", "stand",
                   "card_reader", "smart_lock", "control_panel", "intercom", "notice", "placed"}


def _Supports(case, picture, b, spans):
    """A wall shelf or side table under items that would float on a wall.

    spans: (family, x0, x1, foot) per item: what stands on the shelf (the
    item and its decoys) and the line their feet are on.
    """
    if b.outdoor or case.pictures[picture - 1].setting == "train":
        return []
    out = []
    for family, sx0, sx1, foot in spans:
        if family in _SELF_SUPPORTED:
            continue
        x = (sx0 + sx1) / 2
        if not support.ShelfFits(b, x, foot):
            continue
        on_back = b.camera.OnBack(x)
        back_foot = b.camera.Back()[3]
        top = foot + 4
        sw = sx1 - sx0 + 80
        if on_back and foot > back_foot - 420:
            leg = back_foot + 30 - top
            out += [Rect(x - sw / 2 + 14, top + 20, 14, leg - 20, fill=S.UMBER, stroke=S.INK, stroke_width=S.LINE_FINE),
                    Rect(x + sw / 2 - 28, top + 20, 14, leg - 20, fill=S.UMBER, stroke=S.INK, stroke_width=S.LINE_FINE),
                    Rect(x - sw / 2, top, sw, 24, fill=S.SEPIA, stroke=S.INK, stroke_width=S.LINE)]
        else:
            out += [Rect(x - sw / 2, top, sw, 18, fill=S.SEPIA, stroke=S.INK, stroke_width=S.LINE),
                    Poly([(x - sw / 2 + 20, top + 18), (x - sw / 2 + 50, top + 18), (x - sw / 2 + 20, top + 60)], fill=S.UMBER),
                    Poly([(x + sw / 2 - 20, top + 18), (x + sw / 2 - 50, top + 18), (x + sw / 2 - 20, top + 60)], fill=S.UMBER)]
    return out


def Mirrored(case, picture, backdrop=None):
    """Whether the backdrop of the picture is drawn mirrored: variety between
    cases of one setting, and between the two pictures of a stage that share
    one; never a backdrop laid out for its items (backdrop.fixed)."""
    if backdrop is not None and backdrop.fixed:
        return False
    mirror = Rng("mirror", case.stage).random() < 0.5
    if picture == 2 and case.pictures[0].setting == case.pictures[picture - 1].setting:
        mirror = not mirror
    return mirror


_SURFACE_WORDS = re.compile(r"\b(on|under|beneath) (?:(?:the|a|an) )?(?:(?!corner |pantry |front|music )[a-z'-]+ ){0,2}"
                            r"(music stand|front-row desk|front desk|desk|corner counter|counter|table|bed|bench|cabinet|pantry floor|station(?: marked)? \d)\b")


# A place set at a table, or the middle of one: on that table.
_AT_TABLE = re.compile(r"\bat the victim's place\b|\bin the middle of the table\b|\b(companion's|partner's) plate opposite\b")
_SOFA_SHADOW = re.compile(r"\b(in the shadow of|beside|next to|at the foot of) the sofa\b")
_IN_TENT = re.compile(r"\b(at the back of|in|inside|under) the ([\w-]+ ){0,2}tent\b")


def SurfaceOf(look):
    """(where, kind) of the furniture a look puts the item on: ("on", "desk"),
    ("under", "bed"), ("on", "station 2 oven") for "the oven under the station
    marked 2" (built into its front); None when it names none."""
    m = _SURFACE_WORDS.search(look.lower())
    if not m and _AT_TABLE.search(look.lower()):
        return "on", "table"
    if not m and _SOFA_SHADOW.search(look.lower()):
        return "under", "sofa"      # on the floor at its foot, half in its shadow
    if not m:
        return ("on", "tent") if _IN_TENT.search(look.lower()) else None
    where, kind = m.groups()
    kind = kind.replace(" marked", "")
    if kind.startswith("station") and where != "on":
        return "on", kind + " oven"
    return where, kind


def _Apart(g, drawn, taps, top):
    """The drawing slid along what holds it (within the top's span, if on
    one) until its tap area is clear of the others', nearest first; as it
    is when no place is clear."""
    x, y, w, h = drawn
    lo, hi = (top[0], top[1]) if top else (30.0, W - 30.0)
    for dx in sorted(range(-480, 481, 24), key=abs):
        if x + dx < lo - w * 0.2 or x + dx + w > hi + w * 0.2:
            continue
        moved = (x + dx, y, w, h)
        if not any(decoys._Overlaps(TapRect(moved), t) for t in taps):
            return (Group([g], transform=f"translate({dx} 0)") if dx else g), moved
    return g, drawn


_BY_PILLOW = re.compile(r"\b(by|beside|next to|at) (the|his|her) pillow\b")


def _ByThePillow(it, placed, bw, bh):
    """The box of an item said to lie by the pillow: on the floor at the head
    end of the futon or bed drawn in the picture; None if there is none."""
    if not _BY_PILLOW.search(it.look.lower()):
        return None
    beds = [d for _i, f, _g, d in placed if f in ("futon", "bed")]
    if not beds:
        return None
    x, y, w, h = beds[0]
    return (x - bw - 2 * TAP_PAD - 10, y + h - bh, bw, bh)


def _OnSurface(b, case, picture, it, bw, bh, taken=()):
    """The item's box on (or under) the desk, counter, table or bed its look
    names, nearest its brief position; None when the room has no such thing."""
    found = SurfaceOf(it.look)
    if not found:
        return None
    where, kind = found
    mirror = Mirrored(case, picture, b)
    spans = [((W - x1, W - x0) if mirror else (x0, x1), top, foot) for k, x0, x1, top, foot in b.surfaces if k == kind]
    spans = [sp for sp in spans if sp[0][1] - sp[0][0] >= bw * 0.6]
    if not spans:
        return None
    ix, iy = it.x * W, it.y * H
    spans.sort(key=lambda sp: (min(max(ix, sp[0][0]), sp[0][1]) - ix) ** 2 + (sp[1] - iy) ** 2)
    notes = case.pictures[picture - 1].notes.lower()
    if kind == "table" and "window table" in notes and b.windows:
        # Where the notes name a window table, "the table" is that one: the one under the window.
        wx = [((W - x - w / 2) if mirror else x + w / 2) for x, _y, w, _h in b.windows]
        spans.sort(key=lambda sp: min(abs((sp[0][0] + sp[0][1]) / 2 - x) for x in wx))
    first = None
    for (x0, x1), top, foot in spans:
        # On the top: its foot on the top. Under: on the floor at the furniture's foot.
        # In a sofa's shadow: on the floor just at its foot; under a bed or desk, a little in front.
        bottom = top if where == "on" else foot + (12 if kind == "sofa" else bh * 0.2)
        if where != "on" and x1 - x0 > bw:
            # Under it: at one end, half in its shadow, leaving the top's room above clear;
            # at the end no other furniture stands in front of (a low table before a sofa).
            def Blocked(cx):
                return any(a <= cx <= c and t - 40 <= bottom <= f for k2, a, c, t, f in b.surfaces
                           if k2 != kind and "oven" not in k2 and k2 not in NOT_TOPS for a, c in [((W - c, W - a) if mirror else (a, c))])
            places = sorted([x0 + bw / 2, x1 - bw / 2], key=lambda cx: (Blocked(cx), abs(cx - ix)))
        elif x1 - x0 > bw:
            places = sorted({min(max(ix, x0 + bw / 2), x1 - bw / 2)} | set(range(int(x0 + bw / 2), int(x1 - bw / 2) + 1, 20)),
                            key=lambda cx: abs(cx - ix))
        else:
            places = [(x0 + x1) / 2]
        # What stands on the top already (a stockpot on the counter) keeps its place.
        standing = [((W - c) if mirror else a, t, c - a, f - t) for k, a, c, t, f in b.surfaces if k in NOT_TOPS]
        for cx in places:
            box = (cx - bw / 2, bottom - bh, bw, bh)
            first = first or box
            # Two things said to lie on "a desk" lie apart, each with its own tap area.
            if not any(decoys._Overlaps(TapRect(box), t) for t in taken) and not any(decoys._Overlaps(box, r) for r in standing):
                return box
    return first


def _RoomWindow(b, case, picture, it):
    """The room's window nearest the item's place, frame included, in picture
    coordinates (after the backdrop's mirroring); None when the room has none."""
    if not b.windows:
        return None
    mirror = Mirrored(case, picture, b)
    frames = [((W - x - w) if mirror else x, y, w, h) for x, y, w, h in b.windows]
    ix, iy = it.x * W, it.y * H
    x, y, w, h = min(frames, key=lambda f: (f[0] + f[2] / 2 - ix) ** 2 + (f[1] + f[3] / 2 - iy) ** 2)
    return (x - 14, y - 14, w + 28, h + 28)


def _IntoOpening(b, kind, box, mirror):
    """A built-in oven fills the opening its station leaves for it (below
    the station's number plate), rather than hanging over its front."""
    cx = box[0] + box[2] / 2
    openings = [((W - x1, W - x0) if mirror else (x0, x1), top, foot) for k, x0, x1, top, foot in b.surfaces if k == kind]
    if not openings:
        return box
    (x0, x1), top, foot = min(openings, key=lambda o: abs((o[0][0] + o[0][1]) / 2 - cx))
    return (x0, top, x1 - x0, foot - top)


def _BehindNearer(b, g, family, drawn, mirror, defs, i):
    """A door in the back wall seen past nearer furniture (a showcase, a
    counter): the furniture hides the door's foot, as it would, rather than
    the door standing on it."""
    if family != "door" or b.outdoor:
        return g
    x, y, w, h = drawn
    hide = []
    for k, x0, x1, top, foot in b.surfaces:
        if "oven" in k or k in NOT_TOPS or foot < y + h + 60 or top > y + h:
            continue
        x0, x1 = (W - x1, W - x0) if mirror else (x0, x1)
        if min(x1, x + w) - max(x0, x) > 0.2 * w and not any(f"M{x0:.0f} {top:.0f}h" in r for r in hide):
            # (once: a top recorded under two names would cancel itself out of an even-odd path)
            hide.append(f"M{x0:.0f} {top:.0f}h{x1 - x0:.0f}v{foot - top:.0f}h{x0 - x1:.0f}Z")
    if not hide:
        return g
    cid = f"nearer{i}"
    defs.append(f'<clipPath id="{cid}"><path clip-rule="evenodd" d="M0 0H{W}V{H}H0Z {" ".join(hide)}"/></clipPath>')
    return Group([g], clip_path=f"url(#{cid})")


_LINE_AT = re.compile(r'<line x1="([-0-9.]+)" y1="([-0-9.]+)" x2="([-0-9.]+)" y2="([-0-9.]+)"')


def _ThroughGlass(b, case, picture, it, g, pane):
    """What hangs outside a window seen through it: dimmed by the glass and
    behind the window's own bars, not in front of them in the room."""
    x, y, w, h = _RoomWindow(b, case, picture, it)
    mirror = Mirrored(case, picture, b)
    if mirror:
        x = W - x - w
    # The bars are among the backdrop's lines, in the camera's frame.
    cam = b.camera
    ox, _oy = cam._Origin()
    fx0, fy0, fx1, fy1 = x / cam.zoom + ox, cam.FrameY(y), (x + w) / cam.zoom + ox, cam.FrameY(y + h)
    bars = []
    for e in b.back:
        m = _LINE_AT.match(e)
        if m and all(fx0 <= float(m[k]) <= fx1 for k in (1, 3)) and all(fy0 <= float(m[k]) <= fy1 for k in (2, 4)):
            bars.append(e)
    over = Group(bars, transform=cam.Matrix())
    over = [Group([over], transform=f"matrix(-1 0 0 1 {W} 0)") if mirror else over] if bars else []
    return Group([Group([g], opacity="0.8")] + over)


# "lying beside the teacher's desk", "slumped on the floor by the bed".
_BESIDE = re.compile(r"\b(lies|lying|lay|slumped|collapsed)\b[^.;]*?\b(beside|by|behind|next to|near|between the \w+ and)\b"
                     r" (?:the |a |his |her )?(?:[a-z'-]+ )?(desk|table|counter|bed|bench|showcase|crate)\b")


def _BesideFurniture(case, picture, lay, keep_clear):
    """A floor spot for the victim beside the furniture the notes name, on
    whichever side keeps clearer of the items; None when it names none or
    the room has no such thing."""
    brief = case.pictures[picture - 1]
    m = _BESIDE.search((brief.notes + " " + brief.mood).lower())
    if not m:
        return None
    b = lay.backdrop
    mirror = Mirrored(case, picture, b)
    spans = [((W - x1, W - x0) if mirror else (x0, x1), foot) for k, x0, x1, _t, foot in b.surfaces if k == m.group(3)]
    best, best_cost = None, None
    for (x0, x1), foot in spans:
        others = [(a + c) / 2 for (a, c), _f in spans] + [((W - c) if mirror else a) for _k, a, c, _t, _f in b.surfaces]
        # Just in front of it, or further out where the room's other furniture leaves the floor clear.
        rows = [min(max(foot + 90, b.floor[0]), b.floor[1])] + [b.floor[0] + (b.floor[1] - b.floor[0]) * t / 3 for t in (1, 2, 3)]
        for cx, cy in [(cx, cy) for cy in rows for cx in [x0 - 240, x1 + 240, (x0 + x1) / 2] + [((x0 + x1) / 2 + o) / 2 for o in others]]:
            cx = min(max(cx, 340.0), W - 340.0)
            s = b.camera.Depth(cy) * rooms.F.VICTIM_SCALE
            cx = min(max(cx, 300 * s + 20), W - 300 * s - 20)
            box = (cx - 300 * s, cy - 80 * s, 600 * s, 150 * s)
            cost = sum(max(0.0, min(box[0] + box[2], x + w) - max(box[0], x)) * max(0.0, min(box[1] + box[3], y + h) - max(box[1], y))
                       for x, y, w, h in keep_clear)
            if best_cost is None or cost < best_cost:
                best, best_cost = (cx, cy), cost
    return best


# "only her arm and a cardigan sleeve visible": the rest of her lies hidden behind the furniture.
_ONLY_VISIBLE = re.compile(r"\bonly (his|her|the victim's) (arm|hand|legs|feet|shoulder|shoe|sleeve)\b[^.]*\bvisible\b")


def _BehindFurniture(case, picture, lay):
    """Where a victim the notes show only in part lies: on the floor behind
    the furniture they name, the arm reaching out past its end toward the
    picture's nearer edge. ((x, y), flip, (x, y, w, h) of the furniture
    that hides the rest); None when the notes show the whole victim."""
    brief = case.pictures[picture - 1]
    text = (brief.notes + " " + brief.mood).lower()
    m = _BESIDE.search(text)
    if not m or not _ONLY_VISIBLE.search(text):
        return None
    b = lay.backdrop
    mirror = Mirrored(case, picture, b)
    for k, x0, x1, top, foot in b.surfaces:
        if k == m.group(3):
            x0, x1 = (W - x1, W - x0) if mirror else (x0, x1)
            s = b.camera.Depth(foot) * rooms.F.VICTIM_SCALE
            flip = -1 if x0 + x1 < W else 1      # the arm out past the end nearer the picture's edge
            cx = x0 + 150 * s if flip < 0 else x1 - 150 * s
            return (cx, foot - 75 * s), flip, (x0, top, x1 - x0, foot - top)
    return None


def HoldingFlip(x):
    """Which way a victim holding a thing at x lies (furniture.Victim's flip)."""
    return -1 if x < W / 2 else 1


def VictimPlace(case, lay, rng, picture=1):
    """Where the victim lies: ((x, y), on_clue). On the clue the body lies on
    (the dry grass under it, the box under his arm), else clear of every item
    and decoy."""
    for i, _f, _g, (x, y, w, h) in lay.items:
        if UNDER_BODY.search(case.items[i].look.lower()):
            return (x + w / 2, y + h / 2), True
    for i, _f, _g, (x, y, w, h) in lay.items:
        if IN_HAND.search(case.items[i].look.lower()):
            # The outline's outstretched hand on the thing it holds, the body
            # lying toward the middle of the picture.
            k = lay.backdrop.camera.Depth(y + h) * rooms.F.VICTIM_SCALE
            hx, hy = rooms.F.VICTIM_HAND
            flip = HoldingFlip(x + w / 2)
            reach = hx * k * flip       # from the body's middle to its hand
            # A thing beside the hand (a message chalked by it) has the hand at
            # its near edge, so that the outline's arm does not run through it.
            edge = math.copysign(w * 0.38, reach) if _BESIDE_HAND.search(case.items[i].look.lower()) else 0.0
            return (x + w / 2 - edge - reach, y + h / 2 - hy * k * 0.55), False
    keep_clear = [d for _i, _f, _g, d in lay.items] + [box for _f, box, _r, _o in lay.decoys]
    # Nor over the furniture: a victim lies on the floor beside it.
    mirror = Mirrored(case, picture, lay.backdrop)
    keep_clear += [((W - x1) if mirror else x0, top, x1 - x0, foot - top)
                   for k, x0, x1, top, foot in lay.backdrop.surfaces if "oven" not in k]
    beside = _BesideFurniture(case, picture, lay, keep_clear)
    brief = case.pictures[picture - 1]
    covered = bool(_COVER_WORDS.search((brief.notes + " " + brief.mood).lower()))
    return (beside or _VictimSpot(lay.backdrop, keep_clear, rng, 330 if covered else 300)), False


@dataclass
class Layout:
    """Where everything of one picture goes, before it is drawn."""
    backdrop: object
    items: list      # (item_index, family, svg_group, drawn_rect)
    taps: list       # tap rect per entry of items
    decoys: list     # (icon_name, box, rng, owner_item_index), see decoys.Place
    rng: object      # the picture's random stream, where the backdrop left it
    on_surface: set = None   # item indexes put on (or under) the furniture their look names
    held: dict = None        # item index → what holds it up (support.Settle)
    tops: list = None        # (x0, x1, top) of the tops things can lie on, as drawn
    props: dict = None       # item index → its prop, for its size
    difficulty: float = 1.0  # decoys.Difficulty of the case
    panes: list = None       # (x, y, w, h) of the room's windows and glass walls, as drawn (after mirroring)
    beside: dict = None      # item index → box of the thing its look puts beside it (a telephone by a memo pad)
    posts: dict = None       # item index → (x, top, w, bottom) of the post it stands on out of doors
    victim: tuple = None     # ((x, y), on_clue) where the victim lies (VictimPlace), None when not shown
    mirror: bool = False     # the backdrop drawn mirrored (Mirrored): its furniture's x turned round
    victim_behind: tuple = None   # (x, y, w, h) of the furniture hiding all of the victim but an arm
    victim_flip: int = None       # the way the victim lies when the layout says (furniture.Victim's flip)
    decoy_kinds = {name: kind for pool in decoys.icons.DECOY_ICONS.values() for name, kind in pool}


def Arrange(case, picture):
    """The backdrop, the items with their tap areas, and the decoys beside them."""
    brief = case.pictures[picture - 1]
    rng = Rng("scene", case.stage, picture, brief.setting)
    b = rooms.Build(brief.setting, rng, brief.notes + " " + brief.mood, views.For(case.stage, picture), finishes.For(case.stage, picture))
    # Early cases draw the items larger than the brief, later ones smaller.
    scale = decoys.ItemScale(case.stage)
    drawn_items = []
    on_surface = set()
    held = {}
    beside_of = {}      # item index → the box of the thing drawn beside it: no decoy on it
    hooks_on = {}       # item index → hung on a hook of its own on the wall (beside a door)
    indoors = not b.outdoor and brief.setting != "train"
    mirror = Mirrored(case, picture, b)
    if mirror:
        b.camera = b.camera.Flipped()
    tops = [((W - x1, W - x0) if mirror else (x0, x1)) + (top,) for k, x0, x1, top, _foot in b.surfaces
            if "oven" not in k and k not in NOT_TOPS]
    # What the text puts on a top is laid first: the floor has room to spare.
    # What lies by a pillow is laid after the futon or bed it lies by.
    # A door takes the back wall's room first: what lies on a counter moves aside for it.
    panes = [((W - x - w) if mirror else x, y, w, h) for x, y, w, h in b.windows + b.glass]
    def Door(i):
        wr = casewords.For(case, i)
        return evidence.FindFamily(case.items[i].prop, case.items[i].look)[0] == "door" or bool(wr and wr.kind in things.DOORS)
    order = sorted(range(len(case.items)), key=lambda i: (not Door(i),
                   bool(_BY_PILLOW.search(case.items[i].look.lower())),
                   not (SurfaceOf(case.items[i].look) or support.ON_A_TOP.search(case.items[i].look.lower()))))
    for i in order:
        it = case.items[i]
        if it.picture != picture:
            continue
        bw, bh = max(70.0, it.w * W * scale), max(60.0, it.h * H * scale)
        family = evidence.FindFamily(it.prop, it.look)[0]
        # Large enough to find, never far larger than life where it lies.
        limit = support.ItemLimit(family, it.prop, it.y * H + bh / 2, decoys.Difficulty(case.stage), b.camera)
        if limit and support.Span(bw, bh) > limit:
            k = limit / support.Span(bw, bh)
            bw, bh = bw * k, bh * k
        box = (it.x * W - bw / 2, it.y * H - bh / 2, bw, bh)
        spot = _OnSurface(b, case, picture, it, bw, bh, [TapRect(d) for _i, _f, _g, d in drawn_items])
        if spot:
            box = spot
            on_surface.add(i)
        family = evidence.FindFamily(it.prop, it.look)[0]
        head = _ByThePillow(it, drawn_items, bw, bh)
        if head:
            box, spot = head, None
            held[i] = "floor"
            on_surface.discard(i)
        elif spot:
            where, kind = SurfaceOf(it.look)
            held[i] = "built in" if "oven" in kind else "surface" if where == "on" else "floor"
            if "oven" in kind:
                box = _IntoOpening(b, kind, box, mirror)
        elif family in b.hooks and indoors:
            # On the stand or hook the place has for it (a drip bag on its stand).
            hx, hy = b.hooks[family]
            hx = W - hx if mirror else hx
            box, held[i] = (hx - box[2] / 2, hy, box[2], box[3]), "wall"
        else:
            # Nothing hangs in the air: down onto what can hold it up.
            box, held[i] = support.Settle(b, indoors, support.Mount(family, it.look), box, tops, it.look)
        clip = _CLIPPED.search(it.look.lower())
        if clip and clip.group(4) in b.edges:
            # Clipped to the front edge of a shelf: hanging from it, along it.
            (ax, ay), (cx1, cy1) = b.edges[clip.group(4)]
            if mirror:
                (ax, ay), (cx1, cy1) = (W - cx1, cy1), (W - ax, ay)
            cx = min(max(box[0] + box[2] / 2, ax + box[2] / 2 + 20), cx1 - box[2] / 2 - 20)
            top = ay + (cy1 - ay) * (cx - ax) / (cx1 - ax)
            box, held[i] = (cx - box[2] / 2, top - 6, box[2], box[3]), "wall"
        if b.outside and _OUTSIDE.search(it.look.lower()):
            # Left outside the open door: on the corridor floor in the doorway.
            ox, foot = b.outside
            ox = W - ox if mirror else ox
            box, held[i] = (ox - box[2] / 2, foot - box[3], box[2], box[3]), "floor"
        whole_door = family == "door" or bool(casewords.For(case, i) and casewords.For(case, i).kind in things.DOORS)
        if whole_door and indoors:
            box, held[i] = _Doorway(box, b, [TapRect(d) for _i, _f, _g, d in drawn_items], mirror), "wall"
        elif held[i] == "wall" and indoors and family not in ("window", "icicles"):
            box = _OffThePane(box, panes)
        door = _NearestDoor(b, box, mirror)
        if door and family not in ("door", "window") and not whole_door and not (family in b.hooks and indoors):
            dx, dy, dw, dh = door
            x, y, w, h = box
            if _ON_DOOR.search(it.look.lower()):
                # On the door's inside, at eye height beside its handle.
                k = min(1.0, dw * 0.62 / w)
                w, h = w * k, h * k
                # A door the view cuts at the picture's edge keeps its notice on the part in the picture.
                cx = min(max(dx + dw * 0.47, w / 2 + 24), W - w / 2 - 24)
                box, held[i] = (cx - w / 2, dy + dh * 0.36 - h / 2, w, h), "wall"
            elif _BY_DOOR.search(it.look.lower()) and (support.Mount(family, it.look) == "wall" or _HUNG.search(it.look.lower())):
                # On the wall beside it, on the side toward the room's middle, at eye height.
                cx = dx + dw + 30 + w / 2 if dx + dw / 2 < W / 2 else dx - 30 - w / 2
                box, held[i] = (cx - w / 2, dy + dh * 0.3 - h / 2, w, h), "wall"
                hooks_on[i] = True
        if held[i] in ("floor", "flat"):
            # On the floor just where a table's or bench's top is drawn it would
            # look set on it: down onto the floor in front of that furniture.
            x, y, w, h = box
            under = [foot for k, x0, x1, top, foot in b.surfaces if "oven" not in k and k not in NOT_TOPS
                     and ((W - x1) if mirror else x0) <= x + w / 2 <= ((W - x0) if mirror else x1) and abs(y + h - top) <= 30]
            if under:
                box = (x, max(under) + 30 - h, w, h)
        own = casewords.For(case, i)
        if own and own.kind == "trays" and held[i] == "floor" and tops:
            # Trays set round a table lie on the floor in front of it, as wide as it.
            x0, x1, top = min(tops, key=lambda t: (t[0] + t[1] - 2 * (box[0] + box[2] / 2)) ** 2 + (t[2] - box[1]) ** 2)
            side = (x1 - x0) * 0.8
            box = ((x0 + x1) / 2 - side / 2, top + 420 - side, side, side)
        # Set down higher up, it stands further back: no larger than life allows there.
        x, y, w, h = box
        limit = support.ItemLimit(family, it.prop, y + h, decoys.Difficulty(case.stage), b.camera)
        if limit and support.Span(w, h) > limit and not whole_door:
            k = limit / support.Span(w, h)
            box = (x + w * (1 - k) / 2, y + h * (1 - k), w * k, h * k)
        if held[i] == "surface" and not whole_door:
            # Nor larger than the furniture it lies on reads: a bottle no taller
            # than its table stands, nothing wider than the top it lies on.
            x, y, w, h = box
            under = [(x1 - x0, foot - top) for k, x0, x1, top, foot in b.surfaces if k not in NOT_TOPS and foot - top > 60
                     and ((W - x1) if mirror else x0) - 1 <= x + w / 2 <= ((W - x0) if mirror else x1) + 1 and abs(y + h - top) <= 16]
            if under:
                width, height = max(under)
                k = min(1.0, 0.9 * width / w, 0.8 * height / h)
                box = (x + w * (1 - k) / 2, y + h * (1 - k), w * k, h * k)
        if family in support.FLAT_FAMILIES and UNDER_BODY.search(it.look.lower()):
            # The ground a body lay on is as large as the body: its outline
            # lies on the patch, the patch showing all round it.
            x, y, w, h = box
            k = b.camera.Depth(y + h / 2) * rooms.F.VICTIM_SCALE
            bw, bh = max(w, 680 * k), max(h, 330 * k * 0.55)
            box = (x + w / 2 - bw / 2, y + h / 2 - bh / 2, bw, bh)
        pane = _RoomWindow(b, case, picture, it) if family == "window" else None
        if family == "icicles" and indoors and b.windows:
            # Icicles form outside, on the eaves: seen through the room's window.
            wx, wy, ww, wh = _RoomWindow(b, case, picture, it)
            pane = (wx + 26, wy + 24, ww - 52, (wh - 48) * 0.32)
        if pane:
            # The room's own window is the evidence: drawn over it, frame and all.
            g, drawn = evidence.Draw(it.prop, it.look, Rng("item", case.stage, i), pane, S.LINE, stretch=True)
            if family == "icicles":
                g = _ThroughGlass(b, case, picture, it, g, pane)
        else:
            g, drawn = evidence.Draw(it.prop, it.look, Rng("item", case.stage, i), box, S.LINE,
                                     casewords.For(case, i))
        if (held[i] in ("surface", "floor", "shelf", "flat") or (whole_door and indoors)) and not pane:
            # The drawing is centred in its box: set its foot down on what holds it.
            drop = box[1] + box[3] - (drawn[1] + drawn[3])
            g, drawn = Group([g], transform=f"translate(0 {drop:.1f})"), (drawn[0], drawn[1] + drop, drawn[2], drawn[3])
        if family == "telephone" and held[i] == "wall" and not b.outdoor:
            # A wall telephone hangs on its wooden mounting board, not on bare plaster.
            x, y, w, h = drawn
            board = Rect(x - w * 0.1, y - h * 0.08, w * 1.2, h * 1.16, rx=w * 0.04, fill=S.Mix(S.SEPIA, S.UMBER, 0.3),
                         stroke=S.INK, stroke_width=S.LINE)
            g, drawn = Group([board, g]), (x - w * 0.1, y - h * 0.08, w * 1.2, h * 1.16)
        if _WORN.search(it.look.lower()):
            # Worn by the body on the floor: laid along it, the collar toward
            # its head (the outline lies head to the left, see Compose).
            x, y, w, h = drawn
            cx, cy = x + w / 2, y + h / 2
            g, drawn = Group([g], transform=f"rotate(-90 {cx:.1f} {cy:.1f})"), (cx - h / 2, cy - w / 2, h, w)
        if hooks_on.get(i):
            # Hung on its own hook: a peg just over its top edge.
            x, y, w, h = drawn
            g = Group([Rect(x + w / 2 - 9, y - 26, 18, 30, rx=5, fill=S.INK), g])
            drawn = (x, y - 26, w, h + 26)
        written = casewords.For(case, i)
        if (held[i] in ("surface", "floor") and not pane and written and written.kind in _LIES_FLAT
                and not _UPRIGHT.search(it.look.lower())):
            g, drawn = _LaidFlat(g, drawn)
        g, drawn = _WithCups(g, drawn, it.look)
        g, beside = _WithCompanion(case, g, drawn, it.prop, it.look, Rng("beside", case.stage, i))
        if beside:
            beside_of[i] = (beside, drawn)
        if family == "book" and not pane:
            books = sum(1 for _i, f, _g, _d in drawn_items if f == "book")
            g, drawn = _Bound(g, drawn, casewords.For(case, i), _COVERS[books % len(_COVERS)])
        if held[i] in ("surface", "floor", "shelf", "flat") and not pane:
            span = support.SurfaceUnder(tops, drawn, 16) if held[i] == "surface" else None
            if held[i] in ("floor", "flat") and indoors:
                # Along the floor only as far as the floor reaches at its foot, not up a side wall.
                foot = drawn[1] + drawn[3]
                on = [x for x in range(0, W + 1, 20) if support.FloorEdge(b, x) <= foot - 10]
                span = (min(on) + drawn[2] * 0.2, max(on) - drawn[2] * 0.2) if on else None
            g, drawn = _Apart(g, drawn, [TapRect(d) for _i, _f, _g, d in drawn_items], span)
        if i in beside_of:
            # Moved with its item (set apart from its neighbours, bound as a book).
            (bx, by, bw, bh), then = beside_of[i]
            beside_of[i] = (bx + drawn[0] - then[0], by + drawn[1] + drawn[3] - then[1] - then[3], bw, bh)
        # A clue drawn as a whole door is a door to every later check (no decoys, its foot on the floor).
        drawn_items.append((i, "door" if whole_door else evidence.FindFamily(it.prop, it.look)[0], g, drawn))
    tap_rects = [TapRect(d) for _i, _f, _g, d in drawn_items]
    # Decoys lie only beside what rests on something, and on the same thing.
    rests = {}
    for i, _f, _g, (x, y, w, h) in drawn_items:
        if held.get(i) == "surface":
            top = support.SurfaceUnder(tops, (x, y, w, h), 16)
            rests[i] = (top[0], top[1]) if top else (x, x + w)
        elif held.get(i) in ("floor", "shelf"):
            rests[i] = None
    floors = {i for i in rests if held.get(i) == "floor" and indoors}
    placed = decoys.Place(case, picture, [(i, f, d) for i, f, _g, d in drawn_items], tap_rects + list(beside_of.values()), b.outdoor,
                          rests, floors, lambda x: support.FloorEdge(b, x))
    # Out of doors a sign or panel stands on a post down to the ground.
    posts = {}
    for i, _f, _g, (x, y, w, h) in drawn_items:
        if held.get(i) == "post" or (held.get(i) == "wall" and support.ON_A_POST.search(case.items[i].look.lower())):
            posts[i] = (x + w / 2 - 14, y + h - 6, 28, support.PostFoot(b, (x, y, w, h)))
    lay = Layout(b, drawn_items, tap_rects, placed, rng, on_surface, held, tops,
                 {i: case.items[i].prop for i, _f, _g, _d in drawn_items}, decoys.Difficulty(case.stage), panes,
                 beside_of, posts)
    lay.mirror = Mirrored(case, picture, b)
    # The victim is placed last, clear of everything else, so that the check sees where it lies.
    if VictimShown(case.pictures[picture - 1], picture) and not b.victim_drawn:
        behind = _BehindFurniture(case, picture, lay)
        if behind:
            (spot, lay.victim_flip, lay.victim_behind) = behind
            lay.victim = (spot, False)
        else:
            lay.victim = VictimPlace(case, lay, rng, picture)
    return lay


def _Reflection(case, picture, b):
    """The hands of the picture's clock in the mirror wall's reflection of it:
    the clock's own time turned the other way round, wherever the picture is
    flipped (the clock itself is drawn at the brief's place, never flipped)."""
    clocks = [casewords.For(case, i) for i, it in enumerate(case.items) if it.picture == picture]
    clocks = [wr for wr in clocks if wr and wr.kind == "mirrorclock"]
    if not b.reflection or not clocks:
        return []
    x, y, r = b.reflection
    x, y, r = b.camera.X(x), b.camera.Y(y), r * b.camera.zoom     # the camera is flipped with the picture
    hh, mm = (int(v) for v in clocks[0].lines[0].split(":"))
    out = []
    k = b.camera.zoom
    for angle, length, width in ((math.pi * 2 * ((hh % 12) + mm / 60) / 12, 0.45, 7 * k), (math.pi * 2 * mm / 60, 0.72, 5 * k)):
        out.append(rooms.Line(x, y, x - r * length * math.sin(angle), y - r * length * math.cos(angle), stroke=S.INK,
                              stroke_width=width, stroke_linecap="round", opacity=0.75))
    return out + [rooms.Circle(x, y, 5, fill=S.INK, opacity=0.75)]


_IN_BED = re.compile(r"\b(lies|lying|asleep)\b[^.;]*?\bon the bed\b[^.;]*?\bunder (a|the) (blanket|quilt|duvet|covers)\b")


def _AsleepInBed(b, text):
    """A victim the text puts in bed under a blanket: the blanket drawn up
    over a body's shape on the bed, a tuft of hair on the pillow, turned
    away (furniture.Bed: the pillow at the frame's head, the left)."""
    beds = [(x0, x1, top, foot) for k, x0, x1, top, foot in b.surfaces if k == "bed"]
    if not beds or not _IN_BED.search(text):
        return []
    x0, x1, top, foot = beds[0]
    s = (foot - top) / 250
    xa, xb = x0 + 10 * s, x1 - 10 * s
    blanket = S.Mix(S.TAN, S.PARCHMENT, 0.45)
    return [Ellipse(x0 + 70 * s, top - 20 * s, 50 * s, 30 * s, fill=S.UMBER, stroke=S.INK, stroke_width=S.LINE_FINE),
            rooms.Path(f"M{xa + 70 * s:.0f} {top + 50 * s:.0f} C{xa + 90 * s:.0f} {top - 40 * s:.0f} {xa + 200 * s:.0f} {top - 70 * s:.0f} "
                       f"{xa + 280 * s:.0f} {top - 50 * s:.0f} S{xb - 140 * s:.0f} {top - 80 * s:.0f} {xb - 30 * s:.0f} {top - 20 * s:.0f} "
                       f"L{xb:.0f} {top + 60 * s:.0f} L{xa + 70 * s:.0f} {top + 60 * s:.0f} Z",
                       fill=blanket, stroke=S.INK, stroke_width=S.LINE),
            rooms.Path(f"M{xa + 200 * s:.0f} {top - 50 * s:.0f} q40 40 20 100", fill="none", stroke=S.Mix(blanket, S.SEPIA, 0.4),
                       stroke_width=S.LINE_FINE)]


def Compose(case, picture):
    """Returns (svg_text, tap_areas) for picture 1 or 2 of the case.

    tap_areas: list of dicts {item, picture, x, y, w, h} in picture pixels,
    item being the 0-based item id.
    """
    brief = case.pictures[picture - 1]
    lay = Arrange(case, picture)
    rng = lay.rng
    b, drawn_items, tap_rects, placed = lay.backdrop, lay.items, lay.taps, lay.decoys
    sky = _SkyFor(brief.mood)
    if sky:
        b.defs = [d for d in b.defs if 'id="sky"' not in d] + [sky]
    sun, daylight = _Daylight(b, brief.mood, Rng("sun", case.stage, picture))
    at = next((k + 1 for k, e in enumerate(b.back) if 'fill="url(#sky)"' in e), 0)
    b.back[at:at] = sun     # just over the sky, under the skyline
    if b.outdoor and re.search(r"\blawn\b", " ".join([brief.notes] + [it.look for it in case.items if it.picture == picture]).lower()):
        # A lawn is green, dewy or not: a wash of green over the bare ground.
        at = next((k + 1 for k, e in enumerate(b.back) if e.startswith(f'<rect x="0" y="{b.frame_ground}"')), None)
        if at:
            b.back.insert(at, Rect(0, b.frame_ground, W, H - b.frame_ground, fill=S.Mix("#4f6a3e", S.SLATE, 0.35), opacity=0.55))
    defs = list(b.defs)
    defs.append(RadialGradient("vignette", [(0.55, S.INK, 0), (1, S.INK, 0.75)], cx=0.5, cy=0.5, r=0.72))
    # The place as its camera sees it; what is laid on it here is in the picture already.
    back = [Group(b.back, transform=b.camera.Matrix())] + _AsleepInBed(b, (brief.notes + " " + brief.mood).lower())
    mirror = Mirrored(case, picture, b)
    body = [Group(back, transform=f"matrix(-1 0 0 1 {W} 0)")] if mirror else back

    body += _Autumn(b, (brief.notes + " " + brief.mood).lower(), Rng("leaves", case.stage, picture))
    # What lies on furniture needs no shelf under it.
    spans = {i: [f if lay.held.get(i) == "shelf" else "placed", d[0], d[0] + d[2], d[1] + d[3]] for i, f, _g, d in drawn_items}
    # The shelf reaches under the item's decoys and the thing beside it too.
    for (x, _y, w, _h), owner in [(box, o) for _f, box, _r, o in placed] + [(box, i) for i, box in (lay.beside or {}).items()]:
        span = spans[owner]
        span[1], span[2] = min(span[1], x), max(span[2], x + w)
    body += _Reflection(case, picture, b)
    body += _Supports(case, picture, b, spans.values())     # placed by the brief's positions: never mirrored
    # What is fixed to a ceiling hangs from a short bracket.
    for i, _f, _g, (x, y, w, h) in drawn_items:
        if lay.held.get(i) == "ceiling":
            body.append(Rect(x + w / 2 - 6, max(0.0, y - 50), 12, min(50.0, y) + 4, fill=S.INK))
    # Outdoors a sign or panel stands on a post down to the ground.
    for i, (px, top, pw, bottom) in (lay.posts or {}).items():
        body.append(Rect(px, top, pw, bottom - top, fill=S.UMBER, stroke=S.INK, stroke_width=S.LINE))

    # Where bookcases or racks line the back wall, a door or fireplace stands
    # in a bare bay of wall between them (the hearth's chimney breast up to the
    # ceiling), not pasted over the books; so does a thing fixed to that wall.
    if b.shelved:
        for i, f, _g, (x, y, w, h) in drawn_items:
            on_wall = lay.held.get(i) == "wall" and b.camera.OnBack(x + w / 2)
            if f in ("door", "hearth") or on_wall:
                top = max(support.WallTop(b, x + w / 2), 0.0) if f == "hearth" or on_wall else y - 40
                foot = support.FloorEdge(b, x + w / 2) if on_wall else y + h
                body.append(Rect(x - 36, top, w + 72, foot - top, fill=b.shelved, stroke=S.INK, stroke_width=S.LINE))

    text = (brief.notes + " " + brief.mood).lower()
    victim = []
    if lay.victim:
        # A clue the body lies on (the dry grass under it, the box under his
        # arm) has the victim on it; anywhere else the victim keeps clear.
        (cx, cy), under = lay.victim
        held_at = [d[0] + d[2] / 2 for i, _f, _g, d in lay.items if IN_HAND.search(case.items[i].look.lower())]
        worn = any(_WORN.search(case.items[i].look.lower()) for i, _f, _g, _d in lay.items)
        victim = rooms.F.Victim(cx, cy, b.camera.Depth(cy) * rooms.F.VICTIM_SCALE, bool(_COVER_WORDS.search(text)), rng,
                                flip=lay.victim_flip or (HoldingFlip(held_at[0]) if held_at else 1 if worn else None))
        if lay.victim_behind:
            # Lying behind the furniture: it hides all of her but the arm reaching past its end.
            x, y, w, h = lay.victim_behind
            defs.append(f'<clipPath id="behind"><path clip-rule="evenodd" d="M0 0H{W}V{H}H0Z M{x:.0f} {y:.0f}h{w:.0f}v{h:.0f}h{-w:.0f}Z"/></clipPath>')
            victim = [Group(victim, clip_path="url(#behind)")]
        if not under or worn:
            # What the victim still wears lies over the outline, not under it.
            body += victim
            victim = []

    # Items and decoys lie in the room's own light: nothing marks the evidence.
    for family, box, drng, _owner in placed:
        g = evidence.DrawFamily(family, drng, box, S.LINE)[0]
        if family in decoys.SEEN_FROM_ABOVE:
            # An icon drawn from above lies flat on its top or the floor, seen
            # at a slant: foreshortened onto its foot, not standing up.
            foot = box[1] + box[3]
            g = Group([g], transform=f"translate(0 {foot * 0.55:.1f}) scale(1 0.45)")
        body.append(g)
    # Dew glistens on the ground all round, not on the patch the body kept dry.
    if b.outdoor and any("dew" in it.look.lower() for it in case.items if it.picture == picture):
        dry = [d for i, _f, _g, d in drawn_items if "dry" in case.items[i].look.lower()]
        top = b.floor[0] - 250
        for _ in range(220):
            gx, gy = rng.uniform(0, W), rng.uniform(top, H - FOOT)
            if not any(x - 20 <= gx <= x + w + 20 and y - 20 <= gy <= y + h + 20 for x, y, w, h in dry):
                body.append(rooms.Circle(gx, gy, rng.uniform(2.5, 5), fill=S.MIST, opacity=0.55))
    body += [_BehindNearer(b, g, f, d, mirror, defs, i) for i, f, g, d in drawn_items]
    body += victim

    body += [Group(b.light, transform=b.camera.Matrix())] + daylight
    # Indoors the rain is on the windows, not in the room.
    if re.search(r"\brain", text) and b.outdoor:
        body += [rooms.Line(x, y, x - 40, y + 120, stroke=S.MIST, stroke_width=3, opacity=0.25)
                 for x, y in ((rng.uniform(0, W + 200), rng.uniform(0, H)) for _ in range(90))]
    if re.search(r"\bsnow", text) and b.outdoor:
        body += [rooms.Circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(4, 9), fill=S.PAPER, opacity=0.5) for _ in range(90)]
    # The near thing the room is seen past, clear of every tap area, in the
    # room's shadow but short of the vignette's deepest edge.
    in_seat = _IN_SEAT.search((case.pictures[picture - 1].notes).lower())
    # The near thing gives way to the body as it does to the items.
    clear = list(tap_rects)
    if lay.victim:
        (vx, vy), _under = lay.victim
        k = b.camera.Depth(vy) * rooms.F.VICTIM_SCALE
        clear.append((vx - 300 * k, vy - 75 * k, 600 * k, 145 * k))
    body += [Group(foreground.Draw(b.finish, clear, seated=bool(in_seat)), opacity=0.96)]
    body.append(Rect(0, 0, W, H, fill="url(#vignette)", opacity=0.8 if b.finish and b.finish.front else 1))
    # The picture's foot: a fade and a thin rule, so a player scrolling down
    # sees where it ends, and one who sees the rule knows there is no more.
    defs.append(LinearGradient("foot", [(0, S.INK, 0), (1, S.INK, 0.7)]))
    body += [Rect(0, H - FOOT, W, FOOT, fill="url(#foot)"),
             Rect(0, H - 6, W, 6, fill=S.PARCHMENT, opacity=0.45)]

    taps = [dict(item=i, picture=picture, x=x, y=y, w=w, h=h)
            for (i, _f, _g, _d), (x, y, w, h) in zip(drawn_items, tap_rects)]
    return Document(W, H, defs, body), taps
