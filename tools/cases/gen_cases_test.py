#!/usr/bin/env python3
"""Checks of the case checker that the real case files cannot show: each case
here is one real file with one field spoiled."""
import copy
import sys
import tomllib
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import gen_cases  # noqa: E402

CASES = Path(__file__).resolve().parents[2] / "content" / "cases"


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


if __name__ == "__main__":
    unittest.main()
