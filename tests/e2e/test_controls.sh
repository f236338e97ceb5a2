#!/usr/bin/env bash
# Changing a key through the controls screen on the real keyboard (xdotool): attack moves from
# Space to J, the keys file keeps it, and after a restart J starts the game and swings the sword
# while Space does nothing. The run with J was recorded; its demo holds the attack, not the key,
# so it replays to the same end with the game's own keys. The help names J.
source "$(dirname "$0")/lib.sh"
mw_prepare
rm -f "$MW_TMP/etc/ky.000"

# ---- On the controls screen: options, up three times to "controls", down four to attack, J ---
mw_start --seed 11 --size 640x360
xdotool mousemove --window "$MW_WIN" 320 180
mw_wait_for "the intro" 120 mw_drawn controls-intro
press() { mw_key "$1" 0.15; sleep "${2:-1}"; }  # a press, then time for the menu's delay to run out
press Escape
for k in Up Up Up; do press "$k"; done
press space
for k in Down Down Down Down; do press "$k"; done
press space
mw_shot controls-waiting >/dev/null
press j
mw_shot controls-bound >/dev/null
bound() { grep -qx 'attack,74,0,7,12' "$MW_TMP/etc/ky.000" 2>/dev/null; }
mw_wait_for "attack bound to J in etc/ky.000" 20 bound
head -n1 "$MW_TMP/etc/ky.000" | grep -qx 'mosswick-keys 1' || mw_fail "the keys file has no name line"
press Escape
press Escape
mw_stop
mw_log "attack is on J: $(grep attack "$MW_TMP/etc/ky.000")"

# ---- After a restart: J starts the run, then swings; the run is recorded -----------------------
mw_start --seed 11 --size 640x360 --record "$MW_TMP/j.dem"
xdotool mousemove --window "$MW_WIN" 320 180
heart_red() {
  local r g b
  read -r r g b < <(mw_pixel 510 26) || true
  [ "$r" -gt 150 ] && [ "$g" -lt 100 ] && [ "$b" -lt 110 ]
}
in_play() {
  mw_shot controls-poll >/dev/null
  heart_red && return 0
  mw_key j 0.1
  return 1
}
mw_wait_for "the intro" 120 mw_drawn controls-intro2
mw_wait_for "play to start with J after the countdown" 300 in_play
sleep 1
press space 1.5
press j 1.5
mw_stop
[ "$MW_GAME_STATUS" = 0 ] || mw_fail "End: exit status $MW_GAME_STATUS"
recorded=$(grep '^summary ' "$MW_TMP/game.log") || mw_fail "the recorded run printed no summary"

# The frames of the demo that hold an attack: the last one is J's swing in play. Space, pressed a
# second and a half before, is no attack key any more and left no trace.
swing=$(awk 'NR > 7 && $1 != "end" { n = $1 + 0; for (i = 2; i <= NF; i++) if ($i == "space") last = f + 1; f += n }
             END { print last + 0 }' "$MW_TMP/j.dem")
[ "$swing" -gt 0 ] || mw_fail "the demo recorded with J holds no attack"
grep -qw 'escape\|tab' "$MW_TMP/j.dem" && mw_fail "Space was recorded as something else"
mw_log "J recorded as the attack on frame $swing"

# Replayed with the game's own keys (the run folder has no keys file): the same end.
mw_play "$MW_TMP/j.dem" --shot "$((swing + 4)):$MW_ARTIFACTS/controls-swing.png"
[ "$MW_SUMMARY" = "$recorded" ] || mw_fail "the J demo replays to '$MW_SUMMARY', not '$recorded'"
# The same run without that one press: the only difference round the knight is the swing.
awk -v at="$swing" 'NR > 7 && $1 != "end" { first = f + 1; f += $1 + 0
                      if (first == at) { line = $1; for (i = 2; i <= NF; i++) if ($i != "space") line = line " " $i; print line; next } }
                    { print }' "$MW_TMP/j.dem" >"$MW_TMP/noswing.dem"
mw_play "$MW_TMP/noswing.dem" --shot "$((swing + 4)):$MW_TMP/noswing.png"
# The knight's box on screen: room (336..384, 336..384) at zoom 0.5 from x 140.
convert "$MW_TMP/noswing.png" -crop 60x60+290+150 +repage "$MW_TMP/k0.png"
convert "$MW_ARTIFACTS/controls-swing.png" -crop 60x60+290+150 +repage "$MW_TMP/k1.png"
changed=$(compare -metric AE -fuzz 15% "$MW_TMP/k0.png" "$MW_TMP/k1.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 40 ] || mw_fail "the knight did not swing on J's frame ($changed pixels changed)"
mw_log "the J demo replays to the recorded end; the knight swings on frame $swing ($changed pixels)"

# ---- The help names the keys as bound ------------------------------------------------------------
# Options, up seven entries to "help", open it (the attack key confirms: recorded as space).
mw_demo "$MW_TMP/help.dem" --seed 3 --size 1280x720 <<'EOF'
at 5 escape
at 10 upPressed
at 25 upPressed
at 40 upPressed
at 55 upPressed
at 70 upPressed
at 85 upPressed
at 100 upPressed
at 115 space
10
EOF
mw_play "$MW_TMP/help.dem" --shot "123:$MW_TMP/help-own.png"
[ "$(mw_summary screen)" = help ] || mw_fail "the help demo ended on '$(mw_summary screen)', not the help"
MW_RUN_FROM="$MW_TMP/keys-run"
cp -r "$MW_RUN_DIR" "$MW_RUN_FROM"
cp "$MW_TMP/etc/ky.000" "$MW_RUN_FROM/etc/ky.000"
mw_play "$MW_TMP/help.dem" --shot "123:$MW_ARTIFACTS/controls-help-j.png"
# The attack's line (the fifth) differs, and only the lines that name it: the goals do not.
# At 1280x720 the room is drawn at zoom 1 from x 280: the lines start at x 496, the first at y 80,
# then every 22 pixels, with one more such gap before the controls.
line() { convert "$1" -crop "500x20+490+$2" +repage -format '%#' info:; }
[ "$(line "$MW_TMP/help-own.png" 80)" = "$(line "$MW_ARTIFACTS/controls-help-j.png" 80)" ] ||
  mw_fail "the help's goals changed with the keys"
[ "$(line "$MW_TMP/help-own.png" 190)" != "$(line "$MW_ARTIFACTS/controls-help-j.png" 190)" ] ||
  mw_fail "the help's attack line did not change with the keys"
mw_log "the help names the keys as bound"
