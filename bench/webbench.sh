#!/usr/bin/env bash
# The browser game's size and speed: what a player downloads before the first frame (gzipped, as
# a web server sends it), the time from opening the page to the first frame (a first visit with
# an empty cache, then a second one from the browser's cache, served as a web host would allow),
# the kept level-1 demo's frames per second under --timedemo in headless Chromium beside the
# desktop game's, and the game's frame beside the floor built for the web (the same drawing calls
# replayed by bare raylib in the same browser), in level 1 room 0 and the crowded level 5 room,
# through the direct pipeline and through bloom: "ratio" is game / floor.
#   bash bench/webbench.sh [SITE [NATIVE_RUN]]     (default: build-web/site and build/run)
# Both builds must hold the game: bash scripts/build.sh --web (which builds build/ first).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SITE=${1:-$ROOT/build-web/site} NATIVE_RUN=${2:-$ROOT/build/run}
total=0
for f in index.html mosswick.js mosswick.wasm mosswick.data; do
  raw=$(stat -c %s "$SITE/$f")
  gz=$(gzip -9c "$SITE/$f" | wc -c)
  total=$((total + gz))
  printf 'webbench size %-14s %9d bytes, %9d gzipped\n' "$f" "$raw" "$gz"
done
# The phone's parts of the page load before the game too (the icons and the service worker after).
for f in page.js touch.css manifest.webmanifest; do
  [ -f "$SITE/$f" ] || continue
  gz=$(gzip -9c "$SITE/$f" | wc -c)
  total=$((total + gz))
  printf 'webbench size %-20s %9d bytes, %9d gzipped\n' "$f" "$(stat -c %s "$SITE/$f")" "$gz"
done
awk -v t="$total" 'BEGIN { printf "webbench size before_first_frame=%d bytes gzipped (%.2f MB)\n", t, t / 1048576 }'
# The floor built for the web, beside the site (build-web/webfloor): built here when missing.
FLOOR=${MW_WEBFLOOR:-$(dirname "$SITE")/webfloor}
if [ ! -f "$FLOOR/mwwebperf.js" ]; then
  echo "webbench building the web floor (mwwebperf)" >&2
  bash "$ROOT/scripts/build.sh" --web --target mwwebperf >&2
fi
WORK=$(mktemp -d "${TMPDIR:-/tmp}/mosswick-webbench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
MW_WEBFLOOR=$FLOOR xvfb-run -a -s "-screen 0 1920x1080x24" node "$ROOT/tests/web/browser.test.js" bench "$SITE" "$NATIVE_RUN" "$WORK/run" |
  grep '^webbench'
