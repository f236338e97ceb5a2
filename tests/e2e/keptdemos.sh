# The put-aside tables' demos, one script for Linux and Windows alike, written into $MW_TMP:
# stage.dem, shop.dem and final.dem. Sourced after lib.sh (or the Wine tests' winelib.sh).
mw_kept_demos() {
  # The knight runs right through the bonus stage (seed 4, as the items test plays it).
  mw_demo "$MW_TMP/stage.dem" --seed 4 --invincible <<'EOF'
75 right
245
EOF
  # Seed 9 has the shop up and to the left of the start: in through its door, then a second inside.
  mw_demo "$MW_TMP/shop.dem" --seed 9 --invincible <<'EOF'
50 left
31 up
60
EOF
  # The final level: a few steps and swings in the bosses' room.
  mw_demo "$MW_TMP/final.dem" --seed 2 --level 6 --invincible <<'EOF'
40 up
at 50 space
30 left
at 100 space
60 right
at 170 space
60
EOF
}
