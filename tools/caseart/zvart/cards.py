"""Evidence cards (Quest/Item/QNN_itemii) and the empty-slot card (hatena)."""
import re

from . import evidence, casewords
from . import style as S
from .svg import Document, Ellipse, Group, RadialGradient, Rect, Rng, Text

# "A stack of paper cups …": the card shows a stack, not one.
_STACK = re.compile(r"(a |the )?stack of")

CW, CH = S.ITEM_W, S.ITEM_H


def _Card():
    defs = [RadialGradient("cardlight", [(0, S.Mix(S.STEEL, S.PARCHMENT, 0.25), 1), (1, S.NIGHT, 1)], cx=0.5, cy=0.42, r=0.7)]
    body = [Rect(0, 0, CW, CH, fill=S.INK),
            Rect(14, 14, CW - 28, CH - 28, rx=26, fill="url(#cardlight)", stroke=S.PARCHMENT, stroke_width=4),
            Rect(30, 30, CW - 60, CH - 60, rx=16, fill="none", stroke=S.PARCHMENT, stroke_width=1.5, opacity=0.5)]
    return defs, body


def ItemSvg(case, index):
    """The card of item `index` (0-based) of the case."""
    it = case.items[index]
    defs, body = _Card()
    stack = bool(_STACK.match(it.look.lower()))
    box = (86, 150, CW - 172, CH - 236) if stack else (86, 86, CW - 172, CH - 172)
    g, (dx, dy, dw, dh) = evidence.Draw(it.prop, it.look, Rng("item", case.stage, index), box, 7.0,
                                           casewords.For(case, index))
    if stack:
        # A stack, as in the scene: the same thing nested twice behind it.
        g = Group([Group([g], transform=f"translate(0 {-dh * 0.14 * k:.1f})") for k in (2, 1)] + [g])
    body.append(Ellipse(dx + dw / 2, dy + dh + 10, dw * 0.45, 14, fill=S.INK, opacity=0.5))
    body.append(g)
    return Document(CW, CH, defs, body)


def HatenaSvg():
    """The question-mark card shown for an item not found yet."""
    defs, body = _Card()
    body.append(Text(CW / 2, CH / 2 + 110, "?", fill=S.PARCHMENT, font_family=S.FONT_LATIN, font_weight="bold",
                     font_size=330, text_anchor="middle", opacity=0.9))
    return Document(CW, CH, defs, body)
