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
    path = CASES / f"{stage:02d}.toml"
    data = copy.deepcopy(tomllib.loads(path.read_text(encoding="utf-8")))
    change(data["art"])
    checker = gen_cases.Checker(path)
    checker.check(data, stage)
    return [p for p in checker.problems if "art.decisive" in p]


class DecisiveClue(unittest.TestCase):
    def test_accepted_when_written(self):
        self.assertEqual(problems_with(1, lambda art: art.update(decisive="床の石: dry and clean.")), [])

    def test_refused_when_absent_empty_or_not_text(self):
        self.assertEqual(len(problems_with(1, lambda art: art.pop("decisive", None))), 1)
        for value in ("", "   \n", 3, ["床の石"]):
            with self.subTest(value=value):
                self.assertEqual(len(problems_with(1, lambda art: art.update(decisive=value))), 1)


if __name__ == "__main__":
    unittest.main()
