#!/usr/bin/env bash
# Configures and builds Mosswick into build/ (the game lands in build/run/).
#   bash scripts/build.sh                    the game, its tests and benchmarks
#   bash scripts/build.sh --sanitize         the same with AddressSanitizer, UndefinedBehaviorSanitizer
#                                            and leak checks, in build-asan/ (its game in build-asan/run/)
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
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_PREFIX_PATH="$PREFIX" -DMW_SANITIZE="$SANITIZE" "${LAUNCHER[@]}" >/dev/null
echo "==> [build] compiling"
cmake --build "$BUILD" -j "$(nproc 2>/dev/null || echo 2)" "${TARGETS[@]}"
