#!/usr/bin/env bash
# Start-up as a player meets it: the game finds its files from any folder, says in one line why it
# cannot open a window, refuses to start without its atlas and touches no state file then, plays
# on without a missing sound, track or shader, and never writes over a best-times file it could
# not read.
source "$(dirname "$0")/lib.sh"
mw_prepare
mw_display

# A fresh copy of the run folder at $MW_TMP/NAME, its state files dated long ago so that any
# write shows.
fresh_game() {
  local dir="$MW_TMP/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp -r "$MW_RUN_DIR"/. "$dir/"
  touch -d '2000-01-01 00:00' "$dir"/etc/*
  GAME="$dir"
}

# Runs $GAME/mosswick ARGS from the folder CWD; sets MW_STATUS, MW_OUT, MW_ERR and MW_SUMMARY as
# mw_run does.
run_from() {
  local cwd="$1"
  shift
  mw_log "mosswick $* (from $cwd)"
  set +e
  ( cd "$cwd" && exec timeout 400 "$GAME/mosswick" "$@" ) >"$MW_TMP/out.txt" 2>"$MW_TMP/err.txt"
  MW_STATUS=$?
  set -e
  MW_OUT=$(cat "$MW_TMP/out.txt")
  MW_ERR=$(grep -v '^ALSA lib' "$MW_TMP/err.txt" || true)
  MW_SUMMARY=$(grep '^summary ' "$MW_TMP/out.txt" | tail -n1 || true)
}

# The state files are as the run folder shipped them, unwritten.
state_untouched() {
  local f
  diff -r "$MW_RUN_DIR/etc" "$GAME/etc" >/dev/null || mw_fail "$1: the state files changed"
  for f in "$GAME"/etc/*; do
    [ "$(stat -c %Y "$f")" = "$(date -d '2000-01-01 00:00' +%s)" ] || mw_fail "$1: $f was written"
  done
}

lines() { grep -c . <<<"$1" || true; }

# ---- Found from anywhere -------------------------------------------------------------------------
# A short walk with a swing, played in the game's own folder and then from another one, named by
# relative paths from there: the same run, the same picture, and no word about missing files.
mw_demo "$MW_TMP/walk.dem" --seed 5 <<'EOF'
20 right
at 30 space
30
EOF
fresh_game home
run_from "$GAME" --play "$MW_TMP/walk.dem" --shot 60:"$MW_TMP/home60.png"
[ "$MW_STATUS" = 0 ] && [ -n "$MW_SUMMARY" ] || mw_fail "the walk ended with status $MW_STATUS: $MW_ERR"
[ -z "$MW_ERR" ] || mw_fail "the walk at home said: $MW_ERR"
home=$MW_SUMMARY
mkdir -p "$MW_TMP/elsewhere/deeper"
cp "$MW_TMP/walk.dem" "$MW_TMP/elsewhere/walk.dem"
run_from "$MW_TMP/elsewhere/deeper" --play ../walk.dem --shot 60:away60.png
[ "$MW_STATUS" = 0 ] || mw_fail "started from another folder: status $MW_STATUS: $MW_ERR"
[ -z "$MW_ERR" ] || mw_fail "started from another folder it said: $MW_ERR"
[ "$MW_SUMMARY" = "$home" ] || mw_fail "another run from elsewhere: '$MW_SUMMARY', not '$home'"
[ -f "$MW_TMP/elsewhere/deeper/away60.png" ] || mw_fail "the shot was not saved where it was asked for"
cmp -s "$MW_TMP/home60.png" "$MW_TMP/elsewhere/deeper/away60.png" || mw_fail "frame 60 differs when started elsewhere"
[ ! -e "$MW_TMP/elsewhere/deeper/etc" ] || mw_fail "state files were made in the folder it was started from"
cp "$MW_TMP/home60.png" "$MW_ARTIFACTS/startup-from-elsewhere60.png"
mw_log "from another folder: the same run and picture, files found"

# ---- No display ----------------------------------------------------------------------------------
fresh_game nodisplay
( unset DISPLAY; run_from "$GAME" --frames 5 --size 640x360; echo "$MW_STATUS" >"$MW_TMP/status" )
MW_STATUS=$(cat "$MW_TMP/status")
MW_ERR=$(grep -v '^ALSA lib' "$MW_TMP/err.txt" || true)
[ "$MW_STATUS" != 0 ] || mw_fail "without a display the game claimed success"
[ "$MW_STATUS" -lt 128 ] || mw_fail "without a display the game died of signal $((MW_STATUS - 128))"
[ "$(lines "$MW_ERR")" = 1 ] || mw_fail "without a display: expected one line, got: $MW_ERR"
grep -q '^mosswick: cannot open a window: .*DISPLAY' <<<"$MW_ERR" || mw_fail "without a display it said: $MW_ERR"
state_untouched "no display"
mw_log "no display: '$MW_ERR', status $MW_STATUS"

# ---- The atlas missing or cut short: fatal, and no state file touched ---------------------------
for damage in missing cut; do
  fresh_game "atlas-$damage"
  if [ "$damage" = missing ]; then
    rm "$GAME/img/imgs.png"
    want="is missing"
  else
    head -c "$(( $(stat -c %s "$MW_RUN_DIR/img/imgs.png") / 2 ))" "$MW_RUN_DIR/img/imgs.png" >"$GAME/img/imgs.png"
    want="is cut off"
  fi
  run_from "$GAME" --frames 30 --size 640x360
  [ "$MW_STATUS" = 1 ] || mw_fail "atlas $damage: status $MW_STATUS"
  [ "$(lines "$MW_ERR")" = 1 ] || mw_fail "atlas $damage: expected one line, got: $MW_ERR"
  [ "$MW_ERR" = "mosswick: cannot start: the sprite atlas $GAME/img/imgs.png $want" ] ||
    mw_fail "atlas $damage said: $MW_ERR"
  [ -z "$MW_SUMMARY" ] || mw_fail "atlas $damage: a run was played"
  state_untouched "atlas $damage"
done
mw_log "atlas missing or cut short: one line, status 1, nothing written"

# ---- A sound, a track and a shader gone: warned about, and the same run plays on -----------------
fresh_game damaged
rm "$GAME/audio/7.ogg"
head -c 5000 "$MW_RUN_DIR/audio/2.ogg" >"$GAME/audio/2.ogg"
rm "$GAME/shaders/bloom.fs"
run_from "$GAME" --play "$MW_TMP/walk.dem" --shot 60:"$MW_TMP/damaged60.png"
[ "$MW_STATUS" = 0 ] || mw_fail "with damaged files: status $MW_STATUS: $MW_ERR"
[ "$MW_SUMMARY" = "$home" ] || mw_fail "with damaged files the run went elsewhere: '$MW_SUMMARY'"
[ "$(lines "$MW_ERR")" = 3 ] || mw_fail "expected three warnings, got: $MW_ERR"
for said in "$GAME/shaders/bloom.fs is missing; bloom is off" \
            "$GAME/audio/2.ogg is cut off; playing on without that music" \
            "$GAME/audio/7.ogg is missing; playing on without that sound"; do
  grep -qxF "mosswick: $said" <<<"$MW_ERR" || mw_fail "no warning '$said' in: $MW_ERR"
done
cmp -s "$MW_TMP/home60.png" "$MW_TMP/damaged60.png" && mw_fail "frame 60 is bloomed without the bloom shader"
cp "$MW_TMP/damaged60.png" "$MW_ARTIFACTS/startup-without-bloom60.png"
mw_log "damaged sound, track and shader: three warnings, the same run"

# ---- Quitting through the menu never writes over a best-times file it could not read ------------
# Options, up to the last entry ("exit"), choose it, answer yes; then frames that never come.
mw_demo "$MW_TMP/quit.dem" --seed 5 <<'EOF'
at 10 escape
at 20 upPressed
at 30 space
at 40 keyY
20
EOF
# The same quit with a sound file: it saves the table, so the other case shows a refusal.
fresh_game quit-readable
run_from "$GAME" --play "$MW_TMP/quit.dem"
[ "$MW_STATUS" = 0 ] || mw_fail "quitting: status $MW_STATUS: $MW_ERR"
[ "$(mw_summary frames)" = 40 ] || mw_fail "the menu's exit did not end the run at frame 40: $MW_SUMMARY"
[ "$(stat -c %Y "$GAME/etc/sc.000")" != "$(date -d '2000-01-01 00:00' +%s)" ] ||
  mw_fail "quitting through the menu did not save the best times"
cmp -s "$MW_RUN_DIR/etc/sc.000" "$GAME/etc/sc.000" || mw_fail "quitting changed the best times"

fresh_game quit-unreadable
ln -sfn sc.000 "$GAME/etc/sc.000"  # a link to itself: there, and never readable
run_from "$GAME" --play "$MW_TMP/quit.dem"
[ "$MW_STATUS" = 0 ] || mw_fail "quitting with an unreadable table: status $MW_STATUS: $MW_ERR"
[ "$(mw_summary frames)" = 40 ] || mw_fail "the menu's exit did not end the run at frame 40: $MW_SUMMARY"
grep -qF "File reading error open etc/sc.000: Too many levels of symbolic links (the file is kept as it is)" <<<"$MW_OUT" ||
  mw_fail "the unreadable table was not reported: $MW_OUT"
grep -qxF "etc/sc.000 not written: it could not be read at start" <<<"$MW_OUT" ||
  mw_fail "the refused save was not reported: $MW_OUT"
[ "$(readlink "$GAME/etc/sc.000")" = sc.000 ] || mw_fail "the unreadable best-times file was written over"
mw_log "an unreadable best-times file survives quitting through the menu"
