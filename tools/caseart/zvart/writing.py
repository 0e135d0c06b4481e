"""What is written on an item: the words the case text quotes, drawn on it.

A clue that rests on a line of writing (the time on a receipt, the last entry
of a log, a notice's one sentence) is only fair if the player can read it, so
a paper, a card or a screen whose description quotes its words 「…」 is drawn
here as that paper, card or screen with those words on it. On a card the
words are legible; in the scene, where the item is small, the same object
shows grey strokes where the words are, so card and scene are one object.

`Find` decides whether an item is written on and how; `Draw` draws it.
"""
import math
import re
from dataclasses import dataclass

from . import style as S
from .svg import Circle, Group, Line, Path, Poly, Rect, Text

# Below this width (pixels) a line of writing is drawn as a stroke: in the
# scene the words would be a blur, and the card is where they are read.
LEGIBLE_W = 250.0

_QUOTE = re.compile(r"「([^」]+)」")


@dataclass
class Writing:
    kind: str        # sheet, book, board, notice, manuscript, receipt, card, phone, monitor, laptop, tag
    lines: list      # the quoted words, one entry per quote
    hand: bool       # handwritten ("…の字で") rather than printed
    red: bool        # written in red pen
    cut_top: bool    # the top margin cut away
    wood: bool       # a wooden tag, not paper
    music: bool = False   # a page of a score
    missed: bool = False  # a phone showing unanswered calls after the message
    desc: str = ""        # the description the words were read from
    shape: str = ""       # a label's look: "strip" of paper, "display", or a plain label
    tells: tuple = ()     # marks that tell it from the case's other papers (see TELLS)

    def IsLabel(self):
        """Whether the words go on a label over the object's own drawing."""
        return self.kind == "tag"


# Prop words → how the item is written on. First match wins. A prop not here
# (a telephone's voicemail, a cup's print) keeps its drawing: its words are
# told, not drawn.
_KINDS = [
    (r"smartphone|mobile", "phone"),
    (r"computer monitor|desktop", "monitor"),
    (r"laptop", "laptop"),
    (r"receipt|slip|ticket", "receipt"),
    (r"business card|bed card|guest card|wooden tag|envelope", "card"),
    (r"clipboard", "board"),
    (r"logbook|notebook|diary|ledger|register|account book", "book"),
    (r"notice|poster|wall note|board|sign", "notice"),
    (r"single page|manuscript", "manuscript"),
    (r"floor plan", "plan"),
    (r"memo|note|letter|certificate|folder|photocopy|sheet|schedule|timetable|floor plan|paper", "sheet"),
    (r"wastebasket|bin\b|pill case|glove", "tag"),
]


def Find(prop, name, desc):
    """The Writing of an item, or None when nothing on it is to be read.

    prop: the art brief's prop; name, desc: the item's name and description
    in the case text, whose 「…」 quotes are the words written on it."""
    lines = _QUOTE.findall(desc)
    if not lines:
        return None
    p = prop.lower()
    kind = next((k for pat, k in _KINDS if re.search(pat, p)), None)
    if kind is None:
        return None
    text = name + desc
    if "原稿" in text and kind == "sheet":
        kind = "manuscript"
    return Writing(kind, lines, hand=bool(re.search(r"字で|字。|走り書き|書き込み|鉛筆|赤ペン", desc)),
                   red="赤ペンで" in desc, cut_top=bool(re.search(r"余白が切り取", desc)), wood="木札" in desc, music="music" in p,
                   missed=bool(re.search(r"着信に(一度も)?出て|不在着信", desc)), desc=desc,
                   shape="strip" if re.search(r"紙切れ|切れ端", name + desc) else "")


_TOKEN = re.compile(r"[0-9A-Za-z:.,+℃%][0-9A-Za-z:.,+℃%時分号番]*(?:以降|以前|以後)?|\s+|.")


def _Wrap(text, per_line):
    """Lines of at most per_line characters. A line breaks at a space before
    anywhere else, never inside a number or a time ("20:00"), and closing
    marks stay on the line they close."""
    out, cur = [], ""
    for seg in text.split():
        if cur and len(cur) + 1 + len(seg) <= per_line:
            cur += " " + seg
            continue
        if cur and len(seg) <= per_line:
            out.append(cur)
            cur = seg
            continue
        # A segment longer than a line: it runs on, broken between tokens.
        if cur:
            cur += " "
        for tok in _TOKEN.findall(seg):
            while len(tok) > per_line:          # longer than a line: cut it
                if cur.strip():
                    out.append(cur.rstrip())
                out.append(tok[:per_line])
                cur, tok = "", tok[per_line:]
            if len(cur) + len(tok) > per_line and cur.strip() and tok not in "。、」』）":
                out.append(cur.rstrip())
                cur = ""
            cur += tok
    if cur.strip():
        out.append(cur.rstrip())
    return out


def _Ems(row):
    """A row's width in font sizes: Latin and digits half, the rest whole."""
    return sum(0.6 if ord(c) < 0x2000 else 1.0 for c in row)


def _Words(lines, x, y, w, h, writing, legible, colour=S.INK, max_size=64):
    """The lines written into the rect, each quote starting on a new line.

    Returns SVG elements: text when legible, else one stroke per line."""
    text_colour = S.ACCENT if writing.red else colour
    # A line is never narrower than the longest number or time in the words.
    unit = min(8, max(len(tok) for t in lines for tok in _TOKEN.findall(t.lstrip("!")) + [""]))
    # The largest size at which every quote fits the rect.
    size = max_size
    while size > 14:
        per = max(1, int(w / size))
        wrapped = [r for t in lines for r in _Wrap(t, per)]
        # A closing mark stays on its line even past `per`: the widest row
        # must still fit the paper.
        widest = max((_Ems(r.lstrip("!")) for r in wrapped), default=0)
        if len(wrapped) * size * 1.35 <= h and per >= unit and widest * size <= w:
            break
        size -= 2
    per = max(1, int(w / size))
    rows = [("!" + r if t.startswith("!") and not r.startswith("!") else r) for t in lines for r in _Wrap(t, per)]
    out = []
    font = S.FONT_TITLE if writing.hand else S.FONT_BODY
    for k, row in enumerate(rows):
        base = y + size * (1.05 + 1.35 * k)
        row_colour = text_colour
        if row.startswith("!"):
            row, row_colour = row[1:], S.ACCENT
        if legible:
            out.append(Text(x, base, row, fill=row_colour, font_family=font, font_size=size,
                            font_weight="bold" if writing.hand else "normal"))
        else:
            if k and base - size * 0.35 > y + h:
                break       # strokes only suggest the words: those past the paper are left off
            out.append(Line(x, base - size * 0.35, x + min(len(row) * size * 0.95, w), base - size * 0.35,
                            stroke=text_colour, stroke_width=max(2.0, size * 0.3), stroke_linecap="round", opacity=0.7))
    return out


def _Ink(fill, sw):
    return dict(fill=fill, stroke=S.INK, stroke_width=sw, stroke_linejoin="round")


def _Fit(box, aspect):
    """The largest rect of width/height `aspect` centred in the box."""
    x, y, w, h = box
    if w / h > aspect:
        dw, dh = h * aspect, h
    else:
        dw, dh = w, w / aspect
    return x + (w - dw) / 2, y + (h - dh) / 2, dw, dh


def _Sheet(wr, box, sw, legible):
    """A sheet of paper: tape on a notice, a grid on manuscript paper, a cut top."""
    x, y, w, h = _Fit(box, 0.78)
    paper = S.PAPER if wr.kind != "notice" else S.Mix(S.PAPER, S.PARCHMENT, 0.4)
    out = []
    if wr.cut_top:
        # The top margin cut away: a straight, slightly skewed scissor edge
        # lower than a whole sheet's top.
        cut = h * 0.1
        out.append(Poly([(x, y + cut), (x + w, y + cut - h * 0.02), (x + w, y + h), (x, y + h)], **_Ink(paper, sw)))
        top = y + cut + h * 0.04
    else:
        out.append(Rect(x, y, w, h, **_Ink(paper, sw)))
        top = y + h * 0.1
    pad = w * 0.1
    if wr.kind == "manuscript":
        # Manuscript paper's squares, faint, under the words.
        cell = (w - 2 * pad) / 10
        for k in range(11):
            out.append(Line(x + pad + k * cell, top, x + pad + k * cell, y + h - pad, stroke=S.ACCENT, stroke_width=sw * 0.25, opacity=0.35))
        r = 0
        while top + r * cell <= y + h - pad:
            out.append(Line(x + pad, top + r * cell, x + w - pad, top + r * cell, stroke=S.ACCENT, stroke_width=sw * 0.25, opacity=0.35))
            r += 1
    if wr.kind == "notice":
        for tx in (x + w * 0.08, x + w * 0.78):
            out.append(Rect(tx, y - h * 0.03, w * 0.14, h * 0.06, fill=S.MIST, opacity=0.8, transform=f"rotate(-8 {tx} {y})"))
    if wr.music:
        # Staves of a score above and below the pencilled words.
        for sy in (top, top + h * 0.14, y + h * 0.8):
            for j in range(5):
                out.append(Line(x + pad, sy + j * h * 0.018, x + w - pad, sy + j * h * 0.018, stroke=S.INK, stroke_width=sw * 0.25))
            out.append(Circle(x + pad + w * 0.2, sy + h * 0.03, h * 0.014, fill=S.INK))
            out.append(Circle(x + pad + w * 0.5, sy + h * 0.05, h * 0.014, fill=S.INK))
        out += _Words(wr.lines, x + pad, top + h * 0.3, w - 2 * pad, h * 0.34, wr, legible)
        return out
    elif wr.kind == "sheet" and not wr.hand:
        # Printed matter: a heading rule above the words.
        out.append(Line(x + pad, top, x + w - pad, top, stroke=S.INK, stroke_width=sw * 0.5))
        top += h * 0.04
    out += _Words(wr.lines, x + pad, top, w - 2 * pad, y + h - pad - top, wr, legible)
    return out


def _Book(wr, box, sw, legible):
    """A log, diary or ledger open at its last page: a cover's edge and binding
    at the left, two older entries as strokes, then the quoted entries."""
    x, y, w, h = _Fit(box, 0.8)
    out = [Rect(x - w * 0.04, y + h * 0.02, w * 1.06, h, rx=w * 0.03, **_Ink(S.SEPIA, sw)),
           Rect(x, y, w, h * 0.98, **_Ink(S.PAPER, sw))]
    for k in range(6):
        out.append(Circle(x + w * 0.06, y + h * (0.1 + 0.16 * k), w * 0.025, fill=S.INK))
    pad = w * 0.14
    for k in range(1, 10):
        ly = y + h * 0.095 * k
        out.append(Line(x + pad, ly, x + w - w * 0.05, ly, stroke=S.FOG, stroke_width=sw * 0.25))
    for k in range(2):
        ly = y + h * (0.06 + 0.095 * k)
        out.append(Line(x + pad, ly, x + w * (0.8 - 0.2 * k), ly, stroke=S.STEEL, stroke_width=sw * 0.45,
                        stroke_linecap="round", opacity=0.7))
    out += _Words(wr.lines, x + pad, y + h * 0.2, w - pad - w * 0.06, h * 0.76, wr, legible)
    return out


def _Board(wr, box, sw, legible):
    """A clipboard: board, clip, a sheet of entries."""
    x, y, w, h = _Fit(box, 0.75)
    out = [Rect(x, y, w, h, rx=w * 0.05, **_Ink(S.SEPIA, sw)),
           Rect(x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.88, **_Ink(S.PAPER, sw * 0.6)),
           Rect(x + w * 0.32, y - h * 0.03, w * 0.36, h * 0.09, rx=w * 0.02, **_Ink(S.STEEL, sw))]
    out += _Words(wr.lines, x + w * 0.13, y + h * 0.14, w * 0.74, h * 0.78, wr, legible)
    return out


def _Receipt(wr, box, sw, legible):
    """A till receipt: narrow, a torn zigzag foot."""
    x, y, w, h = _Fit(box, 0.55)
    teeth = 8
    foot = [(x + w - k * w / teeth / 2, y + h - (h * 0.03 if k % 2 else 0)) for k in range(2 * teeth + 1)]
    out = [Poly([(x, y), (x + w, y)] + foot, **_Ink(S.PAPER, sw))]
    for k in range(3):
        out.append(Line(x + w * 0.15, y + h * (0.07 + 0.05 * k), x + w * (0.85 - 0.15 * k), y + h * (0.07 + 0.05 * k),
                        stroke=S.STEEL, stroke_width=sw * 0.5, stroke_linecap="round"))
    out += _Words(wr.lines, x + w * 0.1, y + h * 0.24, w * 0.8, h * 0.7, wr, legible)
    return out


def _Card(wr, box, sw, legible):
    """A small card, a wooden tag or an envelope's face: landscape, the words across it."""
    x, y, w, h = _Fit(box, 1.6)
    face = S.TAN if wr.wood else S.PAPER
    out = [Rect(x, y, w, h, rx=w * 0.03, **_Ink(face, sw))]
    if wr.wood:
        out.append(Circle(x + w / 2, y + h * 0.1, h * 0.04, fill=S.INK))
    out += _Words(wr.lines, x + w * 0.08, y + h * 0.16, w * 0.84, h * 0.74, wr, legible,
                  colour=S.INK, max_size=90)
    return out


def _Screen(wr, box, sw, legible):
    """A phone, a monitor or a laptop, the quoted words on its screen."""
    if wr.kind == "phone":
        x, y, w, h = _Fit(box, 0.55)
        out = [Rect(x, y, w, h, rx=w * 0.12, **_Ink(S.SLATE, sw)),
               Rect(x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.84, rx=w * 0.04, fill=S.Mix(S.MIST, S.PAPER, 0.5))]
        sx, sy, sww, shh = x + w * 0.12, y + h * 0.1, w * 0.76, h * 0.8
        # The message as a chat bubble, then a column of missed calls where
        # the look says the calls went unanswered.
        # Without the calls below it, the message may fill most of the screen.
        bh = shh * (0.4 if wr.missed else 0.62)
        out.append(Rect(sx, sy, sww, bh, rx=sww * 0.08, fill=S.PARCHMENT, stroke=S.INK, stroke_width=sw * 0.4))
        out += _Words(wr.lines, sx + sww * 0.06, sy + shh * 0.02, sww * 0.88, bh - shh * 0.04, wr, legible)
        if wr.missed:
            for k in range(4):
                ry = sy + shh * (0.52 + 0.12 * k)
                out += [Circle(sx + sww * 0.1, ry, sww * 0.07, fill=S.ACCENT),
                        Line(sx + sww * 0.26, ry, sx + sww * 0.9, ry, stroke=S.STEEL, stroke_width=sw * 0.6, stroke_linecap="round")]
        return out
    if wr.kind == "monitor":
        x, y, w, h = _Fit(box, 1.15)
        sh = h * 0.72
        out = [Rect(x + w * 0.42, y + sh, w * 0.16, h * 0.18, **_Ink(S.STEEL, sw)),
               Rect(x + w * 0.25, y + h * 0.9, w * 0.5, h * 0.08, rx=h * 0.02, **_Ink(S.STEEL, sw)),
               Rect(x, y, w, sh, rx=w * 0.03, **_Ink(S.SLATE, sw)),
               Rect(x + w * 0.05, y + sh * 0.07, w * 0.9, sh * 0.82, fill=S.Mix(S.MIST, S.PAPER, 0.4)),
               Rect(x + w * 0.05, y + sh * 0.07, w * 0.9, sh * 0.12, fill=S.STEEL)]
        out += _Words(wr.lines, x + w * 0.09, y + sh * 0.22, w * 0.82, sh * 0.62, wr, legible)
        return out
    # A laptop showing a video call: a head and shoulders, a caption under it.
    x, y, w, h = _Fit(box, 1.3)
    sh = h * 0.8
    out = [Poly([(x - w * 0.04, y + h), (x + w * 1.04, y + h), (x + w * 0.96, y + sh), (x + w * 0.04, y + sh)], **_Ink(S.STEEL, sw)),
           Rect(x + w * 0.04, y, w * 0.92, sh, rx=w * 0.03, **_Ink(S.SLATE, sw)),
           Rect(x + w * 0.08, y + sh * 0.06, w * 0.84, sh * 0.86, fill=S.Mix(S.SEPIA, S.UMBER, 0.4))]
    # The bookshelf behind the caller, and the caller.
    for k in range(5):
        out.append(Rect(x + w * (0.1 + 0.16 * k), y + sh * 0.1, w * 0.1, sh * 0.3, fill=S.Mix(S.TAN, S.SLATE, 0.3 + 0.1 * (k % 3))))
    cx = x + w / 2
    out += [Circle(cx, y + sh * 0.38, sh * 0.12, fill=S.Mix(S.TAN, S.PARCHMENT, 0.5)),
            Path(f"M{cx - w * 0.2:.1f},{y + sh * 0.92:.1f} Q{cx:.1f},{y + sh * 0.45:.1f} {cx + w * 0.2:.1f},{y + sh * 0.92:.1f} Z",
                 fill=S.SLATE),
            Rect(x + w * 0.1, y + sh * 0.66, w * 0.8, sh * 0.24, fill=S.INK, opacity=0.75)]
    out += _Hair(cx, y + sh * 0.38, sh * 0.12, wr.shape == "melt", sw)
    out += _Words(wr.lines, x + w * 0.13, y + sh * 0.66, w * 0.74, sh * 0.24, wr, legible, colour=S.PAPER)
    return out


def _Hair(cx, cy, r, melt, sw):
    """The caller's dark hair. `melt`: a pasted background, whose cut-out
    edge flickers — blocks of shelf and hair gnawed into each other round the
    outline, and a second outline a little off the first."""
    hair = S.Mix(S.INK, S.SEPIA, 0.3)
    out = [Path(f"M{cx - r * 1.05:.1f},{cy:.1f} Q{cx - r * 1.1:.1f},{cy - r * 1.25:.1f} {cx:.1f},{cy - r * 1.2:.1f} "
                f"Q{cx + r * 1.1:.1f},{cy - r * 1.25:.1f} {cx + r * 1.05:.1f},{cy:.1f} Q{cx:.1f},{cy - r * 0.6:.1f} {cx - r * 1.05:.1f},{cy:.1f} Z",
                fill=hair)]
    if not melt:
        return out
    shelf = S.Mix(S.TAN, S.SLATE, 0.35)
    b = r * 0.34
    for k in range(9):
        a = math.pi * (1.0 + k / 8)
        px, py = cx + r * 1.12 * math.cos(a), cy + r * 1.1 * math.sin(a)
        out += [Rect(px - b / 2, py - b / 2, b, b, fill=shelf if k % 2 else hair),
                Rect(px + (b * 0.6 if k % 2 else -b * 1.2), py - b * 1.1, b * 0.7, b * 0.7, fill=hair if k % 2 else shelf)]
    out.append(Path(f"M{cx - r * 1.25:.1f},{cy:.1f} Q{cx - r * 1.3:.1f},{cy - r * 1.45:.1f} {cx + r * 0.1:.1f},{cy - r * 1.4:.1f} "
                    f"Q{cx + r * 1.3:.1f},{cy - r * 1.45:.1f} {cx + r * 1.25:.1f},{cy:.1f}", fill="none",
                    stroke=S.MIST, stroke_width=sw * 0.6, stroke_dasharray=f"{sw:.1f} {sw * 0.8:.1f}", opacity=0.8))
    return out


def Label(wr, drawn, line_px, legible):
    """Puts the words on a label over an object's own drawing (a pill case's
    compartment, a book's spine label, a display): returns (group, drawn_rect).
    legible: words as text (on a card) or as strokes (in a scene)."""
    g, (dx, dy, dw, dh) = drawn
    strip = wr.shape == "strip"
    lw, lh = dw * (0.6 if strip else 0.78), dh * (0.26 if strip else 0.3)
    # A strip of paper stands up out of the bin; any other label sits across the front.
    lx, ly = dx + (dw - lw) / 2, (dy - dh * 0.14) if strip else (dy + dh * 0.42)
    turn = f"rotate(-6 {lx + lw / 2:.1f} {ly + lh / 2:.1f})"
    face = S.Mix(S.MIST, S.PAPER, 0.4) if wr.shape == "display" else S.PAPER
    if wr.shape == "print":
        # Printed on the thing itself (a cup's maker's mark): no label, blue ink.
        lx, ly, lw, lh = dx + dw * 0.22, dy + dh * 0.6, dw * 0.56, dh * 0.2
        words = _Words(wr.lines, lx, ly, lw, lh, wr, legible, colour=S.ColourWord("blue", S.STEEL), max_size=90)
        return Group([g] + words), (dx, dy, dw, dh)
    parts = [g, Rect(lx, ly, lw, lh, transform=turn, **_Ink(face, line_px))]
    if strip:
        # The page-number box the number is written in.
        parts.append(Rect(lx + lw * 0.06, ly + lh * 0.12, lw * 0.6, lh * 0.76, fill="none", stroke=S.ACCENT,
                          stroke_width=line_px * 0.5, transform=turn))
    parts.append(Group(_Words(wr.lines, lx + lw * 0.08, ly + lh * 0.04, lw * 0.84, lh * 0.9, wr, legible, max_size=90),
                       transform=turn))
    top = min(dy, ly - lh * 0.1)
    return Group(parts), (dx, top, dw, dy + dh - top)


def _Plan(wr, box, sw, legible):
    """A stacks plan: shelf rows in order, the far row named by the quote."""
    x, y, w, h = _Fit(box, 0.78)
    out = [Rect(x, y, w, h, **_Ink(S.PAPER, sw))]
    rows = 5
    first = int(next(iter(re.findall(r"(\d+)番台", wr.desc)), "0") or 0)
    for k in range(rows):
        ry = y + h * (0.08 + 0.18 * k)
        far = k == 0
        out.append(Rect(x + w * 0.1, ry, w * 0.8, h * 0.12, fill=S.Mix(S.PARCHMENT, S.TAN, 0.5 if far else 0.2),
                        stroke=S.INK, stroke_width=sw * (0.6 if far else 0.35)))
        label = f"{first - 10 * k}" if first else ""
        if far:
            words = [(label + " " if label else "") + wr.lines[0]]
            out += _Words(words, x + w * 0.14, ry - h * 0.01, w * 0.72, h * 0.13, wr, legible, max_size=56)
        elif label:
            out += _Words([label], x + w * 0.14, ry + h * 0.01, w * 0.4, h * 0.1, wr, legible, colour=S.STEEL, max_size=40)
    return out


# The marks a paper can carry besides its words, each large enough to be seen
# at phone size in the scene: a stack of sheets under it, a binder clip, a
# dog-eared corner, a round seal, a blue header band. Two papers of one kind
# in a case never carry the same marks, so that the card says which is which.
TELLS = ("clip", "fold", "stamp", "band")
_TELL_WORDS = [("stack", r"\b(stack|pile|bundle|sheaf|thick)\b"), ("clip", r"\bclip(ped)?\b|paper ?clip"),
               ("fold", r"\bfold(ed)?\b|creased|dog-eared"), ("stamp", r"\b(stamp|stamped|seal|hanko)\b"),
               ("band", r"\b(blue|letterhead|header)\b")]
# The kinds a player tells apart by shape: a notice and a sheet are both sheets.
PAPER_GROUPS = {"sheet": "sheet", "notice": "sheet", "manuscript": "sheet", "receipt": "receipt",
                "book": "book", "board": "board", "card": "card"}


def LookTells(look):
    """The marks the look itself names ("a thick stack … with a clip")."""
    look = look.lower()
    return tuple(name for name, pattern in _TELL_WORDS if re.search(pattern, look))


def _Tells(wr, rect, sw):
    """The tells drawn over (or, for a stack, under) the paper at rect."""
    x, y, w, h = rect
    under, over = [], []
    if "stack" in wr.tells:
        for k in (2, 1):
            under.append(Rect(x + w * 0.035 * k, y + h * 0.025 * k, w, h, **_Ink(S.Mix(S.PAPER, S.PARCHMENT, 0.3 * k), sw)))
    if "band" in wr.tells:
        over.append(Rect(x + sw, y + sw, w - 2 * sw, h * 0.07, fill=S.STEEL, opacity=0.9))
    if "clip" in wr.tells:
        cx = x + w * 0.3
        over += [Rect(cx, y - h * 0.05, w * 0.24, h * 0.11, rx=w * 0.02, **_Ink(S.NIGHT, sw)),
                 Path(f"M{cx + w * 0.04:.1f},{y - h * 0.05:.1f} L{cx + w * 0.07:.1f},{y - h * 0.13:.1f} "
                      f"L{cx + w * 0.17:.1f},{y - h * 0.13:.1f} L{cx + w * 0.2:.1f},{y - h * 0.05:.1f}",
                      fill="none", stroke=S.FOG, stroke_width=sw * 1.2, stroke_linejoin="round")]
    if "fold" in wr.tells:
        f = min(w, h) * 0.28
        over += [Poly([(x + w - f, y), (x + w, y), (x + w, y + f)], fill=S.INK, opacity=0.55),
                 Poly([(x + w - f, y), (x + w - f, y + f), (x + w, y + f)], **_Ink(S.PARCHMENT, sw))]
    if "stamp" in wr.tells:
        r = min(w, h) * 0.13
        sx, sy = x + w - r * 1.5, y + h - r * 1.5
        over += [Circle(sx, sy, r, fill="none", stroke=S.ACCENT, stroke_width=max(sw, r * 0.18), opacity=0.9),
                 Circle(sx, sy, r * 0.45, fill=S.ACCENT, opacity=0.75)]
    return under, over


_DRAW = {"plan": _Plan, "sheet": _Sheet, "notice": _Sheet, "manuscript": _Sheet, "book": _Book, "board": _Board,
         "receipt": _Receipt, "card": _Card, "phone": _Screen, "monitor": _Screen, "laptop": _Screen}


def Draw(wr, box, line_px):
    """The written-on item fitted into the box (x, y, w, h, pixels); not a
    label (see Label). Returns (svg_group, drawn_rect) like evidence.Draw."""
    from . import devices   # it draws with this module's helpers
    # A wooden plate's word or two ("使用中") is painted large: it reads even
    # at scene size, as it does on the door it hangs by.
    legible = box[2] >= LEGIBLE_W or (wr.wood and box[2] >= 80 and sum(len(line) for line in wr.lines) <= 4)
    parts = (_DRAW.get(wr.kind) or devices.DRAW[wr.kind])(wr, box, line_px, legible)
    aspect = devices.ASPECT.get(wr.kind) or {"cctv": 1.25, "trays": 1.0, "pillbox": 1.3, "oven": 1.6, "chalk": 1.0, "handheld": 0.62, "microwave": 1.5, "clock": 0.55, "book": 0.8, "board": 0.75, "receipt": 0.55, "card": 1.6, "phone": 0.55, "monitor": 1.15, "laptop": 1.3}.get(wr.kind, 0.78)
    if wr.kind == "handheld":
        aspect = devices.HANDHELD_ASPECT.get(wr.shape, aspect)
    if isinstance(aspect, tuple):
        # A drawing whose card shows a setting the room already has (a lawn
        # round a patch of it) draws the card only on the card, however wide.
        card = line_px >= devices.CARD_LINE if wr.kind in devices.CARD_ONLY else legible
        aspect = aspect[0] if card else aspect[1]
    rect = _Fit(box, aspect)
    if wr.tells:
        under, over = _Tells(wr, rect, line_px)
        parts = under + parts + over
        if "stack" in wr.tells:
            rect = (rect[0], rect[1], rect[2] * 1.07, rect[3] * 1.05)
        if "clip" in wr.tells:
            rect = (rect[0], rect[1] - rect[3] * 0.13, rect[2], rect[3] * 1.13)
    return Group(parts), rect
