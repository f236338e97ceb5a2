#!/usr/bin/env bash
# The options menu and the screens a run passes through, on a fixed seed and exact frames:
# Escape puts "options" in place of the room; Up from the first entry selects "exit", whose
# question Y answers by quitting with status 0; a seed typed into "seeded run" starts that seed's
# own run; Right on the volume rewrites etc/st.000 only when
# the menu closes; a death shows "you died", then the best times, then a new run's countdown.
source "$(dirname "$0")/lib.sh"
mw_prepare

# The screen of mw_demo is 640x360 at zoom 0.5: the room's 720 pixels fill the height and start
# at x = 140; the screen centre is (320, 180).

# Bounding box "W H X Y" (crop coordinates) of the white text in a crop "WxH+X+Y", or "0 0 0 0".
textbox() {
  convert "$1" -crop "$2" +repage -fx 'min(r, min(g, b)) > 0.6 ? 1 : 0' -trim \
    -format '%w %h %[fx:page.x] %[fx:page.y]' info: 2>/dev/null || echo "0 0 0 0"
}
# Pixels of a crop that look red (an answer box's fill): strong red, little green and blue.
reddish() { convert "$1" -crop "$2" +repage -fx 'r > 0.6 && g < 0.35 && b < 0.35 ? 1 : 0' \
  -format '%[fx:int(mean * w * h)]' info:; }
greenish() { convert "$1" -crop "$2" +repage -fx 'g > 0.6 && r < 0.5 && b < 0.5 ? 1 : 0' \
  -format '%[fx:int(mean * w * h)]' info:; }

# A line of white text across the middle of a band: about `min`..`max` pixels wide and centred
# on the screen's middle (x = 320) within 4 pixels. Prints its width.
centred_text() { # centred_text FILE BAND_TOP BAND_HEIGHT MIN MAX WHAT
  local w h x y
  read -r w h x y <<<"$(textbox "$1" "400x$3+120+$2")"
  [ "$w" -ge "$4" ] && [ "$w" -le "$5" ] || mw_fail "$6: text $w pixels wide in rows $2..$(($2 + $3)), not $4..$5"
  local mid=$((120 + x + w / 2))
  [ $((mid - 320)) -le 4 ] && [ $((320 - mid)) -le 4 ] || mw_fail "$6: text centred at x=$mid, not 320"
  echo "$w"
}

field() { tr ',' '\n' <"$1" | sed -n "${2}p"; }
written() { [ "$1" -nt "$MW_GAME_DIR/.started" ]; }

# ---- Escape, Up to "exit", Y ----------------------------------------------------------------------
mw_demo "$MW_TMP/exit.dem" --seed 3 <<'EOF'
at 5 escape
at 8 upPressed
at 12 space
at 20 keyY
200
EOF
mw_play "$MW_TMP/exit.dem" --shot 4:"$MW_TMP/play.png" --shot 6:"$MW_ARTIFACTS/screens-options.png" \
  --shot 14:"$MW_ARTIFACTS/screens-exit.png"
[ "$(mw_summary frames)" = 20 ] || mw_fail "Y on the exit question did not quit on its frame (frames=$(mw_summary frames))"
[ "$(mw_summary screen)" = exit ] || mw_fail "the game quit from '$(mw_summary screen)', not the exit question"
written "$MW_GAME_DIR/etc/sc.000" || mw_fail "quitting did not write the best times"
mw_log "Y on the exit question quit at frame 20 with status 0"

options="$MW_ARTIFACTS/screens-options.png"
# The title "options" (size 50, 25 pixels here) at the top, in place of the room.
title_w=$(centred_text "$options" 2 32 60 110 "the options title")
# (left of the labels, where the room's floor and walls were)
[ "$(mw_mean 150 60 100 260 "$MW_TMP/play.png")" -gt 10 ] || mw_fail "the room is not drawn before Escape"
[ "$(mw_mean 150 60 100 260 "$options")" -lt 3 ] || mw_fail "the room still shows under the options menu"
# Nineteen labels from y = 40 down, one empty line before "restart game": the last is "exit".
read -r w h x y <<<"$(textbox "$options" "200x305+260+35")"
[ "$y" -le 7 ] && [ $((y + h)) -ge 295 ] && [ $((y + h)) -le 305 ] ||
  mw_fail "the menu's labels span rows $((35 + y))..$((35 + y + h)), not 40..335"
mw_log "options shown: title $title_w pixels wide, labels down to row $((35 + y + h))"

exitq="$MW_ARTIFACTS/screens-exit.png"
exit_w=$(centred_text "$exitq" 130 40 20 55 "the exit question's title")
[ "$exit_w" -lt "$title_w" ] || mw_fail "the exit question shows a title as wide as the menu's"
[ "$(reddish "$exitq" 60x24+280+165)" -gt 60 ] || mw_fail "the exit question does not open on a red N"
[ "$(greenish "$exitq" 60x24+280+165)" -lt 10 ] || mw_fail "the exit question opens on Y"
mw_log "the exit question opened on N after Up from the first entry and Space"

# ---- "seeded run": 402 typed, confirmed, and the run is seed 402's own -----------------------------
# Up twice from the first entry reaches "seeded run"; Space opens its digits, 4 0 2 are typed, Space
# asks (opening on N) and Y starts the run at the end of frame 46. Ten frames into the new run
# Escape shows the options menu with the new seed at its foot. The process goes on to the demo's
# frame 60, so the new run ends on its own frame 14. (Frames of --shot count from the new run's
# start once it began: the picture of frame 13 is written twice, the new run's last.)
mw_demo "$MW_TMP/seeded.dem" --seed 3 <<'EOF'
at 5 escape
at 8 upPressed
at 20 upPressed
at 32 space
at 36 key4
at 38 key0
at 40 key2
at 42 space
at 46 keyY
at 56 escape
4
EOF
mw_play "$MW_TMP/seeded.dem" --shot 13:"$MW_TMP/own13.png" --shot 41:"$MW_ARTIFACTS/screens-seed.png" \
  --shot 44:"$MW_ARTIFACTS/screens-seed-question.png"
typed=$MW_SUMMARY
grep -qx 'seed 402' <<<"$MW_OUT" || mw_fail "the seeded run did not say its seed: $MW_OUT"
[ "$(mw_summary seed)" = 402 ] && [ "$(mw_summary frames)" = 14 ] && [ "$(mw_summary screen)" = options ] ||
  mw_fail "not seed 402's run, 14 frames in, menu open: $typed"
# The cursor waits on the empty slot after the three digits: a faint green box right of centre.
cursor=$(convert "$MW_ARTIFACTS/screens-seed.png" -crop 100x40+320+140 +repage -fx 'g > 0.2 && r < 0.15 ? 1 : 0' \
  -format '%[fx:int(mean * w * h)]' info:)
[ "$cursor" -gt 100 ] || mw_fail "no cursor box after the typed digits ($cursor green pixels)"
question="$MW_ARTIFACTS/screens-seed-question.png"
centred_text "$question" 130 30 120 170 'the seeded run question' >/dev/null
[ "$(reddish "$question" 120x30+260+160)" -gt 60 ] || mw_fail "the seeded run question does not open on a red N"
[ "$(greenish "$question" 120x30+260+160)" -lt 10 ] || mw_fail "the seeded run question opens on Y"
# The same menu on frame 10 of a demo of seed 402 from its start: the run the typed seed promises.
mw_demo "$MW_TMP/seed402.dem" --seed 402 <<'EOF'
at 10 escape
4
EOF
mw_play "$MW_TMP/seed402.dem" --shot 13:"$MW_ARTIFACTS/screens-seed402.png"
[ "$MW_SUMMARY" = "$typed" ] || mw_fail "the typed seed's run is not seed 402's: '$typed', not '$MW_SUMMARY'"
[ "$(mw_diff "$MW_TMP/own13.png" "$MW_ARTIFACTS/screens-seed402.png")" = 0.0000 ] ||
  mw_fail "the seeded run's menu looks other than seed 402's"
# Its seed line at the foot of the room is not seed 3's.
seedline() { convert "$1" -crop 200x16+220+335 +repage -threshold 50% -format '%#' info:; }
[ "$(seedline "$MW_TMP/own13.png")" != "$(seedline "$MW_ARTIFACTS/screens-options.png")" ] ||
  mw_fail "the menu's seed line reads as seed 3's"
mw_log "seeded run: 402 typed, asked on N, Y: the run and its menu are seed 402's"

# ---- Right on the volume, saved when the menu closes ------------------------------------------------
# Nine steps down from "hp bars" reach "volume" (a step every 12 frames at most), then Right.
script=$'at 5 escape\n'
for k in 0 1 2 3 4 5 6 7 8; do script+="at $((20 + 15 * k)) downPressed"$'\n'; done
script+=$'at 160 keyRight\nat 175 escape\n10\n'
mw_demo "$MW_TMP/volume.dem" --seed 3 --settings 1,0,0,1,0,0,1,1,0,5,0 <<<"$script"
mw_play "$MW_TMP/volume.dem" --frames 170 --shot 165:"$MW_ARTIFACTS/screens-volume.png"
[ "$(mw_summary screen)" = options ] || mw_fail "the volume run left the menu early"
written "$MW_GAME_DIR/etc/st.000" && mw_fail "the settings were written before the menu closed"
mw_play "$MW_TMP/volume.dem"
[ "$(mw_summary screen)" = play ] || mw_fail "Escape did not close the menu (screen=$(mw_summary screen))"
written "$MW_GAME_DIR/etc/st.000" || mw_fail "closing the menu after Right on the volume wrote no settings"
[ "$(field "$MW_GAME_DIR/etc/st.000" 10)" = 6 ] || mw_fail "volume saved as $(field "$MW_GAME_DIR/etc/st.000" 10), not 6"
mw_log "volume 5 -> 6 saved when the menu closed: $(cat "$MW_GAME_DIR/etc/st.000")"

# ---- A death: "you died", the best times, a new run -------------------------------------------------
# The knight falls on frame 30. The splash grows to the room's top in 164 frames (to frame 193);
# the list then ignores confirm for a second (a Space at 220 does nothing) and takes it at 260.
mw_demo "$MW_TMP/death.dem" --seed 3 <<'EOF'
at 220 space
at 260 space
220
EOF
mw_play "$MW_TMP/death.dem" --die-at 30 --shot 60:"$MW_ARTIFACTS/screens-died.png" \
  --shot 193:"$MW_TMP/d193.png" --shot 194:"$MW_TMP/d194.png" \
  --shot 240:"$MW_ARTIFACTS/screens-times.png" --shot 300:"$MW_ARTIFACTS/screens-newrun.png"
died="$MW_ARTIFACTS/screens-died.png"
centred_text "$died" 135 45 40 80 '"you"' >/dev/null
centred_text "$died" 182 48 50 100 '"died"' >/dev/null
[ "$(reddish "$died" 120x120+260+120)" -gt 20 ] || mw_fail "no blood splash behind \"you died\""
centred_text "$MW_TMP/d193.png" 182 48 50 100 '"died" on its last frame' >/dev/null
times="$MW_ARTIFACTS/screens-times.png"
centred_text "$MW_TMP/d194.png" 2 32 80 160 'the best times title right after the splash' >/dev/null
centred_text "$times" 2 32 80 160 'the best times title after a Space it ignored' >/dev/null
# The shipped table's ten times, size 40 (20 here), one every 22.5 pixels from y = 40.
read -r w h x y <<<"$(textbox "$times" "200x300+220+35")"
[ "$h" -ge 200 ] || mw_fail "the best times list is $h pixels tall, not ten lines"
countdown="$MW_ARTIFACTS/screens-newrun.png"
[ "$(greenish "$countdown" 100x100+270+130)" -gt 100 ] || mw_fail "no countdown after confirming the best times"

# The countdown's three seconds end at frame 440; the last frames are play on a fresh level 1.
[ "$(mw_summary screen)" = play ] || mw_fail "the new run is not in play by its end (screen=$(mw_summary screen))"
[ "$(mw_summary level)" = 1 ] && [ "$(mw_summary hp)" = 5 ] || mw_fail "the new run is not fresh: $MW_SUMMARY"
mw_log "death: you died, best times, then a new run's countdown"
