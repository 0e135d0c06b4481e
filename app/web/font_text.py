"""Writes every character found in the given source files to one text file:
the characters the game can draw, for cutting the Japanese font down to
them. ASCII and the full-width forms are always kept (numbers, names,
what the player types in the contact form's Latin text)."""
import sys

out, *sources = sys.argv[1:]
chars = set(chr(c) for c in range(0x20, 0x7F))
chars.update(chr(c) for c in range(0xFF01, 0xFF5F))
chars.update(chr(c) for c in range(0x3001, 0x3100))  # kana and CJK punctuation
for path in sources:
    with open(path, encoding="utf-8", errors="ignore") as f:
        chars.update(f.read())
chars = sorted(c for c in chars if c.isprintable() or c == "\u3000")
with open(out, "w", encoding="utf-8") as f:
    f.write("".join(chars))
