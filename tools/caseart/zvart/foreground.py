"""The near thing a room is seen past: a door frame, a curtain's edge, a
pillar, a shoji's edge down one side of the picture, the back of a chair or a
counter across its foot, a railing, a noren across its top. It breaks the
box's outline and gives the picture depth; it never covers an item nor a
fingertip's margin round its tap area, giving up width (or the whole thing)
rather than hide one. Drawn in picture coordinates, over the room."""
from . import style as S
from .svg import Ellipse, Line, Path, Poly, Rect

W, H = S.PICTURE_W, S.PICTURE_H
# Clear view kept round every tap area.
MARGIN = 60
SIDE_W = {"jamb": 170, "curtain": 240, "pillar": 190, "shoji": 210}
# A door frame's head across the top, where the top is clear.
LINTEL = 120
BAND_H = {"sofa": 300, "counter": 260, "railing": 230, "noren": 330}
# Narrower than this the thing no longer reads as what it is.
LEAST = 60


def Reach(kind, side, taps):
    """The width or height the thing may take: its own, cut back short of
    every tap area's margin (0 where too little is left)."""
    size = SIDE_W.get(kind) or BAND_H.get(kind, 0)
    for x, y, w, h in taps:
        x0, y0, x1, y1 = x - MARGIN, y - MARGIN, x + w + MARGIN, y + h + MARGIN
        if kind in SIDE_W:
            size = min(size, x0) if side == "left" else min(size, W - x1)
        elif kind == "noren":
            size = min(size, y0)
        else:
            size = min(size, H - y1)
    return size if size >= LEAST else 0


def Draw(finish, taps, seated=False):
    """The finish's near thing, clear of the tap areas (x, y, w, h); with
    `seated`, the victim the text sits in the seat is seen over its back."""
    if not finish or not finish.front:
        return []
    kind, side = finish.front, finish.side
    size = Reach(kind, side, taps)
    if not size and kind in SIDE_W:
        # Where an item stands by that edge, the room is seen past its other side.
        side = "right" if side == "left" else "left"
        size = Reach(kind, side, taps)
    if not size:
        return []
    lit = dict(stroke=S.PARCHMENT, stroke_width=S.LINE, opacity=0.45)
    ink = dict(stroke=S.INK, stroke_width=S.LINE_HEAVY)
    fine = dict(stroke=S.INK, stroke_width=S.LINE_FINE)
    out = []
    if kind in SIDE_W:
        x0 = 0 if side == "left" else W - size
        edge = size if side == "left" else W - size
        inner = edge + (-4 if side == "left" else 4)
        if kind == "jamb":
            wood = S.Mix(S.SEPIA, S.TAN, 0.25)
            if all(y - MARGIN > LINTEL for _x, y, _w, _h in taps):
                out.append(Rect(-10, -10, W + 20, LINTEL + 10, fill=wood, **ink))
                out.append(Line(0, LINTEL - 4, W, LINTEL - 4, **lit))
            out += [Rect(x0, -10, size, H + 20, fill=wood, **ink),
                    Line(edge + (-30 if side == "left" else 30), 0, edge + (-30 if side == "left" else 30), H, opacity=0.6, **fine),
                    Line(inner, LINTEL, inner, H, **lit)]
        elif kind == "pillar":
            out += [Rect(x0, -10, size, H + 20, fill=S.Mix(S.SEPIA, S.SLATE, 0.35), **ink),
                    Rect(x0 + size * 0.2, 0, size * 0.16, H, fill=S.PARCHMENT, opacity=0.16),
                    Line(inner, 0, inner, H, **lit)]
        elif kind == "shoji":
            frame = S.Mix(S.TAN, S.SEPIA, 0.4)
            out.append(Rect(x0, -10, size, H + 20, fill=S.Mix(S.PARCHMENT, S.TAN, 0.3), **ink))
            out += [Rect(x0 + (size - 28 if side == "left" else 0), -10, 28, H + 20, fill=frame, **ink)]
            out += [Line(x0, y, x0 + size, y, stroke=frame, stroke_width=8) for y in range(180, H, 240)]
            out += [Line(x0 + size / 2 - 14, 0, x0 + size / 2 - 14, H, stroke=frame, stroke_width=8)]
        else:   # curtain: its folds hang past the picture's edge
            d = 1 if side == "left" else -1
            e = edge
            path = (f"M{x0 if side == 'left' else W} -10 L{e} -10 Q{e - d * size * 0.25} {H * 0.45} {e - d * size * 0.05} {H + 10} "
                    f"L{x0 if side == 'left' else W} {H + 10} Z")
            out.append(Path(path, fill=S.Mix(S.Mix(S.ACCENT, S.UMBER, 0.7), S.SLATE, 0.3), **ink))
            out += [Line(e - d * size * k, 0, e - d * size * (k + 0.08), H, opacity=0.5, **fine) for k in (0.3, 0.55, 0.8)]
        return out
    if kind == "noren":
        top = size
        cloth = S.Mix(S.STEEL, S.SLATE, 0.3)
        out.append(Rect(-10, 0, W + 20, 40, fill=S.SEPIA, **ink))
        for k in range(4):
            px = k * W / 4 + 8
            out.append(Rect(px, 30, W / 4 - 16, top - 30, fill=cloth, **ink))
        out.append(Path(f"M{W / 2 - 60} {top * 0.55} a60 60 0 1 0 120 0", fill="none", stroke=S.PAPER, stroke_width=10, opacity=0.7))
        return out
    y0 = H - size
    if kind == "railing":
        metal = S.Mix(S.STEEL, S.INK, 0.3)
        out += [Rect(-10, y0, W + 20, 26, fill=metal, **ink), Rect(-10, y0 + size * 0.55, W + 20, 14, fill=metal, **ink)]
        out += [Rect(x, y0, 22, size + 10, fill=metal, **ink) for x in range(60, W, 220)]
    elif kind == "counter":
        out += [Rect(-10, y0, W + 20, 40, fill=S.Mix(S.TAN, S.SEPIA, 0.3), **ink),
                Rect(-10, y0 + 40, W + 20, size, fill=S.Mix(S.SEPIA, S.UMBER, 0.5), **ink)]
        out += [Line(x, y0 + 40, x, H, opacity=0.5, **fine) for x in range(0, W, 180)]
    else:   # sofa: the back of a seat the room is seen from
        leather = S.Mix(S.SEPIA, S.TAN, 0.3)
        out.append(Path(f"M-10 {H + 10} L-10 {y0 + 60} Q{W * 0.25} {y0 - 10} {W * 0.5} {y0 + 30} Q{W * 0.75} {y0 - 10} {W + 10} {y0 + 60} L{W + 10} {H + 10} Z",
                        fill=leather, **ink))
        out += [Line(W * 0.5, y0 + 30, W * 0.5, H, opacity=0.5, **fine),
                Path(f"M0 {y0 + 70} Q{W * 0.25} {y0 + 4} {W * 0.5} {y0 + 44}", fill="none", **lit)]
        if seated:
            out = _Occupant(y0, taps) + out
    return out


def _Occupant(y0, taps):
    """A man slumped in the near seat, seen from behind over its back: his
    shirt's shoulders and the back of his head fallen to one side, the face
    turned away into the room. Left out where it would cover a tap area."""
    cx = W * 0.68
    box = (cx - 170, y0 - 240, 360, 280)
    if any(x < box[0] + box[2] + MARGIN and box[0] < x + w + MARGIN and y < box[1] + box[3] + MARGIN and box[1] < y + h + MARGIN
           for x, y, w, h in taps):
        return []
    ink = dict(stroke=S.INK, stroke_width=S.LINE)
    shirt, hair, skin = S.Mix(S.PAPER, S.MIST, 0.35), S.Mix(S.NIGHT, S.UMBER, 0.4), S.Mix(S.PARCHMENT, S.TAN, 0.45)
    return [Path(f"M{cx - 160:.0f} {y0 + 60:.0f} Q{cx - 150:.0f} {y0 - 80:.0f} {cx - 20:.0f} {y0 - 96:.0f} "
                 f"L{cx + 70:.0f} {y0 - 104:.0f} Q{cx + 170:.0f} {y0 - 70:.0f} {cx + 180:.0f} {y0 + 60:.0f} Z", fill=shirt, **ink),
            Path(f"M{cx + 10:.0f} {y0 - 100:.0f} Q{cx + 30:.0f} {y0 - 40:.0f} {cx + 20:.0f} {y0 + 20:.0f}", fill="none", stroke=S.FOG, stroke_width=S.LINE_FINE),
            Poly([(cx + 10, y0 - 96), (cx + 70, y0 - 104), (cx + 96, y0 - 130), (cx + 40, y0 - 146)], fill=skin, **ink),
            Ellipse(cx + 84, y0 - 162, 62, 72, fill=hair, transform=f"rotate(40 {cx + 84:.0f} {y0 - 162:.0f})", **ink),
            Ellipse(cx + 30, y0 - 150, 12, 20, fill=skin, **ink)]
