"""Where each case picture is seen from: one camera per picture, chosen from
what its case text says the place is, so that no two pictures share a
layout (the pipeline's test checks their signatures).

The eye (`vpx`, `vpy`, in the room's frame: camera.py) stands where a
witness of the place would: low on the tatami where one kneels, off to the
side a long narrow room is seen from, close up where the room is small.
The ceiling is either out of the picture ("cut": the top edge cuts the
walls) or shows what such a ceiling has. The interiors fall into kinds of
view (camera.Kind) chosen from the case text: a wall seen close up where
the evidence stands against it, a corner where the room is seen from its
door, the floor from above where the evidence lies on it, a seated or
kneeling eye, a room running on past the picture's edge; alike places
never share a kind (the pipeline's test checks that too).
"""
from .camera import BX0, BX1, W, Camera


def Elevation(vpx=720.0, vpy=1000.0, tilt=0.6, **kw):
    """Close to the back wall: it and what stands against it fill the width."""
    return Camera(vpx=vpx, vpy=vpy, zoom=W / (BX1 - BX0), pan=0.5, tilt=tilt, ceiling="cut", **kw)


def Corner(side, vpy=1000.0, zoom=0.95, tilt=-0.5, ceiling="beams", **kw):
    """The eye at the back wall's left (or right) edge: that side wall gone
    from the picture, the other running long across it."""
    spare = W - W / zoom
    if side == "left":
        vpx, origin = BX0 + 70, BX0 - 40 / zoom
    else:
        vpx, origin = BX1 - 70, BX1 + 40 / zoom - W / zoom
    pan = origin / spare if abs(spare) > 1e-6 else 0.5     # at zoom 1 the crop cannot move
    return Camera(vpx=vpx, vpy=vpy, zoom=zoom, pan=pan, tilt=tilt, ceiling=ceiling, **kw)


def Overhead(vpx=720.0, zoom=1.22, pan=0.5, **kw):
    """The eye high by the ceiling, looking down: the floor fills the picture."""
    return Camera(vpx=vpx, vpy=575.0, zoom=zoom, pan=pan, tilt=1.0, ceiling="cut", **kw)


# (stage, picture) → the camera of that picture.
VIEWS = {
    (1, 1): Corner("right", vpy=1300, ceiling="beams"),                                     # the family room from the broken window's corner
    (2, 1): Camera(vpx=840, vpy=940, zoom=1.08, pan=0.6, tilt=0.95, ceiling="lights", open="right"),      # an open-plan floor under strip lights
    (3, 1): Camera(vpx=560, vpy=1340, zoom=1.1, pan=0.4, tilt=0.95, ceiling="fan"),         # from a diner's seat, the bistro's fan overhead
    (4, 1): Camera(zoom=1.1, pan=0.5, tilt=0.9, ceiling="cut"),                            # down the carriage's aisle
    (5, 1): Camera(vpx=900, vpy=1100, zoom=1.05, pan=0.5, tilt=0.95, ceiling="lights", open="right"),     # from the back of the classroom
    (6, 1): Camera(vpx=700, vpy=1330, zoom=1.25, pan=0.3, tilt=1.0, ceiling="lights"),      # a high-floor room from its low armchair, the city over the bed
    (7, 1): Camera(zoom=1.1, pan=0.2, tilt=0.75, ceiling="sky"),                           # the garden from its gate side
    (8, 1): Corner("right", vpy=1040, ceiling="beams"),                                     # the old shop from its door, under smoked beams
    (9, 1): Corner("right", vpy=980, ceiling="beams"),                   # a writer's study from the door, its window wall running long
    (10, 1): Camera(vpx=620, vpy=900, zoom=1.1, pan=0.4, tilt=0.95, ceiling="beams", open="right"),    # the inn's lobby running on to the corridor
    (10, 2): Camera(vpx=800, vpy=1380, zoom=1.2, pan=0.5, tilt=1.0, ceiling="attic"),     # kneeling in the guest room under the roof
    (11, 1): Camera(zoom=1.15, pan=0.7, tilt=0.55, ceiling="sky"),                         # behind the shrine
    (12, 1): Elevation(vpx=850, vpy=1200, tilt=0.8),                                           # the waiting room's wall of timetables and gates
    (13, 1): Corner("left", vpy=1000, ceiling="lights"),                                    # the ward from its doorway, the bed along the long wall
    (14, 1): Camera(zoom=1.1, pan=0.6, tilt=0.9, ceiling="cut"),                           # down the stacks' aisle
    (15, 1): Camera(vpx=620, vpy=1380, zoom=1.2, pan=0.45, tilt=1.0, ceiling="ducts"),  # low by the tripod, the studio's ducts overhead
    (16, 1): Overhead(vpx=900, pan=0.3),                                                            # the warehouse floor from the gantry
    (17, 1): Camera(vpx=900, vpy=1100, zoom=1.2, pan=0.6, tilt=1.0, ceiling="cut", open="right"),        # a small shared-house room
    (18, 1): Elevation(vpx=640, vpy=1150, tilt=0.7),                                           # the dressing table and its mirror
    (19, 1): Camera(zoom=1.15, tilt=0.9, ceiling="sky"),                                                        # the pond, laid out for its prints
    (20, 1): Camera(zoom=1.1, pan=0.5, tilt=0.35, ceiling="sky"),                          # the rear deck
    (20, 2): Corner("right", vpy=1100, ceiling="beams"),                                     # a cabin from its door, the hull's side running long
    (21, 1): Overhead(vpx=650),                                                 # the hut's floor from the loft ladder
    (22, 1): Corner("right", vpy=1000, ceiling="lights"),                                   # the dance room from its door, the mirror wall running long
    (23, 1): Elevation(vpx=700, vpy=880),                                                  # the noodle counter and its pots
    (24, 1): Camera(zoom=1.08, pan=0.5, tilt=0.6, ceiling="sky"),                          # deep in the alley
    (25, 1): Corner("right", vpy=1000, ceiling="ducts"),                                     # the glass office from its corner
    (26, 1): Overhead(vpx=860),                                                            # the New Year table and the floor round it, from above
    (27, 1): Corner("left", vpy=1080, ceiling="lights"),                                    # a narrow single room from its door
    (28, 1): Camera(vpx=720, vpy=900, zoom=1.0, ceiling="lights"),                         # the teaching kitchen, laid out for its stations
    (29, 1): Camera(zoom=1.08, pan=0.4, tilt=0.9, ceiling="cut"),                          # the compartment
    (30, 1): Camera(zoom=1.12, tilt=0.85, ceiling="sky"),                                                        # the yard, laid out for its gate
    (30, 2): Overhead(vpx=560, window="left"),                                             # the workshop's floor from the stair
    (31, 1): Camera(vpx=800, vpy=800, zoom=1.2, pan=0.55, tilt=1.0, ceiling="cut", open="left"),        # a professor's study, from standing height
    (32, 1): Elevation(vpx=820, vpy=1000, tilt=0.8),                                           # the jeweller's counter and vault wall
    (33, 1): Camera(zoom=1.12, pan=0.35, tilt=0.5, ceiling="sky"),                         # the precinct from the path's side
    (34, 1): Overhead(vpx=720),                                                            # the bath corridor's floor, where the basket and towel lie
    (35, 1): Camera(vpx=620, vpy=1350, zoom=1.0, ceiling="skylight"),                      # the private library from its low chair, the roof light overhead
    (36, 1): Camera(zoom=1.2, pan=0.6, tilt=1.0, ceiling="cut"),                           # under the glass
    (37, 1): Corner("left", vpy=1000, ceiling="lights", window="right"),                     # the cram school's room from its door, its windows running long
    (38, 1): Camera(vpx=850, vpy=1100, zoom=1.3, pan=0.55, tilt=0.6, ceiling="ducts", open="right"),    # close on the art store's racks, under its ducts
    (39, 1): Camera(zoom=1.1, pan=0.4, tilt=0.5, ceiling="cut"),                           # along the platform
    (40, 1): Elevation(vpx=560, vpy=1150, tilt=0.8),                                        # the great hall's hearth wall, the piano before it
    (40, 2): Camera(vpx=880, vpy=1380, zoom=1.22, pan=0.6, tilt=1.0, ceiling="cut"),       # the master's study, low at the desk
}


def For(stage, picture):
    """The camera of a picture; a level middle view under beams for a picture
    the table does not name (the fixture briefs)."""
    return VIEWS.get((stage, picture), Camera())
