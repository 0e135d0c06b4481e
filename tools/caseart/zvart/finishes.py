"""What each room is made of: its walls, floor, window dressing and pictures,
and the near thing it is seen past, one set per case picture, so that no two
rooms read as one stage set repainted (the pipeline's test checks that no two
share a set).

The builders in rooms.py and places.py say what stands in a room; the finish
says what its surfaces are. A picture the table does not name (an outdoor
place, the fixture briefs) keeps the builder's own surfaces.
"""
from dataclasses import dataclass

from . import style as S

WALLS = ("plaster", "wallpaper", "panelling", "tiles", "concrete", "brick")
FLOORS = ("", "planks", "tiles", "carpet", "linoleum", "tatami", "plain")
WINDOWS = ("", "curtains", "sheer", "blinds", "shoji", "sash", "frosted", "bare")
ART = ("", "landscape", "portrait", "prints", "none")
# The near thing the room is seen past (foreground.py), and what lies on the
# floor nearest the eye where a corner or overhead view would leave it bare.
FRONTS = ("", "jamb", "curtain", "pillar", "shoji", "sofa", "counter", "railing", "noren")
RUGS = ("", "rug", "runner", "mat", "duckboard", "pallet")


@dataclass(frozen=True)
class Finish:
    wall: str = "plaster"
    floor: str = ""          # "" keeps the builder's floor
    boards: int = 9          # planks across the back wall's width: wide boards are few
    window: str = ""         # "" keeps the builder's dressing
    art: str = ""            # "" keeps the builder's pictures, "none" takes them down
    tone: str = ""           # a palette tone the walls lean toward, for a spread from room to room
    floor_tone: str = ""     # the same for the floor
    front: str = ""
    side: str = "left"       # where a side front (jamb, curtain, pillar, shoji) stands in the picture
    rug: str = ""

    def Set(self):
        """What a player compares between two rooms."""
        return (self.wall, self.floor, self.window, self.art)


F = Finish
# (stage, picture) → the finish of that picture's room.
FINISHES = {
    (1, 1): F("plaster", "tatami", window="sash", art="none", tone=S.PARCHMENT, front="shoji", side="left", rug="rug"),
    (2, 1): F("concrete", "carpet", window="blinds", art="none", floor_tone=S.SLATE, front="jamb", side="left"),
    (3, 1): F("wallpaper", "planks", 14, window="curtains", art="landscape", floor_tone=S.SEPIA, front="curtain", side="left"),
    (5, 1): F("plaster", "linoleum", window="sash", art="none", tone=S.MIST, floor_tone=S.TAN, front="jamb", side="right"),
    (6, 1): F("wallpaper", "carpet", window="curtains", art="prints", tone=S.SEPIA, floor_tone=S.Mix(S.ACCENT, S.UMBER, 0.75), front="sofa"),
    (8, 1): F("panelling", "planks", 6, window="bare", art="none", tone=S.UMBER, floor_tone=S.UMBER, front="counter", rug="runner"),
    (9, 1): F("wallpaper", "planks", 12, window="sash", art="portrait", tone=S.SLATE, front="jamb", side="left", rug="rug"),
    (10, 1): F("panelling", "planks", 5, window="shoji", art="none", tone=S.TAN, floor_tone=S.Mix(S.SEPIA, S.TAN, 0.4), front="pillar", side="left"),
    (10, 2): F("plaster", "tatami", window="frosted", art="none", tone=S.Mix(S.TAN, S.PARCHMENT, 0.5), front="shoji", side="right"),
    (12, 1): F("panelling", "planks", 7, window="sash", art="none", tone=S.SEPIA),
    (13, 1): F("plaster", "linoleum", window="frosted", art="prints", tone=S.MIST, floor_tone=S.Mix(S.MIST, S.STEEL, 0.6), front="jamb", side="left", rug="mat"),
    (15, 1): F("concrete", "plain", window="bare", art="none", tone=S.FOG, front="curtain", side="right"),
    (16, 1): F("brick", "plain", window="frosted", art="none", tone=S.SEPIA, floor_tone=S.Mix(S.FOG, S.UMBER, 0.5), front="railing", rug="pallet"),
    (17, 1): F("wallpaper", "planks", 11, window="sheer", art="prints", tone=S.PARCHMENT, floor_tone=S.TAN, front="jamb", side="left"),
    (18, 1): F("plaster", "linoleum", window="bare", art="prints", tone=S.Mix(S.ACCENT, S.SEPIA, 0.8), front="curtain", side="right"),
    (20, 2): F("panelling", "planks", 13, window="bare", art="landscape", tone=S.Mix(S.TAN, S.PAPER, 0.3), front="jamb", side="left", rug="rug"),
    (21, 1): F("panelling", "planks", 4, window="sash", art="prints", tone=S.Mix(S.SEPIA, S.UMBER, 0.5), floor_tone=S.SEPIA, front="railing", rug="mat"),
    (22, 1): F("plaster", "planks", 16, window="frosted", art="none", tone=S.PAPER, floor_tone=S.TAN, front="pillar", side="left", rug="mat"),
    (23, 1): F("tiles", "tiles", window="bare", art="none", tone=S.PAPER, front="noren"),
    (25, 1): F("concrete", "carpet", window="blinds", art="prints", tone=S.NIGHT, floor_tone=S.Mix(S.SLATE, S.INK, 0.4), front="pillar", side="left", rug="rug"),
    (26, 1): F("plaster", "tatami", window="shoji", art="landscape", tone=S.Mix(S.PARCHMENT, S.ACCENT, 0.12), front="", rug="mat"),
    (27, 1): F("wallpaper", "carpet", window="sheer", art="prints", tone=S.FOG, floor_tone=S.Mix(S.STEEL, S.UMBER, 0.5), front="jamb", side="left", rug="runner"),
    (28, 1): F("tiles", "tiles", window="frosted", art="none", tone=S.MIST, front="counter"),
    (30, 2): F("plaster", "plain", window="sash", art="none", tone=S.Mix(S.TAN, S.PARCHMENT, 0.4), floor_tone=S.Mix(S.FOG, S.SEPIA, 0.5), front="railing", rug="duckboard"),
    (31, 1): F("panelling", "planks", 6, window="sash", art="portrait", tone=S.Mix(S.SEPIA, S.ACCENT, 0.2), front="jamb", side="right"),
    (32, 1): F("wallpaper", "tiles", window="bare", art="none", tone=S.Mix(S.PARCHMENT, S.STEEL, 0.3), floor_tone=S.Mix(S.PAPER, S.FOG, 0.5)),
    (34, 1): F("panelling", "planks", 8, window="frosted", art="none", tone=S.TAN, floor_tone=S.Mix(S.TAN, S.UMBER, 0.3), front="noren", rug="duckboard"),
    (35, 1): F("wallpaper", "planks", 15, window="curtains", art="portrait", tone=S.Mix(S.ACCENT, S.UMBER, 0.7), front="curtain", side="left"),
    (37, 1): F("plaster", "linoleum", window="blinds", art="none", tone=S.Mix(S.MIST, S.PARCHMENT, 0.5), floor_tone=S.Mix(S.STEEL, S.FOG, 0.5), front="jamb", side="left", rug="mat"),
    (38, 1): F("brick", "plain", window="bare", art="none", tone=S.STEEL, front="pillar", side="right"),
    (40, 1): F("panelling", "planks", 10, window="curtains", art="portrait", tone=S.UMBER, floor_tone=S.Mix(S.SEPIA, S.UMBER, 0.3), front="curtain", side="left"),
    (40, 2): F("wallpaper", "carpet", window="sash", art="portrait", tone=S.Mix(S.SLATE, S.ACCENT, 0.15), floor_tone=S.Mix(S.ACCENT, S.INK, 0.7), front="sofa"),
}
del F


def For(stage, picture):
    """The finish of a picture's room; None where the builder's own surfaces stand."""
    return FINISHES.get((stage, picture))
