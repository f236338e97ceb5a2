#!/usr/bin/env bash
# Kills during a save, on Windows: mw_savekill.exe rewrites both state files through the game's
# save code without pause (a flushed temporary file, then MoveFileExW over the old one) and is
# killed at a random moment once it is saving; the game's reader must then find each file whole,
# the old set or the new. The same trials as scripts/killtrials.sh on Linux, fewer of them, as
# each start under Wine is slow. At least one kill must land in the middle of a save, seen as a
# temporary file left behind.
source "$(dirname "$0")/winelib.sh"
: "${MW_WIN_BUILD:?MW_WIN_BUILD must name the Windows build}"
exe="$MW_WIN_BUILD/tests/mw_savekill.exe"
[ -f "$exe" ] || mw_fail "no $exe: build the Windows tests first"
mw_prepare
dir="$MW_TMP/kill"
mkdir -p "$dir/etc"
printf '1,0,0,1,0,0,1,1,0,2,0' >"$dir/etc/st.000"
printf '300,360,420,480,540,600,720,840,960,1200' >"$dir/etc/sc.000"
wine_in_dir() { ( cd "$dir" && DISPLAY="$MW_WINE_DISPLAY" exec bash "$MW_WINE" "$exe" "$@" . ); }
RANDOM=2929  # the same waits on every run
trials=16 midwrite=0
for ((t = 1; t <= trials; t++)); do
  rm -f "$dir"/etc/*.tmp
  before=$(cat "$dir/etc/st.000")
  # One process from here to the program (each step execs the next), so the kill reaches it.
  ( cd "$dir" && DISPLAY="$MW_WINE_DISPLAY" exec bash "$MW_WINE" "$exe" write . ) >/dev/null 2>&1 &
  pid=$!
  # Under Wine a program takes a while to start: the kill's random moment counts from its first
  # finished save, seen as the settings file changing (the two sets alternate).
  deadline=$(( $(date +%s) + 300 ))
  while [ "$(cat "$dir/etc/st.000" 2>/dev/null)" = "$before" ]; do
    kill -0 "$pid" 2>/dev/null || mw_fail "trial $t: the writer ended before it saved"
    [ "$(date +%s)" -lt "$deadline" ] || mw_fail "trial $t: no save within 300 s"
    sleep 0.05
  done
  sleep "0.$(printf '%03d' $((RANDOM % 200)))"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  ls "$dir"/etc/*.tmp >/dev/null 2>&1 && midwrite=$((midwrite + 1))
  set +e
  wine_in_dir check >"$MW_TMP/check.txt" 2>&1
  status=$?
  set -e
  [ "$status" = 0 ] || mw_fail "trial $t: a file was left broken: $(tr -d '\r' <"$MW_TMP/check.txt")"
done
# Kills that all fell between two saves would prove nothing about a kill during one.
[ "$midwrite" -gt 0 ] || mw_fail "none of the $trials kills landed in the middle of a save (no temporary file was left)"
mw_log "killtrials under Wine: trials=$trials midwrite=$midwrite broken=0"
