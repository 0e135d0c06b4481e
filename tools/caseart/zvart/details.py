"""Items whose clue is a small scene on the object itself: the photo on a
camera's screen, a train parting in two on a notice, a consist chart, a clock and its reversed image in a mirror, the tripped row
of a breaker panel, a flask's caked bottom, a strap's clean cut, a dog on
guard at its kennel, a door with the bell gone, a worn score with a page
missing. casewords.WORDS names the item each draws; like devices.py, each
draws into the box it is given and writes its words with writing._Words.

Each drawing works in a unit box (`_Unit`): 100 units wide, drawn with the
ink outline of the other props. `legible` is True on the item's card, where
the detail is drawn whole; in the scene the same object is drawn alone, at
the size of its neighbours, so that a card's setting (a sofa behind a
statuette, a mirror beside a clock) is not a toy model in the room.
"""
import math

from . import style as S
from . import writing as Wr
from .svg import Circle, Ellipse, Group, Line, Path, Poly, PolyLine, Rect


class _Unit:
    """A box fitted to the unit shape (100 × 100/aspect), with pixel helpers."""

    def __init__(self, box, aspect, sw):
        self.x, self.y, self.w, self.h = Wr._Fit(box, aspect)
        self.k = self.w / 100.0
        self.sw = sw / self.k          # the ink outline in units

    def Group(self, parts):
        return Group(parts, transform=f"translate({self.x:.2f} {self.y:.2f}) scale({self.k:.4f})")

    def Px(self, u, v, uw, vh):
        """A unit rect in pixels (for words, which are sized in pixels)."""
        return self.x + u * self.k, self.y + v * self.k, uw * self.k, vh * self.k

    def Ink(self, fill, scale=1.0, **kw):
        return dict(fill=fill, stroke=S.INK, stroke_width=self.sw * scale, stroke_linejoin="round", **kw)

    def Line(self, colour=S.INK, scale=0.6, **kw):
        return dict(fill="none", stroke=colour, stroke_width=self.sw * scale, stroke_linecap="round",
                    stroke_linejoin="round", **kw)


BRONZE_DARK, BRONZE = S.Mix(S.SEPIA, S.TAN, 0.3), S.Mix(S.TAN, S.PARCHMENT, 0.35)


def _Crane(u, x0, y0, size):
    """A bronze crane statuette knocked over: lying along the floor, its
    round base (x0 + size, standing on end) to the right, legs, body, the
    long neck and head to the left, the smear on the base. y0 is the floor
    line under it."""
    k = size / 90.0
    parts = [Rect(78, -30, 12, 32, rx=2, **u.Ink(BRONZE_DARK)),                                       # the pedestal, on end
             Line(81, -26, 81, -2, **u.Line(S.Mix(BRONZE, S.PAPER, 0.5), 0.5)),                           # its polished edge
             Line(76, -15, 58, -14, **u.Line(S.INK, 2.2)), Line(76, -8, 58, -9, **u.Line(S.INK, 2.2)),
             Line(76, -15, 58, -14, **u.Line(BRONZE_DARK, 1.1)), Line(76, -8, 58, -9, **u.Line(BRONZE_DARK, 1.1)),
             Path("M60 -8 Q66 -2 70 -4 Q66 -10 60 -12 Z", **u.Ink(BRONZE_DARK, 0.7)),                       # tail feathers
             Ellipse(48, -11, 14, 9, **u.Ink(BRONZE)),                                                     # the body
             Path("M40 -16 Q48 -20 56 -16", **u.Line(S.Mix(BRONZE, S.PAPER, 0.5), 0.6)),                    # the lamp light on its wing
             Path("M36 -12 Q26 -22 16 -16 Q10 -12 8 -14", **u.Line(S.INK, 3.4)),                          # the neck
             Path("M36 -12 Q26 -22 16 -16 Q10 -12 8 -14", **u.Line(BRONZE, 1.9)),
             Circle(7, -14, 4.4, **u.Ink(BRONZE)),
             Path("M4 -12 L-6 -7 L5 -10 Z", **u.Ink(BRONZE_DARK, 0.6)),                                  # the beak
             Path("M10 -17 Q14 -20 20 -19 M28 -19 Q32 -20 35 -17", **u.Line(S.Mix(BRONZE, S.PAPER, 0.55), 0.5)),   # sheen on the neck
             Ellipse(84, -14, 3, 8, fill=S.ACCENT, opacity=0.85)]                                          # the dark smear
    return Group(parts, transform=f"translate({x0:.1f} {y0:.1f}) scale({k:.3f})")


def Crane(wr, box, sw, legible):
    """The bronze crane lying on its side, the dark smear on its base: on the
    card as in the scene, the object alone, so that the card names what the
    player looks for in the room. On the card it lies aslant across the
    square, so that the long, thin figure is drawn large."""
    if not legible:
        u = _Unit(box, 3.0, sw)
        return [u.Group([_Crane(u, 7, 31, 86)])]
    u = _Unit(box, 1.0, sw)
    return [u.Group([Group([_Crane(u, 6, 64, 94)], transform="rotate(-24 50 50)")])]


def _Face(u, cx, cy, r, hour, minute, colour, mirror=False):
    """A round painted clock with a plain face: no numerals, no ticks."""
    sign = -1 if mirror else 1
    ha = math.pi * 2 * ((hour % 12) + minute / 60) / 12
    ma = math.pi * 2 * minute / 60
    return [Circle(cx, cy, r, **u.Ink(colour)),
            Circle(cx, cy, r * 0.82, **u.Ink(S.Mix(S.PAPER, colour, 0.2), 0.5)),
            Path(f"M{cx - r * 0.5} {cy - r * 0.2} Q{cx} {cy - r * 0.6} {cx + r * 0.4} {cy - r * 0.3}",
                 **u.Line(S.Mix(S.TAN, S.PARCHMENT, 0.3), 0.7)),                                    # the painted swirl
            Line(cx, cy, cx + sign * r * 0.45 * math.sin(ha), cy - r * 0.45 * math.cos(ha), **u.Line(S.INK, 1.3)),
            Line(cx, cy, cx + sign * r * 0.72 * math.sin(ma), cy - r * 0.72 * math.cos(ma), **u.Line(S.INK, 0.9)),
            Circle(cx, cy, r * 0.06, fill=S.INK)]


def MirrorClock(wr, box, sw, legible):
    """The numberless clock at the true time (wr.lines[0]) and, on the card,
    the mirror facing it, where the same clock reads the other way round."""
    hh, mm = (int(v) for v in wr.lines[0].split(":"))
    if not legible:
        u = _Unit(box, 1.0, sw)
        return [u.Group(_Face(u, 50, 50, 46, hh, mm, S.Mix(S.PARCHMENT, S.TAN, 0.4)))]
    u = _Unit(box, 1.6, sw)
    glass = S.Mix(S.MIST, S.STEEL, 0.45)
    shapes = _Face(u, 26, 32, 23, hh, mm, S.Mix(S.PARCHMENT, S.TAN, 0.4))
    shapes += [Rect(56, 2, 42, 58, **u.Ink(glass)),                                               # the mirror wall
               Line(62, 6, 74, 18, **u.Line(S.PAPER, 0.5)), Line(66, 40, 90, 12, **u.Line(S.PAPER, 0.4))]
    shapes += [Group(_Face(u, 77, 31, 17, hh, mm, S.Mix(S.PARCHMENT, S.FOG, 0.5), mirror=True), opacity="0.8")]
    shapes.append(Path("M50 30 L54 30 M52 28 L54 30 L52 32", **u.Line(S.PARCHMENT, 0.6)))
    return [u.Group(shapes)]


def Breakers(wr, box, sw, legible):
    """An open grey breaker panel: its door swung aside, two rows of switches,
    each named on a strip above it. The row marked "!" is all down, off."""
    u = _Unit(box, 0.9, sw)
    shapes = [Poly([(2, 10), (14, 4), (14, 108), (2, 102)], **u.Ink(S.Mix(S.FOG, S.STEEL, 0.3))),   # the open door
              Rect(16, 4, 82, 104, rx=3, **u.Ink(S.Mix(S.FOG, S.STEEL, 0.45))),
              Rect(22, 10, 70, 92, fill=S.Mix(S.SLATE, S.FOG, 0.3), stroke=S.INK, stroke_width=u.sw * 0.5)]
    words = []
    for r, name in enumerate(wr.lines):
        off = name.startswith("!")
        top = 16 + r * 44
        shapes.append(Rect(26, top, 62, 10, fill=S.PAPER, stroke=S.ACCENT if off else S.INK, stroke_width=u.sw * (0.7 if off else 0.35)))
        words += Wr._Words([name], *u.Px(28, top - 0.5, 58, 10.5), wr, legible, max_size=40)
        for c in range(4):
            sx = 28 + c * 15
            shapes += [Rect(sx, top + 14, 11, 22, rx=1.5, fill=S.INK),
                       Rect(sx + 2, top + (26 if off else 16), 7, 8, rx=1, fill=S.ACCENT if off else S.PAPER)]
    return [u.Group(shapes)] + words


LOOP = "M50 18 Q10 28 13 64 Q16 100 50 100 Q84 100 87 64 Q90 28 50 18"


def _Lamp(u):
    """The head torch on its nail, in a 100 × 125 unit panel of plank wall."""
    wood = S.Mix(S.SEPIA, S.TAN, 0.35)
    shapes = [Rect(0, 0, 100, 125, fill=wood)] + [Line(0, y, 100, y, **u.Line(S.UMBER, 0.5)) for y in (30, 62, 94)]
    strap = S.Mix(S.STEEL, S.FOG, 0.35)
    # A wide woven band sagging from the nail, its ribbing and a slide buckle
    # drawn so it reads as elastic cloth and not a metal bracket.
    band = LOOP
    shapes += [Circle(52, 18, 7, fill=S.Mix(S.UMBER, S.INK, 0.5), opacity=0.5),                  # the nail's shadow
               Path(band, fill="none", stroke=S.INK, stroke_width=u.sw * 7.0),
               Path(band, fill="none", stroke=strap, stroke_width=u.sw * 5.4),
               Path(band, fill="none", stroke=S.Mix(S.FOG, S.PAPER, 0.4), stroke_width=u.sw * 4.0,
                    stroke_dasharray="1.2 2.4"),
               Circle(50, 15, 3.4, **u.Ink(S.MIST, 0.6)),                                     # the nail head
               Rect(14, 52, 9, 12, rx=1.5, **u.Ink(S.FOG, 0.6)), Line(16, 58, 21, 58, **u.Line(S.INK, 0.4)),
               # The lamp at the band's front: a squat housing whose face is
               # all reflector round a dark bulb (switched off, no beam).
               Rect(28, 80, 44, 30, rx=10, **u.Ink(S.Mix(S.ACCENT, S.SEPIA, 0.55))),
               Rect(66, 86, 9, 18, rx=3, **u.Ink(S.Mix(S.INK, S.STEEL, 0.5), 0.6)),           # battery box
               Circle(48, 95, 11, **u.Ink(S.Mix(S.MIST, S.PAPER, 0.35), 0.7)),
               Circle(48, 95, 7, fill="none", stroke=S.FOG, stroke_width=u.sw * 0.5),
               Circle(48, 95, 3, fill=S.Mix(S.SLATE, S.FOG, 0.4)),
               Rect(44, 76, 8, 5, rx=1.5, fill=S.INK)]                                              # its switch on top
    return shapes


def Headlamp(wr, box, sw, legible):
    """A head torch hung by its worn strap on a nail in a plank wall, switched
    off; the strap's printed name shows as strokes. The card shows the same
    torch on its nail, larger: what it tells (the keeper went out without it)
    is the player's to work out."""
    u = _Unit(box, 0.8, sw)
    return [u.Group(_Lamp(u))]


def CameraShot(wr, box, sw, legible):
    """A compact camera seen from the back, its screen lit with the photo:
    the drummer up on the festival tower and, at a stall below, a man with
    his right arm in a white sling."""
    u = _Unit(box, 1.45, sw)
    shapes = [Rect(2, 6, 96, 60, rx=6, **u.Ink(S.Mix(S.INK, S.STEEL, 0.5))),
              Rect(70, 1, 16, 7, rx=2, **u.Ink(S.STEEL, 0.6)),
              Rect(8, 11, 66, 50, fill=S.Mix(S.NIGHT, S.SLATE, 0.5), stroke=S.INK, stroke_width=u.sw * 0.5)]
    for k in range(3):
        shapes.append(Circle(86, 26 + 12 * k, 3.4, **u.Ink(S.FOG, 0.5)))
    lamp = S.Mix(S.PARCHMENT, S.PAPER, 0.3)
    # The tower: a roofed platform on legs, red-and-white bunting, the drummer on top.
    shapes += [Line(22, 40, 18, 58, **u.Line(S.TAN, 0.8)), Line(38, 40, 42, 58, **u.Line(S.TAN, 0.8)),
               Rect(16, 36, 28, 5, **u.Ink(S.TAN, 0.4)),
               Poly([(14, 20), (30, 14), (46, 20)], **u.Ink(S.SEPIA, 0.4)),
               Circle(30, 26, 3, fill=lamp), Rect(27, 29, 6, 7, fill=S.Mix(S.PAPER, S.STEEL, 0.3)),
               Line(33, 30, 38, 24, **u.Line(S.PAPER, 0.5)),
               Ellipse(22, 33, 4, 3, **u.Ink(S.SEPIA, 0.3))]                                          # the drum
    for k in range(5):
        shapes.append(Circle(18 + k * 6, 12, 1.4, fill=S.PARCHMENT))                                # lanterns on a string
    # The stall below right, its keeper behind the counter, right arm in a sling.
    shapes += [Rect(48, 36, 24, 4, fill=S.Mix(S.ACCENT, S.PAPER, 0.45)), Rect(48, 48, 24, 12, **u.Ink(S.SEPIA, 0.4)),
               Circle(60, 42, 3, fill=lamp), Rect(56.5, 45, 7, 5, fill=S.Mix(S.STEEL, S.FOG, 0.4)),
               Path("M56 46 L53 52 L60 50", fill="none", stroke=S.PAPER, stroke_width=u.sw * 0.9, stroke_linejoin="round"),
               Line(55, 45, 61, 51, **u.Line(S.PAPER, 0.5))]
    return [u.Group(shapes)]


def SplitNote(wr, box, sw, legible):
    """The conductor's typed sheet: its line of words, and under it the small
    drawing — the train at a station platform, parting into its front and
    rear halves, each off along its own line."""
    u = _Unit(box, 0.78, sw)
    car = dict(**u.Ink(S.FOG, 0.5))
    shapes = [Rect(0, 0, 100, 128, **u.Ink(S.PAPER)),
              Line(8, 8, 92, 8, **u.Line(S.INK, 0.5)),
              Rect(8, 80, 84, 42, fill=S.Mix(S.MIST, S.PAPER, 0.5), stroke=S.INK, stroke_width=u.sw * 0.35),
              Rect(30, 110, 40, 6, fill=S.Mix(S.TAN, S.PAPER, 0.3)),                                         # the platform
              Path("M50 108 L50 100 Q50 92 40 86 L14 86", **u.Line(S.STEEL, 0.5)),                           # the two lines
              Path("M50 100 Q50 92 60 86 L86 86", **u.Line(S.STEEL, 0.5)),
              Rect(14, 88, 10, 5, rx=1.5, **car), Rect(25, 88, 10, 5, rx=1.5, **car),                      # front half, off left
              Rect(64, 88, 10, 5, rx=1.5, **car), Rect(75, 88, 10, 5, rx=1.5, **car),                      # rear half, off right
              Path("M12 90.5 L8 90.5 M10 88.5 L8 90.5 L10 92.5", **u.Line(S.ACCENT, 0.6)),
              Path("M88 90.5 L92 90.5 M90 88.5 L92 90.5 L90 92.5", **u.Line(S.ACCENT, 0.6))]
    words = Wr._Words(wr.lines, *u.Px(9, 11, 82, 66), wr, legible)
    return [u.Group(shapes)] + words


def Consist(wr, box, sw, legible):
    """A framed chart of the train's cars, the front at the left: a name per
    car (wr.lines, "1" … "6 車掌室"), and a red line where the train parts —
    before the first car whose name says more than its number."""
    u = _Unit(box, 1.35, sw)
    n = len(wr.lines)
    cw = 88.0 / n
    shapes = [Rect(0, 0, 100, 74, **u.Ink(S.SEPIA)), Rect(4, 4, 92, 66, fill=S.PAPER),
              Path("M10 14 L24 14 M14 10 L10 14 L14 18", **u.Line(S.INK, 0.6))]                              # the front: this way
    words = Wr._Words(["前"], *u.Px(26, 6, 12, 12), wr, legible, max_size=40)
    split = next((k for k, name in enumerate(wr.lines) if " " in name), n)
    for k, name in enumerate(wr.lines):
        cx = 6 + k * cw
        rear = k >= split
        shapes.append(Rect(cx + 0.8, 26, cw - 1.6, 22, rx=2, fill=S.Mix(S.MIST, S.PAPER, 0.5) if rear else S.Mix(S.PARCHMENT, S.PAPER, 0.4),
                           stroke=S.INK, stroke_width=u.sw * 0.4))
        number, _, label = name.partition(" ")
        words += Wr._Words([number], *u.Px(cx + cw * 0.25, 27, cw * 0.5, 12), wr, legible, max_size=40)
        words += Wr._Words([label or "寝台"], *u.Px(cx + 1, 50, cw - 2, 16), wr, legible, max_size=26)
    if split < n:
        x = 6 + split * cw
        shapes.append(Line(x, 20, x, 54, stroke=S.ACCENT, stroke_width=u.sw * 0.9, stroke_dasharray=f"{u.sw * 1.5:.2f} {u.sw:.2f}"))
    return [u.Group(shapes)] + words


def VideoCam(wr, box, sw, legible):
    """A small video camera on a tripod, its flip-out screen showing the hall:
    the pianist at the keys, two men seated, the grey-haired woman with a hand
    at her eyes; under it the running timecode from wr.lines[0] to wr.lines[1]."""
    u = _Unit(box, 1.0, sw)
    shapes = [Line(24, 62, 8, 98, **u.Line(S.INK, 1.4)), Line(24, 62, 40, 98, **u.Line(S.INK, 1.4)), Line(24, 62, 24, 98, **u.Line(S.INK, 1.4)),
              Rect(8, 40, 34, 22, rx=4, **u.Ink(S.Mix(S.INK, S.STEEL, 0.5))),
              Circle(8, 51, 7, **u.Ink(S.NIGHT)), Circle(8, 51, 3.5, fill=S.Mix(S.MIST, S.NIGHT, 0.4)),
              Circle(36, 45, 2, fill=S.ACCENT),                                                            # recording
              Line(42, 44, 44, 40, **u.Line(S.INK, 1.2)),
              Rect(40, 4, 58, 44, rx=2, **u.Ink(S.Mix(S.SLATE, S.SEPIA, 0.35), 0.7))]
    # On the screen: the black piano and its player, two seated men, the woman
    # with her hand at her eyes.
    shapes += [Path("M44 34 L64 34 L68 26 L48 26 Z", fill=S.INK), Circle(55, 18, 3, fill=S.PARCHMENT), Rect(52, 21, 6, 6, fill=S.FOG),
               Circle(74, 20, 3, fill=S.PARCHMENT), Rect(71, 23, 6, 9, fill=S.STEEL),
               Circle(83, 20, 3, fill=S.PARCHMENT), Rect(80, 23, 6, 9, fill=S.STEEL),
               Circle(92, 19, 3, fill=S.MIST), Rect(89, 22, 6, 10, fill=S.Mix(S.FOG, S.PAPER, 0.3)),
               Line(90, 25, 92, 19.5, **u.Line(S.PAPER, 0.6)),
               Rect(41, 37, 56, 10, fill=S.INK, opacity=0.75)]
    words = Wr._Words([f"{wr.lines[0]}→{wr.lines[1]}"], *u.Px(43, 36.5, 53, 11), wr, legible, colour=S.PAPER, max_size=40)
    return [u.Group(shapes)] + words


def DentPad(wr, box, sw, legible):
    """A receipt pad whose top slip was torn away, a ragged edge left; on the
    blank sheet below, the words pressed through (wr.lines), faint, and a
    pencil beside it."""
    u = _Unit(box, 0.9, sw)
    paper = S.Mix(S.PAPER, S.PARCHMENT, 0.2)
    rag = [(10 + k * 4, 20 + (3 if k % 2 else 0)) for k in range(21)]
    shapes = [Rect(6, 14, 84, 94, rx=2, **u.Ink(S.SEPIA)),
              Poly(rag + [(90, 104), (10, 104)], **u.Ink(paper, 0.6)),
              Rect(8, 10, 80, 8, fill=S.Mix(S.UMBER, S.SEPIA, 0.5)),                                     # the binding
              Line(94, 30, 80, 104, stroke=S.INK, stroke_width=u.sw * 2.4, stroke_linecap="round"),
              Line(94, 30, 80, 104, stroke=S.Mix(S.ACCENT, S.TAN, 0.6), stroke_width=u.sw * 1.2, stroke_linecap="round")]
    pressed = S.Mix(paper, S.FOG, 0.55)
    words = Wr._Words(wr.lines, *u.Px(16, 34, 68, 60), wr, legible, colour=pressed, max_size=46)
    return [u.Group(shapes)] + words


def GuardDog(wr, box, sw, legible):
    """A red shiba on guard by its kennel: ears up and forward, mouth open on a
    bark, its chain to the kennel, the white of its cheeks and chest."""
    u = _Unit(box, 1.3 if legible else 1.0, sw)
    coat, pale = S.Mix(S.TAN, S.ACCENT, 0.18), S.Mix(S.PAPER, S.PARCHMENT, 0.4)
    kennel = [Poly([(2, 34), (20, 18), (38, 34), (38, 74), (2, 74)], **u.Ink(S.SEPIA)),
              Poly([(0, 36), (20, 16), (40, 36), (36, 38), (20, 24), (4, 38)], **u.Ink(S.UMBER)),
              Path("M12 74 L12 54 Q20 46 28 54 L28 74 Z", fill=S.INK)]
    shapes = [PolyLine([(30, 64), (40, 66), (48, 62), (56, 60)], **u.Line(S.FOG, 0.9)),                    # the chain
              # The dog in profile, facing right: body, legs, curled tail.
              Ellipse(66, 48, 20, 11, **u.Ink(coat)),
              Path("M48 42 Q40 30 48 26 Q56 30 50 40", **u.Ink(coat, 0.8)),                                  # the curled tail
              Path("M50 44 Q44 34 48 28", **u.Line(pale, 0.8)),
              Rect(52, 52, 5, 20, rx=2, **u.Ink(coat, 0.7)), Rect(60, 54, 5, 18, rx=2, **u.Ink(coat, 0.7)),
              Rect(72, 54, 5, 18, rx=2, **u.Ink(coat, 0.7)), Rect(79, 52, 5, 20, rx=2, **u.Ink(coat, 0.7)),
              Path("M76 50 Q82 58 86 46 Z", fill=pale),                                                     # white chest
              # The head up, ears pricked forward, muzzle open.
              Path("M76 36 Q76 22 88 22 Q96 22 98 30 L94 34 L99 38 Q94 44 84 44 Q76 44 76 36 Z", **u.Ink(coat)),
              Poly([(79, 26), (80, 14), (86, 22)], **u.Ink(coat, 0.8)), Poly([(86, 22), (90, 12), (93, 24)], **u.Ink(coat, 0.8)),
              Path("M86 36 Q92 42 98 38 L94 34 Z", fill=S.INK),
              Path("M84 38 Q90 44 96 40", fill=pale, opacity=0.9),
              Circle(88, 28, 1.6, fill=S.INK), Circle(98.5, 30, 1.6, fill=S.INK),
              Circle(58, 46, 0, fill="none"),
              Rect(76, 38, 4, 8, rx=1, fill=S.ACCENT, opacity=0.7)]                                       # the collar
    if not legible:
        # In the scene the place's own kennel stands by: the dog alone, filling its box.
        return [u.Group([Group(shapes, transform="translate(-64 -16) scale(1.6)")])]
    # The kennel, and the bark: arcs in front of its open mouth.
    shapes = kennel + shapes
    shapes += [Path(f"M{101 + 4 * k} {28 - 2 * k} Q{105 + 5 * k} {36} {101 + 4 * k} {44 + 2 * k}", **u.Line(S.PAPER, 0.6))
               for k in range(2)]
    return [u.Group(shapes)]


def BareDoor(wr, box, sw, legible):
    """The shop's glass entrance door with nothing on it, set in the shop
    front: a metal frame on hinges, a long push bar, the dim street beyond
    the glass. Over it, on the frame's head, a paler oblong where a bracket
    kept the sun off the paint, and in it two bare screw holes; on the card
    the bell that hung there is a faint dashed ghost, for it is gone."""
    u = _Unit(box, 0.72, sw)
    wall = S.Mix(S.PARCHMENT, S.TAN, 0.4)
    frame = S.Mix(S.STEEL, S.FOG, 0.45)
    glass = S.Mix(S.NIGHT, S.MIST, 0.3)
    shapes = [Rect(0, 0, 100, 139, fill=wall),
              Rect(10, 4, 80, 22, **u.Ink(frame, 0.7)),                                                   # the frame's head
              Rect(40, 8, 20, 12, rx=1, fill=S.Mix(frame, S.PAPER, 0.45)),                                # where the bracket was
              Circle(45, 14, 1.5, fill=S.INK), Circle(55, 14, 1.5, fill=S.INK),
              Rect(10, 26, 80, 112, **u.Ink(frame)),                                                      # the door
              Rect(17, 32, 66, 100, fill=glass, stroke=S.INK, stroke_width=u.sw * 0.6),
              # The street beyond: the kerb, a lamp post, the shop across the way.
              Rect(17, 104, 66, 28, fill=S.Mix(S.NIGHT, S.STEEL, 0.35)),
              Rect(52, 62, 26, 42, fill=S.Mix(S.NIGHT, S.STEEL, 0.5)), Rect(56, 70, 8, 10, fill=S.Mix(S.PARCHMENT, S.NIGHT, 0.5)),
              Line(28, 50, 28, 104, **u.Line(S.Mix(S.NIGHT, S.FOG, 0.5), 0.9)), Circle(28, 50, 2.4, fill=S.Mix(S.PARCHMENT, S.NIGHT, 0.3)),
              Line(22, 40, 40, 58, **u.Line(S.PAPER, 0.5)), Line(26, 36, 36, 46, **u.Line(S.PAPER, 0.4)),        # the pane's gleam
              Rect(10, 40, 4, 10, **u.Ink(S.Mix(frame, S.INK, 0.3), 0.4)), Rect(10, 108, 4, 10, **u.Ink(S.Mix(frame, S.INK, 0.3), 0.4)),  # hinges
              Rect(70, 70, 5, 36, rx=2.5, **u.Ink(S.MIST, 0.6)),                                           # the push bar
              Rect(0, 136, 100, 3, fill=S.Mix(S.UMBER, S.SEPIA, 0.4))]                                     # the threshold
    if sw >= 6.0:
        # On the card (drawn with its heavier outline, cards.py) the missing bell: its outline dashed where it used to hang from the bracket.
        dash = dict(fill="none", stroke=S.Mix(S.PAPER, S.FOG, 0.2), stroke_width=u.sw * 0.45,
                    stroke_dasharray=f"{u.sw * 1.2:.2f} {u.sw * 0.9:.2f}", stroke_linecap="round")
        shapes += [Path("M50 20 L50 34", **dash),
                   Path("M42 46 Q42 34 50 34 Q58 34 58 46 L61 52 L39 52 Z", **dash),
                   Circle(50, 55, 2.2, **dash)]
    return [u.Group(shapes)]


def TippedFlask(wr, box, sw, legible):
    """A white sake flask lying on its side, its mouth turned to us; inside,
    white powder caked round the bottom, and a few grains at the mouth."""
    u = _Unit(box, 1.5, sw)
    glaze = S.Mix(S.PAPER, S.MIST, 0.35)
    shapes = [Ellipse(52, 58, 44, 5, fill=S.INK, opacity=0.35),
              # The body lying toward the back right, the neck toward us at the left.
              Path("M34 30 Q46 8 74 12 Q98 16 96 36 Q94 56 70 58 Q46 60 34 44 Z", **u.Ink(glaze)),
              Path("M34 30 L16 30 Q12 36 16 44 L34 44 Z", **u.Ink(glaze)),
              Path("M44 16 Q66 8 88 20", **u.Line(S.STEEL, 0.8)), Path("M40 52 Q66 62 90 46", **u.Line(S.STEEL, 0.8)),
              Ellipse(14, 37, 7, 11, **u.Ink(S.Mix(glaze, S.PAPER, 0.4))),                                  # the lip
              Ellipse(14.5, 37, 5, 8.5, fill=S.INK),                                                       # inside, dark
              Ellipse(15.5, 37, 2.6, 5, fill=S.PAPER, stroke=S.Mix(S.PAPER, S.FOG, 0.4), stroke_width=u.sw * 0.3)]  # the caked bottom
    shapes += [Circle(gx, gy, 1.0, fill=S.PAPER) for gx, gy in ((6, 50), (9, 52), (4, 53), (12, 51))]
    return [u.Group(shapes)]


def CutStrap(wr, box, sw, legible):
    """A yellow cargo strap lying loose: a long flat woven band of even width
    in an easy bend, at one end the steel ratchet (its toothed wheel and its
    lever) with a hook, the other end cut straight across, square and clean,
    the weave stopping at the cut with not one thread loose."""
    from .things import _Ribbon      # things.py draws with this module's helpers
    u = _Unit(box, 1.7, sw)
    band = S.Mix(S.ColourWord("yellow"), S.PARCHMENT, 0.25)
    edge = S.Mix(band, S.INK, 0.35)
    steel = S.Mix(S.STEEL, S.FOG, 0.4)
    shapes = []
    # The band, lying in one easy bend, flat on the floor.
    runs = [[(20, 36), (34, 26), (52, 22), (70, 30), (84, 34), (96, 32)]]
    for run in runs:
        line, left, right, normals = _Ribbon(run, 12)
        shapes += [Poly(left + right[::-1], **u.Ink(band, 0.7)),
                   PolyLine(line, fill="none", stroke=edge, stroke_width=u.sw * 0.3,
                            stroke_dasharray=f"{u.sw:.2f} {u.sw * 0.8:.2f}")]
    # The cut end: square to the band, a crisp pale edge.
    (ex, ey), (nx, ny) = line[-1], normals[-1]
    shapes.append(Line(ex + nx, ey + ny, ex - nx, ey - ny, stroke=S.PAPER, stroke_width=u.sw * 0.8, stroke_linecap="butt"))
    # The ratchet: a steel frame, the toothed wheel the band winds on, the lever; the hook beyond.
    shapes += [Rect(6, 26, 16, 20, rx=2, **u.Ink(steel)),
               Circle(14, 36, 5.5, **u.Ink(S.Mix(steel, S.INK, 0.2), 0.6)),
               *(Line(14 + 5.5 * math.cos(a), 36 + 5.5 * math.sin(a), 14 + 7.2 * math.cos(a), 36 + 7.2 * math.sin(a),
                      **u.Line(S.INK, 0.6)) for a in [k * math.pi / 5 for k in range(10)]),
               Path("M8 26 L4 12 L18 10 L22 26", fill=S.Mix(steel, S.PAPER, 0.2), stroke=S.INK, stroke_width=u.sw * 0.6),  # the lever
               Path("M6 40 Q-2 40 -2 48 Q-2 56 6 54", fill="none", stroke=S.INK, stroke_width=u.sw * 1.6)]  # the hook
    return [u.Group(shapes)]


def WornScore(wr, box, sw, legible):
    """The old score open on the music stand: soft, dog-eared, foxed pages,
    numbered, with a bare gap where one belongs; across the top the faded
    dedication on its cover (wr.lines[0]), then the page labels."""
    dedication, pages = wr.lines[0], wr.lines[1:]
    u = _Unit(box, 1.25, sw)
    old = S.Mix(S.PARCHMENT, S.PAPER, 0.45)
    n = len(pages)
    pw = 94.0 / n
    shapes = [Path("M6 0 L92 0 Q96 0 96 4 L96 24 L4 24 L4 4 Q4 1 6 0 Z", **u.Ink(S.Mix(old, S.TAN, 0.3))),    # the cover, behind
              Circle(84, 8, 2.4, fill=S.SEPIA, opacity=0.4),
              Rect(0, 72, 100, 8, rx=2, **u.Ink(S.Mix(S.INK, S.SEPIA, 0.3)))]                             # the stand's ledge
    words = Wr._Words([dedication], *u.Px(8, 2, 84, 17), wr, legible, colour=S.SEPIA, max_size=44)
    for k, label in enumerate(pages):
        px = 3 + k * pw
        if not label:
            shapes.append(Rect(px + 1.5, 28, pw - 3, 42, fill="none", stroke=S.PARCHMENT,
                               stroke_width=u.sw * 0.5, stroke_dasharray=f"{u.sw * 1.5:.2f} {u.sw:.2f}"))
            continue
        shapes += [Path(f"M{px} 26 L{px + pw - 4} 26 Q{px + pw} 26 {px + pw} 30 L{px + pw} 72 L{px} 72 Z", **u.Ink(old, 0.5)),
                   Path(f"M{px + pw - 4} 26 Q{px + pw - 4} 30 {px + pw} 30 Z", fill=S.Mix(old, S.SEPIA, 0.35))]  # the soft dog-ear
        for st in range(3):
            for j in range(5):
                ly = 32 + st * 11 + j * 1.2
                shapes.append(Line(px + 1.5, ly, px + pw - 1.5, ly, stroke=S.INK, stroke_width=u.sw * 0.12))
        shapes.append(Circle(px + pw * (0.3 + 0.15 * (k % 3)), 40 + 9 * (k % 2), 1.6, fill=S.SEPIA, opacity=0.45))   # foxing
        words += Wr._Words([label], *u.Px(px + pw * 0.3, 62, pw * 0.4, 9), wr, legible, max_size=36)
    return [u.Group(shapes)] + words


def HangSign(wr, box, sw, legible):
    """A small wooden sign hung by its cord from a nail on the paper-screened
    door, the face it shows written on it (the other face unseen)."""
    u = _Unit(box, 0.8, sw)
    shoji = S.Mix(S.PAPER, S.PARCHMENT, 0.3)
    shapes = [Rect(0, 0, 100, 125, fill=shoji)]
    shapes += [Line(x, 0, x, 125, **u.Line(S.SEPIA, 0.9)) for x in (2, 34, 66, 98)]
    shapes += [Line(0, y, 100, y, **u.Line(S.SEPIA, 0.9)) for y in (30, 62, 94)]
    shapes += [Circle(50, 14, 2.6, fill=S.INK), PolyLine([(22, 44), (50, 14), (78, 44)], **u.Line(S.UMBER, 0.8)),
               Rect(14, 44, 72, 50, rx=3, **u.Ink(S.Mix(S.TAN, S.PARCHMENT, 0.2)))]
    words = Wr._Words(wr.lines, *u.Px(22, 52, 56, 34), wr, legible, max_size=90)
    return [u.Group(shapes)] + words


def Soba(wr, box, sw, legible):
    """The delivered soba on its tray: the lid set beside the bowl, the
    noodles swollen up over the rim, the chopsticks still in their sleeve."""
    u = _Unit(box, 1.4, sw)
    lacquer = S.Mix(S.INK, S.ACCENT, 0.22)
    noodle = S.Mix(S.PARCHMENT, S.TAN, 0.45)
    shapes = [Poly([(4, 44), (96, 44), (90, 70), (10, 70)], **u.Ink(lacquer)),                        # the tray
              Ellipse(78, 30, 16, 6, **u.Ink(lacquer, 0.8)), Ellipse(78, 28, 5, 2, fill=S.Mix(lacquer, S.PAPER, 0.3)),  # the lid
              Path("M22 30 Q24 58 44 60 Q64 58 66 30 Z", **u.Ink(S.Mix(lacquer, S.SEPIA, 0.3))),         # the bowl
              Ellipse(44, 30, 22, 7, **u.Ink(S.Mix(S.UMBER, S.SEPIA, 0.4), 0.8)),
              Path("M24 30 Q28 18 38 22 Q44 14 52 21 Q60 16 64 28 Q56 34 44 34 Q30 34 24 30 Z", **u.Ink(noodle, 0.6))]
    shapes += [Path(f"M{28 + 7 * k} 29 Q{31 + 7 * k} {21 - (k % 2) * 3} {35 + 7 * k} 28", **u.Line(S.Mix(noodle, S.SEPIA, 0.5), 0.35))
               for k in range(5)]
    # The chopsticks in their paper sleeve, laid across the tray.
    shapes += [Poly([(14, 64), (86, 56), (86.5, 60), (14.5, 68)], **u.Ink(S.Mix(S.UMBER, S.TAN, 0.6), 0.6)),
               Poly([(30, 62.5), (70, 58), (70.6, 63), (30.6, 67.5)], **u.Ink(S.PAPER, 0.5)),
               Poly([(46, 60.6), (52, 60), (52.5, 64.8), (46.5, 65.5)], fill=S.ACCENT, opacity=0.8)]
    return [u.Group(shapes)]


def _WineGlass(u, gx, upturned=False):
    glass = S.Mix(S.MIST, S.STEEL, 0.2)
    parts = [Path(f"M{gx - 18} 8 L{gx + 18} 8 Q{gx + 20} 40 {gx} 50 Q{gx - 20} 40 {gx - 18} 8 Z",
                  fill=glass, fill_opacity=0.5, stroke=S.INK, stroke_width=u.sw),
             Line(gx, 50, gx, 80, stroke=S.INK, stroke_width=u.sw * 1.3),
             Ellipse(gx, 83, 15, 4, **u.Ink(glass))]
    return Group(parts, transform=f"rotate(180 {gx} 45.5)") if upturned else Group(parts)


def GlassPair(wr, box, sw, legible):
    """Two wine glasses side by side: one clouded with fingermarks and a dry
    ring of wine, the other wiped spotless and shining. shape "upturned":
    the used one keeps a red stain at its bottom, the washed one stands
    upside down."""
    u = _Unit(box, 1.1, sw)
    upturned = wr.shape == "upturned"
    if wr.shape == "both":
        # Both drunk from: a little red wine left in each.
        shapes = [_WineGlass(u, 26), _WineGlass(u, 72)]
        shapes += [Path(f"M{gx - 13} 34 Q{gx} 38 {gx + 13} 34 Q{gx + 10} 46 {gx} 48 Q{gx - 10} 46 {gx - 13} 34 Z",
                        fill=S.Mix(S.ACCENT, S.SEPIA, 0.4), opacity=0.85) for gx in (26, 72)]
        return [u.Group(shapes)]
    shapes = [_WineGlass(u, 26), _WineGlass(u, 72, upturned)]
    if upturned:
        shapes.append(Path("M20 42 Q26 46 32 42 Q30 48 26 49 Q22 48 20 42 Z", fill=S.Mix(S.ACCENT, S.SEPIA, 0.3), opacity=0.9))
        shapes += [Path("M64 80 Q62 64 68 56", **u.Line(S.PAPER, 0.9))]
        return [u.Group(shapes)]
    shapes += [Path("M12 30 Q26 36 40 30 Q38 42 26 46 Q14 42 12 30 Z", fill=S.Mix(S.ACCENT, S.SEPIA, 0.5), opacity=0.5)]
    shapes += [Ellipse(fx, fy, 3.6, 2.6, fill=S.FOG, opacity=0.85, transform=f"rotate(-20 {fx} {fy})")
               for fx, fy in ((16, 18), (22, 14), (34, 20), (30, 26))]
    shapes += [Path("M60 12 Q58 28 64 38", **u.Line(S.PAPER, 0.9)),
               Path("M84 6 L84 0 M81 3 L87 3", **u.Line(S.PAPER, 0.6))]                                  # the shine
    return [u.Group(shapes)]


def TentCard(wr, box, sw, legible):
    """A folded card standing on the table: its first line printed, the
    second lettered by hand (wr.lines)."""
    u = _Unit(box, 1.5, sw)
    shapes = [Poly([(10, 60), (20, 6), (80, 6), (90, 60)], **u.Ink(S.Mix(S.PAPER, S.PARCHMENT, 0.2))),
              Line(20, 6, 80, 6, **u.Line(S.SEPIA, 0.8)), Line(18, 30, 82, 30, **u.Line(S.PARCHMENT, 0.4))]
    printed = Wr._Words(wr.lines[:1], *u.Px(28, 7, 44, 20), wr, legible, max_size=60)
    hand = Wr.Writing(wr.kind, wr.lines[1:], hand=True, red=False, cut_top=False, wood=False)
    return [u.Group(shapes)] + printed + Wr._Words(wr.lines[1:], *u.Px(24, 33, 52, 22), hand, legible, max_size=60)


def Isshobin(wr, box, sw, legible):
    """A big brown sake bottle lying on its side, empty, the shop's paper
    label (wr.lines[0]) across its shoulder."""
    u = _Unit(box, 2.6, sw)
    brown = S.Mix(S.UMBER, S.SEPIA, 0.6)
    shapes = [Ellipse(50, 36, 48, 3, fill=S.INK, opacity=0.35),
              Path("M4 10 Q4 6 8 6 L62 6 Q72 6 78 12 L90 14 L96 14 L96 24 L90 24 L78 26 Q72 32 62 32 L8 32 Q4 32 4 28 Z",
                   fill=brown, fill_opacity=0.9, stroke=S.INK, stroke_width=u.sw),
              Rect(94, 13, 5, 12, rx=1, **u.Ink(S.Mix(S.STEEL, S.MIST, 0.4), 0.6)),
              Line(8, 11, 60, 11, **u.Line(S.Mix(S.PARCHMENT, brown, 0.4), 0.6)),
              Rect(24, 8, 30, 22, **u.Ink(S.PAPER, 0.5))]
    return [u.Group(shapes)] + Wr._Words(wr.lines, *u.Px(26, 9, 26, 20), wr, legible, max_size=60)


def AwlBin(wr, box, sw, legible):
    """A platform rubbish bin, a thin awl wrapped in cloth poking out of the
    opening in its lid."""
    u = _Unit(box, 0.7, sw)
    shapes = [Path("M10 30 L90 30 L84 140 L16 140 Z", **u.Ink(S.Mix(S.STEEL, S.FOG, 0.4))),
              Rect(4, 18, 92, 14, rx=4, **u.Ink(S.Mix(S.STEEL, S.MIST, 0.3))),
              Rect(30, 22, 40, 6, rx=3, fill=S.INK),
              # The awl: its cloth-wrapped handle and the steel spike, out of the slot.
              Line(58, 26, 82, -8, stroke=S.INK, stroke_width=u.sw * 1.4, stroke_linecap="round"),
              Line(58, 26, 82, -8, stroke=S.MIST, stroke_width=u.sw * 0.6, stroke_linecap="round"),
              Path("M30 28 L56 28 L66 10 Q50 0 38 8 Z", **u.Ink(S.Mix(S.PAPER, S.PARCHMENT, 0.3))),
              Path("M30 28 Q33 31 36 28 Q39 31 42 28 Q45 31 48 28 Q51 31 54 28", **u.Line(S.INK, 0.4))]   # its lace edge
    # Its printed flowers: five dots round a centre.
    for fx, fy in ((44, 14), (52, 21), (40, 23), (57, 12)):
        shapes += [Circle(fx + 1.8 * dx, fy + 1.8 * dy, 1.3, fill=S.Mix(S.ACCENT, S.SEPIA, 0.45))
                   for dx, dy in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3))]
        shapes.append(Circle(fx, fy, 0.9, fill=S.PARCHMENT))
    shapes += [Line(26 + 16 * k, 40, 28 + 14 * k, 134, **u.Line(S.INK, 0.35)) for k in range(4)]
    return [u.Group(shapes)]


def LordRobe(wr, box, sw, legible):
    """A lord's brocade costume laid out flat, its collar smeared white with
    the face paint of the man who wore it."""
    u = _Unit(box, 1.0, sw)
    brocade, gold = S.Mix(S.SEPIA, S.ACCENT, 0.3), S.Mix(S.TAN, S.PARCHMENT, 0.5)
    shapes = [Poly([(30, 10), (4, 18), (4, 58), (28, 54)], **u.Ink(brocade)), Poly([(70, 10), (96, 18), (96, 58), (72, 54)], **u.Ink(brocade)),
              Poly([(30, 8), (70, 8), (74, 96), (26, 96)], **u.Ink(brocade))]
    shapes += [Poly([(x, y - 2), (x + 2, y), (x, y + 2), (x - 2, y)], fill=gold) for x in range(12, 92, 10) for y in range(22, 94, 12)
               if 26 < x < 74 or y < 54]
    shapes += [Rect(27, 52, 46, 12, **u.Ink(S.Mix(S.INK, S.SLATE, 0.4), 0.6)),                                # the sash
               PolyLine([(40, 8), (50, 40), (60, 8)], **u.Line(S.INK, 0.8)),
               Path("M38 8 L50 38 L62 8 L58 8 L50 30 L42 8 Z", fill=S.Mix(S.PAPER, S.MIST, 0.3), stroke=S.INK, stroke_width=u.sw * 0.4)]
    # The white face paint rubbed onto the collar.
    shapes += [Ellipse(44, 16, 4, 2.6, fill=S.PAPER), Ellipse(57, 20, 3.6, 2.2, fill=S.PAPER), Ellipse(47, 26, 3, 1.8, fill=S.PAPER)]
    return [u.Group(shapes)]


def RobeBasket(wr, box, sw, legible):
    """A white robe crumpled in a wicker basket, its hem folded up short and
    held with safety pins."""
    u = _Unit(box, 1.1, sw)
    white, wicker = S.Mix(S.PAPER, S.MIST, 0.2), S.Mix(S.TAN, S.PARCHMENT, 0.2)
    shapes = [Path("M8 26 Q30 4 52 14 Q74 2 92 24 Q90 40 50 42 Q12 40 8 26 Z", **u.Ink(white)),            # the robe, heaped
              Path("M30 16 Q40 26 36 38", **u.Line(S.FOG, 0.5)), Path("M64 12 Q70 24 64 36", **u.Line(S.FOG, 0.5)),
              Path("M6 30 L94 30 L84 86 L16 86 Z", **u.Ink(wicker))]
    shapes += [Line(10 + 8 * k, 32, 18 + 6 * k, 84, **u.Line(S.SEPIA, 0.35)) for k in range(11)]
    shapes += [Line(10, y, 90, y, **u.Line(S.SEPIA, 0.35)) for y in (44, 58, 72)]
    # The hem hanging out over the rim, folded up short, three safety pins along the fold.
    shapes += [Path("M50 26 Q72 22 98 26 L96 50 Q72 48 52 50 Z", **u.Ink(white, 0.8)),
               Line(54, 40, 96, 38, stroke=S.FOG, stroke_width=u.sw * 0.4, stroke_dasharray=f"{u.sw:.2f} {u.sw * 0.6:.2f}")]
    for px in (62, 74, 86):
        shapes += [Path(f"M{px - 5} 41 L{px + 4} 38.5 Q{px + 7} 40 {px + 4} 42.5 L{px - 5} 43", fill="none", stroke=S.STEEL, stroke_width=u.sw * 0.6),
                   Circle(px - 5.5, 42, 1.5, fill=S.STEEL)]
    return [u.Group(shapes)]

def NamedGlass(wr, box, sw, legible):
    """A wine glass drunk nearly dry, a dull smear on one spot of its rim and
    its owner's name (wr.lines[0]) engraved on the foot."""
    u = _Unit(box, 0.62, sw)
    shapes = [Group([_WineGlass(u, 50)], transform="translate(-50 0) scale(2 1.75)"),
              Path("M30 76 Q50 82 70 76 Q62 88 50 88 Q38 88 30 76 Z", fill=S.Mix(S.ACCENT, S.SEPIA, 0.4), opacity=0.9),
              Ellipse(30, 15, 6, 3, fill=S.FOG, opacity=0.9)]
    words = Wr._Words(wr.lines, *u.Px(34, 136, 32, 14), wr, legible, colour=S.SLATE, max_size=44)
    return [u.Group(shapes)] + words


DRAW = {"crane": Crane, "mirrorclock": MirrorClock, "breakers": Breakers, "headlamp": Headlamp,
        "camerashot": CameraShot, "splitnote": SplitNote, "consist": Consist, "videocam": VideoCam, "dentpad": DentPad, "guarddog": GuardDog, "baredoor": BareDoor,
        "tippedflask": TippedFlask, "cutstrap": CutStrap, "wornscore": WornScore, "hangsign": HangSign,
        "soba": Soba, "glasspair": GlassPair, "tentcard": TentCard, "namedglass": NamedGlass, "lordrobe": LordRobe, "robebasket": RobeBasket, "isshobin": Isshobin, "awlbin": AwlBin}

# Width / height of each drawing's unit box (writing.Draw fits the drawn rect by it).
# A pair is (card, scene) where the scene draws less than the card.
ASPECT = {"crane": (1.0, 3.0), "mirrorclock": (1.6, 1.0), "breakers": 0.9, "headlamp": 0.8, "camerashot": 1.45,
          "splitnote": 0.78, "consist": 1.35, "videocam": 1.0, "dentpad": 0.9, "guarddog": (1.3, 1.0), "baredoor": 0.72, "tippedflask": 1.5, "cutstrap": 1.7,
          "wornscore": 1.25, "hangsign": 0.8, "soba": 1.4, "glasspair": 1.1,
          "tentcard": 1.5, "namedglass": 0.62, "lordrobe": 1.0, "robebasket": 1.1, "isshobin": 2.6, "awlbin": 0.7}

# Kinds whose words are drawn (the hands of a clock), not written.
DRAWN = {"mirrorclock"}
