#!/usr/bin/env bash
# Without --size the window opens titled "MOSSWICK - ..." at the desktop's size, draws frames,
# and leaves with status 0 and nothing left running when its --frames are over.
source "$(dirname "$0")/lib.sh"

mw_start --frames 120
title=$(xdotool getwindowname "$MW_WIN")
[[ "$title" == "MOSSWICK - "* ]] || mw_fail "window title is '$title'"
geom=$(xdotool getwindowgeometry "$MW_WIN" | awk '/Geometry/ {print $2}')
[ "$geom" = "1920x1080" ] || mw_fail "window is $geom, not 1920x1080"

# Frames are drawn: the intro's first card fades in over black.
mw_wait_for "something drawn on screen" 120 mw_drawn window-drawn
mw_log "title '$title', geometry $geom, frames drawn"

mw_wait_exit 300
[ "$MW_GAME_STATUS" = "0" ] || mw_fail "exit status $MW_GAME_STATUS"
grep -q '^summary frames=120 ' "$MW_TMP/game.log" || mw_fail "no summary of 120 frames: $(grep summary "$MW_TMP/game.log")"
if pgrep -x mosswick -P $$ >/dev/null; then
  mw_fail "a game process is left"
fi
