#!/usr/bin/env bash
# Every benchmark in full, for the README's table:
#   bash scripts/bench.sh [PART...]
# Builds first, then runs each measurement at the lowest priority (the machine may be shared)
# under a private virtual display at 1920x1080 unless one is set already, and prints the figures
# as it goes. Takes several minutes on software GL. MOSSWICK_BUILD picks another build folder;
# MW_BENCH_NICE=0 measures at normal priority, ahead of background work run at the lowest.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="${MOSSWICK_BUILD:-$ROOT/build}"
RUN="$BUILD/run"
# Parts by name (frames drawcalls allocs levels startup memory timedemo) run only those.
PARTS=" ${*:-frames drawcalls allocs levels startup memory timedemo} "
want() { [[ $PARTS == *" $1 "* ]]; }
if [ -z "${MW_BENCH_DISPLAY:-}" ]; then
  bash "$ROOT/scripts/build.sh"
  # Again under the virtual display, with this flag to know it is there.
  exec env MW_BENCH_DISPLAY=1 xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi
cd "$RUN"
low() { nice -n "${MW_BENCH_NICE:-19}" "$@"; }
SIZE=1920x1080
TRIES=9

echo "==> machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"

if want frames; then
echo "==> a game frame against the floor: its own drawing calls replayed (each game frame, its replay and a tiles frame by turns)"
low "$BUILD/bench/mwperf" frames
fi
if want drawcalls; then
echo "==> GL draw calls of a steady frame (the most in any of 120 frames)"
low "$BUILD/bench/mwperf" drawcalls
fi
if want allocs; then
echo "==> heap allocations in steady play"
low "$BUILD/bench/mwperf" allocs
fi
if want levels; then
echo "==> building a level (Google Benchmark)"
low "$BUILD/bench/mwbench" --benchmark_filter='BM_makelevel'
echo "==> the slowest of 1000 seeds for each level"
low "$BUILD/bench/mwperf" levels --seeds 1000
if command -v valgrind >/dev/null; then
  echo "==> instructions to build each level (callgrind, seed 1)"
  for lev in 1 2 3 4 5; do
    out=$(low valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='mw::makelevel()' \
      "$BUILD/bench/mwperf" levels --seeds 1 --level "$lev" 2>&1 | grep -m1 'Collected' | awk '{print $NF}')
    echo "level $lev: ${out:-?} instructions"
  done
fi
fi

# Start-up: from the moment the program is started to the first frame on the screen, the
# median of a few tries, for the game and for a bare raylib window.
first_frame_ms() {
  local start out
  start=$(date +%s%N)
  out=$(low "$@" --measure 2>/dev/null | grep '^firstframe_ns=')
  echo $(( (${out#firstframe_ns=} - start) / 1000000 ))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
if want startup; then
echo "==> start-up to the first frame (ms, median of $TRIES)"
# The three take turns, so that a change in the machine's load falls on all of them. Between
# the game and the bare window: a window with the atlas, the three shaders and two render
# targets loaded, drawing its first frame through bloom.
tries=$(for _ in $(seq $TRIES); do
  echo "$(first_frame_ms ./mosswick --size $SIZE --skip-intro --frames 1 --seed 7)" \
    "$(first_frame_ms ./mwfloor --size $SIZE --bare --frames 1)" "$(first_frame_ms ./mwfloor --size $SIZE --frames 1)"
done)
game=$(cut -d' ' -f1 <<<"$tries" | median)
bare=$(cut -d' ' -f2 <<<"$tries" | median)
assets=$(cut -d' ' -f3 <<<"$tries" | median)
echo "bare raylib window with the atlas, shaders and render targets: $assets ms"
echo "game $game ms, bare raylib window $bare ms, ratio $(awk -v g="$game" -v b="$bare" 'BEGIN { printf "%.2f", (b > 0 ? g / b : 0) }') (goal 1.5)"
fi

if want memory; then
echo "==> resident memory after 600 frames of play (kB)"
game=$(low ./mosswick --size $SIZE --skip-intro --frames 600 --seed 7 --measure 2>/dev/null | grep '^rss_kb=' | cut -d= -f2)
flr=$(low ./mwfloor --size $SIZE --frames 600 --measure 2>/dev/null | grep '^rss_kb=' | cut -d= -f2)
echo "game $game kB, floor $flr kB, ratio $(awk -v g="$game" -v b="$flr" 'BEGIN { printf "%.2f", (b > 0 ? g / b : 0) }') (goal 1.3)"
fi

if want timedemo; then
echo "==> timedemos"
MW_RUN_DIR="$RUN" low bash "$ROOT/bench/timedemo.sh"
fi
