#!/usr/bin/env bash
# Configures and builds Mosswick into build/ (the game lands in build/run/).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CACHE_ROOT="${MOSSWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mosswick}"
PREFIX=$(cat "$CACHE_ROOT/prefix")
BUILD="${MOSSWICK_BUILD:-$ROOT/build}"
echo "==> [build] configuring in $BUILD"
# ccache, where installed, makes rebuilds in a second checkout cheap; nothing needs it.
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_PREFIX_PATH="$PREFIX" "${LAUNCHER[@]}" >/dev/null
echo "==> [build] compiling"
cmake --build "$BUILD" -j "$(nproc 2>/dev/null || echo 2)"
