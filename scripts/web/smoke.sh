#!/usr/bin/env bash
# Proves the web toolchain end to end: builds the libraries (once), builds the
# smoke page of tools/web/smoke.cpp against them, and runs its browser test in
# Debian's chromium. The page, its assets and the test's screenshot end up in
# BUILD_DIR/smoke (default build-web/smoke).
#
# Usage: scripts/web/smoke.sh [BUILD_DIR]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${1:-$ROOT/build-web}"
"$ROOT/scripts/web/setup.sh"
"$ROOT/scripts/web/build-libs.sh" "$BUILD"
BUILD="$(cd "$BUILD" && pwd)"
# shellcheck source=/dev/null
source "$BUILD/emenv.sh"
PREFIX="$BUILD/prefix"
OUT="$BUILD/smoke"
ASSETS="$OUT/assets"
mkdir -p "$ASSETS"

# The assets are made here, from nothing the game ships: a picture, a sound,
# and the Japanese font cut down to the characters the program draws.
python3 - "$ASSETS/picture.png" <<'PY'
import struct, sys, zlib
w = h = 256
rows = b''.join(b'\0' + bytes(v for x in range(w) for v in
        ((x * 255 // w), (y * 255 // h), 160 if (x // 32 + y // 32) % 2 else 60)) for y in range(h))
chunk = lambda t, d: struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d))
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) + \
      chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b'')
open(sys.argv[1], 'wb').write(png)
PY
sox -q -n -r 44100 -c 2 "$ASSETS/tap.ogg" synth 0.25 sine 880 fade 0 0.25 0.2 gain -6
# Every character of the program's source: the subset has all it draws.
# Debian's python, which has fonttools (another python3 may come first on PATH).
/usr/bin/python3 -m fontTools.subset /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc --font-number=0 \
  --text-file="$ROOT/tools/web/smoke.cpp" --output-file="$ASSETS/font.otf"

# Libraries by full path: `-lSDL2_mixer` would be read as emscripten's port.
LIBS=(SDL2_ttf harfbuzz freetype SDL2_image SDL2_mixer SDL2 sqlite3)
LINK=()
for l in "${LIBS[@]}"; do LINK+=("$PREFIX/lib/lib$l.a"); done
# Without these two, SDL2's audio throws at Mix_OpenAudio and the canvas stays black.
em++ -std=c++20 -O2 -Wall -I"$PREFIX/include/SDL2" -I"$PREFIX/include" "$ROOT/tools/web/smoke.cpp" \
  "${LINK[@]}" -lidbfs.js \
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['\$autoResumeAudioContext','\$dynCall']" \
  -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_RUNTIME_METHODS=ccall -sMINIFY_HTML=0 \
  --preload-file "$ASSETS@/assets" --shell-file "$ROOT/tools/web/shell.html" \
  -o "$OUT/smoke.html"
echo "smoke: built $OUT/smoke.html ($(stat -c %s "$OUT/smoke.wasm") bytes of wasm)"
# The web app's shell: icons, manifest, the page's script, the service worker.
/usr/bin/python3 "$ROOT/tools/web/make_shell.py" "$OUT" smoke.html

SMOKE_DIR="$OUT" node --test "$ROOT/tests/web/smoke.test.mjs"
echo "smoke: screenshot in $OUT/smoke.png"
