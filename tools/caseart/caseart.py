#!/usr/bin/env python3
"""Builds the case art: pictures, evidence cards, portraits and tap areas.

    caseart.py --cases content/cases --out ASSET_DIR --tap-cpp TapAreas.cpp
               [--tap-json TapAreas.json] [--cache render_cache.json]
               [--jobs N] [--stamp FILE] [--svg-dir DIR]

Reads every NN.toml in --cases (missing stages are left out: no pictures,
no tap areas), writes PNGs under ASSET_DIR/Quest/{Main,Item,Chara}/, the
generated C++ tap table and its JSON copy, then checks the result. Only
pictures whose SVG changed are rendered again.
"""
import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True          # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from zvart import briefs, cards, portrait, scene, tapareas  # noqa: E402
from zvart import style as S  # noqa: E402

EXT = ".png"


def CaseAssets(case):
    """Every asset path (with extension) that one case needs."""
    nn = f"{case.stage:02d}"
    out = [f"Quest/Main/{case.PictureName(p)}{EXT}" for p in range(1, case.PictureCount() + 1)]
    out += [f"Quest/Item/Q{nn}_item{i + 1:02d}{EXT}" for i in range(4)]
    out += [f"Quest/Chara/C{nn}_{i + 1:02d}{EXT}" for i in range(len(case.suspects))]
    if case.culprits_portrait:
        out.append(f"Quest/Chara/C{nn}_{case.culprits_portrait:02d}{EXT}")
    return out


def BuildCase(case, renderer, svg_dir):
    """Queues all pictures of one case; returns its tap areas."""
    nn = f"{case.stage:02d}"
    jobs = []
    taps = []
    for p in range(1, case.PictureCount() + 1):
        svg, areas = scene.Compose(case, p)
        taps += areas
        jobs.append((f"Quest/Main/{case.PictureName(p)}{EXT}", svg))
    for i in range(4):
        jobs.append((f"Quest/Item/Q{nn}_item{i + 1:02d}{EXT}", cards.ItemSvg(case, i)))
    people = [portrait.Suspect.FromBrief(d, f"{case.stage}/{i}") for i, d in enumerate(case.suspects)]
    for i, s in enumerate(people):
        jobs.append((f"Quest/Chara/C{nn}_{i + 1:02d}{EXT}", portrait.PortraitSvg(s, f"{case.stage}/{i}")))
    a, b = case.culprits or (0, 0)
    if case.culprits_portrait and 1 <= a <= len(people) and 1 <= b <= len(people):
        jobs.append((f"Quest/Chara/C{nn}_{case.culprits_portrait:02d}{EXT}",
                     portrait.PairSvg(people[a - 1], people[b - 1], f"{case.stage}/pair")))
    for rel, svg in jobs:
        renderer.Add(rel, svg)
        if svg_dir:
            dst = Path(svg_dir) / rel.replace(EXT, ".svg")
            dst.parent.mkdir(parents=True, exist_ok=True)
            dst.write_text(svg)
    taps.sort(key=lambda a: a["item"])
    return taps


def Check(cases, areas, out_dir):
    """The rules the game relies on; returns a list of problems."""
    problems = []
    for stage, case in cases.items():
        for rel in CaseAssets(case):
            if not (Path(out_dir) / rel).exists():
                problems.append(f"stage {stage}: {rel} missing")
        got = areas.get(stage, [])
        if sorted(a["item"] for a in got) != [0, 1, 2, 3]:
            problems.append(f"stage {stage}: tap areas for items {[a['item'] for a in got]}, want 0..3")
        for a in got:
            if not (0 <= a["x"] and 0 <= a["y"] and a["w"] > 0 and a["h"] > 0
                    and a["x"] + a["w"] <= S.PICTURE_W and a["y"] + a["h"] <= S.PICTURE_H):
                problems.append(f"stage {stage}: item {a['item']} tap area {a} leaves the picture")
            want = case.items[a["item"]].picture
            if a["picture"] != want:
                problems.append(f"stage {stage}: item {a['item']} on picture {a['picture']}, must be {want}")
    if not (Path(out_dir) / f"Quest/Item/hatena{EXT}").exists():
        problems.append(f"Quest/Item/hatena{EXT} missing")
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--cases", required=True, help="folder of NN.toml case files")
    ap.add_argument("--out", required=True, help="asset folder (ZV_ASSET_OUT)")
    ap.add_argument("--tap-cpp", required=True, help="generated TapAreas.cpp")
    ap.add_argument("--tap-json", help="JSON copy of the tap areas")
    ap.add_argument("--cache", help="render cache file (default: OUT/../caseart_cache.json)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--stamp", help="file touched after a successful run")
    ap.add_argument("--svg-dir", help="also keep the SVG sources here (for debugging)")
    args = ap.parse_args()

    from zvart.render import Renderer
    cases = briefs.LoadAll(args.cases)
    missing = [n for n in briefs.STAGES if n not in cases]
    if missing:
        print(f"caseart: no art yet for stages {missing}", file=sys.stderr)
    cache = args.cache or str(Path(args.out).resolve().parent / "caseart_cache.json")
    renderer = Renderer(args.out, cache, args.jobs)
    renderer.Add(f"Quest/Item/hatena{EXT}", cards.HatenaSvg())
    areas, assets = {}, [f"Quest/Item/hatena{EXT}"]
    for stage, case in sorted(cases.items()):
        areas[stage] = BuildCase(case, renderer, args.svg_dir)
        assets += CaseAssets(case)
    failures = renderer.Run()
    print(f"caseart: {len(cases)} cases, {renderer.rendered} pictures rendered, {renderer.skipped} unchanged")
    tapareas.WriteCpp(args.tap_cpp, areas)
    if args.tap_json:
        tapareas.WriteJson(args.tap_json, areas, assets)
    problems = failures + Check(cases, areas, args.out)
    for p in problems:
        print(f"caseart: {p}", file=sys.stderr)
    if problems:
        return 1
    if args.stamp:
        Path(args.stamp).parent.mkdir(parents=True, exist_ok=True)
        Path(args.stamp).write_text("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
