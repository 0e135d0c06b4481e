#!/usr/bin/env python3
"""Checks the forty case files and the epilogue (ending.toml) and turns them
into the compiled-in stage table.

    gen_cases.py --check CASES_DIR [N ...]    check only (all forty and the
                                              epilogue, or stages N …)
    gen_cases.py CASES_DIR OUT.cpp            check, then write the table

A file that breaks a rule stops the build with one line per problem.
"""
import sys
import tomllib
from pathlib import Path

STAGES = 40
# stage: (answer, hannin, hannin2)
SHAPE = {
    1: (3, 1, 0), 2: (2, 2, 0), 3: (2, 3, 0), 4: (1, 1, 0), 5: (2, 1, 0),
    6: (2, 3, 0), 7: (3, 3, 0), 8: (2, 2, 0), 9: (3, 1, 0), 10: (2, 2, 0),
    11: (3, 2, 0), 12: (2, 2, 0), 13: (2, 1, 0), 14: (3, 3, 0), 15: (1, 3, 0),
    16: (2, 2, 0), 17: (3, 1, 0), 18: (3, 3, 0), 19: (2, 3, 0), 20: (2, 4, 0),
    21: (3, 2, 0), 22: (2, 3, 0), 23: (3, 1, 0), 24: (3, 3, 0), 25: (2, 2, 0),
    26: (2, 3, 0), 27: (3, 1, 0), 28: (2, 3, 0), 29: (3, 3, 0), 30: (1, 2, 0),
    31: (2, 2, 0), 32: (2, 3, 0), 33: (1, 1, 0), 34: (2, 3, 0), 35: (3, 2, 0),
    36: (2, 3, 0), 37: (1, 1, 0), 38: (3, 1, 0), 39: (1, 2, 0), 40: (1, 1, 4),
}
SETTINGS = {
    "living_room", "kitchen", "bedroom", "office", "study", "train", "station",
    "hotel_room", "classroom", "school_hall", "festival", "inn", "shop",
    "restaurant", "garden", "street", "warehouse", "hospital", "studio", "ship",
    "mountain_hut", "library", "theatre", "park",
}
SEX = {"male", "female"}
BUILD = {"slim", "average", "heavy", "athletic", "small"}
HAIR = {"short", "long", "bob", "ponytail", "bald", "swept", "curly", "bun", "crew"}
HAIR_COLOR = {"black", "brown", "grey", "white", "blond", "red"}
CLOTHES = {"suit", "shirt", "sweater", "uniform", "apron", "kimono", "dress", "coat",
           "tshirt", "jacket", "lab_coat", "school_uniform", "work_clothes"}
TRAIT = {"glasses", "beard", "mustache", "hat", "scar", "earrings", "mole", "bandage",
         "cap", "none"}


def u16(s):
    return len(s.encode("utf-16-le")) // 2


class Checker:
    def __init__(self, path):
        self.path = path
        self.problems = []

    def fail(self, where, what):
        self.problems.append(f"{self.path.name}: {where}: {what}")

    def text(self, where, value, lo, hi, quoted=False):
        if not isinstance(value, str):
            self.fail(where, "missing or not a string")
            return
        n = u16(value)
        if not lo <= n <= hi:
            self.fail(where, f"length {n}, must be {lo}–{hi}")
        if quoted and not (value.startswith("「") and value.endswith("」")):
            self.fail(where, "must be enclosed in 「 」")

    def check(self, d, stage):
        t = self.text
        if d.get("number") != stage:
            self.fail("number", f"is {d.get('number')!r}, file is stage {stage}")
        t("title", d.get("title"), 5, 10)
        t("gaiyo", d.get("gaiyo"), 15, 45)
        s = d.get("suiri") or {}
        t("suiri.question", s.get("question"), 8, 26)
        kouho = s.get("kouho") or []
        if len(kouho) != 3:
            self.fail("suiri.kouho", f"{len(kouho)} candidates, must be 3")
        for i, k in enumerate(kouho):
            t(f"suiri.kouho[{i}]", k, 1, 12)
        answer, hannin, hannin2 = SHAPE[stage]
        if s.get("answer") != answer:
            self.fail("suiri.answer", f"is {s.get('answer')!r}, must be {answer}")
        hint = d.get("hint") or []
        if len(hint) != 2:
            self.fail("hint", f"{len(hint)} hints, must be 2")
        for i, h in enumerate(hint):
            t(f"hint[{i}]", h, 16, 80)
        t("kaisetsu", d.get("kaisetsu"), 62, 193)
        douki = d.get("douki")
        two = bool(d.get("hannin2", 0))
        t("douki", douki, 68, 117, quoted=not two)
        if two and isinstance(douki, str) and douki.count("「") < 2:
            self.fail("douki", "two culprits need two confessions, each in 「」")
        if d.get("hannin") != hannin:
            self.fail("hannin", f"is {d.get('hannin')!r}, must be {hannin}")
        if d.get("hannin2", 0) != hannin2:
            self.fail("hannin2", f"is {d.get('hannin2')!r}, must be {hannin2}")
        items = d.get("items") or []
        if len(items) != 4:
            self.fail("items", f"{len(items)} items, must be 4")
        for i, it in enumerate(items):
            t(f"items[{i}].name", it.get("name"), 1, 8)
            t(f"items[{i}].desc", it.get("desc"), 12, 45)
        npics = self.check_rules(d)
        ys = d.get("yougishas") or []
        want = 4 if npics == 2 else 3
        if len(ys) != want:
            self.fail("yougishas", f"{len(ys)} suspects, must be {want}")
        for i, y in enumerate(ys):
            name = y.get("name")
            t(f"yougishas[{i}].name", name, 7, 10)
            if isinstance(name, str) and not (name.endswith("）") and "（" in name):
                self.fail(f"yougishas[{i}].name", "must end with the age in （）")
            t(f"yougishas[{i}].kankei", y.get("kankei"), 2, 11)
            t(f"yougishas[{i}].msg", y.get("msg"), 28, 61, quoted=True)
        self.check_art(d.get("art"), stage, npics, want, d.get("culprits_portrait", 0))

    def check_rules(self, d):
        """The case's own rules, which the game reads from the record.
        Returns the number of pictures to check the rest against."""
        pictures = d.get("pictures", 1)
        if pictures not in (1, 2) or isinstance(pictures, bool):
            self.fail("pictures", f"is {pictures!r}, must be 1 or 2")
            pictures = 1
        granted = d.get("granted_item", 0)
        if granted not in range(0, 5) or isinstance(granted, bool):
            self.fail("granted_item", f"is {granted!r}, must be an item number 1–4")
        if not isinstance(d.get("review_after", False), bool):
            self.fail("review_after", "must be true or false")
        portrait = d.get("culprits_portrait", 0)
        if d.get("hannin2", 0) and portrait != 5:
            self.fail("culprits_portrait", f"is {portrait!r}; two culprits need their joint portrait, 5")
        if not d.get("hannin2", 0) and portrait:
            self.fail("culprits_portrait", "only a case with two culprits has one")
        return pictures

    def check_art(self, art, stage, npics, suspects, culprits_portrait):
        if not isinstance(art, dict):
            self.fail("art", "missing")
            return
        # Which clue decides the case, for the illustrator: it must be drawn
        # plainly.
        if not (isinstance(art.get("decisive"), str) and art["decisive"].strip()):
            self.fail("art.decisive", "must name the decisive clue(s) and what must be visible")
        pics = art.get("pictures") or []
        if len(pics) != npics:
            self.fail("art.pictures", f"{len(pics)} pictures, must be {npics}")
        for i, p in enumerate(pics):
            if p.get("setting") not in SETTINGS:
                self.fail(f"art.pictures[{i}].setting", f"unknown {p.get('setting')!r}")
            for k in ("mood", "notes"):
                if not isinstance(p.get(k), str) or not p.get(k):
                    self.fail(f"art.pictures[{i}].{k}", "missing")
        items = art.get("items") or []
        if len(items) != 4:
            self.fail("art.items", f"{len(items)} items, must be 4")
        on = set()
        for i, it in enumerate(items):
            where = f"art.items[{i}]"
            # The game reads this too: an item is found only on its own picture.
            pic = it.get("picture")
            if pic not in range(1, npics + 1) or isinstance(pic, bool):
                self.fail(where + ".picture", f"is {pic!r}, must be 1–{npics}")
            else:
                on.add(pic)
            try:
                x, y, w, h = (float(it[k]) for k in ("x", "y", "w", "h"))
            except (KeyError, TypeError, ValueError):
                self.fail(where, "x, y, w, h must be numbers")
                continue
            if not (0 < w <= 0.5 and 0 < h <= 0.5):
                self.fail(where, "w and h must lie in (0, 0.5]")
            if x - w / 2 < 0 or x + w / 2 > 1 or y - h / 2 < 0 or y + h / 2 > 1:
                self.fail(where, "the item's box must lie inside the picture")
            for k in ("prop", "look"):
                if not isinstance(it.get(k), str) or not it.get(k):
                    self.fail(f"{where}.{k}", "missing")
        sus = art.get("suspects") or []
        if len(sus) != suspects:
            self.fail("art.suspects", f"{len(sus)} entries, must be {suspects}")
        for i, s in enumerate(sus):
            where = f"art.suspects[{i}]"
            for key, allowed in (("sex", SEX), ("build", BUILD), ("hair", HAIR),
                                 ("hair_color", HAIR_COLOR), ("clothes", CLOTHES),
                                 ("trait", TRAIT)):
                if s.get(key) not in allowed:
                    self.fail(f"{where}.{key}", f"unknown {s.get(key)!r}")
            if not isinstance(s.get("age"), int) or not 5 <= s["age"] <= 100:
                self.fail(f"{where}.age", "must be a whole number of years")
            if not isinstance(s.get("clothes_color"), str):
                self.fail(f"{where}.clothes_color", "missing")
        if len(items) == 4 and not set(range(1, npics + 1)) <= on:
            self.fail("art.items", "every picture needs at least one item")
        if culprits_portrait and not (art.get("culprits") or {}).get("notes"):
            self.fail("art.culprits.notes", "the culprits' joint portrait needs its brief")


def load_all(cases_dir, stages=range(1, STAGES + 1)):
    records, problems = {}, []
    for stage in stages:
        path = Path(cases_dir) / f"{stage:02d}.toml"
        if not path.exists():
            problems.append(f"{path.name}: missing")
            continue
        try:
            data = tomllib.loads(path.read_text(encoding="utf-8"))
        except tomllib.TOMLDecodeError as e:
            problems.append(f"{path.name}: not valid TOML: {e}")
            continue
        c = Checker(path)
        c.check(data, stage)
        problems += c.problems
        records[stage] = data
    return records, problems


ENDING_FILE = "ending.toml"
ENDING_PAGES = (3, 5)          # how many pages
ENDING_TITLE_LEN = (4, 12)
ENDING_PAGE_LEN = (60, 160)


def load_ending(cases_dir):
    """The epilogue's record and the problems found in it."""
    path = Path(cases_dir) / ENDING_FILE
    if not path.exists():
        return None, [f"{path.name}: missing"]
    try:
        data = tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as e:
        return None, [f"{path.name}: not valid TOML: {e}"]
    c = Checker(path)
    for key in sorted(set(data) - {"title", "pages"}):
        c.fail(key, "unknown key (only title and pages)")
    c.text("title", data.get("title"), *ENDING_TITLE_LEN)
    pages = data.get("pages")
    lo, hi = ENDING_PAGES
    if not isinstance(pages, list):
        c.fail("pages", "missing or not a list of strings")
    else:
        if not lo <= len(pages) <= hi:
            c.fail("pages", f"{len(pages)} pages, must be {lo}–{hi}")
        for i, page in enumerate(pages):
            c.text(f"pages[{i}]", page, *ENDING_PAGE_LEN)
    return data, c.problems


def cpp_string(s):
    out = []
    for ch in s:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def write_table(records, ending, out):
    lines = [
        "// Generated from content/cases/*.toml by tools/cases/gen_cases.py. Do not edit.",
        '#include "data/StageTable.h"',
        "",
        "namespace stage_table {",
        "",
        "const CaseText kCases[40] = {",
    ]
    for stage in range(1, STAGES + 1):
        d = records[stage]
        s = d["suiri"]
        items = ", ".join("{%s, %s}" % (cpp_string(i["name"]), cpp_string(i["desc"]))
                          for i in d["items"])
        ys = d["yougishas"]
        yl = ", ".join("{%s, %s, %s}" % (cpp_string(y["name"]), cpp_string(y["kankei"]),
                                         cpp_string(y["msg"])) for y in ys)
        if len(ys) == 3:
            yl += ", {}"
        lines += [
            f"    {{ // stage {stage}",
            f"        {cpp_string(d['title'])},",
            f"        {cpp_string(d['gaiyo'])},",
            f"        {cpp_string(s['question'])},",
            "        {%s}," % ", ".join(cpp_string(k) for k in s["kouho"]),
            f"        {s['answer']},",
            "        {%s}," % ", ".join(cpp_string(h) for h in d["hint"]),
            f"        {cpp_string(d['kaisetsu'])},",
            f"        {cpp_string(d['douki'])},",
            f"        {d['hannin']}, {d.get('hannin2', 0)},",
            "        {%s}," % items,
            "        {%s}," % yl,
            f"        {len(ys)},",
            "        {%d, {%s}, %d, %d, %s}," % (
                d.get("pictures", 1), ", ".join(str(it["picture"]) for it in d["art"]["items"]),
                d.get("granted_item", 0), d.get("culprits_portrait", 0),
                "true" if d.get("review_after", False) else "false"),
            "    },",
        ]
    pages = ending["pages"]
    lines += [
        "};",
        "",
        "const EndingText kEnding = {",
        f"    {cpp_string(ending['title'])},",
        "    {",
        *(f"        {cpp_string(page)}," for page in pages),
        "    },",
        f"    {len(pages)},",
        "};",
        "",
        "}  // namespace stage_table",
        "",
    ]
    Path(out).write_text("\n".join(lines), encoding="utf-8")


def main(argv):
    if len(argv) >= 3 and argv[1] == "--check":
        stages = [int(a) for a in argv[3:]]
        _, problems = load_all(argv[2], stages or range(1, STAGES + 1))
        if not stages:
            problems += load_ending(argv[2])[1]
    elif len(argv) == 3:
        records, problems = load_all(argv[1])
        ending, ending_problems = load_ending(argv[1])
        problems += ending_problems
        if not problems:
            write_table(records, ending, argv[2])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"{len(problems)} problem(s) in the case files", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
