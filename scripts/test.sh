#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under a virtual display, then
# the short forms of the reliability checks (sanitizer soak, fuzzers, kills during a save).
#   bash scripts/test.sh              everything above
#   bash scripts/test.sh --windows    also the Windows game (cross-built, its zip made, its suite
#                                     run under Wine): about 40 minutes more on two busy cores, so
#                                     CI leaves it out until it is made shorter
#   bash scripts/test.sh --web        also the browser game (built with emscripten, played in
#                                     headless Chromium beside the desktop game)
#   bash scripts/test.sh --web-only   the browser game's part alone: bootstrap --web, the site,
#                                     its browser tests (the native tree builds only the game and
#                                     its assets, not its tests)
#   bash scripts/test.sh -R PATTERN   only the suites' tests that match (ctest's arguments), no
#                                     reliability checks
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WINDOWS=0 WEB=0 WEB_ONLY=0
while :; do
  case "${1:-}" in
    --windows) WINDOWS=1; shift ;;
    --web) WEB=1; shift ;;
    --web-only) WEB=1; WEB_ONLY=1; shift ;;
    *) break ;;
  esac
done
BOOT=(--tests)
[ "$WINDOWS" = 0 ] || BOOT+=(--windows)
[ "$WEB" = 0 ] || BOOT+=(--web)
bash "$ROOT/scripts/bootstrap.sh" "${BOOT[@]}"
status=0
if [ "$WEB_ONLY" = 0 ]; then
  bash "$ROOT/scripts/build.sh"
  cd "${MOSSWICK_BUILD:-$ROOT/build}"
  echo "==> [test] running the suite under Xvfb"
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j 2 "$@" || status=1
fi

# The browser game: the site built (the native build gives its atlas and sounds, and the desktop
# game it is compared with), then played in headless Chromium. One Xvfb for the desktop runs.
if [ "$WEB" = 1 ]; then
  web_start=$(date +%s)
  WEB_BUILD="${MOSSWICK_WEB_BUILD:-$ROOT/build-web}"
  echo "==> [test] the browser game"
  if bash "$ROOT/scripts/build.sh" --target mw_assets --target mosswick && bash "$ROOT/scripts/build.sh" --web; then
    echo "==> [test] running the browser tests in headless Chromium"
    (cd "$WEB_BUILD" && xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j 2 "$@") || status=1
  else
    echo "!!! [test] the browser game did not build" >&2
    status=1
  fi
  echo "==> [test] the web part took $(( ($(date +%s) - web_start + 30) / 60 )) minutes"
fi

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
if [ $# -eq 0 ] && [ "$WEB_ONLY" = 0 ]; then
  echo "==> [test] the reliability checks' short forms"
  bash "$ROOT/scripts/reliability.sh" --short || status=1
fi
[ "$status" = 0 ] && echo "==> [test] all passed" || echo "!!! [test] something failed: see above" >&2
exit $status
