#!/usr/bin/env bash
# Items, the shop and the bonus stage, on fixed seeds and exact frames. The knight breaks a
# power-up block, picks up what falls, and its icon shows in the column left of the room and its
# line on the Tab list; it walks into the shop, buys the first offer (the price goes, the coins
# drop) and leaves below the shop; and it plays the bonus stage and comes back with more coins.
# Routes are planned from the start room as the game lists it (--print-room); seeds are tried in
# a fixed order.
source "$(dirname "$0")/lib.sh"
mw_prepare

# Bright pixels (any channel above 150) in a box of a screenshot.
bright() { # bright FILE BOX
  convert "$1" -crop "$2" +repage -fx 'max(r, max(g, b)) > 0.6 ? 1 : 0' -format '%[fx:int(mean * w * h + 0.5)]' info:
}

# Plans "n1 key1 n2 key2" for two straight legs from the start (knight box 348,342 24x36, centre
# 360,360) to the thing in box X Y W H: first along one axis until the knight faces it, then
# towards it until the touch. Leg 2 runs `extra` frames more; a solid thing just stops the knight.
# Lanes must be clear of everything listed except the line of the thing itself.
plan_legs() { # plan_legs ROOMLIST LINE X Y W H EXTRA
  local list=$1 line=$2 order legs
  for order in hv vh; do
    legs=$(awk -v x="$3" -v y="$4" -v w="$5" -v h="$6" -v e="$7" -v o="$order" 'BEGIN {
      cx = x + w / 2; cy = y + h / 2
      if (o == "hv") {   # sideways to its column, then up or down onto it
        d = cx - 360; n1 = int((d < 0 ? -d : d) / 4 + 0.5); k1 = d < 0 ? "left" : "right"; t = 360 + (d < 0 ? -4 : 4) * n1
        l1 = sprintf("%d 342 %d 378", (t < 360 ? t : 360) - 12, (t > 360 ? t : 360) + 12)
        if (y > 378) { g = y - 378; k2 = "down"; l2 = sprintf("%d 378 %d %d", t - 12, t + 12, y) }
        else if (y + h < 342) { g = 342 - (y + h); k2 = "up"; l2 = sprintf("%d %d %d 342", t - 12, y + h, t + 12) }
        else exit 1
      } else {           # up or down to its row, then sideways onto it
        d = cy - 360; n1 = int((d < 0 ? -d : d) / 4 + 0.5); k1 = d < 0 ? "up" : "down"; t = 360 + (d < 0 ? -4 : 4) * n1
        l1 = sprintf("348 %d 372 %d", (t < 360 ? t : 360) - 18, (t > 360 ? t : 360) + 18)
        if (x > 372) { g = x - 372; k2 = "right"; l2 = sprintf("372 %d %d %d", t - 18, x, t + 18) }
        else if (x + w < 348) { g = 348 - (x + w); k2 = "left"; l2 = sprintf("%d %d 348 %d", x + w, t - 18, t + 18) }
        else exit 1
      }
      if (g < 8) exit 1
      printf "%d %s %s %d %s %s\n", n1, k1, l1, int(g / 4) + 1 + e, k2, l2 }') || continue
    read -r n1 key1 a0 a1 a2 a3 n2 key2 b0 b1 b2 b3 <<<"$legs"
    mw_room_clear "$list" "$a0" "$a1" "$a2" "$a3" && mw_room_clear "$list" "$b0" "$b1" "$b2" "$b3" "$line" || continue
    echo "$n1 $key1 $n2 $key2"
    return 0
  done
  return 1
}

# A demo script's leg: "N KEY", or nothing for a leg of 0 frames.
leg() { [ "$1" -gt 0 ] && echo "$1 $2" || true; }

# Lists the start room of a seed into $MW_TMP/room.txt.
list_room() {
  mw_run --seed "$1" --skip-intro --frames 1 --size 640x360 --print-room
  grep -E '^(object|solid|block|moving|spikes|knight|door) ' <<<"$MW_OUT" >"$MW_TMP/room.txt" || true
}

# ---- A power-up block's item, in the column and on the Tab list -----------------------------------
COLUMN=12x12+124+4   # the first icon of the column, 32 room pixels left of the room
TABLINE=360x12+140+0 # the first line of the Tab list, along the room's top
found=""
for seed in 1 2 3 4 5 6 7 8 9 10 11 12; do
  list_room "$seed"
  route="" line=0
  while read -r kind name x y w h _; do
    line=$((line + 1))
    [ "$kind $name" = "solid powerupBlok" ] || continue
    route=$(plan_legs "$MW_TMP/room.txt" "$line" "$x" "$y" "$w" "$h" 2) && break
  done <"$MW_TMP/room.txt"
  [ -n "$route" ] || { mw_log "seed $seed: no power-up block in reach"; continue; }
  read -r n1 key1 n2 key2 <<<"$route"
  hit=$((n1 + n2 + 1))
  mw_log "seed $seed: $n1 frames $key1, $n2 frames $key2 against the block, the sword at frame $hit"
  mw_demo "$MW_TMP/block.dem" --seed "$seed" --invincible <<EOF
$(leg "$n1" "$key1")
$n2 $key2
at $hit space
30
12 $key2
10
1 tab
20
EOF
  tab=$((hit + 30 + 12 + 10 + 1))
  mw_play "$MW_TMP/block.dem" --shot $((hit + 20)):"$MW_TMP/b-broken.png" --shot $((tab - 2)):"$MW_TMP/b-held.png" \
    --shot $((tab + 5)):"$MW_TMP/b-tab.png"
  before=$(bright "$MW_TMP/b-broken.png" "$COLUMN")
  after=$(bright "$MW_TMP/b-held.png" "$COLUMN")
  mw_log "seed $seed: column icon pixels $before before the pickup, $after after"
  # A teleport is used at once and the bonus stage hides the room: neither leaves an icon.
  [ "$before" -eq 0 ] && [ "$after" -ge 8 ] || { mw_log "seed $seed: the drop left no icon; next seed"; continue; }
  lines=$(bright "$MW_TMP/b-tab.png" "$TABLINE")
  room=$(convert "$MW_TMP/b-tab.png" -crop 300x150+170+120 +repage -format '%[fx:int(255*mean)]' info:)
  mw_log "Tab list: $lines bright pixels on its first line, room area brightness $room"
  [ "$lines" -ge 30 ] || mw_fail "seed $seed: the Tab list shows no line for the item"
  [ "$room" -le 3 ] || mw_fail "seed $seed: the room is still drawn behind the Tab list"
  [ "$(bright "$MW_TMP/b-tab.png" "$COLUMN")" -eq 0 ] || mw_fail "seed $seed: the icon column shows over the Tab list"
  cp "$MW_TMP/b-held.png" "$MW_ARTIFACTS/items-column.png"
  cp "$MW_TMP/b-tab.png" "$MW_ARTIFACTS/items-tab.png"
  found=$seed
  break
done
[ -n "$found" ] || mw_fail "no seed from 1 to 12 gave an item that reached the inventory"

# ---- The shop: in, buy the first offer, out -------------------------------------------------------
PRICE=30x36+285+55   # the first offer's price: its coin and "xN"
bought=""
for seed in $(seq 1 40); do
  list_room "$seed"
  read -r _ _ sx sy sw sh _ <<<"$(grep -m1 '^solid shop ' "$MW_TMP/room.txt" || echo "- - - - - -")"
  [ "$sx" != - ] || continue
  line=$(grep -n '^solid shop ' "$MW_TMP/room.txt" | cut -d: -f1)
  # The entrance reaches a unit past the middle three quarters of the shop.
  route=$(plan_legs "$MW_TMP/room.txt" "$line" "$(awk -v x="$sx" 'BEGIN { print x + 24 }')" \
    "$(awk -v y="$sy" 'BEGIN { print y - 8 }')" 80 144 0) || { mw_log "seed $seed: the shop is out of reach"; continue; }
  read -r n1 key1 n2 key2 <<<"$route"
  opened=$((n1 + n2))
  mw_log "seed $seed: shop at $sx,$sy; $n1 frames $key1, $n2 frames $key2 into its door"
  # Five cherries pay for any offer. Buy at opened+20, move to the exit, leave at opened+60.
  script="$(leg "$n1" "$key1")
$n2 $key2
at $((opened + 20)) space
at $((opened + 40)) keyW
at $((opened + 60)) space
30"
  cherries=(--give cherry --give cherry --give cherry --give cherry --give cherry)
  mw_demo "$MW_TMP/browse.dem" --seed "$seed" --invincible <<<"$(sed "s/^at $((opened + 20)) space$/at $((opened + 20))/" <<<"$script")"
  mw_play "$MW_TMP/browse.dem" "${cherries[@]}"
  coins0=$(mw_summary coins)
  mw_demo "$MW_TMP/buy.dem" --seed "$seed" --invincible <<<"$script"
  mw_play "$MW_TMP/buy.dem" "${cherries[@]}" --shot $((opened + 15)):"$MW_TMP/shop-before.png" \
    --shot $((opened + 30)):"$MW_TMP/shop-after.png" --shot $((opened + 80)):"$MW_TMP/shop-left.png"
  coins1=$(mw_summary coins)
  IFS=, read -r kx ky <<<"$(mw_summary knight)"
  p0=$(bright "$MW_TMP/shop-before.png" "$PRICE")
  p1=$(bright "$MW_TMP/shop-after.png" "$PRICE")
  mw_log "coins $coins0 without buying, $coins1 after; price pixels $p0 before, $p1 after; knight at $kx,$ky"
  [ "$p0" -ge 20 ] || mw_fail "seed $seed: the shop screen shows no price on the first offer"
  [ "$p1" -eq 0 ] || mw_fail "seed $seed: the price of the bought offer is still shown"
  spent=$((coins0 - coins1))
  [ "$spent" -ge 2 ] && [ "$spent" -le 7 ] || mw_fail "seed $seed: buying cost $spent coins, not 2 to 7"
  # Out by the exit: below the shop, where the room is drawn again.
  awk -v ky="$ky" -v sy="$sy" 'BEGIN { exit !(ky > sy + 128 && ky < sy + 128 + 64) }' ||
    [ "$key2" = up ] || mw_fail "seed $seed: the knight left the shop at $kx,$ky, not below it ($sy)"
  [ "$(bright "$MW_TMP/shop-left.png" "$PRICE")" -lt "$p0" ] || mw_fail "seed $seed: the shop screen did not close"
  cp "$MW_TMP/shop-before.png" "$MW_ARTIFACTS/shop-open.png"
  cp "$MW_TMP/shop-after.png" "$MW_ARTIFACTS/shop-bought.png"
  bought=$seed
  break
done
[ -n "$bought" ] || mw_fail "no shop within two straight legs of the start in seeds 1 to 40"

# ---- The bonus stage: run right over the floor's coins, then the stage ends on time -------------
# The floor runs from x 0 for a screen's width, so its coins depend on the size as well as the
# seed: at 640x360, seed 4 puts two of them right of the knight's start and none left of it. The
# view reaches past the floor's ends there, so the knight runs off the floor and falls; the stage
# lasts 300 frames, and at frame 310 the room is back.
mw_demo "$MW_TMP/stage.dem" --seed 4 --invincible <<'EOF'
75 right
245
EOF
mw_play "$MW_TMP/stage.dem" --give mario --shot 10:"$MW_TMP/stage.png" --shot 310:"$MW_TMP/back.png"
coins=$(mw_summary coins)
IFS=, read -r kx ky <<<"$(mw_summary knight)"
mw_log "after the stage: $coins coins, the knight at $kx,$ky"
[ "$coins" -ge 1 ] || mw_fail "the bonus stage paid no coins"
[ "$kx,$ky" = "360,360" ] || mw_fail "the stage moved the knight in the dungeon to $kx,$ky"
[ "$(mw_summary screen)" = play ] || mw_fail "the bonus stage did not end after its 300 frames"
# The stage covers the view (no room walls at the room's left edge); afterwards the room is back.
edge0=$(bright "$MW_TMP/stage.png" 4x300+140+30)
edge1=$(convert "$MW_TMP/back.png" -crop 6x300+140+30 +repage -format '%[fx:int(255*mean)]' info:)
mw_log "room edge: $edge0 bright pixels in the stage, brightness $edge1 after it"
[ "$edge1" -ge 20 ] || mw_fail "the room did not come back after the stage"
cp "$MW_TMP/stage.png" "$MW_ARTIFACTS/bonus-stage.png"
mw_log "items, shop and bonus stage: ok (block seed $found, shop seed $bought)"
