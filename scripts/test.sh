#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the game's suite under a virtual display,
# the Windows game (cross-built, its zip made, its suite run under Wine), the browser game (built
# with emscripten, played in headless Chromium beside the desktop game), and the short forms of
# the reliability checks (two compilers, sanitizer soak, fuzzers, kills during a save), which run
# beside the Windows game's tests.
#   bash scripts/test.sh              everything above (what CI runs)
#   bash scripts/test.sh --linux      the Linux game's suite and the reliability checks only
#   bash scripts/test.sh --windows-only   the Windows game's part alone
#   bash scripts/test.sh --web-only   the browser game's part alone: bootstrap --web, the site,
#                                     its browser tests (the native tree builds only the game and
#                                     its assets, not its tests)
#   bash scripts/test.sh [PART] -R PATTERN   only the tests that match (ctest's arguments) of the
#                                     Linux suite, or of the part named; no reliability checks
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PARTS=all
case "${1:-}" in
  --linux) PARTS=linux; shift ;;
  --windows-only) PARTS=windows; shift ;;
  --web-only) PARTS=web; shift ;;
esac
# ctest's arguments alone pick from the Linux suite.
[ $# -eq 0 ] || [ "$PARTS" != all ] || PARTS=linux
LINUX=0 WINDOWS=0 WEB=0
case "$PARTS" in
  all) LINUX=1 WINDOWS=1 WEB=1 ;;
  linux) LINUX=1 ;;
  windows) WINDOWS=1 ;;
  web) WEB=1 ;;
esac
BOOT=(--tests)
[ "$WINDOWS" = 0 ] || BOOT+=(--windows)
[ "$WEB" = 0 ] || BOOT+=(--web)
bash "$ROOT/scripts/bootstrap.sh" "${BOOT[@]}"
status=0
start=$(date +%s)
# One X server for a suite whose tests run two at a time: -noreset keeps it up between its
# clients, else the last game to close resets it just as the other test's game connects.
XVFB_ARGS="-screen 0 1920x1080x24 -noreset"
if [ "$LINUX" = 1 ]; then
  bash "$ROOT/scripts/build.sh"
  cd "${MOSSWICK_BUILD:-$ROOT/build}"
  echo "==> [test] running the suite under Xvfb"
  xvfb-run -a -s "$XVFB_ARGS" ctest --output-on-failure -j 2 "$@" || status=1
  echo "==> [test] the Linux build and suite took $(( ($(date +%s) - start + 30) / 60 )) minutes"
fi

# The browser game: the site built (the native build gives its atlas and sounds, and the desktop
# game it is compared with), then played in headless Chromium. One Xvfb for the desktop runs.
if [ "$WEB" = 1 ]; then
  web_start=$(date +%s)
  WEB_BUILD="${MOSSWICK_WEB_BUILD:-$ROOT/build-web}"
  echo "==> [test] the browser game"
  if bash "$ROOT/scripts/build.sh" --target mw_assets --target mosswick && bash "$ROOT/scripts/build.sh" --web; then
    echo "==> [test] running the browser tests in headless Chromium"
    (cd "$WEB_BUILD" && xvfb-run -a -s "$XVFB_ARGS" ctest --output-on-failure -j 2 "$@") || status=1
  else
    echo "!!! [test] the browser game did not build" >&2
    status=1
  fi
  echo "==> [test] the web part took $(( ($(date +%s) - web_start + 30) / 60 )) minutes"
fi

# The Windows game: built, packed as the player gets it (the zip, and the installer where NSIS is
# installed), and tested under Wine in a Wine prefix made afresh for this run. Its CTest runs under one Xvfb, where the prefix's Wine server lives.
# The reliability checks' short forms (below) run beside the Windows game's tests, which play one
# Wine game at a time and leave a core idle for most of their minutes; they need nothing the
# Windows part builds. Their output follows the Windows part's.
RELIABILITY=0
[ $# -ne 0 ] || [ "$LINUX" = 0 ] || RELIABILITY=1
REL_LOG=$(mktemp /tmp/mosswick-reliability.XXXXXX)
trap 'rm -f "$REL_LOG"' EXIT
REL_PID=""
reliability() {
  rel_start=$(date +%s)
  bash "$ROOT/scripts/reliability.sh" --short || { echo "!!! [test] a reliability check failed" >&2; return 1; }
  echo "==> [test] the reliability checks took $(( ($(date +%s) - rel_start + 30) / 60 )) minutes"
}
if [ "$WINDOWS" = 1 ]; then
  win_start=$(date +%s)
  WIN_BUILD="${MOSSWICK_WIN_BUILD:-$ROOT/build-win}"
  echo "==> [test] the Windows game"
  # The Linux game too: its demos' summary lines and its frame are what the Windows game must match.
  if bash "$ROOT/scripts/build.sh" --target mosswick && bash "$ROOT/scripts/build.sh" --windows &&
     (cd "$WIN_BUILD" && cpack >/dev/null); then
    export MW_WINEPREFIX="$WIN_BUILD/wine"
    WINEPREFIX="$MW_WINEPREFIX" wineserver -k 2>/dev/null || true
    rm -rf "$MW_WINEPREFIX" "$MW_WINEPREFIX.lock"
    if [ "$RELIABILITY" = 1 ]; then
      echo "==> [test] the reliability checks' short forms, beside the Windows suite"
      reliability >"$REL_LOG" 2>&1 &
      REL_PID=$!
    fi
    echo "==> [test] running the Windows suite under Wine and Xvfb"
    (cd "$WIN_BUILD" && xvfb-run -a -s "$XVFB_ARGS" ctest --output-on-failure -j 2 "$@") || status=1
    WINEPREFIX="$MW_WINEPREFIX" wineserver -k 2>/dev/null || true
  else
    echo "!!! [test] the Windows game did not build or pack" >&2
    status=1
  fi
  echo "==> [test] the Windows part took $(( ($(date +%s) - win_start + 30) / 60 )) minutes"
fi
# Every part runs whatever another's verdict, so one failure does not hide another.
if [ -n "$REL_PID" ]; then
  wait "$REL_PID" || status=1
  cat "$REL_LOG"
elif [ "$RELIABILITY" = 1 ]; then
  echo "==> [test] the reliability checks' short forms"
  reliability || status=1
fi
echo "==> [test] everything took $(( ($(date +%s) - start + 30) / 60 )) minutes after the bootstrap"
[ "$status" = 0 ] && echo "==> [test] all passed" || echo "!!! [test] something failed: see above" >&2
exit $status
