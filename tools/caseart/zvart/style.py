"""The shared palette and line weights (content/caseart/STYLE.md explains them).

All colours are hex strings. Line weights are in pixels of the 1440 × 2560
case picture, i.e. twice the 720 × 1280 canvas the game lays out on.
"""

# --- night blues and greys: rooms, skies, shadows -------------------------
INK = "#12161d"        # outlines, deepest shadow
NIGHT = "#1c2430"      # ceilings, night sky, card backs
SLATE = "#2b3645"      # walls in shadow
STEEL = "#46566a"      # lit walls, metal
FOG = "#7d8b99"        # distant things, highlights on metal
MIST = "#b4bec8"       # moonlight, glass

# --- sepia: wood, paper, skin, lamp light ----------------------------------
UMBER = "#2e241b"      # dark wood, floor in shadow
SEPIA = "#5e4a37"      # wood, leather
TAN = "#8f7456"        # light wood, tatami
PARCHMENT = "#c8b28c"  # paper, evidence in lamp light
PAPER = "#e6dac0"      # the lightest tone; chalk, letters, highlights

# --- the one accent ---------------------------------------------------------
ACCENT = "#b0302c"     # blood, a warning, the selected thing in menus; sparingly

# Line weights (picture pixels).
LINE_HEAVY = 6.0       # silhouettes of rooms and furniture
LINE = 4.0             # props and furniture detail
LINE_FINE = 2.5        # texture, seams, wrinkles

# Type (used by the item cards and the contact sheet; the menus use the same).
FONT_TITLE = "Noto Serif CJK JP"
FONT_BODY = "Noto Sans CJK JP"
FONT_LATIN = "DejaVu Serif"

PICTURE_W, PICTURE_H = 1440, 2560   # case picture
ITEM_W, ITEM_H = 512, 512           # evidence card
CHARA_W, CHARA_H = 512, 640         # suspect portrait


def Mix(a, b, t):
    """Returns the colour t of the way from a to b (t in 0..1)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


# Plain colour words used by the briefs, already toned down to sit in the
# palette (noir: nothing is fully saturated except the accent).
_COLOUR_WORDS = {
    "black": "#1e2025", "white": "#d9d4c8", "grey": "#6e737a", "gray": "#6e737a",
    "charcoal": "#34383f", "silver": "#9aa1a8", "navy": "#263650", "blue": "#3c5678",
    "lightblue": "#7f98ae", "sky": "#7f98ae", "teal": "#2f5a5a", "green": "#3e5a40",
    "olive": "#5a5a36", "khaki": "#8a7d58", "beige": "#b3a283", "cream": "#d2c6a6",
    "brown": "#5a4030", "tan": "#8f7456", "camel": "#9a7a52", "red": "#7e2f2b",
    "crimson": "#7e2f2b", "maroon": "#5a2328", "wine": "#5a2328", "burgundy": "#5a2328",
    "pink": "#b08a8a", "purple": "#4e3c5c", "violet": "#5c4a6e", "yellow": "#a8924a",
    "mustard": "#9a8040", "gold": "#a08a4e", "orange": "#9a5c34", "indigo": "#2c3054",
}


def ColourWord(word, fallback=STEEL):
    """Maps a brief's colour word ("dark navy", "light grey") into the palette."""
    if not word:
        return fallback
    words = word.lower().replace("-", " ").split()
    base = None
    for w in reversed(words):
        if w in _COLOUR_WORDS:
            base = _COLOUR_WORDS[w]
            break
    if base is None:
        joined = "".join(words)
        base = _COLOUR_WORDS.get(joined, fallback)
    if "dark" in words or "deep" in words:
        base = Mix(base, INK, 0.35)
    if "light" in words or "pale" in words:
        base = Mix(base, PAPER, 0.35)
    return base
