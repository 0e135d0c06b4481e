"""Where a picture is seen from: the eye inside the room and the part of the
room the picture shows.

A builder draws its place in the room's own frame: a one-point room whose
back wall is the rectangle BX0..BX1 × BY0..BY1. The camera says where the
eye stands (the vanishing point `vpx, vpy`, somewhere on that back wall:
off to one side, high near the ceiling or low near the floor), what the
ceiling shows where it is in view (beams, lights, a fan, a skylight, ducts,
an attic's sloping roof), and how the frame is cropped into the picture
(`zoom` ≥ 1, `pan` and `tilt` from 0 to 1 say which part is kept). What
places things reads the camera, so that a thing stands on the floor and
hangs on the wall of the room as it is drawn.
"""
from dataclasses import dataclass, replace

from . import style as S

W, H = S.PICTURE_W, S.PICTURE_H
# The back wall in the room's frame.
BX0, BY0, BX1, BY1 = 230, 520, 1210, 1480

# What a ceiling in view shows: never a bare band.
CEILINGS = ("cut", "beams", "lights", "fan", "skylight", "ducts", "attic")
# A "cut" ceiling shows at most this much above the back wall: the top edge cuts the walls.
CUT_BAND = 130


@dataclass(frozen=True)
class Camera:
    vpx: float = 720.0
    vpy: float = 1000.0
    zoom: float = 1.0
    pan: float = 0.5
    tilt: float = 0.5
    ceiling: str = "beams"
    open: str = ""           # "left" or "right": no wall on that side, the room runs on past the picture's edge
    window: str = ""         # "left" or "right": a window in that side wall, the light from the side
    flip: bool = False       # the backdrop is drawn mirrored (scene.Mirrored)

    # ------------------------------------------------------------ frame → picture

    def _Origin(self):
        return self.pan * (W - W / self.zoom), self.tilt * (H - H / self.zoom)

    def X(self, x):
        """Picture x of frame x."""
        v = self.zoom * (x - self._Origin()[0])
        return W - v if self.flip else v

    def Y(self, y):
        """Picture y of frame y."""
        return self.zoom * (y - self._Origin()[1])

    def FrameX(self, X):
        """Frame x of picture X."""
        v = W - X if self.flip else X
        return v / self.zoom + self._Origin()[0]

    def FrameY(self, Y):
        return Y / self.zoom + self._Origin()[1]

    def Rect(self, r):
        """A frame rectangle (x, y, w, h) in the picture, before any mirroring."""
        x, y, w, h = r
        x0, y0 = self._Origin()
        return (self.zoom * (x - x0), self.zoom * (y - y0), w * self.zoom, h * self.zoom)

    def Matrix(self):
        """The SVG transform that draws the frame into the picture (unmirrored)."""
        x0, y0 = self._Origin()
        z = self.zoom
        return f"matrix({z:.4f} 0 0 {z:.4f} {-z * x0:.1f} {-z * y0:.1f})"

    def Flipped(self):
        return replace(self, flip=not self.flip)

    # ------------------------------------------------------------ the room's lines, in the frame

    def TopAt(self, x):
        """Frame y where wall meets ceiling at frame x: the back wall's top,
        and along each side wall the line from its corner away from the eye."""
        if x < BX0 and self.open != "left":
            return BY0 - (BX0 - x) * (self.vpy - BY0) / (self.vpx - BX0)
        if x > BX1 and self.open != "right":
            return BY0 - (x - BX1) * (self.vpy - BY0) / (BX1 - self.vpx)
        return BY0

    def FootAt(self, x):
        """Frame y where wall meets floor at frame x."""
        if x < BX0 and self.open != "left":
            return BY1 + (BX0 - x) * (BY1 - self.vpy) / (self.vpx - BX0)
        if x > BX1 and self.open != "right":
            return BY1 + (x - BX1) * (BY1 - self.vpy) / (BX1 - self.vpx)
        return BY1

    # ------------------------------------------------------------ in the picture

    def Back(self):
        """The back wall (x0, y0, x1, y1) in the picture, x0 < x1: on an
        open side it runs on to the picture's edge."""
        a = self.X(-W if self.open == "left" else BX0)
        b = self.X(2 * W if self.open == "right" else BX1)
        return min(a, b), self.Y(BY0), max(a, b), self.Y(BY1)

    def OnBack(self, X):
        x0, _y0, x1, _y1 = self.Back()
        return x0 < X < x1

    def WallTop(self, X):
        """Picture y where wall meets ceiling above picture x."""
        return self.Y(self.TopAt(self.FrameX(X)))

    def FloorEdge(self, X):
        """Picture y where the floor begins at picture x."""
        return self.Y(self.FootAt(self.FrameX(X)))

    def Depth(self, Y):
        """Scale of a thing standing on the floor at picture y: the frame's
        depth at that point, enlarged as the picture is."""
        y = self.FrameY(Y)
        return self.zoom * max(0.35, 0.45 + 0.55 * (y - BY1) / (H - BY1))

    def CeilingShown(self):
        """Whether more of the ceiling than a sliver is inside the picture."""
        return self.Y(BY0) >= CUT_BAND

    def SideWalls(self):
        """How wide the left and right side walls stand in the picture (0 where
        the wall is out of the picture or the room runs on past that edge)."""
        x0, _y0, x1, _y1 = self.Back()
        return max(0.0, min(float(W), x0)), max(0.0, W - max(0.0, x1))

    def Kind(self):
        """The kind of view, as a player sees the picture's composition:
        "elevation"  the wall and what stands against it fill the width, no side wall;
        "corner"     the eye at one edge: one side wall gone, the other running long;
        "open"       one side open, the room running on past the picture's edge;
        "overhead"   the eye high, looking down onto a floor that fills the picture;
        "kneeling"   the eye low, near the floor, the room rising over it;
        "deep"       standing far back, the whole room small and long before the eye;
        "box"        the room faced from its middle."""
        left, right = self.SideWalls()
        x0, y0, x1, y1 = self.Back()
        height = (self.Y(self.vpy) - y0) / (y1 - y0)
        if left == 0 and right == 0:
            return "elevation"
        if min(left, right) < W * 0.1 and max(left, right) > W * 0.3:
            return "corner"
        if self.open:
            return "open"
        if height < 0.25:
            return "overhead"
        if height > 0.75:
            return "kneeling"
        if self.zoom < 0.95:
            return "deep"
        return "box"

    def Signature(self):
        """What tells one view from another at a glance: where the eye is
        (left, middle, right; high, level, low), how close, and the ceiling."""
        x0, y0, x1, y1 = self.Back()
        vx, vy = self.X(self.vpx), self.Y(self.vpy)
        side = "left" if vx < W * 0.42 else "right" if vx > W * 0.58 else "middle"
        height = (vy - y0) / (y1 - y0)
        eye = "high" if height < 0.38 else "low" if height > 0.62 else "level"
        near = "near" if self.zoom >= 1.18 else "mid" if self.zoom >= 1.06 else "far" if self.zoom >= 0.95 else "deep"
        walls = {"": "two walls", "left": "right wall only", "right": "left wall only"}[self.open]
        if self.flip and self.open:
            walls = {"right wall only": "left wall only", "left wall only": "right wall only"}[walls]
        return (self.Kind(), side, eye, near, self.ceiling if self.CeilingShown() else "cut", walls)
