#!/usr/bin/env python3
"""Puts the web app's shell beside a built page: icons, manifest, the page's
script and the service worker, with the build's version.

    make_shell.py OUT_DIR START_PAGE [--precache PATTERN ...]

Run after the program is linked into OUT_DIR with tools/web/shell.html as
its shell file (em++ --shell-file); START_PAGE is the page's file name
there (zelvantis.html). Writes:

  icons/icon-192.png, icons/icon-512.png  content/ui/logo.svg on the game's
                                         night colour, by rsvg-convert
  manifest.webmanifest                   tools/web/manifest.webmanifest
  zv-shell.js                            tools/web/zv-shell.js
  service-worker.js                      tools/web/service-worker.js, with
      the files to keep before the first frame (PATTERNs relative to OUT_DIR;
      by default the page, *.js, *.wasm, *.data, the manifest, icons/* and
      fonts/*) and a version hashed from them, so that any change to one of
      them is a new build to the browser.

A missing tool or file stops with one line saying which.
"""
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
NIGHT = "#121822"  # style::Night, the game's background
DEFAULT_PRECACHE = ["*.js", "*.wasm", "*.data", "manifest.webmanifest", "icons/*", "fonts/*"]


def fail(message):
    sys.exit(f"make_shell: {message}")


def render_icon(logo, size, out):
    """The wide logo at three quarters of the square's width, centred: inside
    the circle a launcher may cut a maskable icon to."""
    width = size * 3 // 4
    height = round(width * 360 / 1200)
    rsvg = shutil.which("rsvg-convert") or fail("no rsvg-convert (Debian's librsvg2-bin)")
    result = subprocess.run([rsvg, "-w", str(width), "--page-width", str(size), "--page-height", str(size),
                             "--left", str((size - width) // 2), "--top", str((size - height) // 2),
                             "-b", NIGHT, str(logo), "-o", str(out)], capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"rsvg-convert could not render {logo}: {result.stderr.strip()}")


def main():
    args = sys.argv[1:]
    if len(args) < 2:
        fail("usage: make_shell.py OUT_DIR START_PAGE [--precache PATTERN ...]")
    out, start = Path(args[0]), args[1]
    patterns = args[3:] if len(args) > 2 and args[2] == "--precache" else DEFAULT_PRECACHE
    if not (out / start).is_file():
        fail(f"no page {out / start}: link the program first")

    (out / "icons").mkdir(parents=True, exist_ok=True)
    logo = ROOT / "content" / "ui" / "logo.svg"
    for size in (192, 512):
        render_icon(logo, size, out / "icons" / f"icon-{size}.png")
    manifest = (HERE / "manifest.webmanifest").read_text(encoding="utf-8")
    (out / "manifest.webmanifest").write_text(manifest.replace("@START_URL@", start), encoding="utf-8")
    shutil.copyfile(HERE / "zv-shell.js", out / "zv-shell.js")

    files = [start]
    for pattern in patterns:
        for path in sorted(out.glob(pattern)):
            name = path.relative_to(out).as_posix()
            if path.is_file() and name not in files and name != "service-worker.js":
                files.append(name)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    version = digest.hexdigest()[:16]
    worker = (HERE / "service-worker.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", version).replace("@PRECACHE@", json.dumps(files))
    (out / "service-worker.js").write_text(worker, encoding="utf-8")
    total = sum((out / name).stat().st_size for name in files)
    print(f"make_shell: version {version}, {len(files)} files kept for offline ({total} bytes)")


if __name__ == "__main__":
    main()
