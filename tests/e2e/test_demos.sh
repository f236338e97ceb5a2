#!/usr/bin/env bash
# Demos replay a run frame for frame: the same demo gives the same summary and the same picture
# bytes twice, a timedemo reaches the same end, and bad demo files and malformed options are
# refused with one error line and status 2, before anything is opened or written.
source "$(dirname "$0")/lib.sh"
mw_prepare

# ---- The same demo twice ----------------------------------------------------------------------
# Walk about and swing the sword: enough for the generator, the enemies and the clock to move.
mw_demo "$MW_TMP/round.dem" --seed 3 --invincible <<'EOF'
20 right
at 30 space
15 down
10 left up
at 70 space
50
EOF
mw_play "$MW_TMP/round.dem" --shot 60:"$MW_TMP/a60.png" --shot 120:"$MW_TMP/a120.png"
first=$MW_SUMMARY
[ "$(mw_summary frames)" = 120 ] || mw_fail "the demo of 120 frames played $(mw_summary frames)"
[ "$(mw_summary time)" = "0:02" ] || mw_fail "120 frames of play make 2 seconds of run time, not $(mw_summary time)"
cp "$MW_TMP/a120.png" "$MW_ARTIFACTS/demos-frame120.png"
mw_play "$MW_TMP/round.dem" --shot 60:"$MW_TMP/b60.png" --shot 120:"$MW_TMP/b120.png"
[ "$MW_SUMMARY" = "$first" ] || mw_fail "two replays differ: '$first' and '$MW_SUMMARY'"
cmp -s "$MW_TMP/a60.png" "$MW_TMP/b60.png" || mw_fail "frame 60 differs between two replays"
cmp -s "$MW_TMP/a120.png" "$MW_TMP/b120.png" || mw_fail "frame 120 differs between two replays"
cmp -s "$MW_TMP/a60.png" "$MW_TMP/a120.png" && mw_fail "frames 60 and 120 are the same picture: nothing moved"
mw_log "two replays: the same summary and the same pictures"

# The timedemo plays the same frames without a cap and reports its speed.
mw_run --timedemo "$MW_TMP/round.dem"
[ "$MW_STATUS" = 0 ] || mw_fail "the timedemo ended with status $MW_STATUS: $MW_ERR"
[ "$MW_SUMMARY" = "$first" ] || mw_fail "the timedemo ended elsewhere: '$MW_SUMMARY', not '$first'"
grep -Eq '^timedemo frames=120 seconds=[0-9.]+ fps=[0-9.]+ slowest_ms=[0-9.]+$' <<<"$MW_OUT" ||
  mw_fail "no timedemo report in: $MW_OUT"

# Another seed is another run: the checksum is not blind to the level.
sed 's/^seed 3$/seed 4/' "$MW_TMP/round.dem" >"$MW_TMP/other.dem"
mw_play "$MW_TMP/other.dem"
[ "$(mw_summary checksum)" != "${first##*checksum=}" ] || mw_fail "seeds 3 and 4 give the same checksum"

# ---- Bad demo files and options ---------------------------------------------------------------
head -n 9 "$MW_TMP/round.dem" >"$MW_TMP/truncated.dem"  # the header and two runs
sed '1s/.*/mosswick-demo 9/' "$MW_TMP/round.dem" >"$MW_TMP/version.dem"
head -c 300 "$MW_RUN_DIR/img/imgs.png" >"$MW_TMP/garbage.dem"
: >"$MW_TMP/empty.dem"
sed 's/^20 right$/20 jump/' "$MW_TMP/round.dem" >"$MW_TMP/unknown.dem"
while IFS='|' read -r what args fault; do
  # shellcheck disable=SC2086  # the arguments are split on purpose
  mw_expect_fail "$what" 2 $args
  grep -qF -- "$fault" <<<"$MW_ERR" || mw_fail "$what: the error line '$MW_ERR' does not say '$fault'"
  diff -r "$MW_RUN_DIR/etc" "$MW_GAME_DIR/etc" >/dev/null || mw_fail "$what: a state file was written"
  [ -z "$(grep -v '^seed ' <<<"$MW_OUT")" ] || mw_fail "$what: printed '$MW_OUT'"
done <<EOF
missing demo|--play $MW_TMP/nothing.dem|nothing.dem: cannot read the demo file
truncated demo|--play $MW_TMP/truncated.dem|truncated.dem: truncated
other version|--timedemo $MW_TMP/version.dem|version.dem: demo format version 9
garbage|--play $MW_TMP/garbage.dem|garbage.dem: not a demo file
empty file|--play $MW_TMP/empty.dem|empty.dem: not a demo file
unknown input|--play $MW_TMP/unknown.dem|unknown.dem: line 8: unknown input 'jump'
another size|--play $MW_TMP/round.dem --size 800x600|recorded at 640x360, cannot play at --size 800x600
malformed size|--size 800by600|--size '800by600'
unknown option|--speed 2|unknown option '--speed'
EOF
mw_log "bad demos and options: one error line each, status 2, nothing written"
