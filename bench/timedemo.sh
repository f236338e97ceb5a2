#!/usr/bin/env bash
# The timedemo benchmark: plays each kept demo with --timedemo once through each render pipeline,
# and prints frames per second and the slowest frame of each:
#   bench/level1.dem   a walk through four rooms of level 1, the sword swung on the way
#   bench/crowded.dem  a walk through four rooms of level 5 holding snow, rain, the flood, the
#                      three companions, orbitals and a fire trail (given again from crowded.give)
#   MW_RUN_DIR=build/run bash bench/timedemo.sh [--frames N]
# Under Xvfb these are the numbers of Mesa's software GL. With --frames only the first N frames
# are played (the suite does so to keep the benchmark working without spending minutes on it).
source "$(dirname "$0")/../tests/e2e/lib.sh"
HERE="$(cd "$(dirname "$0")" && pwd)"
limit=()
[ "${1:-}" != --frames ] || limit=(--frames "$2")
mw_prepare

for name in level1 crowded; do
  demo="$HERE/$name.dem" expect="$HERE/$name.expect" give=() sum=""
  if [ -f "$HERE/$name.give" ]; then
    while read -r item; do [ -z "$item" ] || give+=(--give "$item"); done <"$HERE/$name.give"
  fi
  for p in direct bloom gray edge bloomgray bloomedge; do
    mw_run --timedemo "$demo" --pipeline "$p" "${limit[@]}" "${give[@]}"
    [ "$MW_STATUS" = 0 ] || mw_fail "$name $p: the timedemo ended with status $MW_STATUS: $MW_ERR"
    report=$(grep '^timedemo ' <<<"$MW_OUT") || mw_fail "$name $p: no timedemo report in: $MW_OUT"
    printf 'timedemo %-8s %-10s %s\n' "$name" "$p" "${report#timedemo }"
    # The pipeline only draws: every run of the demo ends in the same game state.
    [ -n "$sum" ] || sum=$MW_SUMMARY
    [ "$MW_SUMMARY" = "$sum" ] || mw_fail "$name $p: the run ended as '$MW_SUMMARY', not as '$sum' with the direct pipeline"
  done
  # A whole run that no longer ends where it was recorded means levels are built differently
  # now: the walk bumps into walls and measures less than it should.
  if [ ${#limit[@]} = 0 ] && [ -f "$expect" ] && [ "$(cut -d' ' -f2-4 <<<"$sum")" != "$(cat "$expect")" ]; then
    echo "note: $name.dem now ends at '$(cut -d' ' -f2-4 <<<"$sum")', not at '$(cat "$expect")' as recorded;" \
      "levels are built differently now: write it again with bench/make_walk_demo.sh $name"
  fi
done
