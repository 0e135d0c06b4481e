#!/usr/bin/env python3
"""Checks of the case generator and checker that the real case files cannot
show: a real case file with one field spoiled, and the epilogue's rules (a
broken ending.toml stops the build, a sound one lands in the compiled
table)."""
import contextlib
import copy
import io
import shutil
import sys
import tempfile
import tomllib
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import gen_cases  # noqa: E402

CASES = Path(__file__).resolve().parents[2] / "content" / "cases"
PAGE = "あ" * 80  # an epilogue page of fair length


def problems_with(stage, change):
    """The art.decisive problems of one real file after `change(art)`."""
    return [p for p in rule_problems(stage, lambda data: change(data["art"])) if "art.decisive" in p]


class DecisiveClue(unittest.TestCase):
    def test_accepted_when_written(self):
        self.assertEqual(problems_with(1, lambda art: art.update(decisive="床の石: dry and clean.")), [])

    def test_refused_when_absent_empty_or_not_text(self):
        self.assertEqual(len(problems_with(1, lambda art: art.pop("decisive", None))), 1)
        for value in ("", "   \n", 3, ["床の石"]):
            with self.subTest(value=value):
                self.assertEqual(len(problems_with(1, lambda art: art.update(decisive=value))), 1)


def rule_problems(stage, change):
    """The problems of one real file after `change(data)`, on the case's rules."""
    path = CASES / f"{stage:02d}.toml"
    data = copy.deepcopy(tomllib.loads(path.read_text(encoding="utf-8")))
    change(data)
    checker = gen_cases.Checker(path)
    checker.check(data, stage)
    return checker.problems


class CaseRules(unittest.TestCase):
    def test_the_real_files_pass(self):
        for stage in (3, 10, 40):
            with self.subTest(stage=stage):
                self.assertEqual(rule_problems(stage, lambda d: None), [])

    def test_a_spoiled_rule_is_refused(self):
        def item_picture(n):
            return lambda d: d["art"]["items"][0].update(picture=n)

        def all_on_picture_one(d):
            for it in d["art"]["items"]:
                it["picture"] = 1

        cases = [  # stage, change, the field the problem names
            (3, lambda d: d.update(granted_item=5), "granted_item"),
            (3, lambda d: d.update(granted_item=True), "granted_item"),
            (10, lambda d: d.update(review_after="yes"), "review_after"),
            (10, lambda d: d.update(pictures=3), "pictures"),
            (10, lambda d: d.update(pictures="2"), "pictures"),
            (10, item_picture([2]), "art.items[0].picture"),
            (10, lambda d: d.pop("pictures"), "yougishas"),       # four suspects need two pictures
            (1, item_picture(2), "art.items[0].picture"),          # a one-picture case has no picture 2
            (20, all_on_picture_one, "art.items"),                  # picture 2 left empty
            (40, lambda d: d.pop("culprits_portrait"), "culprits_portrait"),
            (1, lambda d: d.update(culprits_portrait=5), "culprits_portrait"),
        ]
        for stage, change, field in cases:
            with self.subTest(stage=stage, field=field):
                problems = rule_problems(stage, change)
                self.assertTrue(any(f": {field}" in p for p in problems), problems)



def ending(title='"最後のファイル"', pages=None, extra=""):
    pages = [PAGE] * 3 if pages is None else pages
    listed = ", ".join(f'"{p}"' for p in pages)
    return f"title = {title}\npages = [{listed}]\n{extra}"


class EndingFile(unittest.TestCase):
    def setUp(self):
        self.dir = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.dir)
        for f in CASES.glob("*.toml"):
            shutil.copy(f, self.dir)

    def write(self, text):
        (self.dir / "ending.toml").write_text(text, encoding="utf-8")

    def problems(self, text):
        self.write(text)
        return gen_cases.load_ending(self.dir)[1]

    def test_each_broken_ending_is_refused_with_the_field_named(self):
        cases = [
            ("title too short", ending(title='"終幕"'), "title: length 2"),
            ("title too long", ending(title='"' + "あ" * 13 + '"'), "title: length 13"),
            ("title not text", ending(title="4"), "title: missing or not a string"),
            ("no title", f'pages = ["{PAGE}", "{PAGE}", "{PAGE}"]', "title: missing"),
            ("two pages", ending(pages=[PAGE] * 2), "pages: 2 pages, must be 3–5"),
            ("six pages", ending(pages=[PAGE] * 6), "pages: 6 pages, must be 3–5"),
            ("no pages", 'title = "最後のファイル"', "pages: missing"),
            ("pages not a list", 'title = "最後のファイル"\npages = "あ"', "pages: missing or not a list"),
            ("a page too short", ending(pages=[PAGE, "あ" * 59, PAGE]), "pages[1]: length 59"),
            ("a page too long", ending(pages=[PAGE, PAGE, "あ" * 161]), "pages[2]: length 161"),
            ("a page not text", 'title = "最後のファイル"\npages = [1, 2, 3]', "pages[0]: missing or not a string"),
            ("an unknown key", ending(extra='subtitle = "x"'), "subtitle: unknown key"),
            ("not TOML", 'title = "最後のファイル\n', "ending.toml: not valid TOML"),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                found = self.problems(text)
                self.assertTrue(any(expected in p for p in found), f"{found!r} lacks {expected!r}")

    def test_the_limits_themselves_pass(self):
        for name, text in [
            ("shortest", ending(title='"四文字題"', pages=["あ" * 60] * 3)),
            ("longest", ending(title='"' + "あ" * 12 + '"', pages=["あ" * 160] * 5)),
            ("a line break counts as one", ending(pages=["あ" * 59 + "\\n"] * 3)),
        ]:
            with self.subTest(name):
                self.assertEqual(self.problems(text), [])

    def test_a_missing_ending_stops_the_build(self):
        (self.dir / "ending.toml").unlink()
        out = self.dir / "StageTable.cpp"
        with contextlib.redirect_stderr(io.StringIO()) as err:
            self.assertEqual(gen_cases.main(["gen", str(self.dir), str(out)]), 1)
        self.assertIn("ending.toml: missing", err.getvalue())
        self.assertFalse(out.exists())

    def test_a_broken_ending_stops_the_build_and_the_check(self):
        self.write(ending(pages=[PAGE] * 2))
        out = self.dir / "StageTable.cpp"
        for argv in (["gen", str(self.dir), str(out)], ["gen", "--check", str(self.dir)]):
            with self.subTest(argv[1]), contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(gen_cases.main(argv), 1)
        self.assertFalse(out.exists())

    def test_a_sound_ending_is_written_into_the_table_as_it_reads(self):
        pages = ["夜は明けた。" + "あ" * 60, '「静かに」と\\nあった。\\"' + "い" * 60, "う" * 70, "え" * 80]
        self.write(ending(title='"最後のファイル"', pages=pages))
        out = self.dir / "StageTable.cpp"
        with contextlib.redirect_stderr(io.StringIO()) as err:
            self.assertEqual(gen_cases.main(["gen", str(self.dir), str(out)]), 0, err.getvalue())
        table = out.read_text(encoding="utf-8")
        block = table[table.index("const EndingText kEnding"):]
        self.assertIn('"最後のファイル",', block)
        # Quotes and line breaks survive as C++ escapes; the count follows the pages.
        self.assertIn('"「静かに」と\\nあった。\\"' + "い" * 60 + '",', block)
        self.assertIn("    4,\n};", block)



if __name__ == "__main__":
    unittest.main()
