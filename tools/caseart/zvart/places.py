"""Particular places a brief's notes name, drawn instead of the setting's
usual room: a great hall with a piano is not a living room, a platform under
its roof is not a waiting room, a sleeper compartment is not a carriage.

`Find(setting, notes)` returns the builder for the notes, or None (the
setting's own builder in rooms.py draws it).
"""
import re

from . import furniture as F
from . import rooms
from . import style as S
from .svg import Circle, Ellipse, Line, LinearGradient, Path, Poly, PolyLine, RadialGradient, Rect

W, H = S.PICTURE_W, S.PICTURE_H
BX0, BY0, BX1, BY1 = rooms.BX0, rooms.BY0, rooms.BX1, rooms.BY1
_INK = dict(stroke=S.INK, stroke_width=S.LINE, stroke_linejoin="round")


def _GrandPiano(cx, by, s):
    """A black grand piano seen from the keyboard end, its lid raised."""
    top = by - 330 * s
    F._Surface("music stand", cx - 90 * s, cx + 70 * s, top - 4 * s, by)   # a score stands open on it
    body = (f"M{cx - 330 * s} {top} L{cx + 150 * s} {top} Q{cx + 360 * s} {top - 10 * s} {cx + 380 * s} {top + 60 * s} "
            f"L{cx + 380 * s} {top + 110 * s} L{cx - 330 * s} {top + 110 * s} Z")
    return [Poly([(cx - 300 * s, top), (cx + 320 * s, top - 330 * s), (cx + 360 * s, top - 300 * s), (cx + 150 * s, top)], fill=S.INK, **_INK),
            Line(cx + 40 * s, top, cx + 200 * s, top - 230 * s, stroke=S.FOG, stroke_width=6 * s),
            Path(body, fill=S.Mix(S.INK, S.NIGHT, 0.5), **_INK),
            Rect(cx - 330 * s, top + 110 * s, 420 * s, 34 * s, fill=S.PAPER, **_INK),
            *[Rect(cx - 320 * s + k * 28 * s, top + 110 * s, 14 * s, 20 * s, fill=S.INK) for k in range(15)],
            Rect(cx - 300 * s, top + 144 * s, 26 * s, 186 * s, fill=S.INK),
            Rect(cx + 60 * s, top + 144 * s, 26 * s, 186 * s, fill=S.INK),
            Rect(cx + 320 * s, top + 110 * s, 26 * s, 200 * s, fill=S.INK),
            Rect(cx - 90 * s, top - 70 * s, 160 * s, 70 * s, fill=S.Mix(S.INK, S.SEPIA, 0.3), **_INK)]


def _Chandelier(cx, top, drop, w):
    y = top + drop
    out = [Line(cx, top, cx, y, stroke=S.INK, stroke_width=6),
           Path(f"M{cx - w / 2} {y} Q{cx} {y + w * 0.35} {cx + w / 2} {y}", fill="none", stroke=S.TAN, stroke_width=10)]
    for k in range(7):
        x = cx - w / 2 + w * k / 6
        yy = y + w * 0.35 * (1 - (2 * k / 6 - 1) ** 2) * 0.5
        out += [Rect(x - 6, yy - 40, 12, 40, fill=S.PAPER), Ellipse(x, yy - 52, 9, 14, fill=S.PARCHMENT)]
    return out


def great_hall(b, rng, notes):
    """A mansion's hall: panelled walls, chandeliers, a tall fireplace, a grand piano, rows of chairs."""
    wall = S.Mix(S.SEPIA, S.UMBER, 0.35)
    rooms._Interior(b, wall, floor="planks", floor_tone=S.Mix(S.UMBER, S.SEPIA, 0.3), ceiling=S.Mix(S.NIGHT, S.UMBER, 0.4))
    for k in range(6):
        x = BX0 + 30 + k * (BX1 - BX0 - 60) / 6
        b.back.append(Rect(x + 12, BY0 + 60, (BX1 - BX0 - 60) / 6 - 24, 560, fill="none", stroke=S.TAN, stroke_width=4, opacity=0.6))
    b.back += [Rect(280, 980, 300, 500, fill=S.Mix(S.FOG, S.SEPIA, 0.4), **_INK), Rect(330, 1160, 200, 320, fill=S.INK),
               Rect(250, 960, 360, 40, fill=S.TAN, **_INK), Ellipse(430, 1420, 70, 30, fill=S.ACCENT, opacity=0.5)]
    b.back += F.Painting(720, 640, 300, 220, rng) + F.Door(1080, 980, 120, 500, colour=S.UMBER)
    b.hooks["intercom"] = (960, 1080)       # a house intercom hangs beside the hall door
    b.back += _GrandPiano(980, 1900, 1.0)
    # A side table by the piano, where the evening's photographs are laid out.
    b.back += F.Table(1040, 2240, 560, 0.8, cloth=True)
    for row, (y, s) in enumerate(((2150, 0.75), (2420, 0.9))):
        for k in range(4):
            b.back += F.Chair(140 + k * 170 * (1 + row * 0.1), y, s, colour=S.Mix(S.ACCENT, S.UMBER, 0.6))
    b.back += _Chandelier(520, 0, 320, 260) + _Chandelier(1000, 0, 300, 240)
    rooms._LampPool(b, 720, 1300, 900, 900, 0.26)
    b.floor = (1980, 2400)


def greenhouse(b, rng, notes):
    """A glasshouse at night: iron-framed panes over palms and benches, snow beyond the glass."""
    b.defs.append(LinearGradient("sky", [(0, S.NIGHT, 1), (1, S.SLATE, 1)]))
    b.back += [Rect(0, 0, W, H, fill="url(#sky)"), Rect(0, 1250, W, 220, fill=S.Mix(S.MIST, S.PAPER, 0.3), opacity=0.6)]
    frame = dict(stroke=S.Mix(S.STEEL, S.FOG, 0.2), stroke_width=12, fill="none", opacity=0.8)     # iron glazing bars catching the light
    b.back.append(Path(f"M0 520 Q{W / 2} -120 {W} 520", **frame))
    for k in range(1, 8):
        x = W * k / 8
        b.back.append(Line(x, 100 + 420 * (2 * k / 8 - 1) ** 2, x, 1470, **frame))
    for y in (760, 1110):
        b.back.append(Line(0, y, W, y, **frame))
    b.back.append(Rect(0, 0, W, 1470, fill=S.MIST, opacity=0.12))      # condensation on the glass
    b.back += [Poly([(0, 1470), (W, 1470), (W, H), (0, H)], fill=S.Mix(S.UMBER, S.SLATE, 0.4), **_INK),
               Poly([(560, 1470), (880, 1470), (1240, H), (200, H)], fill=S.Mix(S.FOG, S.TAN, 0.4), opacity=0.7)]
    for k in range(40):
        x, y = rng.uniform(300, 1140), rng.uniform(1500, H)
        b.back.append(Circle(x, y, rng.uniform(4, 9), fill=S.MIST, opacity=0.35))
    for cx, by, s in ((200, 1700, 1.1), (1250, 1650, 1.0)):
        b.back.append(Rect(cx - 20 * s, by - 700 * s, 40 * s, 700 * s, fill=S.SEPIA, **_INK))
        for k in range(7):
            a = -150 + k * 50
            b.back.append(Path(f"M{cx} {by - 700 * s} q{a * 1.4 * s} {-120 * s} {a * 2.6 * s} {140 * s}",
                               fill="none", stroke=S.Mix(S.SLATE, S.FOG, 0.5), stroke_width=34 * s, stroke_linecap="round"))
    for cx in (420, 1020):
        b.back += [Rect(cx - 160, 1380, 320, 20, fill=S.SEPIA, **_INK), Rect(cx - 150, 1400, 14, 90, fill=S.UMBER), Rect(cx + 136, 1400, 14, 90, fill=S.UMBER)]
        for k in range(4):
            x = cx - 120 + k * 80
            b.back += [Rect(x - 22, 1330, 44, 50, fill=S.SEPIA, **_INK), Circle(x, 1300, 22, fill=S.Mix(S.PAPER, S.MIST, 0.4), **_INK)]
    rooms._LampPool(b, 720, 1700, 700, 600, 0.16)
    b.floor = (1900, 2400)


def platform(b, rng, notes):
    """A city platform under its roof: a train alongside, pillars, a board hanging, daylight at the far end."""
    day = bool(re.search(r"\b(morning|day|daylight|noon|afternoon)\b", notes))
    b.defs.append(LinearGradient("sky", [(0, S.MIST if day else S.NIGHT, 1), (1, S.PAPER if day else S.SLATE, 1)]))
    vx, vy = 880, 1150
    b.back += [Rect(0, 0, W, H, fill=S.Mix(S.SLATE, S.STEEL, 0.5)),
               Rect(vx - 150, vy - 200, 460, 300, fill="url(#sky)"),
               Poly([(0, 0), (W, 0), (vx + 310, vy - 200), (vx - 150, vy - 200)], fill=S.Mix(S.STEEL, S.FOG, 0.3), **_INK)]
    for k in range(1, 7):
        t = k / 7
        b.back.append(Line(W * t, 0, vx - 150 + 460 * t, vy - 200, stroke=S.INK, stroke_width=5, opacity=0.6))
    # The train along the left, in perspective.
    b.back += [Poly([(0, 300), (vx - 150, vy - 160), (vx - 150, vy + 90), (0, 1900)], fill=S.Mix(S.MIST, S.STEEL, 0.5), **_INK),
               Poly([(0, 1500), (vx - 150, vy + 40), (vx - 150, vy + 60), (0, 1600)], fill=S.Mix(S.ACCENT, S.SLATE, 0.5))]
    for k in range(4):
        t0, t1 = k / 4 * 0.9, (k + 0.55) / 4 * 0.9
        x0, x1 = (vx - 150) * t0, (vx - 150) * t1
        b.back.append(Poly([(x0, 600 + (vy - 860) * t0), (x1, 600 + (vy - 860) * t1), (x1, 1200 + (vy - 1120) * t1), (x0, 1200 + (vy - 1120) * t0)],
                           fill="url(#sky)", opacity=0.8, **_INK))
    # The platform floor and its warning strip at the edge.
    b.back += [Poly([(vx - 150, vy + 90), (vx + 310, vy + 100), (W, H), (0, H), (0, 1900)], fill=S.Mix(S.FOG, S.SLATE, 0.45), **_INK),
               Poly([(0, 1900), (vx - 150, vy + 90), (vx - 120, vy + 92), (120, H)], fill=S.PARCHMENT, opacity=0.8)]
    for x, s in ((560, 1.0), (780, 0.6), (1390, 1.1)):
        b.back.append(Rect(x - 26 * s, 200 * s, 52 * s, 2300 * s - 200 * s + (1 - s) * 1400, fill=S.STEEL, **_INK))
        F._Surface("pillar", x - 40 * s, x + 40 * s, 200 * s, 2300 * s + (1 - s) * 1400)    # nobody lies through it
    b.back += [Line(1020, 300, 1020, 420, stroke=S.INK, stroke_width=6), Line(1260, 300, 1260, 420, stroke=S.INK, stroke_width=6),
               Rect(960, 420, 360, 150, rx=8, fill=S.INK, **_INK)]
    for k in range(3):
        b.back.append(Rect(990, 450 + k * 40, 300, 22, fill=S.PARCHMENT, opacity=0.7))
    rooms._LampPool(b, 900, 1600, 800, 700, 0.2 if not day else 0.1)
    b.outdoor = True
    b.floor = (1800, 2400)
    b.ground = vy + 100     # the platform's far edge


def lobby(b, rng, notes):
    """A small inn's lobby: wooden walls, a reception counter, a staircase, a stove with chairs."""
    rooms._Interior(b, S.Mix(S.SEPIA, S.TAN, 0.3), floor="planks", floor_tone=S.Mix(S.UMBER, S.SEPIA, 0.4))
    for k in range(9):
        x = BX0 + k * (BX1 - BX0) / 9
        b.back.append(Line(x, BY0, x, BY1 - 320, stroke=S.UMBER, stroke_width=4, opacity=0.7))
    b.back += F.Window(300, 620, 260, 300, rng, curtains=False, moon=False)
    b.back.append(Rect(300, 840, 260, 80, fill=S.PAPER, opacity=0.85))           # snow piled on the sill
    # Staircase up the right wall: a closed flight standing on the floor,
    # into the opening of the floor above.
    # The flight keeps inside the back wall's width, its foot just short of the corner.
    b.back.append(Rect(560, BY0, 320, 150, fill=S.INK, **_INK))
    foot_x = BX1 - 210
    for k in range(9):
        x, y = foot_x - k * 55, 1480 - k * 95
        b.back.append(Rect(x, y, 200, 1575 - y, fill=S.Mix(S.UMBER, S.SEPIA, 0.35)))
    b.back.append(PolyLine([(foot_x + 200, 1575), (foot_x + 200, 1480), (foot_x - 240, 720)], fill="none", **_INK))
    for k in range(9):
        x, y = foot_x - k * 55, 1480 - k * 95
        b.back.append(Rect(x, y, 200, 95, fill=S.Mix(S.SEPIA, S.TAN, 0.3 + 0.04 * k), **_INK))
    b.back.append(Line(foot_x + 180, 1440, foot_x - 260, 650, stroke=S.UMBER, stroke_width=16))
    # The reception counter, its top where the register lies open on it.
    b.back += F.Counter(80, 1890, 760, 300, colour=S.UMBER, top=S.TAN)
    b.fixed = True
    b.back += [Rect(840, 1760, 140, 200, rx=20, fill=S.STEEL, **_INK), Rect(870, 1800, 80, 50, fill=S.ACCENT, opacity=0.6),
               Line(910, 1760, 910, 1500, stroke=S.INK, stroke_width=14)]
    b.back += F.Chair(1100, 2050, 0.9, facing=-1) + F.Chair(660, 2120, 0.95)
    rooms._LampPool(b, 910, 1800, 600, 500, 0.3)
    b.floor = (2050, 2400)


def compartment(b, rng, notes):
    """A sleeper compartment: a big window on the left, the berth on the right, a sliding door at the back."""
    b.defs.append(LinearGradient("sky", [(0, S.NIGHT, 1), (1, S.SLATE, 1)]))
    b.back += [Rect(0, 0, W, H, fill=S.Mix(S.SEPIA, S.SLATE, 0.5)),
               Poly([(0, 0), (W, 0), (1000, 600), (520, 600)], fill=S.Mix(S.SEPIA, S.TAN, 0.3), **_INK),
               Rect(520, 600, 480, 900, fill=S.Mix(S.SEPIA, S.STEEL, 0.3), **_INK),
               Rect(600, 680, 320, 800, fill=S.Mix(S.UMBER, S.SEPIA, 0.4), **_INK), Rect(860, 1000, 20, 120, rx=8, fill=S.PARCHMENT),
               Poly([(0, 0), (520, 600), (520, 1500), (0, 2200)], fill=S.Mix(S.SEPIA, S.SLATE, 0.4), **_INK),
               Poly([(W, 0), (1000, 600), (1000, 1500), (W, 2200)], fill=S.Mix(S.SEPIA, S.SLATE, 0.3), **_INK)]
    # The window: a dark lake with a floodlit castle on an island.
    win = [(40, 560), (440, 760), (440, 1280), (40, 1420)]
    b.back += [Poly(win, fill="url(#sky)", **_INK),
               Poly([(40, 1150), (440, 1110), (440, 1280), (40, 1420)], fill=S.Mix(S.NIGHT, S.STEEL, 0.4)),
               Ellipse(275, 1070, 130, 90, fill="url(#castleglow)")]                                   # its floodlights' glow
    b.defs.append(RadialGradient("castleglow", [(0, S.PARCHMENT, 0.22), (1, S.PARCHMENT, 0)]))
    # The castle on its island: a stone base, two tiers under curved roofs, and
    # its light broken on the water below (a bare lit shape reads as a lamp shade).
    lit, roof = S.Mix(S.PARCHMENT, S.PAPER, 0.3), S.Mix(S.SLATE, S.NIGHT, 0.3)
    b.back += [Ellipse(275, 1130, 100, 14, fill=S.Mix(S.NIGHT, S.UMBER, 0.3)),
               Poly([(228, 1126), (322, 1126), (308, 1098), (242, 1098)], fill=S.Mix(S.PARCHMENT, S.FOG, 0.5)),
               Rect(248, 1068, 54, 30, fill=lit),
               Path("M232 1072 Q252 1066 256 1054 L294 1054 Q298 1066 318 1072 Z", fill=roof),
               Rect(261, 1034, 28, 20, fill=lit),
               Path("M248 1037 Q262 1032 265 1020 L285 1020 Q288 1032 302 1037 Z", fill=roof),
               Rect(258, 1076, 8, 10, fill=S.SLATE, opacity=0.6), Rect(284, 1076, 8, 10, fill=S.SLATE, opacity=0.6)]
    b.back += [Line(275 - 40 + 6 * k, 1152 + 14 * k, 275 + 40 - 6 * k, 1152 + 14 * k, stroke=S.PARCHMENT, stroke_width=4, opacity=0.4)
               for k in range(4)]
    b.back.append(Rect(30, 1420, 430, 30, fill=S.TAN, **_INK))
    b.back += [Poly([(0, 1480), (480, 1560), (480, 1600), (0, 1540)], fill=S.TAN, **_INK),        # fold-down table
               Poly([(0, 420), (500, 660), (500, 690), (0, 470)], fill=S.STEEL, **_INK)]          # luggage shelf
    F._Surface("table", 200, 460, 1540, 1600)          # the fold-down table's top, where it is level enough
    b.edges["luggage shelf"] = ((0, 470), (500, 690))  # its front edge, where a sheet can be clipped
    b.back += [Poly([(W, 1500), (1000, 1380), (1000, 1560), (W, 1840)], fill=S.Mix(S.MIST, S.PAPER, 0.3), **_INK),
               Poly([(W, 1840), (1000, 1560), (1000, 1640), (W, 2050)], fill=S.UMBER, **_INK),
               Poly([(W, 1440), (1100, 1380), (1100, 1470), (W, 1580)], fill=S.PAPER, **_INK)]
    b.back.append(Poly([(520, 1500), (1000, 1500), (W, 2200), (W, H), (0, H), (0, 2200)], fill=S.Mix(S.UMBER, S.SLATE, 0.3), **_INK))
    rooms._LampPool(b, 720, 900, 600, 600, 0.26)
    b.floor = (1900, 2400)


def washitsu(b, rng, notes):
    """A traditional Japanese room: shoji on the left, a tokonoma with a scroll, a low table on tatami."""
    rooms._Interior(b, S.Mix(S.PARCHMENT, S.SEPIA, 0.45), floor="tatami", wainscot=False, ceiling=S.UMBER)
    b.back += [Rect(BX0, 620, BX1 - BX0, 24, fill=S.UMBER)]
    if re.search(r"garden window|wide window|window", notes):
        # A room that opens on the garden: glass in place of the shoji.
        b.back += F.Window(BX0 + 50, 700, 400, 620, rng, curtains=False, moon=False)
    else:
        b.back += F.Shoji(BX0 + 20, 660, 460, 800, glow=0.9)
    b.back += [Rect(760, 660, 420, 820, fill=S.Mix(S.SEPIA, S.PARCHMENT, 0.35), **_INK),
               Rect(760, 1400, 420, 80, fill=S.UMBER, **_INK)] + F.Scroll(900, 720, 150, 440)
    if re.search(r"empty (wooden )?stand|display stand", notes):
        # The alcove's small stand with nothing on it: the thing it held is elsewhere.
        b.back += [Rect(1040, 1360, 110, 26, rx=6, fill=S.SEPIA, **_INK),
                   Rect(1052, 1386, 18, 14, fill=S.UMBER), Rect(1120, 1386, 18, 14, fill=S.UMBER)]
    if re.search(r"new year|mochi|osechi", notes):
        b.back += [Rect(1040, 1330, 100, 70, fill=S.TAN, **_INK), Ellipse(1090, 1310, 56, 26, fill=S.PAPER, **_INK),
                   Ellipse(1090, 1272, 40, 20, fill=S.PAPER, **_INK), Circle(1090, 1246, 14, fill=S.Mix(S.TAN, S.PARCHMENT, 0.3), **_INK)]
    if re.search(r"\bsofa\b", notes):
        # A family room of today: a sofa on the tatami before the alcove.
        b.back += F.Sofa(1060, 1760, 560, 0.8)
        if re.search(r"feet[^.]*behind the sofa", notes):
            # The victim as the text shows him: slippered feet past the sofa's end.
            for fx, fy in ((1366, 1690), (1410, 1706)):
                b.back += [Rect(fx - 14, fy - 62, 28, 34, fill=S.Mix(S.FOG, S.SLATE, 0.4), **_INK),       # trouser cuff
                           Ellipse(fx, fy, 20, 36, fill=S.Mix(S.TAN, S.SEPIA, 0.3), **_INK),             # the slipper's sole
                           Ellipse(fx, fy - 6, 11, 22, fill="none", stroke=S.INK, stroke_width=2, opacity=0.6)]
            b.victim_drawn = True
    if re.search(r"\bfuton\b", notes):
        # The futon is laid out in the middle: the low table stands aside by the wall.
        b.back += F.Table(1130, 1640, 300, 0.7, low=True, top=S.Mix(S.INK, S.ACCENT, 0.25))
    else:
        b.back += F.Table(720, 2000, 820, 1.0, low=True, top=S.Mix(S.INK, S.ACCENT, 0.25))
        for cx, by in ((300, 2150), (1140, 2150), (720, 2420)):
            b.back.append(Rect(cx - 120, by - 40, 240, 50, rx=14, fill=S.Mix(S.ACCENT, S.UMBER, 0.55), **_INK))
    rooms._MoonBeam(b, 250, 700, 0.18)
    b.floor = (2050, 2400)


def ramen_shop(b, rng, notes):
    """A small noodle shop seen across its counter into the kitchen: stockpots on burners, ladles on hooks."""
    rooms._Interior(b, S.Mix(S.FOG, S.SEPIA, 0.35), floor="tiles", floor_tone=S.Mix(S.SLATE, S.UMBER, 0.5), wainscot=False)
    b.back += [Rect(BX0, 620, BX1 - BX0, 90, fill=S.Mix(S.INK, S.SEPIA, 0.3), **_INK)]
    for k in range(6):
        b.back.append(Line(BX0 + 60 + k * 170, 760, BX0 + 60 + k * 170, 900, stroke=S.INK, stroke_width=6))
        b.back.append(Ellipse(BX0 + 60 + k * 170, 915, 34, 16, fill=S.STEEL, **_INK))
    b.back += F.Counter(BX0, BY1, BX1, 330, colour=S.FOG, top=S.STEEL)
    # Two big stockpots, the back counter's right end left free for a smaller pot beside them.
    for cx, w in ((440, 260), (760, 300)):
        F._Surface("stockpot", cx - w / 2, cx + w / 2, 1150 - w * 0.9 + 120, 1270)
        b.back += [Rect(cx - w / 2, 1150 - w * 0.9 + 120, w, w * 0.9, rx=14, fill=S.MIST, **_INK),
                   Ellipse(cx, 1150 - w * 0.9 + 120, w / 2, 20, fill=S.FOG, **_INK)]
        b.back += [Path(f"M{cx - 30} {1000 - w * 0.9} q-40 -80 0 -160 q40 -80 0 -160", fill="none", stroke=S.MIST, stroke_width=14, opacity=0.3)]
    b.back += F.Counter(-20, 2100, W + 20, 380, colour=S.SEPIA, top=S.TAN)
    for x in (200, 520, 840, 1160):
        b.back += [Ellipse(x, 2260, 90, 26, fill=S.UMBER, **_INK), Rect(x - 10, 2280, 20, 200, fill=S.INK)]
    rooms._LampPool(b, 720, 1300, 700, 500, 0.3)
    b.floor = (1520, 1700)


def stacks(b, rng, notes):
    """A narrow aisle between tall metal shelves, converging to a dim end."""
    b.back += [Rect(0, 0, W, H, fill=S.Mix(S.NIGHT, S.SLATE, 0.5)),
               Rect(600, 800, 240, 520, fill=S.Mix(S.INK, S.SLATE, 0.3), **_INK),
               Poly([(600, 1320), (840, 1320), (W, H), (0, H)], fill=S.Mix(S.SLATE, S.FOG, 0.35), **_INK)]
    for side in (-1, 1):
        xo, xi = (0, 600) if side < 0 else (W, 840)
        b.back.append(Poly([(xo, 0), (xi, 800), (xi, 1320), (xo, 2350)], fill=S.Mix(S.STEEL, S.SLATE, 0.5), **_INK))
        for k in range(1, 7):
            t = k / 7
            y_out, y_in = 2350 * t, 800 + 520 * t
            b.back.append(Line(xo, y_out, xi, y_in, stroke=S.FOG, stroke_width=10))
            for j in range(10):
                u = j / 10
                x = xo + (xi - xo) * u
                ytop = y_out + (y_in - y_out) * u
                h = (300 - 200 * u) * (0.75 + 0.2 * rng.random())
                b.back.append(Rect(x - 4, ytop - h, max(6.0, 30 * (1 - u)), h * 0.9, fill=rng.choice([S.SEPIA, S.TAN, S.SLATE, S.UMBER]), opacity=0.9))
    rooms._LampPool(b, 720, 1000, 300, 400, 0.2)
    b.floor = (1700, 2400)


def cram_school(b, rng, notes):
    """A small classroom: a whiteboard full of formulas, rows of small desks, a wide open door at the side."""
    rooms._Interior(b, S.Mix(S.MIST, S.STEEL, 0.5), floor="tiles", floor_tone=S.Mix(S.FOG, S.SLATE, 0.5), wainscot=False)
    b.back += [Rect(BX0 + 40, 700, 620, 360, fill=S.PAPER, **_INK), Rect(BX0 + 40, 1060, 620, 20, fill=S.STEEL, **_INK)]
    for k in range(5):
        b.back.append(Path(f"M{BX0 + 80} {760 + k * 60} q40 -20 80 0 t80 0 l120 0 q30 -20 60 0", fill="none", stroke=S.SLATE, stroke_width=5))
    b.back += [Rect(940, 700, 240, 780, fill=S.INK, **_INK), Rect(960, 900, 200, 200, fill=S.Mix(S.FOG, S.STEEL, 0.3)),
               Rect(970, 1200, 180, 30, fill=S.FOG), Rect(940, 700, 40, 780, fill=S.Mix(S.STEEL, S.MIST, 0.5), **_INK)]
    for row, (y, s) in enumerate(((1750, 0.55), (2050, 0.72), (2420, 0.9))):
        for k in range(-2, 2):
            if row == 1 and k < 0:
                continue        # desks pushed out of the row: the floor where someone may lie
            with F.Surfaces() as desk:
                b.back += F.Table(620 + k * 320 * s + 160 * s, y, 220 * s, s, top=S.Mix(S.TAN, S.MIST, 0.4))
            for _kind, x0, x1, top, foot in desk:
                for kind in (("front-row desk", "front desk") if row == 0 else ()) + ("table",):
                    F._Surface(kind, x0, x1, top, foot)
    rooms._LampPool(b, 720, 1200, 800, 800, 0.12)
    b.floor = (1800, 2000)


def dance_room(b, rng, notes):
    """A dance practice room: the whole left wall a mirror with its barre (the
    room and its clock shown faintly in the glass), a bench at the back, a
    speaker on the floor, the storage room's door standing open at the back right."""
    rooms._Interior(b, S.Mix(S.MIST, S.TAN, 0.45), floor="planks", floor_tone=S.Mix(S.TAN, S.PARCHMENT, 0.25), wainscot=False)
    glass = S.Mix(S.MIST, S.STEEL, 0.45)
    cam, far = b.camera, -600      # the mirror runs the whole wall, past the picture's edge
    mirror = rooms.OnSideWall(cam, far, BX0, BY0, BY1)
    b.back += [Poly(mirror, fill=glass, **_INK)]
    ys = [y for _x, y in mirror]
    b.glass.append((far, min(ys), BX0 - far, max(ys) - min(ys)))
    side = lambda x, y: (x, rooms._Side(cam, x, y))      # noqa: E731 - a point on the mirror wall
    b.back += [Line(*side(x, BY0 + 120), *side(x + 90, BY1 - 40), stroke=S.PAPER, stroke_width=6, opacity=0.25)
               for x in (-20, 40, 100)]
    # The clock on the facing wall, seen in the mirror: a faint round face.
    cx, cy = side(120, 820)
    b.back += [Circle(cx, cy, 64, fill=S.Mix(S.PARCHMENT, glass, 0.55), stroke=S.INK, stroke_width=S.LINE_FINE, opacity=0.6)]
    b.reflection = (cx, cy, 64)       # its hands are drawn with the clock's time, reversed (scene.py)
    # The barre along the mirror at waist height, on its brackets.
    rail = [*side(BX0, 1150), *side(far, 1150)]
    b.back += [Line(*rail, stroke=S.Mix(S.TAN, S.SEPIA, 0.3), stroke_width=18), Line(*rail, stroke=S.INK, stroke_width=3)]
    b.back += [Line(*side(x, 1150), x, side(x, 1150)[1] + 60, stroke=S.FOG, stroke_width=8) for x in (60, 180)]
    # The storage room's door, open on its dark inside.
    b.back += F.Door(BX1 - 280, BY1 - 640, 220, 640, open_=True)
    b.back += F.Bench(640, BY1, 420, 0.85)
    b.back += [Rect(BX1 - 120, BY1 + 120, 110, 170, rx=8, fill=S.Mix(S.INK, S.SLATE, 0.4), **_INK),      # the speaker
               Circle(BX1 - 65, BY1 + 240, 32, fill=S.Mix(S.SLATE, S.FOG, 0.3), stroke=S.INK, stroke_width=3),
               Circle(BX1 - 65, BY1 + 170, 16, fill=S.Mix(S.SLATE, S.FOG, 0.3), stroke=S.INK, stroke_width=3)]
    rooms._LampPool(b, 720, 1200, 700, 700, 0.14)


def jewellery_shop(b, rng, notes):
    """A jeweller's: lit glass showcases, a counter with a till, the glass front door on the left."""
    rooms._Interior(b, S.Mix(S.PARCHMENT, S.SLATE, 0.5), floor="tiles", floor_tone=S.Mix(S.SLATE, S.INK, 0.3), wainscot=False)
    b.back += [Poly([(0, 300), (BX0, BY0 + 120), (BX0, BY1), (0, 1900)], fill="url(#sky)", opacity=0.8, **_INK),
               Line(120, 600, 120, 1700, stroke=S.TAN, stroke_width=10)]
    # The back desk in the far corner, half behind the back showcase.
    b.back += F.Desk(320, BY1, 200, 0.55, lamp=False)
    for cx, y, w in ((720, 1400, 760), (520, 1950, 560), (1100, 1950, 460)):
        b.back += [Rect(cx - w / 2, y - 140, w, 140, fill=S.Mix(S.MIST, S.PAPER, 0.3), fill_opacity=0.55, **_INK),
                   Rect(cx - w / 2, y, w, 260, fill=S.UMBER, **_INK)]
        # Its glass top is the counter things are laid on; nobody lies through it.
        for kind in ("showcase", "counter"):
            F._Surface(kind, cx - w / 2, cx + w / 2, y - 140, y + 260)
        for k in range(5):
            x = cx - w / 2 + w * (k + 0.5) / 5
            b.back += [Circle(x, y - 40, 14, fill="none", stroke=S.PARCHMENT, stroke_width=5)]
    b.back += [Rect(470, 1170, 130, 90, rx=8, fill=S.STEEL, **_INK)] + F.PendantLamp(520, 0, 560) + F.PendantLamp(1000, 0, 560)
    rooms._LampPool(b, 720, 1500, 800, 600, 0.3)
    b.floor = (2250, 2400)


def art_store(b, rng, notes):
    """A climate-controlled art store: tall steel racks of numbered crates, a forklift at the back."""
    rooms._Interior(b, S.Mix(S.FOG, S.MIST, 0.4), floor="plain", floor_tone=S.Mix(S.FOG, S.STEEL, 0.5), wainscot=False, ceiling=S.SLATE)
    b.shelved = S.Mix(S.FOG, S.MIST, 0.4)    # a reader on the wall gets a bare bay between the racks
    for x0 in (BX0 + 20, 760):
        b.back += [Rect(x0, 560, 420, 920, fill="none", stroke=S.Mix(S.STEEL, S.ACCENT, 0.2), stroke_width=14)]
        for k in range(4):
            y = 560 + k * 230
            b.back += [Line(x0, y + 230, x0 + 420, y + 230, stroke=S.STEEL, stroke_width=14)]
            b.back += F.Crate(x0 + 30, y + 224, 160, 170) + F.Crate(x0 + 220, y + 224, 170, 150)
            b.back.append(Rect(x0 + 80, y + 110, 60, 28, fill=S.PAPER))
    b.back += [Rect(1020, 1280, 200, 160, fill=S.Mix(S.PARCHMENT, S.TAN, 0.4), **_INK), Circle(1060, 1450, 30, fill=S.INK), Circle(1180, 1450, 30, fill=S.INK),
               Line(1000, 1000, 1000, 1450, stroke=S.INK, stroke_width=14), Rect(940, 1380, 60, 20, fill=S.INK)]
    if "fallen crate" in notes:
        # The crate fallen off the racks, lying across the floor; whoever lies behind it is hidden.
        b.back += F.Crate(760, 1700, 340, 190, colour=S.Mix(S.TAN, S.SEPIA, 0.2))
        F._Surface("crate", 760, 1100, 1510, 1700)
    rooms._LampPool(b, 720, 1400, 900, 800, 0.14)


def glass_office(b, rng, notes):
    """An executive's glass-walled office: the night city behind, a big desk, a whiteboard of diagrams."""
    rooms._Interior(b, S.Mix(S.SLATE, S.STEEL, 0.5), floor="plain", floor_tone=S.Mix(S.SLATE, S.SEPIA, 0.3), wainscot=False)
    b.back.append(Rect(BX0, BY0, BX1 - BX0, BY1 - BY0, fill="url(#sky)", **_INK))
    for k in range(6):
        b.back += F.Building(BX0 + k * 170 - 20, BY1, 150, 300 + (k * 137) % 400, rng, tone=S.Mix(S.NIGHT, S.SLATE, 0.4))
    for k in range(1, 4):
        x = BX0 + (BX1 - BX0) * k / 4
        b.back.append(Line(x, BY0, x, BY1, stroke=S.INK, stroke_width=10))
    cam = b.camera
    b.back += [Poly(rooms.OnSideWall(cam, -600, BX0, BY0, BY1), fill=S.MIST, opacity=0.18),
               Poly(rooms.OnSideWall(cam, 30, 180, 980, 1400), fill=S.PAPER, **_INK)]
    for k in range(4):
        x = 50 + (k % 2) * 60
        b.back.append(Poly(rooms.OnSideWall(cam, x, x + 50, 1030 + k * 90, 1065 + k * 90), fill="none", stroke=S.STEEL, stroke_width=4))
    b.back += F.Desk(820, 1950, 820, 1.0, colour=S.INK, monitor=True, lamp=False) + F.Plant(200, 2300, 1.0)
    rooms._LampPool(b, 820, 1500, 700, 600, 0.18)


def waiting_room(b, rng, notes):
    """Inside a small wooden country station: a ticket gate, a bench under coat hooks, the office door ajar."""
    rooms._Interior(b, S.Mix(S.SEPIA, S.TAN, 0.4), floor="planks", floor_tone=S.Mix(S.UMBER, S.SLATE, 0.3))
    b.back += F.Window(300, 640, 300, 360, rng, curtains=False, moon=False)
    b.back += [Rect(700, 640, 220, 300, fill=S.PAPER, **_INK), Rect(960, 640, 200, 300, fill=S.Mix(S.PAPER, S.PARCHMENT, 0.4), **_INK)]
    for k in range(4):
        b.back.append(Line(720, 690 + k * 60, 900, 690 + k * 60, stroke=S.SEPIA, stroke_width=5))
    b.back += F.Door(1000, 1000, 180, 480, colour=S.UMBER, open_=True)
    b.back += F.Bench(480, 1800, 560, 0.9, colour=S.TAN)
    for k in range(4):
        b.back.append(Path(f"M{300 + k * 120} 1120 q0 40 24 40", fill="none", stroke=S.INK, stroke_width=8))
    # The ticket gate across the room: a low rail from each wall to two
    # waist-high gate stands with their ticket slots, the way through between
    # them (two bare posts alone read as nothing).
    foot = 2080
    for x0, x1 in ((0, 560), (980, W)):
        b.back += [Rect(x0, foot - 170, x1 - x0, 16, fill=S.TAN, **_INK), Rect(x0, foot - 90, x1 - x0, 12, fill=S.TAN, **_INK)]
        b.back += [Rect(x, foot - 170, 18, 170, fill=S.Mix(S.SEPIA, S.UMBER, 0.4), **_INK) for x in range(int(x0) + 60, int(x1), 160)]
    for x in (560, 840):
        b.back += [Rect(x, foot - 230, 140, 230, rx=10, fill=S.Mix(S.SEPIA, S.UMBER, 0.4), **_INK),
                   Rect(x - 8, foot - 250, 156, 34, rx=8, fill=S.TAN, **_INK),
                   Rect(x + 40, foot - 240, 60, 10, fill=S.INK),
                   Rect(x + 30, foot - 190, 80, 46, fill=S.Mix(S.STEEL, S.NIGHT, 0.4), **_INK)]
    b.back += [Rect(700, foot - 160, 30, 70, fill=S.ACCENT, opacity=0.8, **_INK), Rect(810, foot - 160, 30, 70, fill=S.ACCENT, opacity=0.8, **_INK)]
    b.back += F.PendantLamp(720, 0, 380, 180)
    rooms._LampPool(b, 720, 1300, 700, 700, 0.3)
    b.floor = (2250, 2400)     # on this side of the gate


def workshop(b, rng, notes):
    """A potter's workshop: shelves of unfired pots, the kiln's mouth at the back, the wheel, one bare bulb."""
    rooms._Interior(b, S.Mix(S.TAN, S.FOG, 0.4), floor="plain", floor_tone=S.Mix(S.UMBER, S.FOG, 0.35), wainscot=False, ceiling=S.UMBER)
    b.back += [Path(f"M560 {BY1} L560 1060 Q720 860 880 1060 L880 {BY1} Z", fill=S.Mix(S.SEPIA, S.FOG, 0.3), **_INK),
               Path(f"M630 {BY1} L630 1180 Q720 1060 810 1180 L810 {BY1} Z", fill=S.INK)]
    for x0 in (BX0 + 20, 930):
        for k in range(3):
            y = 720 + k * 220
            b.back.append(Rect(x0, y, 250, 16, fill=S.SEPIA, **_INK))
            for j in range(4):
                cx = x0 + 32 + j * 62
                b.back.append(Path(f"M{cx - 22} {y} q-6 -60 10 -80 l24 0 q16 20 10 80 Z", fill=S.Mix(S.PARCHMENT, S.FOG, 0.4), **_INK))
    b.back += [Ellipse(420, 1900, 180, 50, fill=S.Mix(S.FOG, S.UMBER, 0.4), **_INK), Rect(390, 1900, 60, 160, fill=S.INK),
               Ellipse(420, 1880, 80, 24, fill=S.Mix(S.TAN, S.PARCHMENT, 0.3), **_INK)]
    b.back += F.Table(1050, 2050, 520, 0.95, top=S.Mix(S.UMBER, S.TAN, 0.4))
    b.back += [Line(720, 0, 720, 520, stroke=S.INK, stroke_width=5), Circle(720, 550, 30, fill=S.PAPER)]
    rooms._LampPool(b, 720, 1200, 800, 900, 0.28)
    b.floor = (2100, 2400)


def bath_corridor(b, rng, notes):
    """An inn's wooden corridor to the bath: a noren over the bath entrance, lanterns, steam, sliding doors ajar."""
    rooms._Interior(b, S.Mix(S.SEPIA, S.UMBER, 0.25), floor="planks", floor_tone=S.Mix(S.TAN, S.UMBER, 0.5), wainscot=False, ceiling=S.UMBER)
    b.back += [Rect(560, 700, 320, 780, fill=S.INK, **_INK),
               Rect(560, 700, 150, 300, fill=S.Mix(S.NIGHT, S.STEEL, 0.4), **_INK), Rect(730, 700, 150, 300, fill=S.Mix(S.NIGHT, S.STEEL, 0.4), **_INK),
               Circle(720, 800, 40, fill="none", stroke=S.PAPER, stroke_width=8)]
    F._Surface("door", 560, 880, 700, 1480)      # the main bath's entrance: another door stands clear of it
    for side in (-1, 1):
        x = 0 if side < 0 else W
        xi = BX0 if side < 0 else BX1
        b.back += [Poly([(x, 500), (xi, 760), (xi, BY1), (x, 1800)], fill=S.Mix(S.PARCHMENT, S.MIST, 0.3), opacity=0.7, **_INK),
                   Poly([(x + side * -60, 520), (x + side * -60, 1780), (x + side * -200, 1700), (x + side * -200, 600)], fill=S.INK)]
    for cx, cy in ((400, 560), (1040, 560)):
        b.back += F.Chochin(cx, cy, 50, colour=S.PARCHMENT)
    for k in range(5):
        b.back.append(Path(f"M{500 + k * 110} 1400 q-40 -120 0 -240 q40 -120 0 -240", fill="none", stroke=S.MIST, stroke_width=30, opacity=0.12))
    b.back += [Rect(BX1 - 260, 700, 220, 260, fill=S.TAN, **_INK)]
    rooms._LampPool(b, 720, 1200, 700, 700, 0.24)
    b.floor = (1900, 2400)


def gate_yard(b, rng, notes):
    """The front yard of an old house at night: a roofed gate with its lamp, an earthen wall, a kennel, a workshop beyond."""
    rooms._Sky(b)
    rooms._Outdoor(b, rng, horizon=1150, ground=S.Mix(S.UMBER, S.SLATE, 0.5), moon=False)
    b.back += [Rect(0, 820, W, 330, fill=S.Mix(S.TAN, S.UMBER, 0.5), **_INK), Rect(-10, 790, W + 20, 40, fill=S.SLATE, **_INK)]
    # The workshop beyond, left of the wall's far corner where the back door is.
    b.back += [Rect(560, 700, 420, 450, fill=S.Mix(S.SEPIA, S.UMBER, 0.4), **_INK),
               Poly([(520, 700), (770, 560), (1020, 700)], fill=S.SLATE, **_INK), Rect(700, 900, 140, 250, fill=S.PARCHMENT, opacity=0.5)]
    b.fixed = True      # the door and the kennel are where the case puts them
    b.walls += [(0, 790, W, 360)]
    b.back += [Rect(60, 1150, 40, 700, fill=S.UMBER, **_INK), Rect(420, 1150, 40, 700, fill=S.UMBER, **_INK),
               Poly([(0, 1160), (260, 1020), (520, 1160)], fill=S.SLATE, **_INK), Circle(480, 1300, 36, fill=S.PARCHMENT)]
    b.back.append(Poly([(240, 2560), (730, 1150), (800, 1150), (700, 2560)], fill=S.Mix(S.FOG, S.SLATE, 0.4), opacity=0.6))
    # The kennel just inside the gate, the dog's chain running to it.
    b.back += [Rect(0, 1560, 200, 170, fill=S.SEPIA, **_INK), Poly([(-20, 1570), (100, 1480), (220, 1570)], fill=S.UMBER, **_INK),
               Path("M55 1730 l0 -90 a45 45 0 0 1 90 0 l0 90 Z", fill=S.INK)]
    # The yard's tree in the near right corner, its crown below the wall's top:
    # nothing on the wall is hidden by it, nor drawn over its leaves.
    b.back += F.Tree(1320, 2150, 1.0, rng, tone=S.Mix(S.NIGHT, S.SLATE, 0.4))
    rooms._LampPool(b, 480, 1300, 400, 400, 0.32)
    b.floor = (1900, 2400)


def shrine_back(b, rng, notes):
    """Behind a small shrine at festival time: a storehouse wall, lanterns on a string, a stone lantern, a bench."""
    rooms._Sky(b, S.NIGHT, S.Mix(S.SLATE, S.SEPIA, 0.3))
    rooms._Outdoor(b, rng, horizon=1300, ground=S.Mix(S.UMBER, S.TAN, 0.3), moon=False)
    b.back += [Rect(80, 560, 820, 760, fill=S.Mix(S.PAPER, S.FOG, 0.4), **_INK), Rect(80, 1150, 820, 170, fill=S.Mix(S.SLATE, S.UMBER, 0.4), **_INK),
               Poly([(20, 580), (490, 380), (960, 580)], fill=S.SLATE, **_INK), Rect(420, 820, 140, 140, fill=S.INK, **_INK)]
    b.back += [Rect(1000, 900, 300, 420, fill=S.Mix(S.SEPIA, S.UMBER, 0.4), **_INK), Poly([(960, 920), (1150, 780), (1340, 920)], fill=S.Mix(S.ACCENT, S.UMBER, 0.5), **_INK)]
    b.walls += [(80, 560, 820, 760), (1000, 900, 300, 420)]
    b.back.append(Path(f"M0 300 Q{W / 2} 460 {W} 300", fill="none", stroke=S.INK, stroke_width=5))
    for k in range(8):
        x = 90 + k * 180
        b.back += F.Chochin(x, 350 + 120 * (1 - ((x - W / 2) / (W / 2)) ** 2) * 0.6, 40)
    b.back += F.StoneLantern(380, 1900, 1.3) + F.Bench(900, 1800, 600, 0.85)
    rooms._LampPool(b, 720, 500, 900, 400, 0.24)
    b.floor = (2000, 2400)


def _Vase(cx, by, w, h, tone):
    """A vase or jar standing at (cx, by): a swelling body, a narrow neck."""
    return [Path(f"M{cx - w * 0.18} {by - h} L{cx + w * 0.18} {by - h} Q{cx + w * 0.2} {by - h * 0.78} {cx + w * 0.5} {by - h * 0.5} "
                 f"Q{cx + w * 0.55} {by - h * 0.1} {cx + w * 0.28} {by} L{cx - w * 0.28} {by} Q{cx - w * 0.55} {by - h * 0.1} {cx - w * 0.5} {by - h * 0.5} "
                 f"Q{cx - w * 0.2} {by - h * 0.78} {cx - w * 0.18} {by - h} Z", fill=tone, **_INK),
            Path(f"M{cx - w * 0.42} {by - h * 0.5} Q{cx} {by - h * 0.36} {cx + w * 0.42} {by - h * 0.5}", fill="none",
                 stroke=S.INK, stroke_width=S.LINE_FINE, opacity=0.6)]


def _Byobu(x, by, w, h, panels=4):
    """A folding screen standing open in a zigzag, gold leaf gone brown with age."""
    out = []
    pw = w / panels
    for k in range(panels):
        x0, x1 = x + k * pw, x + (k + 1) * pw
        lift = 30 if k % 2 else 0
        out.append(Poly([(x0, by - h - (30 - lift)), (x1, by - h - lift), (x1, by - lift), (x0, by - (30 - lift))],
                        fill=S.Mix(S.PARCHMENT, S.SEPIA, 0.35 + 0.15 * (k % 2)), **_INK))
    # A pine branch and a cloud band across the panels.
    out += [Path(f"M{x + 20} {by - h * 0.6} q{w * 0.3} -{h * 0.2} {w * 0.6} -{h * 0.05} t{w * 0.35} -{h * 0.1}", fill="none",
                 stroke=S.Mix(S.UMBER, S.INK, 0.3), stroke_width=10),
            Rect(x + 10, by - h * 0.3, w - 20, 26, fill=S.PARCHMENT, opacity=0.5)]
    return out


def _Tansu(x, by, w, h):
    """A lacquered chest of drawers with iron fittings."""
    out = [Rect(x, by - h, w, h, fill=S.Mix(S.INK, S.ACCENT, 0.22), **_INK)]
    rows = 4
    for r in range(rows):
        y = by - h + 12 + r * (h - 24) / rows
        out.append(Rect(x + 12, y, w - 24, (h - 24) / rows - 10, fill=S.Mix(S.UMBER, S.ACCENT, 0.18), stroke=S.INK, stroke_width=S.LINE_FINE))
        out.append(Circle(x + w / 2, y + (h - 24) / rows / 2 - 5, 9, fill=S.FOG, stroke=S.INK, stroke_width=2))
    out += [Rect(x + 4, by - h + 4, 20, 20, fill=S.FOG), Rect(x + w - 24, by - h + 4, 20, 20, fill=S.FOG)]
    return out


def antiques_shop(b, rng, notes):
    """An old antiques shop, crowded: shelves of pots and vases, wall clocks
    side by side, hanging scrolls, a lacquered chest, a folding screen, a
    glass case of curios, the raised tatami counter at the back with its
    low desk, and the paper-screened front door along the left wall."""
    wall = S.Mix(S.SEPIA, S.PARCHMENT, 0.3)
    rooms._Interior(b, wall, floor="planks", floor_tone=S.Mix(S.UMBER, S.SEPIA, 0.3), ceiling=S.UMBER, wainscot=False)
    cam = b.camera
    # The paper-screened front door along the left wall, late sun glowing through it.
    top, foot = rooms._Side(cam, 0, 700), rooms._Side(cam, 0, BY1)
    mid_top, mid_foot = rooms._Side(cam, 150, 700), rooms._Side(cam, 150, BY1)
    b.back += [Poly([(0, top), (150, mid_top), (150, mid_foot), (0, foot)], fill=S.Mix(S.PAPER, S.PARCHMENT, 0.4), **_INK)]
    for k in range(1, 4):
        x = 150 * k / 4
        b.back.append(Line(x, rooms._Side(cam, x, 700), x, rooms._Side(cam, x, BY1), stroke=S.UMBER, stroke_width=5))
    for k in range(1, 6):
        yb = 700 + (BY1 - 700) * k / 6
        b.back.append(Line(0, rooms._Side(cam, 0, yb), 150, rooms._Side(cam, 150, yb), stroke=S.UMBER, stroke_width=4))
    # Wall clocks side by side over the back wall, each stopped at its own hour.
    for k, (cx, r) in enumerate(((300, 46), (400, 38), (500, 52), (610, 40))):
        b.back += [Rect(cx - r - 8, 600, 2 * r + 16, 2 * r + 90, rx=10, fill=S.Mix(S.SEPIA, S.UMBER, 0.3 + 0.1 * (k % 2)), **_INK),
                   Circle(cx, 600 + r + 12, r, fill=S.Mix(S.PAPER, S.PARCHMENT, 0.4), **_INK),
                   Line(cx, 600 + r + 12, cx + r * 0.6 * (1 if k % 2 else -1), 600 + r * 0.7, stroke=S.INK, stroke_width=4),
                   Line(cx, 600 + r + 12, cx, 600 + 30, stroke=S.INK, stroke_width=3),
                   Line(cx, 600 + 2 * r + 30, cx, 600 + 2 * r + 80, stroke=S.TAN, stroke_width=4),
                   Circle(cx, 600 + 2 * r + 84, 10, fill=S.TAN)]
    # Hanging scrolls on the right of the back wall.
    b.back += F.Scroll(820, 600, 120, 520) + F.Scroll(990, 620, 110, 480)
    # Shelves of pots and vases along the right wall, in the wall's own slant.
    for k in range(4):
        yb = 760 + k * 200
        ya, yc = rooms._Side(cam, BX1, yb), rooms._Side(cam, W, yb)
        b.back.append(Poly([(BX1, ya), (W, yc), (W, yc + 22), (BX1, ya + 14)], fill=S.SEPIA, **_INK))
        for j in range(4):
            x = BX1 + 40 + j * 55
            y = ya + (yc - ya) * (x - BX1) / (W - BX1)
            tone = [S.Mix(S.STEEL, S.MIST, 0.3), S.Mix(S.TAN, S.PARCHMENT, 0.3), S.Mix(S.UMBER, S.SEPIA, 0.4), S.Mix(S.SLATE, S.FOG, 0.4)][(j + k) % 4]
            b.back += _Vase(x, y, 40 + 8 * (j % 2), 70 + 20 * ((j + k) % 3), tone)
    # The raised tatami counter across the back, its low desk where the slips are written.
    b.back += [Rect(BX0 + 10, 1330, 760, 150, fill=S.Mix(S.TAN, S.PARCHMENT, 0.2), **_INK),
               Rect(BX0 + 10, 1330, 760, 24, fill=S.UMBER, **_INK)]
    b.back += [Rect(300, 1210, 380, 30, fill=S.Mix(S.UMBER, S.SEPIA, 0.4), **_INK),
               Rect(316, 1240, 24, 90, fill=S.UMBER), Rect(640, 1240, 24, 90, fill=S.UMBER)]
    F._Surface("desk", 300, 680, 1212, 1330)
    # The counter in front of it, where a sale is rung up.
    b.back += F.Counter(140, 1830, 720, 300, colour=S.Mix(S.UMBER, S.SEPIA, 0.4), top=S.TAN)
    # The folding screen behind the counter's end, and the lacquered chest before the scrolls.
    b.back += _Byobu(760, BY1 + 10, 300, 430)
    b.back += _Tansu(1070, 1560, 250, 330)
    # The glass case of small curios in front, right.
    b.back += [Rect(860, 1900, 420, 200, fill=S.Mix(S.MIST, S.PAPER, 0.3), fill_opacity=0.45, **_INK),
               Rect(860, 2100, 420, 190, fill=S.UMBER, **_INK)]
    for k in range(5):
        x = 900 + k * 80
        b.back += [Circle(x, 2060, 16, fill=S.Mix(S.TAN, S.PARCHMENT, 0.4), **_INK), Rect(x - 14, 2076, 28, 16, fill=S.SEPIA)]
    F._Surface("case", 860, 1280, 1900, 2290)
    # Big jars on the floor at the near left and by the case.
    b.back += _Vase(120, 2330, 190, 300, S.Mix(S.SLATE, S.STEEL, 0.4)) + _Vase(760, 2300, 140, 220, S.Mix(S.TAN, S.SEPIA, 0.4))
    b.back += F.PendantLamp(560, 0, 520) + F.PendantLamp(1000, 0, 480)
    rooms._LampPool(b, 300, 1500, 520, 700, 0.3)       # the late sun through the screened door
    b.floor = (1950, 2350)


def dressing_room(b, rng, notes):
    """A star's dressing room backstage: the long mirror ringed with bulbs
    over the dressing table, a costume rail, the posted scene schedule, and
    the left wall open on the dark wings, a wicker basket and the red glow
    of the exit sign there."""
    wall = S.Mix(S.PARCHMENT, S.SLATE, 0.45)
    rooms._Interior(b, wall, floor="planks", floor_tone=S.Mix(S.UMBER, S.SEPIA, 0.4), ceiling=S.SLATE, wainscot=False)
    cam = b.camera
    b.fixed = True      # the wings on the left, where the text's basket is
    # The wings beyond the left wall's wide opening: black masking drapes, a work light.
    x_open = BX0 - 10
    pts = [(0, rooms._Side(cam, 0, 640)), (x_open, rooms._Side(cam, x_open, 640)), (x_open, BY1), (0, rooms._Side(cam, 0, BY1))]
    b.back.append(Poly(pts, fill=S.Mix(S.INK, S.NIGHT, 0.4), **_INK))
    for k in range(1, 6):
        x = x_open * k / 6
        b.back.append(Line(x, rooms._Side(cam, x, 660), x, rooms._Side(cam, x, BY1), stroke=S.NIGHT, stroke_width=18, opacity=0.8))
    b.back += [Rect(60, rooms._Side(cam, 60, 660) + 10, 70, 34, fill=S.ACCENT, opacity=0.7),      # the exit sign's glow
               Line(150, rooms._Side(cam, 150, 660), 150, rooms._Side(cam, 150, 660) + 160, stroke=S.INK, stroke_width=6),
               Poly([(130, rooms._Side(cam, 150, 660) + 160), (170, rooms._Side(cam, 150, 660) + 160), (190, rooms._Side(cam, 150, 660) + 200),
                     (110, rooms._Side(cam, 150, 660) + 200)], fill=S.PARCHMENT, **_INK)]
    b.light.append(Rect(0, rooms._Side(cam, 0, 700), x_open, 300, fill=S.ACCENT, opacity=0.06))
    # The long mirror ringed with bulbs, over the dressing table.
    mx0, mx1, my0, my1 = 560, 1180, 760, 1150
    b.back += [Rect(mx0 - 30, my0 - 30, mx1 - mx0 + 60, my1 - my0 + 60, fill=S.Mix(S.UMBER, S.SEPIA, 0.4), **_INK),
               Rect(mx0, my0, mx1 - mx0, my1 - my0, fill=S.Mix(S.MIST, S.STEEL, 0.45), **_INK),
               Line(mx0 + 80, my1 - 20, mx0 + 240, my0 + 20, stroke=S.PAPER, stroke_width=8, opacity=0.25)]
    b.glass.append((mx0, my0, mx1 - mx0, my1 - my0))
    for k in range(9):
        x = mx0 + (mx1 - mx0) * k / 8
        b.back.append(Circle(x, my0 - 30, 17, fill=S.PAPER, **_INK))
    for k in range(1, 5):
        y = my0 + (my1 - my0) * k / 5
        b.back += [Circle(mx0 - 30, y, 17, fill=S.PAPER, **_INK), Circle(mx1 + 30, y, 17, fill=S.PAPER, **_INK)]
    # The dressing table: make-up pots, brushes and a wig stand along its top.
    b.back += F.Counter(mx0 - 40, BY1, mx1 + 20, 270, colour=S.Mix(S.SEPIA, S.UMBER, 0.3), top=S.TAN)
    F._Surface("table", mx0 - 40, mx1 + 20, BY1 - 282, BY1)
    b.back += [Circle(610 + 40 * k, BY1 - 298, 14, fill=[S.PAPER, S.ACCENT, S.PARCHMENT][k % 3], **_INK) for k in range(3)]
    b.back += [Ellipse(1140, BY1 - 380, 40, 52, fill=S.Mix(S.FOG, S.PAPER, 0.4), **_INK), Rect(1130, BY1 - 330, 20, 50, fill=S.UMBER)]
    b.back += F.Chair(860, 1760, 0.85, colour=S.Mix(S.ACCENT, S.UMBER, 0.55))
    # The costume rail along the near right: a lord's robe, a kimono, a dark coat on hangers.
    rail_y, x0, x1 = 1560, 900, 1230
    F._Surface("rail", x0 - 60, x1 + 90, rail_y, 2240)     # its coats: not a top, and no victim through them
    b.back += [Line(x0, rail_y, x1, rail_y + 60, stroke=S.FOG, stroke_width=10),
               Line(x0 + 10, rail_y, x0 + 10, 2240, stroke=S.FOG, stroke_width=10),
               Line(x0 - 60, 2240, x0 + 80, 2240, stroke=S.FOG, stroke_width=10)]
    for k, tone in enumerate((S.Mix(S.STEEL, S.NIGHT, 0.3), S.Mix(S.TAN, S.PARCHMENT, 0.3), S.Mix(S.ACCENT, S.UMBER, 0.5), S.SLATE)):
        cx = x0 + 70 + k * 60
        y = rail_y + 60 * (cx - x0) / (x1 - x0)
        b.back += [Path(f"M{cx - 20} {y + 30} L{cx} {y} L{cx + 20} {y + 30}", fill="none", stroke=S.INK, stroke_width=4),
                   Poly([(cx - 60, y + 40), (cx + 60, y + 40), (cx + 90, y + 560), (cx - 90, y + 560)], fill=tone, **_INK),
                   Line(cx, y + 40, cx, y + 560, stroke=S.INK, stroke_width=S.LINE_FINE, opacity=0.5)]
    # The wall where the schedule is posted, left of the mirror: a cork board.
    b.back += [Rect(BX0 + 30, 640, 260, 420, fill=S.Mix(S.TAN, S.SEPIA, 0.3), **_INK)]
    rooms._LampPool(b, 870, 1100, 620, 620, 0.3)
    b.floor = (1800, 2300)


def back_alley(b, rng, notes):
    """A narrow back alley seen from deep inside: walls close on both sides
    with their pipes, meters and back doors, crates and bicycles along them,
    a strip of night sky above, and at the top of the picture the alley's
    mouth on the bright main street, its shop fronts lit."""
    b.defs.append(LinearGradient("sky", [(0, S.NIGHT, 1), (1, S.SLATE, 1)]))
    b.outdoor = True
    b.fixed = True      # the crates on the left, where the text's bottle lies by them
    mx0, mx1, my0, my1 = 580, 860, 420, 900        # the alley's mouth
    left, right = S.Mix(S.SLATE, S.UMBER, 0.35), S.Mix(S.SLATE, S.STEEL, 0.3)
    b.back += [Rect(0, 0, W, H, fill="url(#sky)"), *F.Stars(rng, 300, n=14)]
    # The main street beyond the mouth: lit shop fronts and the pavement's glow.
    b.back += [Rect(mx0 - 40, my0 - 40, mx1 - mx0 + 80, my1 - my0 + 40, fill=S.Mix(S.PARCHMENT, S.TAN, 0.3)),
               Rect(mx0 - 40, my0 + 130, mx1 - mx0 + 80, 160, fill=S.Mix(S.PAPER, S.PARCHMENT, 0.4)),
               Rect(mx0 - 40, my0 + 300, mx1 - mx0 + 80, my1 - my0 - 300, fill=S.Mix(S.PARCHMENT, S.FOG, 0.4))]
    for k in range(3):
        b.back.append(Rect(mx0 + k * 100, my0 + 150, 70, 120, fill=S.Mix(S.TAN, S.UMBER, 0.3), opacity=0.6))
    # The two walls, close and high, running back to the mouth.
    b.back += [Poly([(0, -200), (mx0, 200), (mx0, my1), (0, 2050)], fill=left, **_INK),
               Poly([(W, -200), (mx1, 200), (mx1, my1), (W, 2050)], fill=right, **_INK)]
    b.walls += [(mx1, 160, W - mx1, 1000), (0, 160, mx0, 1000)]
    # Along the walls: drainpipes, an air-conditioner unit, electricity meters, back doors.
    for side in (-1, 1):
        x_near, x_far = (0, mx0) if side < 0 else (W, mx1)
        for t in (0.35, 0.75):
            x = x_near + (x_far - x_near) * t
            y_top = -200 + (200 + 200) * t
            y_foot = 2050 + (my1 - 2050) * t
            b.back.append(Line(x, y_top, x, y_foot, stroke=S.Mix(S.FOG, S.INK, 0.3), stroke_width=20 * (1.2 - t)))
        # A back door with its step, and a dim bulb over it.
        t0, t1 = 0.15, 0.3
        xa, xb = x_near + (x_far - x_near) * t0, x_near + (x_far - x_near) * t1
        fa, fb = 2050 + (my1 - 2050) * t0, 2050 + (my1 - 2050) * t1
        b.back.append(Poly([(xa, fa - 900 * (1 - t0 * 0.9)), (xb, fb - 900 * (1 - t1 * 0.9)), (xb, fb), (xa, fa)],
                           fill=S.Mix(S.STEEL, S.FOG, 0.2) if side < 0 else S.Mix(S.SEPIA, S.UMBER, 0.4), **_INK))
    b.back += [Rect(1080, 700, 170, 120, fill=S.Mix(S.MIST, S.FOG, 0.4), **_INK),       # an air conditioner's outdoor unit
               Circle(1165, 760, 42, fill="none", stroke=S.INK, stroke_width=S.LINE_FINE)]
    # The ground: wet asphalt, a gutter along the left wall, the lamp's reflection.
    ground = [(mx0, my1), (mx1, my1), (W, 2050), (W, H), (0, H), (0, 2050)]
    b.back += [Poly(ground, fill=S.Mix(S.SLATE, S.INK, 0.45), **_INK),
               Line(mx0 + 20, my1, 90, 2560, stroke=S.INK, stroke_width=14, opacity=0.6),
               Poly([(690, my1), (750, my1), (880, H), (560, H)], fill=S.PARCHMENT, opacity=0.12)]
    # Stacked crates of vegetables along the left wall, bicycles and a vending machine on the right.
    def wall_foot(x):       # where the left wall meets the asphalt
        return 2050 - (2050 - my1) * x / mx0
    low, far = wall_foot(250), wall_foot(420)
    for k, (x, by, w) in enumerate(((250, low, 220), (262, low - 132, 190), (420, far, 140), (430, far - 84, 120))):
        b.back += F.Crate(x, by, w, w * 0.6, colour=S.Mix(S.STEEL, S.ACCENT, 0.15) if k % 2 else S.Mix(S.SEPIA, S.TAN, 0.2))
        b.back += [Circle(x + w * (0.25 + 0.25 * j), by - w * 0.6 - 12, w * 0.1, fill=S.Mix(S.TAN, S.ACCENT, 0.2), **_INK) for j in range(3)]
    b.back += [Rect(940, 1020, 180, 330, rx=8, fill=S.Mix(S.MIST, S.STEEL, 0.3), **_INK),
               Rect(960, 1050, 140, 150, fill=S.PARCHMENT, opacity=0.8),
               Rect(990, 1260, 80, 30, fill=S.INK)]
    b.light.append(Rect(880, 980, 300, 420, fill=S.PARCHMENT, opacity=0.08))
    for cx, by, r in ((1200, 1800, 110), (1310, 1980, 130)):
        b.back += [Circle(cx - r, by - r, r, fill="none", stroke=S.INK, stroke_width=10),
                   Circle(cx + r, by - r, r, fill="none", stroke=S.INK, stroke_width=10),
                   PolyLine([(cx - r, by - r), (cx - 10, by - r * 1.9), (cx + r, by - r), (cx, by - r)], fill="none", stroke=S.STEEL, stroke_width=12)]
    # The one street lamp, high on the right wall, and its pool on the wet asphalt.
    b.back += [Line(W, 1060, 1240, 1000, stroke=S.INK, stroke_width=10), Ellipse(1230, 1010, 40, 18, fill=S.PARCHMENT, **_INK)]
    rooms._LampPool(b, 900, 1900, 620, 520, 0.2)
    rooms._LampPool(b, 720, 700, 260, 360, 0.35)      # the main street's glow in the mouth
    b.ground = my1
    b.floor = (1700, 2350)


# (settings it may replace, words in the notes) → builder. First match wins.
_PLACES = [
    ({"shop"}, r"antique", antiques_shop),
    ({"theatre"}, r"dressing room|dressing table", dressing_room),
    ({"street"}, r"back alley|narrow alley", back_alley),
    ({"living_room", "study", "theatre", "school_hall"}, r"great hall|grand piano|ballroom", great_hall),
    ({"school_hall"}, r"dance practice|practice barre|floor-to-ceiling mirror", dance_room),
    ({"garden", "park", "shop"}, r"greenhouse|glasshouse|hothouse", greenhouse),
    ({"station"}, r"waiting room|ticket gate|inside a small", waiting_room),
    ({"station"}, r"\bplatform\b", platform),
    ({"inn", "hotel_room", "mountain_hut"}, r"\blobby\b|reception counter|front desk", lobby),
    ({"train"}, r"sleeper|compartment|berth", compartment),
    ({"living_room", "inn"}, r"tokonoma|alcove|shoji", washitsu),
    ({"restaurant"}, r"ramen|noodle|stockpot", ramen_shop),
    ({"library"}, r"metal bookshel|metal shel|the stacks|closed stacks", stacks),
    ({"classroom"}, r"cram|whiteboard", cram_school),
    ({"shop"}, r"jewel|showcase", jewellery_shop),
    ({"warehouse"}, r"steel racks|forklift|art warehouse", art_store),
    ({"office"}, r"glass-walled|glass walls|ceo", glass_office),
    ({"studio", "warehouse"}, r"potter|kiln|workshop", workshop),
    ({"inn"}, r"corridor|noren|open-air bath", bath_corridor),
    ({"garden"}, r"roofed wooden gate|earthen wall|kennel", gate_yard),
    ({"festival"}, r"back of a small wooden shrine|behind a small shrine|storehouse", shrine_back),
]


def Find(setting, notes):
    """The builder for the place the notes describe, or None."""
    text = notes.lower()
    for settings, pattern, builder in _PLACES:
        if setting in settings and re.search(pattern, text):
            return builder
    return None
