#!/usr/bin/env python3
"""Turns a BudouX phrase model (JSON of feature weights) into a C++ table.

    gen_phrase_model.py MODEL.json OUT.cpp FUNCTION

The JSON maps each feature group (UW1…UW6: one character, BW1…BW3: two,
TW1…TW4: three) to {characters: weight}. The table keeps every group sorted
by its packed key, so the predictor looks weights up by binary search with
nothing to build at start-up. A model that does not have that shape stops the
build with one line saying why.
"""
import json
import sys
from pathlib import Path

# Group name -> number of characters in its keys, in the order of the
# PhraseFeatureGroup enum in engine/text/PhraseModel.h.
GROUPS = [
    ("UW1", 1), ("UW2", 1), ("UW3", 1), ("UW4", 1), ("UW5", 1), ("UW6", 1),
    ("BW1", 2), ("BW2", 2), ("BW3", 2),
    ("TW1", 3), ("TW2", 3), ("TW3", 3), ("TW4", 3),
]


def pack(key):
    """Up to three code points of 21 bits each in one 64-bit key."""
    packed = 0
    for ch in key:
        packed = (packed << 21) | ord(ch)
    return packed


def readable(key):
    """The key for a comment: a backslash at the end of a // comment would
    swallow the next line, so it and control characters are spelled out."""
    return "".join(f"U+{ord(ch):04X}" if ch == "\\" or ord(ch) < 0x20 else ch for ch in key)


def load(path):
    model = json.loads(Path(path).read_text(encoding="utf-8"))
    if not isinstance(model, dict):
        raise ValueError("the model is not a JSON object")
    unknown = set(model) - {name for name, _ in GROUPS}
    if unknown:
        raise ValueError(f"unknown feature groups {sorted(unknown)}")
    tables = []
    for name, length in GROUPS:
        weights = model.get(name, {})
        rows = []
        for key, weight in weights.items():
            if len(key) != length:
                raise ValueError(f"{name} key {key!r} is not {length} characters long")
            if not isinstance(weight, int) or abs(weight) >= 2**31:
                raise ValueError(f"{name} key {key!r} has weight {weight!r}, not a 32-bit integer")
            rows.append((pack(key), weight, key))
        rows.sort()
        tables.append((name, rows))
    return tables


def render(tables, function, source):
    total = sum(weight for _, rows in tables for _, weight, _ in rows)
    out = [
        f"// Generated from {source} by tools/budoux/gen_phrase_model.py: do not edit.",
        '#include "engine/text/PhraseModel.h"',
        "",
        "namespace engine::text {",
        "namespace {",
        "",
    ]
    for name, rows in tables:
        if not rows:
            continue
        out.append(f"constexpr PhraseFeature k{name}[] = {{")
        for packed, weight, key in rows:
            out.append(f"    {{0x{packed:016x}ull, {weight}}},  // {readable(key)}")
        out.append("};")
        out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append(f"const PhraseModel& {function}() {{")
    out.append("    static constexpr PhraseModel model{")
    out.append("        {")
    for name, rows in tables:
        out.append(f"            std::span<const PhraseFeature>(k{name})," if rows
                   else "            std::span<const PhraseFeature>(),")
    out.append("        },")
    out.append(f"        {total},")
    out.append("    };")
    out.append("    return model;")
    out.append("}")
    out.append("")
    out.append("}  // namespace engine::text")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    model_path, out_path, function = argv[1:]
    try:
        tables = load(model_path)
    except (OSError, ValueError) as error:
        print(f"gen_phrase_model: {model_path}: {error}", file=sys.stderr)
        return 1
    text = render(tables, function, Path(model_path).name)
    out = Path(out_path)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
