#!/usr/bin/env bash
# Builds the game for the browser, from nothing: the web tools (once), the C
# libraries from Debian's sources (once, into build-web/prefix), the desktop
# build's generated assets (pictures, sounds, tap table: their generators are
# host programs), then the page itself (cmake --preset web). The site ends up
# in build-web/game/app/web/site.
#
# JOBS sets the parallel jobs (default 4).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$ROOT"
JOBS="${JOBS:-4}"
scripts/setup.sh
scripts/web/setup.sh
JOBS="$JOBS" scripts/web/build-libs.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$JOBS" --target zv_assets
cmake --preset web >/dev/null
cmake --build --preset web -j "$JOBS"
echo "web build: build-web/game/app/web/site"
