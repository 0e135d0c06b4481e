"""Particular objects a prop family would draw as the wrong thing: a board of
guests' name tags (not a clock), an open cool bag with an empty wrapping (not
a microwave), an ice bucket (not a wastebasket), a door standing open onto a
corridor, a string mop of thick limp cords (not a broom), a polished ornamental stone beside its empty stand, a pharmacy sign
on its bracket over a shop front, an inn's bath notice and the private bath's
tag, a chimney breast black with soot, a printed form on its envelope, a dry towel before a dry tub.

casewords.WORDS names the item each draws. Like details.py, each works in a
100-unit-wide box (`details._Unit`) and writes its words with
writing._Words; `legible` is True on the card, where the words are read and
the setting may be shown, and False in the scene, where the object is alone.
"""
import math

from . import style as S
from . import writing as Wr
from .details import _Unit
from .svg import Circle, Ellipse, Group, Line, Path, Poly, PolyLine, Rect

WOOD, WOOD_DARK = S.Mix(S.TAN, S.PARCHMENT, 0.25), S.Mix(S.SEPIA, S.UMBER, 0.3)


def NameTags(wr, box, sw, legible):
    """A wooden board of guests' name tags on pegs, two rows of three. One tag
    hangs turned to its red back (the guest is out), and a pencilled slip is
    tucked in the board's frame beside it with the words of wr.lines."""
    u = _Unit(box, 1.0, sw)
    shapes = [Rect(4, 6, 92, 62, rx=3, **u.Ink(WOOD_DARK)),
              Rect(8, 10, 84, 54, fill=S.Mix(S.SEPIA, S.TAN, 0.3), stroke=S.INK, stroke_width=u.sw * 0.4)]
    words = []
    names = ["権藤", "", "", "秋津", "", "奥寺"]
    for k, name in enumerate(names):
        c, r = k % 3, k // 3
        tx, ty = 14 + c * 26, 14 + r * 26
        out = name == "奥寺"
        shapes += [Circle(tx + 8, ty, 1.6, fill=S.INK),                                         # the peg
                   Rect(tx, ty + 2, 16, 20, rx=1.5, **u.Ink(S.ACCENT if out else WOOD, 0.6))]
        if not name:
            shapes.append(Line(tx + 8, ty + 6, tx + 8, ty + 18, **u.Line(S.INK, 1.0)))     # a brushed name
        else:
            words += Wr._Words([name[:2]], *u.Px(tx + 1.5, ty + 5, 13, 8), wr, legible,
                               colour=S.PAPER if out else S.INK, max_size=34)
    # The slip, pencilled, tucked into the frame by the red tag and hanging below it.
    shapes += [Poly([(58, 60), (94, 58), (96, 96), (60, 98)], **u.Ink(S.PAPER, 0.6)),
               Rect(64, 56, 8, 5, fill=S.MIST, opacity=0.8)]
    written = Wr.Writing("sheet", wr.lines, hand=True, red=False, cut_top=False, wood=False)
    words += Wr._Words(wr.lines, *u.Px(62, 62, 32, 34), written, legible, colour=S.SLATE, max_size=36)
    return [u.Group(shapes)] + words


def CoolBag(wr, box, sw, legible):
    """A soft insulated cool bag, quilted, its two carrying handles up and its
    zipped lid folded back to show the silver lining; inside, a sheet of
    cling film still folded into the empty shape of a loaf cake."""
    u = _Unit(box, 1.1, sw)
    cloth, lining = S.Mix(S.STEEL, S.SLATE, 0.25), S.Mix(S.MIST, S.PAPER, 0.35)
    film = S.Mix(S.MIST, S.PAPER, 0.6)
    shapes = [Path("M26 40 Q26 10 40 10 Q54 10 54 40", **u.Line(S.INK, 2.6)),                      # the handles
              Path("M26 40 Q26 10 40 10 Q54 10 54 40", **u.Line(S.FOG, 1.4)),
              Path("M46 40 Q46 14 60 14 Q74 14 74 40", **u.Line(S.INK, 2.6)),
              Path("M46 40 Q46 14 60 14 Q74 14 74 40", **u.Line(S.FOG, 1.4)),
              # The lid, unzipped and folded back over the front, lining up.
              Path("M8 40 Q6 84 14 86 L86 86 Q94 84 92 40 Z", **u.Ink(cloth)),
              Poly([(10, 40), (90, 40), (84, 30), (16, 30)], **u.Ink(lining)),                          # the lined inside
              Path("M8 40 L92 40 L98 54 Q50 60 2 54 Z", **u.Ink(S.Mix(lining, S.FOG, 0.25), 0.8))]       # the flap, lining out
    shapes += [Line(10 + 6 * k, 55.5, 12 + 6 * k, 58.5, **u.Line(S.PARCHMENT, 0.4)) for k in range(14)]   # its zip
    # The quilting: diagonal stitched lines across the front.
    shapes += [Line(x, 62, x + 18, 84, **u.Line(S.Mix(cloth, S.MIST, 0.35), 0.35)) for x in (12, 30, 48, 66)]
    shapes += [Line(x + 18, 62, x, 84, **u.Line(S.Mix(cloth, S.MIST, 0.35), 0.35)) for x in (12, 30, 48, 66)]
    # The maker's badge: a snowflake on the front, as every cool bag has.
    shapes += [Circle(50, 73, 8, **u.Ink(S.Mix(S.MIST, S.PAPER, 0.3), 0.5))]
    shapes += [Line(50 + 6 * math.cos(a), 73 + 6 * math.sin(a), 50 - 6 * math.cos(a), 73 - 6 * math.sin(a), **u.Line(S.STEEL, 0.6))
               for a in (0, math.pi / 3, 2 * math.pi / 3)]
    # The empty wrapping standing in the bag: a loaf-shaped fold of film, crinkled.
    shapes += [Path("M28 36 L30 22 Q50 18 70 22 L72 36 Z", fill=film, fill_opacity=0.8, stroke=S.INK, stroke_width=u.sw * 0.5),
               Path("M36 24 L40 34 M50 21 L52 34 M62 23 L60 34", **u.Line(S.PAPER, 0.5))]
    return [u.Group(shapes)]


def IceBucket(wr, box, sw, legible):
    """A hotel's ice bucket: a squat insulated tub with a carrying handle
    over the top, its lid pushed aside on the rim, full of meltwater with the
    last slivers of ice afloat, beads of water down its side; the room
    service slip taped on the lid with the words of wr.lines. On the card it
    stands on the corridor carpet by the door frame."""
    u = _Unit(box, 0.95, sw)
    plastic = S.Mix(S.MIST, S.STEEL, 0.3)
    water = S.Mix(S.MIST, S.NIGHT, 0.25)
    shapes = []
    if legible:
        shapes += [Rect(0, 86, 100, 20, fill=S.Mix(S.SEPIA, S.ACCENT, 0.2), opacity=0.8),             # the corridor carpet
                   Rect(86, 0, 10, 105, **u.Ink(S.Mix(S.TAN, S.SEPIA, 0.4), 0.6))]                    # the door frame
    shapes += [Path("M12 40 L80 40 L76 98 Q46 104 16 98 Z", **u.Ink(plastic)),                        # the tub
               Path("M16 52 Q46 57 78 52", **u.Line(S.Mix(plastic, S.PAPER, 0.5), 0.6)),
               Ellipse(46, 40, 34, 7, fill=water, stroke=S.INK, stroke_width=u.sw),                   # meltwater, full
               Poly([(30, 38), (38, 36.5), (39, 40), (31, 41)], fill=S.Mix(S.PAPER, S.MIST, 0.4), stroke=S.INK, stroke_width=u.sw * 0.25),
               Poly([(50, 37), (56, 36.5), (56, 39.5), (50, 40)], fill=S.Mix(S.PAPER, S.MIST, 0.4), stroke=S.INK, stroke_width=u.sw * 0.25),
               Path("M12 44 Q46 10 80 44", **u.Line(S.INK, 1.4)),                                     # the handle over the top
               Path("M12 44 Q46 10 80 44", **u.Line(S.FOG, 0.7)),
               # The lid, pushed aside, leaning on the rim.
               Poly([(54, 40), (96, 28), (98, 34), (58, 46)], **u.Ink(S.Mix(plastic, S.PAPER, 0.25)))]
    shapes += [Path(f"M{x} {y} q1.2 2 0 3.5", **u.Line(S.PAPER, 0.5)) for x, y in ((22, 62), (30, 80), (66, 70), (72, 86))]   # beads
    # The slip taped on, its words on it.
    words = Wr._Words(wr.lines, *u.Px(18, 60, 54, 30), wr, legible, max_size=40)
    shapes += [Rect(16, 58, 58, 34, **u.Ink(S.PAPER, 0.5)), Rect(40, 55, 10, 5, fill=S.MIST, opacity=0.8)]
    return [u.Group(shapes)] + words


def OpenDoor(wr, box, sw, legible):
    """A heavy wooden door swung wide open into the room; through the doorway
    the lit corridor and, on the card, a trolley of books being sorted."""
    u = _Unit(box, 0.75, sw)
    corridor = S.Mix(S.PARCHMENT, S.SEPIA, 0.45)
    shapes = [Rect(14, 6, 60, 124, **u.Ink(corridor)),                                        # the doorway
              Poly([(14, 104), (74, 104), (74, 130), (14, 130)], fill=S.Mix(S.UMBER, S.SEPIA, 0.5)),
              Rect(8, 0, 72, 8, **u.Ink(WOOD_DARK)), Rect(8, 0, 6, 130, **u.Ink(WOOD_DARK)), Rect(74, 0, 6, 130, **u.Ink(WOOD_DARK))]
    if legible:
        # The book trolley across the corridor.
        shapes += [Rect(30, 74, 36, 4, **u.Ink(S.STEEL, 0.6)), Rect(30, 92, 36, 4, **u.Ink(S.STEEL, 0.6)),
                   Line(32, 78, 32, 104, **u.Line(S.INK, 0.8)), Line(64, 78, 64, 104, **u.Line(S.INK, 0.8)),
                   Circle(33, 106, 2.4, fill=S.INK), Circle(63, 106, 2.4, fill=S.INK)]
        colours = [S.SEPIA, S.STEEL, S.TAN, S.Mix(S.ACCENT, S.SEPIA, 0.6), S.SLATE, S.PARCHMENT]
        shapes += [Rect(32 + 5 * k, 62 + (k % 2) * 2, 4.4, 12 - (k % 2) * 2, fill=colours[k], stroke=S.INK, stroke_width=u.sw * 0.3) for k in range(6)]
        shapes += [Rect(33 + 6 * k, 83, 5, 9, fill=colours[-1 - k], stroke=S.INK, stroke_width=u.sw * 0.3) for k in range(5)]
    # The door itself, swung in against the wall: seen nearly edge-on, panels in perspective.
    shapes += [Poly([(80, 0), (98, 10), (98, 124), (80, 130)], **u.Ink(S.Mix(S.SEPIA, S.TAN, 0.3))),
               Poly([(84, 12), (94, 18), (94, 58), (84, 56)], fill="none", stroke=S.INK, stroke_width=u.sw * 0.4),
               Poly([(84, 70), (94, 72), (94, 114), (84, 116)], fill="none", stroke=S.INK, stroke_width=u.sw * 0.4),
               Circle(95, 66, 2, fill=S.PARCHMENT, stroke=S.INK, stroke_width=u.sw * 0.3)]
    return [u.Group(shapes)]


def Mop(wr, box, sw, legible):
    """A string mop leaning on the wall: a long handle, a clamp, and a thick
    head of limp wet cords splayed on the floor, faintly pink with blood,
    the floor beside it shining wet."""
    u = _Unit(box, 0.5, sw)
    cord = S.Mix(S.PAPER, S.FOG, 0.35)
    shapes = [Ellipse(48, 192, 48, 7, fill=S.Mix(S.MIST, S.SLATE, 0.3), opacity=0.7),            # the wet floor
              Line(70, 4, 48, 150, **u.Line(S.INK, 3.0)), Line(70, 4, 48, 150, **u.Line(S.TAN, 1.6)),
              Rect(38, 146, 20, 12, rx=2, transform="rotate(8 48 152)", **u.Ink(S.STEEL, 0.8))]     # the clamp
    # The cords: thick, wavy, hanging from the clamp and spreading on the floor.
    for k in range(11):
        x0 = 38 + k * 2
        x1 = 4 + k * 8.5
        tint = S.Mix(cord, S.ACCENT, 0.3) if k % 3 == 1 else cord
        d = f"M{x0} 154 C{x0 - 6 + k} 170 {x1 + 8} 176 {x1} 192"
        shapes += [Path(d, **u.Line(S.INK, 4.2)), Path(d, **u.Line(tint, 2.8))]
    return [u.Group(shapes)]


def OrnamentStone(wr, box, sw, legible):
    """A polished black viewing stone shaped like a far mountain, its sheen
    catching the light; on the card, behind it, the carved wooden stand it
    was taken from, its stone-shaped hollow empty."""
    u = _Unit(box, 1.3 if legible else 1.6, sw)
    black = S.Mix(S.INK, S.SLATE, 0.35)
    shapes = []
    if legible:
        shapes += [Rect(0, 0, 100, 30, fill=S.Mix(S.PARCHMENT, S.SLATE, 0.5)),                   # the alcove behind
                   Rect(0, 30, 100, 4, fill=WOOD_DARK),
                   Poly([(8, 20), (40, 20), (37, 28), (11, 28)], **u.Ink(S.Mix(S.SEPIA, S.TAN, 0.5), 0.7)),   # the carved stand
                   Path("M12 20.5 Q18 24 24 21 Q30 24 36 20.5", **u.Line(S.INK, 0.7)),           # its empty hollow
                   Rect(11, 28, 3, 2, fill=S.INK), Rect(34, 28, 3, 2, fill=S.INK),
                   Rect(0, 34, 100, 44, fill=S.Mix(S.TAN, S.UMBER, 0.5))]                          # the floor
    peaks = "M4 62 Q8 44 18 40 Q24 22 34 18 Q40 28 46 26 Q54 12 62 20 Q70 34 76 38 Q88 44 92 62 Q50 70 4 62 Z"
    y = 6 if legible else -8
    shapes += [Path(peaks, transform=f"translate(0 {y})", **u.Ink(black)),
               Path("M30 24 Q36 30 44 30", transform=f"translate(0 {y})", **u.Line(S.MIST, 0.7)),
               Path("M54 18 Q58 24 60 34", transform=f"translate(0 {y})", **u.Line(S.MIST, 0.6)),
               Path("M16 46 Q26 42 30 50 M64 40 Q72 44 78 52", transform=f"translate(0 {y})", **u.Line(S.FOG, 0.5))]
    return [u.Group(shapes)]


def SignBracket(wr, box, sw, legible):
    """A pharmacy's green cross sign on an iron bracket out from the shop's
    wall (to the right), seen from the alley nearly edge-on: in the scene a
    thin slab with a sliver of green; on the card, the shop front's corner
    and a little more of the face it turns to the main street."""
    u = _Unit(box, 0.8, sw)
    green = S.ColourWord("green", S.STEEL)
    face = 22 if legible else 10                      # how much of the face shows
    shapes = [Rect(60, 0, 40 if legible else 14, 125, **u.Ink(S.Mix(S.FOG, S.SLATE, 0.4)))]   # the shop's wall
    if legible:
        shapes += [Rect(64, 70, 32, 50, **u.Ink(S.Mix(S.MIST, S.NIGHT, 0.4), 0.7)),           # its glass door
                   Line(80, 70, 80, 120, **u.Line(S.INK, 0.5))]
    x1 = 42
    x0 = x1 - face
    cx, k = (x0 + x1) / 2, face / 22
    shapes += [Line(x0 + 2, 22, 60, 22, **u.Line(S.INK, 1.2)), Line(60, 36, 46, 22, **u.Line(S.INK, 0.8)),   # the bracket
               Line(x0 + 4, 22, x0 + 4, 27, **u.Line(S.INK, 0.5)), Line(x1 - 3, 22, x1 - 3, 27, **u.Line(S.INK, 0.5)),
               Poly([(x0, 24), (x1, 28), (x1, 62), (x0, 66)], **u.Ink(S.Mix(S.PAPER, S.MIST, 0.3))),
               Poly([(cx - 2.5 * k, 33), (cx + 2.5 * k, 34), (cx + 2.5 * k, 40), (cx + 7 * k, 40.5), (cx + 7 * k, 48),
                     (cx + 2.5 * k, 48), (cx + 2.5 * k, 55), (cx - 2.5 * k, 55.5), (cx - 2.5 * k, 48.5), (cx - 7 * k, 48.5),
                     (cx - 7 * k, 41), (cx - 2.5 * k, 40.5)], fill=green),
               Poly([(x1, 28), (x1 + 2, 27), (x1 + 2, 61), (x1, 62)], **u.Ink(S.Mix(S.STEEL, S.INK, 0.3), 0.5))]
    return [u.Group(shapes)]


def _Tub(u, x, y, w, water, steam=True):
    """A small bath seen from the front: a wooden tub, its water, steam."""
    out = [Rect(x, y, w, w * 0.42, rx=2, **u.Ink(WOOD, 0.6)),
           Rect(x + 2, y + 1.5, w - 4, w * 0.14, fill=water, stroke=S.INK, stroke_width=u.sw * 0.3)]
    if steam:
        out += [Path(f"M{x + w * f:.1f} {y - 2} q-2 -4 0 -8", **u.Line(S.FOG, 0.4)) for f in (0.35, 0.65)]
    return out


BROWN_WATER = S.Mix(S.SEPIA, S.ACCENT, 0.3)
CLEAR_WATER = S.Mix(S.MIST, S.PAPER, 0.3)


def BathNotice(wr, box, sw, legible):
    """An inn's notice by the bath entrance: the words of wr.lines, and under
    them two small tubs drawn by hand, one of clear water, one of brown."""
    u = _Unit(box, 0.78, sw)
    shapes = [Rect(2, 2, 96, 124, **u.Ink(S.Mix(S.PAPER, S.PARCHMENT, 0.4)))]
    shapes += [Rect(tx, 0, 14, 6, fill=S.MIST, opacity=0.8, transform=f"rotate(-8 {tx} 0)") for tx in (8, 78)]
    shapes += _Tub(u, 12, 100, 32, CLEAR_WATER) + _Tub(u, 56, 100, 32, BROWN_WATER)
    words = Wr._Words(wr.lines, *u.Px(10, 10, 80, 84), wr, legible)
    return [u.Group(shapes)] + words


def BathTag(wr, box, sw, legible):
    """The private bath's door left ajar, no lock, the wooden "occupied" tag
    (wr.lines) hanging on it; on the card, past the door's edge, the bath of
    murky reddish-brown water."""
    from . import devices
    card = sw >= devices.CARD_LINE     # in the room, even drawn door-sized, the door alone
    u = _Unit(box, 1.3 if card else 0.45, sw)
    shapes = []
    if card:
        shapes += [Rect(58, 0, 42, 77, fill=S.Mix(S.SLATE, S.NIGHT, 0.4), stroke=S.INK, stroke_width=u.sw * 0.6),
                   Poly([(60, 50), (100, 46), (100, 77), (60, 77)], fill=S.Mix(S.STEEL, S.SLATE, 0.5)),     # the stones
                   Path("M62 50 Q80 44 100 48 L100 60 Q80 56 62 62 Z", fill=BROWN_WATER, stroke=S.INK, stroke_width=u.sw * 0.4),
                   Path("M72 40 q-3 -6 0 -12 M86 38 q-3 -6 0 -12", **u.Line(S.FOG, 0.5))]
    shapes += [Rect(4, 0, 54, 77, **u.Ink(S.Mix(S.SEPIA, S.TAN, 0.35))),                               # the door, ajar
               Line(31, 0, 31, 77, **u.Line(S.UMBER, 0.4)),
               Line(22, 6, 31, 14, **u.Line(S.INK, 0.6)), Line(40, 6, 31, 14, **u.Line(S.INK, 0.6)),      # the cord
               Circle(31, 6, 1.4, fill=S.INK),
               Rect(12, 14, 38, 26, rx=1.5, **u.Ink(S.TAN, 0.8))]
    written = Wr.Writing("card", wr.lines, hand=False, red=False, cut_top=False, wood=True)
    if not card:
        # In the scene the door alone, filling its box; the tag's words as strokes.
        k, ky = 100 / 54, 100 / 0.45 / 77
        shapes = [Group(shapes, transform=f"scale({k:.4f} {ky:.4f}) translate(-4 0)")]
        # The tag's word on one line, however tall the tag is drawn.
        fit = max(14, int(32 * k * u.k / (max(len(t) for t in wr.lines) + 0.3)))
        return [u.Group(shapes)] + Wr._Words(wr.lines, *u.Px(11 * k, 17 * ky, 32 * k, 20 * ky), written, legible, max_size=min(90, fit))
    words = Wr._Words(wr.lines, *u.Px(15, 17, 32, 20), written, legible, max_size=90)
    return [u.Group(shapes)] + words


def SootyHearth(wr, box, sw, legible):
    """A stone fireplace, burnt out, as it stands in the room: the hearth at
    the foot, the chimney breast above it to the ceiling, black with soot
    that had nowhere to go, thickest at the top. Where the words are legible
    (the card, a near fireplace) a sketch of the house leans by the hearth:
    the flue rising past a third-floor window, the little square of the
    cleanout door beside it."""
    return _TallHearth(box, sw, legible)


def _TallHearth(box, sw, sketch):
    u = _Unit(box, 0.45, sw)
    stone = S.Mix(S.FOG, S.STEEL, 0.3)
    soot = S.Mix(S.INK, S.UMBER, 0.2)
    top = 222 - 92                                     # the fireplace's top: the breast rises above it
    shapes = [Rect(18, 0, 64, top + 4, **u.Ink(stone)),                                         # the chimney breast
              Rect(0, top, 100, 92, **u.Ink(stone)),                                            # the fireplace
              Path(f"M16 222 L16 {top + 40} Q50 {top + 18} 84 {top + 40} L84 222 Z", fill=S.INK),
              Rect(-2, top - 4, 104, 8, **u.Ink(S.Mix(stone, S.PAPER, 0.2), 0.7))]                 # the mantel
    shapes += [Line(18, y, 82, y, **u.Line(S.INK, 0.3)) for y in range(20, top, 22)]
    shapes += [Line(0, y, 100, y, **u.Line(S.INK, 0.3)) for y in (top + 30, top + 60)]
    # Soot: black tongues from the mantel up the breast, merging at the ceiling.
    shapes += [Path(f"M{x} {top - 4} Q{x + 6} {top * 0.5} {x - 2} 0 L{x + 11} 0 Q{x + 14} {top * 0.5} {x + 9} {top - 4} Z",
                    fill=soot, opacity=0.8) for x in (20, 36, 52, 68)]
    shapes += [Rect(18, 0, 64, top * 0.22, fill=soot, opacity=0.85)]
    shapes += [Ellipse(50, 216, 26, 4, fill=S.Mix(S.FOG, S.MIST, 0.3)),
               Line(30, 214, 68, 206, **u.Line(S.Mix(S.FOG, S.INK, 0.4), 2.2)), Line(32, 206, 70, 214, **u.Line(S.Mix(S.FOG, S.INK, 0.4), 2.2))]
    if sketch:
        # The house sketch, leaning on the fireplace's side: three floors, a
        # window on each, the flue up the side, the cleanout door by the top window.
        shapes += [Poly([(66, 176), (99, 172), (99, 222), (66, 222)], **u.Ink(S.PAPER, 0.5)),
                   Poly([(70, 190), (81, 181), (92, 190), (92, 219), (70, 219)], fill="none", stroke=S.SLATE, stroke_width=u.sw * 0.35)]
        shapes += [Rect(74, y, 6, 5, fill="none", stroke=S.SLATE, stroke_width=u.sw * 0.3) for y in (193, 202, 211)]
        shapes += [Line(86, 218, 86, 182, stroke=S.INK, stroke_width=u.sw * 0.6),                        # the flue
                   Rect(88, 193, 4, 4, fill=S.ACCENT)]                                                   # the cleanout door
    return [u.Group(shapes)]


def WithdrawalForm(wr, box, sw, legible):
    """A printed withdrawal form laid on the brown envelope it came in: its
    title and ruled fields printed, and across the bottom the line of wr.lines written
    in a heavy hand."""
    u = _Unit(box, 0.8, sw)
    kraft = S.Mix(S.TAN, S.SEPIA, 0.35)
    shapes = [Rect(4, 52, 92, 70, rx=2, **u.Ink(kraft)),                                           # the envelope
              Poly([(4, 52), (50, 76), (96, 52)], fill="none", stroke=S.UMBER, stroke_width=u.sw * 0.5),
              Rect(14, 4, 72, 112, **u.Ink(S.PAPER, 0.8)),                                          # the form
              Line(22, 22, 78, 22, **u.Line(S.INK, 0.4))]
    shapes += [Rect(22, y, 56, 7, fill="none", stroke=S.FOG, stroke_width=u.sw * 0.3) for y in (28, 38, 48)]
    shapes += [Line(24, y + 3.5, 24 + w, y + 3.5, **u.Line(S.STEEL, 0.4)) for y, w in ((28, 30), (38, 22), (48, 36))]
    printed = Wr.Writing("sheet", ["退塾届"], hand=False, red=False, cut_top=False, wood=False)
    hand = Wr.Writing("sheet", wr.lines, hand=True, red=False, cut_top=False, wood=False)
    words = Wr._Words(["退塾届"], *u.Px(36, 7, 28, 13), printed, legible, max_size=44)
    words += Wr._Words(wr.lines, *u.Px(20, 62, 60, 48), hand, legible, max_size=60)
    return [u.Group(shapes)] + words


def DryTowel(wr, box, sw, legible):
    """A bath towel folded in three on the washroom rack, plump and dry; on
    the card, past it, the empty bathtub, pale and dry to its bottom (no
    water line, no drops)."""
    # In the room the box is about as tall as wide and hangs from the rack:
    # the towel is drawn at its top, so that it hangs from the rail.
    u = _Unit(box, 1.1 if legible else 0.9, sw)
    towel = S.Mix(S.PAPER, S.PARCHMENT, 0.3)
    shapes = []
    y = 0
    if legible:
        tub = S.Mix(S.MIST, S.PAPER, 0.35)
        shapes += [Rect(0, 0, 100, 54, fill=S.Mix(S.MIST, S.STEEL, 0.45)),                           # the tiled wall
                   *(Line(0, ty, 100, ty, **u.Line(S.FOG, 0.3)) for ty in (14, 28, 42)),
                   Path("M40 36 L98 36 L94 84 Q70 89 46 84 Z", **u.Ink(tub)),                          # the tub
                   Path("M46 42 L92 42 L89 79 Q70 84 51 79 Z", fill=S.Mix(tub, S.PAPER, 0.5), stroke=S.FOG, stroke_width=u.sw * 0.4),
                   Circle(70, 74, 2, fill=S.FOG)]                                                     # the dry plug hole
        y = 30
    # On the card the towel hangs on a rack to the left and the tub shows to its right.
    x0, tw = (4, 44) if legible else (20, 60)
    if legible:   # in the room the towel hangs on the washroom's own rack
        shapes += [Line(x0 - 2, y + 4, x0 + tw + 2, y + 4, **u.Line(S.INK, 2.4)), Line(x0 - 2, y + 4, x0 + tw + 2, y + 4, **u.Line(S.FOG, 1.3))]
    shapes += [Rect(x0, y, tw, 50, rx=7, **u.Ink(towel)),
               Path(f"M{x0 + 2} {y + 17} Q{x0 + tw / 2} {y + 21} {x0 + tw - 2} {y + 17}", **u.Line(S.INK, 0.5)),
               Path(f"M{x0 + 2} {y + 33} Q{x0 + tw / 2} {y + 37} {x0 + tw - 2} {y + 33}", **u.Line(S.INK, 0.5))]
    shapes += [Line(x0 + 4 + tw * k / 11, y + 45, x0 + 4 + tw * k / 11, y + 50, **u.Line(S.FOG, 0.4)) for k in range(10)]   # the pile
    return [u.Group(shapes)]


def _Ribbon(points, width, steps=8):
    """The outline of a band of the given width along a Catmull-Rom curve
    through points: a long soft thing (a stole, a strap) lying in folds."""
    pts = [points[0]] + list(points) + [points[-1]]
    line = []
    for k in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[k - 1], pts[k], pts[k + 1], pts[k + 2]
        for j in range(steps):
            t = j / steps
            line.append(tuple(0.5 * (2 * p1[a] + (-p0[a] + p2[a]) * t + (2 * p0[a] - 5 * p1[a] + 4 * p2[a] - p3[a]) * t * t
                                     + (-p0[a] + 3 * p1[a] - 3 * p2[a] + p3[a]) * t ** 3) for a in (0, 1)))
    line.append(points[-1])
    left, right, normals = [], [], []
    for k, (x, y) in enumerate(line):
        ax, ay = line[max(0, k - 1)]
        bx, by = line[min(len(line) - 1, k + 1)]
        dx, dy = bx - ax, by - ay
        n = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / n * width / 2, dx / n * width / 2
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
        normals.append((nx, ny))
    return line, left, right, normals


def _Fringe(u, end, normal, ahead, colour, n=7, length=6):
    """Fine tassels across the end of a band, pointing on along `ahead`."""
    (x, y), (nx, ny) = end, normal
    hx, hy = ahead
    m = math.hypot(hx, hy) or 1.0
    hx, hy = hx / m * length, hy / m * length
    out = []
    for k in range(n):
        f = -0.9 + 1.8 * k / (n - 1)
        sx, sy = x + nx * f, y + ny * f
        out.append(Line(sx, sy, sx + hx + (k % 2) * 0.8, sy + hy, **u.Line(colour, 0.35)))
    return out


def Stole(wr, box, sw, legible):
    """A pale silk stole laid on an evidence tray in loose folds, one fringed
    end hanging over the tray's front edge; fine dark water spots all over
    it, as a mist leaves them on silk, and the sheen of silk along its
    folds. The fringe and the long soft band are what name it a stole."""
    u = _Unit(box, 1.0, sw)
    silk = S.Mix(S.PAPER, S.MIST, 0.3)
    sheen = S.Mix(S.PAPER, "#ffffff", 0.4)
    spot = S.Mix(silk, S.SLATE, 0.55)
    shapes = [Rect(4, 34, 92, 38, rx=4, **u.Ink(S.Mix(S.FOG, S.STEEL, 0.5))),                  # the tray
              Rect(9, 38, 82, 30, rx=2, fill=S.Mix(S.FOG, S.STEEL, 0.2), stroke=S.INK, stroke_width=u.sw * 0.3),
              Rect(12, 62, 16, 5, fill=S.PARCHMENT, stroke=S.INK, stroke_width=u.sw * 0.25)]   # the tray's label
    # Three lengths of the band, laid in folds, each over the one before it.
    runs = [[(14, 40), (36, 44), (62, 42), (84, 46)],
            [(84, 46), (64, 52), (40, 52), (20, 56)],
            [(20, 56), (44, 62), (70, 62), (84, 70), (82, 86), (80, 94)]]
    spots = []
    for r, run in enumerate(runs):
        line, left, right, normals = _Ribbon(run, 13)
        shapes.append(Poly(left + right[::-1], **u.Ink(silk, 0.7)))
        shapes.append(PolyLine([(x + nx * 0.35, y + ny * 0.35) for (x, y), (nx, ny) in zip(line, normals)],
                               **u.Line(sheen, 0.7)))
        for k in range(2, len(line) - 1, 2):
            (x, y), (nx, ny) = line[k], normals[k]
            for f in (-0.6, -0.1, 0.45):
                j = ((k * 7 + r * 5 + int(f * 10)) % 5 - 2) * 0.35
                spots.append(Circle(x + nx * f + j, y + ny * f - j, 0.75, fill=spot))
        if r == 0:
            shapes += _Fringe(u, line[0], normals[0], (line[0][0] - line[1][0], line[0][1] - line[1][1]), S.Mix(silk, S.FOG, 0.3))
        if r == 2:
            shapes += _Fringe(u, line[-1], normals[-1], (line[-1][0] - line[-2][0], line[-1][1] - line[-2][1]), S.Mix(silk, S.FOG, 0.3))
    return [u.Group(shapes + spots)]


# A figure lying on its side, as its chalk outline is drawn (furniture.Victim),
# in its own units (600 long); the dry patch it left is this shape, fuller.
_LYING = ("M-250 -10 a45 45 0 1 1 0 1 Z M-200 0 L-120 -40 L-40 -110 L-10 -80 L-80 -20 L40 -30 L140 -90 L220 -140 L240 -110 "
          "L160 -40 L280 -10 L300 30 L160 20 L60 40 L-80 50 L-60 120 L-100 130 L-130 50 L-200 30 Z")


_LYING_BODY = [tuple(float(v) for v in pt.split()) for pt in
               _LYING.split("Z M")[1].rstrip(" Z").lstrip("M").split(" L")]


def _OnFigure(x, y, margin):
    """Whether (x, y), in the figure's own units, lies on it or within margin of it."""
    if math.hypot(x + 250, y) < 45 + margin:                       # the head
        return True
    inside = False
    pts = _LYING_BODY
    for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
        t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2 or 1)))
        if math.hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)) < margin:
            return True
    return inside


def DryPatch(wr, box, sw, legible):
    """A man-sized patch of flattened grass, dry and pale, where a body lay
    all night; on the card (drawn with its heavier outline), the lawn round
    it green and beaded with dew (drops with a glint of light), the patch in
    the shape of the figure with not one drop on it. In the scene the patch
    alone, as long as the chalk outline laid on it and a little fuller, which
    ever way the outline lies: the garden's lawn and dew are round it."""
    from . import devices
    card = sw >= devices.CARD_LINE
    aspect = 1.6 if card else 3.6
    u = _Unit(box, aspect, sw)
    h = 100 / aspect
    dry, blade = S.Mix(S.TAN, S.PARCHMENT, 0.35), S.Mix(S.TAN, S.SEPIA, 0.45)
    lawn = S.Mix("#4f6a3e", S.SLATE, 0.25)
    shapes = []
    if card:
        shapes += [Rect(0, 0, 100, h, rx=4, fill=lawn)]
        shapes += [Path(f"M{(k * 37) % 100} {8 + (k * 23) % (h - 10):.1f} l1.2 -4 l1.2 4", **u.Line(S.Mix(lawn, S.PAPER, 0.3), 0.4))
                   for k in range(60)]
    cx, cy = 50, h / 2 + (2 if card else 0)
    k = 88 / 600 if card else 86 / 600
    ky = k * (0.8 if card else 0.55)
    flips = (1,) if card else (1, -1)
    for f in flips:
        body = f"translate({cx} {cy}) scale({k * f:.4f} {ky:.4f})"
        shapes.append(Path(_LYING, transform=body, fill=dry, stroke=dry, stroke_width=70 if card else 110, stroke_linejoin="round"))
    if card:
        body = f"translate({cx} {cy}) scale({k:.4f} {ky:.4f})"
        shapes.append(Path(_LYING, transform=body, fill="none", stroke=S.Mix(dry, S.SEPIA, 0.35), stroke_width=8,
                           stroke_linejoin="round", opacity=0.6))
    # Blades laid flat along the body's length.
    shapes += [Line(cx - 36 + (j * 11) % 72, cy - 4 + (j * 7) % 9, cx - 30 + (j * 11) % 72, cy - 5 + (j * 7) % 9,
                    **u.Line(blade, 0.35)) for j in range(24)]
    if card:
        # Dew: drops all over the lawn, each with a glint; none on the patch.
        drops = [(2 + (j * 41) % 96, 3 + (j * 29) % (h - 6)) for j in range(150)]
        drops = [(x, y) for x, y in drops if not _OnFigure((x - cx) / k, (y - cy) / ky, 70)]
        for x, y in drops:
            shapes += [Circle(x, y, 1.3, fill=S.Mix(S.MIST, S.PAPER, 0.5), stroke=S.Mix(lawn, S.INK, 0.3), stroke_width=u.sw * 0.15),
                       Circle(x - 0.4, y - 0.4, 0.45, fill="#ffffff")]
    return [u.Group(shapes)]


def BlanketScrap(wr, box, sw, legible):
    """A torn scrap of woollen blanket lying on the cold grey ash of the
    hearth: a bold check, a stitched hem along one edge, the torn edges
    fluffy, and only one corner burnt black and curled. The card shows it
    as the room does, on its heap of ash, so that the two are one thing."""
    u = _Unit(box, 1.5, sw)
    wool = S.Mix(S.PARCHMENT, S.TAN, 0.35)
    check, check2 = S.Mix(S.ACCENT, S.UMBER, 0.45), S.Mix(S.SLATE, S.NIGHT, 0.2)
    ash = S.Mix(S.FOG, S.MIST, 0.35)
    shapes = []
    shapes.append(Path("M0 60 Q10 36 30 34 Q50 26 70 34 Q90 36 100 60 Z", **u.Ink(ash, 0.6)))             # the heap of ash
    shapes += [Circle(10 + (k * 17) % 80, 48 + (k * 7) % 10, 0.8, fill=S.Mix(ash, S.INK, 0.3)) for k in range(16)]
    # The scrap: a rough quadrilateral, its torn edges wavy.
    outline = "M18 40 Q26 36 34 39 Q44 34 56 37 Q66 33 76 36 L80 50 Q70 54 60 52 Q48 56 36 53 Q26 56 20 53 Z"
    clip = "scrapclip"
    shapes.append(f'<clipPath id="{clip}"><path d="{outline}"/></clipPath>')
    inner = [Rect(0, 0, 100, 70, fill=wool)]
    inner += [Rect(16 + 12 * k, 30, 5, 30, fill=check, opacity=0.75) for k in range(6)]
    inner += [Rect(10, 38 + 6 * k, 80, 2.5, fill=check, opacity=0.75) for k in range(3)]
    inner += [Line(22 + 12 * k, 30, 22 + 12 * k, 60, **u.Line(check2, 0.3)) for k in range(5)]
    inner.append(Path("M68 32 L84 32 L84 60 L70 60 Q76 50 72 44 Q74 38 68 32 Z", fill=S.INK, opacity=0.85))   # the burnt corner
    shapes.append(Group(inner, clip_path=f"url(#{clip})"))
    shapes += [Path(outline, fill="none", stroke=S.INK, stroke_width=u.sw * 0.6, stroke_linejoin="round"),
               Path("M20 51 Q28 54 36 51 Q48 54 60 50", fill="none", stroke=S.PAPER, stroke_width=u.sw * 0.3,
                    stroke_dasharray=f"{u.sw * 0.6:.2f} {u.sw * 0.5:.2f}"),                             # the hem's stitching
               Path("M74 36 q3 4 1 8 q4 2 2 6", **u.Line(S.Mix(S.INK, S.SEPIA, 0.3), 0.5))]                 # the curled char
    return [u.Group(shapes)]


def BrassWeight(wr, box, sw, legible):
    """A long, heavy brass bar paperweight (the kind that holds calligraphy
    paper flat) lying across sheets of paper: the brass polished bright,
    glints along its edge, while a grey film of dust lies on the papers
    round it. In the scene the bar alone on the desk's own papers."""
    u = _Unit(box, 1.4 if legible else 3.2, sw)
    brass, light, dark = S.Mix(S.TAN, S.PARCHMENT, 0.35), S.Mix(S.PARCHMENT, S.PAPER, 0.5), S.Mix(S.SEPIA, S.TAN, 0.3)
    shapes = []
    y = 34 if legible else 6
    if legible:
        paper = S.Mix(S.PAPER, S.PARCHMENT, 0.5)
        shapes += [Poly([(8, 16), (74, 10), (82, 62), (14, 68)], **u.Ink(S.Mix(paper, S.FOG, 0.2), 0.5)),
                   Poly([(18, 12), (90, 16), (88, 66), (16, 62)], **u.Ink(paper, 0.5))]
        shapes += [Line(24, 20 + 6 * k, 82, 22 + 6 * k, **u.Line(S.Mix(paper, S.FOG, 0.5), 0.3)) for k in range(7) if k not in (3, 4)]
        shapes += [Circle(20 + (k * 23) % 66, 15 + (k * 13) % 48, 0.7 + (k % 3) * 0.25, fill=S.FOG, opacity=0.7)
                   for k in range(46)]                                                                  # the dust
    shapes += [Rect(6, y, 88, 10, rx=1.5, **u.Ink(brass, 0.8)),
               Poly([(6, y), (94, y), (92, y - 3), (8, y - 3)], **u.Ink(light, 0.6)),                  # its top face
               Rect(6, y + 7, 88, 3, fill=dark, opacity=0.8),
               Rect(40, y - 8, 20, 6, rx=3, **u.Ink(brass, 0.6)),                                      # the knob grip
               Line(12, y + 3, 44, y + 3, stroke=S.PAPER, stroke_width=u.sw * 0.8, stroke_linecap="round"),
               Path(f"M72 {y - 6} l0 -5 M69.5 {y - 8.5} l5 0", **u.Line(S.PAPER, 0.5)),             # a glint
               Path(f"M18 {y - 5} l0 -3 M16.5 {y - 6.5} l3 0", **u.Line(S.PAPER, 0.4))]
    return [u.Group(shapes)]


def BarredDoor(wr, box, sw, legible):
    """A heavy wooden side door seen from inside, barred: a thick wooden bar
    lying across its middle in two iron brackets bolted to the frame, no
    keyhole anywhere; its lower panel broken open, and through the ragged
    gap the grey quay and the water outside."""
    u = _Unit(box, 0.5, sw)
    plank, dark = S.Mix(S.SEPIA, S.TAN, 0.35), S.Mix(S.SEPIA, S.UMBER, 0.4)
    iron = S.Mix(S.INK, S.STEEL, 0.45)
    shapes = [Rect(0, 0, 100, 200, **u.Ink(dark)),                                                  # the frame
              Rect(8, 8, 84, 192, **u.Ink(plank))]
    shapes += [Line(8 + 14 * k, 8, 8 + 14 * k, 200, **u.Line(dark, 0.5)) for k in range(1, 6)]        # its planks
    shapes += [Rect(8, 40, 84, 10, **u.Ink(dark, 0.5)), Rect(8, 158, 84, 10, **u.Ink(dark, 0.5))]      # the ledges
    # The broken lower panel: a ragged hole, the quay beyond.
    hole = [(16, 200), (14, 176), (24, 170), (30, 178), (42, 166), (52, 174), (62, 164), (72, 176), (84, 172), (86, 200)]
    shapes += [Poly(hole, fill=S.Mix(S.MIST, S.STEEL, 0.5), stroke=S.INK, stroke_width=u.sw * 0.6),
               Poly([(16, 188), (86, 186), (86, 200), (16, 200)], fill=S.Mix(S.STEEL, S.FOG, 0.3)),          # the quay's edge
               Rect(56, 180, 8, 8, rx=2, fill=S.INK),                                                       # a bollard
               Path("M18 194 L30 198 M44 192 L58 197", **u.Line(S.PAPER, 0.4))]
    shapes += [Poly([(x, 168), (x + 3, 160), (x + 6, 170)], **u.Ink(S.Mix(plank, S.PAPER, 0.3), 0.4)) for x in (28, 48, 70)]  # splinters
    # The iron brackets on the frame and the thick bar lying in them.
    shapes += [Rect(-2, 84, 104, 17, rx=2, **u.Ink(S.Mix(S.TAN, S.PARCHMENT, 0.2))),
               Line(4, 92, 96, 92, **u.Line(S.SEPIA, 0.4))]
    for bx in (4, 78):
        # Each bracket: an iron strap bolted to the door, bent out round the bar.
        shapes += [Rect(bx, 78, 18, 30, rx=2, **u.Ink(iron, 0.8)),
                   Rect(bx + 3, 84, 12, 17, fill=S.Mix(S.TAN, S.PARCHMENT, 0.2), stroke=S.INK, stroke_width=u.sw * 0.4),
                   *(Circle(bx + 9, yy, 1.5, fill=S.FOG) for yy in (81, 104))]
    return [u.Group(shapes)]


# Drawings that are a whole door: placed as a door of the room is.
DOORS = {"barreddoor", "bathtag"}

DRAW = {"nametags": NameTags, "coolbag": CoolBag, "icebucket": IceBucket,
        "opendoor": OpenDoor, "mop": Mop, "ornamentstone": OrnamentStone,
        "signbracket": SignBracket, "bathnotice": BathNotice, "bathtag": BathTag,
        "sootyhearth": SootyHearth, "withdrawalform": WithdrawalForm, "drytowel": DryTowel,
        "stole": Stole, "drypatch": DryPatch, "barreddoor": BarredDoor, "blanketscrap": BlanketScrap, "brassweight": BrassWeight}

# Width / height of each drawing's unit box; a pair is (card, scene).
ASPECT = {"nametags": 1.0, "coolbag": 1.1, "icebucket": 0.95,
          "opendoor": 0.75, "mop": 0.5, "ornamentstone": (1.3, 1.6), "signbracket": 0.8,
          "bathnotice": 0.78, "bathtag": (1.3, 0.45), "sootyhearth": 0.45, "withdrawalform": 0.8, "drytowel": (1.1, 0.9),
          "stole": 1.0, "drypatch": (1.6, 3.6), "barreddoor": 0.5, "blanketscrap": 1.5, "brassweight": (1.4, 3.2)}
