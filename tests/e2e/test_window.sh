#!/usr/bin/env bash
# The window opens titled "MOSSWICK - ..." at the desktop's size, draws frames, and End closes
# it with exit status 0 and nothing left running.
source "$(dirname "$0")/lib.sh"

mw_start
title=$(xdotool getwindowname "$MW_WIN")
[[ "$title" == "MOSSWICK - "* ]] || mw_fail "window title is '$title'"
geom=$(xdotool getwindowgeometry "$MW_WIN" | awk '/Geometry/ {print $2}')
[ "$geom" = "1920x1080" ] || mw_fail "window is $geom, not 1920x1080"

# Frames are drawn: the intro's first card fades in over black.
mw_wait_for "something drawn on screen" 60 mw_drawn window-drawn
mw_log "title '$title', geometry $geom, frames drawn"

mw_stop
[ "$MW_GAME_STATUS" = "0" ] || mw_fail "exit status $MW_GAME_STATUS"
if pgrep -x mosswick -P $$ >/dev/null; then
  mw_fail "a game process is left"
fi
mw_log "End closed the game with status 0"
