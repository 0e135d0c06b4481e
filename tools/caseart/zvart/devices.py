"""Written-on things that are not paper: a handheld reader, a microwave's
display, an oven's number plate, a pill organiser, trays with name cards, a
CCTV frame, chalk strokes, an electric wall clock. Each draws into the box it is given,
like the drawings of writing.py, and shows its words through writing._Words.
"""
import math

from . import style as S
from . import writing as Wr
from .svg import Circle, Group, Line, Path, PolyLine, Rect


def _Ink(fill, sw, **kw):
    return dict(fill=fill, stroke=S.INK, stroke_width=sw, stroke_linejoin="round", **kw)


def Handheld(wr, box, sw, legible):
    """A remote, a card reader, a ticket checker: a body, a display, keys.
    Each shape its own (`wr.shape`), so that a remote and a log on a wall
    in one case never pass for one another."""
    draw = {"remote": _Remote, "reader": _Reader, "panel": _Panel}.get(wr.shape, _Checker)
    return draw(wr, Wr._Fit(box, HANDHELD_ASPECT.get(wr.shape, 0.62)), sw, legible)


# Width / height of each handheld shape; a shape not named is a ticket checker.
HANDHELD_ASPECT = {"remote": 0.46, "reader": 0.74, "panel": 1.45}


def _Checker(wr, rect, sw, legible):
    """A handheld ticket checker: a display over two columns of keys."""
    x, y, w, h = rect
    out = [Rect(x, y, w, h, rx=w * 0.14, **_Ink(S.Mix(S.MIST, S.STEEL, 0.5), sw)),
           Rect(x + w * 0.1, y + h * 0.08, w * 0.8, h * 0.5, rx=w * 0.04, **_Ink(S.Mix(S.MIST, S.PAPER, 0.45), sw * 0.5))]
    for k in range(6):
        out.append(Circle(x + w * (0.28 + 0.44 * (k % 2)), y + h * (0.68 + 0.1 * (k // 2)), w * 0.07, **_Ink(S.STEEL, sw * 0.5)))
    out += Wr._Words(wr.lines, x + w * 0.14, y + h * 0.09, w * 0.72, h * 0.46, wr, legible)
    return out


def _Remote(wr, rect, sw, legible):
    """An air-conditioner remote: a slim pale body, its display at the top,
    a big round button and rows of small ones below."""
    x, y, w, h = rect
    out = [Rect(x, y, w, h, rx=w * 0.3, **_Ink(S.Mix(S.PAPER, S.MIST, 0.5), sw)),
           Rect(x + w * 0.08, y + h * 0.06, w * 0.84, h * 0.36, rx=w * 0.05, **_Ink(S.Mix(S.MIST, S.FOG, 0.3), sw * 0.5)),
           Circle(x + w * 0.5, y + h * 0.53, w * 0.15, **_Ink(S.SEPIA, sw * 0.5))]
    for k in range(6):
        out.append(Rect(x + w * (0.2 + 0.34 * (k % 2)), y + h * (0.66 + 0.08 * (k // 2)), w * 0.26, h * 0.045,
                        rx=h * 0.02, **_Ink(S.FOG, sw * 0.4)))
    out += Wr._Words(wr.lines, x + w * 0.11, y + h * 0.07, w * 0.8, h * 0.34, wr, legible)
    return out


def _Reader(wr, rect, sw, legible):
    """A card reader fixed to a wall: a dark plate, its screen, the pad a
    card is held to (the card's waves on it) and a lamp."""
    x, y, w, h = rect
    out = [Rect(x, y, w, h, rx=w * 0.06, **_Ink(S.Mix(S.SLATE, S.STEEL, 0.4), sw)),
           Rect(x + w * 0.08, y + h * 0.06, w * 0.84, h * 0.5, rx=w * 0.03, **_Ink(S.Mix(S.MIST, S.PAPER, 0.4), sw * 0.5)),
           Rect(x + w * 0.3, y + h * 0.63, w * 0.4, h * 0.28, rx=w * 0.05, **_Ink(S.STEEL, sw * 0.5)),
           Circle(x + w * 0.85, y + h * 0.68, w * 0.04, fill=S.MIST)]
    cx, cy = x + w * 0.42, y + h * 0.77
    for k in range(3):
        r = w * (0.06 + 0.05 * k)
        out.append(Path(f"M{cx + r * 0.5:.1f},{cy - r * 0.87:.1f} A{r:.1f},{r:.1f} 0 0 1 {cx + r * 0.5:.1f},{cy + r * 0.87:.1f}",
                        fill="none", stroke=S.PAPER, stroke_width=sw * 0.45, stroke_linecap="round"))
    out += Wr._Words(wr.lines, x + w * 0.12, y + h * 0.07, w * 0.76, h * 0.48, wr, legible)
    return out


def _Panel(wr, rect, sw, legible):
    """A control panel on a wall: landscape, a wide display over a row of
    flat buttons."""
    x, y, w, h = rect
    out = [Rect(x, y, w, h, rx=h * 0.08, **_Ink(S.Mix(S.PAPER, S.MIST, 0.35), sw)),
           Rect(x + w * 0.06, y + h * 0.1, w * 0.88, h * 0.58, rx=h * 0.04, **_Ink(S.Mix(S.MIST, S.FOG, 0.25), sw * 0.5))]
    for k in range(4):
        out.append(Rect(x + w * (0.08 + 0.22 * k), y + h * 0.76, w * 0.17, h * 0.13, rx=h * 0.04, **_Ink(S.FOG, sw * 0.4)))
    out += Wr._Words(wr.lines, x + w * 0.09, y + h * 0.11, w * 0.82, h * 0.56, wr, legible)
    return out


def Microwave(wr, box, sw, legible):
    """A microwave: a dark door window and a small lit display beside it."""
    x, y, w, h = Wr._Fit(box, 1.5)
    out = [Rect(x, y, w, h, rx=w * 0.04, **_Ink(S.PAPER, sw)),
           Rect(x + w * 0.05, y + h * 0.12, w * 0.5, h * 0.76, rx=w * 0.03, **_Ink(S.SLATE, sw * 0.7)),
           Rect(x + w * 0.6, y + h * 0.12, w * 0.36, h * 0.3, **_Ink(S.Mix(S.MIST, S.PAPER, 0.3), sw * 0.5))]
    for k in range(3):
        out.append(Circle(x + w * 0.78, y + h * (0.55 + 0.13 * k), w * 0.035, **_Ink(S.STEEL, sw * 0.4)))
    out += Wr._Words(wr.lines, x + w * 0.62, y + h * 0.12, w * 0.32, h * 0.28, wr, legible)
    return out


def Clock(wr, box, sw, legible):
    """An electric wall clock with a pendulum case, and its cord down to a plug
    in the wall socket. wr.lines[0] is the time it shows ("8:25")."""
    x, y, w, h = Wr._Fit(box, 0.55)
    out = [Rect(x, y, w, h * 0.92, rx=w * 0.1, **_Ink(S.SEPIA, sw)),
           Circle(x + w / 2, y + w * 0.55, w * 0.4, **_Ink(S.PAPER, sw * 0.8)),
           Rect(x + w * 0.25, y + w * 1.05, w * 0.5, h * 0.92 - w * 1.12, **_Ink(S.UMBER, sw * 0.6)),
           Line(x + w / 2, y + w * 1.05, x + w / 2, y + h * 0.8, stroke=S.PARCHMENT, stroke_width=sw * 0.5),
           Circle(x + w / 2, y + h * 0.8, w * 0.08, **_Ink(S.PARCHMENT, sw * 0.5))]
    cx, cy, r = x + w / 2, y + w * 0.55, w * 0.4

    for k in range(12):
        a = math.pi * 2 * k / 12
        out.append(Line(cx + r * 0.82 * math.sin(a), cy - r * 0.82 * math.cos(a), cx + r * 0.94 * math.sin(a), cy - r * 0.94 * math.cos(a),
                        stroke=S.INK, stroke_width=sw * 0.4))
    hh, mm = (int(v) for v in wr.lines[0].split(":"))
    ha, ma = math.pi * 2 * ((hh % 12) + mm / 60) / 12, math.pi * 2 * mm / 60
    out += [Line(cx, cy, cx + r * 0.5 * math.sin(ha), cy - r * 0.5 * math.cos(ha), stroke=S.INK, stroke_width=sw * 0.9, stroke_linecap="round"),
            Line(cx, cy, cx + r * 0.78 * math.sin(ma), cy - r * 0.78 * math.cos(ma), stroke=S.INK, stroke_width=sw * 0.6, stroke_linecap="round")]
    # The mains cord from the case's foot to the socket: it runs on electricity.
    fx, fy = x + w * 0.85, y + h * 0.9
    out += [PolyLine([(fx, fy), (fx + w * 0.05, y + h * 0.97), (x + w * 1.05, y + h * 0.97)], fill="none", stroke=S.INK, stroke_width=sw * 0.5),
            Rect(x + w * 1.02, y + h * 0.93, w * 0.12, h * 0.07, rx=w * 0.02, **_Ink(S.PAPER, sw * 0.5))]
    return out


def Oven(wr, box, sw, legible):
    """A work station's oven: door shut, its window and display dark, and the
    station's number plate on it. wr.lines[0] is the number."""
    x, y, w, h = Wr._Fit(box, 1.6)
    out = [Rect(x, y, w, h, rx=w * 0.03, **_Ink(S.Mix(S.STEEL, S.FOG, 0.4), sw)),
           Rect(x + w * 0.06, y + h * 0.08, w * 0.88, h * 0.14, **_Ink(S.INK, sw * 0.5)),     # display: dark
           Rect(x + w * 0.08, y + h * 0.3, w * 0.84, h * 0.58, rx=w * 0.03, **_Ink(S.Mix(S.INK, S.SLATE, 0.5), sw * 0.7)),
           Rect(x + w * 0.14, y + h * 0.26, w * 0.72, h * 0.04, rx=h * 0.02, **_Ink(S.MIST, sw * 0.4)),
           Rect(x + w * 0.7, y + h * 0.66, w * 0.26, h * 0.3, rx=w * 0.02, **_Ink(S.PAPER, sw * 0.6))]
    for k in range(3):
        out.append(Circle(x + w * (0.2 + 0.12 * k), y + h * 0.15, w * 0.03, fill=S.FOG))
    if sw < CARD_LINE:
        # Built into its station, whose own number plate is just above: the
        # number once, on the station, not again on the oven.
        return out[:4] + out[5:]
    out += Wr._Words(wr.lines, x + w * 0.72, y + h * 0.64, w * 0.22, h * 0.3, wr, legible, max_size=80)
    return out


def Chalk(wr, box, sw, legible):
    """Chalk on dark asphalt: a cross, and under it the two strokes the dying
    man began — a short upright and a hook open at the bottom."""
    x, y, w, h = Wr._Fit(box, 1.0)
    chalk = dict(fill="none", stroke=S.PAPER, stroke_width=sw * 1.3, stroke_linecap="round", stroke_linejoin="round")
    if sw < CARD_LINE:
        # In the scene the strokes are on the ground itself, no board under
        # them, and foreshortened as the ground is.
        chalk["stroke_width"] = sw * 2.2
        return [Group(_ChalkStrokes(x, y, w, h, chalk), transform=f"translate(0 {y + h:.1f}) scale(1 0.6) translate(0 {-(y + h):.1f})")]
    # On the card a patch of the asphalt round them, grainy, edged softly.
    ground = [Rect(x, y, w, h, rx=w * 0.12, fill=S.Mix(S.INK, S.SLATE, 0.5))]
    ground += [Circle(x + w * ((k * 37) % 97) / 97, y + h * ((k * 53) % 89) / 89, sw * 0.25, fill=S.FOG, opacity=0.4) for k in range(40)]
    return ground + _ChalkStrokes(x, y, w, h, chalk)


def _ChalkStrokes(x, y, w, h, chalk):
    return [Line(x + w * 0.3, y + h * 0.22, x + w * 0.7, y + h * 0.22, **chalk),
            Line(x + w * 0.5, y + h * 0.08, x + w * 0.5, y + h * 0.4, **chalk),
            Line(x + w * 0.32, y + h * 0.55, x + w * 0.32, y + h * 0.8, **chalk),
            PolyLine([(x + w * 0.45, y + h * 0.88), (x + w * 0.45, y + h * 0.55), (x + w * 0.72, y + h * 0.55), (x + w * 0.72, y + h * 0.88)], **chalk)]


def PillBox(wr, box, sw, legible):
    """A week's pill organiser: a column a day, a row per meal, every box
    emptied but one — today's, in the row the words name, still full.
    wr.lines: the row names, top to bottom, the full one marked "!"."""
    x, y, w, h = Wr._Fit(box, 1.3)
    out = [Rect(x, y, w, h, rx=w * 0.03, **_Ink(S.Mix(S.MIST, S.PAPER, 0.3), sw))]
    rows, days = len(wr.lines), 7
    lw = w * 0.3
    cw, ch = (w - lw - w * 0.04) / days, (h - h * 0.08) / rows
    today = days - 3
    for r, name in enumerate(wr.lines):
        ry = y + h * 0.04 + r * ch
        out += Wr._Words([name.lstrip("!")], x + w * 0.02, ry + ch * 0.1, lw - w * 0.03, ch * 0.8, wr, legible,
                         colour=S.ACCENT if name.startswith("!") else S.INK, max_size=44)
        for d in range(days):
            bx = x + lw + d * cw
            out.append(Rect(bx, ry, cw * 0.92, ch * 0.9, rx=cw * 0.1, fill=S.PAPER, stroke=S.INK, stroke_width=sw * 0.4))
            if d == today and name.startswith("!"):
                out += [Circle(bx + cw * 0.46, ry + ch * 0.26, cw * 0.3, **_Ink(S.SEPIA, sw * 0.4)),
                        Circle(bx + cw * 0.46, ry + ch * 0.62, cw * 0.3, **_Ink(S.MIST, sw * 0.4))]
    return out


def Trays(wr, box, sw, legible):
    """Four New Year trays round a low table seen from above, each with its
    folded name card. wr.lines: the names from the head of the table (top)
    going round to each one's right — which, for people facing the table,
    is counter-clockwise on the page: top, left, bottom, right."""
    x, y, w, h = Wr._Fit(box, 1.0)
    cx, cy = x + w / 2, y + h / 2
    out = []
    if legible:
        # On the card the tatami they stand on, so the trays read as set on
        # a mat and not as boxes of a chart.
        out.append(Rect(x, y, w, h, fill=S.Mix(S.TAN, S.PARCHMENT, 0.35)))
        out += [Line(x, y + h * f, x + w, y + h * f, stroke=S.Mix(S.TAN, S.SEPIA, 0.3), stroke_width=sw * 0.25)
                for f in (0.08, 0.16, 0.24, 0.32, 0.40, 0.48, 0.56, 0.64, 0.72, 0.80, 0.88, 0.96)]
        out.append(Rect(x, cy - h * 0.012, w, h * 0.024, fill=S.Mix(S.INK, S.UMBER, 0.4)))
    # The low table with the three-tier box of New Year food in its middle.
    out += [Rect(cx - w * 0.26, cy - h * 0.26, w * 0.52, h * 0.52, rx=w * 0.03, **_Ink(S.Mix(S.SEPIA, S.UMBER, 0.4), sw)),
            Rect(cx - w * 0.1, cy - h * 0.1, w * 0.2, h * 0.2, rx=w * 0.01, **_Ink(S.Mix(S.INK, S.ACCENT, 0.25), sw * 0.6)),
            Rect(cx - w * 0.085, cy - h * 0.085, w * 0.17, h * 0.17, fill=S.Mix(S.ACCENT, S.SEPIA, 0.3)),
            Line(cx, cy - h * 0.085, cx, cy + h * 0.085, stroke=S.Mix(S.INK, S.ACCENT, 0.25), stroke_width=sw * 0.4),
            Line(cx - w * 0.085, cy, cx + w * 0.085, cy, stroke=S.Mix(S.INK, S.ACCENT, 0.25), stroke_width=sw * 0.4)]
    spots = [(cx, y + h * 0.12), (x + w * 0.12, cy), (cx, y + h * 0.88), (x + w * 0.88, cy)]
    for k, ((tx, ty), name) in enumerate(zip(spots, wr.lines)):
        side = k % 2 == 1
        tw, th = (w * 0.2, h * 0.26) if side else (w * 0.26, h * 0.2)
        # A black lacquer tray with its red well, a lidded bowl, a small dish
        # and the chopsticks in their paper sleeve.
        out += [Rect(tx - tw / 2 + sw, ty - th / 2 + sw * 1.5, tw, th, rx=w * 0.02, fill=S.INK, opacity=0.35),
                Rect(tx - tw / 2, ty - th / 2, tw, th, rx=w * 0.02, **_Ink(S.Mix(S.INK, S.NIGHT, 0.3), sw * 0.6)),
                Rect(tx - tw * 0.4, ty - th * 0.4, tw * 0.8, th * 0.8, rx=w * 0.012, fill=S.Mix(S.ACCENT, S.INK, 0.3)),
                Line(tx - tw * 0.4, ty - th * 0.4, tx + tw * 0.4, ty - th * 0.4, stroke=S.Mix(S.ACCENT, S.PAPER, 0.4), stroke_width=sw * 0.3)]
        ax, ay = (tx, ty - th * 0.18) if side else (tx - tw * 0.18, ty)
        bx, by = (tx, ty + th * 0.2) if side else (tx + tw * 0.2, ty)
        out += [Circle(ax, ay, min(tw, th) * 0.22, **_Ink(S.Mix(S.INK, S.ACCENT, 0.5), sw * 0.4)),
                Circle(ax, ay, min(tw, th) * 0.08, fill=S.Mix(S.PARCHMENT, S.ACCENT, 0.3)),
                Circle(bx, by, min(tw, th) * 0.14, **_Ink(S.PAPER, sw * 0.3))]
        if side:
            out.append(Rect(tx + tw * 0.22, ty - th * 0.36, tw * 0.08, th * 0.72, fill=S.PAPER, stroke=S.ACCENT, stroke_width=sw * 0.2))
        else:
            out.append(Rect(tx - tw * 0.36, ty + th * 0.22, tw * 0.72, th * 0.08, fill=S.PAPER, stroke=S.ACCENT, stroke_width=sw * 0.2))
        # The folded name card stands at the tray's edge toward the table.
        nx, ny = tx + (cx - tx) * 0.36, ty + (cy - ty) * 0.36
        out.append(Rect(nx - w * 0.09, ny - h * 0.045, w * 0.18, h * 0.09, **_Ink(S.PAPER, sw * 0.4)))
        out += Wr._Words([name], nx - w * 0.08, ny - h * 0.05, w * 0.16, h * 0.09, wr, legible, max_size=30)
    return out


def Cctv(wr, box, sw, legible):
    """A monitor playing black-and-white footage of a corridor: a woman in a
    scarf that shows pale, walking to the door at its end, the time stamped
    in the corner. wr.lines[0] is the stamp."""
    x, y, w, h = Wr._Fit(box, 1.25)
    sx, sy, sww, shh = x + w * 0.05, y + h * 0.06, w * 0.9, h * 0.74
    grey = [S.Mix(S.INK, S.FOG, t) for t in (0.15, 0.35, 0.55, 0.8)]
    out = [Rect(x + w * 0.42, y + h * 0.82, w * 0.16, h * 0.1, **_Ink(S.STEEL, sw)),
           Rect(x, y, w, h * 0.86, rx=w * 0.03, **_Ink(S.SLATE, sw)),
           Rect(sx, sy, sww, shh, fill=grey[1]),
           # The corridor in perspective and the darkroom door at its end.
           Path(f"M{sx:.1f},{sy:.1f} L{sx + sww * 0.38:.1f},{sy + shh * 0.3:.1f} L{sx + sww * 0.38:.1f},{sy + shh * 0.75:.1f} L{sx:.1f},{sy + shh:.1f} Z", fill=grey[0]),
           Path(f"M{sx + sww:.1f},{sy:.1f} L{sx + sww * 0.62:.1f},{sy + shh * 0.3:.1f} L{sx + sww * 0.62:.1f},{sy + shh * 0.75:.1f} L{sx + sww:.1f},{sy + shh:.1f} Z", fill=grey[0]),
           Rect(sx + sww * 0.42, sy + shh * 0.3, sww * 0.16, shh * 0.45, fill=grey[2], stroke=grey[3], stroke_width=sw * 0.3)]
    # The woman: dark coat, the scarf round her neck pale.
    fx, fy, u = sx + sww * 0.5, sy + shh * 0.42, shh * 1.5
    out += [Circle(fx, fy, u * 0.06, fill=grey[3], stroke=S.INK, stroke_width=sw * 0.3),
            Path(f"M{fx - u * 0.1:.1f},{fy + u * 0.38:.1f} L{fx - u * 0.08:.1f},{fy + u * 0.08:.1f} "
                 f"L{fx + u * 0.08:.1f},{fy + u * 0.08:.1f} L{fx + u * 0.1:.1f},{fy + u * 0.38:.1f} Z", fill=grey[0], stroke=S.INK, stroke_width=sw * 0.3),
            Rect(fx - u * 0.09, fy + u * 0.05, u * 0.18, u * 0.06, rx=u * 0.02, fill=S.PAPER),
            Line(fx + u * 0.04, fy + u * 0.1, fx + u * 0.06, fy + u * 0.24, stroke=S.PAPER, stroke_width=sw * 1.2)]
    out += Wr._Words(wr.lines, sx + sww * 0.04, sy + shh * 0.02, sww * 0.4, shh * 0.16, wr, legible, colour=S.PAPER, max_size=34)
    return out


# Kinds that show their words as a drawing (a clock's hands, chalk strokes), not as text.
DRAWN = {"clock", "chalk"}

DRAW = {"cctv": Cctv, "trays": Trays, "pillbox": PillBox, "oven": Oven, "chalk": Chalk, "handheld": Handheld, "microwave": Microwave, "clock": Clock}

# The items whose clue is a small scene on the object (details.py).
from . import details  # noqa: E402
DRAW.update(details.DRAW)
DRAWN |= details.DRAWN
# The particular objects a family would draw as something else (things.py).
from . import things  # noqa: E402
DRAW.update(things.DRAW)
ASPECT = {**details.ASPECT, **things.ASPECT}
# Drawings whose card alone shows the setting: told from the scene by the
# card's heavier outline (cards.py draws at 7 px, the scene at style.LINE).
CARD_ONLY = {"drypatch", "bathtag"}
CARD_LINE = 6.0
