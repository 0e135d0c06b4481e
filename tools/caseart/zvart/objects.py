"""Particular objects the families of evidence.py would draw as something
else: a card reader is not a keypad, an intercom not a phone, a drip bag not
a handbag. Each registers ahead of the families, in the same unit-box style.
"""
from . import style as S
from .evidence import Family
from .svg import Circle, Ellipse, Group, Line, Path, Poly, PolyLine, Rect


@Family(["card reader", "card scanner", "ic card reader", "reader"], 70, 100, first=True)
def card_reader(p):
    out = [Rect(4, 4, 62, 92, rx=6, **p.Ink(S.STEEL)),
           Rect(12, 12, 46, 30, rx=3, **p.Ink(S.Mix(S.NIGHT, S.MIST, 0.3))),
           Rect(12, 58, 46, 8, rx=3, fill=S.INK),                                   # the card slot
           Poly([(18, 62), (52, 62), (50, 84), (20, 84)], **p.Ink(S.PARCHMENT)),   # a card half in it
           Rect(24, 70, 12, 8, fill=S.Mix(S.TAN, S.PARCHMENT, 0.4)),
           Circle(56, 90, 3, fill=S.Mix(S.MIST, S.PAPER, 0.5))]
    if p.Has("screen", "log", "record", "display", "access", "entry"):
        out += [Line(16, 20 + k * 7, 50 - 8 * (k % 2), 20 + k * 7, **p.Detail(S.PAPER, 0.35)) for k in range(3)]
    return out


@Family(["smart lock", "electronic lock", "digital lock", "door lock", "keypad lock"], 64, 100, first=True)
def smart_lock(p):
    out = [Rect(2, 2, 22, 96, **p.Ink(S.SEPIA)),                                   # the door's edge
           Rect(20, 8, 40, 58, rx=8, **p.Ink(S.Mix(S.INK, S.STEEL, 0.4))),
           *(Circle(30 + 10 * (k % 3), 20 + 10 * (k // 3), 3, fill=S.MIST) for k in range(9)),
           Rect(26, 72, 30, 18, rx=4, **p.Ink(S.STEEL)),
           Path("M40 78 L62 78 Q64 84 60 86 L40 86 Z", **p.Ink(S.MIST))]          # the lever
    if p.Has("open", "unlock", "ajar"):
        out.append(Circle(50, 60, 3, fill=S.PAPER))
    return out


@Family(["control panel", "control board", "switchboard", "thermostat", "controller"], 100, 80, first=True)
def control_panel(p):
    out = [Rect(2, 2, 96, 76, rx=6, **p.Ink(S.Mix(S.STEEL, S.FOG, 0.4))),
           Rect(10, 10, 44, 26, rx=3, **p.Ink(S.Mix(S.NIGHT, S.MIST, 0.25))),
           Line(14, 20, 46, 20, **p.Detail(S.PAPER, 0.35)), Line(14, 28, 36, 28, **p.Detail(S.PAPER, 0.35))]
    for k in range(2):
        cx = 70 + k * 18
        out += [Circle(cx, 22, 8, **p.Ink(S.SLATE)), Line(cx, 22, cx + 4, 16, stroke=S.PAPER, stroke_width=p.sw * 0.6)]
    for k in range(5):
        x = 14 + k * 17
        out += [Rect(x, 48, 10, 22, rx=3, **p.Ink(S.INK)), Rect(x + 1, 50 if k % 2 else 60, 8, 8, fill=S.PAPER)]
    return out


@Family(["intercom", "intercom phone", "house phone", "door phone", "interphone"], 70, 100, first=True)
def intercom(p):
    return [Rect(20, 2, 48, 96, rx=6, **p.Ink(S.Mix(S.PARCHMENT, S.FOG, 0.4))),
            Path("M4 12 Q0 14 2 22 L6 78 Q6 88 14 88 L18 88 L18 12 Z", **p.Ink(S.Mix(S.PARCHMENT, S.STEEL, 0.3))),  # the handset on its hook
            Path("M18 88 Q24 96 30 92", fill="none", stroke=S.INK, stroke_width=p.sw),
            *(Circle(34 + 8 * (k % 3), 18 + 8 * (k // 3), 2.2, fill=S.INK) for k in range(9)),
            Rect(32, 54, 26, 14, rx=3, **p.Ink(S.STEEL)), Rect(32, 74, 26, 14, rx=3, **p.Ink(S.STEEL))]


@Family(["rolling pin"], 100, 28, first=True)
def rolling_pin(p):
    return [Rect(4, 10, 14, 8, rx=4, **p.Ink(S.SEPIA)), Rect(82, 10, 14, 8, rx=4, **p.Ink(S.SEPIA)),
            Rect(16, 3, 68, 22, rx=10, **p.Ink(S.Mix(S.TAN, S.PARCHMENT, 0.3))),
            Line(24, 9, 76, 9, **p.Detail(S.PAPER, 0.4))]


@Family(["drip bag", "iv bag", "infusion bag", "drip", "saline bag"], 64, 100, first=True)
def drip_bag(p):
    out = [Circle(32, 8, 5, fill="none", stroke=S.INK, stroke_width=p.sw * 0.8),
           Path("M10 14 L54 14 Q58 14 58 20 L58 66 Q58 74 50 76 L14 76 Q6 74 6 66 L6 20 Q6 14 10 14 Z",
                fill=S.MIST, fill_opacity=0.6, stroke=S.INK, stroke_width=p.sw),
           Path("M8 40 L56 40 L56 66 Q56 72 50 74 L14 74 Q8 72 8 66 Z", fill=S.Mix(S.MIST, S.PAPER, 0.4), opacity=0.8),
           Rect(16, 22, 32, 14, **p.Ink(S.PAPER)),
           Rect(28, 76, 8, 8, **p.Ink(S.STEEL)), Line(32, 84, 32, 99, stroke=S.INK, stroke_width=p.sw * 0.8)]
    if p.Has("tape"):
        # Clear tape over a pinhole near the top corner.
        out += [Rect(42, 15, 14, 10, fill=S.PAPER, opacity=0.55, stroke=S.INK, stroke_width=p.sw * 0.3, transform="rotate(-12 49 20)"),
                Circle(49, 20, 1.6, fill=S.INK)]
    return out


@Family(["notice", "door notice", "notice paper", "paper notice", "closure notice", "warning notice"], 80, 100, first=True)
def notice(p):
    out = [Rect(4, 6, 72, 90, **p.Ink(S.PAPER)),
           Rect(12, 16, 56, 14, fill=S.INK),
           *(Line(12, 42 + k * 10, 68 - 14 * (k % 2), 42 + k * 10, **p.Detail(S.SEPIA, 0.5)) for k in range(4)),
           Rect(28, 0, 24, 10, fill=S.Mix(S.PARCHMENT, S.MIST, 0.4), opacity=0.9)]       # tape at the top
    if p.Has("stamp", "seal", "red"):
        out.append(Circle(58, 84, 8, fill="none", stroke=S.ACCENT, stroke_width=p.sw * 0.8))
    return out


@Family(["paperweight", "glass paperweight"], 100, 70, first=True)
def paperweight(p):
    if p.Has("brass", "bronze", "metal", "iron"):
        return brass_weight(p)
    return [Ellipse(50, 64, 44, 6, fill=S.INK, opacity=0.4),
            Path("M6 62 Q6 6 50 6 Q94 6 94 62 Z", fill=S.MIST, fill_opacity=0.55, stroke=S.INK, stroke_width=p.sw),
            Circle(50, 42, 12, fill=S.Mix(S.ACCENT, S.PARCHMENT, 0.5), opacity=0.8),
            *(Ellipse(50 + 12 * dx, 42 + 10 * dy, 6, 4, fill=S.Mix(S.TAN, S.PARCHMENT, 0.4)) for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1))),
            Path("M24 24 Q32 14 44 12", fill="none", stroke=S.PAPER, stroke_width=p.sw * 1.2, stroke_linecap="round")]


@Family(["pound cake", "loaf cake", "cake slice", "sponge cake", "castella"], 100, 60, first=True)
def loaf_cake(p):
    """A loaf cake on a wire cooling rack: a domed, split golden crust, one
    end cut, the cut slice lying beside it; dry, crumbled at the cut where the
    look says so."""
    crust, crumb = S.Mix(S.TAN, S.PARCHMENT, 0.3), S.Mix(S.PARCHMENT, S.PAPER, 0.5)
    out = [Rect(2, 48, 96, 3, **p.Ink(S.FOG, fill_opacity=0.9))]                                         # the rack
    out += [Line(8 + 10 * k, 48, 8 + 10 * k, 51, **p.Detail(S.INK, 0.4)) for k in range(9)]
    out += [Line(6, 51, 6, 57, **p.Detail(S.INK, 0.7)), Line(94, 51, 94, 57, **p.Detail(S.INK, 0.7))]
    out += [Path("M6 48 L6 28 Q8 12 36 10 Q64 10 68 26 L68 48 Z", **p.Ink(crust)),                       # the loaf
            Path("M14 20 Q30 14 40 17 Q50 14 62 22", **p.Detail(S.Mix(S.PARCHMENT, crust, 0.3), 0.7)),      # the split top
            Path("M68 48 L68 26 Q72 18 78 20 L78 48 Z", **p.Ink(crumb)),                                     # the cut end
            Poly([(80, 48), (96, 48), (96, 30), (82, 28)], **p.Ink(crumb)),                                  # the slice
            Path("M82 28 L96 30", **p.Detail(crust, 1.2))]
    if p.Has("dry", "crumb", "stale"):
        out += [Circle(71 + 3 * (k % 2), 28 + 5 * k, 1.1, fill=S.TAN) for k in range(4)]
        out += [Circle(85 + 4 * (k % 3), 33 + 4 * k, 1.1, fill=S.TAN) for k in range(4)]
        out += [Circle(78 + 4 * k, 47 - (k % 2), 1.0, fill=S.Mix(S.PARCHMENT, S.TAN, 0.5)) for k in range(4)]
    return out


@Family(["cargo strap", "ratchet strap", "tie-down strap", "lashing strap", "strap"], 100, 50, first=True)
def cargo_strap(p):
    band = S.Mix(S.TAN, S.ACCENT, 0.15)
    return [Path("M6 40 Q20 4 50 14 Q80 24 94 10", fill="none", stroke=S.INK, stroke_width=p.sw * 5, stroke_linecap="round"),
            Path("M6 40 Q20 4 50 14 Q80 24 94 10", fill="none", stroke=band, stroke_width=p.sw * 3.4, stroke_linecap="round"),
            Rect(40, 22, 26, 20, rx=3, **p.Ink(S.STEEL)), Line(44, 32, 62, 32, stroke=S.INK, stroke_width=p.sw * 0.8),
            Path("M94 10 l4 8 l-6 2", fill="none", stroke=S.STEEL, stroke_width=p.sw * 1.5)]


@Family(["sake cup", "sakazuki", "choko", "ochoko"], 100, 44, first=True)
def sake_cup(p):
    body = S.Mix(S.ACCENT, S.UMBER, 0.45) if p.Has("red", "lacquer") else S.Mix(S.PAPER, S.MIST, 0.3)
    return [Ellipse(50, 40, 18, 4, **p.Ink(S.Mix(body, S.INK, 0.3))),
            Path("M4 10 Q50 60 96 10 Z", **p.Ink(body)),
            Ellipse(50, 10, 46, 8, **p.Ink(S.Mix(body, S.PAPER, 0.35)))]


@Family(["paper cup", "paper cups", "disposable cup"], 70, 100, first=True)
def paper_cup(p):
    out = [Path("M4 6 L66 6 L56 96 L14 96 Z", **p.Ink(S.PAPER)), Ellipse(35, 6, 31, 5, **p.Ink(S.Mix(S.PAPER, S.PARCHMENT, 0.4)))]
    if p.Has("blue", "print", "logo", "printed"):
        out.append(Path("M9 40 L61 40 L58 62 L12 62 Z", fill=S.STEEL, stroke=S.INK, stroke_width=p.sw * 0.6))
    return out


@Family(["ornamental stone", "suiseki", "viewing stone", "polished stone"], 100, 60, first=True)
def suiseki(p):
    """A polished black viewing stone: smooth, glossy, nothing of a garden's dirt."""
    black = S.Mix(S.INK, S.SLATE, 0.35)
    return [Ellipse(50, 54, 44, 5, fill=S.INK, opacity=0.4),
            Path("M6 50 Q4 30 22 20 Q34 6 52 12 Q64 4 78 14 Q96 24 94 44 Q92 54 76 54 L20 54 Q8 54 6 50 Z", **p.Ink(black)),
            Path("M24 24 Q36 14 50 18", **p.Detail(S.MIST, 0.9)), Path("M66 14 Q76 16 82 24", **p.Detail(S.FOG, 0.7)),
            Ellipse(36, 30, 5, 2.4, fill=S.PAPER, opacity=0.7)]


@Family(["mop", "string mop", "wet mop"], 60, 100, first=True)
def mop(p):
    """A string mop: a long handle, a clamp, a head of loose strands, faintly
    pink where the look says blood soaked into them."""
    strands = S.Mix(S.PAPER, S.FOG, 0.3)
    tint = S.Mix(strands, S.ACCENT, 0.35) if p.Has("pink", "blood") else strands
    out = [Line(44, 2, 30, 66, stroke=S.INK, stroke_width=p.sw * 3.2, stroke_linecap="round"),
           Line(44, 2, 30, 66, stroke=S.TAN, stroke_width=p.sw * 1.8, stroke_linecap="round"),
           Rect(18, 62, 24, 8, rx=2, **p.Ink(S.STEEL))]
    for k in range(9):
        x0 = 20 + k * 2.6
        out.append(Path(f"M{x0} 70 Q{x0 - 10 + k * 1.6} 84 {x0 - 14 + k * 3.6} 98", fill="none", stroke=S.INK, stroke_width=p.sw * 1.9,
                        stroke_linecap="round"))
        out.append(Path(f"M{x0} 70 Q{x0 - 10 + k * 1.6} 84 {x0 - 14 + k * 3.6} 98", fill="none",
                        stroke=tint if k % 3 else strands, stroke_width=p.sw * 1.0, stroke_linecap="round"))
    return out


@Family(["plaster bust", "plaster statue", "bust"], 100, 60, first=True)
def plaster_bust(p):
    """A white plaster bust: whole, or, where the look says it smashed, its
    head broken off and lying on its side among chunks and white dust."""
    plaster = S.Mix(S.PAPER, S.MIST, 0.25)
    if not p.Has("smash", "broken", "shatter", "chunk"):
        return [Path("M30 58 Q30 40 50 38 Q70 40 70 58 Z", **p.Ink(plaster)), Circle(50, 22, 16, **p.Ink(plaster))]
    return [Ellipse(50, 52, 48, 7, fill=S.Mix(S.PAPER, S.FOG, 0.2), opacity=0.6),                     # the dust
            Path("M6 54 Q6 36 24 32 L30 40 L36 34 Q44 38 44 54 Z", **p.Ink(plaster)),                 # the shoulders
            PolyLine([(18, 33), (24, 40), (30, 35), (36, 41)], **p.Detail(S.FOG, 0.6)),
            # The head broken off at the neck, sitting beside them in profile:
            # brow, eye, a straight classical nose, lips, chin, ear and curls,
            # large enough to read as a face, not as a stone or an egg.
            Path("M60 54 L60 46 Q50 41 50 28 Q50 10 67 9 Q81 9 85 21 L86 27 L92 33 L86 35 Q87 38 85 40 Q87 43 84 45 "
                 "Q85 51 76 51 L72 54 Z", **p.Ink(plaster)),
            PolyLine([(60, 54), (63, 51), (66, 54), (69, 51), (72, 54)], **p.Detail(S.FOG, 0.6)),          # the broken neck
            Path("M74 24 Q78 22 81 24", **p.Detail(S.FOG, 0.8)), Path("M72 20 Q77 17 83 19", **p.Detail(S.FOG, 0.6)),
            Path("M84 38 Q82 39 85 40", **p.Detail(S.FOG, 0.6)),
            Ellipse(62, 30, 3.5, 5.5, fill="none", stroke=S.FOG, stroke_width=p.sw * 0.6),                  # the ear
            *(Circle(54 + 5 * k, 17 - (k % 2) * 3 + max(0, 2 - k) * 2, 3.4, fill="none", stroke=S.FOG, stroke_width=p.sw * 0.5)
              for k in range(4)),
            Poly([(50, 50), (56, 44), (60, 52)], **p.Ink(plaster)),
            Poly([(86, 50), (92, 42), (96, 52)], **p.Ink(plaster)), Poly([(40, 22), (46, 18), (46, 26)], **p.Ink(plaster))]


@Family(["safelight", "safe light", "darkroom lamp"], 100, 90, first=True)
def safelight(p):
    """A darkroom safelight: a dark box lamp on its ceiling bracket, its whole
    front a lit deep-red glass, the red light falling below it."""
    red = S.Mix(S.ACCENT, S.PAPER, 0.12)
    return [Path("M24 40 L76 40 L96 90 L4 90 Z", fill=S.ACCENT, opacity=0.18),                      # its red light
            Rect(46, 0, 8, 12, **p.Ink(S.STEEL)),                                                      # the bracket
            Rect(18, 10, 64, 34, rx=4, **p.Ink(S.Mix(S.INK, S.SLATE, 0.4))),
            Rect(24, 16, 52, 22, rx=2, fill=red, stroke=S.INK, stroke_width=p.sw * 0.6),
            Line(28, 20, 44, 20, **p.Detail(S.PAPER, 0.5))]


@Family(["security camera", "cctv camera", "dome camera", "surveillance camera"], 100, 70, first=True)
def dome_camera(p):
    """A small white dome camera on its wall plate, its red light on."""
    white = S.Mix(S.PAPER, S.MIST, 0.4)
    out = [Rect(10, 2, 80, 14, rx=3, **p.Ink(white)),
           Path("M18 16 L82 16 Q82 64 50 66 Q18 64 18 16 Z", **p.Ink(white)),
           Path("M26 20 L74 20 Q74 58 50 60 Q26 58 26 20 Z", fill=S.Mix(S.NIGHT, S.STEEL, 0.5), opacity=0.85),
           Circle(54, 40, 9, **p.Ink(S.INK, fill_opacity=1)), Circle(51, 37, 3, fill=S.MIST)]
    if p.Has("red light", "light on", "recording"):
        out.append(Circle(76, 9, 3.2, fill=S.ACCENT))
    return out


@Family(["broken chalk", "chalk stick", "stick of chalk", "chalk"], 100, 40, first=True)
def chalk_stick(p):
    """A stick of white chalk, snapped in two: the halves apart, a rough break."""
    white = S.Mix(S.PAPER, S.MIST, 0.2)
    return [Path("M4 22 L40 14 L44 18 L42 22 L46 26 L8 34 Z", **p.Ink(white)),
            Path("M56 20 L60 16 L58 12 L94 6 L96 18 L62 26 Z", **p.Ink(white)),
            Circle(50, 32, 1.6, fill=S.PAPER), Circle(52, 36, 1.2, fill=S.PAPER), Circle(47, 35, 1.0, fill=S.PAPER)]


@Family(["brass paperweight", "metal paperweight"], 100, 56, first=True)
def brass_weight(p):
    """A heavy brass block paperweight, polished to a shine among the dust."""
    brass, light = S.Mix(S.SEPIA, S.TAN, 0.5), S.Mix(S.TAN, S.PARCHMENT, 0.6)
    return [Ellipse(50, 50, 46, 5, fill=S.INK, opacity=0.4),
            Poly([(8, 24), (70, 24), (92, 12), (30, 12)], **p.Ink(light)),
            Poly([(8, 24), (70, 24), (70, 50), (8, 50)], **p.Ink(brass)),
            Poly([(70, 24), (92, 12), (92, 38), (70, 50)], **p.Ink(S.Mix(brass, S.UMBER, 0.4))),
            Circle(40, 18, 4, fill=S.Mix(S.SEPIA, S.UMBER, 0.3)),
            Line(14, 30, 30, 30, stroke=S.PAPER, stroke_width=p.sw * 1.1, stroke_linecap="round"),
            Path("M80 8 L80 2 M77 5 L83 5", **p.Detail(S.PAPER, 0.6))]


@Family(["candy apple", "toffee apple", "ringo ame"], 70, 100, first=True)
def candy_apple(p):
    """A red candy apple on its stick, in a cellophane bag tied shut."""
    red = S.Mix(S.ACCENT, S.UMBER, 0.15)
    return [Line(35, 54, 35, 98, stroke=S.INK, stroke_width=p.sw * 2.4), Line(35, 54, 35, 98, stroke=S.TAN, stroke_width=p.sw * 1.2),
            Circle(35, 38, 24, **p.Ink(red)), Path("M22 28 Q28 20 36 20", **p.Detail(S.PAPER, 0.9)),
            Path("M6 66 Q2 20 35 8 Q68 20 64 66 Z", fill=S.MIST, fill_opacity=0.25, stroke=S.MIST, stroke_width=p.sw * 0.7),
            Path("M26 70 L44 70 L40 64 L30 64 Z", **p.Ink(S.Mix(S.PARCHMENT, S.MIST, 0.4))),             # the tie
            Path("M12 60 Q8 40 16 26", **p.Detail(S.PAPER, 0.5))]


@Family(["globe", "desk globe", "iron globe"], 100, 90, first=True)
def desk_globe(p):
    """A desk globe on a heavy iron stand; fallen on its side where the look
    says so, a dark stain on a corner of the stand."""
    fallen = p.Has("fallen", "on its side", "toppled")
    iron = S.Mix(S.SLATE, S.FOG, 0.3)
    land = S.Mix("#5d6b45", S.TAN, 0.35)
    parts = [Circle(50, 38, 30, **p.Ink(S.Mix(S.STEEL, S.MIST, 0.25))),
             # Continents filled in, and the lines of latitude and longitude: a globe, not a lens.
             Path("M28 18 Q38 16 42 26 Q40 34 34 38 Q38 48 32 58 Q24 52 22 40 Q20 28 28 18 Z", fill=land, stroke=S.INK, stroke_width=p.sw * 0.4),
             Path("M56 12 Q70 14 76 24 Q74 34 64 36 Q58 30 60 22 Q54 18 56 12 Z", fill=land, stroke=S.INK, stroke_width=p.sw * 0.4),
             Path("M58 46 Q68 44 70 54 Q64 62 58 58 Z", fill=land, stroke=S.INK, stroke_width=p.sw * 0.4),
             Path("M22 26 Q50 34 78 26", **p.Detail(S.INK, 0.3)), Path("M16 38 Q50 50 84 38", **p.Detail(S.INK, 0.4)),
             Path("M22 52 Q50 60 78 52", **p.Detail(S.INK, 0.3)), Path("M50 8 Q36 38 50 68", **p.Detail(S.INK, 0.3)),
             Path("M50 2 A36 36 0 0 1 50 74", fill="none", stroke=iron, stroke_width=p.sw * 1.6),         # the meridian ring
             Line(50, 74, 50, 80, stroke=S.INK, stroke_width=p.sw * 1.6),
             Rect(26, 80, 48, 9, rx=2, **p.Ink(iron))]
    if p.Blood():
        parts.append(Rect(64, 81, 9, 7, fill=S.ACCENT, opacity=0.9))
    if not fallen:
        return parts
    from .svg import Group
    # Tipped over: lying on the edge of its base, the globe resting on the floor.
    return [Group(parts, transform="rotate(-38 50 60) translate(-4 10)")]


@Family(["glass ampoule", "ampoule", "ampule"], 40, 100, first=True)
def ampoule(p):
    """A small glass ampoule, empty, its neck snapped off: a sharp broken rim."""
    glass = S.Mix(S.MIST, S.PAPER, 0.2)
    out = [Path("M8 40 Q8 30 14 26 L14 18 L26 18 L26 26 Q32 30 32 40 L32 92 Q32 98 20 98 Q8 98 8 92 Z",
                fill=glass, fill_opacity=0.55, stroke=S.INK, stroke_width=p.sw),
           Rect(10, 56, 20, 18, fill=S.PAPER, opacity=0.8, stroke=S.INK, stroke_width=p.sw * 0.4),
           Line(13, 62, 27, 62, **p.Detail(S.SEPIA, 0.5)), Line(13, 68, 23, 68, **p.Detail(S.SEPIA, 0.5)),
           Path("M12 40 L12 88", **p.Detail(S.PAPER, 0.6))]
    if p.Has("snapped", "broken", "neck"):
        out += [PolyLine([(14, 18), (17, 14), (19, 17), (22, 12), (24, 16), (26, 18)], **p.Detail(S.INK, 0.8)),
                Path("M26 4 L34 2 L32 10 L28 10 Z", fill=glass, fill_opacity=0.6, stroke=S.INK, stroke_width=p.sw * 0.6)]
    return out


@Family(["wooden crate", "crate of abalone", "fish crate"], 100, 72, first=True)
def wooden_crate(p):
    """An open wooden crate; where the look names them, abalone in their
    shells bedded in dry sawdust, and no stamp on the planks."""
    wood = S.Mix(S.TAN, S.PARCHMENT, 0.2)
    out = [Poly([(4, 30), (70, 30), (70, 70), (4, 70)], **p.Ink(wood)),
           Poly([(70, 30), (96, 14), (96, 52), (70, 70)], **p.Ink(S.Mix(wood, S.SEPIA, 0.45))),
           Poly([(4, 30), (30, 14), (96, 14), (70, 30)], **p.Ink(S.Mix(S.PARCHMENT, S.TAN, 0.5) if p.Has("sawdust") else S.UMBER)),
           Line(4, 44, 70, 44, **p.Detail(S.SEPIA, 0.5)), Line(4, 57, 70, 57, **p.Detail(S.SEPIA, 0.5))]
    if p.Has("sawdust"):
        out += [Circle(12 + (k * 23) % 80, 18 + (k * 7) % 11, 0.9, fill=S.SEPIA, opacity=0.7) for k in range(14)]
    if p.Has("abalone"):
        # Ear-shaped shells heaped above the rim, each with its row of
        # breathing holes and a pearly lip: abalone, not tins or stones.
        for cx, cy, tilt in ((28, 16, -12), (50, 12, 8), (72, 15, -6), (40, 22, 14), (62, 22, -16)):
            out += [Group([Path(f"M{cx - 12} {cy + 2} Q{cx - 12} {cy - 8} {cx} {cy - 8} Q{cx + 13} {cy - 7} {cx + 12} {cy + 2} "
                                f"Q{cx + 4} {cy + 7} {cx - 12} {cy + 2} Z", **p.Ink(S.Mix(S.SEPIA, S.FOG, 0.45))),
                           Path(f"M{cx - 9} {cy + 2} Q{cx + 2} {cy + 5} {cx + 10} {cy + 1}", **p.Detail(S.Mix(S.MIST, S.PAPER, 0.5), 0.9)),
                           *(Circle(cx - 6 + j * 4.5, cy - 4 + j * 0.6, 1.1, fill=S.INK) for j in range(4))],
                          transform=f"rotate({tilt} {cx} {cy})")]
    return out


@Family(["water glass", "tall glass", "glass of water", "drinking glass"], 60, 100, first=True)
def water_glass(p):
    """A tall plain tumbler; filled to the brim where the look says so."""
    full = p.Has("brim", "full", "filled")
    out = [Path("M6 4 L54 4 L48 96 L12 96 Z", fill=S.MIST, fill_opacity=0.35, stroke=S.INK, stroke_width=p.sw)]
    if full:
        out += [Path("M7 8 L53 8 L48 94 L12 94 Z", fill=S.Mix(S.MIST, S.STEEL, 0.3), opacity=0.6),
                Ellipse(30, 8, 23, 2.6, fill=S.Mix(S.PAPER, S.MIST, 0.5), stroke=S.INK, stroke_width=p.sw * 0.3)]
    out.append(Path("M14 14 L18 86", **p.Detail(S.PAPER, 0.8)))
    return out
