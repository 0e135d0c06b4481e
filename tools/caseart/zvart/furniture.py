"""Reusable scene props: furniture, doors, windows, lamps, vehicles, trees.

Every function returns a list of SVG elements. Positions are picture pixels;
floor-standing things take their bottom-centre point and a depth scale `s`
(1.0 at the front edge of the picture, smaller further back).
"""
from . import style as S
from .svg import Circle, Ellipse, Group, Line, Path, Poly, PolyLine, Rect


def _Ink(fill, w=S.LINE, **kw):
    return dict(fill=fill, stroke=S.INK, stroke_width=w, stroke_linejoin="round", **kw)


def _Seam(colour=S.INK, w=S.LINE_FINE, **kw):
    return dict(fill="none", stroke=colour, stroke_width=w, stroke_linecap="round", **kw)


# ---------------------------------------------------------------- walls

# The dressing of the room being drawn (finishes.Finish), set by Dressed:
# its windows' curtains, blinds or paper, and the pictures on its walls.
_DRESSING = None


class Dressed:
    """Inside the block, Window and Painting dress as the finish says
    (`with F.Dressed(finish):`; None leaves each call as it asks)."""

    def __init__(self, finish):
        self.finish = finish

    def __enter__(self):
        global _DRESSING
        self.outer, _DRESSING = _DRESSING, self.finish
        return self

    def __exit__(self, *exc):
        global _DRESSING
        _DRESSING = self.outer
        return False


def Window(x, y, w, h, rng, curtains=True, blinds=False, sky=S.NIGHT, moon=True):
    style = _DRESSING.window if _DRESSING else ""
    if style:
        curtains, blinds = style in ("curtains", "sheer"), style == "blinds"
        moon = moon and style not in ("frosted", "shoji")
    out = [Rect(x - 14, y - 14, w + 28, h + 28, **_Ink(S.SEPIA)),
           Rect(x, y, w, h, fill="url(#sky)", stroke=S.INK, stroke_width=S.LINE)]
    if moon:
        out.append(Circle(x + w * rng.uniform(0.25, 0.75), y + h * 0.28, min(w, h) * 0.09, fill=S.MIST, opacity=0.85))
    if blinds:
        for i in range(int(h // 34)):
            out.append(Rect(x, y + i * 34, w, 18, fill=S.FOG, opacity=0.55))
    if style == "frosted":
        out.append(Rect(x, y, w, h, fill=S.MIST, opacity=0.62))
    if style == "shoji":
        # Paper screens slid across the glass, their lattice dark against it.
        out.append(Rect(x, y, w, h, fill=S.PAPER, opacity=0.8))
        out += [Line(x + w * k / 4, y, x + w * k / 4, y + h, stroke=S.UMBER, stroke_width=6) for k in (1, 3)]
        out += [Line(x, y + h * k / 6, x + w, y + h * k / 6, stroke=S.UMBER, stroke_width=6) for k in range(1, 6)]
    if style == "sash":
        # Small panes: glazing bars across each sash.
        out += [Line(x + w * k / 6, y, x + w * k / 6, y + h, stroke=S.SEPIA, stroke_width=6) for k in (1, 2, 4, 5)]
        out += [Line(x, y + h * k / 4, x + w, y + h * k / 4, stroke=S.SEPIA, stroke_width=6) for k in (1, 3)]
    frame = S.Mix(S.STEEL, S.MIST, 0.3) if style in ("blinds", "frosted") else S.SEPIA
    out += [Line(x + w / 2, y, x + w / 2, y + h, stroke=frame, stroke_width=12),
            Line(x, y + h / 2, x + w, y + h / 2, stroke=frame, stroke_width=12),
            Rect(x - 24, y + h + 10, w + 48, 18, **_Ink(S.TAN))]
    if curtains:
        cw = w * 0.26
        sheer = style == "sheer"
        for cx, d in ((x - 30, 1), (x + w + 30, -1)):
            pts = f"M{cx} {y - 40} L{cx + d * cw} {y - 40} Q{cx + d * cw * 0.6} {y + h * 0.5} {cx + d * cw * 0.9} {y + h + 60} L{cx} {y + h + 60} Z"
            colour = S.Mix(S.PAPER, S.MIST, 0.3) if sheer else S.Mix(S.ACCENT, S.UMBER, 0.72)
            if _DRESSING and _DRESSING.tone and not sheer:
                colour = S.Mix(colour, _DRESSING.tone, 0.35)     # each room's own cloth
            out.append(Path(pts, fill=colour, stroke=S.INK, stroke_width=S.LINE, opacity=0.7 if sheer else 1))
            for k in (0.3, 0.6):
                out.append(Line(cx + d * cw * k, y - 30, cx + d * cw * k * 0.8, y + h + 50, **_Seam(S.INK, S.LINE_FINE, opacity=0.6)))
        out.append(Rect(x - 50, y - 52, w + 100, 14, rx=7, **_Ink(S.UMBER)))
    return out


def Door(x, y, w, h, colour=S.SEPIA, open_=False):
    _Surface("door", x, x + w, y, y + h)      # recorded so that what the text puts on or by it goes there
    out = [Rect(x - 12, y - 12, w + 24, h + 12, **_Ink(S.UMBER)), Rect(x, y, w, h, **_Ink(colour))]
    if open_:
        out.append(Poly([(x, y), (x + w * 0.35, y + 30), (x + w * 0.35, y + h - 10), (x, y + h)], **_Ink(S.Mix(colour, S.PAPER, 0.15))))
        out.append(Rect(x + w * 0.36, y, w * 0.64, h, fill=S.INK))
    else:
        out += [Rect(x + w * 0.14, y + h * 0.08, w * 0.72, h * 0.36, **_Seam()),
                Rect(x + w * 0.14, y + h * 0.52, w * 0.72, h * 0.4, **_Seam()),
                Circle(x + w * 0.84, y + h * 0.5, 9, **_Ink(S.PARCHMENT))]
    return out


def Painting(x, y, w, h, rng):
    art = _DRESSING.art if _DRESSING else ""
    if art == "none":
        return []
    frame = dict(stroke=S.INK, stroke_width=S.LINE)
    if art == "portrait":
        cx = x + w / 2
        return [Rect(cx - h * 0.42, y - 12, h * 0.84, h + 24, fill=S.Mix(S.TAN, S.PARCHMENT, 0.3), **frame),
                Rect(cx - h * 0.34, y, h * 0.68, h, fill=S.Mix(S.UMBER, S.SLATE, 0.3)),
                Path(f"M{cx - h * 0.3} {y + h} Q{cx} {y + h * 0.5} {cx + h * 0.3} {y + h} Z", fill=S.Mix(S.SLATE, S.INK, 0.4)),
                Ellipse(cx, y + h * 0.42, h * 0.13, h * 0.16, fill=S.Mix(S.PARCHMENT, S.SEPIA, 0.4))]
    if art == "prints":
        pw = (w - 30) / 2
        out = []
        for k, ground in enumerate((S.Mix(S.PAPER, S.FOG, 0.3), S.Mix(S.PARCHMENT, S.MIST, 0.4))):
            px = x + k * (pw + 30)
            out += [Rect(px, y + 20, pw, h * 0.8, fill=ground, stroke=S.UMBER, stroke_width=8),
                    Circle(px + pw / 2, y + 20 + h * 0.32, pw * 0.16, fill=S.Mix(S.SLATE, S.SEPIA, 0.5) if k else S.Mix(S.ACCENT, S.SEPIA, 0.6)),
                    Line(px + pw * 0.2, y + h * 0.65, px + pw * 0.8, y + h * 0.65, stroke=S.SLATE, stroke_width=S.LINE_FINE)]
        return out
    hill = y + h * rng.uniform(0.5, 0.7)
    return [Rect(x - 12, y - 12, w + 24, h + 24, **_Ink(S.Mix(S.TAN, S.SEPIA, 0.5))),
            Rect(x, y, w, h, fill=S.Mix(S.STEEL, S.SEPIA, 0.3)),
            Path(f"M{x} {hill} Q{x + w * 0.3} {hill - h * 0.3} {x + w * 0.55} {hill} T{x + w} {hill - h * 0.1} L{x + w} {y + h} L{x} {y + h} Z",
                 fill=S.Mix(S.UMBER, S.SLATE, 0.4)),
            Circle(x + w * 0.75, y + h * 0.28, h * 0.08, fill=S.PARCHMENT, opacity=0.6)]


def WallClock(cx, cy, r):
    return [Circle(cx, cy, r, **_Ink(S.SEPIA)), Circle(cx, cy, r * 0.8, **_Ink(S.PARCHMENT)),
            Line(cx, cy, cx, cy - r * 0.6, stroke=S.INK, stroke_width=S.LINE),
            Line(cx, cy, cx + r * 0.45, cy + r * 0.1, stroke=S.INK, stroke_width=S.LINE * 1.4)]


def Shelf(x, y, w, h, rng, rows=4, wood=S.SEPIA):
    """A bookcase: rows of books of varied height and tone."""
    out = [Rect(x, y, w, h, **_Ink(wood))]
    rh = (h - 20) / rows
    tones = [S.Mix(S.ACCENT, S.UMBER, 0.6), S.SLATE, S.TAN, S.STEEL, S.UMBER, S.PARCHMENT, S.Mix(S.STEEL, S.SEPIA, 0.5)]
    for r in range(rows):
        top = y + 10 + r * rh
        out.append(Rect(x + 10, top, w - 20, rh - 10, fill=S.INK))
        bx = x + 14
        while bx < x + w - 30:
            bw = rng.uniform(14, 30)
            bh = (rh - 18) * rng.uniform(0.7, 1.0)
            if rng.random() < 0.12:
                bx += bw
                continue
            out.append(Rect(bx, top + rh - 10 - bh, bw - 3, bh, fill=rng.choice(tones), stroke=S.INK, stroke_width=1.5))
            bx += bw
        out.append(Rect(x, top + rh - 10, w, 10, fill=wood, stroke=S.INK, stroke_width=2))
    return out


def Cabinet(x, y, w, h, colour=S.SEPIA, drawers=3):
    out = [Rect(x, y, w, h, **_Ink(colour))]
    dh = h / drawers
    for i in range(drawers):
        out += [Rect(x + 12, y + 10 + i * dh, w - 24, dh - 20, **_Seam()),
                Rect(x + w / 2 - 24, y + i * dh + dh / 2 - 5, 48, 10, rx=5, fill=S.PARCHMENT)]
    return out


def Blackboard(x, y, w, h):
    return [Rect(x - 16, y - 16, w + 32, h + 32, **_Ink(S.TAN)), Rect(x, y, w, h, fill="#26332c", stroke=S.INK, stroke_width=S.LINE),
            Path(f"M{x + 60} {y + 90} q40 -30 80 0 t80 0", **_Seam(S.PAPER, 4, opacity=0.5)),
            Line(x + 60, y + 170, x + w * 0.5, y + 170, **_Seam(S.PAPER, 4, opacity=0.4)),
            Rect(x, y + h + 16, w, 14, **_Ink(S.TAN))]


def Scroll(x, y, w, h):
    """Hanging scroll for a tokonoma."""
    return [Rect(x, y, w, h, **_Ink(S.PAPER)), Rect(x - 8, y - 10, w + 16, 14, **_Ink(S.UMBER)),
            Rect(x - 8, y + h - 4, w + 16, 14, **_Ink(S.UMBER)),
            Path(f"M{x + w / 2} {y + 40} q-20 {h * 0.25} 0 {h * 0.5}", **_Seam(S.INK, 8, opacity=0.7))]


def Shoji(x, y, w, h, glow=0.5):
    out = [Rect(x, y, w, h, fill=S.Mix(S.PARCHMENT, S.MIST, 0.3), fill_opacity=0.4 + glow * 0.5, stroke=S.UMBER, stroke_width=10)]
    for i in range(1, 4):
        out.append(Line(x + w * i / 4, y, x + w * i / 4, y + h, stroke=S.UMBER, stroke_width=4))
    for j in range(1, 7):
        out.append(Line(x, y + h * j / 7, x + w, y + h * j / 7, stroke=S.UMBER, stroke_width=4))
    return out


# ---------------------------------------------------------------- floor

def Rug(cx, cy, w, h, colour=None):
    colour = colour or S.Mix(S.ACCENT, S.UMBER, 0.75)
    return [Ellipse(cx, cy, w / 2, h / 2, **_Ink(colour, S.LINE_FINE)),
            Ellipse(cx, cy, w / 2 - 30, h / 2 - 14, **_Seam(S.PARCHMENT, S.LINE_FINE, opacity=0.35))]


# The tops things can lie on, recorded while a backdrop is drawn (see Surfaces).
_SURFACES = None


class Surfaces:
    """Records the desks, tables, counters and beds drawn inside the block:
    `with F.Surfaces() as found:` leaves (kind, x0, x1, top, foot) tuples in
    found, so an item said to be "on the desk" can be put on it."""

    def __enter__(self):
        global _SURFACES
        self.found, self.outer = [], _SURFACES
        _SURFACES = self.found
        return self.found

    def __exit__(self, *exc):
        global _SURFACES
        _SURFACES = self.outer
        return False


def _Surface(kind, x0, x1, top, foot):
    if _SURFACES is not None:
        _SURFACES.append((kind, x0, x1, top, foot))


def Table(cx, by, w, s, top=S.SEPIA, cloth=False, low=False):
    """A table seen from slightly above; by is where the legs meet the floor."""
    leg = (120 if low else 300) * s
    depth = 70 * s
    ty = by - leg
    _Surface("table", cx - w / 2 + 40 * s, cx + w / 2 - 40 * s, ty - depth * 0.3, by)
    out = []
    for lx in (cx - w / 2 + 24 * s, cx + w / 2 - 34 * s):
        out.append(Rect(lx, ty, 12 * s, leg, **_Ink(S.UMBER, S.LINE * s)))
    out += [Poly([(cx - w / 2 + 40 * s, ty - depth), (cx + w / 2 - 40 * s, ty - depth), (cx + w / 2, ty), (cx - w / 2, ty)],
                 **_Ink(S.PAPER if cloth else S.Mix(top, S.PARCHMENT, 0.25), S.LINE * s)),
            Rect(cx - w / 2, ty, w, (60 if cloth else 22) * s, **_Ink(S.PARCHMENT if cloth else top, S.LINE * s))]
    return out


def Chair(cx, by, s, colour=S.SEPIA, facing=1):
    seat = by - 170 * s
    return [Rect(cx - 40 * s, seat, 10 * s, 170 * s, fill=S.UMBER), Rect(cx + 30 * s, seat, 10 * s, 170 * s, fill=S.UMBER),
            Rect(cx - 50 * s * facing if facing > 0 else cx + 40 * s, seat - 200 * s, 12 * s, 200 * s, **_Ink(colour, S.LINE * s)),
            Rect(cx - 50 * s, seat - 20 * s, 100 * s, 24 * s, **_Ink(colour, S.LINE * s)),
            Rect(cx - 50 * s if facing > 0 else cx - 10 * s, seat - 190 * s, 60 * s, 60 * s, **_Ink(colour, S.LINE * s))]


def Sofa(cx, by, w, s, colour=S.Mix(S.SEPIA, S.SLATE, 0.4)):
    h = 260 * s
    _Surface("sofa", cx - w / 2, cx + w / 2, by - h * 0.5, by)     # not a top to lay things on: its foot has a shadow
    out = [Rect(cx - w / 2, by - h, w, h * 0.62, rx=30 * s, **_Ink(colour, S.LINE * s)),
           Rect(cx - w / 2 + 20 * s, by - h * 0.5, w - 40 * s, h * 0.36, rx=16 * s, **_Ink(S.Mix(colour, S.PARCHMENT, 0.15), S.LINE * s)),
           Rect(cx - w / 2 - 20 * s, by - h * 0.7, 70 * s, h * 0.62, rx=24 * s, **_Ink(colour, S.LINE * s)),
           Rect(cx + w / 2 - 50 * s, by - h * 0.7, 70 * s, h * 0.62, rx=24 * s, **_Ink(colour, S.LINE * s)),
           Rect(cx - w / 2, by - h * 0.12, w, h * 0.12, fill=S.INK)]
    out.append(Line(cx, by - h + 20 * s, cx, by - h * 0.5, **_Seam(S.INK, S.LINE_FINE)))
    return out


def Bed(cx, by, w, s, cover=S.Mix(S.MIST, S.STEEL, 0.5), rails=False):
    h = 230 * s
    _Surface("bed", cx - w / 2 + 40 * s, cx + w / 2 - 20 * s, by - h - 20 * s, by)
    out = [Rect(cx - w / 2 - 10 * s, by - h - 210 * s, 40 * s, h + 210 * s, **_Ink(S.SEPIA if not rails else S.FOG, S.LINE * s)),
           Rect(cx - w / 2, by - h, w, h * 0.6, **_Ink(S.UMBER, S.LINE * s)),
           Path(f"M{cx - w / 2 + 20 * s} {by - h} Q{cx} {by - h - 90 * s} {cx + w / 2} {by - h - 20 * s} L{cx + w / 2} {by - h * 0.4} L{cx - w / 2} {by - h * 0.4} Z",
                **_Ink(cover, S.LINE * s)),
           Ellipse(cx - w / 2 + 110 * s, by - h - 30 * s, 90 * s, 40 * s, **_Ink(S.PAPER, S.LINE * s))]
    # Legs down to the floor under the frame's foot end and middle: a frame
    # that stops short of the floor reads as a bed floating in the room.
    leg = S.FOG if rails else S.SEPIA
    for lx in (cx + w / 2 - 34 * s, cx + w * 0.05):
        out.insert(1, Rect(lx, by - h * 0.45, 24 * s, h * 0.45, **_Ink(leg, S.LINE * s)))
        if rails:
            out.append(Circle(lx + 12 * s, by - 4 * s, 16 * s, **_Ink(S.INK, S.LINE_FINE * s)))
    if rails:
        out.append(Rect(cx - w * 0.1, by - h - 70 * s, w * 0.5, 14 * s, **_Ink(S.MIST, S.LINE * s)))
    return out


def Futon(cx, by, w, s):
    return [Poly([(cx - w / 2 + 60 * s, by - 200 * s), (cx + w / 2 - 60 * s, by - 200 * s), (cx + w / 2, by), (cx - w / 2, by)],
                 **_Ink(S.PAPER, S.LINE * s)),
            Poly([(cx - w / 2 + 50 * s, by - 140 * s), (cx + w / 2 - 50 * s, by - 140 * s), (cx + w / 2 + 6 * s, by + 10 * s), (cx - w / 2 - 6 * s, by + 10 * s)],
                 **_Ink(S.Mix(S.STEEL, S.MIST, 0.4), S.LINE * s)),
            Ellipse(cx, by - 180 * s, 70 * s, 22 * s, **_Ink(S.PARCHMENT, S.LINE * s))]


def Desk(cx, by, w, s, colour=S.SEPIA, monitor=False, lamp=True):
    h = 300 * s
    _Surface("desk", cx - w / 2 + (150 * s if lamp else 10 * s), cx + w / 2 - 10 * s, by - h + 4 * s, by)
    out = [Rect(cx - w / 2, by - h, w, 30 * s, **_Ink(S.Mix(colour, S.PARCHMENT, 0.2), S.LINE * s)),
           Rect(cx - w / 2 + 10 * s, by - h + 30 * s, w * 0.3, h - 30 * s, **_Ink(colour, S.LINE * s)),
           Rect(cx + w / 2 - 30 * s, by - h + 30 * s, 20 * s, h - 30 * s, **_Ink(colour, S.LINE * s))]
    for i in range(3):
        out.append(Rect(cx - w / 2 + 10 * s + w * 0.13, by - h + 60 * s + i * 80 * s, 30 * s, 8 * s, fill=S.PARCHMENT))
    if monitor:
        out += [Rect(cx - 40 * s, by - h - 200 * s, 200 * s, 130 * s, **_Ink(S.NIGHT, S.LINE * s)),
                Rect(cx - 30 * s, by - h - 190 * s, 180 * s, 110 * s, fill=S.Mix(S.MIST, S.NIGHT, 0.55)),
                Rect(cx + 50 * s, by - h - 70 * s, 20 * s, 70 * s, fill=S.INK)]
    if lamp:
        lx = cx - w / 2 + 70 * s
        out += [Ellipse(lx, by - h, 40 * s, 10 * s, **_Ink(S.STEEL, S.LINE * s)),
                PolyLine([(lx, by - h), (lx + 30 * s, by - h - 120 * s), (lx + 80 * s, by - h - 150 * s)], stroke=S.INK, stroke_width=10 * s),
                Path(f"M{lx + 40 * s} {by - h - 170 * s} L{lx + 120 * s} {by - h - 160 * s} L{lx + 120 * s} {by - h - 110 * s} Z", **_Ink(S.STEEL, S.LINE * s))]
    return out


def Counter(x0, by, x1, h, colour=S.SEPIA, top=S.PARCHMENT):
    _Surface("counter", x0, x1, by - h - 12, by)
    return [Rect(x0, by - h, x1 - x0, h, **_Ink(colour)), Rect(x0 - 16, by - h - 26, x1 - x0 + 32, 30, **_Ink(top)),
            *(Line(x, by - h + 20, x, by - 10, **_Seam()) for x in range(int(x0) + 120, int(x1), 160))]


def Stove(x, by, w):
    h = 380
    return [Rect(x, by - h, w, h, **_Ink(S.FOG)), Rect(x + 20, by - h + 120, w - 40, 200, **_Ink(S.NIGHT)),
            *(Ellipse(x + w * k, by - h - 4, w * 0.16, 14, **_Ink(S.INK)) for k in (0.28, 0.72)),
            *(Circle(x + w * k, by - h + 60, 12, fill=S.PARCHMENT) for k in (0.2, 0.4, 0.6, 0.8))]


def Fridge(x, by, w, h):
    return [Rect(x, by - h, w, h, rx=16, **_Ink(S.MIST)), Line(x, by - h * 0.64, x + w, by - h * 0.64, **_Seam(S.INK, S.LINE)),
            Rect(x + w - 36, by - h + 60, 12, 140, rx=6, fill=S.FOG), Rect(x + w - 36, by - h * 0.6, 12, 160, rx=6, fill=S.FOG)]


def FloorLamp(cx, by, s):
    return [Ellipse(cx, by, 60 * s, 14 * s, **_Ink(S.UMBER, S.LINE * s)), Line(cx, by, cx, by - 680 * s, stroke=S.INK, stroke_width=10 * s),
            Path(f"M{cx - 90 * s} {by - 640 * s} L{cx - 50 * s} {by - 800 * s} L{cx + 50 * s} {by - 800 * s} L{cx + 90 * s} {by - 640 * s} Z",
                 **_Ink(S.PARCHMENT, S.LINE * s))]


def PendantLamp(cx, top, drop, w=160):
    return [Line(cx, top, cx, top + drop, stroke=S.INK, stroke_width=5),
            Path(f"M{cx - w / 2} {top + drop + w * 0.45} Q{cx} {top + drop - w * 0.2} {cx + w / 2} {top + drop + w * 0.45} Z", **_Ink(S.Mix(S.PARCHMENT, S.SEPIA, 0.3))),
            Ellipse(cx, top + drop + w * 0.45, w * 0.3, w * 0.06, fill=S.PAPER)]


def Plant(cx, by, s):
    _Surface("plant", cx - 120 * s, cx + 120 * s, by - 570 * s, by)     # its leaves: not a top, and no victim through them
    out = [Path(f"M{cx - 60 * s} {by - 150 * s} L{cx + 60 * s} {by - 150 * s} L{cx + 44 * s} {by} L{cx - 44 * s} {by} Z", **_Ink(S.TAN, S.LINE * s))]
    for a, l in ((-60, 300), (-25, 380), (10, 420), (40, 340), (70, 260)):
        out.append(Path(f"M{cx} {by - 150 * s} q{a * s * 0.6} {-l * s * 0.5} {a * s * 1.8} {-l * s}", **_Seam(S.Mix(S.SLATE, S.TAN, 0.3), 22 * s)))
    return out


def Tv(cx, by, s):
    return [Rect(cx - 260 * s, by - 130 * s, 520 * s, 130 * s, **_Ink(S.UMBER, S.LINE * s)),
            Rect(cx - 220 * s, by - 440 * s, 440 * s, 270 * s, rx=8 * s, **_Ink(S.INK, S.LINE * s)),
            Rect(cx - 205 * s, by - 425 * s, 410 * s, 240 * s, fill=S.Mix(S.NIGHT, S.MIST, 0.15)),
            Rect(cx - 20 * s, by - 170 * s, 40 * s, 40 * s, fill=S.INK)]


def Crate(x, by, w, h, colour=S.TAN):
    return [Rect(x, by - h, w, h, **_Ink(colour)), Line(x, by - h, x + w, by, **_Seam(S.UMBER, 8)),
            Rect(x + 10, by - h + 10, w - 20, h - 20, **_Seam(S.UMBER, 6))]


def Bench(cx, by, w, s, colour=S.SEPIA):
    """A slatted bench: a seat with its top in view, a back of two rails on
    its uprights, legs at both ends and in the middle (so that it reads as a
    bench even where the picture's edge cuts one end off)."""
    _Surface("bench", cx - w / 2 + 10 * s, cx + w / 2 - 10 * s, by - 140 * s, by)
    x0, x1 = cx - w / 2, cx + w / 2
    top = S.Mix(colour, S.PARCHMENT, 0.25)
    out = []
    for lx in (x0 + 30 * s, cx - 7 * s, x1 - 44 * s):
        out.append(Rect(lx, by - 130 * s, 14 * s, 130 * s, fill=S.INK))                     # a leg
        out.append(Rect(lx + 2 * s, by - 270 * s, 10 * s, 140 * s, fill=S.Mix(S.INK, colour, 0.4)))   # its upright behind
    out += [Rect(x0, by - 262 * s, w, 20 * s, **_Ink(colour, S.LINE * s)),
            Rect(x0, by - 214 * s, w, 20 * s, **_Ink(colour, S.LINE * s)),
            Poly([(x0 + 16 * s, by - 172 * s), (x1 - 16 * s, by - 172 * s), (x1, by - 140 * s), (x0, by - 140 * s)], **_Ink(top, S.LINE * s)),
            Line(x0 + 12 * s, by - 156 * s, x1 - 12 * s, by - 156 * s, stroke=S.INK, stroke_width=S.LINE_FINE * s),
            Rect(x0, by - 140 * s, w, 24 * s, **_Ink(colour, S.LINE * s))]
    return out


# ---------------------------------------------------------------- outdoors

def Moon(cx, cy, r):
    return [Circle(cx, cy, r * 2.2, fill=S.MIST, opacity=0.08), Circle(cx, cy, r, fill=S.MIST, opacity=0.9),
            Circle(cx + r * 0.3, cy - r * 0.2, r * 0.18, fill=S.FOG, opacity=0.4)]


def Stars(rng, y1, n=40):
    return [Circle(rng.uniform(0, S.PICTURE_W), rng.uniform(20, y1), rng.uniform(1.5, 3.5), fill=S.MIST, opacity=rng.uniform(0.3, 0.8))
            for _ in range(n)]


def Building(x, by, w, h, rng, tone=S.SLATE, lit=0.3):
    out = [Rect(x, by - h, w, h, **_Ink(tone))]
    cols = max(2, int(w // 90))
    rows = max(2, int(h // 130))
    for r in range(rows):
        for c in range(cols):
            wx = x + 24 + c * (w - 48) / cols
            wy = by - h + 40 + r * (h - 60) / rows
            lightc = S.PARCHMENT if rng.random() < lit else S.NIGHT
            out.append(Rect(wx, wy, (w - 48) / cols - 24, (h - 60) / rows - 50, fill=lightc, opacity=0.85))
    return out


def StreetLamp(x, by, s):
    return [Circle(x + 70 * s, by - 880 * s, 130 * s, fill=S.PARCHMENT, opacity=0.12),
            Rect(x - 10 * s, by - 900 * s, 20 * s, 900 * s, fill=S.INK),
            Path(f"M{x} {by - 900 * s} q0 -40 60 -40 l20 0", **_Seam(S.INK, 14 * s)),
            Path(f"M{x + 40 * s} {by - 930 * s} l80 0 l-12 40 l-56 0 Z", **_Ink(S.PARCHMENT, S.LINE * s))]


def Car(cx, by, w, rng, colour=None):
    colour = colour or rng.choice([S.Mix(S.ACCENT, S.UMBER, 0.5), S.STEEL, S.UMBER, S.SLATE])
    h = w * 0.36
    return [Path(f"M{cx - w / 2} {by - h * 0.3} L{cx - w / 2} {by - h * 0.62} L{cx - w * 0.32} {by - h * 0.7} L{cx - w * 0.2} {by - h} "
                 f"L{cx + w * 0.2} {by - h} L{cx + w * 0.34} {by - h * 0.68} L{cx + w / 2} {by - h * 0.6} L{cx + w / 2} {by - h * 0.3} Z", **_Ink(colour)),
            Poly([(cx - w * 0.28, by - h * 0.68), (cx - w * 0.18, by - h * 0.94), (cx + w * 0.18, by - h * 0.94), (cx + w * 0.3, by - h * 0.68)],
                 fill=S.Mix(S.MIST, S.NIGHT, 0.4), stroke=S.INK, stroke_width=S.LINE),
            Line(cx, by - h * 0.94, cx, by - h * 0.68, stroke=S.INK, stroke_width=S.LINE),
            Circle(cx - w * 0.3, by - h * 0.25, h * 0.22, **_Ink(S.INK)), Circle(cx + w * 0.3, by - h * 0.25, h * 0.22, **_Ink(S.INK)),
            Circle(cx - w * 0.3, by - h * 0.25, h * 0.09, fill=S.FOG), Circle(cx + w * 0.3, by - h * 0.25, h * 0.09, fill=S.FOG),
            Rect(cx + w / 2 - 30, by - h * 0.55, 26, 20, fill=S.PARCHMENT)]


def Tree(cx, by, s, rng, tone=None):
    tone = tone or S.Mix(S.SLATE, S.UMBER, 0.3)
    out = [Path(f"M{cx - 30 * s} {by} L{cx - 14 * s} {by - 500 * s} L{cx + 14 * s} {by - 500 * s} L{cx + 30 * s} {by} Z", fill=S.UMBER, stroke=S.INK, stroke_width=S.LINE * s)]
    for _ in range(7):
        ox, oy = rng.uniform(-200, 200) * s, rng.uniform(-780, -460) * s
        out.append(Circle(cx + ox, by + oy, rng.uniform(120, 190) * s, fill=tone, stroke=S.INK, stroke_width=S.LINE * s))
    return out


def Hedge(x0, by, x1, h):
    out = [Rect(x0, by - h, x1 - x0, h, fill=S.Mix(S.SLATE, S.UMBER, 0.35))]
    for x in range(int(x0), int(x1), 70):
        out.append(Circle(x + 35, by - h, 45, fill=S.Mix(S.SLATE, S.UMBER, 0.35)))
    out.append(Rect(x0, by - 12, x1 - x0, 12, fill=S.INK, opacity=0.5))
    return out


def StoneLantern(cx, by, s):
    return [Rect(cx - 60 * s, by - 60 * s, 120 * s, 60 * s, **_Ink(S.FOG, S.LINE * s)), Rect(cx - 22 * s, by - 260 * s, 44 * s, 200 * s, **_Ink(S.FOG, S.LINE * s)),
            Rect(cx - 70 * s, by - 360 * s, 140 * s, 100 * s, **_Ink(S.FOG, S.LINE * s)), Rect(cx - 30 * s, by - 340 * s, 60 * s, 60 * s, fill=S.PARCHMENT, opacity=0.8),
            Poly([(cx - 110 * s, by - 360 * s), (cx, by - 450 * s), (cx + 110 * s, by - 360 * s)], **_Ink(S.FOG, S.LINE * s))]


def Chochin(cx, cy, r, colour=None):
    """A paper festival lantern."""
    colour = colour or S.Mix(S.ACCENT, S.PARCHMENT, 0.25)
    return [Circle(cx, cy, r * 1.9, fill=S.PARCHMENT, opacity=0.1), Ellipse(cx, cy, r * 0.8, r, **_Ink(colour)),
            *(Line(cx - r * 0.78 * (1 - (k / 4) ** 2) ** 0.5, cy + r * k / 4, cx + r * 0.78 * (1 - (k / 4) ** 2) ** 0.5, cy + r * k / 4, **_Seam(S.INK, 2, opacity=0.5)) for k in (-2, 0, 2)),
            Rect(cx - r * 0.35, cy - r - 10, r * 0.7, 14, fill=S.INK), Rect(cx - r * 0.35, cy + r - 4, r * 0.7, 14, fill=S.INK)]


def Stall(x, by, w, rng):
    roof = S.Mix(S.ACCENT, S.UMBER, 0.45) if rng.random() < 0.5 else S.Mix(S.STEEL, S.PARCHMENT, 0.2)
    _Surface("counter", x + 10, x + w - 10, by - 260, by)
    out = [Rect(x, by - 520, w, 520, fill=S.NIGHT), Rect(x + 10, by - 260, w - 20, 260, **_Ink(S.SEPIA)),
           Line(x + 8, by - 620, x + 8, by, stroke=S.INK, stroke_width=14), Line(x + w - 8, by - 620, x + w - 8, by, stroke=S.INK, stroke_width=14),
           Rect(x - 20, by - 640, w + 40, 90, **_Ink(roof))]
    for k in range(int(w // 70)):
        out.append(Rect(x - 10 + k * 70, by - 560, 40, 40, fill=S.PAPER, opacity=0.75))
    return out


def Tent(x, by, w):
    """A festival committee's tent: a white canopy on four thin poles over a
    folding table with a cloth; its table is a top things stand on ("tent")."""
    canvas = S.Mix(S.PAPER, S.MIST, 0.3)
    _Surface("tent", x + 30, x + w - 30, by - 230, by)
    return [Line(x + 10, by - 560, x + 10, by, stroke=S.FOG, stroke_width=10), Line(x + w - 10, by - 560, x + w - 10, by, stroke=S.FOG, stroke_width=10),
            Rect(x + 10, by - 560, w - 20, 330, fill=S.Mix(S.NIGHT, S.SLATE, 0.5)),                       # the tent's back cloth
            Poly([(x - 30, by - 560), (x + 60, by - 660), (x + w - 60, by - 660), (x + w + 30, by - 560)], **_Ink(canvas)),
            Rect(x - 30, by - 560, w + 60, 50, **_Ink(canvas)),
            *(Path(f"M{x - 30 + k * (w + 60) / 6:.0f} {by - 510} q{(w + 60) / 12:.0f} 26 {(w + 60) / 6:.0f} 0", fill="none",
                   stroke=S.FOG, stroke_width=S.LINE_FINE) for k in range(6)),
            Rect(x + 20, by - 230, w - 40, 26, **_Ink(S.Mix(S.PAPER, S.PARCHMENT, 0.3))),                  # the table and its cloth
            Poly([(x + 24, by - 204), (x + w - 24, by - 204), (x + w - 34, by - 120), (x + 34, by - 120)], fill=S.Mix(S.PAPER, S.FOG, 0.3),
                 stroke=S.INK, stroke_width=S.LINE_FINE),
            Line(x + 60, by - 120, x + 50, by, stroke=S.INK, stroke_width=8), Line(x + w - 60, by - 120, x + w - 50, by, stroke=S.INK, stroke_width=8)]


def Torii(cx, by, w, h):
    red = S.Mix(S.ACCENT, S.UMBER, 0.35)
    return [Rect(cx - w / 2 + 40, by - h, 40, h, **_Ink(red)), Rect(cx + w / 2 - 80, by - h, 40, h, **_Ink(red)),
            Path(f"M{cx - w / 2 - 40} {by - h - 40} Q{cx} {by - h - 80} {cx + w / 2 + 40} {by - h - 40} L{cx + w / 2 + 30} {by - h} L{cx - w / 2 - 30} {by - h} Z", **_Ink(red)),
            Rect(cx - w / 2 + 10, by - h + 80, w - 20, 30, **_Ink(red))]


def Railing(x0, y, x1, h, step=90):
    out = [Rect(x0, y - h, x1 - x0, 14, **_Ink(S.FOG))]
    for x in range(int(x0), int(x1) + 1, step):
        out.append(Rect(x, y - h, 12, h, fill=S.FOG, stroke=S.INK, stroke_width=2))
    out.append(Rect(x0, y - h / 2, x1 - x0, 8, fill=S.FOG))
    return out


def Porthole(cx, cy, r):
    return [Circle(cx, cy, r + 20, **_Ink(S.Mix(S.PARCHMENT, S.SEPIA, 0.5))), Circle(cx, cy, r, fill="url(#sky)", stroke=S.INK, stroke_width=S.LINE),
            Path(f"M{cx - r} {cy + r * 0.3} Q{cx} {cy + r * 0.1} {cx + r} {cy + r * 0.3} L{cx + r} {cy + r} L{cx - r} {cy + r} Z", fill=S.SLATE, opacity=0.7),
            *(Circle(cx + (r + 10) * c, cy + (r + 10) * d, 5, fill=S.SEPIA) for c, d in ((0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))]


def StageLight(cx, by, s, aim=1):
    return [Line(cx, by, cx - 50 * s, by - 20 * s, stroke=S.INK, stroke_width=8 * s), Line(cx, by, cx + 50 * s, by - 20 * s, stroke=S.INK, stroke_width=8 * s),
            Line(cx, by, cx, by - 620 * s, stroke=S.INK, stroke_width=10 * s),
            Rect(cx - 60 * s, by - 720 * s, 120 * s, 100 * s, rx=10 * s, **_Ink(S.STEEL, S.LINE * s)),
            Ellipse(cx + aim * 60 * s, by - 670 * s, 14 * s, 44 * s, fill=S.PAPER)]


# A lying figure's drawing is 600 units long: at VICTIM_SCALE × the floor's
# depth scale it is as long as the room's beds and doors are high.
VICTIM_SCALE = 1.7


# Where the outline's outstretched hand is, in its own units (before the
# squash onto the floor): what a victim holds lies there.
VICTIM_HAND = (230, -125)


def Victim(cx, cy, s, covered, rng, flip=None):
    """The victim shown tactfully: a chalk outline, or a covered shape; facing
    either way at random unless `flip` (1: the hand to the right) says."""
    turn = -1 if rng.random() < 0.5 else 1
    flip = flip or turn
    if covered:
        return [Ellipse(cx, cy + 40 * s, 330 * s, 70 * s, fill=S.INK, opacity=0.45),
                Path(f"M{cx - 320 * s * flip} {cy + 30 * s} Q{cx - 300 * s * flip} {cy - 90 * s} {cx - 150 * s * flip} {cy - 70 * s} "
                     f"Q{cx} {cy - 130 * s} {cx + 140 * s * flip} {cy - 80 * s} Q{cx + 300 * s * flip} {cy - 70 * s} {cx + 330 * s * flip} {cy + 40 * s} Z",
                     **_Ink(S.Mix(S.MIST, S.PAPER, 0.4), S.LINE * s)),
                Path(f"M{cx - 120 * s} {cy - 70 * s} q60 40 20 100", **_Seam(S.FOG, S.LINE * s))]
    # A figure lying on its side, arms out: drawn flat, then squashed onto the floor.
    d = ("M-250 -10 a45 45 0 1 1 0 1 Z M-200 0 L-120 -40 L-40 -110 L-10 -80 L-80 -20 L40 -30 L140 -90 L220 -140 L240 -110 "
         "L160 -40 L280 -10 L300 30 L160 20 L60 40 L-80 50 L-60 120 L-100 130 L-130 50 L-200 30 Z")
    return [Group([Path(d, fill="none", stroke=S.PAPER, stroke_width=9, stroke_linejoin="round", opacity=0.85,
                        stroke_dasharray="40 10")],
                  transform=f"translate({cx:.0f} {cy:.0f}) scale({s * flip:.3f} {s * 0.55:.3f})")]
