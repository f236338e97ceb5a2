#!/usr/bin/env bash
# Configures and builds Mosswick into build/ (the game lands in build/run/).
#   bash scripts/build.sh                    the game, its tests and benchmarks
#   bash scripts/build.sh --sanitize         the same with AddressSanitizer, UndefinedBehaviorSanitizer
#                                            and leak checks, in build-asan/ (its game in build-asan/run/),
#                                            compiled by clang where it is installed, so that the
#                                            two builds are made by two compilers (scripts/crosscheck.sh)
#   bash scripts/build.sh [--sanitize] --target T ...   only the named targets
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CACHE_ROOT="${MOSSWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mosswick}"
PREFIX=$(cat "$CACHE_ROOT/prefix")
SANITIZE=OFF
BUILD="${MOSSWICK_BUILD:-$ROOT/build}"
TARGETS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) SANITIZE=ON; BUILD="${MOSSWICK_BUILD:-$ROOT/build-asan}" ;;
    --target) TARGETS+=(--target "$2"); shift ;;
    *) echo "build.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
  shift
done
echo "==> [build] configuring in $BUILD"
# ccache, where installed, makes rebuilds in a second checkout cheap; nothing needs it.
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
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
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_PREFIX_PATH="$PREFIX" -DMW_SANITIZE="$SANITIZE" "${COMPILER[@]}" "${LAUNCHER[@]}" >/dev/null
echo "==> [build] compiling"
cmake --build "$BUILD" -j "$(nproc 2>/dev/null || echo 2)" "${TARGETS[@]}"
