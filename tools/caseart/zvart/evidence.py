"""The evidence props: one drawing per family of prop keywords.

Each family draws itself in its own unit box (the longer side is 100 units)
and registers the keywords that select it. `FindFamily` turns a brief's
`prop` (and, if that says nothing, its `look`) into a family, falling back to
a generic tagged object, so every item is always drawn.
"""
import hashlib
import math
import re

from . import icons, writing
from . import style as S
from .svg import Circle, Ellipse, Group, Line, Path, Poly, PolyLine, Rect

_FAMILIES = []   # (keywords, name, width, height, draw)


def Family(keywords, w, h, first=False):
    """Registers a drawing for the keywords; draw(p) returns SVG elements.

    first: ask this family before the others (a "card reader" is not a
    keypad, a "paper cup" not a teacup)."""
    def wrap(fn):
        entry = (tuple(keywords), fn.__name__, w, h, fn)
        if first:
            _FAMILIES.insert(0, entry)
        else:
            _FAMILIES.append(entry)
        return fn
    return wrap


class Pen:
    """What a drawing needs: the line width in unit coordinates and the look."""

    def __init__(self, sw, look, rng):
        self.sw = sw            # outline width, unit coordinates
        self.look = look.lower()
        self.rng = rng
        self.card = False       # drawn on an item card (set by _DrawWith)

    def Has(self, *words):
        return any(re.search(r"\b" + w, self.look) for w in words)

    def Ink(self, fill, **kw):
        """Fill plus the standard ink outline."""
        return dict(fill=fill, stroke=S.INK, stroke_width=self.sw, stroke_linejoin="round", **kw)

    def Detail(self, colour=S.INK, scale=0.6):
        return dict(fill="none", stroke=colour, stroke_width=self.sw * scale,
                    stroke_linecap="round", stroke_linejoin="round")

    def Tint(self, default):
        """The colour the look names (e.g. "a red scarf"), else the default."""
        for word in self.look.replace(",", " ").split():
            if word in S._COLOUR_WORDS:
                return S._COLOUR_WORDS[word] if word not in ("black", "navy") else S.STEEL
        return default

    def Blood(self):
        return self.Has("blood", "stain", "red smear")


def _Words(text):
    return re.findall(r"[a-z]+", text.lower())


def FindFamily(prop, look=""):
    """Returns (name, w, h, draw) for a prop keyword; generic when unknown."""
    for text, backwards in ((prop, True), (look, False)):
        words = _Words(text)
        joined = " ".join(words)
        # Multi-word keywords first ("pill bottle" is medicine, not a bottle),
        # then the last word of the prop ("wine glass" is a glass).
        for kws, name, w, h, fn in _FAMILIES:
            if any(" " in k and k in joined for k in kws):
                return name, w, h, fn
        # The prop's head noun is its last word; a look names the object early.
        for word in (reversed(words) if backwards else words):
            stem = word[:-1] if word.endswith("s") and len(word) > 3 else word
            for kws, name, w, h, fn in _FAMILIES:
                if word in kws or stem in kws:
                    return name, w, h, fn
    return "generic", 100, 80, generic


def Draw(prop, look, rng, box, line_px, written=None, stretch=False):
    """Draws the prop to fit the box (x, y, w, h in pixels), centred.

    written: the item's writing.Writing, when words on it are to be read.
    stretch: fill the box exactly (a room's own window the prop is drawn over).

    Returns (svg_group, drawn_rect): drawn_rect is the (x, y, w, h) the drawing
    really covers, from which the caller makes the tap area.
    """
    if written and not written.IsLabel():
        return writing.Draw(written, box, line_px)
    # A label goes on the object's own drawing, which leaves it room on top.
    inner = (box[0], box[1] + box[3] * 0.12, box[2], box[3] * 0.88) if written else box
    icon = icons.Find(prop)
    if icon:
        drawn = icons.Draw(icon, look, inner, line_px, _Uid(prop, box), prop)
        drawn = _Cord(drawn, look, line_px)
    else:
        name, uw, uh, fn = FindFamily(prop, look)
        drawn = _DrawWith(uw, uh, fn, look, rng, inner, line_px, stretch)
    return writing.Label(written, drawn, line_px, box[2] >= writing.LEGIBLE_W) if written else drawn


def _Cord(drawn, look, line_px):
    """A telephone whose cord the look says was pulled out: the cord lying
    loose beside it, its plug off the wall socket."""
    if not re.search(r"cord (was )?pulled out|unplugged|pulled from the (wall|socket)", look.lower()):
        return drawn
    g, (x, y, w, h) = drawn
    ink = dict(fill="none", stroke=S.INK, stroke_linecap="round")
    cord = [Path(f"M{x + w * 0.9:.1f},{y + h * 0.75:.1f} C{x + w * 1.15:.1f},{y + h * 0.9:.1f} {x + w * 0.7:.1f},{y + h * 1.2:.1f} "
                 f"{x + w * 1.05:.1f},{y + h * 1.12:.1f}", stroke_width=line_px * 1.6, **{k: v for k, v in ink.items() if k != "stroke"},
                 stroke=S.INK),
            Rect(x + w * 1.03, y + h * 1.06, w * 0.1, h * 0.1, rx=2, fill=S.PAPER, stroke=S.INK, stroke_width=line_px * 0.5),
            Rect(x + w * 1.22, y + h * 0.98, w * 0.12, h * 0.16, rx=3, fill=S.MIST, stroke=S.INK, stroke_width=line_px * 0.5),
            Circle(x + w * 1.28, y + h * 1.06, w * 0.018, fill=S.INK)]
    # Scaled in so the whole (phone, cord, socket) fits the drawn rect's width.
    k = 1 / 1.36
    cx, cy = x, y
    return (Group([g] + cord, transform=f"translate({cx:.1f} {cy:.1f}) scale({k:.3f}) translate({-cx:.1f} {-cy:.1f})"),
            (x, y, w, h * 1.16 * k))


def _Uid(*key):
    """A short id, the same every build, for the gradients of one drawing."""
    return hashlib.sha1(repr(key).encode()).hexdigest()[:8]


def FamilySize(name):
    """The (w, h) unit box of the family or icon `name`: its shape's proportions."""
    icon = icons.Named(name)
    if icon:
        return icon["bbox"][2], icon["bbox"][3]
    for _kws, fname, uw, uh, _fn in _FAMILIES:
        if fname == name:
            return uw, uh
    return 100, 80


def DrawFamily(name, rng, box, line_px):
    """Draws the family `name` (a decoy: no look, so no blood or marks) to fit the box.

    A name of a vendored icon (icons.DECOY_ICONS) draws that icon."""
    icon = icons.Named(name)
    if icon:
        return icons.Draw(icon, "", box, line_px, _Uid(name, box))
    for _kws, fname, uw, uh, fn in _FAMILIES:
        if fname == name:
            return _DrawWith(uw, uh, fn, "", rng, box, line_px)
    return _DrawWith(100, 80, generic, "", rng, box, line_px)


def _DrawWith(uw, uh, fn, look, rng, box, line_px, stretch=False):
    bx, by, bw, bh = box
    scale = min(bw / uw, bh / uh)
    sx, sy = (bw / uw, bh / uh) if stretch else (scale, scale)
    dw, dh = uw * sx, uh * sy
    dx, dy = bx + (bw - dw) / 2, by + (bh - dh) / 2
    pen = Pen(line_px / scale, look, rng)
    pen.card = line_px >= 6.0      # an item card's heavier outline (cards.py), not the room's
    body = fn(pen) + icons.Marks(look, (0, 0, uw, uh), pen.sw, hand=True)
    g = Group(body, transform=f"translate({dx:.2f} {dy:.2f}) scale({sx:.4f} {sy:.4f})")
    return g, (dx, dy, dw, dh)


# ---------------------------------------------------------------- families

@Family(["knife", "blade", "dagger", "cutter", "kitchen knife", "sashimi knife", "razor"], 100, 26)
def knife(p):
    out = [Path("M4 13 L58 5 Q62 4 62 8 L62 18 Q62 21 58 21 Z", **p.Ink(S.MIST)),
           Rect(62, 6, 36, 14, rx=4, **p.Ink(S.SEPIA)),
           Circle(72, 13, 1.6, fill=S.PAPER), Circle(86, 13, 1.6, fill=S.PAPER),
           Line(10, 14, 56, 9, **p.Detail(S.PAPER, 0.4))]
    if p.Blood():
        out.append(Path("M20 12 Q30 9 40 11 Q36 16 26 16 Z", fill=S.ACCENT, opacity=0.85))
    return out


@Family(["scissors", "shears"], 100, 60)
def scissors(p):
    return [Path("M50 30 L98 8 L96 14 Z", **p.Ink(S.MIST)), Path("M50 30 L98 52 L96 46 Z", **p.Ink(S.MIST)),
            Circle(22, 16, 13, **p.Ink("none")), Circle(22, 44, 13, **p.Ink("none")),
            Line(33, 22, 52, 30, stroke=S.INK, stroke_width=p.sw * 2), Line(33, 38, 52, 30, stroke=S.INK, stroke_width=p.sw * 2),
            Circle(50, 30, 2.5, fill=S.PAPER)]


@Family(["glass", "wineglass", "tumbler", "goblet", "champagne", "wine glass", "water glass", "beer glass",
         "drinking glass", "ampoule"], 52, 100)
def glass(p):
    liquid = S.Mix(S.ACCENT, S.SEPIA, 0.5) if p.Has("wine", "red") else S.Mix(S.TAN, S.MIST, 0.4)
    out = [Path("M6 4 L46 4 Q48 40 26 50 Q4 40 6 4 Z", fill=S.MIST, fill_opacity=0.55,
                stroke=S.INK, stroke_width=p.sw),
           Path("M9 22 L43 22 Q42 40 26 47 Q10 40 9 22 Z", fill=liquid, opacity=0.8),
           Line(26, 50, 26, 90, stroke=S.INK, stroke_width=p.sw * 1.4),
           Ellipse(26, 93, 18, 5, **p.Ink(S.MIST)),
           Path("M12 8 Q11 24 16 34", **p.Detail(S.PAPER, 0.5))]
    if icons.Mentions(p.look, "lipstick|lip mark|lip print"):
        out.append(Path("M34 4 Q38 6 42 4", stroke=S.ACCENT, stroke_width=p.sw * 1.5, fill="none"))
    return out


@Family(["bottle", "flask", "vial", "poison", "sake", "whisky", "whiskey", "wine", "beer", "perfume"], 40, 100)
def bottle(p):
    body = S.Mix(S.FOG, S.SEPIA, 0.45) if not p.Has("clear", "empty") else S.MIST
    out = [Path("M14 4 L26 4 L26 26 Q38 32 38 44 L38 94 Q38 98 34 98 L6 98 Q2 98 2 94 L2 44 Q2 32 14 26 Z",
                **p.Ink(body, fill_opacity=0.9)),
           Rect(12, 0, 16, 8, rx=2, **p.Ink(S.UMBER)),
           Rect(6, 54, 28, 26, **p.Ink(S.PAPER)),
           Line(10, 62, 30, 62, **p.Detail()), Line(10, 70, 26, 70, **p.Detail()),
           Path("M8 46 L8 90", **p.Detail(S.PAPER, 0.5))]
    if p.Has("poison", "skull"):
        out.append(Circle(20, 67, 4, fill=S.ACCENT))
    return out


@Family(["key", "keys", "keyring", "spare key"], 100, 40)
def key(p):
    return [Circle(18, 20, 16, **p.Ink(S.PARCHMENT)), Circle(18, 20, 6, fill=S.NIGHT),
            Path("M34 16 L96 16 L96 24 L90 24 L90 32 L84 32 L84 24 L78 24 L78 30 L72 30 L72 24 L34 24 Z",
                 **p.Ink(S.PARCHMENT))]


@Family(["phone", "smartphone", "cellphone", "mobile", "cell phone"], 52, 100)
def phone(p):
    out = [Rect(2, 2, 48, 96, rx=7, **p.Ink(S.STEEL)),
           Rect(6, 10, 40, 76, rx=2, fill=S.Mix(S.MIST, S.NIGHT, 0.35)),
           Circle(26, 92, 3, fill=S.FOG)]
    if p.Has("crack", "broken", "shatter"):
        out += [PolyLine([(10, 20), (22, 38), (18, 52), (34, 70)], **p.Detail(S.PAPER, 0.5)),
                PolyLine([(22, 38), (40, 34)], **p.Detail(S.PAPER, 0.5))]
    else:
        out += [Rect(10, 16, 32, 6, fill=S.PAPER, opacity=0.7), Rect(10, 26, 24, 4, fill=S.PAPER, opacity=0.5)]
    return out


@Family(["telephone", "rotary telephone", "landline", "receiver", "desk phone", "payphone", "rotary"], 100, 70)
def telephone(p):
    return [Path("M10 66 L20 30 L80 30 L90 66 Z", **p.Ink(S.Mix(S.STEEL, S.INK, 0.3))),
            Path("M4 22 Q4 6 20 8 L80 8 Q96 6 96 22 L84 26 L76 16 L24 16 L16 26 Z", **p.Ink(S.Mix(S.STEEL, S.INK, 0.2))),
            Circle(50, 48, 13, **p.Ink(S.PARCHMENT)), Circle(50, 48, 4, fill=S.INK),
            Path("M90 60 Q100 70 96 80", **p.Detail(S.INK, 1.0))]


@Family(["letter", "note", "memo", "paper", "document", "will", "page", "message", "list",
         "contract", "manuscript", "script", "sheet", "newspaper", "notice", "fax", "clipboard", "notepad",
         "certificate", "folder", "file", "pages", "sheet music", "score", "washi", "calligraphy"], 100, 76)
def letter(p):
    rot = p.rng.uniform(-6, 6) if p.rng else 0.0
    lines = [Line(14, 18 + i * 10, 86 - (i % 3) * 8, 18 + i * 10, **p.Detail(S.SEPIA, 0.5)) for i in range(6)]
    out = [Rect(8, 4, 84, 68, **p.Ink(S.PAPER)), *lines,
           Path("M92 56 L76 72 L92 72 Z", fill=S.PARCHMENT, stroke=S.INK, stroke_width=p.sw * 0.6)]
    if p.Has("torn", "ripped"):
        out.append(PolyLine([(8, 40), (20, 44), (30, 38), (44, 46), (58, 38), (72, 45), (92, 40)], **p.Detail(S.INK, 0.8)))
    if p.Blood():
        out.append(Circle(70, 30, 6, fill=S.ACCENT, opacity=0.8))
    return [Group(out, transform=f"rotate({rot:.1f} 50 38)")]


@Family(["envelope", "postcard", "invitation"], 100, 64)
def envelope(p):
    return [Rect(4, 4, 92, 56, **p.Ink(S.PAPER)),
            PolyLine([(4, 4), (50, 36), (96, 4)], **p.Detail(S.SEPIA, 0.8)),
            Rect(76, 10, 14, 12, fill=S.ACCENT if p.Has("red", "stamp") else S.TAN, opacity=0.8)]


@Family(["receipt", "slip", "bill", "invoice", "memo pad", "sticky"], 54, 100)
def receipt(p):
    zig = [(4 + i * 4, 96 + (2 if i % 2 else -2)) for i in range(12)]
    out = [Poly([(4, 4), (50, 4), (50, 96)] + list(reversed(zig)), **p.Ink(S.PAPER))]
    for i in range(7):
        out.append(Line(10, 16 + i * 10, 44 - (i % 2) * 10, 16 + i * 10, **p.Detail(S.SEPIA, 0.5)))
    out.append(Line(10, 86, 44, 86, **p.Detail(S.INK, 0.9)))
    return out


@Family(["map", "floor plan", "blueprint", "chart", "timetable", "schedule", "calendar"], 100, 76)
def chart(p):
    out = [Poly([(4, 8), (36, 4), (64, 8), (96, 4), (96, 70), (64, 74), (36, 70), (4, 74)], **p.Ink(S.PARCHMENT)),
           Line(36, 4, 36, 70, **p.Detail(S.SEPIA, 0.5)), Line(64, 8, 64, 74, **p.Detail(S.SEPIA, 0.5)),
           PolyLine([(12, 60), (30, 40), (50, 46), (74, 24), (88, 30)], **p.Detail(S.SEPIA, 0.8))]
    out.append(Circle(74, 24, 4, fill="none", stroke=S.ACCENT, stroke_width=p.sw * 0.8))
    return out


@Family(["ticket", "stub", "pass", "coupon", "boarding"], 100, 46)
def ticket(p):
    return [Path("M4 4 L96 4 L96 18 Q90 23 96 28 L96 42 L4 42 L4 28 Q10 23 4 18 Z", **p.Ink(S.PARCHMENT)),
            Line(70, 6, 70, 40, stroke=S.SEPIA, stroke_width=p.sw * 0.6, stroke_dasharray=f"{p.sw} {p.sw}"),
            Line(14, 16, 60, 16, **p.Detail(S.SEPIA, 0.7)), Line(14, 26, 50, 26, **p.Detail(S.SEPIA, 0.5)),
            Rect(76, 14, 14, 18, fill=S.SEPIA, opacity=0.5)]


@Family(["watch", "wristwatch", "pocket watch", "stopwatch", "timer"], 56, 100)
def watch(p):
    return [Rect(14, 0, 28, 100, rx=6, **p.Ink(S.SEPIA)),
            Circle(28, 50, 24, **p.Ink(S.PARCHMENT)), Circle(28, 50, 18, **p.Ink(S.PAPER)),
            Line(28, 50, 28, 37, stroke=S.INK, stroke_width=p.sw), Line(28, 50, 38, 55, stroke=S.INK, stroke_width=p.sw * 0.8),
            *(Line(28 + 15 * math.sin(a * math.pi / 6), 50 - 15 * math.cos(a * math.pi / 6),
                   28 + 17 * math.sin(a * math.pi / 6), 50 - 17 * math.cos(a * math.pi / 6),
                   stroke=S.INK, stroke_width=p.sw * 0.5) for a in range(12))]


@Family(["clock", "alarm", "alarm clock", "wall clock"], 90, 100)
def clock(p):
    out = [Rect(12, 90, 10, 10, **p.Ink(S.SEPIA)), Rect(68, 90, 10, 10, **p.Ink(S.SEPIA)),
           Circle(45, 48, 42, **p.Ink(S.SEPIA)), Circle(45, 48, 34, **p.Ink(S.PAPER))]
    # A plain face has no marks to read the hour by.
    for a in range(0 if p.Has("no numerals", "no tick", "plain face") else 12):
        s, c = math.sin(a * math.pi / 6), math.cos(a * math.pi / 6)
        out.append(Line(45 + 28 * s, 48 - 28 * c, 45 + 32 * s, 48 - 32 * c, stroke=S.INK, stroke_width=p.sw * 0.7))
    out += [Line(45, 48, 45, 24, stroke=S.INK, stroke_width=p.sw), Line(45, 48, 60, 56, stroke=S.INK, stroke_width=p.sw * 1.3)]
    if p.Has("stop", "broken", "crack"):
        out.append(PolyLine([(24, 30), (38, 44), (34, 60)], **p.Detail(S.INK, 0.5)))
    return out


@Family(["ring", "wedding ring", "engagement"], 100, 84)
def ring(p):
    return [Ellipse(50, 52, 40, 28, fill="none", stroke=S.INK, stroke_width=p.sw * 5),
            Ellipse(50, 52, 40, 28, fill="none", stroke=S.PARCHMENT, stroke_width=p.sw * 3),
            Poly([(38, 16), (62, 16), (68, 6), (32, 6)], **p.Ink(S.MIST)),
            Poly([(38, 16), (62, 16), (50, 28)], **p.Ink(S.MIST))]


@Family(["earring", "necklace", "pendant", "brooch", "jewel", "jewelry", "jewellery", "pearl", "bracelet",
         "hairpin", "kanzashi", "locket", "charm", "accessory"], 100, 80)
def jewel(p):
    out = [Path("M10 6 Q50 60 90 6", fill="none", stroke=S.PARCHMENT, stroke_width=p.sw * 1.4,
                stroke_dasharray=f"{p.sw * 1.5} {p.sw * 0.8}")]
    out += [Path("M50 40 L62 56 L50 76 L38 56 Z", **p.Ink(S.MIST)),
            Line(38, 56, 62, 56, **p.Detail(S.FOG, 0.6)), Circle(50, 40, 4, **p.Ink(S.PARCHMENT))]
    return out


@Family(["pill", "pills", "medicine", "tablet", "capsule", "drug", "sleeping", "blister", "sleeping pills",
         "pill bottle", "pill case", "painkiller", "insulin", "powder", "sedative"], 100, 62)
def medicine(p):
    out = [Rect(4, 4, 64, 54, rx=4, **p.Ink(S.MIST)), ]
    for r in range(2):
        for c in range(3):
            cx, cy = 16 + c * 20, 18 + r * 24
            empty = (r * 3 + c) >= 4
            out.append(Ellipse(cx, cy, 7, 7, fill=S.NIGHT if empty else S.PAPER, stroke=S.INK, stroke_width=p.sw * 0.6))
    out += [Rect(74, 22, 22, 36, rx=3, **p.Ink(S.Mix(S.TAN, S.PAPER, 0.3))), Rect(72, 14, 26, 10, rx=2, **p.Ink(S.PAPER)),
            Line(78, 38, 92, 38, **p.Detail()), Line(78, 45, 88, 45, **p.Detail())]
    return out


@Family(["cup", "mug", "teacup", "coffee", "tea", "yunomi", "teapot", "thermos", "can", "juice", "soda"], 100, 74)
def cup(p):
    if p.Has("japanese", "yunomi"):
        # A yunomi: tall, no handle, no saucer; cold tea, a white trace at the bottom.
        out = [Path("M24 8 L76 8 L72 66 Q50 72 28 66 Z", **p.Ink(S.Mix(S.SEPIA, S.TAN, 0.4))),
               Ellipse(50, 8, 26, 5, **p.Ink(S.Mix(S.SEPIA, S.TAN, 0.2))),
               Ellipse(50, 9, 22, 3.6, fill=S.Mix(S.TAN, S.SLATE, 0.35)),
               Path("M30 30 Q50 36 70 30", **p.Detail(S.PARCHMENT, 0.6))]
        if p.Has("residue", "powder"):
            out += [Path("M30 58 Q50 64 70 58 L71 64 Q50 70 29 64 Z", fill=S.PAPER, opacity=0.9)]
        return out
    out = [Ellipse(48, 68, 46, 6, **p.Ink(S.PARCHMENT)),
           Path("M16 14 L80 14 L74 62 Q48 70 22 62 Z", **p.Ink(S.PAPER)),
           Path("M80 24 Q98 26 94 42 Q90 54 76 52", fill="none", stroke=S.INK, stroke_width=p.sw * 1.6),
           # Drunk dry: the white inside and a tea ring, not a brown surface.
           Ellipse(48, 14, 32, 6, **p.Ink(S.Mix(S.PAPER, S.FOG, 0.3) if p.Has("empty", "drained", "drunk") else S.SEPIA)),
           Path("M30 24 Q30 44 34 58", **p.Detail(S.PARCHMENT, 0.5))]
    if icons.Mentions(p.look, "lipstick|lip mark|lip print"):
        out.append(Path("M26 12 Q32 16 38 12", stroke=S.ACCENT, stroke_width=p.sw * 1.5, fill="none"))
    return out


@Family(["photo", "photograph", "picture", "polaroid", "snapshot", "portrait", "print"], 86, 100)
def photo(p):
    rot = p.rng.uniform(-8, 8)
    out = [Rect(4, 4, 78, 92, **p.Ink(S.PAPER)), Rect(10, 10, 66, 62, fill=S.Mix(S.STEEL, S.SEPIA, 0.4)),
           Circle(34, 34, 9, fill=S.PARCHMENT, opacity=0.8), Path("M20 72 Q34 44 48 72 Z", fill=S.PARCHMENT, opacity=0.8),
           Circle(56, 36, 8, fill=S.PARCHMENT, opacity=0.6), Path("M44 72 Q56 48 68 72 Z", fill=S.PARCHMENT, opacity=0.6)]
    if p.Has("torn", "cut", "half"):
        out.append(PolyLine([(46, 4), (50, 30), (44, 54), (50, 96)], **p.Detail(S.INK, 1.0)))
    return [Group(out, transform=f"rotate({rot:.1f} 43 50)")]


@Family(["bag", "handbag", "purse", "pouch", "backpack", "tote", "briefcase", "shopping bag", "sack", "rucksack"], 100, 86)
def bag(p):
    colour = p.Tint(S.SEPIA)
    return [Path("M30 26 Q30 4 50 4 Q70 4 70 26", fill="none", stroke=S.INK, stroke_width=p.sw * 2.2),
            Path("M30 26 Q30 4 50 4 Q70 4 70 26", fill="none", stroke=S.TAN, stroke_width=p.sw),
            Path("M8 26 L92 26 L98 82 L2 82 Z", **p.Ink(colour)),
            Line(8, 42, 92, 42, **p.Detail(S.INK, 0.6)), Rect(44, 36, 12, 10, **p.Ink(S.PARCHMENT))]


@Family(["suitcase", "luggage", "trunk", "attache"], 100, 80)
def suitcase(p):
    return [Rect(36, 2, 28, 14, rx=4, fill="none", stroke=S.INK, stroke_width=p.sw * 1.8),
            Rect(4, 14, 92, 62, rx=6, **p.Ink(p.Tint(S.SEPIA))),
            Line(30, 14, 30, 76, **p.Detail(S.INK, 0.8)), Line(70, 14, 70, 76, **p.Detail(S.INK, 0.8)),
            Rect(44, 40, 12, 8, fill=S.PARCHMENT)]


@Family(["wallet", "card case", "billfold", "purse wallet"], 100, 70)
def wallet(p):
    return [Rect(4, 8, 92, 58, rx=6, **p.Ink(p.Tint(S.SEPIA))), Path("M60 8 L96 8 L96 40 L60 40 Q52 24 60 8 Z", **p.Ink(S.Mix(S.SEPIA, S.UMBER, 0.4))),
            Circle(70, 24, 3, fill=S.PARCHMENT), Rect(12, 2, 40, 12, fill=S.PAPER, stroke=S.INK, stroke_width=p.sw * 0.6)]


@Family(["book", "diary", "notebook", "album", "ledger", "journal", "novel", "textbook", "dictionary",
         "logbook", "register", "guestbook", "sketchbook", "handbook", "planner", "scrapbook"], 100, 78)
def book(p):
    cover = p.Tint(S.Mix(S.SEPIA, S.ACCENT, 0.2))
    return [Path("M6 10 L88 4 L96 64 L12 74 Z", **p.Ink(cover)),
            Path("M12 74 L96 64 L96 70 L14 78 Z", **p.Ink(S.PAPER)),
            Line(18, 10, 24, 72, **p.Detail(S.INK, 0.7)),
            Rect(40, 24, 30, 12, fill=S.PARCHMENT, opacity=0.8, transform="rotate(-4 55 30)")]


@Family(["glove", "gloves", "mitten", "rubber glove", "work glove"], 80, 100)
def glove(p):
    colour = p.Tint(S.PARCHMENT)
    return [Path("M20 96 L20 52 L10 40 Q6 32 14 30 L24 40 L24 12 Q24 6 30 6 Q36 6 36 12 L36 36 L38 6 Q38 0 44 0 Q50 0 50 6 "
                 "L50 36 L54 10 Q54 4 60 4 Q66 4 66 10 L64 40 L70 22 Q72 16 78 18 Q80 22 78 28 L70 60 L66 96 Z",
                 **p.Ink(colour)),
            Line(20, 84, 66, 84, **p.Detail(S.INK, 0.6))]


@Family(["rope", "string", "cord", "wire", "cable", "twine", "fishing line", "thread", "belt", "strap",
         "chain", "leash", "noose", "obi", "sash"], 100, 62)
def rope(p):
    colour = p.Tint(S.TAN)
    out = []
    for i, (rx, ry) in enumerate([(40, 24), (32, 19), (24, 14)]):
        out.append(Ellipse(46, 32, rx, ry, fill="none", stroke=S.INK, stroke_width=p.sw * 3.2))
        out.append(Ellipse(46, 32, rx, ry, fill="none", stroke=colour, stroke_width=p.sw * 1.8))
    out.append(Path("M84 36 Q92 50 98 58", fill="none", stroke=S.INK, stroke_width=p.sw * 3.2))
    out.append(Path("M84 36 Q92 50 98 58", fill="none", stroke=colour, stroke_width=p.sw * 1.8))
    return out


@Family(["lighter", "zippo"], 56, 100)
def lighter(p):
    return [Rect(4, 30, 48, 68, rx=6, **p.Ink(S.MIST)), Rect(4, 8, 48, 26, rx=4, **p.Ink(S.FOG)),
            Line(4, 34, 52, 34, **p.Detail()), Circle(16, 20, 5, fill="none", stroke=S.INK, stroke_width=p.sw * 0.6),
            Path("M14 44 L14 90", **p.Detail(S.PAPER, 0.5))]


@Family(["match", "matches", "matchbox", "matchstick"], 100, 64)
def matchbox(p):
    return [Rect(4, 14, 70, 46, **p.Ink(S.PARCHMENT)), Rect(4, 14, 70, 12, fill=S.ACCENT, opacity=0.7),
            Line(60, 4, 96, 30, stroke=S.TAN, stroke_width=p.sw * 1.6), Circle(96, 30, 3.5, fill=S.UMBER)]


@Family(["umbrella", "parasol", "cane", "walking stick"], 36, 100)
def umbrella(p):
    return [Path("M18 86 Q18 98 10 98 Q4 98 4 92", fill="none", stroke=S.INK, stroke_width=p.sw * 2.5),
            Path("M18 2 L30 70 Q18 76 6 70 Z", **p.Ink(p.Tint(S.STEEL))),
            Line(18, 70, 18, 88, stroke=S.INK, stroke_width=p.sw * 2),
            Line(18, 6, 14, 68, **p.Detail(S.INK, 0.5)), Line(18, 6, 23, 68, **p.Detail(S.INK, 0.5))]


@Family(["footprint", "footprints", "shoeprint", "shoe print", "print", "track", "tracks", "step"], 62, 100)
def footprint(p):
    tone = S.Mix(S.UMBER, S.TAN, 0.3)
    out = []
    if p.Has("line", "trail", "leading", "row"):
        # One straight line of ordinary shoe prints walking away from us,
        # left and right in turn, smaller as they go: a trail, not two giant soles.
        if p.card:
            # On the card the thin snow they are pressed into, so that the prints show.
            out.append(Path("M22 0 L44 0 L62 100 L4 100 Z", fill=S.Mix(S.MIST, S.PAPER, 0.35)))
        for k in range(11):
            t = k / 10
            s = 1.0 - 0.5 * t
            cx, cy = 40 - 18 * t + (4 if k % 2 else -4) * s, 94 - 88 * t
            out.append(Ellipse(cx, cy, 2.4 * s, 4.4 * s, fill=S.Mix(S.SLATE, S.UMBER, 0.4), opacity=0.9))
            out.append(Ellipse(cx, cy + 5.2 * s, 1.9 * s, 1.6 * s, fill=S.Mix(S.SLATE, S.UMBER, 0.4), opacity=0.9))
        return out
    for ox, oy, rot in [(0, 40, -8), (30, 0, 6)]:
        g = [Path("M16 4 Q30 4 30 22 Q30 36 24 40 L8 40 Q2 34 2 20 Q2 4 16 4 Z", fill=tone, opacity=0.85),
             Path("M8 44 L24 44 Q28 56 16 58 Q4 56 8 44 Z", fill=tone, opacity=0.85)]
        for k in range(4):
            g.append(Line(6, 12 + k * 7, 26, 12 + k * 7, stroke=S.PARCHMENT, stroke_width=p.sw * 0.5, opacity=0.6))
        out.append(Group(g, transform=f"translate({ox} {oy}) rotate({rot} 16 30)"))
    return out


@Family(["shoe", "shoes", "boot", "boots", "sandal", "geta", "slipper", "heel", "sneaker", "zori"], 100, 52)
def shoe(p):
    return [Path("M4 20 L4 44 L96 44 Q98 32 88 28 L62 22 L44 6 L20 6 Q14 6 14 16 L4 20 Z", **p.Ink(p.Tint(S.SEPIA))),
            Rect(4, 42, 92, 8, rx=2, **p.Ink(S.UMBER)), PolyLine([(40, 12), (50, 20), (46, 10), (56, 18)], **p.Detail(S.PARCHMENT, 0.6))]


@Family(["ashtray", "cigarette", "cigarettes", "cigar", "butt", "tobacco", "pipe tobacco", "cigarette butt"], 100, 46)
def ashtray(p):
    return [Ellipse(50, 28, 46, 14, **p.Ink(S.MIST, fill_opacity=0.85)), Ellipse(50, 26, 34, 8, fill=S.FOG),
            Rect(40, 14, 48, 6, rx=2, **p.Ink(S.PAPER), transform="rotate(-12 64 17)"),
            Rect(80, 6, 8, 6, fill=S.TAN, transform="rotate(-12 64 17)"),
            Rect(20, 22, 22, 5, rx=2, fill=S.PAPER, stroke=S.INK, stroke_width=p.sw * 0.5)]


@Family(["pen", "pencil", "fountain pen", "marker", "brush", "chopstick", "chopsticks", "stick", "skewer",
         "rolling pin", "awl", "chalk stick", "baton", "rod"], 100, 18)
def pen(p):
    return [Path("M2 9 L14 4 L90 4 Q96 4 96 9 Q96 14 90 14 L14 14 Z", **p.Ink(p.Tint(S.STEEL))),
            Rect(60, 2, 4, 12, fill=S.PARCHMENT), Path("M2 9 L14 4 L14 14 Z", fill=S.PARCHMENT)]


@Family(["button", "coin", "coins", "medal", "token", "badge", "pin", "cufflink", "bead", "chip"], 100, 100)
def button(p):
    tone = S.PARCHMENT if p.Has("gold", "coin", "brass") or "coin" in p.look else p.Tint(S.PARCHMENT)
    return [Circle(50, 50, 46, **p.Ink(tone)), Circle(50, 50, 36, fill="none", stroke=S.INK, stroke_width=p.sw * 0.6),
            *(Circle(50 + dx, 50 + dy, 5, fill=S.INK) for dx, dy in ((-10, -10), (10, -10), (-10, 10), (10, 10)))]


@Family(["banknote", "money", "cash", "bill", "bills", "yen", "envelope of cash", "notes"], 100, 54)
def money(p):
    out = []
    for i in range(3):
        out.append(Group([Rect(4, 4, 88, 44, **p.Ink(S.Mix(S.PARCHMENT, S.FOG, 0.3))),
                          Ellipse(48, 26, 12, 14, fill="none", stroke=S.SEPIA, stroke_width=p.sw * 0.6),
                          Rect(10, 10, 18, 8, fill=S.SEPIA, opacity=0.4)],
                         transform=f"translate({i * 3} {i * 2}) rotate({-4 + i * 4} 48 26)"))
    return out


@Family(["card", "keycard", "id", "license", "licence", "business card", "membership", "credit card",
         "name card", "meishi", "playing card", "tag", "label", "nameplate"], 100, 64)
def card(p):
    return [Rect(4, 4, 92, 56, rx=5, **p.Ink(S.PAPER)), Rect(10, 12, 22, 28, fill=S.FOG),
            Line(40, 18, 86, 18, **p.Detail(S.SEPIA, 0.8)), Line(40, 30, 78, 30, **p.Detail(S.SEPIA, 0.6)),
            Line(40, 42, 70, 42, **p.Detail(S.SEPIA, 0.6)), Rect(10, 48, 80, 5, fill=S.STEEL, opacity=0.6)]


@Family(["camera", "film", "lens", "camcorder"], 100, 72)
def camera(p):
    return [Rect(4, 16, 92, 52, rx=6, **p.Ink(S.STEEL)), Rect(14, 8, 22, 10, **p.Ink(S.FOG)),
            Circle(54, 42, 19, **p.Ink(S.NIGHT)), Circle(54, 42, 11, fill=S.Mix(S.MIST, S.NIGHT, 0.3)),
            Circle(50, 38, 3, fill=S.PAPER), Rect(78, 22, 12, 8, fill=S.MIST)]


@Family(["recorder", "tape", "cassette", "voice recorder", "usb", "memory", "sd", "flash drive", "disk",
         "dvd", "cd", "radio", "remote", "controller", "battery", "device", "gps", "tablet computer", "laptop"], 100, 64)
def device(p):
    if p.Has("usb", "flash", "memory stick"):
        return [Rect(4, 18, 66, 28, rx=5, **p.Ink(S.STEEL)), Rect(70, 22, 26, 20, **p.Ink(S.MIST)),
                Rect(78, 28, 6, 6, fill=S.INK), Rect(88, 28, 6, 6, fill=S.INK)]
    return [Rect(4, 4, 92, 56, rx=5, **p.Ink(S.STEEL)), Rect(12, 12, 76, 22, rx=2, fill=S.Mix(S.MIST, S.NIGHT, 0.35)),
            Circle(30, 23, 7, **p.Ink(S.FOG)), Circle(70, 23, 7, **p.Ink(S.FOG)),
            Circle(18, 46, 4, fill=S.ACCENT), Rect(30, 42, 56, 8, rx=2, fill=S.FOG)]


@Family(["glasses", "spectacles", "sunglasses", "eyeglasses", "monocle", "goggles"], 100, 40)
def glasses(p):
    tint = S.NIGHT if p.Has("sun", "dark") else S.MIST
    out = [Rect(6, 6, 36, 28, rx=10, fill=tint, fill_opacity=0.55, stroke=S.INK, stroke_width=p.sw * 1.4),
           Rect(58, 6, 36, 28, rx=10, fill=tint, fill_opacity=0.55, stroke=S.INK, stroke_width=p.sw * 1.4),
           Path("M42 16 Q50 10 58 16", fill="none", stroke=S.INK, stroke_width=p.sw * 1.2)]
    if p.Has("crack", "broken"):
        out.append(PolyLine([(70, 8), (76, 20), (72, 32)], **p.Detail(S.PAPER, 0.6)))
    return out


@Family(["hat", "cap", "fedora", "helmet", "beret", "hood"], 100, 58)
def hat(p):
    colour = p.Tint(S.STEEL)
    return [Ellipse(50, 46, 48, 10, **p.Ink(colour)),
            Path("M22 46 Q20 8 50 6 Q80 8 78 46 Z", **p.Ink(colour)),
            Path("M22 38 Q50 44 78 38 L78 32 Q50 38 22 32 Z", fill=S.INK, opacity=0.7)]


@Family(["stain", "blood", "bloodstain", "puddle", "water", "spill", "drop", "drops", "splash", "mark",
         "smear", "wax", "oil", "ink", "paint", "mud", "ash", "ashes", "soot", "scorch"], 100, 60)
def stain(p):
    colour = S.ACCENT if p.Has("blood", "red", "wine") or "blood" in p.look else (
        S.MIST if p.Has("water", "wet", "ice") else S.Mix(S.UMBER, S.SEPIA, 0.4))
    out = [Path("M14 30 Q8 10 30 12 Q44 2 60 10 Q86 6 88 28 Q98 44 76 50 Q60 60 40 52 Q14 56 14 30 Z",
                fill=colour, opacity=0.8, stroke=S.INK, stroke_width=p.sw * 0.5),
           Circle(92, 52, 4, fill=colour, opacity=0.8), Circle(6, 46, 3, fill=colour, opacity=0.8)]
    if p.Has("salt"):
        # Salt water: white rings where it dries at the edge.
        out += [Path("M10 30 Q4 6 30 8 Q44 -2 62 6 Q90 2 92 28 Q102 46 78 54 Q60 64 40 56 Q10 60 10 30 Z",
                     fill="none", stroke=S.PAPER, stroke_width=p.sw * 0.8, opacity=0.9),
                Path("M20 30 Q16 16 32 18 Q46 10 60 16 Q80 14 80 30 Q86 42 72 44 Q58 50 42 46 Q20 48 20 30 Z",
                     fill="none", stroke=S.PAPER, stroke_width=p.sw * 0.5, opacity=0.7)]
    return out


@Family(["hair", "fiber", "fibre", "strand", "fur", "feather", "thread", "lint", "eyelash"], 100, 40)
def hair(p):
    colour = p.Tint(S.PARCHMENT)
    return [Ellipse(50, 22, 48, 16, fill=S.NIGHT, opacity=0.35),
            Path("M6 30 Q26 4 48 22 Q70 38 94 8", fill="none", stroke=S.INK, stroke_width=p.sw * 2),
            Path("M6 30 Q26 4 48 22 Q70 38 94 8", fill="none", stroke=colour, stroke_width=p.sw),
            Path("M10 34 Q34 14 60 28 Q78 36 90 20", fill="none", stroke=colour, stroke_width=p.sw * 0.7)]


@Family(["plate", "dish", "food", "cake", "sweets", "bento", "bowl", "sushi", "bread", "snack", "fruit",
         "apple", "chocolate", "candy", "dango", "manju", "onigiri", "tray", "dessert", "meal"], 100, 56)
def dish(p):
    out = [Ellipse(50, 34, 48, 20, **p.Ink(S.PAPER)), Ellipse(50, 32, 34, 13, fill="none", stroke=S.FOG, stroke_width=p.sw * 0.6)]
    if p.Has("empty", "wiped", "eaten", "clean"):
        # Nothing on it: a shine where it was wiped, the marks drawn from the look.
        out.append(Path("M30 28 Q44 22 60 24", fill="none", stroke=S.MIST, stroke_width=p.sw * 0.8, stroke_linecap="round"))
        if p.Has("tray", "dishes", "bowl"):
            # A tray of empty dishes: the lacquer tray, a bowl and two small plates, all bare.
            out = [Rect(2, 26, 96, 28, rx=4, **p.Ink(S.Mix(S.INK, S.ACCENT, 0.25))),
                   Ellipse(28, 34, 18, 9, **p.Ink(S.PAPER)), Ellipse(28, 33, 11, 5, fill=S.Mix(S.PAPER, S.FOG, 0.3)),
                   Ellipse(60, 36, 14, 7, **p.Ink(S.PAPER)), Ellipse(84, 34, 11, 6, **p.Ink(S.PAPER)),
                   Path("M12 22 Q28 6 44 22 Z", **p.Ink(S.PAPER))]
        return out
    return out + [Path("M30 30 Q36 10 50 14 Q64 10 70 30 Q50 38 30 30 Z", **p.Ink(S.TAN)),
                  Circle(44, 20, 3, fill=S.PARCHMENT), Circle(56, 22, 3, fill=S.PARCHMENT)]


@Family(["fan", "uchiwa", "sensu", "folding fan"], 100, 70)
def fan(p):
    out = [Path("M50 66 L4 20 Q50 -10 96 20 Z", **p.Ink(S.PARCHMENT))]
    for a in range(-4, 5):
        out.append(Line(50, 66, 50 + a * 11, 6 + abs(a) * 3, **p.Detail(S.SEPIA, 0.5)))
    out.append(Circle(50, 64, 4, fill=S.UMBER))
    return out


@Family(["candle", "candlestick", "torch", "flashlight", "lantern", "lamp"], 44, 100)
def candle(p):
    if p.Has("flashlight", "torch") or "flashlight" in p.look:
        return [Rect(12, 30, 20, 68, rx=4, **p.Ink(S.STEEL)), Path("M4 4 L40 4 L34 32 L10 32 Z", **p.Ink(S.FOG)),
                Ellipse(22, 6, 16, 3, fill=S.PAPER)]
    return [Rect(12, 34, 20, 56, **p.Ink(S.PAPER)), Ellipse(22, 92, 20, 6, **p.Ink(S.PARCHMENT)),
            Line(22, 34, 22, 24, stroke=S.INK, stroke_width=p.sw * 0.8),
            Path("M22 2 Q30 16 22 24 Q14 16 22 2 Z", fill=S.PARCHMENT, opacity=0.9),
            Path("M12 40 Q16 52 14 60", **p.Detail(S.PARCHMENT, 0.6))]


@Family(["vase", "flower", "flowers", "bouquet", "rose", "plant", "flower pot", "plant pot", "ikebana", "leaf",
         "petal", "petals", "cactus"], 60, 100)
def vase(p):
    bloom = S.ACCENT if p.Has("rose", "red") else S.PARCHMENT
    return [Line(30, 50, 22, 14, stroke=S.Mix(S.SEPIA, S.STEEL, 0.5), stroke_width=p.sw),
            Line(30, 50, 40, 10, stroke=S.Mix(S.SEPIA, S.STEEL, 0.5), stroke_width=p.sw),
            Circle(22, 12, 8, fill=bloom, stroke=S.INK, stroke_width=p.sw * 0.6),
            Circle(40, 9, 7, fill=bloom, stroke=S.INK, stroke_width=p.sw * 0.6),
            Path("M16 50 L44 50 Q52 70 44 98 L16 98 Q8 70 16 50 Z", **p.Ink(S.MIST))]


@Family(["hammer", "mallet", "wrench", "spanner", "screwdriver", "tool", "crowbar", "axe", "hatchet",
         "bat", "club", "pipe", "iron pipe", "saw", "pliers", "chisel", "shovel", "trowel", "statue",
         "trophy", "figurine", "paperweight", "ornament", "weight", "dumbbell", "statuette", "sculpture",
         "figure", "bust", "idol", "award"], 100, 46)
def blunt(p):
    if p.Has("trophy", "statue", "figurine", "ornament", "figure", "sculpture", "award", "idol", "bust"):
        return [Rect(30, 34, 40, 10, **p.Ink(S.SEPIA)), Path("M40 34 L44 18 L56 18 L60 34 Z", **p.Ink(S.PARCHMENT)),
                Circle(50, 10, 8, **p.Ink(S.PARCHMENT))]
    out = [Rect(4, 18, 66, 10, rx=3, **p.Ink(S.TAN)), Rect(68, 4, 22, 38, rx=3, **p.Ink(S.FOG)),
           Rect(90, 12, 8, 22, **p.Ink(S.MIST))]
    if p.Blood():
        out.append(Rect(70, 8, 12, 10, fill=S.ACCENT, opacity=0.8))
    return out


@Family(["gun", "pistol", "revolver", "handgun", "rifle", "firearm", "shell", "bullet", "cartridge"], 100, 62)
def gun(p):
    if p.Has("bullet", "shell", "cartridge") and not p.Has("gun", "pistol"):
        return [Rect(10, 20, 60, 22, rx=3, **p.Ink(S.PARCHMENT)), Path("M70 20 Q96 31 70 42 Z", **p.Ink(S.TAN))]
    return [Path("M4 8 L96 8 L96 24 L40 24 L34 58 L14 58 L20 24 L4 24 Z", **p.Ink(S.STEEL)),
            Path("M40 24 Q46 36 56 24", fill="none", stroke=S.INK, stroke_width=p.sw),
            Line(8, 14, 90, 14, **p.Detail(S.FOG, 0.6))]


@Family(["syringe", "needle", "injection", "injector", "dropper", "thermometer"], 100, 24)
def syringe(p):
    return [Rect(20, 6, 56, 12, **p.Ink(S.MIST, fill_opacity=0.7)), Rect(24, 8, 30, 8, fill=S.PARCHMENT, opacity=0.7),
            Line(76, 12, 98, 12, stroke=S.INK, stroke_width=p.sw * 0.8), Rect(4, 2, 6, 20, **p.Ink(S.FOG)),
            Line(10, 12, 20, 12, stroke=S.INK, stroke_width=p.sw * 1.6)]


@Family(["box", "package", "parcel", "case", "tin", "container", "crate", "jar", "packet", "carton",
         "jewelry box", "music box", "gift", "present", "basket", "lunchbox"], 100, 72)
def box(p):
    return [Poly([(4, 26), (66, 26), (66, 70), (4, 70)], **p.Ink(p.Tint(S.TAN))),
            Poly([(4, 26), (34, 4), (96, 4), (66, 26)], **p.Ink(S.PARCHMENT)),
            Poly([(66, 26), (96, 4), (96, 48), (66, 70)], **p.Ink(S.Mix(S.TAN, S.SEPIA, 0.5))),
            Line(35, 26, 35, 70, **p.Detail(S.INK, 0.5)), Line(35, 26, 65, 4, **p.Detail(S.INK, 0.5))]


@Family(["towel", "handkerchief", "scarf", "cloth", "rag", "tie", "necktie", "muffler", "apron",
         "shawl", "stole", "napkin", "tenugui", "bandana", "glove cloth", "fabric", "blanket", "robe", "scrap",
         "coat", "jacket", "shirt", "sleeve", "costume", "uniform", "kimono", "yukata"], 100, 66)
def cloth(p):
    colour = p.Tint(S.Mix(S.PARCHMENT, S.FOG, 0.3))
    if p.Has("reddish", "red-brown", "rust"):
        colour = S.Mix(S.PARCHMENT, S.Mix(S.ACCENT, S.SEPIA, 0.5), 0.45)     # stained through, faintly
    if p.Has("folded") and p.Has("towel"):
        # A towel folded in three on the rack: plump, dry, its layers showing.
        return [Rect(8, 14, 84, 44, rx=10, **p.Ink(S.Mix(S.PAPER, colour, 0.4))),
                Path("M10 28 Q50 34 90 28", **p.Detail(S.INK, 0.5)), Path("M10 42 Q50 48 90 42", **p.Detail(S.INK, 0.5)),
                *(Line(16 + 8 * k, 52, 16 + 8 * k, 58, **p.Detail(S.FOG, 0.4)) for k in range(10))]
    if p.Has("towel") and p.Has("rack", "rail", "hung", "hanging"):
        # An inn towel over its rail: white, the printed band at its foot; a
        # stain, where the look names one, a faint wash over the lower towel
        # (where it dried a body), in the tone of the iron-brown bath water.
        white = S.Mix(S.PAPER, S.MIST, 0.2)
        # The rail on its own two legs and feet: it stands on the floor, not in the air.
        legs = [Line(x, 10, x, 100, stroke=S.INK, stroke_width=p.sw * 2.6) for x in (4, 96)]
        legs += [Line(x - 8, 100, x + 8, 100, stroke=S.INK, stroke_width=p.sw * 2.6) for x in (4, 96)]
        out = [*legs, Line(2, 10, 98, 10, stroke=S.INK, stroke_width=p.sw * 3.4), Line(2, 10, 98, 10, stroke=S.FOG, stroke_width=p.sw * 2),
               Path("M16 10 L84 10 L82 88 Q50 92 18 88 Z", **p.Ink(white)),
               Path("M16 10 L84 10 L84 26 Q50 30 16 26 Z", **p.Ink(S.Mix(white, S.FOG, 0.25))),
               Rect(19, 74, 62, 6, fill=S.STEEL, opacity=0.8)]
        if p.Has("reddish", "red-brown", "rust", "stain"):
            out.append(Path("M17 34 Q34 30 50 36 Q66 30 83 34 L82 88 Q50 92 18 88 Z", fill=S.Mix(S.TAN, S.ACCENT, 0.22), opacity=0.5))
        return out
    out = []
    if p.Has("ash"):
        out.append(Path("M0 60 Q20 40 50 44 Q80 40 100 60 Z", fill=S.Mix(S.FOG, S.MIST, 0.3), stroke=S.INK, stroke_width=p.sw * 0.5))
    out += [Path("M6 18 Q30 6 54 14 Q78 4 94 16 L90 58 Q66 50 46 60 Q24 52 8 60 Z", **p.Ink(colour)),
            Path("M20 20 Q30 36 24 56", **p.Detail(S.INK, 0.5)), Path("M60 16 Q66 34 58 56", **p.Detail(S.INK, 0.5))]
    if p.Has("checked", "check", "plaid", "tartan"):
        out += [Line(6 + 12 * k, 10, 6 + 12 * k, 60, stroke=S.Mix(S.ACCENT, S.UMBER, 0.5), stroke_width=p.sw * 0.9, opacity=0.6) for k in range(1, 8)]
        out += [Line(6, 20 + 10 * k, 94, 20 + 10 * k, stroke=S.Mix(S.ACCENT, S.UMBER, 0.5), stroke_width=p.sw * 0.9, opacity=0.6) for k in range(4)]
    if p.Has("water spots", "spotted", "speckled"):
        # Fine dark spots all over, as a mist leaves them on silk.
        out += [Circle(14 + (k * 37) % 76, 18 + (k * 23) % 38, 1.6, fill=S.Mix(colour, S.INK, 0.45)) for k in range(28)]
    if p.Has("scorch"):
        # Only its edge scorched: a dark, ragged rim along one side.
        out.append(Path("M72 8 Q80 4 94 16 L90 58 Q84 54 80 56 Q84 40 78 30 Q82 18 72 8 Z", fill=S.INK, opacity=0.8))
    if p.Blood() and not p.Has("reddish", "red-brown", "rust"):
        out.append(Circle(72, 34, 7, fill=S.ACCENT, opacity=0.8))
    if p.Has("tray"):
        # Laid on a tray (an evidence tray): the tray's rim round it.
        return [Rect(0, 2, 100, 62, rx=4, **p.Ink(S.Mix(S.FOG, S.STEEL, 0.5))),
                Rect(5, 7, 90, 52, rx=3, fill=S.Mix(S.MIST, S.FOG, 0.5), stroke=S.INK, stroke_width=p.sw * 0.4),
                Group(out, transform="translate(12 9) scale(0.76 0.8)")]
    return out


@Family(["shard", "shards", "fragment", "fragments", "broken", "piece", "pieces", "splinter", "debris", "chip"], 100, 56)
def shards(p):
    return [Poly([(6, 40), (26, 12), (34, 46)], **p.Ink(S.MIST, fill_opacity=0.8)),
            Poly([(40, 50), (52, 20), (66, 44)], **p.Ink(S.MIST, fill_opacity=0.8)),
            Poly([(70, 30), (92, 8), (96, 40), (80, 48)], **p.Ink(S.MIST, fill_opacity=0.8))]


@Family(["stone", "rock", "brick", "pebble", "sand", "soil", "dirt", "gravel", "salt", "sugar", "snow", "ice"], 100, 66)
def stone(p):
    tone = S.PAPER if p.Has("salt", "sugar", "snow", "ice") else S.FOG
    return [Path("M8 56 Q2 30 24 18 Q44 2 70 10 Q96 18 94 44 Q92 62 64 62 L20 62 Q10 62 8 56 Z", **p.Ink(tone)),
            Path("M30 24 Q40 30 36 42", **p.Detail(S.INK, 0.5)), Path("M62 20 Q70 32 66 44", **p.Detail(S.PAPER, 0.5))]


@Family(["bell", "whistle", "charm bell", "omamori", "amulet", "talisman", "doll", "toy", "puppet", "mascot"], 70, 100)
def charm(p):
    return [Path("M35 2 Q35 12 35 16", stroke=S.INK, stroke_width=p.sw, fill="none"),
            Rect(8, 16, 54, 78, rx=10, **p.Ink(p.Tint(S.Mix(S.ACCENT, S.SEPIA, 0.5)))),
            Rect(16, 28, 38, 40, rx=4, fill=S.PARCHMENT), Line(22, 38, 48, 38, **p.Detail(S.SEPIA, 0.6)),
            Line(22, 48, 44, 48, **p.Detail(S.SEPIA, 0.6)), Circle(35, 82, 4, fill=S.PARCHMENT)]


@Family(["window", "pane", "windowpane", "skylight", "fixed window", "broken window", "window latch", "sash"], 80, 100)
def window(p):
    # The glass lets what lies beyond show through (the room's own sky, a city below).
    out = [Rect(6, 6, 68, 88, fill="none", stroke=S.SEPIA, stroke_width=8), Rect(2, 2, 76, 96, fill="none", stroke=S.INK, stroke_width=p.sw),
           Rect(10, 10, 60, 80, fill=S.Mix(S.NIGHT, S.MIST, 0.35), fill_opacity=0.45, stroke=S.INK, stroke_width=p.sw),
           Line(40, 10, 40, 90, stroke=S.SEPIA, stroke_width=p.sw * 1.5), Line(10, 50, 70, 50, stroke=S.SEPIA, stroke_width=p.sw * 1.5),
           Line(16, 20, 30, 34, **p.Detail(S.PAPER, 0.5))]
    if p.Has("broken", "smash", "shatter", "crack"):
        out += [Poly([(44, 12), (68, 12), (68, 46), (58, 30), (50, 40)], fill=S.NIGHT),
                PolyLine([(44, 12), (56, 28), (50, 40), (58, 30), (68, 46)], **p.Detail(S.PAPER, 0.6))]
    if p.Has("shard"):
        # Most shards glint on the wet ground outside, below the broken pane;
        # only a few lie on the sill indoors.
        # The wet garden fills the bottom of both lower panes, so the glass
        # reads as lying out there and not on the sill in front of it.
        out.append(Rect(10, 68, 60, 22, fill=S.Mix(S.UMBER, S.NIGHT, 0.45)))
        out.append(Line(12, 76, 68, 76, **p.Detail(S.MIST, 0.3)))
        for gx, gy in ((16, 80), (24, 72), (30, 85), (46, 74), (52, 84), (58, 71), (63, 80), (38, 78), (20, 87), (66, 88)):
            out.append(Poly([(gx, gy - 3.2), (gx + 3, gy + 2), (gx - 2.6, gy + 2.4)], fill=S.PAPER,
                            stroke=S.MIST, stroke_width=p.sw * 0.2))
        out.append(Poly([(56, 97), (58.5, 95), (60, 97)], fill=S.MIST, stroke=S.INK, stroke_width=p.sw * 0.3))
    if p.Has("latch", "lock", "handle") and not p.Has("no handle", "no latch"):
        out.append(Rect(36, 44, 8, 12, **p.Ink(S.PARCHMENT)))
    return out


@Family(["door", "steel door", "glass door", "shop door", "gate", "booth", "doorway", "sliding door", "fusuma"], 64, 100)
def door(p):
    glass_ = p.Has("glass") or "glass" in p.look
    out = [Rect(2, 2, 60, 96, **p.Ink(S.STEEL if p.Has("steel", "metal", "iron") else S.SEPIA))]
    if glass_:
        out.append(Rect(10, 10, 44, 62, fill=S.MIST, fill_opacity=0.45, stroke=S.INK, stroke_width=p.sw * 0.7))
    else:
        out += [Rect(10, 10, 44, 34, **p.Detail()), Rect(10, 52, 44, 38, **p.Detail())]
    out.append(Rect(48, 48, 10, 6, rx=2, **p.Ink(S.PARCHMENT)))
    if p.Has("ajar", "open"):
        out.append(Rect(58, 2, 4, 96, fill=S.PAPER, opacity=0.6))
    if p.Has("notice", "paper", "sign"):
        out.append(Rect(18, 16, 24, 20, **p.Ink(S.PAPER)))
    if p.Has("plank", "boarded"):
        # Boarded shut: old grey planks crossed over it, nailed.
        grey = S.Mix(S.FOG, S.TAN, 0.3)
        for y0, y1 in ((14, 70), (70, 14)):
            out.append(Poly([(0, y0), (6, y0 - 8), (64, y1 - 8), (64, y1 + 2)], **p.Ink(grey)))
        out += [Rect(-2, 44, 68, 12, **p.Ink(grey))]
        out += [Circle(x, y, 1.8, fill=S.INK) for x, y in ((6, 12), (58, 66), (6, 66), (58, 12), (6, 50), (58, 50))]
    return out


@Family(["bar", "door bar", "bolt", "door bolt", "beam", "plank", "board", "lumber", "latch bar"], 100, 30)
def bar(p):
    iron = (p.Has("iron", "bolt", "steel", "metal") or "bolt" in p.look) and not p.Has("wooden", "wood")
    out = [Rect(2, 8, 96, 14, rx=2, **p.Ink(S.FOG if iron else S.TAN)),
           Rect(14, 2, 10, 26, **p.Ink(S.STEEL)), Rect(76, 2, 10, 26, **p.Ink(S.STEEL))]
    if not iron:
        out.append(Line(30, 15, 70, 15, **p.Detail(S.SEPIA, 0.5)))
    return out


@Family(["monitor", "screen", "computer", "display", "television", "tv", "audio screen", "computer monitor",
         "pc", "terminal", "waveform"], 100, 80)
def screen(p):
    return [Rect(2, 2, 96, 62, rx=4, **p.Ink(S.NIGHT)), Rect(8, 8, 84, 50, fill=S.Mix(S.MIST, S.NIGHT, 0.45)),
            Line(14, 18, 60, 18, **p.Detail(S.PAPER, 0.6)), Line(14, 28, 80, 28, **p.Detail(S.PAPER, 0.5)),
            Line(14, 38, 50, 38, **p.Detail(S.PAPER, 0.5)), Rect(42, 64, 16, 10, fill=S.INK), Rect(28, 74, 44, 6, rx=2, **p.Ink(S.STEEL))]


@Family(["panel", "control panel", "breaker", "breaker panel", "keypad", "smart lock", "lock", "padlock", "switch",
         "thermostat", "intercom", "card reader", "reader", "fuse box", "socket", "outlet", "meter", "alarm panel"], 70, 100)
def panel(p):
    out = [Rect(2, 2, 66, 96, rx=4, **p.Ink(S.Mix(S.FOG, S.STEEL, 0.4))), Rect(10, 10, 50, 22, fill=S.Mix(S.MIST, S.NIGHT, 0.45), stroke=S.INK, stroke_width=p.sw * 0.6)]
    if p.Has("breaker", "fuse", "switch"):
        for r in range(2):
            for c in range(4):
                up = (r * 4 + c) % 3 != 0
                out += [Rect(10 + c * 13, 42 + r * 26, 10, 20, fill=S.INK), Rect(12 + c * 13, 44 + r * 26 + (0 if up else 10), 6, 8, fill=S.PAPER)]
    else:
        for r in range(3):
            for c in range(3):
                out.append(Rect(12 + c * 16, 40 + r * 16, 12, 12, rx=2, fill=S.PARCHMENT, stroke=S.INK, stroke_width=p.sw * 0.4))
    out.append(Circle(56, 90, 3, fill=S.ACCENT))
    return out


@Family(["oven", "microwave", "record player", "turntable", "gramophone", "heater", "water heater", "printer",
         "fax machine", "washing machine", "safe", "fridge", "refrigerator", "machine", "appliance", "speaker", "amplifier",
         "console", "mixing console", "mixer", "piano", "projector"], 100, 72)
def appliance(p):
    if p.Has("record", "turntable", "gramophone"):
        return [Rect(2, 20, 96, 50, rx=4, **p.Ink(S.SEPIA)), Ellipse(44, 34, 36, 12, **p.Ink(S.INK)),
                Ellipse(44, 34, 8, 3, fill=S.ACCENT), Line(86, 24, 62, 36, stroke=S.MIST, stroke_width=p.sw * 1.2),
                Circle(86, 56, 4, fill=S.PARCHMENT)]
    if p.Has("safe"):
        return [Rect(6, 2, 88, 68, rx=4, **p.Ink(S.STEEL)), Circle(50, 36, 14, **p.Ink(S.FOG)), Line(50, 36, 60, 28, **p.Detail(S.INK, 0.8))]
    return [Rect(2, 2, 96, 68, rx=5, **p.Ink(S.MIST if p.Has("white", "microwave") else S.FOG)),
            Rect(8, 10, 64, 52, rx=3, fill=S.Mix(S.NIGHT, S.TAN, 0.25), stroke=S.INK, stroke_width=p.sw * 0.7),
            Rect(78, 10, 16, 10, fill=S.Mix(S.MIST, S.NIGHT, 0.4)), Circle(86, 34, 5, **p.Ink(S.PARCHMENT)), Circle(86, 52, 5, **p.Ink(S.PARCHMENT))]


@Family(["sign", "signboard", "signpost", "notice board", "noticeboard", "bulletin", "billboard", "poster",
         "pharmacy sign", "banner", "nameboard", "menu board", "blackboard", "whiteboard"], 80, 100)
def sign(p):
    cross = p.Has("cross", "pharmacy")
    out = [Rect(36, 50, 8, 50, fill=S.INK)] if p.Has("pole", "post", "sign") else []
    out.append(Rect(4, 4, 72, 56, rx=3, **p.Ink(S.TAN if not cross else S.Mix(S.STEEL, S.PAPER, 0.3))))
    if cross:
        out += [Rect(32, 12, 16, 40, fill=S.Mix("#3e5a40", S.PAPER, 0.2)), Rect(20, 24, 40, 16, fill=S.Mix("#3e5a40", S.PAPER, 0.2))]
    elif p.Has("map"):
        # A park map: the pond, the long footpath round it with its steps, a time by the path.
        out += [Rect(10, 10, 60, 44, fill=S.PAPER),
                Ellipse(40, 32, 16, 10, fill=S.Mix(S.STEEL, S.MIST, 0.45)),
                Path("M16 48 Q10 24 26 16 Q42 10 56 16 Q68 26 62 44", **p.Detail(S.ACCENT, 0.7))]
        out += [Line(x, y - 2, x + 2, y + 2, **p.Detail(S.INK, 0.4)) for x, y in ((14, 36), (18, 22), (34, 14), (50, 14), (62, 26))]
        out += [Rect(52, 44, 14, 7, fill=S.SEPIA, opacity=0.7)]
    else:
        out += [Rect(12, 12, 30, 22, fill=S.PAPER, transform="rotate(-3 27 23)"), Rect(46, 16, 22, 30, fill=S.PAPER, transform="rotate(4 57 31)"),
                Line(16, 44, 40, 44, **p.Detail(S.UMBER, 0.5))]
    return out


@Family(["ladder", "stepladder", "step ladder", "stool", "step stool"], 56, 100)
def ladder(p):
    out = [Line(10, 98, 22, 2, stroke=S.INK, stroke_width=p.sw * 3), Line(10, 98, 22, 2, stroke=S.TAN, stroke_width=p.sw * 1.6),
           Line(46, 98, 34, 2, stroke=S.INK, stroke_width=p.sw * 3), Line(46, 98, 34, 2, stroke=S.TAN, stroke_width=p.sw * 1.6)]
    for k in range(1, 6):
        y = 2 + k * 16
        off = 12 * (1 - y / 100)
        out.append(Line(22 - (12 - off) + 2, y, 34 + (12 - off) - 2, y, stroke=S.TAN, stroke_width=p.sw * 1.4))
        if p.Has("dew", "droplet", "beaded"):
            # Beads of dew along every rung, none smudged by a foot.
            out += [Circle(x, y - p.sw * 0.9, p.sw * 0.55, fill=S.PAPER, stroke=S.INK, stroke_width=p.sw * 0.2)
                    for x in (20 - (12 - off) * 0.5, 28, 36 + (12 - off) * 0.5)]
    return out


@Family(["pot", "cooking pot", "pan", "saucepan", "kettle", "wok", "ladle", "stockpot"], 100, 70)
def pot(p):
    out = [Path("M12 20 L88 20 L84 64 Q50 72 16 64 Z", **p.Ink(S.FOG)), Ellipse(50, 20, 38, 8, **p.Ink(S.STEEL)),
           Rect(0, 24, 14, 8, rx=3, **p.Ink(S.UMBER)), Rect(86, 24, 14, 8, rx=3, **p.Ink(S.UMBER))]
    if p.Has("steam", "hot", "steaming"):
        out += [Path(f"M{x} 14 q-6 -6 0 -10 q6 -4 0 -10", **p.Detail(S.PAPER, 0.5)) for x in (36, 50, 64)]
    return out


@Family(["bin", "wastebasket", "waste basket", "trash", "trash can", "rubbish", "rubbish bin", "dustbin",
         "bucket", "garbage", "pail", "basket", "wastepaper"], 80, 100)
def bin_(p):
    out = [Path("M8 14 L72 14 L64 98 L16 98 Z", **p.Ink(S.Mix(S.STEEL, S.TAN, 0.4) if not p.Has("wicker", "basket") else S.TAN)),
           Ellipse(40, 14, 32, 7, **p.Ink(S.INK))]
    for k in range(1, 5):
        out.append(Line(10 + k * 12, 22, 14 + k * 10, 96, **p.Detail(S.INK, 0.4)))
    if p.Has("paper", "strip", "note", "cloth", "awl", "poking"):
        out.append(Poly([(30, 12), (46, 2), (56, 14)], **p.Ink(S.PAPER)))
    return out


@Family(["futon", "stretcher", "mattress", "quilt", "duvet", "bedding", "sleeping bag", "cushion", "pillow", "zabuton"], 100, 54)
def futon(p):
    return [Rect(2, 20, 96, 32, rx=8, **p.Ink(S.PAPER)), Path("M14 22 Q30 2 60 8 Q86 6 96 24 L96 40 L14 40 Z", **p.Ink(p.Tint(S.Mix(S.STEEL, S.MIST, 0.4)))),
            Path("M40 10 Q46 24 38 38", **p.Detail(S.INK, 0.5))]


@Family(["grass", "dry grass", "lawn", "patch", "moss", "weeds", "flattened"], 100, 50)
def grass(p):
    tone = S.Mix(S.TAN, S.PARCHMENT, 0.3) if p.Has("dry", "dead", "flattened") else S.Mix(S.SLATE, S.TAN, 0.3)
    out = []
    if p.Has("dew", "sparkl", "wet lawn"):
        # The dewy lawn round the dry patch: green blades, drops of light.
        lawn = S.Mix("#4f6340", S.SLATE, 0.3)
        out += [Ellipse(50, 30, 50, 22, fill=lawn)]
        out += [Line(2 + k * 4.8, 40 - (k % 2) * 20, 4 + k * 4.8, 32 - (k % 2) * 22, stroke=S.Mix(lawn, S.PAPER, 0.25),
                     stroke_width=p.sw * 0.5) for k in range(20) if not 14 < 2 + k * 4.8 < 86]
        out += [Circle(6 + (k * 29) % 88, 12 + (k * 13) % 36, 1.2, fill=S.PAPER) for k in range(22)]
        out.append(Ellipse(50, 30, 38, 13, fill=tone, opacity=0.95))
    else:
        out.append(Ellipse(50, 30, 48, 18, fill=tone, opacity=0.85))
    for k in range(14):
        x = 6 + k * 6.6
        out.append(Line(x, 34 + (k % 3) * 3, x + 4, 16 + (k % 4) * 3, stroke=S.Mix(tone, S.INK, 0.35), stroke_width=p.sw * 0.6))
    return out


@Family(["icicle", "icicles", "stalactite", "spike", "spikes", "shard of ice"], 100, 60)
def icicles(p):
    out = [Rect(0, 0, 100, 10, **p.Ink(S.UMBER))]
    for k in range(7):
        x = 6 + k * 14
        out.append(Poly([(x, 10), (x + 10, 10), (x + 5, 30 + (k * 7) % 28)], fill=S.MIST, fill_opacity=0.8, stroke=S.INK, stroke_width=p.sw * 0.6))
    return out


@Family(["mailbox", "postbox", "letterbox", "post box", "mail box"], 80, 100)
def mailbox(p):
    return [Rect(36, 56, 8, 44, fill=S.UMBER), Path("M4 24 Q4 4 40 4 Q76 4 76 24 L76 60 L4 60 Z", **p.Ink(p.Tint(S.SEPIA))),
            Rect(16, 24, 48, 8, fill=S.INK), Poly([(20, 22), (46, 16), (50, 26)], **p.Ink(S.PAPER))]


@Family(["mask", "noh mask", "oni", "face mask", "wig", "mannequin"], 80, 100)
def mask(p):
    if p.Has("inside", "turned over"):
        # Turned over: the hollow inside, the paint it rubbed off its wearer.
        paint = S.Mix(S.ACCENT, S.SEPIA, 0.55) if p.Has("ruddy", "red-brown", "red") else S.PAPER
        return [Path("M40 2 Q76 2 76 44 Q76 90 40 98 Q4 90 4 44 Q4 2 40 2 Z", **p.Ink(S.Mix(S.PAPER, S.FOG, 0.3))),
                Path("M40 10 Q68 10 68 44 Q68 84 40 90 Q12 84 12 44 Q12 10 40 10 Z", fill=S.Mix(S.FOG, S.SEPIA, 0.3)),
                Ellipse(26, 40, 8, 4, fill=S.INK), Ellipse(54, 40, 8, 4, fill=S.INK),
                Path("M18 52 Q26 46 34 54 Q30 62 20 60 Z", fill=paint, opacity=0.9),
                Path("M46 56 Q56 48 62 58 Q56 66 48 64 Z", fill=paint, opacity=0.9),
                Path("M30 70 Q40 64 50 72 Q42 80 32 76 Z", fill=paint, opacity=0.9)]
    return [Path("M40 2 Q76 2 76 44 Q76 90 40 98 Q4 90 4 44 Q4 2 40 2 Z", **p.Ink(S.PAPER)),
            Ellipse(26, 40, 8, 4, fill=S.INK), Ellipse(54, 40, 8, 4, fill=S.INK),
            Path("M30 74 Q40 80 50 74", **p.Detail(S.ACCENT, 0.8)), Path("M18 26 Q26 22 34 26", **p.Detail(S.INK, 0.7)),
            Path("M46 26 Q54 22 62 26", **p.Detail(S.INK, 0.7))]


@Family(["fireplace", "hearth", "stove", "brazier", "irori", "chimney", "grate", "fire"], 100, 80)
def hearth(p):
    # "fireplace" is not a fire: flames only where the look says it burns.
    burning = p.Has("burning", r"fire\b", "ember", "flame") and not p.Has("burnt-out", "burnt out", "cold", "dead")
    out = [Rect(2, 2, 96, 76, **p.Ink(S.FOG)), Path("M18 78 L18 34 Q50 10 82 34 L82 78 Z", fill=S.INK),
           *(Line(2, 20 + k * 18, 98, 20 + k * 18, **p.Detail(S.INK, 0.4)) for k in range(4)),
           Line(28, 70, 72, 62, stroke=S.UMBER if burning else S.Mix(S.FOG, S.INK, 0.4), stroke_width=p.sw * 2.5),
           Line(30, 62, 70, 72, stroke=S.UMBER if burning else S.Mix(S.FOG, S.INK, 0.4), stroke_width=p.sw * 2.5),
           Path("M40 64 Q46 50 50 60 Q54 48 60 64 Z", fill=S.ACCENT if burning else S.Mix(S.FOG, S.INK, 0.5))]
    if p.Has("soot"):
        # The smoke had nowhere to go: black streaks up the chimney breast.
        out += [Path(f"M{x} 30 Q{x + 4} 16 {x - 2} 2 L{x + 10} 2 Q{x + 12} 16 {x + 8} 30 Z", fill=S.INK, opacity=0.75)
                for x in (24, 40, 56, 70)]
        out.append(Path("M18 34 Q50 6 82 34 L82 24 Q50 -2 18 24 Z", fill=S.INK, opacity=0.6))
    return out


@Family(["tripod", "stand", "easel", "music stand", "lamp stand", "coat rack", "hanger", "hook", "rack", "shelf", "ring stand"], 60, 100)
def stand(p):
    return [Line(30, 20, 30, 86, stroke=S.INK, stroke_width=p.sw * 2), Line(30, 86, 6, 98, stroke=S.INK, stroke_width=p.sw * 1.6),
            Line(30, 86, 54, 98, stroke=S.INK, stroke_width=p.sw * 1.6), Rect(8, 8, 44, 14, rx=3, **p.Ink(p.Tint(S.PARCHMENT)))]


def generic(p):
    """Fallback: a tagged object, so an unknown prop is still plainly there."""
    return [Rect(6, 24, 64, 50, rx=6, **p.Ink(S.PARCHMENT)), Line(6, 40, 70, 40, **p.Detail(S.SEPIA, 0.6)),
            Path("M70 40 Q82 30 86 18", fill="none", stroke=S.INK, stroke_width=p.sw * 0.8),
            Poly([(80, 4), (98, 12), (92, 26), (74, 18)], **p.Ink(S.PAPER)), Circle(84, 14, 2, fill=S.INK)]


from . import objects  # noqa: E402,F401  (registers the particular objects ahead of the families above)
