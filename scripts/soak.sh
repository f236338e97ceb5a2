#!/usr/bin/env bash
# The soak: plays seeded random runs through the sanitizer build (build-asan/, made by
# `bash scripts/build.sh --sanitize`) under a virtual display with a hidden window, until the
# frames asked for are played. Each run is a demo written by mw_soakgen from its seed: walking,
# fighting, the menus, the inventory, the map, the shop, dying and starting again, the bonus stage
# and the boss level. A run fails on a sanitizer report (leaks at exit included), a crash, a
# soft-lock (--watch-stuck: the knight walled in for 10 seconds of frames) or a run that does
# not end (killed after 30 minutes; a run takes well under one). Failed runs are kept in build-asan/soak-failures/SEED/
# with their demo, options and output, to replay with --play.
#   bash scripts/soak.sh                        100,000 frames from seed 1 (CI)
#   bash scripts/soak.sh --frames 1000000       the full soak
#   options: --frames N  --run-frames N (per run, 5000)  --first-seed N  --jobs N (2)
# Ends with one line: "soak seeds=N frames=N failures=N" and fails if any run failed; each run's
# seed, frames and verdict are left in build-asan/soak-results.txt.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="${MOSSWICK_BUILD:-$ROOT/build-asan}"
TOTAL=100000 RUN_FRAMES=5000 SEED=1 JOBS=2
WALL_LIMIT="${MW_SOAK_TIME_LIMIT:-1800}"  # seconds a run may take: thirty times a run on a busy machine
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) TOTAL="$2" ;;
    --run-frames) RUN_FRAMES="$2" ;;
    --first-seed) SEED="$2" ;;
    --jobs) JOBS="$2" ;;
    *) echo "soak.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
  shift 2
done
GAME_DIR="$BUILD/run" GEN="$BUILD/tests/mw_soakgen"
[ -x "$GAME_DIR/mosswick" ] && [ -x "$GEN" ] || { echo "soak.sh: build first: bash scripts/build.sh --sanitize" >&2; exit 2; }

# One virtual display for every run.
if [ -z "${MW_SOAK_DISPLAY:-}" ]; then
  exec env MW_SOAK_DISPLAY=1 xvfb-run -a -s "-screen 0 640x480x24" bash "$0" --frames "$TOTAL" \
    --run-frames "$RUN_FRAMES" --first-seed "$SEED" --jobs "$JOBS"
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/mosswick-soak.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
FAILED_DIR="$BUILD/soak-failures"
rm -rf "$FAILED_DIR"
DRIVER_LEAK_STATUS=23  # the leak checker's exit status, when all it found was the driver's
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_odr_violation=0:exitcode=1"
export LSAN_OPTIONS="exitcode=$DRIVER_LEAK_STATUS"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The GL driver's shader cache stays in the soak's own folder. (Switching it off instead makes the
# leak checker crash at exit.)
export MESA_SHADER_CACHE_DIR="$WORK/shader-cache"

# A leak report counts against the game when one of its allocation stacks names a function. The
# GL driver is unloaded before the report is written, so its own leaks at exit (Mesa leaks two
# small blocks there, on every run) come with no names at all.
namedleak() {
  awk '/leak of/ {inleak = 1; next} /^$/ {inleak = 0}
       inleak && /^ *#[1-9][0-9]* 0x[0-9a-f]+ in / {named = 1} END {exit !named}' "$1"
}

# Plays seed $1 in a fresh game folder; writes "SEED FRAMES VERDICT" to $WORK/SEED.result.
soakrun() {
  local seed="$1" dir="$WORK/$1" status=0 verdict=ok frames=0
  mkdir -p "$dir"
  cp -al "$GAME_DIR/." "$dir/game"      # linked, but etc/ is the run's own
  rm -rf "$dir/game/etc" && cp -r "$GAME_DIR/etc" "$dir/game/etc"
  mapfile -t args < <("$GEN" "$seed" "$RUN_FRAMES" "$dir/run.dem")
  printf '%s\n' "${args[@]}" >"$dir/options"
  ( cd "$dir/game" && exec timeout -s KILL "$WALL_LIMIT" nice -n "${MW_NICE:-19}" ./mosswick --timedemo "$dir/run.dem" --hidden \
      --watch-stuck "${args[@]}" ) >"$dir/out" 2>"$dir/err" || status=$?
  frames=$(sed -n 's/^summary frames=\([0-9]*\) .*/\1/p' "$dir/out")
  if grep -qE 'ERROR: AddressSanitizer|runtime error:|LeakSanitizer has encountered' "$dir/err"; then verdict=sanitizer
  elif grep -q 'ERROR: LeakSanitizer' "$dir/err" && namedleak "$dir/err"; then verdict=leak
  elif [ "$status" = 3 ]; then verdict=softlock
  elif [ "$status" = 137 ]; then verdict=no-end
  elif [ "$status" != 0 ] && [ "$status" != "$DRIVER_LEAK_STATUS" ] || [ -z "$frames" ]; then verdict="status-$status"
  fi
  if [ "$verdict" != ok ]; then
    mkdir -p "$FAILED_DIR/$seed"
    cp "$dir/run.dem" "$dir/options" "$dir/out" "$dir/err" "$FAILED_DIR/$seed/"
    echo "!!! [soak] seed $seed: $verdict (kept in $FAILED_DIR/$seed)" >&2
    grep -m 3 -E 'ERROR|runtime error|soft-lock|SUMMARY|Tracer' "$dir/err" >&2 || tail -n 5 "$dir/err" >&2
  fi
  echo "$seed ${frames:-0} $verdict" >"$WORK/$seed.result"
  rm -rf "$dir"
}

played() { cat "$WORK"/*.result 2>/dev/null | awk '{f += $2} END {print f + 0}'; }
failed() { cat "$WORK"/*.result 2>/dev/null | awk '$3 != "ok"' | wc -l; }
running=0 launched=0
while :; do
  # Runs in flight count as planned, so none starts beyond the total; ten failures are enough.
  if [ "$running" -lt "$JOBS" ] && [ $(( $(played) + running * RUN_FRAMES )) -lt "$TOTAL" ] && [ "$(failed)" -lt 10 ]; then
    soakrun "$SEED" &
    running=$((running + 1)) launched=$((launched + 1)) SEED=$((SEED + 1))
    continue
  fi
  [ "$running" = 0 ] && break
  wait -n || true
  running=$((running - 1))
done
failures=$(failed)
sort -n "$WORK"/*.result >"$BUILD/soak-results.txt"  # seed, frames played, verdict: one run a line
echo "soak seeds=$launched frames=$(played) failures=$failures"
[ "$failures" = 0 ]
