#!/usr/bin/env bash
# Effects and floating texts in play, on fixed seeds and exact frames, in the last level's room
# (barrels and floor switches, no doors): an oil barrel broken by the sword bursts into flames
# round it that flicker on; stepping onto a coin switch gives one coin, and "+1 coin" appears
# beside the room's bottom right corner and rises. Seeds are tried in a fixed order and routes
# are planned from the room as the game lists it (--print-room).
source "$(dirname "$0")/lib.sh"
mw_prepare

# The knight starts with its centre at (360, 360); its body is 24 x 36, its sword reaches a
# square of 104 round its centre. Room pixels; the screen of mw_demo shows them at half size.
startroom() { # startroom SEED FILE
  mw_run --seed "$1" --level 6 --skip-intro --frames 1 --size 640x360 --print-room
  grep -E '^(object|solid|block|moving|spikes|knight|door|coins) ' <<<"$MW_OUT" >"$2" || true
}

# Pixels of a crop that look like fire: strong red, some green, little blue.
fiery() { convert "$1" -crop "$2" +repage -fx 'r > 0.7 && g > 0.2 && g < 0.8 * r && b < 0.35 * r ? 1 : 0' \
  -format '%[fx:int(mean * w * h)]' info:; }
# Pixels of a crop that look like white text.
whitish() { convert "$1" -crop "$2" +repage -fx 'min(r, min(g, b)) > 0.75 ? 1 : 0' -format '%[fx:int(mean * w * h)]' info:; }
# The left column and top row of light text in a crop (the text fades as it rises), or "-1 -1".
textcorner() { convert "$1" -crop "$2" +repage -fx 'min(r, min(g, b)) > 0.5 ? 1 : 0' -trim \
  -format '%[fx:page.x] %[fx:page.y]' info: 2>/dev/null || echo -1 -1; }

# ---- An oil barrel broken by the sword burns -----------------------------------------------------
burnt=""
for seed in $(seq 1 24); do
  startroom "$seed" "$MW_TMP/room.txt"
  barrel=$(awk '$1 == "solid" && $2 == "oilbarrel" && $3 < 412 && $3 + $5 > 308 && $4 < 412 && $4 + $6 > 308 {
    print $3, $4; exit }' "$MW_TMP/room.txt")
  [ -n "$barrel" ] || { mw_log "seed $seed: no barrel within the sword's reach"; continue; }
  read -r bx by <<<"$barrel"
  mw_log "seed $seed: a barrel at $bx,$by within the sword's reach"
  mw_demo "$MW_TMP/fire.dem" --seed "$seed" --level 6 --invincible <<'EOF'
at 5 space
55
EOF
  mw_play "$MW_TMP/fire.dem" --shot 4:"$MW_TMP/f4.png" --shot 12:"$MW_TMP/f12.png" --shot 30:"$MW_TMP/f30.png"
  # The fire can reach two cells of 32 pixels round the barrel's cell.
  area=$(mw_screen_box "$(awk -v x="$bx" 'BEGIN { print x - 64 }')" "$(awk -v y="$by" 'BEGIN { print y - 64 }')" 160 160)
  before=$(fiery "$MW_TMP/f4.png" "$area") after=$(fiery "$MW_TMP/f12.png" "$area") later=$(fiery "$MW_TMP/f30.png" "$area")
  mw_log "fiery pixels round the barrel: $before before the swing, $after and $later after"
  [ "$after" -ge $((before + 40)) ] || mw_fail "seed $seed: no flames round the barrel at $bx,$by after the swing"
  [ "$later" -ge $((before + 40)) ] || mw_fail "seed $seed: the flames are gone after half a second"
  convert "$MW_TMP/f12.png" -crop "$area" +repage "$MW_TMP/fa.png"
  convert "$MW_TMP/f30.png" -crop "$area" +repage "$MW_TMP/fb.png"
  [ "$(mw_diff "$MW_TMP/fa.png" "$MW_TMP/fb.png")" != 0.0000 ] || mw_fail "seed $seed: the flames stand still"
  # The barrel's own cell never burns; it shows the floor once the barrel is gone.
  cell=$(mw_screen_box "$(awk -v x="$bx" 'BEGIN { print x + 4 }')" "$(awk -v y="$by" 'BEGIN { print y + 4 }')" 24 24)
  [ "$(fiery "$MW_TMP/f12.png" "$cell")" -le 20 ] || mw_fail "seed $seed: the barrel's own cell burns"
  cp "$MW_TMP/f12.png" "$MW_ARTIFACTS/effects-fire.png"
  burnt=$seed
  break
done
[ -n "$burnt" ] || mw_fail "no barrel within the sword's reach of the start in seeds 1 to 24"

# ---- A coin switch gives a coin and its text rises beside the room ------------------------------
# Plans "n1 key1 n2 key2" for a two-leg walk onto the switch at X Y (32 square): along one axis to
# its line, then onto it; prints the lanes after the plan for mw_room_clear.
route() { # route X Y ORDER(h|v)
  awk -v x="$1" -v y="$2" -v o="$3" 'BEGIN {
    cx = x + 16; cy = y + 16
    if (o == "h") {
      d = cx - 360; n1 = int((d < 0 ? -d : d) / 4 + 0.5); k1 = d < 0 ? "left" : "right"; t = 360 + (d < 0 ? -4 : 4) * n1
      l1 = sprintf("%d 342 %d 378", (t < 360 ? t : 360) - 12, (t > 360 ? t : 360) + 12)
      if (y > 378) { gap = y - 378; k2 = "down"; l2 = sprintf("%d 378 %d %d", t - 12, t + 12, y) }
      else if (y + 32 < 342) { gap = 342 - (y + 32); k2 = "up"; l2 = sprintf("%d %d %d 342", t - 12, y + 32, t + 12) }
      else exit 1
    } else {
      d = cy - 360; n1 = int((d < 0 ? -d : d) / 4 + 0.5); k1 = d < 0 ? "up" : "down"; t = 360 + (d < 0 ? -4 : 4) * n1
      l1 = sprintf("348 %d 372 %d", (t < 360 ? t : 360) - 18, (t > 360 ? t : 360) + 18)
      if (x > 372) { gap = x - 372; k2 = "right"; l2 = sprintf("372 %d %d %d", t - 18, x, t + 18) }
      else if (x + 32 < 348) { gap = 348 - (x + 32); k2 = "left"; l2 = sprintf("%d %d 348 %d", x + 32, t - 18, t + 18) }
      else exit 1
    }
    printf "%d %s %d %s %s %s\n", n1, k1, int(gap / 4) + 1, k2, l1, l2 }'
}

paid=""
for seed in $(seq 1 30); do
  startroom "$seed" "$MW_TMP/room.txt"
  plan=""
  while read -r _ _ sx sy _ _ held; do
    line=$(awk -v x="$sx" -v y="$sy" '$1 == "object" && $2 == "switch" && $3 == x && $4 == y { print NR; exit }' "$MW_TMP/room.txt")
    for order in h v; do
      r=$(route "$sx" "$sy" "$order") || continue
      read -r n1 k1 n2 k2 a0 a1 a2 a3 b0 b1 b2 b3 <<<"$r"
      mw_room_clear "$MW_TMP/room.txt" "$a0" "$a1" "$a2" "$a3" &&
        mw_room_clear "$MW_TMP/room.txt" "$b0" "$b1" "$b2" "$b3" "$line" || continue
      plan="$n1 $k1 $n2 $k2 $sx $sy $held"
      break 2
    done
  done < <(awk '$1 == "coins" && $2 == "switch"' "$MW_TMP/room.txt")
  [ -n "$plan" ] || { mw_log "seed $seed: no coin switch in reach"; continue; }
  read -r n1 k1 n2 k2 sx sy held <<<"$plan"
  contact=$((n1 + n2))
  mw_log "seed $seed: $n1 frames $k1, $n2 frames $k2 onto the coin switch at $sx,$sy holding $held coins"
  # The knight stays on the switch for a second, less than the switch's rest: one coin only.
  mw_demo "$MW_TMP/coin.dem" --seed "$seed" --level 6 --invincible <<EOF
$n1 $k1
$n2 $k2
60
EOF
  mw_play "$MW_TMP/coin.dem" --shot $((contact - 4)):"$MW_TMP/c-before.png" \
    --shot $((contact + 6)):"$MW_TMP/c-new.png" --shot $((contact + 26)):"$MW_TMP/c-risen.png"
  [ "$(mw_summary coins)" = 1 ] || mw_fail "seed $seed: $(mw_summary coins) coins after stepping on the coin switch"
  # The texts start one unit right of the room and five units above its bottom (736, 640 in room
  # pixels); the box reaches up to where a text has risen after half a second.
  # The box starts 8 room pixels left of that: the text's left edge shows 4 screen pixels in.
  box=$(mw_screen_box 728 560 160 100)
  w0=$(whitish "$MW_TMP/c-before.png" "$box") w1=$(whitish "$MW_TMP/c-new.png" "$box")
  read -r left1 top1 <<<"$(textcorner "$MW_TMP/c-new.png" "$box")"
  read -r left2 top2 <<<"$(textcorner "$MW_TMP/c-risen.png" "$box")"
  mw_log "white pixels beside the room: $w0 before, $w1 after; the text's corner from $left1,$top1 to $left2,$top2"
  [ "$w0" -le 2 ] || mw_fail "seed $seed: something white beside the room before the coin"
  [ "$w1" -ge 15 ] || mw_fail "seed $seed: no text beside the room after the coin"
  [ "$left1" -ge 3 ] && [ "$left1" -le 5 ] && [ "$left2" = "$left1" ] ||
    mw_fail "seed $seed: the text's left edge is at $left1 and $left2 in the box, not 4"
  [ "$top2" -ge 0 ] && [ $((top1 - top2)) -ge 9 ] && [ $((top1 - top2)) -le 11 ] ||
    mw_fail "seed $seed: the text did not rise 20 room pixels in 20 frames (top $top1, then $top2)"
  cp "$MW_TMP/c-new.png" "$MW_ARTIFACTS/effects-coin.png"
  paid=$seed
  break
done
[ -n "$paid" ] || mw_fail "no coin switch within two straight legs of the start in seeds 1 to 30"
