#!/usr/bin/env python3
"""Splits the browser's assets into what the title needs before its first
frame and what the page fetches later (a case's pictures, the other music).

    split_assets.py OUT_DIR STAMP --title ASSET ... -- FOLDER@ASSET_FOLDER ...

Each FOLDER is copied under its ASSET_FOLDER (as the game names it, e.g.
"Quest"): files whose asset path (without extension) is one of the --title
ones go to OUT_DIR/preload, for the preloaded package; the rest to
OUT_DIR/later, with OUT_DIR/assets.json listing them ({"files": [...],
"version": a hash of their contents, so that the service worker sees a
changed picture as a new build}). Touches STAMP when done.
"""
import hashlib
import json
import shutil
import sys
from pathlib import Path


def main():
    args = sys.argv[1:]
    if len(args) < 3 or "--" not in args or args[2] != "--title":
        sys.exit("usage: split_assets.py OUT_DIR STAMP --title ASSET ... -- FOLDER@ASSET_FOLDER ...")
    out, stamp = Path(args[0]), Path(args[1])
    split = args.index("--")
    title = set(args[3:split])
    preload, later = out / "preload", out / "later"
    shutil.rmtree(out, ignore_errors=True)
    files = []
    digest = hashlib.sha256()
    for pair in args[split + 1:]:
        folder, _, asset_folder = pair.partition("@")
        for path in sorted(Path(folder).rglob("*")):
            if not path.is_file() or path.suffix in (".txt", ".stamp"):
                continue
            name = f"{asset_folder}/{path.relative_to(folder).as_posix()}"
            target = (preload if name.rsplit(".", 1)[0] in title else later) / name
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, target)
            if target.is_relative_to(later):
                files.append(name)
                digest.update(name.encode() + b"\0" + path.read_bytes())
    missing = [t for t in title if not any((preload / t).parent.glob(Path(t).name + ".*"))]
    if missing:
        sys.exit(f"split_assets: no file for {', '.join(sorted(missing))}")
    (out / "assets.json").write_text(json.dumps({"version": digest.hexdigest()[:16], "files": files}, indent=0) + "\n")
    stamp.touch()
    print(f"split_assets: {len(files)} files fetched later")


if __name__ == "__main__":
    main()
