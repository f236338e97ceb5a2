#!/usr/bin/env bash
# The air strike, on fixed seeds: the knight holds the air strike from the start and stands
# still (invincible) in the start room among its enemies. Nothing else in the run can hurt an
# enemy, so the same run without the strike kills nothing; with it, bombers cross the room and
# their bombs kill. Seeds are tried in a fixed order until a strike's bombs land on an enemy.
source "$(dirname "$0")/lib.sh"
mw_prepare

frames=900  # fifteen seconds: two to four strikes, each due 3 to 7 seconds after the last
killed="" seed=""
for s in 1 2 3 4 5 6; do
  mw_demo "$MW_TMP/stand.dem" --seed "$s" --invincible <<<"$frames"
  mw_play "$MW_TMP/stand.dem" --give "air strike"
  [ "$(mw_summary room)" = 0 ] || mw_fail "seed $s: the knight left the start room ($MW_SUMMARY)"
  killed=$(mw_summary kills)
  mw_log "seed $s: $killed enemies killed by the strikes"
  [ "$killed" -gt 0 ] && { seed=$s; break; }
done
[ -n "$seed" ] || mw_fail "no strike killed an enemy in $frames frames on seeds 1 to 6"

mw_play "$MW_TMP/stand.dem"
[ "$(mw_summary kills)" = 0 ] || mw_fail "seed $seed: $(mw_summary kills) enemies died without the strike"

# A few frames for the eye: the bombers and the bombs' blasts.
shots=()
for f in 200 300 400 500 600 700 800; do shots+=(--shot "$f":"$MW_ARTIFACTS/airstrike-$f.png"); done
mw_play "$MW_TMP/stand.dem" --give "air strike" "${shots[@]}"
[ "$(mw_summary kills)" = "$killed" ] || mw_fail "seed $seed: a replay killed $(mw_summary kills), not $killed"
mw_log "seed $seed: the strikes killed $killed; without them none died"
