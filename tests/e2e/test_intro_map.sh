#!/usr/bin/env bash
# A new run as a player sees it, on exact frames of a 1280x720 screen: the two logo cards with
# their small print, each skipped with Space; the title with its green texts; Space starts the
# 3-2-1 countdown; then room 0 fills the middle of the screen. Right Control opens the level map
# titled "level 1" with the current room's cell in green at the centre, and closes it again.
source "$(dirname "$0")/lib.sh"
mw_prepare

CX=640 CY=360
# Space at 60 ends the first card, at 116 the second; the title has faded in fully by frame 217,
# and Space at 226 starts the countdown, which ends at frame 406; the map opens at 412.
mw_demo "$MW_TMP/intro.dem" --seed 1 --size 1280x720 --intro <<'EOF'
at 60 space
at 116 space
at 226 space
at 412 rightCtrl
at 420 rightCtrl
6
EOF
shots=()
for f in 59 115 225 240 410 415 425; do shots+=(--shot "$f:$MW_TMP/f$f.png"); done
mw_play "$MW_TMP/intro.dem" "${shots[@]}"
for f in 59 225 410 415; do cp "$MW_TMP/f$f.png" "$MW_ARTIFACTS/intro-frame$f.png"; done

# Bounding box "WxH+X+Y" of the pixels in a region that pass a test, or 0x0 when none do.
#   bright: grey level above half; green: green well above red and blue.
box() {
  local kind="$1" x="$2" y="$3" w="$4" h="$5" f="$6"
  local op=(-colorspace Gray -threshold 50%)
  [ "$kind" = green ] && op=(-fx 'g-(r+b)/2' -threshold 25%)
  convert "$f" -crop "${w}x${h}+${x}+${y}" +repage "${op[@]}" -format '%@' info: 2>/dev/null
}
box_w() { box "$@" | sed -E 's/x.*//'; }
# Left edge on screen of what box found, given the crop's own left edge.
box_left() { local b; b=$(box "$@"); echo $(( $2 + $(echo "$b" | sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+.*/\1/') )); }
centred() { # centred LEFT WIDTH SLACK: the span's middle is within SLACK pixels of CX
  local m=$(( $1 + $2 / 2 - CX ))
  [ "$m" -le "$3" ] && [ "$m" -ge "-$3" ]
}

# First card (256 pixels square) and its small print 8 pixels below it, centred.
f="$MW_TMP/f59.png"
[ "$(mw_mean 512 232 256 256 "$f")" -gt 3 ] || mw_fail "nothing drawn on the first card"
card1_w=$(box_w bright 180 496 920 24 "$f")
[ "$card1_w" -gt 150 ] && centred "$(box_left bright 180 496 920 24 "$f")" "$card1_w" 12 ||
  mw_fail "no centred small print under the first card ($card1_w wide)"
# Second card (308 x 305): other small print, lower down, and a different width.
f="$MW_TMP/f115.png"
card2_w=$(box_w bright 180 520 920 24 "$f")
[ "$card2_w" -gt 150 ] && centred "$(box_left bright 180 520 920 24 "$f")" "$card2_w" 12 ||
  mw_fail "no centred small print under the second card ($card2_w wide)"
[ "$card1_w" != "$card2_w" ] || mw_fail "the second card shows the first card's text"
mw_log "logo cards: small print $card1_w and $card2_w pixels wide"

# Title card (565 x 300): the makers' address in green near the bottom, and the two prompts.
f="$MW_TMP/f225.png"
[ "$(mw_mean 358 210 565 300 "$f")" -gt 3 ] || mw_fail "the title picture is not drawn"
[ "$(box_w green 80 670 1120 50 "$f")" -gt 200 ] || mw_fail "no makers' address under the title"
[ "$(box_w green 180 535 920 70 "$f")" -gt 200 ] || mw_fail "no green prompts under the title"
# The countdown: a big green digit in the middle, on black.
[ "$(box_w green 540 260 200 200 "$MW_TMP/f240.png")" -gt 30 ] || mw_fail "no countdown digit at frame 240"
mw_log "title and countdown seen"

# Then the room: 720 pixels at zoom 1 fill the middle 720 x 720 of the screen.
room_drawn() {
  local inside=0 p
  for p in "333 67" "933 67" "333 653" "933 653" "467 360" "813 360" "640 133" "640 587"; do
    [ "$(mw_mean $p 27 27 "$1")" -gt 4 ] && inside=$((inside + 1))
  done
  [ "$inside" -ge 7 ]
}
room_drawn "$MW_TMP/f410.png" || mw_fail "room 0 is not drawn after the countdown"
[ "$(mw_mean 0 0 260 720 "$MW_TMP/f410.png")" -lt 25 ] || mw_fail "the room spills over the left of the screen"

# The level map: the room gives way to the map over black, titled at the top.
f="$MW_TMP/f415.png"
read -r r g b < <(mw_pixel $((CX - 24)) $CY "$f") || true  # left half of the centre cell: green, even for the shop
[ "$g" -gt $((r + 15)) ] && [ "$g" -gt $((b + 15)) ] || mw_fail "the current room's map cell is $r $g $b, not green"
title_w=$(box_w bright 380 10 520 40 "$f")
centred "$(box_left bright 380 10 520 40 "$f")" "$title_w" 8 || mw_fail "the map title is not centred"
# "level 1" at size 40 is about 130 pixels wide; a two-digit level would be wider.
[ "$title_w" -gt 60 ] && [ "$title_w" -lt 170 ] || mw_fail "the map title is $title_w pixels wide"
changed=$(mw_diff "$MW_TMP/f410.png" "$f")
awk -v d="$changed" 'BEGIN { exit !(d > 0.2) }' || mw_fail "the room is still drawn behind the map ($changed changed)"
# The legend starts with the word "player" in green at the bottom.
[ "$(box_w green 280 670 300 40 "$f")" -gt 60 ] || mw_fail "no legend under the map"
mw_log "level map seen"
room_drawn "$MW_TMP/f425.png" || mw_fail "the room is not back after closing the map"
