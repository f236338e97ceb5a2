#!/usr/bin/env bash
# A new run as a player sees it: the two logo cards with their small print, each skipped with
# Space; the title with its green texts; Space starts the 3-2-1 countdown; then room 0 fills the
# middle of the screen. Right Control opens the level map titled "level 1" with the current room's
# cell in green at the centre, and closes it again.
source "$(dirname "$0")/lib.sh"

CX=960 CY=540

# Bounding box "WxH+X+Y" of the pixels in a region that pass a test, or 0x0 when none do.
#   bright: grey level above half; green: green well above red and blue.
box() {
  local kind="$1" x="$2" y="$3" w="$4" h="$5" f="${6:-$MW_LAST_SHOT}"
  local op=(-colorspace Gray -threshold 50%)
  [ "$kind" = green ] && op=(-fx 'g-(r+b)/2' -threshold 25%)
  convert "$f" -crop "${w}x${h}+${x}+${y}" +repage "${op[@]}" -format '%@' info: 2>/dev/null
}
box_w() { box "$@" | sed -E 's/x.*//'; }
# Left edge on screen of what box found, given the crop's own left edge.
box_left() { local b; b=$(box "$@"); echo $(( $2 + $(echo "$b" | sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+.*/\1/') )); }

# Small print under a card: white text in the band below it, roughly centred.
small_print() {  # band top, shot name
  mw_shot "$2" >/dev/null
  local w left
  w=$(box_w bright 500 "$1" 920 24)
  [ "$w" -gt 150 ] || return 1
  left=$(box_left bright 500 "$1" 920 24)
  [ $(( left + w / 2 - CX )) -le 12 ] && [ $(( CX - left - w / 2 )) -le 12 ]
}

mw_start

# First card (256 pixels square): its picture fades in, then its small print 8 pixels below it.
mw_wait_for "the first logo card's small print" 150 small_print 676 card1
card1_w=$(box_w bright 500 676 920 24)
[ "$(mw_mean 832 412 256 256)" -gt 3 ] || mw_fail "nothing drawn on the first card"
mw_key space
# Second card (308 x 305): other small print, lower down, and a different width.
mw_wait_for "the second logo card's small print" 150 small_print 700 card2
card2_w=$(box_w bright 500 700 920 24)
[ "$card1_w" != "$card2_w" ] || mw_fail "the second card shows the first card's text"
mw_log "logo cards seen: small print $card1_w and $card2_w pixels wide"
mw_key space

# Title card (565 x 300): the makers' address in green near the bottom, then the two prompts.
title_ready() {
  mw_shot title >/dev/null
  [ "$(box_w green 400 1020 1120 50)" -gt 200 ] && [ "$(box_w green 500 715 920 70)" -gt 200 ]
}
mw_wait_for "the title card with its green texts" 200 title_ready
[ "$(mw_mean 678 390 565 300)" -gt 3 ] || mw_fail "the title picture is not drawn"
mw_log "title card seen"
mw_key space

# The countdown: a big green digit in the middle, on black.
countdown() {
  mw_shot countdown >/dev/null
  [ "$(box_w green 860 440 200 200)" -gt 30 ]
}
mw_wait_for "the countdown" 60 countdown
mw_log "countdown seen"

# Then the room (the countdown's 180 frames take a minute or more under software GL with bloom):
# 720 pixels at zoom 1.5 fill the middle 1080 x 1080 of the screen. While the
# countdown runs the game is paused and the room is not drawn, so this waits for its end.
room_drawn() {
  mw_shot room >/dev/null
  local inside=0 p
  for p in "500 100" "1400 100" "500 980" "1400 980" "700 540" "1220 540" "960 200" "960 880"; do
    [ "$(mw_mean $p 40 40)" -gt 4 ] && inside=$((inside + 1))
  done
  [ "$inside" -ge 7 ]
}
mw_wait_for "room 0 drawn after the countdown" 240 room_drawn
room_shot="$MW_LAST_SHOT"
[ "$(mw_mean 0 0 380 1080)" -lt 25 ] || mw_fail "the room spills over the left of the screen"
mw_log "room drawn"

# The level map: the room gives way to the map over black, titled at the top.
map_open() {
  mw_shot map >/dev/null
  local rgb r g b
  rgb=$(mw_pixel $((CX - 24)) $CY)  # left half of the centre cell: green, even when it is the shop
  read -r r g b <<<"$rgb"
  [ "$g" -gt $((r + 15)) ] && [ "$g" -gt $((b + 15)) ] || return 1
  [ "$(box_w bright 700 10 520 40)" -gt 60 ]
}
mw_key Control_R
mw_wait_for "the level map" 60 map_open
title_w=$(box_w bright 700 10 520 40)
title_left=$(box_left bright 700 10 520 40)
[ $(( title_left + title_w / 2 - CX )) -le 8 ] && [ $(( CX - title_left - title_w / 2 )) -le 8 ] ||
  mw_fail "the map title is not centred ($title_left + $title_w)"
# "level 1" at size 40 is about 130 pixels wide; a two-digit level would be wider.
[ "$title_w" -lt 170 ] || mw_fail "the map title is $title_w pixels wide"
# The room is not drawn behind the map: most of the picture has changed.
# (compare exits 1 whenever the pictures differ, which the pipeline in mw_diff passes on)
changed=$(mw_diff "$room_shot" "$MW_LAST_SHOT" || true)
awk -v d="$changed" 'BEGIN { exit !(d > 0.2) }' || mw_fail "the room is still drawn behind the map ($changed changed)"
# The legend starts with the word "player" in green at the bottom.
[ "$(box_w green 600 1020 300 40)" -gt 60 ] || mw_fail "no legend under the map"
mw_log "level map seen"

mw_key Control_R
mw_wait_for "the room back after closing the map" 60 room_drawn

mw_stop
[ "$MW_GAME_STATUS" = "0" ] || mw_fail "exit status $MW_GAME_STATUS"
