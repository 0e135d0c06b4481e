#!/usr/bin/env bash
# Builds the web version (scripts/web/build.sh) and runs its browser tests in
# Debian's chromium (tests/web/store.test.mjs, game.test.mjs). Screenshots of the title and
# of case 1 are kept in build-web/game/app/web/test-output.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
"$ROOT/scripts/web/build.sh"
cd "$ROOT/tests/web"
node --test --test-concurrency=1 store.test.mjs game.test.mjs
echo "web tests: screenshots in build-web/game/app/web/test-output"
