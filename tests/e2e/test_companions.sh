#!/usr/bin/env bash
# Companions, on a fixed seed and exact frames: with each of mr carrot, mr alien and mr planty
# given at the start, the knight walks straight through a door; in the next room the companion
# stands right beside it, a step further in, drawn in its own colours; and it shoots. The seed is
# the first (in a fixed order) whose start room has a free straight way to a door.
source "$(dirname "$0")/lib.sh"
mw_prepare

mw_door_way 1 2 3 4 5 6 7 8 || mw_fail "no start room in seeds 1 to 8 has a free straight way to a door"
seed=$MW_WAY_SEED side=$MW_WAY_SIDE key=$MW_WAY_KEY
mw_log "seed $seed: a straight way out through side $side"

# 110 frames to the door (the walk test's way), then over six seconds in the next room: longer
# than the alien's first shot can take.
mw_demo "$MW_TMP/walk.dem" --seed "$seed" --invincible <<EOF
110 $key
400
EOF

# Where the companion must stand after the door: a square centred 32 room pixels further into
# the new room than the knight's centre.
expected_centre() { # KNIGHTBOX(x y w h) -> "cx cy"
  awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" -v s="$side" 'BEGIN {
    cx = x + w / 2; cy = y + h / 2
    if (s == 2) cx += 32; else if (s == 4) cx -= 32; else if (s == 1) cy -= 32; else cy += 32
    printf "%g %g\n", cx, cy }'
}
# Pixels in a crop that show the companion's own colour: orange for the carrot, green for the
# alien's head and the planty's leaves. The knight is grey and red, the floor dark.
colour_count() { # FILE BOX COLOUR
  local fx
  case $3 in
    orange) fx='r > 0.7 && g > 0.3 && g < 0.7 && b < 0.35 ? 1 : 0' ;;
    green) fx='g > 0.45 && g - max(r, b) > 0.15 ? 1 : 0' ;;
  esac
  convert "$1" -crop "$2" +repage -fx "$fx" -format '%[fx:int(mean * w * h + 0.5)]' info:
}

for who in "carrot orange" "alien green" "planty green"; do
  read -r name colour <<<"$who"
  item="mr $name"
  # The whole walk: the frame the next room is entered on, what stands in it then, and the
  # volleys fired by the end.
  mw_play "$MW_TMP/walk.dem" --give "$item" --print-room --shot 510:"$MW_TMP/$name-end.png"
  entry=$(awk '/^room / && $2 != 0 { print; exit }' <<<"$MW_OUT")
  [ -n "$entry" ] || mw_fail "$item: the knight never left room 0 ($MW_SUMMARY)"
  [ "$(mw_summary room)" != 0 ] || mw_fail "$item: the walk ended back in room 0"
  fired=$(mw_summary companionshots)
  frame=$(awk '{ print $NF }' <<<"$entry")
  after=$(awk -v e="$entry" '$0 == e { on = 1; next } on && /^room / { exit } on' <<<"$MW_OUT")
  read -r _ kx ky kw kh < <(grep '^knight ' <<<"$after")
  comp=$(grep "^companion $name " <<<"$after") || mw_fail "$item: no companion listed in the room entered"
  read -r _ _ cx cy cw ch <<<"$comp"
  read -r ex ey <<<"$(expected_centre "$kx" "$ky" "$kw" "$kh")"
  awk -v x="$cx" -v y="$cy" -v w="$cw" -v h="$ch" -v ex="$ex" -v ey="$ey" 'BEGIN {
    exit !(w == 48 && h == 48 && x + w / 2 == ex && y + h / 2 == ey) }' ||
    mw_fail "$item: in the new room the companion stands at $cx,$cy ${cw}x$ch, not centred on $ex,$ey"

  # Up to the first frame drawn in the new room: the companion shows where it was set down.
  shown=$((frame + 1))
  mw_play "$MW_TMP/walk.dem" --give "$item" --frames "$shown" --shot "$shown":"$MW_TMP/$name-in.png"
  before=$(mw_summary companionshots)
  cp "$MW_TMP/$name-in.png" "$MW_ARTIFACTS/companion-$name-entered.png"
  cp "$MW_TMP/$name-end.png" "$MW_ARTIFACTS/companion-$name-end.png"
  n=$(colour_count "$MW_TMP/$name-in.png" "$(mw_screen_box "$cx" "$cy" "$cw" "$ch")" "$colour")
  [ "$n" -ge 12 ] || mw_fail "$item: only $n $colour pixels where it was set down (frame $shown)"
  [ "$fired" -gt "$before" ] || mw_fail "$item: fired no volley in the new room ($before by frame $shown, $fired by 510)"
  mw_log "$item: beside the knight on frame $shown ($n $colour pixels), $((fired - before)) volleys in the new room"
done
