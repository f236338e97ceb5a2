#!/usr/bin/env bash
# End-to-end helpers for the Windows game under Wine, on top of the Linux ones (tests/e2e/lib.sh,
# whose mw_run plays the native game on a private Xvfb beside it). The Windows game plays on the
# display of the whole test run, where the run's Wine server lives (tests/wine/wine.sh).
#   mw_wine_run ARGS...   runs mosswick.exe with ARGS in a fresh copy of the Windows run folder
#                         (MW_WIN_GAME_DIR; copied from MW_WIN_RUN_FROM when a test sets it) and
#                         sets MW_STATUS, MW_OUT, MW_ERR and MW_SUMMARY like mw_run. Paths given
#                         in ARGS are relative to that folder: the game is a Windows program and
#                         takes no Unix paths. The summary line is taken from the file --summary
#                         writes, since Wine can lose a program's last lines of output.
#                         Each run is stopped after MW_RUN_LIMIT seconds (600; mw_run's 400).
#   mw_budget SECONDS     a test's runs share SECONDS, ending well before CTest's time-out:
#   mw_budget_run WHAT    before a run, gives it what is left of them as its MW_RUN_LIMIT, or
#                         fails when too little is left, naming WHAT and the time spent
#   mw_budget_check WHAT  after a run, fails naming WHAT when it was stopped for the time
#   mw_appdata            the Wine prefix's %APPDATA% as a Unix path
#   mw_wine_fresh_state   removes %APPDATA%\Mosswick, so the next start is a player's first
: "${MW_WIN_RUN_DIR:?MW_WIN_RUN_DIR must name the Windows run folder}"
: "${MW_WINE:?MW_WINE must name tests/wine/wine.sh}"
: "${MW_WINEPREFIX:?MW_WINEPREFIX must name the Wine prefix of the test run}"
: "${DISPLAY:?the Windows tests play on the display of the whole run}"
MW_WINE_DISPLAY="$DISPLAY"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
HERE_BENCH="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../bench" && pwd)"

MW_WIN_RUNS=0
mw_wine_run() {
  [ -n "$MW_TMP" ] || mw_prepare
  MW_WIN_RUNS=$((MW_WIN_RUNS + 1))
  MW_WIN_GAME_DIR="$MW_TMP/win$MW_WIN_RUNS"
  mkdir -p "$MW_WIN_GAME_DIR"
  cp -r "${MW_WIN_RUN_FROM:-$MW_WIN_RUN_DIR}"/. "$MW_WIN_GAME_DIR/"
  mw_log "wine mosswick.exe $* (in $MW_WIN_GAME_DIR)"
  set +e
  ( cd "$MW_WIN_GAME_DIR" && DISPLAY="$MW_WINE_DISPLAY" exec timeout -k 10 "${MW_RUN_LIMIT:-600}" bash "$MW_WINE" ./mosswick.exe "$@" \
      --summary summary.txt ) >"$MW_WIN_GAME_DIR/out.txt" 2>"$MW_WIN_GAME_DIR/err.txt"
  MW_STATUS=$?
  set -e
  MW_OUT=$(tr -d '\r' <"$MW_WIN_GAME_DIR/out.txt")
  # Wine's own complaints about a machine without sound or a window manager are not the game's.
  MW_ERR=$(tr -d '\r' <"$MW_WIN_GAME_DIR/err.txt" | grep -v -e '^ALSA lib' -e '^[0-9a-f]*:\(err\|fixme\|warn\):' || true)
  MW_SUMMARY=""
  [ ! -f "$MW_WIN_GAME_DIR/summary.txt" ] || MW_SUMMARY=$(tr -d '\r' <"$MW_WIN_GAME_DIR/summary.txt")
  [ -z "$MW_SUMMARY" ] || mw_log "$MW_SUMMARY"
}

# A slow machine fails the test with its reason in words, not as a bare CTest time-out.
mw_budget() { MW_BUDGET=$1 MW_BUDGET_END=$(( $(date +%s) + $1 )); }
mw_budget_run() {
  MW_RUN_LIMIT=$(( MW_BUDGET_END - $(date +%s) ))
  [ "$MW_RUN_LIMIT" -ge 30 ] || mw_fail "too slow: $1 would start with only $MW_RUN_LIMIT s left of the test's $MW_BUDGET s"
}
mw_budget_check() {
  [ "$MW_STATUS" != 124 ] && [ "$MW_STATUS" != 137 ] ||
    mw_fail "too slow: $1 was still running after $MW_RUN_LIMIT s, the rest of the test's $MW_BUDGET s"
}

mw_appdata() {
  local d
  for d in "$MW_WINEPREFIX"/drive_c/users/*/AppData/Roaming; do
    case "$d" in */users/Public/*) continue ;; esac
    [ -d "$d" ] && { echo "$d"; return 0; }
  done
  mw_fail "no AppData\\Roaming folder in the Wine prefix $MW_WINEPREFIX"
}

mw_wine_fresh_state() { rm -rf "$(mw_appdata)/Mosswick"; }

# The items a kept demo was recorded holding (bench/NAME.give), as --give options.
mw_gives() {
  local item
  MW_GIVES=()
  [ -f "$HERE_BENCH/$1.give" ] || return 0
  while read -r item; do [ -z "$item" ] || MW_GIVES+=(--give "$item"); done <"$HERE_BENCH/$1.give"
}
