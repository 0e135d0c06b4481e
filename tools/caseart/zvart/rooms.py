"""Rooms and outdoor places, one builder per setting key of the case files.

A builder draws the background of one case picture (walls, floor, furniture,
sky) and says where on the floor a victim can lie. Evidence and the victim
are added on top by scene.py.
"""
import re

from . import camera as C
from . import furniture as F
from . import materials
from . import style as S
from .svg import Circle, Ellipse, Group, Line, LinearGradient, Path, Poly, RadialGradient, Rect, Text

W, H = S.PICTURE_W, S.PICTURE_H
# A builder draws in the room's own frame (camera.py), around its back wall.
BX0, BY0, BX1, BY1 = C.BX0, C.BY0, C.BX1, C.BY1


class Backdrop:
    """What a setting builder returns."""

    def __init__(self):
        self.defs = []         # gradients
        self.back = []         # elements behind everything
        self.light = []        # translucent light over the scene, under the vignette
        self.floor = (BY1 + 120, H - 200)   # y range where a victim may lie
        self.outdoor = False
        self.windows = []      # (x, y, w, h) of the window panes, see Windows
        self.fixed = False     # laid out for its items (a counter the register lies on): never mirrored
        self.surfaces = []     # (kind, x0, x1, top, foot) of desks, tables, counters, beds
        self.ground = BY1      # the highest line a thing can stand on the floor or ground
        self.hooks = {}        # evidence family → (x, y) of the stand or hook drawn for it (before mirroring)
        self.glass = []        # (x, y, w, h) of glass that is no window (a mirror wall): nothing is fixed on it
        self.victim_drawn = False   # the place itself shows the victim where the text puts them
        self.walls = []        # (x, y, w, h) of walls out of doors that a notice or a door can be on
        self.wall_top = None   # x → where wall meets ceiling, for a place not built as a one-point room
        self.shelved = None    # the wall colour, where bookcases cover the back wall: a door or hearth gets a bare bay
        self.camera = C.Camera()   # where the picture is seen from; all but back and light are in picture coordinates once built
        self.room = True       # the floor is a one-point room's, meeting the walls along the camera's lines
        self.box = False       # drawn as a box room (_Interior): back wall, side walls, ceiling and floor
        self.reflection = None  # (x, y, r) of a clock's face seen in a mirror wall, for its reversed hands
        self.edges = {}        # name → ((x0, y0), (x1, y1)) of a front edge a thing is clipped to ("luggage shelf")
        self.outside = None    # (x, foot) on the floor just past a door standing open, where a thing left outside stands
        self.night = []        # the moon and stars of an outdoor sky, for a mood by day to take away
        self.moonbeams = []    # moonlight through a window, for a mood with no moon out to take away
        self.finish = None     # the room's materials (finishes.Finish), None for the builder's own
        self._frame_ground = None

    @property
    def frame_ground(self):
        """The ground line in the room's frame, where back and light are drawn."""
        return self.ground if self._frame_ground is None else self._frame_ground


def Depth(y, camera=None):
    """Depth scale of a thing standing on the floor at picture height y."""
    return (camera or C.Camera()).Depth(y)


def _Side(cam, x, y_back):
    """Frame y at frame x of the line along a side wall that meets the back
    wall's edge at height y_back: the lines of a room run to the eye. On an
    open side the back wall runs on, and the line with it."""
    if x <= BX0:
        return y_back if cam.open == "left" else y_back + (BX0 - x) * (y_back - cam.vpy) / (cam.vpx - BX0)
    return y_back if cam.open == "right" else y_back + (x - BX1) * (y_back - cam.vpy) / (BX1 - cam.vpx)


def OnSideWall(cam, x0, x1, top, foot):
    """The quadrilateral on a side wall between frame x0 and x1 (both left of
    the back wall or both right of it), from height `top` to `foot` as they
    meet the back wall's edge: a mirror, a board or a door in the wall's own
    slant, whatever the camera."""
    return [(x0, _Side(cam, x0, top)), (x1, _Side(cam, x1, top)), (x1, _Side(cam, x1, foot)), (x0, _Side(cam, x0, foot))]


# The frame reaches beyond the picture's edge, so that a crop, or a camera
# standing further back (zoom below 1), never shows its end.
_L, _R = -900, W + 900
_TOP, _FOOT = -1200, H + 900


def _Interior(b, wall, floor="planks", floor_tone=S.UMBER, ceiling=S.NIGHT, wainscot=True):
    cam = b.camera
    b.box = True
    finish = b.finish
    if finish:
        # The room's own materials (finishes.py) over the builder's defaults.
        wall = S.Mix(wall, finish.tone, 0.4) if finish.tone else wall
        floor = finish.floor or floor
        floor_tone = S.Mix(floor_tone, finish.floor_tone, 0.6) if finish.floor_tone else floor_tone
    side = S.Mix(wall, S.INK, 0.35)
    if cam.ceiling != "cut":
        ceiling = S.Mix(ceiling, wall, 0.4)      # a ceiling in view reads as a lit surface, not a void
    # The back wall runs on to the picture's edge on a side the camera leaves open.
    x0 = _L if cam.open == "left" else BX0
    x1 = _R if cam.open == "right" else BX1
    b.back += [Rect(_L, _TOP, _R - _L, _FOOT - _TOP, fill=ceiling)]
    b.back += Ceiling(cam, ceiling)
    if cam.open != "left":
        b.back.append(Poly([(_L, _Side(cam, _L, BY0)), (BX0, BY0), (BX0, BY1), (_L, _Side(cam, _L, BY1))], fill=side, stroke=S.INK, stroke_width=S.LINE))
    if cam.open != "right":
        b.back.append(Poly([(_R, _Side(cam, _R, BY0)), (BX1, BY0), (BX1, BY1), (_R, _Side(cam, _R, BY1))], fill=side, stroke=S.INK, stroke_width=S.LINE))
    b.back.append(Rect(x0, BY0, x1 - x0, BY1 - BY0, fill=wall, stroke=S.INK, stroke_width=S.LINE))
    if finish:
        walls = [Rect(x0, BY0, x1 - x0, BY1 - BY0)]
        if cam.open != "left":
            walls.append(Poly([(_L, _Side(cam, _L, BY0)), (BX0, BY0), (BX0, BY1), (_L, _Side(cam, _L, BY1))]))
        if cam.open != "right":
            walls.append(Poly([(_R, _Side(cam, _R, BY0)), (BX1, BY0), (BX1, BY1), (_R, _Side(cam, _R, BY1))]))
        b.defs.append('<clipPath id="walls" clipPathUnits="userSpaceOnUse">' + "".join(walls) + "</clipPath>")
        b.back += materials.Walls(cam, finish, wall, "walls", _L if cam.open != "left" else x0, _R if cam.open != "right" else x1)
    if cam.open:
        # Where the side wall would stand, a pillar marks the corner the room runs on past.
        px = BX1 if cam.open == "right" else BX0
        b.back.append(Rect(px - 22, BY0, 44, BY1 - BY0, fill=S.Mix(wall, S.UMBER, 0.3), stroke=S.INK, stroke_width=S.LINE))
    if cam.window and cam.window != cam.open:
        window, bounds = _SideWindow(cam, -1 if cam.window == "left" else 1)
        b.back += window
        b.glass.append(bounds)      # nothing is fixed on its glass
    if wainscot:
        rail = BY1 - 320
        b.back += [Rect(x0, rail, x1 - x0, 320, fill=S.Mix(wall, S.UMBER, 0.45)),
                   Line(x0, rail, x1, rail, stroke=S.INK, stroke_width=S.LINE)]
        if cam.open != "left":
            b.back.append(Poly([(_L, _Side(cam, _L, rail)), (BX0, rail), (BX0, BY1), (_L, _Side(cam, _L, BY1))], fill=S.Mix(side, S.UMBER, 0.45)))
        if cam.open != "right":
            b.back.append(Poly([(_R, _Side(cam, _R, rail)), (BX1, rail), (BX1, BY1), (_R, _Side(cam, _R, BY1))], fill=S.Mix(side, S.UMBER, 0.45)))
    foot = _FOOT
    floor_poly = [(BX0, BY1), (BX1, BY1), (_R, _Side(cam, _R, BY1)), (_R, foot), (_L, foot), (_L, _Side(cam, _L, BY1))]
    if floor == "tatami":
        floor_tone = S.TAN
    b.back.append(Poly(floor_poly, fill=floor_tone, stroke=S.INK, stroke_width=S.LINE))
    seam = dict(stroke=S.INK, stroke_width=S.LINE_FINE, opacity=0.55)
    if finish:
        b.back += materials.Floor(cam, finish, floor_tone, floor_poly)
    if floor in ("planks", "tiles"):
        n = (finish.boards if finish else 9) if floor == "planks" else 7
        step = (BX1 - BX0) / n
        k0 = -int((BX0 - x0) // step) if cam.open == "left" else 1
        k1 = n + int((x1 - BX1) // step) if cam.open == "right" else n - 1
        for i in range(k0, k1 + 1):
            # Each seam runs from the back wall's foot straight away from the eye.
            xb = BX0 + step * i
            xf = cam.vpx + (xb - cam.vpx) * (foot - cam.vpy) / (BY1 - cam.vpy)
            b.back.append(Line(xb, BY1, xf, foot, **seam))
    if floor == "tiles":
        for k in range(1, 8):
            t = (k / 8) ** 1.7
            y = BY1 + (_FOOT - BY1) * t
            b.back.append(Line(_L, y, _R, y, **seam))
    if floor == "tatami":
        for k in range(1, 5):
            t = (k / 5) ** 1.5
            y = BY1 + (_FOOT - BY1) * t
            b.back.append(Line(_L, y, _R, y, stroke=S.UMBER, stroke_width=14))
        b.back.append(Line(cam.vpx, BY1, cam.vpx, _FOOT, stroke=S.UMBER, stroke_width=14))
    b.back.append(Rect(x0, BY1 - 24, x1 - x0, 24, fill=S.UMBER))
    if finish:
        b.back += materials.Rug(cam, finish, floor_tone)


def _SideWindow(cam, side):
    """A window in the left (-1) or right (1) side wall, in the wall's slant:
    the night outside, its mullions and sill; and the (x, y, w, h) its pane spans."""
    xs = (40, 190) if side < 0 else (W - 190, W - 40)
    top, foot = 720, 1160
    pane = [(xs[0], _Side(cam, xs[0], top)), (xs[1], _Side(cam, xs[1], top)), (xs[1], _Side(cam, xs[1], foot)), (xs[0], _Side(cam, xs[0], foot))]
    mid = (xs[0] + xs[1]) / 2
    line = dict(stroke=S.INK, stroke_width=S.LINE)
    ys = [y for _x, y in pane]
    bounds = (xs[0], min(ys), xs[1] - xs[0], max(ys) - min(ys))
    return [Poly(pane, fill="url(#sky)", **line),
            Line(mid, _Side(cam, mid, top), mid, _Side(cam, mid, foot), stroke=S.UMBER, stroke_width=14),
            Line(xs[0], _Side(cam, xs[0], (top + foot) / 2), xs[1], _Side(cam, xs[1], (top + foot) / 2), stroke=S.UMBER, stroke_width=10),
            Poly([(xs[0] - 10, _Side(cam, xs[0], foot)), (xs[1] + 10, _Side(cam, xs[1], foot)),
                  (xs[1] + 10, _Side(cam, xs[1], foot) + 26), (xs[0] - 10, _Side(cam, xs[0], foot) + 26)], fill=S.TAN, **line)], bounds


def _CeilingX(cam, y, side):
    """Frame x of the ceiling's edge along the left (-1) or right (1) wall at frame y above the back wall."""
    if cam.open == ("left" if side < 0 else "right"):
        return _L if side < 0 else _R
    corner = BX0 if side < 0 else BX1
    return corner + (corner - cam.vpx) * (BY0 - y) / (cam.vpy - BY0)


def Ceiling(cam, tone):
    """What the ceiling of a room shows where the camera sees it: beams
    across it, strip lights, a fan, a skylight, ducts, or an attic's roof.
    A bare ceiling would be the first thing a player sees."""
    kind = cam.ceiling
    line = dict(stroke=S.INK, stroke_width=S.LINE)
    out = []
    # Depths toward the viewer: frame y of lines across the ceiling parallel to
    # the back wall's top, closer together far off, spread over what is in view.
    seen = BY0 - min(cam.FrameY(0.0), BY0 - 200) + 60
    rows = [BY0 - seen * f for f in (0.16, 0.36, 0.6, 0.88, 1.2, 1.6, 2.1)]
    if kind == "beams":
        for k, y in enumerate(rows):
            t = 26 + 18 * k
            out.append(Poly([(_CeilingX(cam, y, -1), y), (_CeilingX(cam, y, 1), y),
                             (_CeilingX(cam, y - t, 1), y - t), (_CeilingX(cam, y - t, -1), y - t)],
                            fill=S.Mix(S.SEPIA, S.UMBER, 0.35), **line))
    elif kind == "lights":
        for k, y in enumerate(rows[:5]):
            t = 16 + 14 * k
            for u in (0.3, 0.7):
                xa = _CeilingX(cam, y, -1) + (_CeilingX(cam, y, 1) - _CeilingX(cam, y, -1)) * u
                xb = _CeilingX(cam, y - t, -1) + (_CeilingX(cam, y - t, 1) - _CeilingX(cam, y - t, -1)) * u
                out.append(Poly([(xa - 50 - 30 * k, y), (xa + 50 + 30 * k, y), (xb + 60 + 36 * k, y - t), (xb - 60 - 36 * k, y - t)],
                                fill=S.PAPER, opacity=0.85, **line))
    elif kind == "fan":
        y = rows[1]
        cx = (_CeilingX(cam, y, -1) + _CeilingX(cam, y, 1)) / 2
        out += [Line(cx, y - 200, cx, y + 60, stroke=S.INK, stroke_width=10),
                Ellipse(cx, y + 70, 44, 22, fill=S.Mix(S.SEPIA, S.UMBER, 0.4), **line)]
        for dx in (-1, 1):
            out.append(Ellipse(cx + dx * 200, y + 70 + dx * 6, 170, 20, fill=S.Mix(S.SEPIA, S.TAN, 0.3), **line))
        out += [Ellipse(cx, y + 120, 34, 26, fill=S.PARCHMENT, **line)]
        for k, yy in enumerate(rows[2:6]):
            out.append(Line(_CeilingX(cam, yy, -1), yy, _CeilingX(cam, yy, 1), yy, stroke=S.INK, stroke_width=3, opacity=0.4))
    elif kind == "skylight":
        ya, yb = rows[0], rows[2]
        pane = [(_CeilingX(cam, ya, -1) * 0.6 + _CeilingX(cam, ya, 1) * 0.4, ya), (_CeilingX(cam, ya, -1) * 0.3 + _CeilingX(cam, ya, 1) * 0.7, ya),
                (_CeilingX(cam, yb, -1) * 0.25 + _CeilingX(cam, yb, 1) * 0.75, yb), (_CeilingX(cam, yb, -1) * 0.65 + _CeilingX(cam, yb, 1) * 0.35, yb)]
        out += [Poly(pane, fill="url(#sky)", **line)]
        (x0, y0), (x1, _), (x2, y2), (x3, _) = pane
        out += [Line((x0 + x1) / 2, y0, (x2 + x3) / 2, y2, stroke=S.INK, stroke_width=8)]
        out += [Line(_CeilingX(cam, y, -1), y, _CeilingX(cam, y, 1), y, stroke=S.INK, stroke_width=4, opacity=0.5) for y in rows[3:6]]
    elif kind == "ducts":
        for u, r in ((0.22, 46), (0.62, 64)):
            xa = BX0 + (BX1 - BX0) * u
            # A round duct running from the back wall toward the viewer, just under the ceiling.
            ya = BY0 + r + 10
            far = (xa, ya)
            t = 6.0
            near = (cam.vpx + (xa - cam.vpx) * t, cam.vpy + (ya - cam.vpy) * t)
            out += [Line(*far, *near, stroke=S.INK, stroke_width=2 * r + 12, stroke_linecap="butt"),
                    Line(*far, *near, stroke=S.Mix(S.FOG, S.STEEL, 0.5), stroke_width=2 * r, stroke_linecap="butt"),
                    Line(far[0], far[1] - r * 0.4, near[0], near[1] - r * 0.4 * t, stroke=S.MIST, stroke_width=r * 0.35, opacity=0.5)]
            # Its joints and hangers, nearer ones larger: a duct, not a beam of light.
            for k in range(1, 9):
                u = 1 + (t - 1) * (k / 9) ** 1.6
                cx, cy = cam.vpx + (xa - cam.vpx) * u, cam.vpy + (ya - cam.vpy) * u
                rr = r * (1 + (u - 1) * 0.9)
                out += [Line(cx - rr * 0.9, cy - rr * 0.4, cx + rr * 0.9, cy + rr * 0.4, stroke=S.INK, stroke_width=3 + k * 0.6),
                        Line(cx, cy - rr, cx, cy - rr - 60 * u, stroke=S.INK, stroke_width=3 + k * 0.5)]
        for y in rows[:4]:
            out.append(Line(_CeilingX(cam, y, -1), y, _CeilingX(cam, y, 1), y, stroke=S.INK, stroke_width=3, opacity=0.35))
    elif kind == "attic":
        # The roof slopes down to both side walls from a ridge over the eye.
        ridge = (cam.vpx, BY0 - 220)
        far = (cam.vpx, ridge[1] - 3000)      # the ridge runs toward the viewer, straight up the picture
        wood = S.Mix(S.SEPIA, tone, 0.45)
        for side in (-1, 1):
            corner = BX0 if side < 0 else BX1
            out.append(Poly([(corner, BY0), ridge, far, (_CeilingX(cam, -3000, side), -3000)],
                            fill=S.Mix(wood, S.INK, 0.15 if side < 0 else 0.3), **line))
            for k in range(1, 6):
                u = k / 6
                p = (corner + (ridge[0] - corner) * u, BY0 + (ridge[1] - BY0) * u)
                q = (cam.vpx + (p[0] - cam.vpx) * 8, cam.vpy + (p[1] - cam.vpy) * 8)
                out.append(Line(*p, *q, stroke=S.UMBER, stroke_width=14))
        out.append(Poly([(BX0, BY0), ridge, (BX1, BY0)], fill=S.Mix(wood, S.PARCHMENT, 0.1), **line))
    return out


def _Sky(b, top=S.NIGHT, bottom=S.SLATE):
    b.defs.append(LinearGradient("sky", [(0, top, 1), (1, bottom, 1)]))


def _Outdoor(b, rng, horizon=1250, ground=S.Mix(S.UMBER, S.SLATE, 0.5), moon=True):
    b.outdoor = True
    b.night = F.Stars(rng, horizon - 200)     # taken away again where the mood is day or sunset
    if moon:
        b.night += F.Moon(rng.uniform(260, 1180), rng.uniform(200, 420), 70)
    b.back += [Rect(0, 0, W, horizon + 10, fill="url(#sky)"), *b.night]
    b.back.append(Rect(0, horizon, W, H - horizon, fill=ground))
    b.floor = (horizon + 500, H - 200)
    b.ground = horizon


def _LampPool(b, cx, cy, rx, ry, strength=0.22):
    gid = f"pool{len(b.defs)}"
    b.defs.append(RadialGradient(gid, [(0, S.PARCHMENT, strength), (1, S.PARCHMENT, 0)]))
    b.light.append(Ellipse(cx, cy, rx, ry, fill=f"url(#{gid})"))


def _MoonBeam(b, x0, x1, strength=0.12):
    gid = f"beam{len(b.defs)}"
    b.defs.append(LinearGradient(gid, [(0, S.MIST, strength), (1, S.MIST, 0)]))
    b.light.append(Poly([(x0, 700), (x1, 700), (x1 + 420, 2300), (x0 + 120, 2300)], fill=f"url(#{gid})"))
    b.moonbeams.append(b.light[-1])


# ---------------------------------------------------------------- interiors

def living_room(b, rng, notes):
    _Interior(b, S.Mix(S.STEEL, S.SEPIA, 0.25))
    b.back += F.Window(330, 640, 380, 480, rng) + F.Painting(870, 700, 240, 170, rng)
    b.back += F.Rug(720, 2000, 1100, 420) + F.Tv(1010, 1560, 0.6) + F.Sofa(520, 1700, 620, 0.85)
    b.back += F.Table(760, 2080, 520, 0.9, low=True) + F.FloorLamp(150, 1980, 1.0) + F.Plant(1300, 2150, 1.0)
    _LampPool(b, 200, 1300, 520, 760)
    _MoonBeam(b, 330, 710)


def kitchen(b, rng, notes):
    if re.search(r"work stations? numbered|teaching kitchen", notes):
        _TeachingKitchen(b, rng, notes)
        return
    _Interior(b, S.Mix(S.MIST, S.STEEL, 0.55), floor="tiles", floor_tone=S.Mix(S.STEEL, S.UMBER, 0.4), wainscot=False)
    b.back += [Rect(BX0, 700, BX1 - BX0, 120, fill=S.SEPIA, stroke=S.INK, stroke_width=S.LINE)]
    b.back += F.Window(560, 880, 320, 240, rng, curtains=False)
    b.back += F.Counter(BX0, BY1, BX1 - 260, 330) + F.Stove(BX1 - 260, BY1, 250) + F.Fridge(BX0 + 20, BY1, 220, 760)
    b.back += F.Table(720, 2220, 700, 1.0, cloth=True) + F.Chair(330, 2200, 0.95) + F.Chair(1110, 2200, 0.95, facing=-1)
    b.back += F.PendantLamp(720, 0, 1020, 220)
    _LampPool(b, 720, 1900, 700, 560, 0.26)


def _TeachingKitchen(b, rng, notes):
    """A cooking school's kitchen: three steel work stations side by side,
    numbered 1 to 3 on small plates, each with its built-in oven; a magnet
    board of recipes, the pantry door open behind station 2, the shared
    microwave's counter in the corner. Laid out for its items: never mirrored."""
    _Interior(b, S.Mix(S.PAPER, S.MIST, 0.5), floor="tiles", floor_tone=S.Mix(S.STEEL, S.MIST, 0.3), wainscot=False)
    b.fixed = True
    # The magnet board with recipe sheets, and the pantry behind station 2.
    b.back += [Rect(BX0 + 40, 700, 300, 360, fill=S.Mix(S.MIST, S.PAPER, 0.3), stroke=S.INK, stroke_width=S.LINE)]
    b.back += [Rect(BX0 + 60 + 90 * k, 730 + 40 * (k % 2), 76, 100, fill=S.PAPER, stroke=S.INK, stroke_width=2) for k in range(3)]
    b.back += [Rect(600, 860, 240, 620, fill=S.Mix(S.UMBER, S.INK, 0.3), stroke=S.INK, stroke_width=S.LINE),
               Poly([(600, 860), (520, 900), (520, 1500), (600, 1480)], fill=S.Mix(S.PAPER, S.FOG, 0.3), stroke=S.INK, stroke_width=S.LINE)]
    for k in range(3):
        b.back.append(Rect(620, 940 + 130 * k, 200, 20, fill=S.SEPIA))
        b.back += [Ellipse(660 + 60 * j, 920 + 130 * k, 26, 20, fill=S.PARCHMENT, stroke=S.INK, stroke_width=2) for j in range(3)]
    F._Surface("pantry floor", 610, 830, 1478, 1480)
    if re.search(r"pantry[^.]*\b(legs|lying|lies)\b", notes):
        # The victim in the pantry, as the text says: a man's legs in
        # chequered chef's trousers on its floor, feet towards the door.
        # Hips deep in the pantry, feet toward the doorway, clear of the rolling pin.
        # The pantry's own floor in the doorway, so that the legs lie on it
        # rather than lean up into the shelves.
        b.back.append(Poly([(600, 1400), (840, 1400), (840, 1480), (600, 1480)], fill=S.Mix(S.UMBER, S.FOG, 0.25)))
        trousers = S.Mix(S.PAPER, S.FOG, 0.3)
        for hip, ankle in (((690, 1424), (792, 1462)), ((716, 1414), (822, 1450))):
            (hx, hy), (ax, ay) = hip, ankle
            b.back += [Poly([(hx - 20, hy), (hx + 20, hy - 4), (ax + 12, ay - 10), (ax - 12, ay + 6)],
                            fill=trousers, stroke=S.INK, stroke_width=S.LINE_FINE)]
            b.back += [Line(hx + (ax - hx) * t - 14, hy + (ay - hy) * t, hx + (ax - hx) * t + 14, hy + (ay - hy) * t - 10,
                            stroke=S.SLATE, stroke_width=3, opacity=0.7) for t in (0.25, 0.5, 0.75)]
            # Shoes toes up, as a man lying on his back shows them.
            b.back.append(Ellipse(ax + 8, ay - 14, 10, 20, fill=S.INK, transform=f"rotate(15 {ax + 8} {ay - 14})"))
        b.victim_drawn = True
    # The shared microwave's counter in the far corner.
    b.back += F.Counter(BX1 - 300, BY1, BX1 - 10, 300, colour=S.FOG, top=S.MIST)
    F._Surface("corner counter", BX1 - 300, BX1 - 10, BY1 - 312, BY1)
    # The three stations.
    for n, cx in ((1, 300), (2, 720), (3, 1140)):
        by, w, h = 2000, 360, 330
        top = by - h
        b.back += [Rect(cx - w / 2 - 10, top - 24, w + 20, 30, fill=S.MIST, stroke=S.INK, stroke_width=S.LINE),
                   Rect(cx - w / 2, top + 6, w, h - 6, fill=S.Mix(S.FOG, S.MIST, 0.5), stroke=S.INK, stroke_width=S.LINE),
                   Rect(cx - w / 2 + 30, top + 120, w - 60, h - 150, rx=10, fill=S.Mix(S.INK, S.SLATE, 0.5), stroke=S.INK, stroke_width=S.LINE_FINE),
                   Rect(cx - w / 2 + 14, top + 26, 64, 56, rx=6, fill=S.PAPER, stroke=S.INK, stroke_width=S.LINE_FINE),
                   Text(cx - w / 2 + 46, top + 70, str(n), fill=S.INK, font_family=S.FONT_LATIN, font_weight="bold", font_size=44, text_anchor="middle")]
        if re.search(rf"oven at station {n} glows", notes):
            b.light.append(Rect(cx - w / 2 + 30, top + 120, w - 60, h - 150, rx=10, fill=S.PARCHMENT, opacity=0.25))
        F._Surface(f"station {n}", cx - w / 2, cx + w / 2, top - 20, by)
        # The oven is built into the front: the opening it fills, under the number plate.
        F._Surface(f"station {n} oven", cx - w / 2 + 30, cx + w / 2 - 30, top + 120, by - 30)
    b.back += F.PendantLamp(720, 0, 420, 200)
    b.floor = (2120, 2400)


def bedroom(b, rng, notes):
    _Interior(b, S.Mix(S.SLATE, S.SEPIA, 0.3))
    b.back += F.Window(830, 660, 320, 440, rng)
    if re.search(r"door is open|door stands open|open to the hallway", notes):
        _OpenToHallway(b)
    else:
        b.back += F.Painting(360, 760, 200, 150, rng)
    b.back += F.Bed(560, 1900, 720, 0.95) + F.Cabinet(1000, 1400, 180, 220, drawers=2)
    b.back += [Ellipse(1090, 1160, 50, 14, fill=S.STEEL), Poly([(1040, 1160), (1140, 1160), (1120, 1060), (1060, 1060)], fill=S.PARCHMENT, stroke=S.INK, stroke_width=S.LINE)]
    b.back += F.Cabinet(40, 2000, 200, 600, drawers=2)
    _LampPool(b, 1090, 1150, 480, 620, 0.26)
    _MoonBeam(b, 830, 1150)
    b.floor = (2000, 2380)


def _OpenToHallway(b):
    """The room's door standing open on a lit hallway: the front door at its
    far end, the washroom's open door at its side. What the case fixes there
    (a keypad lock by the front door, a heater panel on the washroom wall,
    a towel on its rack)
    hangs on those walls (b.hooks)."""
    x0, x1, top = 250, 600, 860
    hall = S.Mix(S.PARCHMENT, S.FOG, 0.45)
    b.back += [Rect(x0 - 14, top - 14, x1 - x0 + 28, BY1 - top + 14, fill=S.UMBER, stroke=S.INK, stroke_width=S.LINE),
               Rect(x0, top, x1 - x0, BY1 - top, fill=S.Mix(hall, S.SLATE, 0.3)),
               Poly([(x0, BY1), (x1, BY1), (490, 1330), (360, 1330)], fill=S.Mix(S.TAN, S.UMBER, 0.4)),       # the hallway floor
               Rect(360, 930, 130, 400, fill=hall, stroke=S.INK, stroke_width=S.LINE_FINE),                    # its far end
               Rect(380, 1000, 78, 330, fill=S.Mix(S.SEPIA, S.UMBER, 0.3), stroke=S.INK, stroke_width=S.LINE_FINE),  # the front door
               Circle(448, 1170, 5, fill=S.PARCHMENT),
               Poly([(490, 930), (x1, 880), (x1, BY1), (490, 1330)], fill=S.Mix(hall, S.MIST, 0.3),
                    stroke=S.INK, stroke_width=S.LINE_FINE),                                                 # the washroom wall
               Poly([(500, 1010), (540, 996), (540, 1410), (500, 1320)], fill=S.Mix(S.MIST, S.PAPER, 0.4),
                    stroke=S.INK, stroke_width=S.LINE_FINE),                                                 # its open door
               # The bedroom door, swung open into the room.
               Poly([(x1, top), (x1 + 110, top + 40), (x1 + 110, BY1 + 30), (x1, BY1)], fill=S.Mix(S.SEPIA, S.TAN, 0.3),
                    stroke=S.INK, stroke_width=S.LINE)]
    b.hooks["smart_lock"] = (420, 1010)
    b.hooks["control_panel"] = (560, 1000)
    b.back += [Line(480, 1244, 600, 1244, stroke=S.FOG, stroke_width=8)]       # the washroom's towel rack
    b.hooks["cloth"] = (540, 1240)      # a towel on that rack, seen through its door


def office(b, rng, notes):
    _Interior(b, S.Mix(S.STEEL, S.MIST, 0.25), floor="tiles", floor_tone=S.Mix(S.SLATE, S.STEEL, 0.4), wainscot=False)
    b.back += F.Window(300, 620, 360, 520, rng, curtains=False, blinds=True) + F.Window(780, 620, 360, 520, rng, curtains=False, blinds=True, moon=False)
    b.back += F.Cabinet(BX0 + 10, BY1, 200, 380, colour=S.FOG, drawers=3) + F.Cabinet(BX1 - 210, BY1, 200, 380, colour=S.FOG, drawers=3)
    if re.search(r"rows of desks|open-plan", notes):
        # An open-plan floor: rows of staff desks, their monitors dark, run toward
        # the lit one at the back (drawn first: the nearer rows stand in front of it).
        b.back += F.Desk(720, 1560, 480, 0.55, colour=S.Mix(S.SEPIA, S.STEEL, 0.4), monitor=True)
        for row, (by, s) in enumerate(((1640, 0.55), (1900, 0.7), (2240, 0.9))):
            for cx in (300, 1140):
                x = cx + (row - 1) * (-60 if cx < 720 else 60)
                b.back += F.Desk(x, by, 420 * s / 0.7, s, colour=S.Mix(S.FOG, S.STEEL, 0.5), lamp=False)
                b.back += [Rect(x - 70 * s, by - 330 * s, 140 * s, 100 * s, fill=S.INK, stroke=S.INK, stroke_width=S.LINE_FINE)]
    else:
        b.back += F.Desk(720, 1900, 760, 1.0, colour=S.Mix(S.SEPIA, S.STEEL, 0.4), monitor=True)
        b.back += F.Chair(560, 2160, 0.9, colour=S.INK) + F.Plant(1300, 2200, 0.95)
    b.back += F.PendantLamp(720, 0, 360, 300)
    _LampPool(b, 720, 1400, 700, 700, 0.2)


def study(b, rng, notes):
    if re.search(r"writer|overflowing|manuscript", notes):
        _WritersStudy(b, rng)
    elif re.search(r"panel|leather chair|massive desk", notes):
        _PanelledStudy(b, rng, notes)
    else:
        _Interior(b, S.Mix(S.SEPIA, S.SLATE, 0.35))
        b.back += F.Shelf(BX0 + 20, 600, 420, 880, rng, rows=5) + F.Window(800, 650, 320, 440, rng)
        if "record player" in notes:
            # A folklorist's study: a festival mask on the wall, a low cabinet for the record player.
            b.back += F.Cabinet(820, 1260, 300, 220, drawers=2)
            F._Surface("cabinet", 830, 1110, 1260, 1480)      # the record player stands on it
            b.back += [Ellipse(1320, 760, 50, 64, fill=S.PARCHMENT, stroke=S.INK, stroke_width=S.LINE),
                       Circle(1302, 748, 8, fill=S.INK), Circle(1338, 748, 8, fill=S.INK),
                       Path("M1300 790 Q1320 804 1340 790", fill="none", stroke=S.ACCENT, stroke_width=4)]
        b.back += F.Desk(760, 1880, 760, 1.0) + F.Chair(900, 2180, 0.95) + F.Rug(720, 2150, 1000, 360)
        b.back += F.WallClock(1320, 1000, 70)
        _LampPool(b, 520, 1500, 500, 560, 0.3)


def _WritersStudy(b, rng):
    """A writer's study: books floor to ceiling on every wall, stacks of them on
    the floor, a frosted window, the big desk and an armchair beside it."""
    _Interior(b, S.Mix(S.SEPIA, S.UMBER, 0.3), floor_tone=S.Mix(S.UMBER, S.INK, 0.2))
    b.back += F.Shelf(BX0 + 10, BY0 + 20, 330, BY1 - BY0 - 40, rng, rows=7)
    b.back += F.Shelf(BX1 - 340, BY0 + 20, 330, BY1 - BY0 - 40, rng, rows=7)
    b.back += F.Window(BX0 + 400, 640, 300, 420, rng, curtains=False)
    b.back += [Rect(BX0 + 400, 640, 300, 420, fill=S.MIST, opacity=0.18)]      # frost on the glass
    for k, (x, by) in enumerate(((140, 2300), (260, 2360), (1180, 2260), (1290, 2390))):
        for j in range(3 + k % 2):
            b.back.append(Rect(x - 60 + (j % 2) * 8, by - (j + 1) * 34, 130, 32, fill=S.Mix(S.SEPIA, S.ACCENT if j == 1 else S.TAN, 0.3),
                               stroke=S.INK, stroke_width=3))
    b.back += F.Desk(700, 1880, 820, 1.0) + F.Sofa(1180, 2040, 260, 0.9, colour=S.Mix(S.SEPIA, S.ACCENT, 0.2))
    # The small side table by the armchair, where his tea was set down.
    b.back += F.Table(960, 2180, 220, 0.7, top=S.SEPIA)
    _LampPool(b, 560, 1700, 420, 420, 0.3)


def _PanelledStudy(b, rng, notes):
    """A master's study panelled in dark wood: tall bookcases either side of a
    massive desk, a leather chair, the door ajar, no window."""
    wall = S.Mix(S.UMBER, S.SEPIA, 0.45)
    _Interior(b, wall, floor_tone=S.Mix(S.UMBER, S.INK, 0.3), ceiling=S.Mix(S.UMBER, S.INK, 0.4))
    for x in range(BX0 + 20, BX1 - 100, 160):
        b.back.append(Rect(x, BY0 + 60, 130, BY1 - BY0 - 120, fill="none", stroke=S.Mix(wall, S.PARCHMENT, 0.25), stroke_width=4))
    b.back += F.Shelf(BX0 + 20, 640, 280, 820, rng, rows=5, wood=S.UMBER) + F.Shelf(BX1 - 300, 640, 280, 820, rng, rows=5, wood=S.UMBER)
    b.back += F.Door(600, 880, 240, 600, colour=S.UMBER, open_=bool(re.search(r"ajar|open", notes)))
    b.back += F.Desk(720, 1960, 980, 1.05, colour=S.UMBER)
    b.back += [Rect(640, 1540, 160, 220, rx=40, fill=S.Mix(S.UMBER, S.INK, 0.2), stroke=S.INK, stroke_width=S.LINE)]   # the leather chair's back
    _LampPool(b, 720, 1700, 380, 380, 0.28)
    b.floor = (2120, 2400)      # in front of the desk, not on it


def hotel_room(b, rng, notes):
    if re.search(r"narrow|single room|air-conditioner", notes):
        _SingleRoom(b, rng, notes)
        return
    _Interior(b, S.Mix(S.PARCHMENT, S.SLATE, 0.55))
    if re.search(r"city|skyline|high-floor", notes):
        # A high floor: the back wall is one fixed pane over the lit city.
        b.back += F.Window(BX0 + 60, 600, BX1 - BX0 - 120, 720, rng, curtains=False, moon=False)
        for k in range(8):      # inside the pane: the wall beside it shows no city
            x, h = BX0 + 80 + k * 100, 120 + (k * 53) % 200
            b.back += [Rect(x, 1320 - h, 84, h, fill=S.INK, opacity=0.85)]
            b.back += [Rect(x + 14 + 22 * (j % 3), 1320 - h + 20 + 36 * (j // 3), 10, 14, fill=S.PARCHMENT, opacity=0.7)
                       for j in range(int(h // 36) * 3) if (j * 7 + k) % 3]
    else:
        b.back += F.Window(700, 620, 440, 500, rng) + F.Painting(330, 760, 240, 150, rng)
    # The bed clear of the door at the left: a door never opens over a bed.
    b.back += F.Bed(650, 1960, 680, 1.0, cover=S.PAPER) + F.Desk(1200, 1900, 420, 0.8)
    b.back += F.Door(30, 1300, 200, 720, colour=S.Mix(S.SEPIA, S.UMBER, 0.3))
    _LampPool(b, 1150, 1400, 480, 600, 0.26)
    b.floor = (2050, 2380)


def _SingleRoom(b, rng, notes):
    """A narrow business-hotel single: a small sealed window with the air
    conditioner above it, the bed along one wall, a suitcase on its rack, the
    door open on the corridor's light."""
    _Interior(b, S.Mix(S.PAPER, S.FOG, 0.45), floor_tone=S.Mix(S.STEEL, S.UMBER, 0.5))
    b.back += F.Window(880, 760, 240, 340, rng, curtains=False, moon=False)
    b.back += [Rect(840, 600, 320, 100, rx=16, fill=S.PAPER, stroke=S.INK, stroke_width=S.LINE),
               *(Line(860, 670 + 8 * k, 1140, 670 + 8 * k, stroke=S.FOG, stroke_width=3) for k in range(3))]
    b.back += F.Bed(420, 2000, 700, 1.0, cover=S.Mix(S.PAPER, S.MIST, 0.3))
    # The small desk under the window, and the suitcase on its rack in front.
    b.back += F.Desk(1010, 1640, 520, 0.75, colour=S.Mix(S.SEPIA, S.FOG, 0.3), lamp=False)
    b.back += [Rect(1040, 1960, 260, 200, rx=16, fill=S.Mix(S.STEEL, S.ACCENT, 0.15), stroke=S.INK, stroke_width=S.LINE),
               Rect(1020, 2160, 300, 24, fill=S.FOG, stroke=S.INK, stroke_width=S.LINE_FINE),
               Rect(1040, 2184, 16, 120, fill=S.FOG), Rect(1284, 2184, 16, 120, fill=S.FOG)]
    if re.search(r"door stands open|door open|open onto", notes):
        b.back += F.Door(BX0 + 40, 960, 220, 520, colour=S.Mix(S.PAPER, S.FOG, 0.3), open_=True)
        # Through the doorway the lit corridor, its carpet running past.
        b.back += [Rect(BX0 + 120, 960, 140, 520, fill=S.Mix(S.PARCHMENT, S.SEPIA, 0.45)),
                   Rect(BX0 + 120, 1400, 140, 80, fill=S.Mix(S.SEPIA, S.ACCENT, 0.2))]
        b.outside = (BX0 + 190, 1478)
        b.light.append(Poly([(BX0 + 120, 1480), (BX0 + 260, 1480), (BX0 + 420, 1900), (BX0 - 40, 1900)], fill=S.PARCHMENT, opacity=0.12))
    b.floor = (2050, 2380)


def inn(b, rng, notes):
    _Interior(b, S.Mix(S.PARCHMENT, S.SEPIA, 0.55), floor="tatami", wainscot=False, ceiling=S.UMBER)
    b.back += [Rect(BX0, 640, BX1 - BX0, 20, fill=S.UMBER)]
    b.back += F.Shoji(BX0 + 20, 680, 520, 780, glow=0.6)
    b.back += [Rect(800, 700, 380, 780, fill=S.Mix(S.SEPIA, S.PARCHMENT, 0.2), stroke=S.INK, stroke_width=S.LINE)] + F.Scroll(900, 760, 180, 480)
    b.back += F.Table(720, 2050, 620, 0.95, low=True, top=S.UMBER) + F.Futon(420, 2420, 560, 0.8)
    b.back += F.Chochin(1200, 1500, 60, colour=S.PARCHMENT)
    _LampPool(b, 480, 1200, 600, 700, 0.22)


def train(b, rng, notes):
    # The ceiling's edges run from the picture's top corners to the far end's top.
    b.wall_top = lambda x: 760 * min(max(x, 0.0), 400) / 400 if x < 720 else 760 * (W - max(min(x, W), 1040.0)) / 400
    b.defs.append(LinearGradient("sky", [(0, S.NIGHT, 1), (1, S.STEEL, 1)]))
    b.back += [Rect(0, 0, W, H, fill=S.Mix(S.SLATE, S.STEEL, 0.4)),
               Poly([(0, 0), (W, 0), (1040, 760), (400, 760)], fill=S.Mix(S.STEEL, S.FOG, 0.3), stroke=S.INK, stroke_width=S.LINE),
               Rect(400, 760, 640, 700, fill=S.Mix(S.STEEL, S.SEPIA, 0.2), stroke=S.INK, stroke_width=S.LINE),
               Rect(560, 820, 320, 580, **dict(fill=S.SLATE, stroke=S.INK, stroke_width=S.LINE)),
               Rect(600, 860, 240, 220, fill="url(#sky)"),
               Poly([(400, 1460), (1040, 1460), (W, 2300), (W, H), (0, H), (0, 2300)], fill=S.Mix(S.SLATE, S.UMBER, 0.4), stroke=S.INK, stroke_width=S.LINE)]
    for side in (-1, 1):
        x_wall = 0 if side < 0 else W
        x_in = 400 if side < 0 else 1040
        for k, (t0, t1) in enumerate(((0.0, 0.35), (0.45, 0.8))):
            # windows along the wall, in perspective
            xa, xb = x_wall + (x_in - x_wall) * t0 * 0.8, x_wall + (x_in - x_wall) * t1 * 0.8
            ya0, ya1 = 260 + 520 * t0, 260 + 520 * t1
            b.back.append(Poly([(xa, ya0), (xb, ya1), (xb, ya1 + 380 - 200 * t1), (xa, ya0 + 700 - 300 * t0)], fill="url(#sky)", stroke=S.INK, stroke_width=S.LINE))
        # bench seats
        xs = 0 if side < 0 else W
        b.back.append(Poly([(xs, 1700), (xs + side * -300, 1500), (xs + side * -300, 1620), (xs, 2050)], fill=S.Mix(S.ACCENT, S.SLATE, 0.6), stroke=S.INK, stroke_width=S.LINE))
        b.back.append(Poly([(xs, 2050), (xs + side * -300, 1620), (xs + side * -300, 1700), (xs, 2250)], fill=S.Mix(S.ACCENT, S.UMBER, 0.7), stroke=S.INK, stroke_width=S.LINE))
    # Rows of reclining seats down both sides of the aisle, the luggage racks
    # over them, far rows first: at depth t the car narrows toward its far end.
    line = dict(stroke=S.INK, stroke_width=S.LINE)
    for side in (-1, 1):
        def At(x_near, t):
            return x_near + (720 + (x_near - 720) * 640 / 1440 - x_near) * t
        rack = [(At(0 if side < 0 else W, t), 760 * t + (1460 - 760 * t - 760 * t) * 0.22) for t in (0.0, 1.0)]
        b.back.append(Poly([rack[0], rack[1], (rack[1][0], rack[1][1] + 30), (rack[0][0], rack[0][1] + 70)], fill=S.Mix(S.STEEL, S.MIST, 0.3), **line))
        for t in (0.86, 0.7, 0.54, 0.38):
            wall, aisle = At(0 if side < 0 else W, t), At(380 if side < 0 else 1060, t)
            floor, ceil = 2300 - 840 * t, 760 * t
            top = floor - (floor - ceil) * 0.34
            x0, x1 = min(wall, aisle), max(wall, aisle)
            b.back += [Rect(x0, top, x1 - x0, floor - top, rx=(x1 - x0) * 0.12, fill=S.Mix(S.SLATE, S.ACCENT, 0.22), **line),
                       Rect(x0 + (x1 - x0) * 0.15, top + (floor - top) * 0.06, (x1 - x0) * 0.7, (floor - top) * 0.16, fill=S.PAPER, opacity=0.8, **line)]
            if side > 0:
                # The right-hand rows face the eye: their cushions show.
                b.back.append(Rect(x0 - 6, top + (floor - top) * 0.56, x1 - x0 + 12, (floor - top) * 0.12, rx=12,
                                   fill=S.Mix(S.SLATE, S.ACCENT, 0.32), **line))
    if re.search(r"\b(slumped|seated|sitting|sits)\b", notes.lower()):
        _SeatedVictim(b, 988, 1288, 1406, 1981)
    for k in range(5):
        t = k / 5
        x = 300 + 840 * t
        b.back += [Line(x, 80 + 300 * abs(t - 0.5), x, 420 + 200 * abs(t - 0.5), stroke=S.INK, stroke_width=4),
                   Circle(x, 460 + 200 * abs(t - 0.5), 30, fill="none", stroke=S.PARCHMENT, stroke_width=8)]
    _LampPool(b, 720, 1200, 900, 900, 0.14)
    b.floor = (1900, 2400)


def _SeatedVictim(b, x0, x1, top, floor):
    """The nearest facing row: the victim slumped in the window seat against
    the dark glass, his neighbour's coat folded on the aisle seat under its
    fold-down tray (the case puts the phone in his lap, the receipt in the
    coat and the cup on the tray: the brief's places are these)."""
    h = floor - top
    seat = top + h * 0.56                   # the cushion's top line
    mid = (x0 + x1) / 2
    wx = (mid + x1) / 2                     # the window seat's middle
    line = dict(stroke=S.INK, stroke_width=S.LINE)
    suit, shirt, skin = S.Mix(S.NIGHT, S.STEEL, 0.35), S.Mix(S.PAPER, S.MIST, 0.4), S.Mix(S.PARCHMENT, S.TAN, 0.45)
    # The coat on the aisle seat, then the tray over it, the cup's place.
    b.back += [Rect(x0 + 8, seat - 28, mid - x0 - 12, 64, rx=16, fill=S.Mix(S.TAN, S.PARCHMENT, 0.3), **line),
               Line(x0 + 20, seat + 4, mid - 14, seat + 4, stroke=S.SEPIA, stroke_width=S.LINE_FINE),
               Rect(x0 + 4, seat - 120, mid - x0 - 10, 16, fill=S.Mix(S.FOG, S.SLATE, 0.4), **line),
               Line(mid - 8, seat - 104, mid - 8, seat, stroke=S.INK, stroke_width=S.LINE)]
    # Slumped toward the window: the legs to the floor, the lap, the body leaning right, the head on the glass.
    b.back += [Rect(wx - 52, seat + 40, 40, floor - seat - 80, fill=suit, **line),
               Rect(wx + 8, seat + 40, 40, floor - seat - 90, fill=suit, **line),
               Rect(wx - 62, seat - 20, 124, 70, rx=22, fill=suit, **line),
               Poly([(wx - 60, seat - 10), (wx + 60, seat - 10), (wx + 112, seat - 196), (wx + 4, seat - 224)], fill=suit, **line),
               Poly([(wx + 44, seat - 214), (wx + 96, seat - 200), (wx + 62, seat - 120)], fill=shirt, **line),
               Line(wx + 70, seat - 204, wx + 64, seat - 140, stroke=S.ACCENT, stroke_width=10),
               # The head fallen against the glass, turned away: the back of it, a sliver of cheek.
               Ellipse(wx + 100, seat - 250, 38, 44, fill=S.NIGHT, transform=f"rotate(28 {wx + 100:.0f} {seat - 250:.0f})", **line),
               Path(f"M{wx + 124:.0f} {seat - 270:.0f} Q{wx + 142:.0f} {seat - 240:.0f} {wx + 122:.0f} {seat - 214:.0f} "
                    f"Q{wx + 116:.0f} {seat - 244:.0f} {wx + 124:.0f} {seat - 270:.0f} Z", fill=skin, stroke=S.INK, stroke_width=S.LINE_FINE),
               # The arm fallen into the lap, the hand open.
               Path(f"M{wx + 4:.0f} {seat - 210:.0f} Q{wx - 60:.0f} {seat - 120:.0f} {wx - 20:.0f} {seat - 30:.0f}", fill="none",
                    stroke=suit, stroke_width=34, stroke_linecap="round"),
               Circle(wx - 10, seat - 26, 16, fill=skin, **line)]
    b.victim_drawn = True


def station(b, rng, notes):
    _Sky(b)
    _Outdoor(b, rng, horizon=1150, ground=S.Mix(S.FOG, S.SLATE, 0.5))
    b.back += [Rect(0, 1150, W, 220, fill=S.UMBER), Line(0, 1220, W, 1200, stroke=S.FOG, stroke_width=10), Line(0, 1330, W, 1310, stroke=S.FOG, stroke_width=10),
               Rect(0, 1370, W, 40, fill=S.PARCHMENT), Rect(0, 1410, W, H - 1410, fill=S.Mix(S.FOG, S.SLATE, 0.55))]
    b.back += [Poly([(0, 0), (W, 0), (W, 260), (0, 420)], fill=S.Mix(S.SLATE, S.INK, 0.3), stroke=S.INK, stroke_width=S.LINE)]
    for x in (180, 720, 1260):
        b.back.append(Rect(x - 22, 300, 44, 1200, fill=S.STEEL, stroke=S.INK, stroke_width=S.LINE))
    b.back += [Rect(900, 520, 360, 110, fill=S.PAPER, stroke=S.INK, stroke_width=S.LINE), Rect(930, 550, 300, 20, fill=S.SEPIA, opacity=0.7),
               Line(1080, 420, 1080, 520, stroke=S.INK, stroke_width=6)]
    b.back += F.Bench(420, 1900, 520, 0.9) + F.Building(-40, 1150, 520, 400, rng, tone=S.NIGHT) + F.Building(980, 1150, 500, 320, rng, tone=S.NIGHT)
    _LampPool(b, 720, 1700, 800, 700, 0.16)
    b.floor = (1950, 2400)


def classroom(b, rng, notes):
    _Interior(b, S.Mix(S.PARCHMENT, S.STEEL, 0.55), wainscot=True)
    b.back += F.Blackboard(360, 720, 720, 380)
    b.back += [Rect(BX1 - 110, 640, 90, 60, fill=S.PAPER, stroke=S.INK, stroke_width=3)]
    # The teacher's desk before the board, left, where the pupils' desks leave
    # it room (never mirrored), then the pupils' desks, front row first.
    b.fixed = True
    b.back += F.Desk(370, 1590, 460, 0.5, lamp=False)
    for row, (y, s) in enumerate(((1700, 0.62), (2050, 0.8), (2450, 1.0))):
        for k in (-1, 0, 1):
            with F.Surfaces() as desk:
                b.back += F.Table(720 + k * 480 * s, y, 320 * s, s, top=S.TAN)
            for _kind, x0, x1, top, foot in desk:
                for kind in (("front-row desk", "front desk") if row == 0 else ()) + ("table",):
                    F._Surface(kind, x0, x1, top, foot)
    b.back += F.Window(30, 900, 150, 500, rng, curtains=False)
    _LampPool(b, 720, 1300, 800, 800, 0.16)
    b.floor = (1760, 1980)


def school_hall(b, rng, notes):
    _Interior(b, S.Mix(S.STEEL, S.SEPIA, 0.3), floor="planks", floor_tone=S.Mix(S.TAN, S.UMBER, 0.45), wainscot=False)
    b.back += [Rect(BX0 + 60, 820, BX1 - BX0 - 120, 560, fill=S.INK),
               Rect(BX0 + 40, 780, BX1 - BX0 - 80, 60, fill=S.Mix(S.ACCENT, S.UMBER, 0.5), stroke=S.INK, stroke_width=S.LINE),
               Rect(BX0 + 40, BY1 - 110, BX1 - BX0 - 80, 110, fill=S.SEPIA, stroke=S.INK, stroke_width=S.LINE)]
    b.back += [Rect(BX0 + 60, 840, 140, 540, fill=S.Mix(S.ACCENT, S.UMBER, 0.55)), Rect(BX1 - 200, 840, 140, 540, fill=S.Mix(S.ACCENT, S.UMBER, 0.55))]
    b.back += [Line(220, 1800, 1220, 1800, stroke=S.PAPER, stroke_width=6, opacity=0.4), Ellipse(720, 2150, 260, 110, fill="none", stroke=S.PAPER, stroke_width=6, opacity=0.35)]
    for x in (420, 720, 1020):
        b.back += F.PendantLamp(x, 0, 300, 160)
    b.back += F.Chair(200, 2000, 0.7) + F.Chair(1240, 2000, 0.7, facing=-1)
    _LampPool(b, 720, 1100, 600, 500, 0.22)


def festival(b, rng, notes):
    _Sky(b, S.NIGHT, S.Mix(S.SLATE, S.SEPIA, 0.3))
    _Outdoor(b, rng, horizon=1200, ground=S.Mix(S.UMBER, S.TAN, 0.35))
    b.back += F.Torii(720, 1250, 520, 520)
    # A committee's tent, where the notes name one, in place of the second stall.
    b.back += F.Stall(20, 1700, 420, rng) + (F.Tent(1000, 1700, 420) if re.search(r"\btent\b", notes) else F.Stall(1000, 1700, 420, rng))
    b.back.append(Poly([(560, 1250), (880, 1250), (1200, H), (240, H)], fill=S.Mix(S.TAN, S.PARCHMENT, 0.3), opacity=0.45))
    for k in range(8):
        x = 80 + k * 185
        y = 420 + 50 * ((k - 3.5) / 3.5) ** 2
        b.back += F.Chochin(x, y, 46)
    b.back.append(Path(f"M80 360 Q{W / 2} 500 {W - 80} 360", fill="none", stroke=S.INK, stroke_width=5))
    _LampPool(b, 720, 900, 900, 500, 0.2)
    b.floor = (1900, 2400)


def shop(b, rng, notes):
    _Interior(b, S.Mix(S.SEPIA, S.STEEL, 0.4), floor="tiles", floor_tone=S.Mix(S.UMBER, S.STEEL, 0.3))
    b.back += F.Shelf(BX0 + 20, 600, 440, 860, rng, rows=4, wood=S.TAN) + F.Shelf(BX1 - 460, 600, 440, 860, rng, rows=4, wood=S.TAN)
    b.back += F.Counter(260, 2000, 1180, 340, colour=S.SEPIA)
    b.back += [Rect(560, 1560, 200, 90, fill=S.STEEL, stroke=S.INK, stroke_width=S.LINE)]
    b.back += F.PendantLamp(480, 0, 620) + F.PendantLamp(960, 0, 620)
    _LampPool(b, 720, 1500, 760, 600, 0.24)
    b.floor = (2080, 2400)


def restaurant(b, rng, notes):
    _Interior(b, S.Mix(S.ACCENT, S.SEPIA, 0.7), floor="planks")
    b.back += F.Window(300, 640, 320, 420, rng) + F.Painting(800, 700, 320, 200, rng)
    b.back += F.Counter(BX0, BY1, BX1, 300, colour=S.UMBER)
    # A window table set for two, where the notes name one, is the long one under the window.
    tables = ((540, 1900, 1.0, 900), (1270, 1900, 0.7, 230), (720, 2350, 0.9, 380)) if "window table" in notes else \
        ((380, 1900, 0.8, 336), (1060, 1900, 0.8, 336), (720, 2350, 1.0, 420))
    for cx, y, s, w in tables:
        b.back += F.Table(cx, y, w, s, cloth=True) + F.Chair(cx - w / 2 - 62 * s, y, s) + F.Chair(cx + w / 2 + 62 * s, y, s, facing=-1)
    for x in (380, 720, 1060):
        b.back += F.PendantLamp(x, 0, 640, 180)
    _LampPool(b, 720, 1800, 800, 700, 0.24)
    b.floor = (1950, 2180)


def hospital(b, rng, notes):
    _Interior(b, S.Mix(S.MIST, S.STEEL, 0.4), floor="tiles", floor_tone=S.Mix(S.FOG, S.STEEL, 0.6), wainscot=False)
    b.back += F.Window(700, 640, 420, 480, rng, curtains=False, blinds=True)
    b.back += [Line(260, 580, 620, 580, stroke=S.FOG, stroke_width=10)]
    for k in range(5):
        b.back.append(Rect(260 + k * 72, 590, 70, 840, fill=S.Mix(S.MIST, S.PAPER, 0.4), stroke=S.INK, stroke_width=3, opacity=0.9))
    b.back += F.Bed(820, 1960, 760, 1.0, cover=S.PAPER, rails=True)
    b.back += [Line(1300, 1230, 1300, 2050, stroke=S.FOG, stroke_width=10), Line(1250, 1230, 1350, 1230, stroke=S.FOG, stroke_width=8)]
    # The drip stand's wheeled foot: a bare pole does not stand.
    b.back += [Line(1300, 2040, 1300 + dx, 2050 + dy, stroke=S.FOG, stroke_width=9) for dx, dy in ((-80, 14), (80, 14), (-40, 34), (40, 34))]
    b.back += [Circle(1300 + dx, 2058 + dy, 11, fill=S.INK) for dx, dy in ((-80, 14), (80, 14), (-40, 34), (40, 34))]
    b.hooks["drip_bag"] = (1300, 1236)     # the drip stand's hook: a drip bag of the case hangs here
    b.back += F.Cabinet(320, 1800, 200, 300, colour=S.MIST, drawers=2)
    _LampPool(b, 720, 1300, 800, 900, 0.12)
    b.floor = (2060, 2400)


def studio(b, rng, notes):
    _Interior(b, S.Mix(S.NIGHT, S.STEEL, 0.4), floor="plain", floor_tone=S.Mix(S.INK, S.SLATE, 0.5), wainscot=False)
    b.back += [Path(f"M{BX0 + 60} {BY0 + 40} L{BX1 - 60} {BY0 + 40} L{BX1 - 60} {BY1 + 200} Q720 {BY1 + 260} {BX0 + 60} {BY1 + 200} Z",
                     fill=S.Mix(S.FOG, S.PARCHMENT, 0.3), stroke=S.INK, stroke_width=S.LINE)]
    b.back += F.StageLight(180, 2050, 1.0, aim=1) + F.StageLight(1260, 2050, 1.0, aim=-1)
    b.back += [Line(1000, 2350, 1100, 1900, stroke=S.INK, stroke_width=10), Line(1200, 2350, 1100, 1900, stroke=S.INK, stroke_width=10),
               Rect(1010, 1780, 200, 120, rx=10, fill=S.STEEL, stroke=S.INK, stroke_width=S.LINE), Circle(1010, 1840, 40, fill=S.NIGHT, stroke=S.INK, stroke_width=S.LINE)]
    b.back += F.Chair(620, 1850, 0.8, colour=S.UMBER)
    b.back += F.Desk(470, 2060, 560, 0.8, lamp=False)     # the small desk a monitor or a slip lies on
    if "darkroom" in notes:
        # The darkroom's door in the right wall, a red safelight's glow at its edge;
        # what is taped on it is where the case puts it (never mirrored).
        b.back += [Poly([(1222, 880), (1340, 760), (1340, 1705), (1222, 1484)], fill=S.Mix(S.UMBER, S.INK, 0.3),
                        stroke=S.INK, stroke_width=S.LINE),
                   Poly([(1222, 880), (1236, 866), (1236, 1490), (1222, 1484)], fill=S.ACCENT, opacity=0.55),
                   Circle(1322, 1260, 9, fill=S.PARCHMENT, stroke=S.INK, stroke_width=2)]
        b.fixed = True
    _LampPool(b, 720, 1350, 700, 700, 0.3)
    b.floor = (1950, 2350)


def warehouse(b, rng, notes):
    _Interior(b, S.Mix(S.SLATE, S.FOG, 0.3), floor="plain", floor_tone=S.Mix(S.FOG, S.UMBER, 0.5), wainscot=False, ceiling=S.INK)
    b.back += [Rect(480, 740, 480, 740, fill=S.Mix(S.STEEL, S.FOG, 0.3), stroke=S.INK, stroke_width=S.LINE)]
    for k in range(14):
        b.back.append(Line(480, 760 + k * 52, 960, 760 + k * 52, stroke=S.INK, stroke_width=3, opacity=0.6))
    b.back += F.Crate(BX0 + 10, BY1, 220, 220) + F.Crate(BX0 + 30, BY1 - 220, 180, 180) + F.Crate(BX1 - 240, BY1, 230, 260)
    b.back += F.Crate(40, 2150, 360, 340, colour=S.Mix(S.TAN, S.UMBER, 0.3)) + F.Crate(1080, 2000, 320, 300)
    b.back += [Rect(980, 2010, 400, 40, fill=S.UMBER, stroke=S.INK, stroke_width=S.LINE)]
    for x in (480, 960):
        b.back += F.PendantLamp(x, 0, 440, 200)
    _LampPool(b, 720, 1700, 700, 800, 0.22)


def ship(b, rng, notes):
    if "deck" in notes:
        _Sky(b)
        _Outdoor(b, rng, horizon=1300, ground=S.Mix(S.NIGHT, S.STEEL, 0.3))
        if re.search(r"ship's wall|deck door|deckhouse", notes):
            _DeckWall(b, rng)
            return
        b.back += [Poly([(0, 1500), (W, 1500), (W, H), (0, H)], fill=S.Mix(S.SEPIA, S.TAN, 0.4), stroke=S.INK, stroke_width=S.LINE)]
        for k in range(1, 9):
            b.back.append(Line(-600 + k * 330, H, 200 + k * 130, 1500, stroke=S.INK, stroke_width=3, opacity=0.5))
        b.back += F.Railing(0, 1500, W, 200)
        b.back += _Lifebuoy(1180, 1420, 90, 1300)     # hung on the top rail
        _LampPool(b, 400, 1700, 600, 600, 0.2)
        b.floor = (1900, 2400)
        return
    _Sky(b)
    _Interior(b, S.Mix(S.SEPIA, S.PARCHMENT, 0.25), floor="planks", floor_tone=S.SEPIA)
    b.back += F.Porthole(480, 900, 120) + F.Porthole(960, 900, 120)
    b.back += F.Bed(500, 1900, 640, 0.9, cover=S.Mix(S.STEEL, S.MIST, 0.4)) + F.Desk(1120, 1880, 420, 0.85)
    b.back += F.PendantLamp(720, 0, 420, 160)
    _LampPool(b, 720, 1400, 700, 800, 0.22)
    b.floor = (2000, 2400)


def _DeckWall(b, rng):
    """A rear deck seen from the stern: the ship's white wall across the
    picture with a deck door at each side, notices hang on it; the deck runs
    toward it between two railings with black water beyond them."""
    wall_top, foot = 260, 1460
    sea = S.Mix(S.INK, S.NIGHT, 0.5)
    b.back += [Rect(0, 1250, W, H - 1250, fill=sea),
               Rect(90, wall_top, W - 180, foot - wall_top, fill=S.Mix(S.PAPER, S.FOG, 0.45), stroke=S.INK, stroke_width=S.LINE_HEAVY),
               Rect(60, wall_top - 40, W - 120, 40, fill=S.Mix(S.FOG, S.STEEL, 0.4), stroke=S.INK, stroke_width=S.LINE)]
    b.back += F.Railing(60, wall_top - 40, W - 60, 90, step=70)
    # Rivet seams and two doors, one at each side (a ship is built symmetric).
    for y in range(wall_top + 240, foot, 300):
        b.back.append(Line(90, y, W - 90, y, stroke=S.STEEL, stroke_width=3, opacity=0.5))
    for dx in (150, W - 150 - 200):
        F._Surface("door", dx, dx + 200, 900, foot)
        b.back += [Rect(dx, 900, 200, foot - 900, rx=24, fill=S.Mix(S.STEEL, S.FOG, 0.4), stroke=S.INK, stroke_width=S.LINE),
                   Rect(dx + 30, 950, 140, 120, rx=50, fill="url(#sky)", stroke=S.INK, stroke_width=S.LINE_FINE),
                   Rect(dx + 160 if dx < W / 2 else dx + 20, 1180, 20, 50, rx=6, fill=S.PARCHMENT, stroke=S.INK, stroke_width=2)]
    b.walls.append((90, wall_top, W - 180, foot - wall_top))
    b.back += F.Porthole(720, 420, 56) + F.Porthole(470, 420, 56) + F.Porthole(970, 420, 56)
    # Deck lamps on the wall, warm against the night.
    for lx in (420, 1020):
        b.back += [Rect(lx - 24, 820, 48, 60, rx=10, fill=S.PARCHMENT, stroke=S.INK, stroke_width=S.LINE_FINE)]
        _LampPool(b, lx, 1000, 380, 420, 0.16)
    # The deck, planked, running to the wall between railings.
    deck = [(90, foot), (W - 90, foot), (W + 400, H), (-400, H)]
    b.back.append(Poly(deck, fill=S.Mix(S.SEPIA, S.TAN, 0.4), stroke=S.INK, stroke_width=S.LINE))
    for k in range(1, 10):
        b.back.append(Line(-400 + k * (W + 800) / 10, H, 90 + k * (W - 180) / 10, foot, stroke=S.INK, stroke_width=3, opacity=0.45))
    for side in (-1, 1):
        x_near, x_far = (0, 90) if side < 0 else (W, W - 90)
        for t in range(0, 7):
            y = foot + (H - foot) * t / 6
            x = x_far + (x_near - x_far) * t / 6 + side * 40 * t / 6
            h = 120 + 200 * t / 6
            b.back.append(Rect(x - 6, y - h, 12, h, fill=S.PAPER, stroke=S.INK, stroke_width=2))
        b.back.append(Line(x_far, foot - 120, x_near + side * 40, H - 320, stroke=S.PAPER, stroke_width=14))
    b.ground = foot
    # On the bare wall between the right door and the middle, on its bracket.
    b.back += [Rect(950, 1150, 60, 26, rx=6, fill=S.STEEL, stroke=S.INK, stroke_width=S.LINE_FINE)]
    b.back += _Lifebuoy(980, 1250, 72, 1170)
    b.floor = (1900, 2400)


def _Lifebuoy(cx, cy, r, hook_y):
    """A life ring hanging from a rail or bracket at hook_y by its strap: a
    ring with nothing above it reads as floating."""
    band = r * 0.42
    return [Line(cx - 14, hook_y, cx - 6, cy - r, stroke=S.INK, stroke_width=6),
            Line(cx + 14, hook_y, cx + 6, cy - r, stroke=S.INK, stroke_width=6),
            Circle(cx, cy, r, fill="none", stroke=S.Mix(S.ACCENT, S.PARCHMENT, 0.3), stroke_width=band),
            Circle(cx, cy, r + band / 2, fill="none", stroke=S.INK, stroke_width=4),
            Circle(cx, cy, r - band / 2, fill="none", stroke=S.INK, stroke_width=4)]


def mountain_hut(b, rng, notes):
    _Sky(b, S.SLATE, S.MIST)
    _Interior(b, S.Mix(S.SEPIA, S.UMBER, 0.3), floor="planks", floor_tone=S.UMBER, wainscot=False, ceiling=S.UMBER)
    for k in range(12):
        y = BY0 + 40 + k * 80
        b.back.append(Rect(BX0, y, BX1 - BX0, 70, rx=30, fill=S.Mix(S.SEPIA, S.TAN, 0.25), stroke=S.INK, stroke_width=3))
    b.back += F.Window(760, 700, 320, 360, rng, curtains=False, moon=False)
    b.back += [Rect(300, 1060, 260, 420, fill=S.INK, stroke=S.INK, stroke_width=S.LINE), Rect(340, 1260, 180, 140, fill=S.ACCENT, opacity=0.55),
               Rect(400, 560, 60, 500, fill=S.INK)]
    b.back += F.Table(820, 2100, 560, 0.95, top=S.SEPIA) + F.Chair(470, 2100, 0.9) + F.Chair(1170, 2100, 0.9, facing=-1)
    _LampPool(b, 430, 1330, 500, 500, 0.32)


def library(b, rng, notes):
    _Interior(b, S.Mix(S.SEPIA, S.UMBER, 0.2), floor="planks")
    b.shelved = S.Mix(S.SEPIA, S.UMBER, 0.2)
    b.back += F.Shelf(BX0 + 10, 560, 470, 920, rng, rows=6) + F.Shelf(BX1 - 480, 560, 470, 920, rng, rows=6)
    b.back += F.Shelf(-40, 600, 220, 1500, rng, rows=8) + F.Shelf(W - 180, 600, 220, 1500, rng, rows=8)
    b.back += F.Table(720, 2100, 800, 1.0, top=S.UMBER) + F.Chair(460, 2080, 0.95) + F.Chair(980, 2080, 0.95, facing=-1)
    b.back += F.PendantLamp(720, 0, 1100, 220)
    _LampPool(b, 720, 1900, 650, 500, 0.3)
    b.floor = (2150, 2400)


def theatre(b, rng, notes):
    _Interior(b, S.INK, floor="planks", floor_tone=S.Mix(S.UMBER, S.SEPIA, 0.5), wainscot=False, ceiling=S.INK)
    red = S.Mix(S.ACCENT, S.UMBER, 0.5)
    b.back += [Rect(BX0, BY0, BX1 - BX0, 140, fill=red, stroke=S.INK, stroke_width=S.LINE),
               Path(f"M{BX0} {BY0} L{BX0 + 320} {BY0} Q{BX0 + 200} 1000 {BX0 + 260} {BY1} L{BX0} {BY1} Z", fill=red, stroke=S.INK, stroke_width=S.LINE),
               Path(f"M{BX1} {BY0} L{BX1 - 320} {BY0} Q{BX1 - 200} 1000 {BX1 - 260} {BY1} L{BX1} {BY1} Z", fill=red, stroke=S.INK, stroke_width=S.LINE),
               Rect(0, 1700, W, 60, fill=S.UMBER, stroke=S.INK, stroke_width=S.LINE)]
    for row in range(3):
        y = 1980 + row * 220
        for k in range(7):
            b.back.append(Rect(30 + k * 200, y, 170, 150, rx=30, fill=S.Mix(red, S.INK, 0.2), stroke=S.INK, stroke_width=S.LINE))
    _LampPool(b, 720, 1200, 420, 700, 0.3)
    b.floor = (1480, 1680)


# ---------------------------------------------------------------- outdoors

def garden(b, rng, notes):
    _Sky(b)
    _Outdoor(b, rng, horizon=1100, ground=S.Mix(S.SLATE, S.UMBER, 0.55))
    b.back += [Rect(0, 600, 560, 520, fill=S.Mix(S.SEPIA, S.SLATE, 0.4), stroke=S.INK, stroke_width=S.LINE)] + F.Shoji(40, 680, 460, 420, glow=0.7)
    b.back += F.Hedge(560, 1200, W, 180) + F.Tree(1100, 1250, 0.9, rng)
    b.back += [Ellipse(900, 1800, 380, 140, fill=S.Mix(S.NIGHT, S.MIST, 0.25), stroke=S.INK, stroke_width=S.LINE)]
    for k in range(6):
        b.back.append(Ellipse(300 + k * 90, 1500 + k * 150, 70, 28, fill=S.FOG, stroke=S.INK, stroke_width=3))
    b.back += F.StoneLantern(1250, 2050, 1.0)
    _LampPool(b, 280, 1000, 500, 600, 0.2)


def street(b, rng, notes):
    _Sky(b)
    _Outdoor(b, rng, horizon=1250, ground=S.Mix(S.SLATE, S.INK, 0.3))
    b.back += F.Building(-60, 1300, 500, 900, rng) + F.Building(1000, 1300, 500, 1000, rng, tone=S.Mix(S.SLATE, S.SEPIA, 0.3))
    b.back += F.Building(440, 1250, 560, 420, rng, tone=S.NIGHT, lit=0.2)
    b.back += [Poly([(560, 1250), (880, 1250), (1600, H), (-160, H)], fill=S.Mix(S.STEEL, S.INK, 0.5)),
               Poly([(0, 1300), (560, 1250), (-160, H), (0, H)], fill=S.FOG, opacity=0.4),
               Poly([(W, 1300), (880, 1250), (1600, H), (W, H)], fill=S.FOG, opacity=0.4)]
    for k in range(5):
        t0, t1 = (k / 5) ** 1.6, ((k + 0.5) / 5) ** 1.6
        b.back.append(Poly([(720 - 6 - 30 * t0, 1250 + 1310 * t0), (720 + 6 + 30 * t0, 1250 + 1310 * t0),
                            (720 + 6 + 30 * t1, 1250 + 1310 * t1), (720 - 6 - 30 * t1, 1250 + 1310 * t1)], fill=S.PARCHMENT, opacity=0.5))
    b.back += F.Car(1050, 1800, 620, rng) + F.StreetLamp(180, 2000, 1.2)
    _LampPool(b, 300, 1800, 600, 500, 0.24)


def park(b, rng, notes):
    if "frozen pond" in notes:
        _FrozenPond(b, rng, notes)
        return
    _Sky(b)
    _Outdoor(b, rng, horizon=1200, ground=S.Mix(S.SLATE, S.UMBER, 0.4))
    b.back += F.Tree(180, 1450, 0.9, rng) + F.Tree(1260, 1400, 1.0, rng) + F.Tree(760, 1230, 0.5, rng)
    b.back.append(Poly([(620, 1250), (820, 1250), (1300, H), (160, H)], fill=S.Mix(S.TAN, S.FOG, 0.5), opacity=0.5))
    b.back += F.Bench(1120, 1900, 420, 0.9) + F.StreetLamp(300, 1950, 1.1)
    b.back += [Ellipse(350, 1500, 240, 60, fill=S.Mix(S.NIGHT, S.MIST, 0.3), stroke=S.INK, stroke_width=S.LINE)]
    _LampPool(b, 420, 1800, 600, 500, 0.22)


def _FrozenPond(b, rng, notes):
    """A park's frozen pond seen from its north shore: the far shore with the
    café's lit windows on the horizon, the snow-dusted ice filling the middle,
    one straight line of prints across it, the boat hut and a lamp on the
    near shore. Laid out for the footprints clue: never mirrored."""
    _Sky(b, S.NIGHT, S.Mix(S.SLATE, S.FOG, 0.3))
    _Outdoor(b, rng, horizon=940, ground=S.Mix(S.SLATE, S.FOG, 0.25))
    b.fixed = True
    # The far south shore: trees and the café's warm windows.
    b.back += [Rect(0, 900, W, 60, fill=S.Mix(S.INK, S.SLATE, 0.5))]
    b.back += [Rect(980, 820, 260, 110, fill=S.Mix(S.UMBER, S.SLATE, 0.4), stroke=S.INK, stroke_width=S.LINE_FINE)]
    b.back += [Rect(1000 + 60 * k, 850, 40, 40, fill=S.PARCHMENT, opacity=0.85) for k in range(4)]
    # The ice, pale and dusted with snow, from the far shore to the near one.
    b.back.append(Poly([(0, 960), (W, 960), (W, 1980), (0, 2060)], fill=S.Mix(S.MIST, S.SLATE, 0.4), stroke=S.INK, stroke_width=S.LINE))
    b.back += [Line(rng.uniform(0, W), y, rng.uniform(0, W), y + rng.uniform(-20, 20), stroke=S.PAPER, stroke_width=3, opacity=0.35)
               for y in (rng.uniform(1000, 1950) for _ in range(14))]
    # One straight line of prints from the far shore to this one, past the
    # receipt; the stretch the footprints clue draws itself is left to it so
    # that the line is not doubled there.
    (x0, y0), (x1, y1) = (576, 965), (837, 2000)
    for k in range(34):
        t = k / 33
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        if 1345 < y < 1530:
            continue
        s = 0.5 + 0.6 * t
        b.back.append(Ellipse(x + (10 if k % 2 else -10) * s, y, 9 * s, 15 * s, fill=S.Mix(S.SLATE, S.MIST, 0.4), opacity=0.8))
    # The near north shore: snow, the rowing-boat hut and a lamp.
    b.back.append(Poly([(0, 2060), (W, 1980), (W, H), (0, H)], fill=S.Mix(S.MIST, S.SLATE, 0.62), stroke=S.INK, stroke_width=S.LINE))
    b.back += [Rect(60, 1720, 420, 380, fill=S.Mix(S.SEPIA, S.UMBER, 0.4), stroke=S.INK, stroke_width=S.LINE),
               Poly([(30, 1730), (270, 1580), (510, 1730)], fill=S.Mix(S.UMBER, S.INK, 0.3), stroke=S.INK, stroke_width=S.LINE),
               Rect(200, 1880, 140, 220, fill=S.INK, stroke=S.INK, stroke_width=S.LINE_FINE),
               Poly([(40, 1710), (270, 1570), (500, 1710), (500, 1730), (40, 1730)], fill=S.PAPER, opacity=0.8)]
    b.back += F.StreetLamp(1240, 2150, 1.0)
    _LampPool(b, 1000, 2000, 620, 420, 0.2)
    b.floor = (2150, 2400)


BUILDERS = {name: globals()[name] for name in (
    "living_room", "kitchen", "bedroom", "office", "study", "train", "station", "hotel_room",
    "classroom", "school_hall", "festival", "inn", "shop", "restaurant", "garden", "street",
    "warehouse", "hospital", "studio", "ship", "mountain_hut", "library", "theatre", "park")}


def Build(setting, rng, notes="", camera=None, finish=None):
    """Draws the backdrop of a setting key (unknown keys get the living room),
    or of the particular place its notes name (places.py), seen by the
    camera (camera.Camera; a level eye in the middle when None). Everything
    the backdrop says about where things go is in picture coordinates."""
    from . import places     # places builds on this module's helpers
    b = Backdrop()
    b.camera = camera or C.Camera()
    b.finish = finish
    notes = (notes or "").lower()
    with F.Surfaces() as found, F.Dressed(finish):
        (places.Find(setting, notes) or BUILDERS.get(setting, living_room))(b, rng, notes)
    b.surfaces = found
    if not any('id="sky"' in d for d in b.defs):
        _Sky(b)
    b.windows = Windows(b.back)
    _Frame(b)
    return b


def _Frame(b):
    """What the backdrop says about places moved from the room's frame into
    the picture by its camera. Its drawing (back, light) stays in the frame:
    the picture draws it through camera.Matrix()."""
    cam = b.camera
    b.room = b.ground == BY1 and not b.outdoor
    b._frame_ground = b.ground
    b.floor = (cam.Y(b.floor[0]), min(cam.Y(b.floor[1]), H - 160.0))
    b.ground = cam.Y(b.ground)
    b.windows = [cam.Rect(r) for r in b.windows]
    b.glass = [cam.Rect(r) for r in b.glass]
    b.walls = [cam.Rect(r) for r in b.walls]
    b.surfaces = [(kind, cam.X(x0), cam.X(x1), cam.Y(top), cam.Y(foot)) for kind, x0, x1, top, foot in b.surfaces]
    b.hooks = {k: (cam.X(x), cam.Y(y)) for k, (x, y) in b.hooks.items()}
    if b.outside:
        b.outside = (cam.X(b.outside[0]), cam.Y(b.outside[1]))
    b.edges = {name: tuple((cam.X(x), cam.Y(y)) for x, y in ends) for name, ends in b.edges.items()}
    if b.wall_top:
        frame_top = b.wall_top
        # Read through whichever camera the backdrop has when asked (it is flipped when mirrored).
        b.wall_top = lambda X: b.camera.Y(frame_top(b.camera.FrameX(X)))


_WINDOW = re.compile(r'<rect x="([-\d.]+)" y="([-\d.]+)" width="([\d.]+)" height="([\d.]+)" fill="url\(#sky\)"')


def Windows(elements):
    """The (x, y, w, h) of every window pane drawn in the elements (a rect
    showing the sky smaller than the picture): where a broken window is, a
    room's own window breaks rather than a second one appearing."""
    out = []
    for e in elements:
        for m in _WINDOW.finditer(e):
            x, y, w, h = (float(v) for v in m.groups())
            if w < W * 0.8:
                out.append((x, y, w, h))
    return out
