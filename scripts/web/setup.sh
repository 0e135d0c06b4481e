#!/usr/bin/env bash
# Installs what the web build and its browser tests need, on top of
# scripts/setup.sh: Debian's emscripten, the tools to unpack Debian's source
# packages (with a deb-src entry for the archive), fonttools for the font
# subset, Pillow for the pictures' JPEG copies, Debian's chromium, and playwright-core from npm (pinned in
# tests/web/package-lock.json; it never downloads a browser of its own).
# Installs only what is missing; uses sudo when not root. The desktop build
# needs none of this; CI runs it for its web step.
set -euo pipefail
cd "$(dirname "$0")/../.."

PACKAGES=(
  emscripten
  dpkg-dev tcl cmake ninja-build make pkg-config python3
  python3-fonttools python3-pil chromium
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "web setup: need root or sudo" >&2; exit 1; }
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

# `apt-get source` needs deb-src lines for the archive the machine uses.
SRC_LIST=/etc/apt/sources.list.d/zelvantis-src.sources
updated=0
if [ ! -f "$SRC_LIST" ]; then
  echo "web setup: adding Debian source packages to apt ($SRC_LIST)"
  $SUDO tee "$SRC_LIST" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  $SUDO apt-get update -qq
  updated=1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A node from elsewhere (with its own npm) is kept; Debian's is installed only
# when there is none.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "web setup: installing ${missing[*]}"
  [ "$updated" = 1 ] || $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# playwright-core only drives a browser; PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD keeps
# any install hook from fetching one.
if [ ! -d tests/web/node_modules/playwright-core ]; then
  echo "web setup: installing playwright-core (tests/web)"
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi
