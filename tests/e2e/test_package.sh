#!/usr/bin/env bash
# The Debian package as a player gets it: cpack builds it, it unpacks into a scratch root, and the
# game installed there starts the way the menu entry starts it, from another folder, with a home of
# its own. It finds its files in ../share/mosswick, copies the shipped options and best times into
# the player's data folder, draws the same frames as the game in the build folder, carries one
# version in its title, --version, the package and the metainfo, and writes nothing into the
# installed files. The package names every library the running game loads.
source "$(dirname "$0")/lib.sh"
: "${MW_BUILD_DIR:?MW_BUILD_DIR must name the build folder}"
mw_prepare
mw_display

# ---- Build and unpack ------------------------------------------------------------------------------
mw_log "building the package"
cpack -G DEB --config "$MW_BUILD_DIR/CPackConfig.cmake" -B "$MW_TMP/pkg" >"$MW_TMP/cpack.log" 2>&1 ||
  { tail -n 30 "$MW_TMP/cpack.log" >&2; mw_fail "cpack could not build the package"; }
debs=("$MW_TMP"/pkg/mosswick_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || mw_fail "expected one mosswick_*.deb, found: ${debs[*]}"
DEB=${debs[0]}
ROOT="$MW_TMP/root"
dpkg-deb -x "$DEB" "$ROOT" || mw_fail "dpkg-deb could not unpack $DEB"
field() { dpkg-deb -f "$DEB" "$1"; }
mw_log "$(basename "$DEB"): Depends: $(field Depends); Recommends: $(field Recommends)"

SHARE="$ROOT/usr/share"
APP=example.mosswick.Mosswick
for f in usr/bin/mosswick usr/share/mosswick/img/imgs.png usr/share/mosswick/etc/st.000 \
  usr/share/mosswick/etc/sc.000 usr/share/mosswick/shaders/bloom.fs usr/share/applications/$APP.desktop \
  usr/share/metainfo/$APP.metainfo.xml usr/share/doc/mosswick/copyright; do
  [ -s "$ROOT/$f" ] || mw_fail "the package lacks $f"
done
[ "$(ls "$SHARE/mosswick/audio" | wc -l)" = "$(ls "$MW_RUN_DIR/audio" | wc -l)" ] ||
  mw_fail "the package holds $(ls "$SHARE/mosswick/audio" | wc -l) sound files, the game has $(ls "$MW_RUN_DIR/audio" | wc -l)"
for side in 64 128 256; do
  icon="$SHARE/icons/hicolor/${side}x${side}/apps/$APP.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${side}x${side}" ] || mw_fail "no ${side}x${side} icon at $icon"
done

# ---- One version and one license everywhere ------------------------------------------------------
VERSION=$("$MW_RUN_DIR/mosswick" --version | sed -n 's/^mosswick //p')
[ -n "$VERSION" ] || mw_fail "mosswick --version printed no version"
[ "$("$ROOT/usr/bin/mosswick" --version)" = "mosswick $VERSION" ] || mw_fail "the installed game gives another version"
[ "$(field Version)" = "$VERSION" ] || mw_fail "the package is version $(field Version), the game $VERSION"
META="$SHARE/metainfo/$APP.metainfo.xml"
grep -q "<release version=\"$VERSION\"" "$META" || mw_fail "the metainfo's release is not $VERSION"
grep -q '<project_license>Zlib</project_license>' "$META" || mw_fail "the metainfo names another license"
grep -q '^License: Zlib$' "$SHARE/doc/mosswick/copyright" || mw_fail "the package's copyright names another license"
grep -q 'Copyright (c) [0-9]* Mosswick developers' "$SHARE/doc/mosswick/copyright" || mw_fail "the copyright names no holder"
appstreamcli validate --no-net "$META" >"$MW_TMP/appstream.log" 2>&1 ||
  { cat "$MW_TMP/appstream.log" >&2; mw_fail "the metainfo does not validate"; }
DESKTOP="$SHARE/applications/$APP.desktop"
desktop-file-validate "$DESKTOP" || mw_fail "the desktop entry does not validate"
EXEC=$(sed -n 's/^Exec=//p' "$DESKTOP")
[ "$(sed -n 's/^Icon=//p' "$DESKTOP")" = "$APP" ] || mw_fail "the desktop entry's icon is not $APP"
[ -x "$ROOT/usr/bin/$EXEC" ] || mw_fail "the desktop entry runs '$EXEC', which the package does not install"

# ---- The installed game, started as the menu starts it -------------------------------------------
# A walk with a swing, long enough to read the window's title while it plays.
mw_demo "$MW_TMP/walk.dem" --seed 5 <<'EOF2'
20 right
at 30 space
90
EOF2
mw_play "$MW_TMP/walk.dem" --shot 60:"$MW_TMP/built60.png"
BUILT=$MW_SUMMARY
(cd "$ROOT" && find . -type f -exec md5sum {} + | sort) >"$MW_TMP/root.before"
export HOME="$MW_TMP/home"
unset XDG_DATA_HOME
mkdir -p "$HOME" "$MW_TMP/elsewhere"
( cd "$MW_TMP/elsewhere" && LD_DEBUG=files LD_DEBUG_OUTPUT="$MW_TMP/ld" exec timeout 120 "$ROOT/usr/bin/$EXEC" \
    --play "$MW_TMP/walk.dem" --shot 60:"$MW_TMP/installed60.png" ) >"$MW_TMP/out.txt" 2>"$MW_TMP/game.log" &
GAME=$!
title=""
for _ in $(seq 1 600); do
  title=$(xdotool search --name '^MOSSWICK' getwindowname 2>/dev/null | head -n1 || true)
  [ -n "$title" ] || ! kill -0 "$GAME" 2>/dev/null && break
  sleep 0.1
done
set +e; wait "$GAME"; status=$?; set -e
err=$(grep -v '^ALSA lib' "$MW_TMP/game.log" || true)
[ "$status" = 0 ] || mw_fail "the installed game ended with status $status: $err"
[ -z "$err" ] || mw_fail "the installed game said: $err"
[ "$title" = "MOSSWICK - https://mosswick.example - version $VERSION" ] || mw_fail "the window was titled '$title'"
[ "$(grep '^summary ' "$MW_TMP/out.txt")" = "$BUILT" ] || mw_fail "the installed game played another run: $(grep '^summary ' "$MW_TMP/out.txt")"
cmp -s "$MW_TMP/built60.png" "$MW_TMP/installed60.png" || mw_fail "the installed game drew frame 60 differently"
[ "$(convert "$MW_TMP/installed60.png" -colorspace Gray -format "%[fx:int(255*maxima)]" info:)" -gt 40 ] ||
  mw_fail "the installed game's frame 60 is black"
cp "$MW_TMP/installed60.png" "$MW_ARTIFACTS/package-installed60.png"
OWN="$HOME/.local/share/mosswick"
for f in st.000 sc.000; do
  cmp -s "$OWN/$f" "$SHARE/mosswick/etc/$f" || mw_fail "$OWN/$f is not the shipped $f"
done
[ "$(stat -c %a "$OWN")" = 700 ] || mw_fail "$OWN is not private to the player"
[ ! -e "$MW_TMP/elsewhere/etc" ] || mw_fail "state files were made in the folder the game was started from"
(cd "$ROOT" && find . -type f -exec md5sum {} + | sort) | cmp -s - "$MW_TMP/root.before" ||
  mw_fail "the game wrote into its installed files"
mw_log "installed game: version $VERSION, its own files found, state in $OWN"

# The libraries the game links must be in Depends; those it opens itself may be recommended or
# suggested (it plays on without sound).
deps=$(field Depends | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/ //g')
all=$(printf '%s\n%s\n%s' "$deps" "$(field Recommends)" "$(field Suggests)" | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/ //g')
# Each library the game loaded by name, with how it came and where the loader finds it; then the
# packages owning those files, asked of dpkg at once (it may know a file under /lib or /usr/lib).
"$(command -v ldconfig || echo /sbin/ldconfig)" -p >"$MW_TMP/ldcache"  # not on a user's PATH
cat "$MW_TMP"/ld.* | sed -nE "s@.*file=([^ ]+) \[0\];  (needed|dynamically loaded) by $ROOT/usr/bin/mosswick.*@\1 \2@p" |
  sort -u | while read -r soname how; do
    path=$(awk -v s="$soname" '$1 == s { print $NF; exit }' "$MW_TMP/ldcache")
    [ -z "$path" ] || echo "$soname ${how%% *} ${path#/usr}"
  done >"$MW_TMP/loaded"
dpkg -S $(awk '{ print $3; print "/usr" $3 }' "$MW_TMP/loaded") 2>/dev/null |
  sed -E 's@^([^:]+)(:[^:]*)?: /(usr/)?@\1 /@' >"$MW_TMP/owners" || true
checked=0
while read -r soname how path; do
  pkg=$(awk -v p="$path" '$2 == p { print $1; exit }' "$MW_TMP/owners")
  [ -n "$pkg" ] || mw_fail "no package owns $path"
  checked=$((checked + 1))
  if [ "$how" = needed ]; then
    grep -qx "$pkg" <<<"$deps" || mw_fail "the game links $soname from $pkg, which Depends does not name"
  else
    grep -qx "$pkg" <<<"$all" || mw_fail "the game opens $soname from $pkg, which the package does not name"
  fi
done <"$MW_TMP/loaded"
[ "$checked" -ge 5 ] || mw_fail "only $checked libraries of the game were seen loading"
mw_log "$checked libraries the game loads are named by the package"

# ---- XDG_DATA_HOME, and a player's own files kept --------------------------------------------------
export XDG_DATA_HOME="$MW_TMP/data"
mkdir -p "$XDG_DATA_HOME/mosswick"
printf '%s' "300,360" >"$XDG_DATA_HOME/mosswick/sc.000"
( cd "$MW_TMP/elsewhere" && exec timeout 120 "$ROOT/usr/bin/$EXEC" --seed 1 --frames 5 --size 320x180 --skip-intro ) \
  >"$MW_TMP/out2.txt" 2>"$MW_TMP/game.log" || mw_fail "the second start failed"
[ "$(cat "$XDG_DATA_HOME/mosswick/sc.000")" = "300,360" ] || mw_fail "the player's best times were replaced"
cmp -s "$XDG_DATA_HOME/mosswick/st.000" "$SHARE/mosswick/etc/st.000" || mw_fail "no options copied into \$XDG_DATA_HOME"
mw_log "with XDG_DATA_HOME the state lives there; the player's own best times are kept"
