#!/usr/bin/env bash
# Configures and builds Mosswick into build/ (the game lands in build/run/).
#   bash scripts/build.sh                    the game, its tests and benchmarks
#   bash scripts/build.sh --sanitize         the same with AddressSanitizer, UndefinedBehaviorSanitizer
#                                            and leak checks, in build-asan/ (its game in build-asan/run/),
#                                            compiled by clang where it is installed, so that the
#                                            two builds are made by two compilers (scripts/crosscheck.sh)
#   bash scripts/build.sh --windows          the Windows game and its unit tests, cross-built with
#                                            mingw-w64 into build-win/ (the game in build-win/run/,
#                                            the zip from `cd build-win && cpack`); it takes the
#                                            generated assets from build/, built first
#   bash scripts/build.sh --web              the browser game, built with emscripten into build-web/
#                                            (the site to host in build-web/site/); it takes the
#                                            atlas and the sound generator from build/, built first
#   bash scripts/build.sh --windows --web    both of those
#   bash scripts/build.sh [--sanitize|--windows|--web] --target T ...   only the named targets
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CACHE_ROOT="${MOSSWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mosswick}"
# The bootstrap names the folder where it built raylib and GLFW; a fresh machine has none yet.
[ -f "$CACHE_ROOT/prefix" ] || {
  echo "!!! [build] no raylib and GLFW built in $CACHE_ROOT yet: run the bootstrap first (bash scripts/bootstrap.sh)" >&2
  exit 1
}
PREFIX=$(cat "$CACHE_ROOT/prefix")
SANITIZE=OFF
WINDOWS=0
WEB=0
BUILD="${MOSSWICK_BUILD:-$ROOT/build}"
TARGETS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) SANITIZE=ON; BUILD="${MOSSWICK_BUILD:-$ROOT/build-asan}" ;;
    --windows) WINDOWS=1 ;;
    --web) WEB=1 ;;
    --target) TARGETS+=(--target "$2"); shift ;;
    *) echo "build.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
  shift
done
# ccache, where installed, makes rebuilds in a second checkout cheap; nothing needs it.
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# The generators that draw the atlas, the sounds and the icon run natively, in $BUILD; the Windows
# and browser games take what they make.
nativeassets() {
  echo "==> [build] the generated assets, natively in $BUILD"
  [ -f "$BUILD/CMakeCache.txt" ] || cmake -S "$ROOT" -B "$BUILD" -DCMAKE_UNITY_BUILD=ON -DCMAKE_PREFIX_PATH="$PREFIX" "${LAUNCHER[@]}" >/dev/null
  cmake --build "$BUILD" -j "$(nproc 2>/dev/null || echo 2)" --target "$@"
}
windowsgame() {
  WIN_PREFIX=$(cat "$CACHE_ROOT/prefix-win64")
  WIN_BUILD="${MOSSWICK_WIN_BUILD:-$ROOT/build-win}"
  nativeassets mw_assets mw_icons
  echo "==> [build] configuring the Windows game in $WIN_BUILD"
  # The toolchain hides CMAKE_PREFIX_PATH from find_package: each package is named by its folder.
  # Optimised as the native build (-O2), but without debug information, which would double the
  # compile on a busy machine and is stripped from the player's executable anyway. Compiled as a
  # unity build (the sources glued into a few large ones), which parses the headers a few times
  # instead of once per file: the cross build is the bulk of the Windows tests' time.
  cmake -S "$ROOT" -B "$WIN_BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -Dglfw3_DIR="$WIN_PREFIX/lib/cmake/glfw3" -Draylib_DIR="$WIN_PREFIX/lib/cmake/raylib" \
    -DGTest_DIR="$WIN_PREFIX/lib/cmake/GTest" -DMW_NATIVE_BUILD="$BUILD" "${LAUNCHER[@]}" >/dev/null
  echo "==> [build] compiling the Windows game"
  cmake --build "$WIN_BUILD" -j "$(nproc 2>/dev/null || echo 2)" "${TARGETS[@]}"
}
browsergame() {
  WEB_PREFIX=$(cat "$CACHE_ROOT/prefix-web")
  WEB_BUILD="${MOSSWICK_WEB_BUILD:-$ROOT/build-web}"
  nativeassets mw_assets icongen
  echo "==> [build] configuring the browser game in $WEB_BUILD"
  # emcc's optimiser needs Debian's acorn, which node finds only through NODE_PATH. Optimised,
  # without debug information: a player downloads every byte of it.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S "$ROOT" -B "$WEB_BUILD" -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" -Draylib_DIR="$WEB_PREFIX/lib/cmake/raylib" \
    -DMW_NATIVE_BUILD="$BUILD" >/dev/null
  echo "==> [build] compiling the browser game"
  cmake --build "$WEB_BUILD" -j "$(nproc 2>/dev/null || echo 2)" "${TARGETS[@]}"
}
# Either cross build, or both one after the other; each needs its own prefix from the bootstrap,
# both looked for before anything is built.
if [ "$WINDOWS" = 1 ] || [ "$WEB" = 1 ]; then
  if [ "$WINDOWS" = 1 ] && [ ! -f "$CACHE_ROOT/prefix-win64" ]; then
    echo "!!! [build] run the bootstrap first: bash scripts/bootstrap.sh --windows" >&2; exit 1
  fi
  if [ "$WEB" = 1 ] && [ ! -f "$CACHE_ROOT/prefix-web" ]; then
    echo "!!! [build] run the bootstrap first: bash scripts/bootstrap.sh --web" >&2; exit 1
  fi
  if [ "$WINDOWS" = 1 ]; then windowsgame; fi
  if [ "$WEB" = 1 ]; then browsergame; fi
  exit 0
fi
COMPILER=()
if [ "$SANITIZE" = ON ]; then
  if command -v clang++ >/dev/null && command -v clang >/dev/null; then
    COMPILER=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)
    # A folder configured earlier with another compiler is configured afresh.
    if [ -f "$BUILD/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$BUILD/CMakeCache.txt"; then
      rm -rf "$BUILD/CMakeCache.txt" "$BUILD/CMakeFiles"
    fi
  else
    echo "note: clang++ is not installed; the sanitizer build uses the default compiler" >&2
  fi
fi
echo "==> [build] configuring in $BUILD"
# A unity build, as the Windows game's: half the compile of one file at a time, which is most of
# the test command's building on a two-core machine. A changed file rebuilds its batch.
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_UNITY_BUILD=ON -DCMAKE_PREFIX_PATH="$PREFIX" -DMW_SANITIZE="$SANITIZE" "${COMPILER[@]}" "${LAUNCHER[@]}" >/dev/null
echo "==> [build] compiling"
cmake --build "$BUILD" -j "$(nproc 2>/dev/null || echo 2)" "${TARGETS[@]}"
