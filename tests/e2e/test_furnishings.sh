#!/usr/bin/env bash
# Rooms are furnished and a spring throws the knight, on fixed seeds and exact frames: the start
# room shows its small objects standing still on the floor, its plants green; then the knight
# walks up to a spring, steps onto it and is thrown the other way while its coil plays out.
# The route is planned from the room as the game lists it (--print-room), so the test follows
# any change to how rooms are built; the seeds are tried in a fixed order.
source "$(dirname "$0")/lib.sh"
mw_prepare

# ---- Furnishings of the start room --------------------------------------------------------------
mw_demo "$MW_TMP/still.dem" --seed 2 --invincible <<<"30"
mw_play "$MW_TMP/still.dem" --print-room --shot 1:"$MW_TMP/f1.png" --shot 30:"$MW_TMP/f30.png"
grep -E '^(object|solid|block|moving|spikes|knight|door) ' <<<"$MW_OUT" >"$MW_TMP/room2.txt"
cp "$MW_TMP/f30.png" "$MW_ARTIFACTS/furnishings-room.png"
small=0 still=0 plants=0 green=0
while read -r kind name x y w h _; do
  [ "$kind" = object ] || continue
  case $name in skull | plant | mushroom) ;; *) continue ;; esac
  small=$((small + 1))
  box=$(mw_screen_box "$x" "$y" "$w" "$h")
  convert "$MW_TMP/f1.png" -crop "$box" +repage "$MW_TMP/a.png"
  convert "$MW_TMP/f30.png" -crop "$box" +repage "$MW_TMP/b.png"
  # Drawn (something brighter than the dark floor) and in the same place half a second later;
  # the glow round lit things flickers a little, which the 15 % fuzz lets pass.
  [ "$(convert "$MW_TMP/a.png" -fx 'max(r, max(g, b))' -format '%[fx:int(255*maxima)]' info:)" -gt 40 ] &&
    [ "$(compare -metric AE -fuzz 15% "$MW_TMP/a.png" "$MW_TMP/b.png" null: 2>&1 || true)" -le 2 ] &&
    still=$((still + 1))
  if [ "$name" = plant ]; then
    plants=$((plants + 1))
    # Green by hue, not by brightness: a plant in a dim corner of the room is dark green.
    n=$(convert "$MW_TMP/a.png" -fx 'g > 0.08 && g > 2 * max(r, b) ? 1 : 0' -format '%[fx:int(mean * w * h)]' info:)
    [ "$n" -ge 3 ] && green=$((green + 1))
  fi
done <"$MW_TMP/room2.txt"
mw_log "start room of seed 2: $small small objects, $still drawn and still; $plants plants, $green green"
[ "$small" -ge 3 ] || mw_fail "the start room lists only $small skulls, plants and mushrooms"
[ $((still * 4)) -ge $((small * 3)) ] || mw_fail "only $still of $small small objects are drawn and standing still"
[ "$plants" -ge 1 ] && [ "$green" = "$plants" ] || mw_fail "$green of $plants plants show green"

# ---- A spring throws the knight -------------------------------------------------------------------
# Plans "n1 key1 n2 key2 contact springline sx sy" for the first spring the knight reaches in
# two straight legs from the middle of the room: along one axis to the spring's line, then onto
# it from the side it throws toward. Frames of walking are 4 room pixels each.
plan() { # plan ROOMLIST
  local line=0 kind name x y w h dir
  while read -r kind name x y w h dir; do
    line=$((line + 1))
    [ "$kind $name" = "object spring" ] || continue
    # The knight's box is 24 x 36 around its centre (360, 360) at the start.
    read -r n1 key1 a0 a1 a2 a3 n2 key2 b0 b1 b2 b3 <<<"$(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v d="$dir" 'BEGIN {
      cx = x + w / 2; cy = y + h / 2
      if (d == 2 || d == 4) {           # thrown sideways: first up or down to its row
        dy = cy - 360; n1 = int((dy < 0 ? -dy : dy) / 4 + 0.5); k1 = dy < 0 ? "up" : "down"
        ty = 360 + (dy < 0 ? -4 : 4) * n1
        l1 = sprintf("348 %d 372 %d", (ty < 360 ? ty : 360) - 18, (ty > 360 ? ty : 360) + 18)
        if (d == 2) { gap = 348 - (x + w); k2 = "left"; l2 = sprintf("%d %d 348 %d", x + w, ty - 18, ty + 18) }
        else        { gap = x - 372;       k2 = "right"; l2 = sprintf("372 %d %d %d", ty - 18, x, ty + 18) }
      } else {                          # thrown up or down: first left or right to its column
        dx = cx - 360; n1 = int((dx < 0 ? -dx : dx) / 4 + 0.5); k1 = dx < 0 ? "left" : "right"
        tx = 360 + (dx < 0 ? -4 : 4) * n1
        l1 = sprintf("%d 342 %d 378", (tx < 360 ? tx : 360) - 12, (tx > 360 ? tx : 360) + 12)
        if (d == 1) { gap = y - 384;       k2 = "down"; l2 = sprintf("%d 384 %d %d", tx - 12, tx + 12, y) }
        else        { gap = 342 - (y + h); k2 = "up";   l2 = sprintf("%d %d %d 342", tx - 12, y + h, tx + 12) }
      }
      if (gap < 8) exit 1               # the knight starts too close, or on the wrong side
      printf "%d %s %s %d %s %s\n", n1, k1, l1, int(gap / 4) + 1, k2, l2 }')" || continue
    [ -n "$n2" ] || continue
    mw_room_clear "$1" "$a0" "$a1" "$a2" "$a3" && mw_room_clear "$1" "$b0" "$b1" "$b2" "$b3" "$line" || continue
    echo "$n1 $key1 $n2 $key2 $((n1 + n2 + 1)) $x $y $dir"
    return 0
  done <"$1"
  return 1
}

thrown=""
for seed in 1 2 3 4 5 6 7 8; do
  mw_run --seed "$seed" --skip-intro --frames 1 --size 640x360 --print-room
  grep -E '^(object|solid|block|moving|spikes|knight|door) ' <<<"$MW_OUT" >"$MW_TMP/room.txt" || true
  route=$(plan "$MW_TMP/room.txt") || { mw_log "seed $seed: no spring in reach"; continue; }
  read -r n1 key1 n2 key2 contact sx sy dir <<<"$route"
  mw_log "seed $seed: $n1 frames $key1, $n2 frames $key2 onto the spring at $sx,$sy throwing toward $dir"
  # Two frames more against the spring show that a sliding knight no longer answers the keys.
  mw_demo "$MW_TMP/spring.dem" --seed "$seed" --invincible <<EOF
$n1 $key1
$((n2 + 2)) $key2
40
EOF
  end=$((n1 + n2 + 42))
  mw_play "$MW_TMP/spring.dem" --shot $((contact - 10)):"$MW_TMP/s-before.png" \
    --shot $((contact + 10)):"$MW_TMP/s-after.png"
  IFS=, read -r kx ky <<<"$(mw_summary knight)"
  # Where the knight stood when it reached the plate, and how far the throw took it from there.
  moved=$(awk -v d="$dir" -v sx="$sx" -v sy="$sy" -v kx="$kx" -v ky="$ky" 'BEGIN {
    if (d == 2) print kx - (sx + 32 + 12); else if (d == 4) print (sx - 12) - kx
    else if (d == 1) print (sy - 18) - ky; else print ky - (sy + 32 + 18) }')
  mw_log "after the throw the knight stands at $kx,$ky: ${moved%.*} pixels past the plate"
  [ "${moved%.*}" -ge 60 ] || mw_fail "seed $seed: the spring at $sx,$sy did not throw the knight (it stands at $kx,$ky)"
  # The spring's coil plays out: its picture changes between before and after the throw.
  box=$(mw_screen_box "$sx" "$sy" 32 32)
  convert "$MW_TMP/s-before.png" -crop "$box" +repage "$MW_TMP/c1.png"
  convert "$MW_TMP/s-after.png" -crop "$box" +repage "$MW_TMP/c2.png"
  [ "$(compare -metric AE -fuzz 5% "$MW_TMP/c1.png" "$MW_TMP/c2.png" null: 2>&1 || true)" -gt 3 ] ||
    mw_fail "seed $seed: the spring at $sx,$sy looks the same before and after the throw"
  cp "$MW_TMP/s-after.png" "$MW_ARTIFACTS/furnishings-thrown.png"
  thrown=$seed
  break
done
[ -n "$thrown" ] || mw_fail "no spring within two straight legs of the start in seeds 1 to 8"
