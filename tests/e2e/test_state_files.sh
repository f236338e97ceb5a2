#!/usr/bin/env bash
# The two state files: the game starts and plays with both missing and with binary garbage in
# both, and quitting writes neither of them. (End takes the same way out; the keyboard test
# presses it.)
source "$(dirname "$0")/lib.sh"
mw_prepare
MW_RUN_FROM="$MW_TMP/base"

# Plays 90 frames from MW_RUN_FROM, walking, and fails unless the run got into play and ended well.
play_from() {
  mw_demo "$MW_TMP/short.dem" --seed 5 --settings "$1" <<<"60 right
30"
  mw_run --timedemo "$MW_TMP/short.dem"
  [ "$MW_STATUS" = 0 ] || mw_fail "$2: status $MW_STATUS: $MW_ERR"
  [ "$(mw_summary frames)" = 90 ] || mw_fail "$2: played $(mw_summary frames) frames, not 90"
  [ "$(mw_summary knight)" != "360,360" ] || mw_fail "$2: the knight never walked"
}
fresh() { rm -rf "$MW_RUN_FROM"; cp -r "$MW_RUN_DIR" "$MW_RUN_FROM"; }

# 1. Both files missing: the reading error is reported, the defaults are used, nothing is written.
#    (A demo holds its own settings, so --seed runs read the settings file for real.)
fresh
rm -f "$MW_RUN_FROM/etc/st.000" "$MW_RUN_FROM/etc/sc.000"
mw_run --seed 5 --skip-intro --frames 30 --size 640x360
[ "$MW_STATUS" = 0 ] || mw_fail "missing files: status $MW_STATUS: $MW_ERR"
grep -q "File reading error" <<<"$MW_OUT" || mw_fail "no reading error reported for the missing files"
for f in st.000 sc.000; do
  [ ! -e "$MW_GAME_DIR/etc/$f" ] || mw_fail "quitting wrote etc/$f"
done
ls "$MW_GAME_DIR/etc" | grep -q '\.tmp$' && mw_fail "a temporary state file was left behind"
mw_log "missing state files: ran, reported, wrote nothing"

# 2. Binary garbage in both (every byte value, commas and zero bytes included): the game still
#    runs, and quitting leaves both files exactly as they were.
fresh
garbage() {
  local i h s=""
  for i in $(seq 0 255); do printf -v h '\\x%02x' $(( (i * 37 + $1) % 256 )); s+="$h"; done
  printf "$s"
}
{ garbage 1; garbage 2; } >"$MW_RUN_FROM/etc/st.000"
{ garbage 3; garbage 4; garbage 5; } >"$MW_RUN_FROM/etc/sc.000"
mw_run --seed 5 --skip-intro --frames 30 --size 640x360
[ "$MW_STATUS" = 0 ] || mw_fail "garbage files: status $MW_STATUS: $MW_ERR"
cmp -s "$MW_GAME_DIR/etc/st.000" "$MW_RUN_FROM/etc/st.000" || mw_fail "quitting changed etc/st.000"
cmp -s "$MW_GAME_DIR/etc/sc.000" "$MW_RUN_FROM/etc/sc.000" || mw_fail "quitting changed etc/sc.000"
play_from "1,0,0,1,0,0,1,0,1,3,0" "garbage files"
cmp -s "$MW_GAME_DIR/etc/sc.000" "$MW_RUN_FROM/etc/sc.000" || mw_fail "playing changed etc/sc.000"
mw_log "garbage state files: ran, quitting left both untouched"

# 3. The shipped files: quitting writes neither (compared byte for byte, times included).
fresh
printf '1,0,0,1,0,0,1,0,1,3,0' >"$MW_RUN_FROM/etc/st.000"
mw_run --seed 5 --skip-intro --frames 30 --size 640x360
for f in st sc; do
  cmp -s "$MW_GAME_DIR/etc/$f.000" "$MW_RUN_FROM/etc/$f.000" || mw_fail "quitting changed etc/$f.000"
done
[ -z "$(find "$MW_GAME_DIR/etc" -newer "$MW_GAME_DIR/.started")" ] || mw_fail "quitting rewrote a state file"
mw_log "valid state files: quitting wrote neither"
