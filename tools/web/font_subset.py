#!/usr/bin/env python3
"""Cuts the game's Japanese fonts down to the characters the game can show.

    font_subset.py SOURCE_ROOT OUT_DIR [--font PATH#INDEX=NAME ...]

The browser build cannot ask fontconfig for a font, and the full Noto Sans
CJK faces are about 16 MB each: the page downloads a subset instead. The
characters kept are every character of the strings in the case files
(content/cases/*.toml) and in the C++ sources of the game, its content and
the engine (whose simulated ads and review card show text of their own),
printable ASCII, the full width forms, all kana, the Japanese punctuation a
player may type into the contact form, and U+FFFD (what the text code shows
for bad bytes). Comments are not read: only what can reach the screen.

Writes OUT_DIR/<NAME>.otf for every font (by default the regular and bold
faces of Noto Sans CJK JP, the faces the desktop build finds through
fontconfig) and OUT_DIR/font-characters.txt, the characters kept, one line.
Needs fontTools (Debian's python3-fonttools). A source that cannot be read
or a font that is missing stops with one line saying which.
"""
import re
import sys
from pathlib import Path

DEFAULT_FONTS = [
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc#0=font-regular",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#0=font-bold",
]

# What a player may type or the text code may show beyond the game's strings.
ALWAYS = (
    "".join(chr(c) for c in range(0x20, 0x7F))       # ASCII: digits, letters, signs
    + "".join(chr(c) for c in range(0xFF01, 0xFF5F))  # full width forms (ＡＢＣ１２３！？)
    + "".join(chr(c) for c in range(0x3041, 0x3097))  # hiragana
    + "".join(chr(c) for c in range(0x309B, 0x309F))  # voicing and iteration marks
    + "".join(chr(c) for c in range(0x30A1, 0x30FF))  # katakana, ・ ー ヽ ヾ
    + "".join(chr(c) for c in range(0x3000, 0x3020))  # ideographic space, 、。〃々〆〇〈〉《》「」『』【】〒〓〔〕〖〗〘〙〚〛〜〝〞〟
    + "…‥―—–‐・※〜～○●◎△▲□■◇◆☆★♪→←↑↓×÷±°℃％＃＆＠￥"
    + "\u00A5\u00B7\u2018\u2019\u201C\u201D\uFFFD"
)

# C++: comments, then string literals (with an optional u8/u/U/L prefix;
# raw strings too). TOML: comments, then basic and literal strings.
CPP_TOKENS = re.compile(
    r'//[^\n]*|/\*.*?\*/|(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"|(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)+\'',
    re.S)
TOML_TOKENS = re.compile(r'"""(.*?)"""|\'\'\'(.*?)\'\'\'|"((?:[^"\\\n]|\\.)*)"|\'([^\'\n]*)\'|#[^\n]*', re.S)
ESCAPE = re.compile(r'\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]{1,2}|.)', re.S)
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def fail(message):
    sys.exit(f"font_subset: {message}")


def unescape(text):
    def one(match):
        body = match.group(1)
        if body[0] in "uU":
            return chr(int(body[1:], 16))
        if body[0] == "x":
            return ""  # a byte of a UTF-8 sequence spelt out: not a character by itself
        return SIMPLE_ESCAPES.get(body, body)
    return ESCAPE.sub(one, text)


def read(path):
    try:
        return path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as error:
        fail(f"cannot read {path}: {error}")


def strings_of_cpp(text):
    for match in CPP_TOKENS.finditer(text):
        if match.group(2) is not None:
            yield match.group(2)
        elif match.group(3) is not None:
            yield unescape(match.group(3))


def strings_of_toml(text):
    for match in TOML_TOKENS.finditer(text):
        basic, literal = match.group(1) or match.group(3), match.group(2) or match.group(4)
        if basic is not None:
            yield unescape(basic)
        elif literal is not None:
            yield literal


def game_characters(root):
    """Every character the game can put on the screen, as a sorted string."""
    found = set(ALWAYS)
    sources = sorted((root / "content" / "cases").glob("*.toml"))
    if not sources:
        fail(f"no case files in {root / 'content' / 'cases'}")
    for path in sources:
        for string in strings_of_toml(read(path)):
            found.update(string)
    for folder in ("game", "content", "engine"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                for string in strings_of_cpp(read(path)):
                    found.update(string)
    return "".join(sorted(c for c in found if c >= " " and not 0xD800 <= ord(c) <= 0xDFFF))


def subset(font_path, index, characters, out_path):
    from fontTools import subset as fonttools_subset
    from fontTools.ttLib import TTFont
    if not Path(font_path).is_file():
        fail(f"no font at {font_path} (Debian's fonts-noto-cjk)")
    options = fonttools_subset.Options()
    options.font_number = index
    options.hinting = False          # FreeType's light autohinting is used anyway
    options.desubroutinize = True    # compresses better as served (gzip)
    options.notdef_outline = True    # a missing character shows a box, not nothing
    # Kerning only: the game sets horizontal text, and the vertical, variant
    # and ligature lookups would bring in some 1,200 glyphs it never draws.
    options.layout_features = ["kern"]
    options.name_IDs = ["*"]
    font = TTFont(font_path, fontNumber=index, lazy=False)
    subsetter = fonttools_subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    font.save(out_path)
    return out_path.stat().st_size


def main():
    args = sys.argv[1:]
    if len(args) < 2:
        fail("usage: font_subset.py SOURCE_ROOT OUT_DIR [--font PATH#INDEX=NAME ...]")
    root, out = Path(args[0]), Path(args[1])
    fonts, rest = [], args[2:]
    while rest:
        if rest[0] != "--font" or len(rest) < 2:
            fail(f"unexpected argument {rest[0]}")
        fonts.append(rest[1])
        rest = rest[2:]
    characters = game_characters(root)
    out.mkdir(parents=True, exist_ok=True)
    listing = out / "font-characters.txt"
    wanted = []
    for entry in fonts or DEFAULT_FONTS:
        match = re.fullmatch(r"(.+?)(?:#(\d+))?=([\w.-]+)", entry)
        if not match:
            fail(f"a font is PATH#INDEX=NAME, not {entry}")
        wanted.append((match.group(1), int(match.group(2) or 0), out / f"{match.group(3)}.otf"))
    # Most source edits add no character: then the fonts are kept (a cut
    # takes seconds) and only their times move, so the build sees them done.
    unchanged = listing.exists() and listing.read_text(encoding="utf-8") == characters + "\n"
    for font_path, index, out_path in wanted:
        if unchanged and out_path.exists() and out_path.stat().st_mtime >= Path(font_path).stat().st_mtime:
            out_path.touch()
            continue
        size = subset(font_path, index, characters, out_path)
        print(f"font_subset: {out_path.name}, {len(characters)} characters, {size} bytes")
    listing.write_text(characters + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
