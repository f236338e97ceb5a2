#!/usr/bin/env bash
# End-to-end helpers: play the real game as a person would, under a private Xvfb.
#   mw_start                 copy the run folder to a temp dir, start Xvfb (1920x1080x24) and the game,
#                            wait for its window (MW_WIN) and give it the keyboard focus
#   mw_key KEY [SECONDS]     hold a key (xdotool keysym, e.g. space, Right, Control_R) for a while
#   mw_shot NAME             screenshot of the whole screen to $MW_ARTIFACTS/NAME.png; sets MW_LAST_SHOT
#   mw_wait_for WHAT SECONDS CMD...   poll CMD every 0.5 s until it succeeds, else fail naming WHAT
#   mw_pixel X Y [FILE]      "R G B" of a pixel of the last (or the given) screenshot
#   mw_mean X Y W H [FILE]   mean brightness 0..255 of a region
#   mw_diff A B              fraction 0..1 of pixels that differ between two screenshots
#   mw_drawn NAME            take a screenshot NAME and succeed when something brighter than black is on it
#   mw_alive                 true while the game runs
#   mw_stop                  press End; waits for the game to leave; sets MW_GAME_STATUS to its exit status
#                            (call it directly, not in $(...): only this shell can wait for the game)
# Everything started here is stopped when the test script exits.
set -euo pipefail

: "${MW_RUN_DIR:?MW_RUN_DIR must name the built run folder}"
MW_ARTIFACTS="${MW_ARTIFACTS:-${TMPDIR:-/tmp}/mosswick-e2e}"
mkdir -p "$MW_ARTIFACTS"
MW_TMP="" MW_XVFB_PID="" MW_GAME_PID="" MW_WIN="" MW_LAST_SHOT="" MW_GAME_STATUS=""

mw_log() { echo "[e2e $(date +%T)] $*"; }
mw_fail() { echo "FAIL: $*" >&2; [ -n "$MW_TMP" ] && [ -f "$MW_TMP/game.log" ] && tail -n 20 "$MW_TMP/game.log" >&2; exit 1; }

mw_cleanup() {
  if [ -n "$MW_GAME_PID" ] && kill -0 "$MW_GAME_PID" 2>/dev/null; then kill -9 "$MW_GAME_PID" 2>/dev/null || true; fi
  if [ -n "$MW_XVFB_PID" ]; then kill "$MW_XVFB_PID" 2>/dev/null || true; wait "$MW_XVFB_PID" 2>/dev/null || true; fi
  [ -n "$MW_TMP" ] && rm -rf "$MW_TMP"
  return 0
}
trap mw_cleanup EXIT

# Prepares the game folder; tests may change its state files before mw_start (MW_TMP is set).
mw_prepare() {
  MW_TMP=$(mktemp -d "${TMPDIR:-/tmp}/mosswick-e2e.XXXXXX")
  cp -r "$MW_RUN_DIR"/. "$MW_TMP/"
}

mw_start() {
  [ -n "$MW_TMP" ] || mw_prepare
  # A second start (after mw_stop) plays on the same display.
  if [ -z "$MW_XVFB_PID" ] || ! kill -0 "$MW_XVFB_PID" 2>/dev/null; then
    local fdfile="$MW_TMP/.display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    MW_XVFB_PID=$!
    local i
    for i in $(seq 1 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
    [ -s "$fdfile" ] || mw_fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$fdfile")"
  fi
  mw_log "Xvfb on $DISPLAY, game in $MW_TMP"
  ( cd "$MW_TMP" && exec ./mosswick ) >"$MW_TMP/game.log" 2>&1 &
  MW_GAME_PID=$!
  mw_wait_for "the game window" 30 mw_find_window
  # Without a window manager the pointer decides the focus; asking for it is only a courtesy.
  xdotool windowfocus "$MW_WIN" >/dev/null 2>&1 || true
}

mw_find_window() {
  mw_alive || mw_fail "the game left before its window appeared"
  MW_WIN=$(xdotool search --name '^MOSSWICK - ' 2>/dev/null | head -n1)
  [ -n "$MW_WIN" ]
}

mw_alive() { [ -n "$MW_GAME_PID" ] && kill -0 "$MW_GAME_PID" 2>/dev/null; }

mw_key() {
  local key="$1" hold="${2:-0.15}"
  xdotool keydown "$key"; sleep "$hold"; xdotool keyup "$key"
}

mw_shot() {
  MW_LAST_SHOT="$MW_ARTIFACTS/$1.png"
  import -window root "$MW_LAST_SHOT"
  echo "$MW_LAST_SHOT"
}

mw_wait_for() {
  local what="$1" secs="$2"; shift 2
  local end=$(( $(date +%s) + secs ))
  until "$@"; do
    [ "$(date +%s)" -lt "$end" ] || mw_fail "timed out after ${secs}s waiting for $what"
    sleep 0.5
  done
}

mw_pixel() {
  local f="${3:-$MW_LAST_SHOT}"
  convert "$f" -crop "1x1+$1+$2" -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

mw_mean() {
  local f="${5:-$MW_LAST_SHOT}"
  convert "$f" -crop "${3}x${4}+$1+$2" -colorspace Gray -format '%[fx:int(255*mean)]' info:
}

mw_diff() {
  # compare exits 1 whenever the pictures differ, which is the normal case here
  local ae
  ae=$(compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1 || true)
  awk -v n=$((1920*1080)) -v ae="${ae%% *}" 'BEGIN {printf "%.4f\n", ae/n}'
}

mw_drawn() {
  mw_shot "$1" >/dev/null
  local m
  m=$(convert "$MW_LAST_SHOT" -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
  [ "$m" -gt 40 ]
}

mw_stop() {
  mw_key End 0.3
  local i
  for i in $(seq 1 100); do mw_alive || break; sleep 0.1; done
  mw_alive && mw_fail "the game did not leave after End"
  set +e; wait "$MW_GAME_PID"; MW_GAME_STATUS=$?; set -e
  mw_log "the game left with status $MW_GAME_STATUS"
}
