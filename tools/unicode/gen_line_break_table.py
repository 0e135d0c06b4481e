#!/usr/bin/env python3
"""Turns the Unicode Character Database's line break data into a C++ table.

    gen_line_break_table.py UCD_DIR OUT.cpp

Reads LineBreak.txt, EastAsianWidth.txt, UnicodeData.txt and
emoji/emoji-data.txt from UCD_DIR (Debian's unicode-data puts them in
/usr/share/unicode) and writes one byte per code point in a two-stage table:
the line break class in the low six bits, already resolved for Japanese text
(ambiguous characters are ideographic, conditional Japanese starters are
nonstarters, the rest as the defaults say), and two flags the pair rules
need. Equal blocks of code points are stored once, so the table stays small.
A file that does not read as expected stops the build with one line.
"""
import re
import sys
from pathlib import Path

# The order of engine::text::LineBreakClass in engine/text/LineBreakClasses.h.
CLASSES = [
    "BK", "CR", "LF", "NL", "SP", "ZW", "ZWJ", "CM", "WJ", "GL", "BA", "BB", "B2", "HY", "CB",
    "CL", "CP", "EX", "IN", "NS", "OP", "QU", "IS", "NU", "PO", "PR", "SY", "AL", "EB", "EM",
    "H2", "H3", "HL", "ID", "JL", "JV", "JT", "RI", "AK", "AP", "AS", "VF", "VI",
]
WIDE = 0x40            # East Asian Width F, W or H (for the parenthesis rule)
PICTOGRAPHIC_CN = 0x80  # unassigned and Extended_Pictographic (before an emoji modifier)
BLOCK_BITS = 7
LIMIT = 0x110000

# Unassigned code points that the data file's header gives a class other
# than XX (its @missing line covers only the rest).
DEFAULT_RANGES = [
    (0x3400, 0x4DBF, "ID"), (0x4E00, 0x9FFF, "ID"), (0xF900, 0xFAFF, "ID"),
    (0x20000, 0x2FFFD, "ID"), (0x30000, 0x3FFFD, "ID"),
    (0x1F000, 0x1FAFF, "ID"), (0x1FC00, 0x1FFFD, "ID"), (0x20A0, 0x20CF, "PR"),
]
WIDE_DEFAULT_RANGES = [(0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAFF),
                       (0x20000, 0x2FFFD), (0x30000, 0x3FFFD)]

LINE = re.compile(r"^([0-9A-F]{4,6})(?:\.\.([0-9A-F]{4,6}))?\s*;\s*([A-Za-z_0-9]+)")


def fail(message):
    sys.exit(f"gen_line_break_table: {message}")


def ranges(path):
    """(first, last, value) for every data line of a UCD property file."""
    try:
        text = Path(path).read_text(encoding="utf-8")
    except OSError as error:
        fail(f"cannot read {path}: {error.strerror}")
    found = []
    for line in text.splitlines():
        match = LINE.match(line)
        if match:
            first = int(match.group(1), 16)
            found.append((first, int(match.group(2) or match.group(1), 16), match.group(3)))
    if not found:
        fail(f"{path} has no data lines")
    return found


def general_categories(path):
    """The general category of every code point (Cn where unassigned)."""
    categories = ["Cn"] * LIMIT
    try:
        lines = Path(path).read_text(encoding="utf-8").splitlines()
    except OSError as error:
        fail(f"cannot read {path}: {error.strerror}")
    first = None
    for line in lines:
        fields = line.split(";")
        if len(fields) < 3:
            continue
        code, name, category = int(fields[0], 16), fields[1], fields[2]
        if name.endswith(", First>"):
            first = code
            continue
        start = first if name.endswith(", Last>") and first is not None else code
        first = None
        for c in range(start, code + 1):
            categories[c] = category
    return categories


def main():
    if len(sys.argv) != 3:
        fail("usage: gen_line_break_table.py UCD_DIR OUT.cpp")
    ucd, out = Path(sys.argv[1]), Path(sys.argv[2])
    categories = general_categories(ucd / "UnicodeData.txt")

    names = ["XX"] * LIMIT
    for first, last, value in DEFAULT_RANGES:
        names[first:last + 1] = [value] * (last - first + 1)
    for first, last, value in ranges(ucd / "LineBreak.txt"):
        names[first:last + 1] = [value] * (last - first + 1)

    wide = [False] * LIMIT
    for first, last in WIDE_DEFAULT_RANGES:
        wide[first:last + 1] = [True] * (last - first + 1)
    for first, last, value in ranges(ucd / "EastAsianWidth.txt"):
        wide[first:last + 1] = [value in ("F", "W", "H")] * (last - first + 1)

    pictographic = [False] * LIMIT
    for first, last, value in ranges(ucd / "emoji" / "emoji-data.txt"):
        if value == "Extended_Pictographic":
            pictographic[first:last + 1] = [True] * (last - first + 1)

    index = {name: number for number, name in enumerate(CLASSES)}
    values = bytearray(LIMIT)
    for c in range(LIMIT):
        name = names[c]
        # Resolved for Japanese: ambiguous width characters (※, ①, ○) act as
        # ideographs; small kana and ー are nonstarters (strict); complex
        # context scripts break as letters or marks; the rest are letters.
        if name == "AI":
            name = "ID"
        elif name == "CJ":
            name = "NS"
        elif name == "SA":
            name = "CM" if categories[c] in ("Mn", "Mc") else "AL"
        elif name in ("SG", "XX"):
            name = "AL"
        if name not in index:
            fail(f"U+{c:04X} has the unknown line break class {name}")
        values[c] = index[name] | (WIDE if wide[c] else 0) | \
            (PICTOGRAPHIC_CN if pictographic[c] and categories[c] == "Cn" else 0)

    size = 1 << BLOCK_BITS
    blocks, stage1 = {}, []
    for start in range(0, LIMIT, size):
        block = bytes(values[start:start + size])
        stage1.append(blocks.setdefault(block, len(blocks)))

    with out.open("w", encoding="utf-8") as file:
        file.write("// Generated by tools/unicode/gen_line_break_table.py from the Unicode\n")
        file.write("// Character Database. Do not edit.\n")
        file.write('#include "engine/text/LineBreakClasses.h"\n\n')
        file.write("namespace engine::text {\nnamespace {\n\n")
        file.write(f"constexpr int kBlockBits = {BLOCK_BITS};\n")
        file.write(f"constexpr unsigned short kBlockOf[{len(stage1)}] = {{\n")
        for row in range(0, len(stage1), 16):
            file.write("    " + ", ".join(str(v) for v in stage1[row:row + 16]) + ",\n")
        file.write("};\n\n")
        file.write(f"constexpr unsigned char kBlocks[{len(blocks) * size}] = {{\n")
        for block in blocks:
            for row in range(0, size, 32):
                file.write("    " + ",".join(str(v) for v in block[row:row + 32]) + ",\n")
        file.write("};\n\n}  // namespace\n\n")
        file.write("LineBreakProperties LineBreakPropertiesOf(char32_t c) {\n")
        file.write(f"    if (c >= 0x{LIMIT:X}) c = 0xFFFD;\n")
        file.write("    const unsigned char value = kBlocks[(kBlockOf[c >> kBlockBits] << kBlockBits) |\n")
        file.write("                                        (c & ((1u << kBlockBits) - 1))];\n")
        file.write(f"    return {{static_cast<LineBreakClass>(value & 0x3F), (value & 0x{WIDE:X}) != 0,\n")
        file.write(f"            (value & 0x{PICTOGRAPHIC_CN:X}) != 0}};\n")
        file.write("}\n\n}  // namespace engine::text\n")
    print(f"line break table: {len(stage1) * 2 + len(blocks) * size} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
