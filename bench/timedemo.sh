#!/usr/bin/env bash
# The timedemo benchmark: plays the kept demo of level 1 (bench/level1.dem, a walk through
# several rooms with the sword swung on the way) with --timedemo once through each render
# pipeline, and prints frames per second and the slowest frame of each.
#   MW_RUN_DIR=build/run bash bench/timedemo.sh [--frames N]
# Under Xvfb these are the numbers of Mesa's software GL. With --frames only the first N frames
# are played (the suite does so to keep the benchmark working without spending minutes on it).
source "$(dirname "$0")/../tests/e2e/lib.sh"
DEMO="$(cd "$(dirname "$0")" && pwd)/level1.dem"
EXPECT="${DEMO%.dem}.expect"
limit=()
[ "${1:-}" != --frames ] || limit=(--frames "$2")
mw_prepare

for p in direct bloom gray edge bloomgray bloomedge; do
  mw_run --timedemo "$DEMO" --pipeline "$p" "${limit[@]}"
  [ "$MW_STATUS" = 0 ] || mw_fail "$p: the timedemo ended with status $MW_STATUS: $MW_ERR"
  report=$(grep '^timedemo ' <<<"$MW_OUT") || mw_fail "$p: no timedemo report in: $MW_OUT"
  printf 'timedemo %-10s %s\n' "$p" "${report#timedemo }"
  # The pipeline only draws: every run of the demo ends in the same game state.
  if [ -z "${sum:-}" ]; then sum=$MW_SUMMARY; fi
  [ "$MW_SUMMARY" = "$sum" ] || mw_fail "$p: the run ended as '$MW_SUMMARY', not as '$sum' with the direct pipeline"
done
# A whole run that no longer ends where it was recorded means levels are built differently now:
# the walk bumps into walls and measures less than it should.
if [ ${#limit[@]} = 0 ] && [ -f "$EXPECT" ] && [ "$(cut -d' ' -f2-4 <<<"$sum")" != "$(cat "$EXPECT")" ]; then
  echo "note: the demo now ends at '$(cut -d' ' -f2-4 <<<"$sum")', not at '$(cat "$EXPECT")' as recorded;" \
    "levels are built differently now: write it again with bench/make_level1_demo.sh"
fi
