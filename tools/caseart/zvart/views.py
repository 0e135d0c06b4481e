"""Where each case picture is seen from: one camera per picture, chosen from
what its case text says the place is, so that no two pictures share a
layout (the pipeline's test checks their signatures).

The eye (`vpx`, `vpy`, in the room's frame: camera.py) stands where a
witness of the place would: low on the tatami where one kneels, off to the
side a long narrow room is seen from, close up where the room is small.
The ceiling is either out of the picture ("cut": the top edge cuts the
walls) or shows what such a ceiling has.
"""
from .camera import Camera

# (stage, picture) → the camera of that picture.
VIEWS = {
    (1, 1): Camera(vpx=600, vpy=1260, zoom=1.12, pan=0.3, tilt=0.9, ceiling="beams"),      # kneeling in the family room
    (2, 1): Camera(vpx=840, vpy=940, zoom=1.08, pan=0.6, tilt=0.95, ceiling="lights", open="right"),      # an open-plan floor under strip lights
    (3, 1): Camera(vpx=560, vpy=1060, zoom=1.1, pan=0.4, tilt=0.95, ceiling="fan"),         # a bistro's ceiling fan
    (4, 1): Camera(zoom=1.1, pan=0.5, tilt=0.9, ceiling="cut"),                            # down the carriage's aisle
    (5, 1): Camera(vpx=900, vpy=1100, zoom=1.05, pan=0.5, tilt=0.95, ceiling="lights", open="right"),     # from the back of the classroom
    (6, 1): Camera(vpx=700, vpy=1150, zoom=1.1, pan=0.5, tilt=0.9, ceiling="lights"),      # a high-floor room under its downlights
    (7, 1): Camera(zoom=1.1, pan=0.2, tilt=0.75, ceiling="sky"),                           # the garden from its gate side
    (8, 1): Camera(vpx=820, vpy=1040, zoom=1.12, pan=0.55, tilt=0.95, ceiling="beams"),    # an old shop's smoked beams
    (9, 1): Camera(vpx=520, vpy=1000, zoom=1.24, pan=0.25, tilt=1.0, ceiling="cut"),       # a writer's cramped study
    (10, 1): Camera(vpx=620, vpy=900, zoom=1.1, pan=0.4, tilt=0.95, ceiling="beams"),       # the inn's timbered lobby
    (10, 2): Camera(vpx=800, vpy=1150, zoom=1.05, pan=0.5, tilt=0.95, ceiling="attic"),     # the guest room under the roof
    (11, 1): Camera(zoom=1.15, pan=0.7, tilt=0.55, ceiling="sky"),                         # behind the shrine
    (12, 1): Camera(vpx=850, vpy=1200, zoom=1.15, pan=0.6, tilt=0.9, ceiling="beams"),     # a wooden station's rafters
    (13, 1): Camera(vpx=560, vpy=950, zoom=0.9, pan=0.5, tilt=0.6, ceiling="lights"),     # the ward from its doorway
    (14, 1): Camera(zoom=1.1, pan=0.6, tilt=0.9, ceiling="cut"),                           # down the stacks' aisle
    (15, 1): Camera(vpx=620, vpy=1000, zoom=1.08, pan=0.45, tilt=0.95, ceiling="ducts"),    # a studio's bare ducts
    (16, 1): Camera(vpx=900, vpy=1250, zoom=1.0, ceiling="beams"),                         # the warehouse's trusses, seen from the floor
    (17, 1): Camera(vpx=900, vpy=1100, zoom=1.2, pan=0.6, tilt=1.0, ceiling="cut", open="right"),        # a small shared-house room
    (18, 1): Camera(vpx=640, vpy=1150, zoom=1.22, pan=0.0, tilt=1.0, ceiling="cut"),       # close in a dressing room, the wings at its side
    (19, 1): Camera(ceiling="sky"),                                                        # the pond, laid out for its prints
    (20, 1): Camera(zoom=1.1, pan=0.5, tilt=0.35, ceiling="sky"),                          # the rear deck
    (20, 2): Camera(vpx=850, vpy=1100, zoom=1.12, pan=0.55, tilt=0.95, ceiling="beams"),   # a cabin under the deck beams
    (21, 1): Camera(vpx=650, vpy=1100, zoom=1.05, pan=0.45, tilt=0.95, ceiling="attic"),   # a hut's roof
    (22, 1): Camera(vpx=900, vpy=1000, zoom=1.05, pan=0.5, tilt=0.95, ceiling="lights"),    # the dance room's lights
    (23, 1): Camera(vpx=700, vpy=880, zoom=1.1, pan=0.5, tilt=0.95, ceiling="ducts"),      # a noodle kitchen's hood ducts
    (24, 1): Camera(zoom=1.08, pan=0.5, tilt=0.6, ceiling="sky"),                          # deep in the alley
    (25, 1): Camera(vpx=880, vpy=1000, zoom=1.0, ceiling="ducts"),                             # the glass office's open services
    (26, 1): Camera(vpx=860, vpy=1300, zoom=1.0, ceiling="beams"),                         # kneeling at the New Year table
    (27, 1): Camera(vpx=520, vpy=1080, zoom=0.85, pan=0.5, tilt=0.5, ceiling="lights"),       # a narrow single room
    (28, 1): Camera(vpx=720, vpy=900, zoom=1.0, ceiling="lights"),                         # the teaching kitchen, laid out for its stations
    (29, 1): Camera(zoom=1.08, pan=0.4, tilt=0.9, ceiling="cut"),                          # the compartment
    (30, 1): Camera(ceiling="sky"),                                                        # the yard, laid out for its gate
    (30, 2): Camera(vpx=560, vpy=1150, zoom=1.1, pan=0.35, tilt=0.95, ceiling="beams", window="left"),    # the workshop's rafters
    (31, 1): Camera(vpx=800, vpy=800, zoom=1.2, pan=0.55, tilt=1.0, ceiling="cut", open="left"),        # a professor's study, from standing height
    (32, 1): Camera(vpx=820, vpy=1000, zoom=1.1, pan=0.55, tilt=0.95, ceiling="lights"),    # a jeweller's downlights
    (33, 1): Camera(zoom=1.12, pan=0.35, tilt=0.5, ceiling="sky"),                         # the precinct from the path's side
    (34, 1): Camera(vpx=720, vpy=1050, zoom=0.88, pan=0.5, tilt=0.6, ceiling="beams"),     # down the bath corridor
    (35, 1): Camera(vpx=620, vpy=1150, zoom=1.0, ceiling="skylight"),                      # the private library's roof light
    (36, 1): Camera(zoom=1.2, pan=0.6, tilt=1.0, ceiling="cut"),                           # under the glass
    (37, 1): Camera(vpx=560, vpy=1000, zoom=1.12, pan=0.4, tilt=0.95, ceiling="lights", open="left", window="right"),    # the cram school's strip lights
    (38, 1): Camera(vpx=850, vpy=1100, zoom=1.05, pan=0.55, tilt=0.95, ceiling="ducts", open="right"),    # the art store's ducts
    (39, 1): Camera(zoom=1.1, pan=0.4, tilt=0.5, ceiling="cut"),                           # along the platform
    (40, 1): Camera(vpx=560, vpy=1150, zoom=1.0, ceiling="beams"),                         # the great hall's coffered ceiling
    (40, 2): Camera(vpx=880, vpy=1250, zoom=1.22, pan=0.6, tilt=1.0, ceiling="cut"),       # the master's study, close
}


def For(stage, picture):
    """The camera of a picture; a level middle view under beams for a picture
    the table does not name (the fixture briefs)."""
    return VIEWS.get((stage, picture), Camera())
