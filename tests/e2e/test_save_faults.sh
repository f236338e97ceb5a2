#!/usr/bin/env bash
# Saves that cannot be written: a full disk and a read-only etc/ (made by the mw_faultfs preload,
# so no root is needed). Each failed save prints one line naming the file, the run plays on to
# the same end as a run whose saves succeed, and the old files stay whole byte for byte.
source "$(dirname "$0")/lib.sh"
: "${MW_FAULTFS:?MW_FAULTFS must name the built mw_faultfs library}"
mw_prepare
MW_RUN_FROM="$MW_TMP/base"
cp -r "$MW_RUN_DIR" "$MW_RUN_FROM"
printf '1,0,0,1,0,0,1,1,0,2,0' >"$MW_RUN_FROM/etc/st.000"
printf '300,360,420,480,540,600,720,840,960,1200' >"$MW_RUN_FROM/etc/sc.000"

# Two settings saves and one best-times save, then a walk. Going up from the first entry of the
# options menu wraps round to exit, seeded run, controls, hard-core, then reset times.
mw_demo "$MW_TMP/saves.dem" --seed 5 --settings "1,0,0,1,0,0,1,1,0,2,0" <<'EOF2'
at 2 escape
at 5 space
at 8 escape
at 12 escape
at 15 upPressed
at 30 upPressed
at 45 upPressed
at 60 upPressed
at 75 upPressed
at 90 space
at 95 keyY
at 100 escape
80 right
20
EOF2

# The same demo with working saves: both files change, which shows that the demo saves.
mw_play "$MW_TMP/saves.dem"
good=$MW_SUMMARY
# (no pad is connected, so the pad field is saved off)
[ "$(cat "$MW_GAME_DIR/etc/st.000")" = "0,0,0,1,0,0,0,1,0,2,0" ] || mw_fail "the hp bars change was not saved"
[ "$(cat "$MW_GAME_DIR/etc/sc.000")" = "600,600,600,600,600,600,600,600,600,600" ] || mw_fail "the reset was not saved"

for fault in full readonly; do
  MW_FAULT=$fault MW_FAULT_DIR="$MW_TMP/run$((MW_RUNS + 1))/etc" LD_PRELOAD="$MW_FAULTFS" mw_play "$MW_TMP/saves.dem"
  [ "$MW_SUMMARY" = "$good" ] || mw_fail "$fault: the run ended elsewhere: '$MW_SUMMARY', not '$good'"
  for f in st sc; do
    cmp -s "$MW_GAME_DIR/etc/$f.000" "$MW_RUN_FROM/etc/$f.000" || mw_fail "$fault: etc/$f.000 changed"
  done
  ls "$MW_GAME_DIR/etc" | grep -q '\.tmp$' && mw_fail "$fault: a temporary file was left in etc/"
  st=$(grep -c 'st\.000' <<<"$MW_OUT" || true)
  sc=$(grep -c 'sc\.000' <<<"$MW_OUT" || true)
  [ "$st" = 2 ] && [ "$sc" = 1 ] || mw_fail "$fault: expected one line for each of three failed saves, got: $MW_OUT"
  mw_log "$fault: $(grep 'st\.000' <<<"$MW_OUT" | head -n1)"
done

# ---- A kept run that cannot be written -------------------------------------------------------------
# Put aside by --putaside-at: one line names the kept file, the exit status says a file was not
# written, and an older kept run stays whole.
KEPT_BASE="$MW_RUN_FROM"
printf 'an older kept run' >"$KEPT_BASE/etc/rn.000"
for fault in full readonly; do
  MW_FAULT=$fault MW_FAULT_DIR="$MW_TMP/run$((MW_RUNS + 1))/etc" LD_PRELOAD="$MW_FAULTFS" \
    mw_run --play "$MW_TMP/saves.dem" --putaside-at 110
  [ "$MW_STATUS" = 1 ] || mw_fail "$fault: a kept run that could not be written ended with status $MW_STATUS"
  [ "$(grep -c 'rn\.000' <<<"$MW_ERR")" = 1 ] || mw_fail "$fault: expected one line about rn.000, got: $MW_ERR"
  [ "$(cat "$MW_GAME_DIR/etc/rn.000")" = "an older kept run" ] || mw_fail "$fault: the older kept run changed"
  ls "$MW_GAME_DIR/etc" | grep -q '\.tmp$' && mw_fail "$fault: a temporary file was left in etc/"
  mw_log "$fault: $(grep 'rn\.000' <<<"$MW_ERR")"
done
rm "$KEPT_BASE/etc/rn.000"

# Leaving through the menu: the exit question's Y cannot keep the run, so the screen says why in
# one line and asks to quit without it. N stays in the run; Y leaves. (--continue with no kept
# run lets this demo keep its run as a player's would.)
mw_demo "$MW_TMP/leave.dem" --seed 5 --invincible <<'EOF2'
20 right
at 30 escape
at 35 upPressed
at 40 space
at 45 keyY
at 55 keyN
at 60 space
at 65 keyY
at 75 keyY
10
EOF2
MW_FAULT=readonly MW_FAULT_DIR="$MW_TMP/run$((MW_RUNS + 1))/etc" LD_PRELOAD="$MW_FAULTFS" \
  mw_run --play "$MW_TMP/leave.dem" --continue --shot 50:"$MW_ARTIFACTS/keptrun-failed.png"
[ "$MW_STATUS" = 0 ] || mw_fail "leaving without the run ended with status $MW_STATUS: $MW_ERR"
[ "$(mw_summary frames)" = 75 ] || mw_fail "the game left at frame $(mw_summary frames), not on the second Y at 75"
[ "$(grep -c 'the run could not be kept' <<<"$MW_ERR")" = 2 ] || mw_fail "expected a line for each failed keep: $MW_ERR"
[ -e "$MW_GAME_DIR/etc/rn.000" ] && mw_fail "a kept run was written into a read-only folder"
# The question's red line: the failed keep said on screen, above the N and Y boxes.
red=$(convert "$MW_ARTIFACTS/keptrun-failed.png" -crop 360x30+140+90 +repage -fx '(r > 0.5 && g < 0.3) ? 1 : 0' \
  -format '%[fx:int(w*h*mean)]' info:)
[ "$red" -gt 30 ] || mw_fail "the failed keep's line is not on screen ($red red pixels)"
mw_log "a failed keep: said on screen and on standard error; N stayed, Y left without the run"
