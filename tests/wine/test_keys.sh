#!/usr/bin/env bash
# The player's keys on Windows live in %APPDATA%\Mosswick\ky.000 beside the options: a start
# reads them (the help names J for the attack), "reset to defaults" on the controls screen writes
# the game's own keys there through the safe write, and the next start reads those back (the help
# names Space again).
source "$(dirname "$0")/winelib.sh"
mw_prepare
# A first short run, which makes the Wine prefix when this test is the first to need it.
mw_wine_run --seed 3 --skip-intro --frames 2 --size 640x360
[ "$MW_STATUS" = 0 ] || mw_fail "the first start: status $MW_STATUS: $MW_ERR"
mw_wine_fresh_state
own="$(mw_appdata)/Mosswick"
mkdir -p "$own"
# Attack on J (74), the rest the game's own.
printf 'mosswick-keys 1\nup,87,265,1,0\ndown,83,264,3,0\nleft,65,263,4,0\nright,68,262,2,0\nattack,74,0,7,12\ninventory,258,0,5,0\nmap,345,0,6,0\noptions,256,0,15,0\n' >"$own/ky.000"

# Options, up seven entries to "help", open it with the attack (recorded as space, whatever key).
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
# Options, up three times to "controls", open it, up twice to "reset to defaults", confirm, Y.
mw_demo "$MW_TMP/reset.dem" --seed 3 --size 1280x720 <<'EOF'
at 5 escape
at 10 upPressed
at 25 upPressed
at 40 upPressed
at 55 space
at 65 upPressed
at 80 upPressed
at 95 space
at 105 keyY
at 115 escape
at 125 escape
10
EOF
MW_WIN_RUN_FROM="$MW_TMP/from"
cp -r "$MW_WIN_RUN_DIR" "$MW_WIN_RUN_FROM"
cp "$MW_TMP/help.dem" "$MW_TMP/reset.dem" "$MW_WIN_RUN_FROM/"

# The attack's line of the help (the fifth, at 1280x720 from x 490, y 190), as a picture's hash.
attackline() { convert "$1" -crop "500x20+490+190" +repage -format '%#' info:; }

mw_wine_run --play help.dem --shot 123:help-j.png
[ "$MW_STATUS" = 0 ] || mw_fail "the help with J: status $MW_STATUS: $MW_ERR"
[ "$(mw_summary screen)" = help ] || mw_fail "the help demo ended on '$(mw_summary screen)'"
cp "$MW_WIN_GAME_DIR/help-j.png" "$MW_ARTIFACTS/wine-keys-help-j.png"
withJ=$(attackline "$MW_WIN_GAME_DIR/help-j.png")

mw_wine_run --play reset.dem
[ "$MW_STATUS" = 0 ] || mw_fail "the reset run: status $MW_STATUS: $MW_ERR"
grep -qx 'attack,32,0,7,12' <(tr -d '\r' <"$own/ky.000") || mw_fail "reset did not write the game's own keys: $(cat "$own/ky.000")"
ls "$own" | grep -q '\.tmp$' && mw_fail "a temporary file was left in $own"
mw_log "reset to defaults wrote %APPDATA%\\Mosswick\\ky.000"

mw_wine_run --play help.dem --shot 123:help-own.png
[ "$MW_STATUS" = 0 ] || mw_fail "the help after the reset: status $MW_STATUS: $MW_ERR"
cp "$MW_WIN_GAME_DIR/help-own.png" "$MW_ARTIFACTS/wine-keys-help-own.png"
[ "$(attackline "$MW_WIN_GAME_DIR/help-own.png")" != "$withJ" ] ||
  mw_fail "the help names the same attack key before and after the reset"
mw_log "the keys came back from %APPDATA%\\Mosswick after each restart"
