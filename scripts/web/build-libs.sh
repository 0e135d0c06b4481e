#!/usr/bin/env bash
# Builds the C libraries of the web build from Debian's source packages with
# Debian's emscripten, into a prefix inside the build folder:
#   SDL2, FreeType, HarfBuzz, SDL2_image, SDL2_ttf, SDL2_mixer, SQLite.
# Emscripten's own ports would download their sources from the internet; these
# come from `apt-get source` instead (see scripts/web/setup.sh), and nothing
# else is fetched. Each library is built once: a stamp in the prefix records
# the source version and the recipe, and a run with nothing to do returns at
# once.
#
# Usage: scripts/web/build-libs.sh [BUILD_DIR]   (default: build-web)
# JOBS sets the parallel jobs (default: the number of cores).
# Afterwards, `source BUILD_DIR/emenv.sh` gives the same emscripten settings.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="$(mkdir -p "${1:-$ROOT/build-web}" && cd "${1:-$ROOT/build-web}" && pwd)"
PREFIX="$BUILD/prefix"
SRC="$BUILD/src"
WORK="$BUILD/libs"
STAMPS="$PREFIX/.stamps"
JOBS="${JOBS:-$(nproc)}"

# Bump a recipe's number when its flags change, so that the library is rebuilt.
declare -A RECIPE=(
  [libsdl2]=2 [freetype]=2 [harfbuzz]=2 [libsdl2-image]=2
  [libsdl2-ttf]=2 [libsdl2-mixer]=2 [sqlite3]=3
)
ORDER=(libsdl2 freetype harfbuzz libsdl2-image libsdl2-ttf libsdl2-mixer sqlite3)
# What each library is built against: rebuilding one rebuilds those after it.
declare -A DEPS=(
  [harfbuzz]="freetype" [libsdl2-image]="libsdl2" [libsdl2-ttf]="libsdl2 freetype harfbuzz"
  [libsdl2-mixer]="libsdl2"
)

log() { echo "build-libs: $*"; }
die() { echo "build-libs: $*" >&2; exit 1; }

# The version apt would give for each source package, e.g. 2.26.5+dfsg-1,
# read in one call (apt-cache is slow to start).
declare -A VERSION=()
while read -r pkg ver; do
  [ -n "${VERSION[$pkg]:-}" ] || VERSION[$pkg]="$ver"
done < <(apt-cache showsrc --only-source "${ORDER[@]}" 2>/dev/null |
  awk '/^Package:/ { p = $2 } /^Version:/ { print p, $2 }')
source_version() { echo "${VERSION[$1]:-}"; }
stamp_key() {
  local dep
  echo "$1 $(source_version "$1") recipe ${RECIPE[$1]}"
  for dep in ${DEPS[$1]:-}; do stamp_key "$dep"; done
}
is_built() { [ -f "$STAMPS/$1" ] && [ "$(cat "$STAMPS/$1")" = "$(stamp_key "$1")" ]; }

# Nothing to do: return before touching emscripten (its first call is slow).
all_built=1
for lib in "${ORDER[@]}"; do is_built "$lib" || { all_built=0; break; }; done
if [ "$all_built" = 1 ]; then
  log "up to date ($PREFIX)"
  exit 0
fi

command -v emcc >/dev/null || die "emcc not found: run scripts/web/setup.sh first"
[ -n "$(source_version libsdl2)" ] || die "no Debian source packages known to apt: run scripts/web/setup.sh first"

# --- Emscripten, offline -----------------------------------------------------
# Debian's configuration freezes the system cache in /usr; a copy of it, made
# writable, lets emscripten build the few system libraries it lacks.
EMDIR="$BUILD/emscripten"
if [ ! -f "$EMDIR/config" ]; then
  log "preparing emscripten's configuration and cache in $EMDIR"
  rm -rf "$EMDIR" && mkdir -p "$EMDIR"
  cp -a /usr/share/emscripten/cache "$EMDIR/cache"
  sed -e 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$EMDIR/config.tmp"
  printf "\nCACHE = '%s'\nPORTS = '%s'\n" "$EMDIR/cache" "$EMDIR/ports" >>"$EMDIR/config.tmp"
  mv "$EMDIR/config.tmp" "$EMDIR/config"
fi
cat >"$BUILD/emenv.sh" <<ENV
# Emscripten settings of the web build (written by scripts/web/build-libs.sh).
export EM_CONFIG="$EMDIR/config"
# emscripten's JavaScript tools need Debian's node modules, whichever node runs.
export NODE_PATH="/usr/share/nodejs\${NODE_PATH:+:\$NODE_PATH}"
ENV
# shellcheck source=/dev/null
source "$BUILD/emenv.sh"

# --- Sources -----------------------------------------------------------------
# Unpacked with Debian's patches applied, as Debian builds them.
unpack() {
  local pkg="$1" ver dir
  ver="$(source_version "$pkg")"
  dir="$SRC/$pkg-$ver"
  if [ ! -d "$dir" ]; then
    mkdir -p "$SRC/dl" && (cd "$SRC/dl" && apt-get source --download-only -qq "$pkg=$ver" >/dev/null 2>&1) ||
      die "could not fetch the source of $pkg $ver"
    local dsc
    dsc="$(ls "$SRC/dl/${pkg}_${ver#*:}.dsc")"
    rm -rf "$dir.tmp" && dpkg-source --no-check -x "$dsc" "$dir.tmp" >/dev/null ||
      die "could not unpack $dsc"
    mv "$dir.tmp" "$dir"
  fi
  echo "$dir"
}

# Compiled for size, as the program is: every byte of the libraries is
# downloaded before the first frame (CMake's Release would be -O3).
CMAKE_COMMON=(
  -G Ninja -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG"
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX"
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
)
cmake_lib() { # name src_dir [cmake args...]
  local name="$1" src="$2"; shift 2
  local bdir="$WORK/$name"
  rm -rf "$bdir"
  emcmake cmake -S "$src" -B "$bdir" "${CMAKE_COMMON[@]}" "$@" >"$bdir.configure.log" 2>&1 ||
    { tail -30 "$bdir.configure.log" >&2; die "$name: configure failed (log: $bdir.configure.log)"; }
  cmake --build "$bdir" -j "$JOBS" >"$bdir.build.log" 2>&1 ||
    { tail -30 "$bdir.build.log" >&2; die "$name: build failed (log: $bdir.build.log)"; }
  cmake --install "$bdir" >>"$bdir.build.log" 2>&1 || die "$name: install failed"
}

build_libsdl2() {
  cmake_lib libsdl2 "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_CCACHE=OFF
}

build_freetype() {
  # No compressed fonts, no PNG glyphs, and only the modules the game's
  # OpenType (CFF) fonts need (ftmodule.h).
  local src
  src="$(unpack freetype)"
  cp "$ROOT/scripts/web/ftmodule.h" "$src/include/freetype/config/ftmodule.h"
  cmake_lib freetype "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_harfbuzz() {
  # Shaping only, through FreeType's fonts: HB_LEAN and HB_MINI leave out
  # HarfBuzz's own font loading, drawing, colour, variations, AAT and the
  # deprecated API, which SDL2_ttf never calls.
  cmake_lib harfbuzz "$(unpack harfbuzz)" "-DCMAKE_CXX_FLAGS=-DHB_LEAN -DHB_MINI" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
}

build_libsdl2-image() {
  # stb decodes PNG and JPEG inside SDL2_image; nothing else is needed
  # (the page never saves a picture).
  local src
  src="$(unpack libsdl2-image)"
  cmake_lib libsdl2-image "$src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF -DSDL2IMAGE_PNG_SAVE=OFF
  # Its installed config asks for libpng and libjpeg even when stb decodes them.
  local cfg
  for cfg in "$PREFIX"/lib/cmake/SDL2_image/*.cmake; do
    sed -i -e '/find_dependency(PNG/d' -e '/find_dependency(JPEG/d' "$cfg"
  done
}

build_libsdl2-ttf() {
  cmake_lib libsdl2-ttf "$(unpack libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
}

build_libsdl2-mixer() {
  # WAV and Ogg (stb_vorbis) are what the game plays.
  cmake_lib libsdl2-mixer "$(unpack libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF
}

build_sqlite3() {
  # Debian's source has no amalgamation: generate sqlite3.c with a native
  # configure and make, then compile that one file for the browser.
  local src bdir
  src="$(unpack sqlite3)"
  bdir="$WORK/sqlite3"
  rm -rf "$bdir" && mkdir -p "$bdir"
  (cd "$bdir" && "$src/configure" --disable-tcl >"$bdir.configure.log" 2>&1 &&
    make -j "$JOBS" sqlite3.c >"$bdir.build.log" 2>&1) ||
    { tail -30 "$bdir.build.log" >&2; die "sqlite3: generating the amalgamation failed"; }
  # The browser build is single-threaded and loads no extensions. Its files
  # are copied to IndexedDB after every write: a write-ahead log checkpointed
  # early and cut back to 32 KB keeps that copy small. Compiled for size, and
  # without what the store never uses (JSON, UTF-16, shared cache, tracing,
  # the deprecated API).
  emcc -Os -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_OMIT_JSON -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_TRACE \
    -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_GET_TABLE \
    -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_AUTHORIZATION \
    -DSQLITE_DEFAULT_WAL_AUTOCHECKPOINT=8 -DSQLITE_DEFAULT_JOURNAL_SIZE_LIMIT=32768 \
    -c "$bdir/sqlite3.c" -o "$bdir/sqlite3.o" >>"$bdir.build.log" 2>&1 || die "sqlite3: emcc failed"
  mkdir -p "$PREFIX/lib" "$PREFIX/include"
  rm -f "$PREFIX/lib/libsqlite3.a"
  emar rcs "$PREFIX/lib/libsqlite3.a" "$bdir/sqlite3.o"
  cp "$bdir/sqlite3.h" "$bdir/sqlite3ext.h" "$PREFIX/include/"
}

mkdir -p "$STAMPS" "$WORK"
start=$SECONDS
for lib in "${ORDER[@]}"; do
  is_built "$lib" && continue
  t=$SECONDS
  log "building $lib $(source_version "$lib") (-j$JOBS)"
  "build_$lib"
  stamp_key "$lib" >"$STAMPS/$lib"
  log "built $lib in $((SECONDS - t)) s"
done
log "done in $((SECONDS - start)) s ($PREFIX)"
