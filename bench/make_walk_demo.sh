#!/usr/bin/env bash
# Writes a demo for the timedemo benchmark: a run that walks from room to room through the door
# gaps, swinging the sword on the way. Each room's way is planned from the room as the game lists
# it (--print-room) and checked by playing the demo so far, so the demos can be written again
# whenever the way levels are built changes:
#   MW_RUN_DIR=build/run bash bench/make_walk_demo.sh level1     # bench/level1.dem
#   MW_RUN_DIR=build/run bash bench/make_walk_demo.sh crowded    # bench/crowded.dem
# A seed after the name overrides the kept one.
# The crowded walk goes through level 5 holding everything that fills a room (bench/crowded.give,
# which the timedemo gives again, as a demo does not hold the items it started with).
source "$(dirname "$0")/../tests/e2e/lib.sh"
NAME=${1:-level1}
case $NAME in
  level1) SEED=2 ROOMS=4 LEVEL=1 ;;
  crowded) SEED=4 ROOMS=4 LEVEL=5 ;;
  *) echo "usage: make_walk_demo.sh level1|crowded [SEED]" >&2; exit 2 ;;
esac
SEED=${2:-$SEED}  # another seed, when levels are built differently and the walk finds no way
SIZE=1280x720
OUT="$(cd "$(dirname "$0")" && pwd)/$NAME.dem"
GIVE=()
if [ -f "${OUT%.dem}.give" ]; then
  while read -r item; do [ -z "$item" ] || GIVE+=(--give "$item"); done <"${OUT%.dem}.give"
fi
mw_prepare

# The way from the knight at (X, Y) out through door SIDE, as "N KEY" lines: a search over the
# knight's 4-pixel steps (one a frame) round everything the room lists, keeping straight where
# it can; then 20 frames on through the gap. Fails when there is no way. Moving blocks are
# given only a little room, as they come and go; playing the demo so far checks the way.
way_out() { # way_out X Y SIDE ROOMLIST
  awk -v sx="$1" -v sy="$2" -v side="$3" '
    function blocked(x, y,   k) {
      for (k = 1; k <= n; k++)
        if (x - 12 < ox[k] + ow[k] && x + 12 > ox[k] && y - 18 < oy[k] + oh[k] && y + 18 > oy[k]) return 1
      return 0
    }
    function add(x, y, w, h) { n++; ox[n] = x; oy[n] = y; ow[n] = w; oh[n] = h }
    $1 == "block" || $1 == "spikes" { add($2, $3, $4, $5) }
    $1 == "moving" { add($2 - 16, $3 - 16, $4 + 32, $5 + 32) }  # they move: playing the demo checks
    ($1 == "solid" || $1 == "object") && $2 !~ /^(skull|plant|mushroom)$/ { add($3, $4, $5, $6) }
    END {
      # Cells are the 4-pixel steps of the knight centre inside the walls (16 pixels thick).
      for (i = 7; i <= 173; i++) for (j = 9; j <= 171; j++) free[i, j] = !blocked(i * 4, j * 4)
      if (side == 1) { tx = 90; ty = 9 } else if (side == 2) { tx = 173; ty = 90 }
      else if (side == 3) { tx = 90; ty = 171 } else { tx = 7; ty = 90 }
      split("0 1 0 -1", dx, " "); split("-1 0 1 0", dy, " "); split("up right down left", key, " ")
      if (!free[tx, ty]) exit 1
      d[tx, ty] = 0; q[0] = tx SUBSEP ty; head = 0; tail = 1
      while (head < tail) {
        split(q[head++], c, SUBSEP)
        for (k = 1; k <= 4; k++) {
          x = c[1] + dx[k]; y = c[2] + dy[k]
          if (!((x, y) in free) || !free[x, y] || ((x, y) in d)) continue
          d[x, y] = d[c[1], c[2]] + 1; q[tail++] = x SUBSEP y
        }
      }
      x = sx / 4; y = sy / 4
      if (!((x, y) in d)) exit 1
      last = 0; run = 0
      while (d[x, y] > 0) {
        best = 0
        for (k = 1; k <= 4; k++) {
          nx = x + dx[k]; ny = y + dy[k]
          if (((nx, ny) in d) && d[nx, ny] == d[x, y] - 1 && (!best || k == last)) best = k
        }
        if (best != last && run > 0) print run, key[last]
        if (best != last) run = 0
        last = best; run++; x += dx[best]; y += dy[best]
      }
      if (run > 0 && last != side) { print run, key[last]; run = 0 }
      print run + 20, key[side]
    }' "$4"
}
# Swings the sword every 40 frames of walking: "N KEY" lines in, the same frames out.
swing() {
  awk '{ n = $1; while (n > 0) { t++; if (t % 40 == 0) { print 1, $2, "space"; n--; continue }
         s = 40 - t % 40; if (s > n) s = n; print s, $2; n -= s; t += s - 1 } }'
}

script="" kx=360 ky=360 came=0 list="$MW_TMP/room.txt"
mw_run --seed "$SEED" --level "$LEVEL" --skip-intro --frames 1 --size "$SIZE" --print-room "${GIVE[@]}"
grep -E '^(object|solid|block|moving|spikes|knight|door) ' <<<"$MW_OUT" >"$list"
room=0
for step in $(seq 1 "$ROOMS"); do
  way="" found=""
  for d in 2 3 4 1; do
    [ "$d" != "$came" ] && grep -qx "door $d" "$list" || continue
    way=$(way_out "$kx" "$ky" "$d" "$list") && found=$d && break
  done
  [ -n "$found" ] || mw_fail "room $room (step $step): no free way to another door"
  script+="$(swing <<<"$way")"$'\n'
  mw_demo "$OUT" --seed "$SEED" --level "$LEVEL" --size "$SIZE" --invincible <<<"$script"
  mw_play "$OUT" --print-room "${GIVE[@]}"
  [ "$(mw_summary room)" != "$room" ] || mw_fail "step $step: the knight did not leave room $room through door $found"
  room=$(mw_summary room)
  IFS=, read -r kx ky <<<"$(mw_summary knight)"
  kx=${kx%.*} ky=${ky%.*}
  came=$(case $found in 1) echo 3 ;; 2) echo 4 ;; 3) echo 1 ;; 4) echo 2 ;; esac)
  # The listing of the room just entered: the last one printed.
  awk '/^room / { n = NR } { l[NR] = $0 } END { for (i = n + 1; i <= NR; i++) print l[i] }' <<<"$MW_OUT" |
    grep -E '^(object|solid|block|moving|spikes|knight|door) ' >"$list" || true
  mw_log "step $step: through door $found into room $room, the knight at $kx,$ky"
done
cut -d' ' -f2-4 <<<"$MW_SUMMARY" >"${OUT%.dem}.expect"
mw_log "wrote $OUT: $(mw_summary frames) frames through $ROOMS rooms"
