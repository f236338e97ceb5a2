#!/usr/bin/env bash
# The two state files: the game starts and runs with both missing and with binary garbage in both,
# and End quits without writing either of them.
source "$(dirname "$0")/lib.sh"

# Starts the game on the prepared folder, lets it run past the intro cards, quits with End.
run_and_quit() {
  local name="$1"
  mw_start
  mw_wait_for "something drawn on screen ($name)" 60 mw_drawn "state-$name-start"
  sleep 4
  mw_alive || mw_fail "the game left on its own ($name)"
  mw_wait_for "frames still drawn ($name)" 30 mw_drawn "state-$name-running"
  mw_stop
  [ "$MW_GAME_STATUS" = "0" ] || mw_fail "exit status $MW_GAME_STATUS ($name)"
}

# Back to a fresh folder and display for the next case.
fresh() {
  mw_cleanup
  MW_TMP="" MW_XVFB_PID="" MW_GAME_PID="" MW_WIN=""
  mw_prepare
}

# 1. Both files missing: the reading error is reported, the defaults are used, nothing is written.
mw_prepare
rm -f "$MW_TMP/etc/st.000" "$MW_TMP/etc/sc.000"
run_and_quit missing
grep -q "File reading error" "$MW_TMP/game.log" || mw_fail "no reading error reported for the missing files"
for f in st.000 sc.000; do
  [ ! -e "$MW_TMP/etc/$f" ] || mw_fail "End wrote etc/$f"
done
ls "$MW_TMP/etc" | grep -q '\.tmp$' && mw_fail "a temporary state file was left behind"
mw_log "missing state files: ran, reported, wrote nothing"

# 2. Binary garbage in both (every byte value, commas and zero bytes included): the game still
#    runs, and End leaves both files exactly as they were.
fresh
garbage() {
  local i h s=""
  for i in $(seq 0 255); do printf -v h '\\x%02x' $(( (i * 37 + $1) % 256 )); s+="$h"; done
  printf "$s"
}
{ garbage 1; garbage 2; } >"$MW_TMP/etc/st.000"
{ garbage 3; garbage 4; garbage 5; } >"$MW_TMP/etc/sc.000"
cp "$MW_TMP/etc/st.000" "$MW_TMP/st.before"
cp "$MW_TMP/etc/sc.000" "$MW_TMP/sc.before"
run_and_quit garbage
cmp -s "$MW_TMP/etc/st.000" "$MW_TMP/st.before" || mw_fail "End changed etc/st.000"
cmp -s "$MW_TMP/etc/sc.000" "$MW_TMP/sc.before" || mw_fail "End changed etc/sc.000"
mw_log "garbage state files: ran, End left both untouched"

# 3. The shipped files: End writes neither (compared byte for byte, times included).
fresh
cp -p "$MW_TMP/etc/sc.000" "$MW_TMP/sc.before"
printf '1,0,0,1,0,0,1,0,1,3,0' >"$MW_TMP/etc/st.000"
cp -p "$MW_TMP/etc/st.000" "$MW_TMP/st.before"
run_and_quit shipped
for f in st sc; do
  cmp -s "$MW_TMP/etc/$f.000" "$MW_TMP/$f.before" || mw_fail "End changed etc/$f.000"
  [ "$(stat -c %Y "$MW_TMP/etc/$f.000")" = "$(stat -c %Y "$MW_TMP/$f.before")" ] || mw_fail "End rewrote etc/$f.000"
done
mw_log "valid state files: End wrote neither"
