#!/usr/bin/env bash
# The same game from two compilers: plays each kept demo (bench/level1.dem, and bench/crowded.dem
# holding the items of bench/crowded.give, as bench/timedemo.sh plays them) in the ordinary build,
# made by gcc, and in the sanitizer build, made by clang, and fails unless every summary line is
# the same, checksum included. Two random draws whose order is left to the compiler (say, both in
# one call's arguments) show up here: gcc and clang take them in opposite orders.
#   bash scripts/crosscheck.sh [BUILD_A BUILD_B]    (default: build and build-asan)
# Both builds must hold the game (scripts/build.sh and scripts/build.sh --sanitize). Runs under
# its own virtual display.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
A=${1:-$ROOT/build} B=${2:-$ROOT/build-asan}
if [ -z "${MW_CROSSCHECK_DISPLAY:-}" ]; then
  exec env MW_CROSSCHECK_DISPLAY=1 xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$A" "$B"
fi
fail() { echo "!!! [crosscheck] $*" >&2; exit 1; }

compiler() {
  local f
  f=$(ls "$1"/CMakeFiles/*/CMakeCXXCompiler.cmake 2>/dev/null | head -n1)
  [ -n "$f" ] || return 0
  awk -F'"' '/set\(CMAKE_CXX_COMPILER_ID / {print $2; exit}' "$f"
}
for b in "$A" "$B"; do
  [ -x "$b/run/mosswick" ] || fail "no game in $b/run: build it first"
done
CA=$(compiler "$A") CB=$(compiler "$B")
echo "==> [crosscheck] $A ($CA) against $B ($CB)"
[ "$CA" != "$CB" ] || fail "both builds were made by the same compiler ($CA): nothing is compared" \
  "(the sanitizer build uses clang when it is installed: bash scripts/bootstrap.sh --fuzz)"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/mosswick-crosscheck.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
# Leaks are the soak's business; here a sanitizer report of any other kind still ends the run.
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:detect_odr_violation=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export MESA_SHADER_CACHE_DIR="$WORK/shader-cache"

# Plays demo $2 in build $1 from a fresh copy of its run folder; prints its summary line.
summary() {
  local build=$1 name=$2 dir give=() item status
  dir="$WORK/$(basename "$build")-$name"
  mkdir -p "$dir"
  cp -r "$build/run/." "$dir/"
  if [ -f "$ROOT/bench/$name.give" ]; then
    while read -r item; do [ -z "$item" ] || give+=(--give "$item"); done <"$ROOT/bench/$name.give"
  fi
  set +e
  ( cd "$dir" && exec timeout 1200 ./mosswick --timedemo "$ROOT/bench/$name.dem" --pipeline direct "${give[@]}" ) \
    >"$dir/out.txt" 2>"$dir/err.txt"
  status=$?
  set -e
  [ "$status" = 0 ] || fail "$name.dem in $build ended with status $status: $(grep -v '^ALSA lib' "$dir/err.txt" | tail -n 5)"
  grep '^summary ' "$dir/out.txt" | tail -n1 || fail "$name.dem in $build printed no summary line"
}

status=0
for name in level1 crowded; do
  sa=$(summary "$A" "$name")
  sb=$(summary "$B" "$name")
  if [ "$sa" = "$sb" ]; then
    echo "crosscheck $name same: $sa"
  else
    echo "!!! [crosscheck] $name.dem ends differently with the two compilers:" >&2
    echo "    $CA: $sa" >&2
    echo "    $CB: $sb" >&2
    status=1
  fi
done
[ "$status" = 0 ] && echo "crosscheck demos=2 differences=0" || echo "crosscheck demos=2 differences=some" >&2
exit $status
