#!/usr/bin/env bash
# The Windows executable: --version prints the version; it needs only the system's own DLLs
# (everything else is linked in); it opens no console of its own; it carries its icon and its
# version as resources, and a manifest that declares long paths; and with its atlas missing it
# says so in one line and fails.
source "$(dirname "$0")/winelib.sh"
exe="$MW_WIN_RUN_DIR/mosswick.exe"
OBJDUMP=x86_64-w64-mingw32-objdump

mw_wine_run --version
[ "$MW_STATUS" = 0 ] || mw_fail "--version: status $MW_STATUS: $MW_ERR"
[ "$MW_OUT" = "mosswick $MW_VERSION" ] || mw_fail "--version printed '$MW_OUT', not 'mosswick $MW_VERSION'"

headers=$("$OBJDUMP" -p "$exe")
dlls=$(awk '/DLL Name:/ { print tolower($3) }' <<<"$headers" | sort -u)
# The system's own: Windows itself and its C runtime, nothing from the compiler or our libraries.
others=$(grep -v -x -E 'kernel32\.dll|user32\.dll|gdi32\.dll|opengl32\.dll|winmm\.dll|shell32\.dll|msvcrt\.dll|advapi32\.dll|ole32\.dll|imm32\.dll|api-ms-win-.*\.dll' <<<"$dlls" || true)
[ -z "$others" ] || mw_fail "mosswick.exe needs DLLs that Windows does not have: $others"
# (Whole outputs into variables first: grep -q leaving a pipe early would fail the pipeline.)
grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" || mw_fail "mosswick.exe would open a console window"
# The resources: the top of the resource tree names icons (type 3), an icon group (14), a
# version (16) and a manifest (24); the version's texts are UTF-16, the manifest's UTF-8.
for type in 000003 00000e 000010 000018; do
  grep -qE "^[0-9a-f]+   Entry: ID: 0x$type," <<<"$headers" || mw_fail "mosswick.exe has no resource of type 0x$type"
done
texts=$(strings -el "$exe")
grep -qx "$MW_VERSION" <<<"$texts" || mw_fail "no version $MW_VERSION among the resources' texts"
grep -qx "Mosswick" <<<"$texts" || mw_fail "no product name among the resources' texts"
manifest=$(strings -a "$exe")
grep -q '<ws2:longPathAware>true</ws2:longPathAware>' <<<"$manifest" || mw_fail "the manifest does not declare long paths"
mw_log "mosswick.exe: version $MW_VERSION, DLLs: $(tr '\n' ' ' <<<"$dlls")"

MW_WIN_RUN_FROM="$MW_TMP/noatlas"
cp -r "$MW_WIN_RUN_DIR" "$MW_WIN_RUN_FROM"
rm "$MW_WIN_RUN_FROM/img/imgs.png"
mw_wine_run --seed 1 --skip-intro --frames 30 --size 640x360
[ "$MW_STATUS" != 0 ] || mw_fail "the game without its atlas ended with status 0"
lines=$(grep -c . <<<"$MW_ERR" || true)
[ "$lines" = 1 ] || mw_fail "without the atlas: expected one error line, got $lines: $MW_ERR"
grep -q 'imgs.png.*missing' <<<"$MW_ERR" || mw_fail "the error does not name the missing atlas: $MW_ERR"
mw_log "without its atlas: status $MW_STATUS, '$MW_ERR'"
