#!/usr/bin/env bash
# The one test on the real keyboard (xdotool), waiting on what the screen shows: Space through
# the intro until the hearts of play show, Right held until the knight has walked, End to quit
# with status 0 and no state file written. The run was recorded (--record), and its demo replays
# to the same end: same frames, same knight, same checksum.
source "$(dirname "$0")/lib.sh"
mw_prepare
touch "$MW_TMP/.started"
mw_start --seed 11 --size 640x360 --record "$MW_TMP/keys.dem"
# The small window opens in the middle of the screen; screenshots are of the window alone. The
# pointer goes over it, as without a window manager the pointer gives the keyboard focus.
xdotool mousemove --window "$MW_WIN" 320 180

heart_red() { # the first HUD heart of the last screenshot is red
  local r g b
  read -r r g b < <(mw_pixel 510 26) || true
  [ "$r" -gt 150 ] && [ "$g" -lt 100 ] && [ "$b" -lt 110 ]
}
in_play() {
  mw_shot keys-poll >/dev/null
  heart_red && return 0
  mw_key space 0.1
  return 1
}
mw_wait_for "the intro" 120 mw_drawn keys-intro
mw_wait_for "play to start after the countdown" 300 in_play
mw_log "in play"

# Right held until the picture round the knight's start has changed, then released.
mw_shot keys-before >/dev/null
convert "$MW_LAST_SHOT" -crop 60x60+290+150 +repage "$MW_TMP/k0.png"
walked() {
  mw_shot keys-walk >/dev/null
  convert "$MW_LAST_SHOT" -crop 60x60+290+150 +repage "$MW_TMP/k1.png"
  [ "$(compare -metric AE -fuzz 15% "$MW_TMP/k0.png" "$MW_TMP/k1.png" null: 2>&1 || true)" -gt 150 ]
}
xdotool keydown Right
mw_wait_for "the knight to walk right" 60 walked
xdotool keyup Right
mw_log "the knight walked"

mw_stop
[ "$MW_GAME_STATUS" = 0 ] || mw_fail "End: exit status $MW_GAME_STATUS"
[ -z "$(find "$MW_TMP/etc" -newer "$MW_TMP/.started")" ] || mw_fail "End wrote a state file"
recorded=$(grep '^summary ' "$MW_TMP/game.log") || mw_fail "the recorded run printed no summary"
mw_log "recorded: $recorded"
IFS=, read -r kx _ <<<"$(tr ' ' '\n' <<<"$recorded" | sed -n 's/^knight=//p')"
[ "${kx%.*}" -gt 360 ] || mw_fail "the knight did not walk right (x $kx)"

mw_play "$MW_TMP/keys.dem"
[ "$MW_SUMMARY" = "$recorded" ] || mw_fail "the recorded demo replays to '$MW_SUMMARY', not '$recorded'"
mw_log "the recorded demo replays to the same end"
