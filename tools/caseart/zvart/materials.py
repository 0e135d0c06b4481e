"""The surfaces of a box room drawn from its finish (finishes.py): the wall's
pattern in the room's own perspective, the floor's texture, and what lies on
the floor nearest the eye. All in the room's frame (camera.py)."""
from . import camera as C
from . import style as S
from .svg import Circle, Group, Line, Poly, Rect, Rng

BX0, BY0, BX1, BY1 = C.BX0, C.BY0, C.BX1, C.BY1
_L, _R, _TOP, _FOOT = -900, S.PICTURE_W + 900, -1200, S.PICTURE_H + 900


def _Side(cam, x, y):
    from . import rooms     # rooms draws the box this pattern goes on
    return rooms._Side(cam, x, y)


def _Course(cam, y, x0, x1, **kw):
    """A line round the walls at back-wall height y: along the back wall and
    on each side wall toward the eye."""
    pts = [(x0, _Side(cam, x0, y))] if x0 < BX0 else []
    pts += [(max(x0, BX0) if cam.open != "left" else x0, y), (min(x1, BX1) if cam.open != "right" else x1, y)]
    if x1 > BX1:
        pts.append((x1, _Side(cam, x1, y)))
    return Poly(pts, fill="none", **kw).replace("<polygon", "<polyline")


def _Uprights(cam, step, x0, x1):
    """Frame x of vertical seams: evenly across the back wall, closing up in
    depth along each side wall."""
    out = [BX0 + step * k for k in range(int((BX1 - BX0) // step) + 1)]
    for corner, end, sign in ((BX0, x0, -1), (BX1, x1, 1)):
        if (sign < 0 and cam.open == "left") or (sign > 0 and cam.open == "right"):
            out += [corner + sign * step * k for k in range(1, 40) if abs(step * k) < abs(end - corner)]
            continue
        for k in range(1, 60):
            f = 1 - k * step / 1400
            if f <= 0.05:
                break
            x = cam.vpx + (corner - cam.vpx) / f
            if (x < end) if sign < 0 else (x > end):
                break
            out.append(x)
    return out


def Walls(cam, finish, wall, clip, x0, x1):
    """The pattern of the finish's walls, clipped to the walls (`clip`: the
    id of their clip path); x0, x1 the frame span the walls cover."""
    fine = dict(stroke=S.INK, stroke_width=S.LINE_FINE)
    out = []
    kind = finish.wall
    if kind == "wallpaper":
        for k, x in enumerate(_Uprights(cam, 90, x0, x1)):
            out.append(Line(x, _TOP, x, _FOOT, stroke=S.Mix(wall, S.PAPER, 0.4), stroke_width=26 if k % 2 else 6, opacity=0.22))
    elif kind == "panelling":
        out.append(Rect(_L, _TOP, _R - _L, _FOOT - _TOP, fill=S.SEPIA, opacity=0.22))
        out += [Line(x, _TOP, x, _FOOT, opacity=0.45, **fine) for x in _Uprights(cam, 120, x0, x1)]
        out.append(_Course(cam, BY0 + 110, x0, x1, stroke=S.UMBER, stroke_width=16))
    elif kind == "tiles":
        out.append(Rect(_L, _TOP, _R - _L, _FOOT - _TOP, fill=S.PAPER, opacity=0.12))
        grout = dict(stroke=S.Mix(S.FOG, S.INK, 0.3), stroke_width=S.LINE_FINE, opacity=0.6)
        out += [_Course(cam, y, x0, x1, **grout) for y in range(BY0 + 60, BY1, 70)]
        out += [Line(x, _TOP, x, _FOOT, **grout) for x in _Uprights(cam, 70, x0, x1)]
    elif kind == "concrete":
        out.append(Rect(_L, _TOP, _R - _L, _FOOT - _TOP, fill=S.FOG, opacity=0.1))
        out += [_Course(cam, y, x0, x1, opacity=0.35, **fine) for y in (BY0 + 320, BY0 + 640)]
        ups = _Uprights(cam, 245, x0, x1)
        out += [Line(x, _TOP, x, _FOOT, opacity=0.35, **fine) for x in ups]
        out += [Circle(x + 122, y, 7, fill=S.INK, opacity=0.3) for x in ups if BX0 <= x < BX1 - 200 for y in (BY0 + 160, BY0 + 480, BY0 + 800)]
    elif kind == "brick":
        out.append(Rect(_L, _TOP, _R - _L, _FOOT - _TOP, fill=S.Mix(S.SEPIA, S.ACCENT, 0.25), opacity=0.28))
        for k, y in enumerate(range(BY0 + 42, BY1, 42)):
            out.append(_Course(cam, y, x0, x1, opacity=0.4, **fine))
            shift = 55 if k % 2 else 0
            out += [Line(x, y - 42, x, y, opacity=0.4, **fine) for x in range(int(BX0 + shift), int(BX1), 110)]
    else:   # plaster: a trowelled unevenness
        rng = Rng("plaster", wall)
        out += [Circle(rng.uniform(BX0, BX1), rng.uniform(BY0, BY1), rng.uniform(80, 220), fill=S.PAPER, opacity=0.04) for _ in range(10)]
    return [Group(out, clip_path=f"url(#{clip})")] if out else []


def Floor(cam, finish, tone, poly):
    """The texture of a carpet or linoleum floor on the floor polygon."""
    out = []
    if finish.floor == "carpet":
        rng = Rng("carpet", finish.Set())
        out += [Circle(rng.uniform(_L, _R), rng.uniform(BY1, _FOOT), rng.uniform(3, 8), fill=S.INK, opacity=0.18) for _ in range(260)]
    elif finish.floor == "linoleum":
        out.append(Poly([(BX0, BY1), (BX1, BY1), (_R, _FOOT), (_L, _FOOT)], fill=S.PAPER, opacity=0.07))
        for xb in (BX0 + (BX1 - BX0) / 3, BX0 + 2 * (BX1 - BX0) / 3):
            xf = cam.vpx + (xb - cam.vpx) * (_FOOT - cam.vpy) / (BY1 - cam.vpy)
            out.append(Line(xb, BY1, xf, _FOOT, stroke=S.INK, stroke_width=S.LINE_FINE, opacity=0.3))
    return out


def Rug(cam, finish, tone):
    """What lies on the floor in the lower part of the picture, where a view
    down from a corner or from above would show bare boards."""
    if not finish.rug:
        return []
    ya, yb = cam.FrameY(S.PICTURE_H * 0.72), cam.FrameY(S.PICTURE_H * 0.95)
    if ya <= BY1 + 40:
        ya = BY1 + 40
    mid = cam.FrameX(S.PICTURE_W * 0.5)
    half = {"runner": 150, "mat": 260, "duckboard": 230, "pallet": 260}.get(finish.rug, 340) / cam.zoom

    def At(x, y):
        return cam.vpx + (x - cam.vpx) * (y - cam.vpy) / (((ya + yb) / 2) - cam.vpy)

    corners = [(At(mid - half, ya), ya), (At(mid + half, ya), ya), (At(mid + half, yb), yb), (At(mid - half, yb), yb)]
    line = dict(stroke=S.INK, stroke_width=S.LINE)
    if finish.rug == "rug" or finish.rug == "runner":
        colour = S.Mix(S.Mix(S.ACCENT, S.SEPIA, 0.55), tone, 0.35)
        inner = [(x + (mid - x) * 0.12, y + (1 if y == ya else -1) * (yb - ya) * 0.1) for x, y in corners]
        return [Poly(corners, fill=colour, **line),
                Poly(inner, fill="none", stroke=S.PARCHMENT, stroke_width=S.LINE, opacity=0.5)]
    if finish.rug == "mat":
        out = [Poly(corners, fill=S.Mix(S.TAN, tone, 0.3), **line)]
        for k in range(1, 6):
            y = ya + (yb - ya) * k / 6
            out.append(Line(At(mid - half, y), y, At(mid + half, y), y, stroke=S.UMBER, stroke_width=S.LINE_FINE, opacity=0.6))
        return out
    # Slatted boards: a bath's duckboard, a warehouse pallet.
    colour = S.TAN if finish.rug == "duckboard" else S.Mix(S.TAN, S.SEPIA, 0.5)
    out = []
    n = 6
    for k in range(n):
        y0 = ya + (yb - ya) * k / n
        y1 = y0 + (yb - ya) / n * 0.7
        out.append(Poly([(At(mid - half, y0), y0), (At(mid + half, y0), y0), (At(mid + half, y1), y1), (At(mid - half, y1), y1)], fill=colour, **line))
    return out
