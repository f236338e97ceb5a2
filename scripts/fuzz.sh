#!/usr/bin/env bash
# Fuzzes the readers of outside bytes with libFuzzer: the settings file, the best-times file,
# the keys file, the demo loader and the kept run (its file and its snapshot). Each target starts from its seed corpus in tests/fuzz/corpus/ and grows a
# working corpus in build-fuzz/corpus/; a crash, a hang (over 120 s on one input: far beyond any
# real input, even on a busy machine) or a broken round trip stops it, leaves the input in
# build-fuzz/crashes/ and fails the script.
#   bash scripts/fuzz.sh --seconds 20     each target for 20 seconds (CI)
#   bash scripts/fuzz.sh --runs 1000000   each target for a million inputs
#   add --target settings|times|keys|demo|keptrun (repeatable) to run only those
# Prints one line per target: "fuzz TARGET runs=N seconds=S".
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="${MOSSWICK_FUZZ_BUILD:-$ROOT/build-fuzz}"
LIMIT=(-max_total_time=20) TARGETS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) LIMIT=(-max_total_time="$2") ;;
    --runs) LIMIT=(-runs="$2") ;;
    --target) TARGETS+=("$2") ;;
    *) echo "fuzz.sh: expected --seconds N or --runs N, and --target NAME to pick targets" >&2; exit 2 ;;
  esac
  shift 2
done
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(settings times keys demo keptrun)
bash "$ROOT/scripts/bootstrap.sh" --fuzz >/dev/null
PREFIX=$(cat "${MOSSWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mosswick}/prefix")
mkdir -p "$OUT/crashes"

# target: the sources it reads with
# The state files' code, which every file reader links: the folder logic names all the files.
STATE="src/persist/persist.cpp src/persist/platform_posix.cpp src/persist/platform_linux.cpp src/persist/statefolder.cpp
       src/persist/bindingsfile.cpp src/shell/bindings.cpp src/shell/keynames.cpp"
# The world's snapshot, which the kept run holds and the demo's input record is written with.
KEEP="src/shell/snapshot.cpp src/shell/helpers.cpp src/dungeon/dungeonkeep.cpp src/player/playerkeep.cpp
      src/enemies/enemieskeep.cpp src/items/itemskeep.cpp src/effects/effectskeep.cpp src/screens/screenskeep.cpp
      src/bonus/bonuskeep.cpp src/atlas/atlaskeep.cpp"
declare -A SOURCES=(
  [settings]="$STATE"
  [times]="$STATE"
  [keys]="$STATE"
  [demo]="src/shell/demofile.cpp src/shell/inputtext.cpp $KEEP"
  [keptrun]="$STATE src/persist/keptrun.cpp $KEEP"
)
# The save code's platform layer asks raylib where the game lies, so the readers link raylib too.
RAYLIB_LIBS=("$PREFIX/lib/libraylib.a" "$PREFIX/lib/libglfw3.a" -lGL -lX11 -lm -lpthread -ldl)
FLAGS=(-std=c++20 -g -O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -I"$ROOT/src" -I"$PREFIX/include")
# Every source the chosen targets read is compiled once, on every core, and each target links the
# objects it needs: the targets share most of their code, and compiling it once per target, one
# file after another, took most of the fuzzers' time.
objof() { local o="${1//\//_}"; echo "$OUT/obj/${o%.cpp}.o"; }
mkdir -p "$OUT/obj"
declare -A WANTED=()
for t in "${TARGETS[@]}"; do for s in ${SOURCES[$t]}; do WANTED[$s]=1; done; done
echo "==> [fuzz] compiling the readers' code"
for s in "${!WANTED[@]}"; do printf '%s\0%s\0' "$ROOT/$s" "$(objof "$s")"; done |
  xargs -0 -n 2 -P "$(nproc 2>/dev/null || echo 2)" bash -c 'n=$#; clang++ "${@:1:n-2}" -fsanitize=fuzzer-no-link -c "${@:n-1:1}" -o "${@:n:1}"' fuzzcc "${FLAGS[@]}" ||
  { echo "!!! [fuzz] the readers' code did not compile" >&2; exit 1; }
status=0
for t in "${TARGETS[@]}"; do
  bin="$OUT/fuzz_$t"
  objs=()
  for s in ${SOURCES[$t]}; do objs+=("$(objof "$s")"); done
  echo "==> [fuzz] building $t"
  clang++ "${FLAGS[@]}" -fsanitize=fuzzer "$ROOT/tests/fuzz/fuzz_$t.cpp" "${objs[@]}" "${RAYLIB_LIBS[@]}" -o "$bin"
  mkdir -p "$OUT/corpus/$t"
  echo "==> [fuzz] running $t (${LIMIT[*]})"
  if ! nice -n "${MW_NICE:-19}" "$bin" "${LIMIT[@]}" -timeout=120 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$OUT/crashes/$t-" "$OUT/corpus/$t" "$ROOT/tests/fuzz/corpus/$t" >"$OUT/$t.log" 2>&1; then
    echo "!!! [fuzz] $t failed; the input is in $OUT/crashes/, the log in $OUT/$t.log" >&2
    tail -n 30 "$OUT/$t.log" >&2
    status=1
  fi
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$OUT/$t.log")
  secs=$(awk '/^Done [0-9]+ runs in/ {print $5}' "$OUT/$t.log")
  echo "fuzz $t runs=${runs:-?} seconds=${secs:-?}"
done
exit $status
