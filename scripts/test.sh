#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under a virtual display, then
# the short forms of the reliability checks (sanitizer soak, fuzzers, kills during a save).
#   bash scripts/test.sh              everything above
#   bash scripts/test.sh --windows    also the Windows game (cross-built, its zip made, its suite
#                                     run under Wine): about 10 minutes more on two busy cores
#   bash scripts/test.sh -R PATTERN   only the suites' tests that match (ctest's arguments), no
#                                     reliability checks
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WINDOWS=0
if [ "${1:-}" = --windows ]; then WINDOWS=1; shift; fi
if [ "$WINDOWS" = 1 ]; then bash "$ROOT/scripts/bootstrap.sh" --tests --windows; else bash "$ROOT/scripts/bootstrap.sh" --tests; fi
bash "$ROOT/scripts/build.sh"
cd "${MOSSWICK_BUILD:-$ROOT/build}"
echo "==> [test] running the suite under Xvfb"
status=0
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j 2 "$@" || status=1

# The Windows game: built, packed as the player gets it, and tested under Wine in a Wine prefix
# made afresh for this run. Its CTest runs under one Xvfb, where the prefix's Wine server lives.
if [ "$WINDOWS" = 1 ]; then
  win_start=$(date +%s)
  WIN_BUILD="${MOSSWICK_WIN_BUILD:-$ROOT/build-win}"
  echo "==> [test] the Windows game"
  if bash "$ROOT/scripts/build.sh" --windows && (cd "$WIN_BUILD" && cpack >/dev/null); then
    export MW_WINEPREFIX="$WIN_BUILD/wine"
    WINEPREFIX="$MW_WINEPREFIX" wineserver -k 2>/dev/null || true
    rm -rf "$MW_WINEPREFIX" "$MW_WINEPREFIX.lock"
    echo "==> [test] running the Windows suite under Wine and Xvfb"
    (cd "$WIN_BUILD" && xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j 2 "$@") || status=1
    WINEPREFIX="$MW_WINEPREFIX" wineserver -k 2>/dev/null || true
  else
    echo "!!! [test] the Windows game did not build or pack" >&2
    status=1
fi
echo "==> [test] the Windows part took $(( ($(date +%s) - win_start + 30) / 60 )) minutes"
fi
# Both run whatever the other's verdict, so one failure does not hide another.
if [ $# -eq 0 ]; then
  echo "==> [test] the reliability checks' short forms"
  bash "$ROOT/scripts/reliability.sh" --short || status=1
fi
[ "$status" = 0 ] && echo "==> [test] all passed" || echo "!!! [test] something failed: see above" >&2
exit $status
