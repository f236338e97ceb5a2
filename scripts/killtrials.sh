#!/usr/bin/env bash
# Kills during a save: starts the game's save code (mw_savekill, which rewrites the settings,
# best-times, keys and kept-run files through savesettings, savetimes, savebindings and
# writeKeptRun, alternating two sets, without pause), kills it with SIGKILL after a random wait,
# then reads the files back as the game does. Every trial must find each file whole, holding the
# old set or the new one, never a part.
#   bash scripts/killtrials.sh [--trials N] [--build DIR]     (200 trials, build/)
# Ends with "killtrials trials=N midwrite=M broken=K": midwrite counts the kills that left a
# temporary file behind, i.e. landed while a save was under way.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
TRIALS=200 BUILD="${MOSSWICK_BUILD:-$ROOT/build}"
while [ $# -gt 0 ]; do
  case "$1" in
    --trials) TRIALS="$2" ;;
    --build) BUILD="$2" ;;
    *) echo "killtrials.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
  shift 2
done
BIN="$BUILD/tests/mw_savekill"
[ -x "$BIN" ] || { echo "killtrials.sh: build first (bash scripts/build.sh)" >&2; exit 2; }
DIR=$(mktemp -d "${TMPDIR:-/tmp}/mosswick-kill.XXXXXX")
trap 'rm -rf "$DIR"' EXIT
mkdir -p "$DIR/etc"
printf '1,0,0,1,0,0,1,1,0,2,0' >"$DIR/etc/st.000"
printf '300,360,420,480,540,600,720,840,960,1200' >"$DIR/etc/sc.000"
cp "$ROOT/tests/fuzz/corpus/keys/defaults" "$DIR/etc/ky.000"  # the game's own keys, as the first set
RANDOM=12345  # the same waits on every run of the script
midwrite=0 broken=0
for ((t = 1; t <= TRIALS; t++)); do
  rm -f "$DIR"/etc/*.tmp "$DIR"/etc/rn.000.bad
  "$BIN" write "$DIR" &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 300 + 5)))"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  ls "$DIR"/etc/*.tmp >/dev/null 2>&1 && midwrite=$((midwrite + 1))
  if ! verdict=$("$BIN" check "$DIR" 2>&1); then
    broken=$((broken + 1))
    echo "!!! [killtrials] trial $t: $verdict" >&2
  fi
done
echo "killtrials trials=$TRIALS midwrite=$midwrite broken=$broken"
[ "$broken" = 0 ]
