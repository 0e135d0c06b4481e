#!/usr/bin/env python3
"""Copies the icons the case art uses out of the Fluent Emoji Flat set.

    npm pack @iconify-json/fluent-emoji-flat@1.2.6 && tar xzf iconify-json-fluent-emoji-flat-1.2.6.tgz
    tools/caseart/vendor_icons.py --package package

Run by hand when zvart/icons.py asks for a new icon; the build only reads
the subset it writes (content/caseart/icons/fluent-emoji-flat.json), so it
stays offline and fast. Each icon keeps its SVG body and gets the bounding
box of what it really draws (the set pads its 32 × 32 boxes), measured by
rendering it with rsvg-convert and trimming with ImageMagick.
"""
import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from zvart import icons  # noqa: E402

MEASURE = 320   # render size for the bounding box: 10 px per icon unit


def BoundingBox(body, size):
    """(x, y, w, h) in icon units of what the body draws."""
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{MEASURE}" height="{MEASURE}" viewBox="0 0 {size} {size}">{body}</svg>'
    with tempfile.TemporaryDirectory() as tmp:
        src, png = Path(tmp) / "i.svg", Path(tmp) / "i.png"
        src.write_text(svg)
        subprocess.run(["rsvg-convert", "-o", str(png), str(src)], check=True)
        geo = subprocess.run(["convert", str(png), "-format", "%@", "info:"], check=True,
                             capture_output=True, text=True).stdout.strip()
    wh, x, y = geo.split("+")
    w, h = wh.split("x")
    k = size / MEASURE
    return [round(int(x) * k, 2), round(int(y) * k, 2), round(int(w) * k, 2), round(int(h) * k, 2)]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--package", required=True, help="unpacked @iconify-json/fluent-emoji-flat")
    args = ap.parse_args()
    pkg = Path(args.package)
    data = json.loads((pkg / "icons.json").read_text())
    version = json.loads((pkg / "package.json").read_text())["version"]
    size = data.get("width", 32)
    out = {"source": f"@iconify-json/fluent-emoji-flat {version} (Fluent Emoji, Microsoft, MIT)", "icons": {}}
    missing = []
    for name in icons.Names():
        icon = data["icons"].get(name)
        if icon is None:
            missing.append(name)
            continue
        out["icons"][name] = {"body": icon["body"], "bbox": BoundingBox(icon["body"], size)}
    if missing:
        sys.exit(f"vendor_icons: not in the set: {missing}")
    icons.ICON_FILE.parent.mkdir(parents=True, exist_ok=True)
    icons.ICON_FILE.write_text(json.dumps(out, indent=1, sort_keys=True) + "\n")
    print(f"vendor_icons: {len(out['icons'])} icons -> {icons.ICON_FILE}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
