#!/usr/bin/env python3
"""Writes the case pictures for the browser build: every opaque PNG under
SRC becomes a JPEG (quality 85) under DST at the same path and size, and a
picture with transparency is copied as it is. The game looks a picture up
by its path without extension (.png, .qoi, .jpg in turn), so either is
found. Needs Pillow (Debian's python3-pil).

    compress_pictures.py SRC DST STAMP
"""
import shutil
import sys
from pathlib import Path

from PIL import Image


def main():
    src, dst, stamp = (Path(a) for a in sys.argv[1:4])
    if dst.exists():
        shutil.rmtree(dst)  # no picture left over from an earlier build
    before = after = 0
    for png in sorted(src.rglob("*.png")):
        out = dst / png.relative_to(src)
        out.parent.mkdir(parents=True, exist_ok=True)
        before += png.stat().st_size
        with Image.open(png) as im:
            if im.mode in ("RGB", "L"):
                out = out.with_suffix(".jpg")
                im.save(out, "JPEG", quality=85, optimize=True)
            else:
                shutil.copyfile(png, out)
        after += out.stat().st_size
    stamp.write_text(f"{before} {after}\n")
    print(f"compress_pictures: {before} bytes of PNG to {after} bytes")


if __name__ == "__main__":
    main()
