#!/usr/bin/env bash
# Runs a Windows program under Wine, in the test run's own Wine prefix (MW_WINEPREFIX, else
# wine/ beside this build's CTest files). The first program of a run makes the prefix, once for
# the whole run, and keeps its Wine server up, so later programs start at once:
#   bash tests/wine/wine.sh PROGRAM.exe ARGS...
# CTest runs the cross-built unit tests through it, and the end-to-end tests the game.
# Needs DISPLAY: the prefix, its server and every program share the display of the whole run.
set -euo pipefail
export WINEPREFIX="${MW_WINEPREFIX:?MW_WINEPREFIX must name the Wine prefix of the test run}"
# No .NET or HTML engine to offer to install; no debug chatter.
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG="${WINEDEBUG:--all}"
# Wine is kept off the PATH by Debian's wine64 package on some releases.
WINE=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)

if [ ! -f "$WINEPREFIX/.mw-ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.mw-ready" ]; then
      echo "wine.sh: making the Wine prefix $WINEPREFIX" >&2
      mkdir -p "$WINEPREFIX"
      # A server that outlives each program, so the next one finds it ready (one may be up already).
      # Nothing started here may keep the lock open (9>&-): the server lives on after the prefix
      # is made, and a program waiting for the lock would wait for the server's end.
      wineserver -p 2>/dev/null 9>&- || true
      "$WINE" wineboot -i >/dev/null 2>&1 9>&- || true
      "$WINE" cmd /c exit 0 >/dev/null 2>&1 9>&- || { echo "wine.sh: Wine starts no program in $WINEPREFIX" >&2; exit 1; }
      # A program that crashes ends at once with the crash's status: Wine's debugger, started
      # by default, waits on a display nobody watches and holds the test's output open.
      "$WINE" reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f >/dev/null 2>&1 9>&- || true
      touch "$WINEPREFIX/.mw-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$WINE" "$@"
