#!/usr/bin/env python3
"""Renders one review sheet of the case art: every case's pictures with the
tap areas outlined, its four evidence cards and its suspects' portraits.

    contact_sheet.py --assets ASSET_DIR --taps TapAreas.json --out sheet.png
                     [--cases content/cases] [--stages 1-10] [--columns 4]

Look at it as a player would: is every item findable, does every tap area sit
on its prop, do the suspects of one case look different?
"""
import argparse
import base64
import json
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True          # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from zvart import briefs  # noqa: E402
from zvart import style as S  # noqa: E402
from zvart.svg import Document, Rect, Text  # noqa: E402

PIC_W, PIC_H = 270, 480          # one case picture on the sheet
CARD = 112                       # one evidence card
CHARA_W, CHARA_H = 96, 120       # one portrait
BLOCK_W, BLOCK_H = 1080, 560     # one case


def _Image(path, x, y, w, h):
    if not path.exists():
        return [Rect(x, y, w, h, fill=S.ACCENT), Text(x + 6, y + 20, "missing", fill=S.PAPER, font_size=16)]
    data = base64.b64encode(path.read_bytes()).decode()
    return [f'<image x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="none" xlink:href="data:image/png;base64,{data}"/>']


def _Stages(ranges):
    """"1-10,12" -> [1, 2, ..., 10, 12]."""
    out = set()
    for piece in ranges.split(","):
        a, _, b = piece.partition("-")
        out.update(range(int(a), int(b or a) + 1))
    return sorted(out)


def Block(stage, x0, y0, assets, taps, case):
    nn = f"{stage:02d}"
    out = [Rect(x0, y0, BLOCK_W - 20, BLOCK_H - 20, fill=S.NIGHT, stroke=S.STEEL, stroke_width=2)]
    setting = " / ".join(p.setting for p in case.pictures) if case else "no case file"
    out.append(Text(x0 + 14, y0 + 34, f"{nn}  {setting}", fill=S.PAPER, font_family=S.FONT_BODY, font_size=24))
    pics = case.PictureCount() if case else 1
    sx = PIC_W / S.PICTURE_W
    for p in range(1, pics + 1):
        name = f"q_{nn}_{p:02d}" if pics == 2 else f"q_{nn}"
        px, py = x0 + 14 + (p - 1) * (PIC_W + 10), y0 + 50
        out += _Image(assets / f"Quest/Main/{name}.png", px, py, PIC_W, PIC_H)
        for a in taps.get(str(stage), []):
            if a["picture"] == p:
                out.append(Rect(px + a["x"] * sx, py + a["y"] * sx, a["w"] * sx, a["h"] * sx, fill="none", stroke=S.ACCENT, stroke_width=2))
                out.append(Text(px + a["x"] * sx + 3, py + a["y"] * sx + 14, str(a["item"] + 1), fill=S.ACCENT, font_size=14, font_weight="bold"))
    ix = x0 + 14 + pics * (PIC_W + 10) + 10
    for i in range(4):
        cx, cy = ix + (i % 2) * (CARD + 8), y0 + 50 + (i // 2) * (CARD + 40)
        out += _Image(assets / f"Quest/Item/Q{nn}_item{i + 1:02d}.png", cx, cy, CARD, CARD)
        label = f"{i + 1} {case.items[i].prop}" if case else str(i + 1)
        out.append(Text(cx, cy + CARD + 18, label[:18], fill=S.PARCHMENT, font_family=S.FONT_BODY, font_size=14))
    rx = ix + 2 * (CARD + 8) + 10
    n = (len(case.suspects) + (1 if case.culprits_portrait else 0)) if case else 3
    for i in range(n):
        cx, cy = rx + (i % 2) * (CHARA_W + 8), y0 + 50 + (i // 2) * (CHARA_H + 8)
        out += _Image(assets / f"Quest/Chara/C{nn}_{i + 1:02d}.png", cx, cy, CHARA_W, CHARA_H)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--taps", required=True, help="TapAreas.json written by caseart.py")
    ap.add_argument("--out", required=True)
    ap.add_argument("--cases", help="case folder, for the labels")
    ap.add_argument("--stages", default="1-40")
    ap.add_argument("--columns", type=int, default=4)
    args = ap.parse_args()
    taps = json.loads(Path(args.taps).read_text())["stages"]
    cases = briefs.LoadAll(args.cases) if args.cases else {}
    stages = _Stages(args.stages)
    cols = min(args.columns, len(stages))
    rows = (len(stages) + cols - 1) // cols
    body = [Rect(0, 0, cols * BLOCK_W, rows * BLOCK_H, fill=S.INK)]
    for k, stage in enumerate(stages):
        body += Block(stage, (k % cols) * BLOCK_W + 10, (k // cols) * BLOCK_H + 10, Path(args.assets), taps, cases.get(stage))
    svg = Document(cols * BLOCK_W, rows * BLOCK_H, [], body)
    subprocess.run(["rsvg-convert", "-o", args.out], input=svg.encode(), check=True)
    print(f"contact sheet: {args.out} ({len(stages)} cases)")


if __name__ == "__main__":
    main()
