#!/usr/bin/env bash
# Compiles each source file of the engine (its core, then the backends) with
# the browser toolchain, syntax only, and lists the files that fail with
# their first errors. A map of what the web build still
# needs; it changes nothing. Needs scripts/web/build-libs.sh to have run.
#
# Usage: scripts/web/probe-engine.sh [BUILD_DIR]   (default: build-web)
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build-web}" && pwd)" || exit 1
# shellcheck source=/dev/null
source "$BUILD/emenv.sh"
OUT="$BUILD/probe"
rm -rf "$OUT" && mkdir -p "$OUT/log" "$OUT/inc"
# Only the header-only libraries the engine uses: the rest of /usr/include is
# the host's C library and must stay out of a WebAssembly compile.
for h in tweeny nlohmann; do ln -s "/usr/include/$h" "$OUT/inc/$h"; done
cd "$ROOT"
{ find engine -name '*.cpp' -not -path 'engine/backends/*' | sort; find engine/backends -name '*.cpp' | sort; } | while read -r f; do
  log="$OUT/log/$(echo "$f" | tr / _).log"
  if em++ -std=c++20 -fsyntax-only -Wno-deprecated-experimental-coroutine -I. -isystem "$OUT/inc" \
      -I"$BUILD/prefix/include" -I"$BUILD/prefix/include/SDL2" "$f" >"$log" 2>&1; then
    echo "ok    $f"
  else
    echo "FAIL  $f"
    grep 'error:' "$log" | grep -v '^em++: error' | head -3 | sed 's/^/        /'
  fi
done | tee "$OUT/summary.txt"
