#!/usr/bin/env bash
# Takes the README's pictures with the game itself: each one is a frame of a fixed-seed demo,
# saved by the game's --shot, so the same build takes the same pictures on any machine.
#   bash scripts/screenshots.sh RUN_FOLDER [OUT_FOLDER]
# The build's `screenshots` target runs it into docs/screenshots/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export MW_RUN_DIR=$(cd "${1:?usage: screenshots.sh RUN_FOLDER [OUT_FOLDER]}" && pwd)
OUT=${2:-$ROOT/docs/screenshots}
mkdir -p "$OUT"
source "$ROOT/tests/e2e/lib.sh"
mw_prepare
mw_display
SIZE=1280x720
SHIPPED=$(cat "$ROOT/assets/etc/st.000")  # the options a new player starts with

# picture NAME FRAME SCREEN DEMO [ARGS...]: plays DEMO and keeps frame FRAME as OUT/NAME.png,
# after making sure the run shows SCREEN there (the summary's screen= field at that frame).
picture() {
  local name=$1 frame=$2 screen=$3 demo=$4
  shift 4
  mw_play "$demo" --frames "$frame" --shot "$frame:$MW_TMP/$name.png" "$@"
  [ "$(mw_summary screen)" = "$screen" ] || mw_fail "$name: frame $frame shows '$(mw_summary screen)', not '$screen'"
  cp "$MW_TMP/$name.png" "$OUT/$name.png"
  mw_log "$OUT/$name.png"
}

# A room on level 1: a few steps out from the start, the sword swung.
mw_demo "$MW_TMP/room.dem" --seed 9 --size "$SIZE" --settings "$SHIPPED" <<'EOF2'
24 right
at 30 space
30
EOF2
picture room 40 play "$MW_TMP/room.dem"

# A fight: the boss of the final room; the knight steps up beside it and swings again and again.
mw_demo "$MW_TMP/fight.dem" --seed 7 --size "$SIZE" --settings "$SHIPPED" --level 6 --invincible <<'EOF2'
8 up
12 right
at 30 right space
at 40 right space
at 50 right space
at 60 right space
at 70 right space
at 80 right space
at 90 right space
10
EOF2
picture fight 100 play "$MW_TMP/fight.dem"

# The shop: seed 9 has one in its first room; left along the row, then up into its door.
mw_demo "$MW_TMP/shop.dem" --seed 9 --size "$SIZE" --settings "$SHIPPED" <<'EOF2'
43 left
45 up
60
EOF2
picture shop 120 shop "$MW_TMP/shop.dem" --give cherry --give cherry --give cherry

# The level map, opened from the first room.
mw_demo "$MW_TMP/map.dem" --seed 9 --size "$SIZE" --settings "$SHIPPED" <<'EOF2'
at 20 rightCtrl
60
EOF2
picture map 80 map "$MW_TMP/map.dem"

# The controls screen: options, up to "controls", open it, down to attack's first pad button.
mw_demo "$MW_TMP/controls.dem" --seed 9 --size "$SIZE" --settings "$SHIPPED" <<'EOF2'
at 5 escape
at 10 upPressed
at 25 upPressed
at 40 space
at 50 downPressed
at 65 downPressed
at 80 downPressed
at 95 downPressed
at 110 keyD
at 125 keyD
20
EOF2
picture controls 140 controls "$MW_TMP/controls.dem"

# The item and object icons as the game tints them, from the atlas generator's sheet.
cp "$MW_RUN_DIR/../atlas-icons-tinted.png" "$OUT/icons.png"
mw_log "$OUT/icons.png"
