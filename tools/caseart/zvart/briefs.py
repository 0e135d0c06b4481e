"""Reads the [art] brief of a case file into plain records.

The generator is lenient: a value it does not know falls back to a default,
and a file that does not parse is skipped with a warning, because case files
are written while the art is built (the case checker reports the errors).
"""
import sys
import tomllib
from dataclasses import dataclass, field
from pathlib import Path

STAGES = range(1, 41)


@dataclass
class Picture:
    setting: str = "living_room"
    mood: str = ""
    notes: str = ""


@dataclass
class Item:
    picture: int = 1        # 1 or 2
    x: float = 0.5          # centre, fraction of the picture width
    y: float = 0.7          # centre, fraction of the picture height
    w: float = 0.1          # size, fraction of the picture width
    h: float = 0.06         # size, fraction of the picture height
    prop: str = ""
    look: str = ""
    name: str = ""          # the case text's name and description of the item
    desc: str = ""


@dataclass
class Case:
    stage: int
    path: Path
    pictures: list = field(default_factory=list)    # Picture, 1 or 2
    items: list = field(default_factory=list)       # Item, 4
    suspects: list = field(default_factory=list)    # dicts as in the file
    culprits_notes: str = ""
    picture_count: int = 1      # the case file's `pictures`
    culprits: tuple = ()        # two 1-based suspect numbers when it has a hannin2
    culprits_portrait: int = 0  # the case file's `culprits_portrait`, 0 for none

    def PictureCount(self):
        return self.picture_count

    def PictureName(self, picture):
        """Asset name of picture 1 or 2, without extension."""
        nn = f"{self.stage:02d}"
        return f"q_{nn}_{picture:02d}" if self.picture_count == 2 else f"q_{nn}"


def _Float(v, lo, hi, default):
    try:
        return min(hi, max(lo, float(v)))
    except (TypeError, ValueError):
        return default


def Load(path, stage):
    """Returns the Case of one file, or None when it cannot be read."""
    try:
        with open(path, "rb") as fh:
            data = tomllib.load(fh)
    except (OSError, tomllib.TOMLDecodeError) as e:
        print(f"caseart: skipping {path.name}: {e}", file=sys.stderr)
        return None
    art = data.get("art") if isinstance(data.get("art"), dict) else {}
    case = Case(stage=stage, path=Path(path))
    # The game's rules, read from the same fields as the stage table.
    case.picture_count = 2 if data.get("pictures") == 2 else 1
    if isinstance(data.get("hannin2"), int) and data["hannin2"] and isinstance(data.get("hannin"), int):
        case.culprits = (data["hannin"], data["hannin2"])
    if isinstance(data.get("culprits_portrait"), int):
        case.culprits_portrait = data["culprits_portrait"]
    pics = [p for p in art.get("pictures", []) if isinstance(p, dict)]
    for i in range(case.PictureCount()):
        p = pics[i] if i < len(pics) else {}
        case.pictures.append(Picture(str(p.get("setting", "living_room")), str(p.get("mood", "")), str(p.get("notes", ""))))
    items = [it for it in art.get("items", []) if isinstance(it, dict)]
    texts = [it for it in data.get("items", []) if isinstance(it, dict)]
    for i in range(4):
        it = items[i] if i < len(items) else {}
        pic = it.get("picture") if it.get("picture") in range(1, case.picture_count + 1) else 1
        case.items.append(Item(pic, _Float(it.get("x"), 0.03, 0.97, 0.2 + 0.2 * i), _Float(it.get("y"), 0.03, 0.97, 0.7),
                               _Float(it.get("w"), 0.03, 0.5, 0.1), _Float(it.get("h"), 0.02, 0.3, 0.06),
                               str(it.get("prop", "")), str(it.get("look", "")),
                               str(texts[i].get("name", "")) if i < len(texts) else "",
                               str(texts[i].get("desc", "")) if i < len(texts) else ""))
    want = 4 if case.picture_count == 2 else 3
    sus = [s for s in art.get("suspects", []) if isinstance(s, dict)]
    case.suspects = [sus[i] if i < len(sus) else {} for i in range(want)]
    # The case text's relation ("夜勤の看護師") gives the role's costume and props.
    people = [y for y in data.get("yougishas", []) if isinstance(y, dict)]
    for i, y in enumerate(people[:want]):
        if isinstance(y.get("kankei"), str):
            case.suspects[i] = dict(case.suspects[i], role=y["kankei"])
    case.culprits_notes = str((art.get("culprits") or {}).get("notes", "")) if isinstance(art.get("culprits"), dict) else ""
    return case


def LoadAll(cases_dir):
    """All readable case files NN.toml in the folder, by stage number."""
    cases = {}
    for stage in STAGES:
        path = Path(cases_dir) / f"{stage:02d}.toml"
        if path.exists():
            c = Load(path, stage)
            if c:
                cases[stage] = c
    return cases
