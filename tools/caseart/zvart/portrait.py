"""The parametric face-and-figure generator for the suspects' bust portraits.

A suspect brief (sex, age, build, hair, hair_color, clothes, clothes_color,
trait, notes) becomes a 512 × 640 bust. Face shape, eyes, nose and mouth
vary from suspect to suspect, wrinkles follow age, and the expression
follows the notes ("worried face", "stern", "a forced calm smile"); hair,
clothes and traits are drawn from small parametric pieces, so suspects of
one case look clearly different.
"""
import hashlib
import math
import re
from dataclasses import dataclass, field

from . import style as S
from .svg import Circle, Document, Ellipse, Group, Line, LinearGradient, Path, Poly, RadialGradient, Rect

HAIR_COLOURS = {"black": "#1b1c21", "brown": "#4d3727", "grey": "#85868a", "white": "#d6d3cb",
                "blond": "#b39658", "red": "#76372a"}
SKINS = ["#dcc6a4", "#d2b893", "#c8aa85", "#e0cdb0"]
TRAITS = ("glasses", "beard", "mustache", "hat", "scar", "earrings", "mole", "bandage", "cap")


@dataclass
class Suspect:
    """One suspect's look, as the case file's [[art.suspects]] gives it."""
    sex: str = "male"
    age: int = 40
    build: str = "average"
    hair: str = "short"
    hair_color: str = "black"
    clothes: str = "shirt"
    clothes_color: str = "grey"
    trait: str = "none"
    notes: str = ""
    role: str = ""                      # the case text's relation, e.g. "夜勤の看護師"
    seed: str = ""                      # varies skin tone and small details
    traits: set = field(default_factory=set)
    expression: str = "neutral"         # one of EXPRESSIONS, from the notes
    props: set = field(default_factory=set)   # the role's costume and props, see Props

    @staticmethod
    def FromBrief(d, seed):
        s = Suspect(seed=seed)
        for k in ("sex", "build", "hair", "hair_color", "clothes", "clothes_color", "trait", "notes", "role"):
            v = d.get(k)
            if isinstance(v, str) and v:
                setattr(s, k, v.strip().lower() if k not in ("notes", "role") else v)
        try:
            s.age = int(d.get("age", 40))
        except (TypeError, ValueError):
            s.age = 40
        s.traits = {s.trait} if s.trait in TRAITS else set()
        # Notes may name more traits ("wears glasses and a cap").
        notes = s.notes.lower()
        for t, words in (("glasses", ("glasses", "spectacles")), ("beard", ("beard",)), ("mustache", ("mustache", "moustache")),
                         ("earrings", ("earring",)), ("mole", ("mole",)), ("bandage", ("bandage", "plaster")), ("scar", ("scar",))):
            if any(w in notes for w in words):
                s.traits.add(t)
        if s.sex == "female":
            s.traits -= {"beard", "mustache"}
        s.expression = Expression(s.notes)
        s.props = Props(s.role)
        if s.props & HEADWEAR:
            s.traits -= {"hat", "cap"}      # the role's own headwear instead
        if "miko" in s.props:
            s.clothes_color = "white"
        return s


# Words of a suspect's notes → the face they make; the first that matches wins,
# so mixed notes ("arrogant but frightened", "a forced calm smile") read by
# what shows most.
EXPRESSIONS = [
    ("forced", r"forced|too-calm|too calm|strained|tense smile"),
    ("afraid", r"frighten|scared|shaken|trembl|pale|shocked|bewilder|startled"),
    ("sad", r"crying|tearful|tears|grief|grieving|red eyes|eyes red|mourning|sorrow"),
    ("worried", r"worried|anxious|nervous|restless|uneasy|sleepless|tired|exhausted"),
    ("angry", r"angry|defian|irritat|hostile|furious|scowl|gruff|sullen|stern|hard silent|glare"),
    ("smug", r"smug|arrogant|self-assured|confident|salesman|politician|smirk|sly|proud"),
    ("smile", r"smil|cheerful|kindly|friendly|warm|gentle|jovial|kind\b|eager|honest"),
    ("cool", r"composed|calm|cool|guarded|watchful|observant|serious|earnest|precise|upright|neat|quiet"),
]


def Expression(notes):
    """The expression the notes describe, or "neutral"."""
    text = notes.lower()
    for name, pattern in EXPRESSIONS:
        if re.search(pattern, text):
            return name
    return "neutral"


def _Ink(fill, w=S.LINE, **kw):
    return dict(fill=fill, stroke=S.INK, stroke_width=w, stroke_linejoin="round", **kw)


class _Face:
    """Head geometry derived from sex, age and build."""

    def __init__(self, s):
        female = s.sex == "female"
        young = s.age < 16
        self.cx, self.cy = 256.0, 250.0
        rx, ry = 90.0, 116.0
        if female:
            rx, ry = rx * 0.93, ry * 0.96
        if s.build == "heavy":
            rx *= 1.13
        elif s.build == "slim":
            rx *= 0.93
            ry *= 1.02
        elif s.build == "athletic":
            rx *= 1.03
        if young:
            rx, ry = rx * 0.98, ry * 0.9
        # One of five face shapes. The seed is "case/suspect": suspects of one
        # case step through the shapes from a start the case picks, so no two
        # of them share a face shape.
        case_key, _, index = s.seed.rpartition("/")
        k = int(index) if index.isdigit() else 0

        def Pick(name, n, step=1):
            return (HashIndex(case_key + name, n) + step * k) % n
        self.shape = ("oval", "round", "long", "square", "heart")[Pick("shape", 5)]
        jaw_k, chin_k = 1.0, 1.0
        if self.shape == "round":
            rx, ry, jaw_k = rx * 1.06, ry * 0.94, 1.12
        elif self.shape == "long":
            rx, ry, chin_k = rx * 0.92, ry * 1.08, 0.9
        elif self.shape == "square":
            jaw_k, chin_k = 1.2, 1.5
        elif self.shape == "heart":
            jaw_k, chin_k = 0.84, 0.6
        self.rx, self.ry = rx, ry
        self.jaw = rx * (0.72 if female else 0.86) * (1.1 if s.build in ("heavy", "athletic") else 1.0) * jaw_k
        self.chin = rx * (0.22 if female or young else 0.36) * chin_k
        self.female, self.young = female, young
        # Features that vary from face to face: eye shape and spacing, nose, mouth.
        self.eye = ("almond", "round", "narrow", "droopy", "upturned")[Pick("eye", 5, 2)]
        self.eye_gap = 0.36 + 0.08 * Pick("gap", 3) / 2
        self.nose = ("straight", "button", "broad", "hooked")[Pick("nose", 4, 3)]
        self.mouth_w = (0.26, 0.31, 0.37)[Pick("mouth", 3)]

    def Outline(self):
        cx, cy, rx, ry, jw, ch = self.cx, self.cy, self.rx, self.ry, self.jaw, self.chin
        return (f"M{cx} {cy - ry} C{cx + rx * 0.56} {cy - ry} {cx + rx} {cy - ry * 0.62} {cx + rx} {cy - ry * 0.1} "
                f"C{cx + rx} {cy + ry * 0.36} {cx + jw} {cy + ry * 0.7} {cx + ch} {cy + ry * 0.95} "
                f"Q{cx} {cy + ry * 1.04} {cx - ch} {cy + ry * 0.95} "
                f"C{cx - jw} {cy + ry * 0.7} {cx - rx} {cy + ry * 0.36} {cx - rx} {cy - ry * 0.1} "
                f"C{cx - rx} {cy - ry * 0.62} {cx - rx * 0.56} {cy - ry} {cx} {cy - ry} Z")


def _ClothesColour(s):
    if s.clothes == "lab_coat":
        return S.Mix(S.PAPER, S.MIST, 0.4)
    return S.ColourWord(s.clothes_color, S.STEEL)


def _Torso(s, f):
    """Neck, shoulders and clothes. Returns (back, front) element lists."""
    cx = f.cx
    widths = {"slim": 330, "average": 370, "heavy": 440, "athletic": 420, "small": 310}
    sw = widths.get(s.build, 370) * (0.9 if f.female else 1.0) * (0.88 if f.young else 1.0)
    top = f.cy + f.ry + 58
    neck_w = f.rx * (0.62 if f.female else 0.78) * (1.2 if s.build == "heavy" else 1.0)
    skin = SKINS[HashIndex(s.seed, len(SKINS))]
    c = _ClothesColour(s)
    dark = S.Mix(c, S.INK, 0.35)
    light = S.Mix(c, S.PAPER, 0.25)
    out = [Rect(cx - neck_w / 2, f.cy + f.ry * 0.55, neck_w, top - f.cy - f.ry * 0.55 + 40, **_Ink(skin)),
           Path(f"M{cx - neck_w / 2} {top - 6} Q{cx} {top + 40} {cx + neck_w / 2} {top - 6} L{cx + neck_w / 2} {top - 40} Q{cx} {top} {cx - neck_w / 2} {top - 40} Z",
                fill=S.INK, opacity=0.25)]
    body = (f"M{cx - sw / 2 - 10} 660 L{cx - sw / 2} {top + 90} Q{cx - sw / 2 + 6} {top + 8} {cx - sw / 2 + 100} {top - 6} "
            f"L{cx + sw / 2 - 100} {top - 6} Q{cx + sw / 2 - 6} {top + 8} {cx + sw / 2} {top + 90} L{cx + sw / 2 + 10} 660 Z")
    kind = s.clothes
    if kind == "school_uniform" and f.female:
        kind = "sailor"
    base = c if kind not in ("apron",) else S.Mix(S.PAPER, S.FOG, 0.3)
    out.append(Path(body, **_Ink(base)))
    n2 = neck_w / 2
    if kind in ("suit", "lab_coat", "coat", "jacket"):
        # A lab coat is white; the brief's colour goes to the shirt beneath.
        inner = S.ColourWord(s.clothes_color, S.STEEL) if kind == "lab_coat" else S.PAPER
        out.append(Poly([(cx - n2 - 6, top - 8), (cx + n2 + 6, top - 8), (cx + 20, 660), (cx - 20, 660)], **_Ink(inner if kind != "jacket" else S.Mix(S.INK, c, 0.4))))
        if kind in ("suit", "lab_coat"):
            tie = S.Mix(S.ACCENT, S.UMBER, 0.45) if HashIndex(s.seed + "t", 2) else dark
            out.append(Poly([(cx - 12, top + 12), (cx + 12, top + 12), (cx + 20, 600), (cx, 630), (cx - 20, 600)], **_Ink(tie, S.LINE_FINE)))
            out.append(Poly([(cx - 14, top - 6), (cx + 14, top - 6), (cx + 10, top + 14), (cx - 10, top + 14)], **_Ink(tie, S.LINE_FINE)))
        lap = dark if kind != "lab_coat" else S.Mix(c, S.FOG, 0.4)
        big = 1.5 if kind == "coat" else 1.0
        for d in (-1, 1):
            out.append(Poly([(cx + d * (n2 + 6), top - 10), (cx + d * (n2 + 60 * big), top + 4), (cx + d * (n2 + 40 * big), top + 80 * big),
                             (cx + d * (n2 + 70 * big), top + 110 * big), (cx + d * 22, 640)], **_Ink(lap)))
        if kind == "coat":
            for k in range(3):
                out += [Circle(cx - 50, 560 + k * 40, 7, fill=S.UMBER), Circle(cx + 50, 560 + k * 40, 7, fill=S.UMBER)]
        if kind == "jacket":
            out.append(Line(cx, top + 30, cx, 660, stroke=S.FOG, stroke_width=4))
    elif kind == "shirt":
        out += [Poly([(cx - n2 - 4, top - 12), (cx, top + 40), (cx - n2 - 40, top + 46)], **_Ink(light)),
                Poly([(cx + n2 + 4, top - 12), (cx, top + 40), (cx + n2 + 40, top + 46)], **_Ink(light)),
                Line(cx, top + 40, cx, 660, stroke=dark, stroke_width=3),
                *(Circle(cx + 8, top + 80 + k * 50, 4, fill=light) for k in range(3))]
    elif kind == "sweater":
        out += [Path(f"M{cx - n2 - 10} {top - 8} Q{cx} {top + 50} {cx + n2 + 10} {top - 8}", fill="none", stroke=dark, stroke_width=22),
                *(Line(cx + k * 40, top + 70, cx + k * 40, 660, stroke=dark, stroke_width=2, opacity=0.6) for k in range(-4, 5))]
    elif kind == "uniform":
        out += [Rect(cx - n2 - 8, top - 24, neck_w + 16, 34, **_Ink(dark)), Line(cx, top + 10, cx, 660, stroke=dark, stroke_width=4),
                *(Circle(cx + 14, top + 50 + k * 45, 7, fill=S.PARCHMENT) for k in range(4)),
                Path(f"M{cx + 70} {top + 50} l40 0 l0 40 l-20 14 l-20 -14 Z", **_Ink(S.PARCHMENT, S.LINE_FINE)),
                Rect(cx - sw / 2 + 40, top + 4, 80, 18, fill=dark), Rect(cx + sw / 2 - 120, top + 4, 80, 18, fill=dark)]
    elif kind == "school_uniform":
        out += [Rect(cx - n2 - 8, top - 26, neck_w + 16, 36, **_Ink(dark)), *(Circle(cx, top + 40 + k * 50, 7, fill=S.PARCHMENT) for k in range(4))]
    elif kind == "sailor":
        out += [Poly([(cx - n2 - 70, top), (cx + n2 + 70, top), (cx, top + 150)], **_Ink(dark)),
                Poly([(cx - n2 - 10, top - 6), (cx + n2 + 10, top - 6), (cx, top + 110)], **_Ink(skin)),
                Path(f"M{cx - n2 - 56} {top + 10} L{cx} {top + 136} L{cx + n2 + 56} {top + 10}", fill="none", stroke=S.PAPER, stroke_width=4),
                Poly([(cx - 26, top + 110), (cx + 26, top + 110), (cx + 12, top + 180), (cx - 12, top + 180)], **_Ink(S.Mix(S.ACCENT, S.UMBER, 0.3)))]
    elif kind == "apron":
        out += [Path(f"M{cx - 90} 660 L{cx - 80} {top + 70} L{cx + 80} {top + 70} L{cx + 90} 660 Z", **_Ink(c)),
                Line(cx - 80, top + 70, cx - n2 - 30, top, stroke=c, stroke_width=14), Line(cx + 80, top + 70, cx + n2 + 30, top, stroke=c, stroke_width=14),
                Rect(cx - 40, top + 130, 80, 50, **_Ink(S.Mix(c, S.INK, 0.2), S.LINE_FINE))]
    elif kind == "kimono":
        eri = S.PAPER
        out += [Poly([(cx - n2 - 24, top - 10), (cx + 30, 640), (cx + 4, 660), (cx - n2 - 50, top)], **_Ink(eri)),
                Poly([(cx + n2 + 24, top - 10), (cx - 30, 640), (cx - 4, 660), (cx + n2 + 50, top)], **_Ink(eri)),
                Rect(cx - sw / 2 + 10, 600, sw - 20, 60, **_Ink(S.Mix(S.PARCHMENT, S.SEPIA, 0.3)))]
    elif kind == "dress":
        out += [Path(f"M{cx - n2 - 36} {top - 8} Q{cx} {top + 90} {cx + n2 + 36} {top - 8} Z", **_Ink(skin)),
                Path(f"M{cx - n2 - 36} {top - 8} Q{cx} {top + 90} {cx + n2 + 36} {top - 8}", fill="none", stroke=light, stroke_width=6)]
        if "necklace" in s.notes.lower() or HashIndex(s.seed + "n", 3) == 0:
            out.append(Path(f"M{cx - n2} {top} Q{cx} {top + 50} {cx + n2} {top}", fill="none", stroke=S.PAPER, stroke_width=4, stroke_dasharray="5 4"))
    elif kind == "tshirt":
        out += [Path(f"M{cx - n2 - 8} {top - 8} Q{cx} {top + 36} {cx + n2 + 8} {top - 8}", fill="none", stroke=dark, stroke_width=10),
                Line(cx - sw / 2 + 40, top + 60, cx - sw / 2 + 60, 660, stroke=dark, stroke_width=3),
                Line(cx + sw / 2 - 40, top + 60, cx + sw / 2 - 60, 660, stroke=dark, stroke_width=3)]
    elif kind == "work_clothes":
        out += [Rect(cx - n2 - 10, top - 20, neck_w + 20, 30, **_Ink(dark)), Line(cx, top + 10, cx, 660, stroke=S.FOG, stroke_width=5),
                Rect(cx + 50, top + 70, 70, 60, **_Ink(dark, S.LINE_FINE)), Rect(cx - 120, top + 76, 70, 26, fill=S.PAPER, opacity=0.8)]
    return out


def HashIndex(seed, n):
    """A stable small number from a seed string (0 .. n-1)."""
    return int(hashlib.sha256(seed.encode()).hexdigest()[:8], 16) % n


def _HairBack(s, f, hc):
    cx, cy, rx, ry = f.cx, f.cy, f.rx, f.ry
    out = []
    if s.hair == "long":
        out.append(Path(f"M{cx - rx * 1.12} {cy - ry * 0.3} C{cx - rx * 1.3} {cy + ry * 0.8} {cx - rx * 1.4} {cy + ry * 1.6} {cx - rx * 1.2} {cy + ry * 2.3} "
                        f"L{cx + rx * 1.2} {cy + ry * 2.3} C{cx + rx * 1.4} {cy + ry * 1.6} {cx + rx * 1.3} {cy + ry * 0.8} {cx + rx * 1.12} {cy - ry * 0.3} Z", **_Ink(hc)))
    elif s.hair == "bob":
        out.append(Path(f"M{cx - rx * 1.16} {cy - ry * 0.4} L{cx - rx * 1.2} {cy + ry * 0.78} L{cx + rx * 1.2} {cy + ry * 0.78} L{cx + rx * 1.16} {cy - ry * 0.4} Z", **_Ink(hc)))
    elif s.hair == "ponytail":
        out.append(Path(f"M{cx + rx * 0.6} {cy - ry * 0.7} C{cx + rx * 1.8} {cy - ry * 0.6} {cx + rx * 1.7} {cy + ry * 0.8} {cx + rx * 1.3} {cy + ry * 1.4} "
                        f"C{cx + rx * 1.2} {cy + ry * 0.6} {cx + rx * 1.1} {cy - ry * 0.1} {cx + rx * 0.7} {cy - ry * 0.3} Z", **_Ink(hc)))
    elif s.hair == "bun":
        out.append(Circle(cx, cy - ry * 1.02, rx * 0.42, **_Ink(hc)))
    elif s.hair == "curly":
        for k in range(11):
            a = math.pi * (0.95 + k * 1.1 / 10)
            out.append(Circle(cx + rx * 1.12 * math.cos(a), cy - ry * 0.15 + ry * 1.0 * math.sin(a), rx * 0.3, **_Ink(hc)))
    return out


def _HairFront(s, f, hc):
    cx, cy, rx, ry = f.cx, f.cy, f.rx, f.ry
    dark = S.Mix(hc, S.INK, 0.35)
    cap_top = (f"M{cx - rx * 1.04} {cy - ry * 0.02} C{cx - rx * 1.14} {cy - ry * 1.44} {cx + rx * 1.14} {cy - ry * 1.44} {cx + rx * 1.04} {cy - ry * 0.02} ")
    h = s.hair
    if h == "bald":
        if s.age >= 35:
            return [Path(f"M{cx - rx * 1.02} {cy + ry * 0.1} Q{cx - rx * 1.08} {cy - ry * 0.4} {cx - rx * 0.8} {cy - ry * 0.5} L{cx - rx * 0.86} {cy - ry * 0.1} Z", fill=hc, opacity=0.9),
                    Path(f"M{cx + rx * 1.02} {cy + ry * 0.1} Q{cx + rx * 1.08} {cy - ry * 0.4} {cx + rx * 0.8} {cy - ry * 0.5} L{cx + rx * 0.86} {cy - ry * 0.1} Z", fill=hc, opacity=0.9),
                    Path(f"M{cx - rx * 0.4} {cy - ry * 0.8} Q{cx} {cy - ry * 0.95} {cx + rx * 0.3} {cy - ry * 0.85}", fill="none", stroke=S.PAPER, stroke_width=6, opacity=0.5)]
        return []
    if h == "crew":
        d = cap_top + f"L{cx + rx * 0.92} {cy - ry * 0.32} Q{cx} {cy - ry * 0.88} {cx - rx * 0.92} {cy - ry * 0.32} Z"
        return [Path(d, **_Ink(hc, S.LINE_FINE)), Path(d, fill="none", stroke=dark, stroke_width=2, stroke_dasharray="3 6")]
    if h == "swept":
        d = cap_top + (f"L{cx + rx * 0.95} {cy - ry * 0.3} Q{cx + rx * 0.7} {cy - ry * 0.75} {cx + rx * 0.1} {cy - ry * 0.7} "
                       f"Q{cx - rx * 0.6} {cy - ry * 0.55} {cx - rx * 0.9} {cy - ry * 0.2} Z")
        return [Path(d, **_Ink(hc)), Path(f"M{cx + rx * 0.6} {cy - ry * 0.95} Q{cx - rx * 0.1} {cy - ry * 0.9} {cx - rx * 0.7} {cy - ry * 0.4}", fill="none", stroke=dark, stroke_width=4)]
    if h == "bob":
        d = (f"M{cx - rx * 1.1} {cy + ry * 0.78} L{cx - rx * 1.16} {cy - ry * 0.3} C{cx - rx * 1.16} {cy - ry * 1.46} {cx + rx * 1.16} {cy - ry * 1.46} {cx + rx * 1.16} {cy - ry * 0.3} "
             f"L{cx + rx * 1.1} {cy + ry * 0.78} L{cx + rx * 0.86} {cy + ry * 0.78} L{cx + rx * 0.9} {cy - ry * 0.34} L{cx - rx * 0.9} {cy - ry * 0.34} L{cx - rx * 0.86} {cy + ry * 0.78} Z")
        return [Path(d, **_Ink(hc))]
    if h == "long":
        d = (f"M{cx - rx * 1.1} {cy + ry * 0.9} L{cx - rx * 1.1} {cy - ry * 0.3} C{cx - rx * 1.14} {cy - ry * 1.46} {cx + rx * 1.14} {cy - ry * 1.46} {cx + rx * 1.1} {cy - ry * 0.3} "
             f"L{cx + rx * 1.1} {cy + ry * 0.9} L{cx + rx * 0.9} {cy + ry * 0.9} Q{cx + rx * 0.95} {cy - ry * 0.4} {cx + rx * 0.05} {cy - ry * 0.78} "
             f"Q{cx - rx * 0.95} {cy - ry * 0.4} {cx - rx * 0.9} {cy + ry * 0.9} Z")
        return [Path(d, **_Ink(hc)), Line(cx + rx * 0.05, cy - ry * 0.78, cx + rx * 0.1, cy - ry * 1.05, stroke=dark, stroke_width=3)]
    if h in ("ponytail", "bun"):
        d = cap_top + f"L{cx + rx * 0.96} {cy - ry * 0.25} Q{cx + rx * 0.6} {cy - ry * 0.8} {cx} {cy - ry * 0.78} Q{cx - rx * 0.6} {cy - ry * 0.8} {cx - rx * 0.96} {cy - ry * 0.25} Z"
        return [Path(d, **_Ink(hc)), Path(f"M{cx - rx * 0.3} {cy - ry * 0.8} Q{cx} {cy - ry * 1.0} {cx + rx * 0.5} {cy - ry * 0.9}", fill="none", stroke=dark, stroke_width=3)]
    if h == "curly":
        out = [Path(cap_top + f"L{cx + rx * 0.9} {cy - ry * 0.35} Q{cx} {cy - ry * 0.7} {cx - rx * 0.9} {cy - ry * 0.35} Z", **_Ink(hc))]
        for k in range(7):
            a = math.pi * (1.1 + k * 0.8 / 6)
            out.append(Circle(cx + rx * 0.8 * math.cos(a), cy - ry * 0.4 + ry * 0.5 * math.sin(a), rx * 0.2, **_Ink(hc, S.LINE_FINE)))
        return out
    # short
    d = cap_top + (f"L{cx + rx * 0.94} {cy - ry * 0.1} L{cx + rx * 0.88} {cy - ry * 0.4} Q{cx + rx * 0.4} {cy - ry * 0.66} {cx - rx * 0.1} {cy - ry * 0.56} "
                   f"Q{cx - rx * 0.6} {cy - ry * 0.6} {cx - rx * 0.88} {cy - ry * 0.4} L{cx - rx * 0.94} {cy - ry * 0.1} Z")
    return [Path(d, **_Ink(hc))]


# Brow lift at the inner and outer ends (negative is up), upper-lid droop,
# mouth corner curve (positive is down), mouth open, per expression.
_EXPRESSION_SHAPES = {
    "neutral": (0, 0, 0.0, 0, False), "cool": (2, 0, 0.25, 1, False),
    "smile": (0, -2, 0.0, -9, False), "forced": (-4, 2, 0.0, -6, False),
    "worried": (-9, 4, 0.1, 4, False), "afraid": (-12, -4, -0.15, 3, True),
    "sad": (-10, 6, 0.3, 8, False), "angry": (9, -6, 0.2, 5, False), "smug": (2, -4, 0.3, -5, False),
}


def _Eye(f, ex, ey, ew, d, droop):
    """One eye: white, iris and lid line in the face's eye shape; d is -1 left, 1 right."""
    eh = ew * {"almond": 0.55, "round": 0.72, "narrow": 0.38, "droopy": 0.55, "upturned": 0.5}[f.eye]
    tilt = {"droopy": 5, "upturned": -5}.get(f.eye, 0) * d      # the outer corner lower or higher
    x0, x1 = ex - ew * 1.05, ex + ew * 1.05
    y0, y1 = ey - tilt * (-d), ey + tilt * d
    if d < 0:
        y0, y1 = ey + tilt * -d, ey - tilt * -d
    out = [Path(f"M{x0} {y0} Q{ex} {ey - eh * 1.7} {x1} {y1} Q{ex} {ey + eh * 1.5} {x0} {y0} Z", fill=S.PAPER, stroke=S.INK, stroke_width=2.5),
           Circle(ex + d * 1.5, ey + 1, ew * 0.42, fill=S.Mix(S.INK, S.SEPIA, 0.3)),
           Circle(ex + d * 1.5 - 3, ey - 2, ew * 0.12, fill=S.PAPER)]
    lid = ey - eh * 1.7 * (1 - 2 * max(0.0, droop))
    out.append(Path(f"M{x0 - 2} {y0} Q{ex} {lid} {x1 + 2} {y1}", fill="none", stroke=S.INK, stroke_width=5 if f.female else 3.5, stroke_linecap="round"))
    if droop > 0:    # a heavy upper lid over the iris
        out.append(Path(f"M{x0} {y0} Q{ex} {ey - eh * 1.7} {x1} {y1} Q{ex} {lid} {x0} {y0} Z", fill=S.Mix(S.SEPIA, S.PARCHMENT, 0.4), stroke=S.INK, stroke_width=2))
    return out


def _Features(s, f, hc, skin):
    cx, cy, rx, ry = f.cx, f.cy, f.rx, f.ry
    out = []
    ey = cy + ry * 0.02
    ew = rx * (0.2 if f.young else 0.17) * (1.08 if f.eye == "round" else 1.0)
    brow_c = S.Mix(hc, S.INK, 0.3) if s.hair != "bald" else S.Mix(S.SEPIA, S.INK, 0.4)
    if s.age >= 65:
        brow_c = S.Mix(brow_c, S.MIST, 0.5)
    inner, outer, droop, corner, open_ = _EXPRESSION_SHAPES.get(s.expression, _EXPRESSION_SHAPES["neutral"])
    wrinkle = dict(fill="none", stroke=S.SEPIA, stroke_width=2.5, stroke_linecap="round")
    for d in (-1, 1):
        ex = cx + d * rx * f.eye_gap * 1.1
        out += _Eye(f, ex, ey, ew, d, droop + (0.15 if s.age >= 70 else 0.0))
        bw = 8 if not f.female else 4.5
        by = ey - ry * (0.22 if not f.female else 0.26)
        # The smug face lifts one brow only.
        lift = (-8 if d > 0 else 0) if s.expression == "smug" else 0
        out.append(Path(f"M{ex - d * ew * 1.3} {by + 4 + inner} Q{ex} {by - 10 + (inner + outer) / 2 + lift} {ex + d * ew * 1.4} {by + outer + lift}",
                        fill="none", stroke=brow_c, stroke_width=bw, stroke_linecap="round"))
        if s.age >= 50:      # crow's feet at the outer corner
            for k in (-1, 0, 1):
                out.append(Line(ex + d * ew * 1.25, ey + k * 6, ex + d * ew * 1.7, ey + k * 11, **dict(wrinkle, opacity=0.6)))
        if s.age >= 55 or s.expression in ("worried", "sad"):
            out.append(Path(f"M{ex - ew} {ey + ew * 0.9} Q{ex} {ey + ew * 1.4} {ex + ew} {ey + ew * 0.9}", **dict(wrinkle, opacity=0.7)))
    if s.expression in ("angry", "worried", "afraid"):   # the furrow between the brows
        for d in (-1, 1):
            out.append(Line(cx + d * 7, ey - ry * 0.2, cx + d * 5, ey - ry * 0.1, **dict(wrinkle, opacity=0.8)))
    nose_c = dict(fill="none", stroke=S.Mix(S.SEPIA, S.INK, 0.3), stroke_width=3.5, stroke_linecap="round")
    n = (0.36 if not f.young else 0.3) + (0.05 if f.nose == "hooked" else -0.05 if f.nose == "button" else 0)
    nw = rx * (0.16 if f.nose == "broad" else 0.1)
    if f.nose == "hooked":
        out.append(Path(f"M{cx + 4} {cy + ry * 0.02} Q{cx + rx * 0.2} {cy + ry * (n - 0.1)} {cx + rx * 0.1} {cy + ry * (n + 0.04)} Q{cx} {cy + ry * (n + 0.08)} {cx - nw} {cy + ry * (n + 0.03)}", **nose_c))
    else:
        out.append(Path(f"M{cx + 2} {cy + ry * 0.06} Q{cx + rx * 0.12} {cy + ry * n} {cx + rx * 0.08} {cy + ry * (n + 0.04)} Q{cx} {cy + ry * (n + 0.08)} {cx - nw} {cy + ry * (n + 0.03)}", **nose_c))
    if f.nose == "broad":
        out.append(Path(f"M{cx + nw} {cy + ry * (n - 0.02)} q8 6 0 14", **nose_c))
    my = cy + ry * 0.62
    mw = rx * f.mouth_w * (0.9 if f.female else 1.0)
    side = -4 if s.expression == "smug" else 0          # the smirk lifts one corner
    if open_:
        out.append(Ellipse(cx, my + 4, mw * 0.5, 12, fill=S.Mix(S.INK, S.ACCENT, 0.2), stroke=S.INK, stroke_width=2.5))
    elif f.female:
        lip = S.Mix(S.ACCENT, S.PARCHMENT, 0.45)
        out.append(Path(f"M{cx - mw} {my + corner * 0.6} Q{cx} {my - 10 - corner * 0.5} {cx + mw} {my + corner * 0.6 + side} Q{cx} {my + 14 - corner * 0.8} {cx - mw} {my + corner * 0.6} Z",
                        fill=lip, stroke=S.INK, stroke_width=2))
    else:
        out.append(Path(f"M{cx - mw} {my + corner} Q{cx} {my - corner * 0.9} {cx + mw} {my + corner + side}", fill="none", stroke=S.INK, stroke_width=4, stroke_linecap="round"))
        out.append(Path(f"M{cx - mw * 0.4} {my + 12} Q{cx} {my + 16} {cx + mw * 0.4} {my + 12}", fill="none", stroke=S.SEPIA, stroke_width=2.5, opacity=0.6))
    if s.age >= 40 or s.expression in ("smile", "forced", "smug"):
        for d in (-1, 1):
            out.append(Path(f"M{cx + d * rx * 0.2} {cy + ry * 0.38} Q{cx + d * rx * 0.36} {cy + ry * 0.55} {cx + d * rx * 0.32} {cy + ry * 0.72}", **dict(wrinkle,
                            opacity=0.45 if s.age < 40 else 0.6 if s.age < 60 else 0.9)))
    if s.age >= 60:
        for k in range(3 if s.age < 75 else 4):
            y = cy - ry * (0.42 + k * 0.1)
            out.append(Path(f"M{cx - rx * 0.4} {y} Q{cx} {y - 8} {cx + rx * 0.4} {y}", **dict(wrinkle, stroke_width=2, opacity=0.6)))
    if s.age >= 68:          # jowls
        for d in (-1, 1):
            out.append(Path(f"M{cx + d * rx * 0.5} {cy + ry * 0.7} Q{cx + d * rx * 0.5} {cy + ry * 0.9} {cx + d * rx * 0.3} {cy + ry * 0.95}", **dict(wrinkle, opacity=0.7)))
    if s.build == "heavy":
        out.append(Path(f"M{cx - rx * 0.35} {cy + ry * 1.02} Q{cx} {cy + ry * 1.14} {cx + rx * 0.35} {cy + ry * 1.02}", fill="none", stroke=S.SEPIA, stroke_width=3, opacity=0.7))
    if s.expression == "afraid":     # a bead of sweat
        out.append(Path(f"M{cx - rx * 0.75} {cy - ry * 0.35} q-8 14 0 20 q8 -6 0 -20 Z", fill=S.MIST, stroke=S.INK, stroke_width=1.5))
    return out


def _Traits(s, f, hc):
    cx, cy, rx, ry = f.cx, f.cy, f.rx, f.ry
    out = []
    ey = cy + ry * 0.02
    t = s.traits
    if "beard" in t:
        out.append(Path(f"M{cx - rx * 0.98} {cy + ry * 0.1} C{cx - rx * 0.9} {cy + ry * 0.9} {cx - rx * 0.4} {cy + ry * 1.2} {cx} {cy + ry * 1.2} "
                        f"C{cx + rx * 0.4} {cy + ry * 1.2} {cx + rx * 0.9} {cy + ry * 0.9} {cx + rx * 0.98} {cy + ry * 0.1} "
                        f"L{cx + rx * 0.8} {cy + ry * 0.3} Q{cx + rx * 0.5} {cy + ry * 0.5} {cx + rx * 0.35} {cy + ry * 0.62} Q{cx} {cy + ry * 0.5} {cx - rx * 0.35} {cy + ry * 0.62} "
                        f"Q{cx - rx * 0.5} {cy + ry * 0.5} {cx - rx * 0.8} {cy + ry * 0.3} Z", **_Ink(hc, S.LINE_FINE)))
        out.append(Path(f"M{cx - rx * 0.25} {cy + ry * 0.7} Q{cx} {cy + ry * 0.76} {cx + rx * 0.25} {cy + ry * 0.7}", fill="none", stroke=S.INK, stroke_width=4))
    if "mustache" in t or "beard" in t:
        out.append(Path(f"M{cx} {cy + ry * 0.5} Q{cx - rx * 0.3} {cy + ry * 0.44} {cx - rx * 0.42} {cy + ry * 0.62} Q{cx - rx * 0.2} {cy + ry * 0.56} {cx} {cy + ry * 0.58} "
                        f"Q{cx + rx * 0.2} {cy + ry * 0.56} {cx + rx * 0.42} {cy + ry * 0.62} Q{cx + rx * 0.3} {cy + ry * 0.44} {cx} {cy + ry * 0.5} Z", **_Ink(hc, S.LINE_FINE)))
    if "scar" in t:
        x0, y0 = cx - rx * 0.62, cy + ry * 0.12
        out.append(Line(x0, y0, x0 + rx * 0.3, y0 + ry * 0.36, stroke=S.Mix(S.ACCENT, S.SEPIA, 0.4), stroke_width=5, stroke_linecap="round"))
        for k in range(3):
            px, py = x0 + rx * 0.3 * (k + 0.7) / 3.3, y0 + ry * 0.36 * (k + 0.7) / 3.3
            out.append(Line(px - 9, py + 5, px + 9, py - 5, stroke=S.Mix(S.ACCENT, S.SEPIA, 0.4), stroke_width=2.5))
    if "mole" in t:
        out.append(Circle(cx + rx * 0.42, cy + ry * 0.5, 5, fill=S.Mix(S.UMBER, S.INK, 0.3)))
    if "bandage" in t:
        out.append(Group([Rect(cx + rx * 0.25, cy - ry * 0.62, rx * 0.52, ry * 0.2, rx=6, **_Ink(S.PAPER, S.LINE_FINE)),
                          Line(cx + rx * 0.38, cy - ry * 0.6, cx + rx * 0.38, cy - ry * 0.44, stroke=S.FOG, stroke_width=2),
                          Line(cx + rx * 0.64, cy - ry * 0.6, cx + rx * 0.64, cy - ry * 0.44, stroke=S.FOG, stroke_width=2)],
                         transform=f"rotate(-14 {cx + rx * 0.5} {cy - ry * 0.52})"))
    if "earrings" in t:
        for d in (-1, 1):
            out += [Line(cx + d * rx * 1.0, cy + ry * 0.28, cx + d * rx * 1.0, cy + ry * 0.4, stroke=S.PARCHMENT, stroke_width=3),
                    Circle(cx + d * rx * 1.0, cy + ry * 0.45, 8, **_Ink(S.PARCHMENT, 2))]
    if "glasses" in t:
        gw, gh = rx * 0.36, ry * 0.2
        for d in (-1, 1):
            ex = cx + d * rx * 0.4
            out.append(Rect(ex - gw / 2, ey - gh / 2, gw, gh, rx=10, fill=S.MIST, fill_opacity=0.18, stroke=S.INK, stroke_width=5))
            out.append(Line(ex + d * gw / 2, ey - 4, cx + d * rx * 0.98, ey - 10, stroke=S.INK, stroke_width=4))
        out.append(Path(f"M{cx - rx * 0.22} {ey - 4} Q{cx} {ey - 14} {cx + rx * 0.22} {ey - 4}", fill="none", stroke=S.INK, stroke_width=4))
    if "hat" in t:
        hc2 = S.Mix(S.ColourWord(s.clothes_color, S.SLATE), S.INK, 0.3)
        out += [Path(f"M{cx - rx * 0.85} {cy - ry * 0.6} Q{cx - rx * 0.9} {cy - ry * 1.5} {cx} {cy - ry * 1.42} Q{cx + rx * 0.9} {cy - ry * 1.5} {cx + rx * 0.85} {cy - ry * 0.6} Z", **_Ink(hc2)),
                Path(f"M{cx - rx * 0.86} {cy - ry * 0.72} L{cx + rx * 0.86} {cy - ry * 0.72} L{cx + rx * 0.85} {cy - ry * 0.6} L{cx - rx * 0.85} {cy - ry * 0.6} Z", fill=S.INK),
                Ellipse(cx, cy - ry * 0.6, rx * 1.55, ry * 0.13, **_Ink(hc2)),
                Path(f"M{cx - rx * 0.3} {cy - ry * 1.42} Q{cx} {cy - ry * 1.25} {cx + rx * 0.3} {cy - ry * 1.42}", fill="none", stroke=S.INK, stroke_width=3)]
    if "cap" in t:
        cc = S.Mix(S.ColourWord(s.clothes_color, S.STEEL), S.PAPER, 0.1)
        out += [Path(f"M{cx - rx * 1.02} {cy - ry * 0.45} C{cx - rx * 1.05} {cy - ry * 1.46} {cx + rx * 1.05} {cy - ry * 1.46} {cx + rx * 1.02} {cy - ry * 0.45} Z", **_Ink(cc)),
                Path(f"M{cx - rx * 0.95} {cy - ry * 0.45} Q{cx} {cy - ry * 0.6} {cx + rx * 1.0} {cy - ry * 0.45} Q{cx + rx * 0.5} {cy - ry * 0.22} {cx - rx * 0.9} {cy - ry * 0.4} Z", **_Ink(S.Mix(cc, S.INK, 0.3))),
                Circle(cx, cy - ry * 1.08, 8, fill=S.Mix(cc, S.INK, 0.3))]
    return out


# Relation words (the case text's 関係) → the costume and props of the role.
ROLE_PROPS = [
    (r"シェフ|料理長|料理人|板前|コック", {"toque"}),
    (r"車掌|駅長|駅員|運転士", {"peaked_cap"}),
    (r"警備員|甲板員|巡査|警官", {"peaked_cap"}),
    (r"看護師", {"nurse_cap"}),
    (r"医師|医者", {"stethoscope"}),
    (r"写真家|写真館", {"camera"}),
    (r"画家$|の画家|^画家", {"beret"}),
    (r"庭師|植木屋", {"headband"}),
    (r"執事|バーテンダー", {"bow_tie"}),
    (r"弁護士", {"lapel_badge"}),
    (r"巫女", {"miko"}),
]
HEADWEAR = {"toque", "peaked_cap", "nurse_cap", "beret", "headband"}


def Props(role):
    """The costume pieces and props the role's relation names (a set, maybe empty)."""
    out = set()
    for pattern, props in ROLE_PROPS:
        if re.search(pattern, role or ""):
            out |= props
    return out


def _RoleProps(s, f):
    """Headwear above the hair, and what the role carries on the chest."""
    cx, cy, rx, ry = f.cx, f.cy, f.rx, f.ry
    top = cy + ry + 58          # the shoulders' line, as in _Torso
    p = s.props
    out = []
    if "toque" in p:
        # A chef's tall white hat: a band round the brow, a pleated puff above.
        out += [Path(f"M{cx - rx * 0.9} {cy - ry * 0.9} C{cx - rx * 1.5} {cy - ry * 1.6} {cx - rx * 0.7} {cy - ry * 2.15} {cx} {cy - ry * 1.95} "
                     f"C{cx + rx * 0.7} {cy - ry * 2.15} {cx + rx * 1.5} {cy - ry * 1.6} {cx + rx * 0.9} {cy - ry * 0.9} Z", **_Ink(S.PAPER)),
                Rect(cx - rx * 0.92, cy - ry * 0.98, rx * 1.84, ry * 0.36, rx=8, **_Ink(S.Mix(S.PAPER, S.MIST, 0.4)))]
        out += [Line(cx + k * rx * 0.3, cy - ry * 1.0, cx + k * rx * 0.36, cy - ry * 1.75, stroke=S.FOG, stroke_width=2.5) for k in (-1, 0, 1)]
    if "peaked_cap" in p:
        cc = S.Mix(S.ColourWord(s.clothes_color, S.SLATE), S.INK, 0.35)
        out += [Path(f"M{cx - rx * 0.92} {cy - ry * 0.62} L{cx - rx * 1.12} {cy - ry * 1.12} Q{cx} {cy - ry * 1.32} {cx + rx * 1.12} {cy - ry * 1.12} "
                     f"L{cx + rx * 0.92} {cy - ry * 0.62} Z", **_Ink(cc)),
                Rect(cx - rx * 0.93, cy - ry * 0.76, rx * 1.86, ry * 0.16, fill=S.INK),
                Path(f"M{cx - rx * 0.9} {cy - ry * 0.62} Q{cx} {cy - ry * 0.36} {cx + rx * 0.9} {cy - ry * 0.62} Z", **_Ink(S.INK)),
                Circle(cx, cy - ry * 0.93, 13, **_Ink(S.PARCHMENT, S.LINE_FINE))]
    if "nurse_cap" in p:
        out += [Path(f"M{cx - rx * 0.6} {cy - ry * 0.95} L{cx - rx * 0.5} {cy - ry * 1.28} L{cx + rx * 0.5} {cy - ry * 1.28} L{cx + rx * 0.6} {cy - ry * 0.95} "
                     f"Q{cx} {cy - ry * 1.05} {cx - rx * 0.6} {cy - ry * 0.95} Z", **_Ink(S.PAPER)),
                Line(cx - rx * 0.52, cy - ry * 1.16, cx + rx * 0.52, cy - ry * 1.16, stroke=S.MIST, stroke_width=6)]
    if "beret" in p:
        bc = S.Mix(S.ACCENT, S.UMBER, 0.6)
        out += [Ellipse(cx - rx * 0.1, cy - ry * 0.92, rx * 1.1, ry * 0.3, transform=f"rotate(-8 {cx} {cy - ry * 0.92})", **_Ink(bc)),
                Circle(cx - rx * 0.1, cy - ry * 1.2, 8, fill=bc)]
    if "headband" in p:
        out += [Path(f"M{cx - rx * 1.0} {cy - ry * 0.6} Q{cx} {cy - ry * 0.78} {cx + rx * 1.0} {cy - ry * 0.6} L{cx + rx * 0.98} {cy - ry * 0.44} "
                     f"Q{cx} {cy - ry * 0.62} {cx - rx * 0.98} {cy - ry * 0.44} Z", **_Ink(S.Mix(S.PAPER, S.STEEL, 0.3))),
                Poly([(cx + rx * 0.95, cy - ry * 0.55), (cx + rx * 1.3, cy - ry * 0.75), (cx + rx * 1.25, cy - ry * 0.45)], **_Ink(S.Mix(S.PAPER, S.STEEL, 0.3)))]
    if "stethoscope" in p:
        out += [Path(f"M{cx - rx * 0.7} {top - 4} Q{cx - rx * 0.8} {top + 120} {cx - 10} {top + 170}", fill="none", stroke=S.INK, stroke_width=7),
                Path(f"M{cx + rx * 0.7} {top - 4} Q{cx + rx * 0.6} {top + 90} {cx + 30} {top + 150}", fill="none", stroke=S.INK, stroke_width=7),
                Circle(cx - 10, top + 180, 16, **_Ink(S.MIST))]
    if "camera" in p:
        out += [Line(cx - rx * 0.75, top, cx - rx * 0.55, top + 150, stroke=S.INK, stroke_width=8),
                Line(cx + rx * 0.75, top, cx + rx * 0.55, top + 150, stroke=S.INK, stroke_width=8),
                Rect(cx - 70, top + 140, 140, 84, rx=10, **_Ink(S.SLATE)),
                Circle(cx, top + 184, 30, **_Ink(S.INK)), Circle(cx, top + 184, 16, fill=S.MIST, opacity=0.6),
                Rect(cx + 30, top + 130, 26, 14, **_Ink(S.STEEL, S.LINE_FINE))]
    if "bow_tie" in p:
        bt = S.INK if "執事" in s.role else S.Mix(S.ACCENT, S.UMBER, 0.5)
        out += [Poly([(cx, top + 14), (cx - 40, top - 6), (cx - 40, top + 34)], **_Ink(bt, S.LINE_FINE)),
                Poly([(cx, top + 14), (cx + 40, top - 6), (cx + 40, top + 34)], **_Ink(bt, S.LINE_FINE)),
                Circle(cx, top + 14, 8, fill=bt)]
    if "lapel_badge" in p:
        out.append(Circle(cx - rx * 1.05, top + 70, 11, **_Ink(S.Mix(S.PARCHMENT, S.TAN, 0.3), S.LINE_FINE)))
    if "miko" in p:
        # A shrine maiden's red hakama below the white kimono.
        out.append(Rect(cx - 200, 600, 400, 60, **_Ink(S.Mix(S.ACCENT, S.UMBER, 0.4))))
    return out


def Figure(s, uid):
    """The suspect's head and shoulders, without background, in 512 × 640."""
    f = _Face(s)
    hc = HAIR_COLOURS.get(s.hair_color, HAIR_COLOURS["black"])
    skin = SKINS[HashIndex(s.seed, len(SKINS))]
    if s.age >= 70:
        skin = S.Mix(skin, S.PAPER, 0.2)
    out = _HairBack(s, f, hc)
    out += _Torso(s, f)
    for d in (-1, 1):
        out.append(Ellipse(f.cx + d * f.rx * 0.97, f.cy + f.ry * 0.08, 16, 28, **_Ink(skin)))
    outline = f.Outline()
    out.append(f'<clipPath id="{uid}face"><path d="{outline}"/></clipPath>')
    out.append(Path(outline, **_Ink(skin)))
    # Noir key light from the left: the right half of the face in shadow.
    out.append(Rect(f.cx + f.rx * 0.15, f.cy - f.ry * 1.2, f.rx * 1.2, f.ry * 2.4, fill=S.INK, opacity=0.16, clip_path=f"url(#{uid}face)"))
    out += _Features(s, f, hc, skin)
    out += _HairFront(s, f, hc)
    out += _Traits(s, f, hc)
    out += _RoleProps(s, f)
    # Fill the card (readable at list size); small people and children a little less.
    zoom = 1.1 * (0.94 if s.build == "small" or f.young else 1.0)
    return [Group(out, transform=f"translate(256 640) scale({zoom:.3f}) translate(-256 -640)")]


def _Background(uid, rng_key, w=S.CHARA_W, h=S.CHARA_H):
    defs = [LinearGradient(f"{uid}bg", [(0, S.SLATE, 1), (1, S.NIGHT, 1)]),
            RadialGradient(f"{uid}spot", [(0, S.PARCHMENT, 0.35), (1, S.PARCHMENT, 0)], cx=0.45, cy=0.35, r=0.55)]
    tilt = 18 + HashIndex(rng_key, 20)
    body = [Rect(0, 0, w, h, fill=f"url(#{uid}bg)"), Rect(0, 0, w, h, fill=f"url(#{uid}spot)")]
    # Venetian-blind shadows across the wall: the noir signature.
    stripes = [Rect(-400, y, w + 800, 26, fill=S.INK, opacity=0.22) for y in range(-200, h + 200, 70)]
    body.append(Group(stripes, transform=f"rotate({tilt} {w / 2} {h / 2})"))
    return defs, body


def _Frame(w=S.CHARA_W, h=S.CHARA_H):
    return [Rect(6, 6, w - 12, h - 12, fill="none", stroke=S.PARCHMENT, stroke_width=3, opacity=0.55),
            Rect(0, 0, w, h, fill="none", stroke=S.INK, stroke_width=12)]


def PortraitSvg(s, key):
    """A full portrait document for one suspect."""
    defs, body = _Background("p", key)
    body += Figure(s, "p")
    body += _Frame()
    return Document(S.CHARA_W, S.CHARA_H, defs, body)


def PairSvg(a, b, key):
    """Stage 40's fifth picture: both culprits in one scene. `a` sits at the
    keys of the piano in front; `b` stands behind him, a hand on his shoulder."""
    defs, body = _Background("q", key)
    # The one standing behind: smaller, higher, to the left, her lower half hidden by him.
    body.append(Group(Figure(b, "b"), transform="translate(176 590) scale(0.72) translate(-256 -640)"))
    body.append(Group(Figure(a, "a"), transform="translate(316 650) scale(0.84) translate(-256 -640)"))
    # Her sleeve and hand resting on his near shoulder.
    sleeve = S.Mix(_ClothesColour(b), S.INK, 0.15)
    skin = SKINS[HashIndex(b.seed, len(SKINS))]
    body += [Path("M60 560 Q110 470 190 468 L200 500 Q130 510 96 590 Z", **_Ink(sleeve)),
             Ellipse(214, 484, 34, 20, transform="rotate(-12 214 484)", **_Ink(skin)),
             *(Line(222 + 8 * k, 476 + 2 * k, 236 + 8 * k, 492 + 2 * k, stroke=S.INK, stroke_width=2) for k in range(3))]
    # The piano in front of them: its black fallboard and keys along the foot.
    keys = [Rect(0, 586, S.CHARA_W, 54, **_Ink(S.INK)), Rect(0, 606, S.CHARA_W, 34, fill=S.PAPER)]
    keys += [Line(x, 606, x, 640, stroke=S.INK, stroke_width=2) for x in range(0, S.CHARA_W, 26)]
    keys += [Rect(x + 18, 606, 14, 20, fill=S.INK) for x in range(0, S.CHARA_W, 26) if (x // 26) % 7 not in (2, 6)]
    body += keys
    body += _Frame()
    return Document(S.CHARA_W, S.CHARA_H, defs, body)
