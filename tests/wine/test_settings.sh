#!/usr/bin/env bash
# The player's options on Windows live in %APPDATA%\Mosswick, whatever XDG variables Wine passes
# through from the host: a first start fills that folder from the shipped files, an option
# changed in play is saved there when the menu closes, and the next start reads it back.
source "$(dirname "$0")/winelib.sh"
mw_prepare
mw_wine_fresh_state
own="$(mw_appdata)/Mosswick"
export XDG_DATA_HOME="$MW_TMP/xdg" XDG_CONFIG_HOME="$MW_TMP/xdg-config"

# Nine steps down from "hp bars" reach "volume", then Right, then Escape closes the menu.
script=$'at 5 escape\n'
for k in 0 1 2 3 4 5 6 7 8; do script+="at $((20 + 15 * k)) downPressed"$'\n'; done
script+=$'at 160 keyRight\nat 175 escape\n10\n'
mw_demo "$MW_TMP/volume.dem" --seed 3 --settings 1,0,0,1,0,0,1,1,0,5,0 <<<"$script"
MW_WIN_RUN_FROM="$MW_TMP/from"
cp -r "$MW_WIN_RUN_DIR" "$MW_WIN_RUN_FROM"
cp "$MW_TMP/volume.dem" "$MW_WIN_RUN_FROM/volume.dem"
mw_wine_run --play volume.dem
[ "$MW_STATUS" = 0 ] || mw_fail "the volume run: status $MW_STATUS: $MW_ERR"
[ -f "$own/st.000" ] || mw_fail "no settings in $own: $(ls -la "$own" 2>&1)"
[ -f "$own/sc.000" ] || mw_fail "the first start did not copy the shipped best times into $own"
cmp -s "$own/sc.000" "$MW_WIN_RUN_DIR/etc/sc.000" || mw_fail "the best times in $own are not the shipped ones"
saved=$(cat "$own/st.000")
[ "$(cut -d, -f10 <<<"$saved")" = 6 ] || mw_fail "volume saved as '$saved', not with 6 in field 10"
cmp -s "$MW_WIN_GAME_DIR/etc/st.000" "$MW_WIN_RUN_DIR/etc/st.000" || mw_fail "the game wrote beside itself"
# (Wine's sound client keeps its own files under XDG_CONFIG_HOME; the game's would be mosswick/.)
[ -z "$(find "$MW_TMP/xdg" "$MW_TMP/xdg-config" -iname 'mosswick*' 2>/dev/null)" ] || mw_fail "the Windows game wrote under the XDG folders"
ls "$own" | grep -q '\.tmp$' && mw_fail "a temporary file was left in $own"
mw_log "volume 5 -> 6 saved in %APPDATA%\\Mosswick: $saved"

# The next start reads it: a run recorded now holds the saved options.
mw_wine_run --seed 3 --skip-intro --frames 5 --size 640x360 --record again.dem
[ "$MW_STATUS" = 0 ] || mw_fail "the second start: status $MW_STATUS: $MW_ERR"
recorded=$(tr -d '\r' <"$MW_WIN_GAME_DIR/again.dem" | awk '$1 == "settings" { print $2 }')
# Field 7 (pad use) is saved but always starts on, as on Linux; every other field comes back.
[ "$(cut -d, -f1-6,8- <<<"$recorded")" = "$(cut -d, -f1-6,8- <<<"$saved")" ] ||
  mw_fail "the second start played with '$recorded', not the saved '$saved'"
mw_log "the next start came back with $recorded"
