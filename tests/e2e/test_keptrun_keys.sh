#!/usr/bin/env bash
# A player's kept run on the real keyboard (xdotool), waiting on what the screen shows. A run
# started without demo options is played (the sword swung, a walk) and left through the options
# menu's "exit": the run is kept. The next start, with --continue and --record, takes it up, plays
# on after the countdown and leaves through "exit" again: the recorded demo holds the whole run
# from its first frame and replays to the same end. The start after that shows the first screen:
# "new run" asks to confirm, opening on N; N goes back, and "continue" takes the run up again, and
# the kept file is gone once the run is back in play.
source "$(dirname "$0")/lib.sh"
mw_prepare
# Invincible, so whatever the random start room holds cannot end the run.
awk -F, -v OFS=, '{ $6 = 1; print }' "$MW_TMP/etc/st.000" >"$MW_TMP/st" && mv "$MW_TMP/st" "$MW_TMP/etc/st.000"
kept="$MW_TMP/etc/rn.000"

heart_red() { # the first HUD heart of the last screenshot is red
  local r g b
  read -r r g b < <(mw_pixel 510 26) || true
  [ "$r" -gt 150 ] && [ "$g" -lt 100 ] && [ "$b" -lt 110 ]
}
# No big green digit of a countdown in the middle of the last screenshot.
no_countdown() {
  local digit
  digit=$(convert "$MW_LAST_SHOT" -crop 160x200+240+60 +repage -fx '(g > 0.75 && r < 0.15 && b < 0.35) ? 1 : 0' \
    -format '%[fx:int(w*h*mean)]' info:)
  [ "$digit" -lt 40 ]
}
# In play after a countdown: the hearts show and the countdown is over.
in_play() {
  mw_shot keptkeys-poll >/dev/null
  heart_red && no_countdown
}
# Space through the intro cards (not while the hearts already show) until play.
through_intro() {
  mw_shot keptkeys-poll >/dev/null
  heart_red && { no_countdown; return; }
  mw_key space 0.1
  return 1
}
options_open() { # the room is gone behind the menu: the hearts are not drawn
  mw_shot keptkeys-poll >/dev/null
  ! heart_red
}
# Escape, Up from the first entry to "exit", Space for the question (it opens on N), Y.
leave_by_exit() {
  mw_key Escape 0.3
  mw_wait_for "the options menu" 60 options_open
  mw_key Up 0.3
  sleep 1
  mw_key space 0.3
  sleep 1
  mw_key y 0.3
  mw_wait_exit 60
  [ "$MW_GAME_STATUS" = 0 ] || mw_fail "leaving through exit: status $MW_GAME_STATUS"
}

# ---- A run played and kept -----------------------------------------------------------------------
mw_start --size 640x360
xdotool mousemove --window "$MW_WIN" 320 180
mw_wait_for "play to start after the intro" 300 through_intro
mw_key space 0.2
xdotool keydown Right; sleep 1; xdotool keyup Right
mw_key space 0.2
leave_by_exit
[ -s "$kept" ] || mw_fail "leaving through exit kept no run"
head -n 4 "$kept" | tail -n 2 | tr '\n' ' ' | grep -Eq '^level 1 time 0:[0-9]{2} $' || mw_fail "the kept run's head: $(head -n 5 "$kept")"
mw_log "kept: $(sed -n 3,4p "$kept" | tr '\n' ' ')"

# ---- Taken up (--continue), played on, kept again; the recorded demo is the whole run ----------
mw_start --size 640x360 --continue --record "$MW_TMP/whole.dem"
mw_wait_for "play to go on after the countdown" 300 in_play
[ -e "$kept" ] && mw_fail "the kept file is still there once the run is back in play"
mw_shot keptkeys-continued >/dev/null
xdotool keydown Left; sleep 1; xdotool keyup Left
leave_by_exit
[ -s "$kept" ] || mw_fail "the run taken up was not kept again by exit"
recorded=$(grep '^summary ' "$MW_TMP/game.log") || mw_fail "the continued run printed no summary"
mw_log "continued: $recorded"
mw_play "$MW_TMP/whole.dem"
[ "$MW_SUMMARY" = "$recorded" ] || mw_fail "the whole run's demo replays to '$MW_SUMMARY', not '$recorded'"
mw_log "the demo of the run, put aside once, replays to the same end"

# ---- The first screen: "new run" asks first; "continue" takes the run up -------------------------
mw_start --size 640x360
xdotool mousemove --window "$MW_WIN" 320 180
# Green pixels of the highlight bar on the entry whose line starts at y (continue 178, new run 208).
highlight_at() {
  convert "$MW_LAST_SHOT" -crop 100x22+270+"$1" +repage -fx '(g > 0.4 && r < 0.2 && b < 0.3) ? 1 : 0' \
    -format '%[fx:int(w*h*mean)]' info:
}
on_entry() { mw_shot keptrun-first-screen >/dev/null; [ "$(highlight_at "$1")" -gt 400 ]; }
mw_wait_for "the first screen, on continue" 120 on_entry 178
heart_red && mw_fail "the game went into play instead of offering the kept run"
down_to_new_run() { on_entry 208 && return 0; mw_key Down 0.3; return 1; }
mw_wait_for "the highlight on new run" 60 down_to_new_run
mw_key space 0.3
# The question, opening on N: the N box, left of the middle under it, filled red.
red_n() {
  mw_shot keptrun-new-run-confirm >/dev/null
  [ "$(convert "$MW_LAST_SHOT" -crop 40x20+290+168 +repage -fx '(r > 0.5 && g < 0.3) ? 1 : 0' \
    -format '%[fx:int(w*h*mean)]' info:)" -gt 100 ]
}
mw_wait_for "the new-run question on a red N" 60 red_n
mw_key n 0.3
mw_wait_for "the first screen again after N" 60 on_entry 208
up_to_continue() { on_entry 178 && return 0; mw_key Up 0.3; return 1; }
mw_wait_for "the highlight on continue" 60 up_to_continue
mw_key space 0.3
mw_wait_for "play to go on after the countdown" 300 in_play
[ -e "$kept" ] && mw_fail "the kept file is still there once the run is back in play"
mw_stop
[ "$MW_GAME_STATUS" = 0 ] || mw_fail "End: exit status $MW_GAME_STATUS"
[ -e "$kept" ] && mw_fail "End kept the run"
mw_log "first screen: new run asked on N, continue took the run up; End kept nothing"
