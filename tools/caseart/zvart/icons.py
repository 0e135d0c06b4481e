"""Evidence objects from the vendored Fluent Emoji Flat set, in the game's look.

The set (MIT, Microsoft; content/caseart/icons/) draws a thousand everyday
objects in one flat style. `Find` maps a brief's `prop` to the icon that is
the object its name says; `Draw` restyles it: every colour is toned down and
pulled into the palette, and the silhouette gets the ink outline of the
other props. Props whose clue lies in a hand-drawn detail (a broken pane,
footprints, a ladder's legs, a door's bolt) are not here: evidence.py draws
them.
"""
import colorsys
import json
import re
from functools import lru_cache
from pathlib import Path

from . import style as S
from .svg import Circle, Ellipse, Group, PolyLine
from .svg import Path as SvgPath

ICON_FILE = Path(__file__).resolve().parents[3] / "content/caseart/icons/fluent-emoji-flat.json"

# Prop words (a regular expression on the brief's `prop`) → icon. First match
# wins, so the more specific names come first.
PROP_ICONS = [
    (r"shiba|\bdog\b|puppy", "dog"),
    (r"sheet music|\bscore\b", "musical-score"),
    (r"\bapple\b(?<!candy apple)", "red-apple"),
    (r"memo pad|notepad", "spiral-notepad"),
    (r"document folder|\bfolder\b|\bfile\b", "file-folder"),
    (r"clipboard", "clipboard"),
    (r"ledger|logbook|log book|account book|guest register|register\b", "ledger"),
    (r"class diary|\bdiary\b|notebook", "notebook"),
    (r"^book$|\bnovel\b", "closed-book"),
    (r"smartphone|mobile|cell ?phone", "mobile-phone"),
    (r"rotary telephone|^telephone$", "telephone"),
    (r"computer monitor|desktop computer", "desktop-computer"),
    (r"laptop", "laptop"),
    (r"wine glass", "wine-glass"),
    (r"tumbler|whisky glass", "tumbler-glass"),
    (r"vial|test tube", "test-tube"),
    (r"sake bottle|sake pitcher|tokkuri", "sake"),
    (r"teapot", "teapot"),
    (r"soba bowl|soup bowl|rice bowl|\bbowl\b", "bowl-with-spoon"),
    (r"bento", "bento-box"),
    (r"umbrella", "closed-umbrella"),
    (r"wristwatch|\bwatch\b", "watch"),
    (r"pendulum clock|mantel clock", "mantelpiece-clock"),
    (r"alarm clock", "alarm-clock"),
    (r"trophy", "trophy"),
    (r"statuette|figurine", "bird"),
    (r"mallet|hammer", "hammer"),
    (r"digital camera|^camera$", "camera"),
    (r"coat|jacket", "coat"),
    (r"robe|costume|kimono", "kimono"),
    (r"key card|commuter pass|\bic card\b", "credit-card"),
    (r"business card|bed card|name card|id card", "identification-card"),
    (r"wooden tag|\btag\b|label", "label"),
    (r"deposit slip|receipt", "receipt"),
    (r"repair ticket|\bticket\b", "ticket"),
    (r"pill case|pill box|pills?\b|tablet", "pill"),
    (r"glove", "gloves"),
    (r"broom", "broom"),
    (r"wastebasket|rubbish bin|waste bin|trash", "wastebasket"),
    (r"cardboard box|parcel|package", "package"),
    (r"scissors|shears", "scissors"),
    (r"kitchen knife|\bknife\b", "kitchen-knife"),
    (r"\bkey\b", "old-key"),
    (r"envelope", "envelope"),
    (r"newspaper", "rolled-up-newspaper"),
    (r"candle", "candle"),
    (r"flashlight|torch", "flashlight"),
    (r"scarf", "scarf"),
    (r"necktie|\btie\b", "necktie"),
    (r"lipstick", "lipstick"),
    (r"syringe", "syringe"),
    (r"\bring\b", "ring"),
    (r"handbag|\bpurse\b", "handbag"),
    (r"briefcase", "briefcase"),
    (r"suitcase|luggage", "luggage"),
    (r"screwdriver", "screwdriver"),
    (r"wrench|spanner", "wrench"),
]

# Ordinary things to lie beside the evidence (decoys.py), each with the
# evidence.py family of its kind, so that a decoy is never of the kind a
# case's items are. Each pool holds what belongs to one kind of place: a
# kitchen's bowls, a desk's pens, a workshop's tools, a traveller's bags, a
# shop's goods; a name keeps one kind in every pool it is in.
DECOY_ICONS = {
    "indoor": [("closed-book", "book"), ("green-book", "book"), ("hot-beverage", "cup"), ("envelope", "envelope"),
               ("glasses", "glasses"), ("pen", "pen"), ("package", "box"), ("lotion-bottle", "bottle"),
               ("newspaper", "letter"), ("framed-picture", "photo"), ("shopping-bags", "bag")],
    "kitchen": [("bowl-with-spoon", "dish"), ("tumbler-glass", "glass"), ("fork-and-knife", "cutlery"),
                ("spoon", "cutlery"), ("salt", "shaker"), ("honey-pot", "jar"), ("egg", "egg"), ("cooking", "pan"),
                ("teacup-without-handle", "cup"), ("bread", "loaf_cake"), ("package", "box")],
    "noodles": [("bowl-with-spoon", "dish"), ("chopsticks", "cutlery"), ("salt", "shaker"), ("egg", "egg"),
                ("teacup-without-handle", "cup"), ("tumbler-glass", "glass"), ("cooking", "pan"), ("package", "box")],
    "bistro": [("fork-and-knife", "cutlery"), ("spoon", "cutlery"), ("tumbler-glass", "glass"), ("salt", "shaker"),
               ("baguette-bread", "loaf_cake"), ("bowl-with-spoon", "dish"), ("honey-pot", "jar")],
    "office": [("pen", "pen"), ("pencil", "pen"), ("paperclip", "clip"), ("green-book", "book"), ("computer-mouse", "mouse"),
               ("spiral-calendar", "calendar"), ("hot-beverage", "cup"), ("glasses", "glasses"), ("card-file-box", "box"),
               ("potted-plant", "vase")],
    "school": [("pencil", "pen"), ("straight-ruler", "ruler"), ("triangular-ruler", "ruler"), ("closed-book", "book"),
               ("green-book", "book"), ("books", "book"), ("backpack", "bag"), ("paperclip", "clip"), ("abacus", "abacus")],
    "books": [("books", "book"), ("closed-book", "book"), ("green-book", "book"), ("bookmark-tabs", "card"),
              ("glasses", "glasses"), ("pencil", "pen"), ("card-file-box", "box")],
    "study": [("books", "book"), ("closed-book", "book"), ("glasses", "glasses"), ("pen", "pen"), ("scroll", "letter"),
              ("framed-picture", "photo"), ("hourglass-done", "hourglass"), ("envelope", "envelope")],
    "hospital": [("thermometer", "thermometer"), ("adhesive-bandage", "bandage"), ("lotion-bottle", "bottle"),
                 ("roll-of-paper", "roll"), ("closed-book", "book"), ("glasses", "glasses"), ("spiral-calendar", "calendar")],
    "workshop": [("wrench", "tool"), ("screwdriver", "tool"), ("package", "box"), ("bucket", "bucket"), ("wood", "wood"),
                 ("gloves", "glove"), ("broom", "broom"), ("toolbox", "toolbox"), ("knot", "rope")],
    "market": [("fish", "fish"), ("bucket", "bucket"), ("package", "box"), ("gloves", "glove"), ("knot", "rope"),
               ("wood", "wood")],
    "pottery": [("amphora", "vase"), ("teacup-without-handle", "cup"), ("bowl-with-spoon", "dish"), ("sponge", "sponge"),
                ("bucket", "bucket"), ("wood", "wood")],
    "photo": [("film-frames", "film"), ("light-bulb", "bulb"), ("framed-picture", "photo"), ("package", "box"),
              ("pencil", "pen"), ("scissors", "scissors")],
    "antiques": [("amphora", "vase"), ("teapot", "pot"), ("teacup-without-handle", "cup"), ("bell", "bell"),
                 ("framed-picture", "photo"), ("hourglass-done", "hourglass"), ("scroll", "letter")],
    "jeweller": [("wrapped-gift", "box"), ("watch", "watch"), ("ribbon", "ribbon"), ("shopping-bags", "bag"),
                 ("glasses", "glasses"), ("pen", "pen")],
    "theatre": [("lipstick", "lipstick"), ("womans-hat", "hat"), ("folding-hand-fan", "fan"), ("mirror", "mirror"),
                ("ribbon", "ribbon"), ("scroll", "letter")],
    "dance": [("running-shoe", "shoe"), ("backpack", "bag"), ("headphone", "headphone"), ("cup-with-straw", "bottle"),
              ("socks", "sock")],
    "bath": [("soap", "soap"), ("sponge", "sponge"), ("lotion-bottle", "bottle"), ("basket", "basket"),
             ("folding-hand-fan", "fan"), ("teacup-without-handle", "cup")],
    "greenhouse": [("seedling", "seedling"), ("herb", "seedling"), ("potted-plant", "vase"), ("gloves", "glove"),
                   ("bucket", "bucket"), ("basket", "basket")],
    "travel": [("luggage", "suitcase"), ("rolled-up-newspaper", "letter"), ("closed-umbrella", "umbrella"),
               ("billed-cap", "hat"), ("shopping-bags", "bag"), ("backpack", "bag"), ("bento-box", "dish"),
               ("rice-ball", "food")],
    "deck": [("knot", "rope"), ("billed-cap", "hat"), ("bucket", "bucket"), ("luggage", "suitcase"),
             ("rolled-up-newspaper", "letter")],
    "room": [("glasses", "glasses"), ("closed-book", "book"), ("hot-beverage", "cup"), ("potted-plant", "vase"),
             ("framed-picture", "photo"), ("yarn", "thread"), ("newspaper", "letter"), ("green-book", "book")],
    "hotel": [("glasses", "glasses"), ("closed-book", "book"), ("womans-hat", "hat"), ("lotion-bottle", "bottle"),
              ("shopping-bags", "bag"), ("luggage", "suitcase")],
    "japanese": [("teacup-without-handle", "cup"), ("teapot", "pot"), ("tangerine", "fruit"), ("folding-hand-fan", "fan"),
                 ("rice-cracker", "food"), ("closed-book", "book")],
    "hut": [("gloves", "glove"), ("wood", "wood"), ("hot-beverage", "cup"), ("flashlight", "torch"),
            ("canned-food", "can"), ("socks", "sock"), ("candle", "candle")],
    "festival": [("folding-hand-fan", "fan"), ("dango", "food"), ("wind-chime", "bell"), ("rock", "stone"),
                 ("basket", "basket"), ("bucket", "bucket")],
    "street": [("carrot", "vegetable"), ("onion", "vegetable"), ("potato", "vegetable"), ("canned-food", "can"),
               ("package", "box"), ("closed-umbrella", "umbrella"), ("shopping-bags", "bag")],
    "garden": [("rock", "stone"), ("wood", "wood"), ("bucket", "bucket"), ("basket", "basket"), ("gloves", "glove"),
               ("seedling", "seedling"), ("fallen-leaf", "leaf")],
    "outdoor": [("rock", "stone"), ("fallen-leaf", "leaf"), ("package", "box"), ("closed-umbrella", "umbrella"),
                ("billed-cap", "hat"), ("wood", "wood"), ("bucket", "bucket"), ("basket", "basket"),
                ("shopping-bags", "bag"), ("maple-leaf", "leaf")],
}

# What lies on a floor or the ground indoors: never a cup, a pen or a fruit.
FLOOR_KINDS = {"box", "bag", "basket", "bucket", "shoe", "suitcase", "wood", "umbrella", "broom", "toolbox",
               "rope", "fish", "vegetable", "stone", "leaf", "seedling", "vase"}
# Leaves are no decoys on snow or ice.
_WINTER = re.compile(r"\b(snow|snowy|winter|frozen|ice|icy|icicles?)\b")

# (settings, words of the notes) → the pool of the place; first match wins,
# then the setting's own pool, else "indoor" or "outdoor".
_PLACE_POOLS = [
    ({"warehouse"}, r"fish|quay|market", "market"),
    ({"studio", "warehouse"}, r"potter|kiln", "pottery"),
    ({"studio"}, r"photo|darkroom|camera", "photo"),
    ({"shop"}, r"jewel", "jeweller"),
    ({"shop"}, r"antique|curio", "antiques"),
    ({"restaurant"}, r"ramen|noodle|stockpot", "noodles"),
    ({"restaurant"}, r"bistro|white-clothed|wine", "bistro"),
    ({"library"}, r".", "books"),
    ({"inn"}, r"corridor|noren|bath", "bath"),
    ({"living_room", "inn"}, r"tokonoma|alcove|shoji|tatami", "japanese"),
    ({"garden", "park", "shop"}, r"greenhouse|glasshouse|hothouse", "greenhouse"),
    ({"school_hall"}, r"dance|barre|mirror", "dance"),
    ({"ship"}, r"\bdeck\b|railing", "deck"),
]
DECOY_PLACES = {"kitchen": "kitchen", "restaurant": "kitchen", "office": "office", "classroom": "school",
                "study": "study", "hospital": "hospital", "warehouse": "workshop", "studio": "workshop",
                "station": "travel", "train": "travel", "ship": "travel", "theatre": "theatre",
                "hotel_room": "hotel", "bedroom": "room", "inn": "japanese", "living_room": "room",
                "mountain_hut": "hut", "festival": "festival", "street": "street", "garden": "garden"}


def DecoyPool(setting, outdoor, notes=""):
    """The decoy icons (name, family) for a picture of the setting, of the
    place its notes describe where they name one."""
    notes = notes.lower()
    pool = None
    for settings, pattern, name in _PLACE_POOLS:
        if setting in settings and re.search(pattern, notes):
            pool = DECOY_ICONS[name]
            break
    if pool is None:
        pool = DECOY_ICONS.get(DECOY_PLACES.get(setting, ""), DECOY_ICONS["outdoor" if outdoor else "indoor"])
    if _WINTER.search(notes):
        pool = [(n, k) for n, k in pool if k != "leaf"]
    return pool


def Names():
    """Every icon the map can ask for (what vendor_icons.py copies)."""
    names = {name for _pattern, name in PROP_ICONS}
    names |= {name for kinds in DECOY_ICONS.values() for name, _family in kinds}
    return sorted(names)


def Named(name):
    """The icon record of one vendored icon, or None."""
    return _Set()["icons"].get(name)


@lru_cache(maxsize=1)
def _Set():
    try:
        data = json.loads(ICON_FILE.read_text())
    except (OSError, ValueError):
        return {"icons": {}}
    for name, record in data.get("icons", {}).items():
        record["name"] = name
    return data


def Find(prop):
    """The icon record {body, bbox} for a prop, or None (evidence.py draws it)."""
    text = prop.lower().strip()
    for pattern, name in PROP_ICONS:
        if re.search(pattern, text):
            return _Set()["icons"].get(name)
    return None


_PALETTE = [S.INK, S.NIGHT, S.SLATE, S.STEEL, S.FOG, S.MIST, S.UMBER, S.SEPIA, S.TAN, S.PARCHMENT, S.PAPER]


def _Rgb(hex_colour):
    h = hex_colour.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    return [int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)]


def _Hex(rgb):
    return "#" + "".join(f"{round(max(0.0, min(1.0, c)) * 255):02x}" for c in rgb)


# Materials a brief names: the icon is recast in that material's tones
# (darkest, lightest), keeping its own light and shade.
_MATERIALS = [
    (r"bronze|brass|copper", (S.UMBER, S.Mix(S.TAN, S.PARCHMENT, 0.5))),
    (r"gold", (S.SEPIA, S.PARCHMENT)),
    (r"silver|steel|metal|iron|chrome", (S.SLATE, S.MIST)),
    (r"wooden|wood\b|oak|cedar", (S.UMBER, S.TAN)),
]


# Icons whose own colour is not the object's usual one (the set's telephone
# is bright red): the colour word they take when the look names none.
_USUAL_COLOUR = {"telephone": "black"}


def Material(text, prop="", icon_name=""):
    """The (dark, light) tones the thing is drawn in, or None for the icon's own.

    A material the text names ("bronze"), else the colour word the look puts
    before the prop's own noun ("a black rotary telephone", "a cream-coloured
    shop telephone"), else the icon's usual colour."""
    text = text.lower()
    for pattern, tones in _MATERIALS:
        if re.search(pattern, text):
            return tones
    colour = _ColourBefore(text, prop) or _USUAL_COLOUR.get(icon_name)
    if colour:
        base = S._COLOUR_WORDS[colour]
        return S.Mix(base, S.INK, 0.45), S.Mix(base, S.PAPER, 0.45)
    return None


def _ColourBefore(text, prop):
    """The colour word at most three words before the prop's head noun."""
    words = prop.lower().split()
    if not words:
        return None
    noun = words[-1].rstrip("s")
    tokens = re.findall(r"[a-z]+", text)
    for k, word in enumerate(tokens):
        if word.rstrip("s") == noun:
            for before in reversed(tokens[max(0, k - 3):k]):
                if before in S._COLOUR_WORDS:
                    return before
    return None


@lru_cache(maxsize=4096)
def Restyle(hex_colour, accent=False, material=None):
    """One icon colour in the palette.

    Saturation cut, brightness kept within INK..PAPER, then pulled halfway to
    the nearest palette colour. With `material` (dark, light) the colour
    becomes that material's tone of its brightness. Strong reds become the
    accent only where `accent` allows it (blood, a stamp, a red thing the
    brief names): the accent stays rare.
    """
    r, g, b = _Rgb(hex_colour)
    hue, light, sat = colorsys.rgb_to_hls(r, g, b)
    if material:
        return S.Mix(material[0], material[1], min(1.0, max(0.0, (light - 0.15) / 0.7)))
    red = hue < 0.04 or hue > 0.85
    if accent and sat > 0.55 and red and 0.3 < light < 0.7:
        return S.Mix(S.ACCENT, hex_colour, 0.25)
    if red and sat > 0.3:
        # A red or pink the accent may not have, toned down, reads as pink: it is
        # turned to the warm brown of the palette's wood and leather instead.
        hue = 0.07
    lo, hi = colorsys.rgb_to_hls(*_Rgb(S.INK))[1], colorsys.rgb_to_hls(*_Rgb(S.PAPER))[1]
    toned = _Hex(colorsys.hls_to_rgb(hue, lo + (hi - lo) * light, sat * 0.25))
    tr = _Rgb(toned)
    nearest = min(_PALETTE, key=lambda p: sum((x - y) ** 2 for x, y in zip(_Rgb(p), tr)))
    return S.Mix(toned, nearest, 0.5)


_COLOUR = re.compile(r'(fill|stop-color|stroke)="(#[0-9a-fA-F]{3,6})"')
_PAINT = re.compile(r'(fill|stroke)="(?!none)[^"]*"')
_DEFS = re.compile(r"<defs>.*?</defs>", re.S)
_ID = re.compile(r'\bid="([^"]+)"')


def _Prefixed(body, prefix):
    """Gradient ids made unique, so two icons can share one picture."""
    for gid in set(_ID.findall(body)):
        body = body.replace(f'id="{gid}"', f'id="{prefix}{gid}"').replace(f"url(#{gid})", f"url(#{prefix}{gid})")
    return body


def Mentions(text, pattern):
    """Whether the text names the thing, and not as absent ("no blood",
    "without a crack", "not wet")."""
    for m in re.finditer(r"\b(?:" + pattern + ")", text):
        before = text[max(0, m.start() - 24):m.start()]
        if not re.search(r"\b(no|not|without|never|free of|nor)\s+(\w+\s+)?$", before):
            return True
    return False


def Marks(look, bbox, sw, hand=False):
    """The small marks a clue can rest on, drawn over a drawing in its own
    units: a smear of blood, a crack, a lipstick trace, powder on the rim,
    water drops, soot, mud, a torn edge. Only what the look names. `hand`:
    for the hand-drawn props, which draw blood, cracks, lipstick and tears
    themselves."""
    text = look.lower()
    x, y, w, h = bbox
    out = []
    if hand:
        text = re.sub(r"blood|bloodstain|crack|shatter|lipstick|lip mark|lip print|torn|ripped|missing page|page missing", "", text)
    # Where on the thing: the rim (top), the bottom or the hollow, as the look says.
    top = y + h * (0.8 if re.search(r"\bbottom\b", text) else 0.45 if re.search(r"\binside its hollow|\bin its hollow", text) else 0.14)
    if Mentions(text, r"blood|bloodstain|red smear|dark smear"):
        out.append(Ellipse(x + w * 0.62, y + h * 0.78, w * 0.14, h * 0.07, fill=S.ACCENT, opacity=0.85))
    elif Mentions(text, r"smear|smudge") and not Mentions(text, r"powder"):
        out.append(Ellipse(x + w * 0.32, top + h * 0.02, w * 0.12, h * 0.05, fill=S.FOG, opacity=0.9))
    if Mentions(text, r"crack|cracked|shatter"):
        out.append(PolyLine([(x + w * 0.3, y + h * 0.2), (x + w * 0.42, y + h * 0.36), (x + w * 0.36, y + h * 0.46),
                             (x + w * 0.52, y + h * 0.62)], fill="none", stroke=S.INK, stroke_width=sw * 0.8, stroke_linejoin="round"))
    if Mentions(text, r"lipstick|lip mark|lip print"):
        out.append(SvgPath(f"M{x + w * 0.2} {y + h * 0.16} q{w * 0.08} {h * 0.06} {w * 0.16} 0 q{-w * 0.08} {h * 0.1} {-w * 0.16} 0 Z", fill=S.ACCENT, opacity=0.9))
    if Mentions(text, r"powder|white residue|white trace|grains"):
        for k in range(7):
            out.append(Circle(x + w * (0.28 + 0.06 * k), top + h * 0.03 * (k % 3), max(w, h) * 0.018, fill=S.PAPER, opacity=0.95,
                              stroke=S.FOG, stroke_width=sw * 0.3))
    if Mentions(text, r"wet|damp|dripping|soaked|droplet"):
        for k in range(3):
            cx, cy = x + w * (0.3 + 0.2 * k), y + h * (0.92 + 0.05 * (k % 2))
            r = max(w, h) * 0.03
            out.append(SvgPath(f"M{cx} {cy - r * 2} Q{cx + r} {cy - r * 0.4} {cx} {cy + r * 0.2} Q{cx - r} {cy - r * 0.4} {cx} {cy - r * 2} Z",
                            fill=S.MIST, stroke=S.INK, stroke_width=sw * 0.4))
    if Mentions(text, r"soot|ash|charred|scorch|burnt|burned|singed"):
        out.append(Ellipse(x + w * 0.35, y + h * 0.7, w * 0.22, h * 0.12, fill=S.INK, opacity=0.55))
    if Mentions(text, r"mud|muddy"):
        out.append(Ellipse(x + w * 0.6, y + h * 0.8, w * 0.18, h * 0.08, fill=S.UMBER, opacity=0.85))
    if Mentions(text, r"torn|ripped|missing page|page missing"):
        zig = [(x + w * 0.9, y + h * (0.1 + 0.08 * k)) if k % 2 == 0 else (x + w * 0.82, y + h * (0.1 + 0.08 * k)) for k in range(11)]
        out.append(PolyLine(zig, fill="none", stroke=S.INK, stroke_width=sw * 0.7, stroke_linejoin="round"))
    return out


def Draw(icon, look, box, line_px, uid, prop=""):
    """Draws the icon to fit the box (x, y, w, h, pixels), centred.

    Returns (svg_group, drawn_rect) like evidence.Draw; uid keeps the icon's
    gradient ids apart from other icons in the same picture.
    """
    bx0, by0, bw0, bh0 = icon["bbox"]
    x, y, w, h = box
    scale = min(w / bw0, h / bh0)
    dw, dh = bw0 * scale, bh0 * scale
    dx, dy = x + (w - dw) / 2, y + (h - dh) / 2
    sw = line_px / scale
    material = Material(prop + " " + look.split(".")[0], prop, icon.get("name", ""))
    accent = bool(re.search(r"\b(red|blood|stamp|lipstick|apple|crimson)", (prop + " " + look).lower()))
    colours = _COLOUR.sub(lambda m: f'{m.group(1)}="{Restyle(m.group(2), accent, material)}"', icon["body"])
    colours = _Prefixed(colours, f"i{uid}-")
    # The outline: the whole silhouette in ink, stroked, under the colours.
    outline = _PAINT.sub(lambda m: f'{m.group(1)}="{S.INK}"', _DEFS.sub("", icon["body"]))
    silhouette = (f'<g fill="{S.INK}" stroke="{S.INK}" stroke-width="{2 * sw:.3f}" '
                  f'stroke-linejoin="round">{outline}</g>')
    parts = [silhouette, colours] + Marks(look, (bx0, by0, bw0, bh0), sw)
    g = Group(parts, transform=f"translate({dx:.2f} {dy:.2f}) scale({scale:.4f}) translate({-bx0:.3f} {-by0:.3f})")
    return g, (dx, dy, dw, dh)
