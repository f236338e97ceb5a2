#!/usr/bin/env bash
# Walking, on fixed seeds and exact frames: play starts with five red hearts; Right walks the
# knight 4 pixels a frame and Left brings it back; the run clock ticks; and walking straight to
# a door gap takes the knight into the next room, where it appears by the opposite door. The
# seed is the first (in a fixed order) whose start room has a free straight way to a door, as
# the game lists the room (--print-room).
source "$(dirname "$0")/lib.sh"
mw_prepare

mw_door_way 1 2 3 4 5 6 7 8 || mw_fail "no start room in seeds 1 to 8 has a free straight way to a door"
seed=$MW_WAY_SEED side=$MW_WAY_SIDE key=$MW_WAY_KEY
mw_log "seed $seed: a straight way out through side $side"

# 10 frames right and 10 back, a second and a half of standing, then 110 frames to the door.
mw_demo "$MW_TMP/walk.dem" --seed "$seed" --invincible <<EOF
10 right
10 left
at 110
110 $key
10
EOF
mw_play "$MW_TMP/walk.dem" --frames 10
[ "$(mw_summary knight)" = "400,360" ] || mw_fail "10 frames of Right left the knight at $(mw_summary knight), not 400,360"
mw_play "$MW_TMP/walk.dem" --frames 20
[ "$(mw_summary knight)" = "360,360" ] || mw_fail "10 frames of Left left the knight at $(mw_summary knight), not back at 360,360"

mw_play "$MW_TMP/walk.dem" --shot 1:"$MW_TMP/w1.png" --shot 60:"$MW_TMP/w60.png" \
  --shot 110:"$MW_TMP/w110.png" --shot 230:"$MW_TMP/w230.png"
cp "$MW_TMP/w1.png" "$MW_ARTIFACTS/walk-start.png"
cp "$MW_TMP/w230.png" "$MW_ARTIFACTS/walk-next-room.png"

# Five red hearts down the HUD, right of the room (room x 740, y 52 + 24 per heart).
for i in 0 1 2 3 4; do
  read -r r g b < <(mw_pixel 510 $((26 + 12 * i)) "$MW_TMP/w1.png") || true  # no line end
  [ "$r" -gt 150 ] && [ "$g" -lt 100 ] && [ "$b" -lt 110 ] || mw_fail "heart $((i + 1)) of 5 is $r $g $b, not red"
done
# The run clock above the hearts shows another time one second later.
convert "$MW_TMP/w60.png" -crop 40x14+500+0 +repage "$MW_TMP/clock-a.png"
convert "$MW_TMP/w110.png" -crop 40x14+500+0 +repage "$MW_TMP/clock-b.png"
[ "$(compare -metric AE -fuzz 10% "$MW_TMP/clock-a.png" "$MW_TMP/clock-b.png" null: 2>&1 || true)" -gt 5 ] ||
  mw_fail "the run clock shows the same between frames 60 and 110"
[ "$(mw_summary time)" = "0:03" ] || mw_fail "230 frames make a run time of $(mw_summary time), not 0:03"

# Through the door: another room, the knight by the door opposite the one it left by.
room=$(mw_summary room)
[ "$room" != 0 ] || mw_fail "110 frames toward door $side left the knight in room 0 at $(mw_summary knight)"
IFS=, read -r kx ky <<<"$(mw_summary knight)"
case $side in
  2) [ "${kx%.*}" -lt 200 ] ;; 4) [ "${kx%.*}" -gt 520 ] ;; 1) [ "${ky%.*}" -gt 520 ] ;; 3) [ "${ky%.*}" -lt 200 ] ;;
esac || mw_fail "in room $room the knight stands at $kx,$ky, not by the door opposite side $side"
changed=$(mw_diff "$MW_TMP/w110.png" "$MW_TMP/w230.png")
awk -v d="$changed" 'BEGIN { exit !(d > 0.1) }' || mw_fail "the next room looks like the first ($changed of the picture changed)"
mw_log "through door $side into room $room: the knight at $kx,$ky"
