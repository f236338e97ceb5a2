#!/usr/bin/env bash
# End-to-end helpers: play the real game under a private Xvfb.
#
# ---- Deterministic runs: a fixed seed and a demo, checked on exact frames (use these) ----------
#   mw_demo FILE [OPTIONS] <<'EOF' ... EOF
#       writes a demo from a script of inputs read on standard input. OPTIONS:
#         --seed N        the run's seed (default 1)
#         --size WxH      the screen (default 640x360: zoom 0.5, so the 720-pixel room fills the
#                         height and a point (x, y) from the room's top-left corner shows at
#                         screen (140 + x/2, y/2); software GL draws it six times faster than
#                         1280x720, which keeps the suite quick on a busy machine)
#         --level N       the level the run starts on, 1 to 6 (default 1)
#         --intro         run the intro cards and countdown first (default: the run starts in play)
#         --invincible    the invincible option on, so nothing met on the way ends the run
#         --settings LINE the whole settings line (default: the run folder's etc/st.000)
#       Script lines; frame 1 is the run's first frame:
#         N [INPUT...]      N frames with these inputs; "N" alone waits N frames
#         at F [INPUT...]   nothing until frame F, then these inputs in frame F only
#         # comment         (and blank lines) ignored
#       INPUTs are the field names of the input record in src/shell/input.h: keys held (up down
#       left right), keys pressed that frame (space escape tab rightCtrl, and for the menus
#       upPressed downPressed keyA keyD keyLeft keyRight keyY keyN), mouseClick, pad buttons (padA padB
#       padY padMenu padTrigger padUp padDown padLeft padRight, with padAvailable for a connected
#       pad), axes as name=value (stickX=-1, mouseX=640 mouseY=360). A pressed key given for
#       several frames is a new press in each of them. The knight walks 4 room pixels a frame.
#       Example: hold right for 30 frames, press space at frame 100, then a second of nothing:
#         mw_demo "$MW_TMP/walk.dem" --seed 7 <<'EOF'
#         30 right
#         at 100 space
#         60
#         EOF
#   mw_run ARGS...          runs the game with ARGS to its end in a fresh copy of the run folder
#                           (MW_GAME_DIR; copied from MW_RUN_FROM when a test sets it, to start
#                           from state files of its own) under this test's Xvfb; sets MW_STATUS,
#                           MW_OUT and MW_ERR (its standard output and error) and MW_SUMMARY
#                           (its summary line)
#   mw_play DEMO ARGS...    mw_run --play DEMO ARGS, and fails unless it ended with status 0
#                           and a summary line. Add --shot FRAME:PATH for exact frames.
#   mw_summary FIELD        a field of MW_SUMMARY: frames level room hp coins time knight screen
#                           kills (enemies killed) companionshots (volleys the companions fired) checksum
#   mw_expect_fail WHAT STATUS ARGS...   runs the game, fails unless it exits with STATUS and
#                           one error line on standard error; sets MW_ERR
#   To plan a walk, list the start room with --print-room (knight, door, block, moving, spikes,
#   solid NAME, object NAME lines with boxes in room pixels; room objects end with their throw
#   direction; "coins NAME" lines repeat the gems and coin switches with the coins they hold;
#   "companion NAME" gives the owned companion's box where the room entry set it down)
#   and check lanes with mw_room_clear; mw_screen_box turns a room box into a crop.
#
# ---- The real keyboard (keep to the one test that needs it) ------------------------------------
#   mw_start [ARGS...]       copy the run folder to a temp dir, start Xvfb (1920x1080x24) and the game,
#                            wait for its window (MW_WIN) and give it the keyboard focus
#   mw_key KEY [SECONDS]     hold a key (xdotool keysym, e.g. space, Right, Control_R) for a while
#   mw_shot NAME             screenshot of the game window (the screen before one opens) to $MW_ARTIFACTS/NAME.png; sets MW_LAST_SHOT
#   mw_wait_for WHAT SECONDS CMD...   poll CMD every 0.5 s until it succeeds, else fail naming WHAT
#   mw_pixel X Y [FILE]      "R G B" of a pixel of the last (or the given) screenshot
#   mw_mean X Y W H [FILE]   mean brightness 0..255 of a region
#   mw_diff A B              fraction 0..1 of pixels that differ between two screenshots
#   mw_drawn NAME            take a screenshot NAME and succeed when something brighter than black is on it
#   mw_alive                 true while the game runs
#   mw_stop                  press End; waits for the game to leave; sets MW_GAME_STATUS to its exit status
#   mw_wait_exit SECONDS     waits for a game started with --frames to leave; sets MW_GAME_STATUS
#                            (call it directly, not in $(...): only this shell can wait for the game)
# Everything started here is stopped when the test script exits.
set -euo pipefail

: "${MW_RUN_DIR:?MW_RUN_DIR must name the built run folder}"
MW_ARTIFACTS="${MW_ARTIFACTS:-${TMPDIR:-/tmp}/mosswick-e2e}"
mkdir -p "$MW_ARTIFACTS"
MW_TMP="" MW_XVFB_PID="" MW_GAME_PID="" MW_WIN="" MW_LAST_SHOT="" MW_GAME_STATUS=""
MW_WAY_SEED="" MW_WAY_SIDE="" MW_WAY_KEY=""

mw_log() { echo "[e2e $(date +%T)] $*"; }
mw_fail() { echo "FAIL: $*" >&2; [ -n "$MW_TMP" ] && [ -f "$MW_TMP/game.log" ] && tail -n 20 "$MW_TMP/game.log" >&2; exit 1; }

mw_cleanup() {
  if [ -n "$MW_GAME_PID" ] && kill -0 "$MW_GAME_PID" 2>/dev/null; then kill -9 "$MW_GAME_PID" 2>/dev/null || true; fi
  if [ -n "$MW_XVFB_PID" ]; then kill "$MW_XVFB_PID" 2>/dev/null || true; wait "$MW_XVFB_PID" 2>/dev/null || true; fi
  [ -n "$MW_TMP" ] && rm -rf "$MW_TMP"
  return 0
}
trap mw_cleanup EXIT

# Prepares the game folder; tests may change its state files before mw_start (MW_TMP is set).
mw_prepare() {
  MW_TMP=$(mktemp -d "${TMPDIR:-/tmp}/mosswick-e2e.XXXXXX")
  cp -r "$MW_RUN_DIR"/. "$MW_TMP/"
}

# This test's own X server, started once; a second start (after mw_stop) plays on the same display.
# -noreset: it stays up between its clients (the game, xdotool, a screenshot), so a client that
# connects as the last one leaves never meets a server in the middle of a reset.
mw_display() {
  [ -n "$MW_TMP" ] || mw_prepare
  if [ -z "$MW_XVFB_PID" ] || ! kill -0 "$MW_XVFB_PID" 2>/dev/null; then
    local fdfile="$MW_TMP/.display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$fdfile" >/dev/null 2>&1 &
    MW_XVFB_PID=$!
    local i
    for i in $(seq 1 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
    [ -s "$fdfile" ] || mw_fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$fdfile")"
    mw_log "Xvfb on $DISPLAY"
  fi
}

mw_start() {
  mw_display
  mw_log "game in $MW_TMP"
  ( cd "$MW_TMP" && exec ./mosswick "$@" ) >"$MW_TMP/game.log" 2>&1 &
  MW_GAME_PID=$!
  mw_wait_for "the game window" 30 mw_find_window
  # Without a window manager the pointer decides the focus; asking for it is only a courtesy.
  xdotool windowfocus "$MW_WIN" >/dev/null 2>&1 || true
}

mw_find_window() {
  mw_alive || mw_fail "the game left before its window appeared"
  MW_WIN=$(xdotool search --name '^MOSSWICK - ' 2>/dev/null | head -n1)
  [ -n "$MW_WIN" ]
}

mw_alive() { [ -n "$MW_GAME_PID" ] && kill -0 "$MW_GAME_PID" 2>/dev/null; }

mw_key() {
  local key="$1" hold="${2:-0.15}"
  xdotool keydown "$key"; sleep "$hold"; xdotool keyup "$key"
}

mw_shot() {
  # The game's window alone, so window pixels are picture pixels wherever the window was placed.
  MW_LAST_SHOT="$MW_ARTIFACTS/$1.png"
  import -window "${MW_WIN:-root}" "$MW_LAST_SHOT"
  echo "$MW_LAST_SHOT"
}

mw_wait_for() {
  local what="$1" secs="$2"; shift 2
  local end=$(( $(date +%s) + secs ))
  until "$@"; do
    [ "$(date +%s)" -lt "$end" ] || mw_fail "timed out after ${secs}s waiting for $what"
    sleep 0.5
  done
}

mw_pixel() {
  local f="${3:-$MW_LAST_SHOT}"
  convert "$f" -crop "1x1+$1+$2" -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

mw_mean() {
  local f="${5:-$MW_LAST_SHOT}"
  convert "$f" -crop "${3}x${4}+$1+$2" -colorspace Gray -format '%[fx:int(255*mean)]' info:
}

mw_diff() {
  # compare exits 1 whenever the pictures differ, which is the normal case here
  local ae
  ae=$(compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1 || true)
  awk -v n="$(identify -format '%[fx:w*h]' "$1")" -v ae="${ae%% *}" 'BEGIN {printf "%.4f\n", ae/n}'
}

mw_drawn() {
  mw_shot "$1" >/dev/null
  local m
  m=$(convert "$MW_LAST_SHOT" -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
  [ "$m" -gt 40 ]
}

mw_wait_exit() {
  local i
  for i in $(seq 1 $(($1 * 10))); do mw_alive || break; sleep 0.1; done
  mw_alive && mw_fail "the game did not leave within $1 s"
  set +e; wait "$MW_GAME_PID"; MW_GAME_STATUS=$?; set -e
  mw_log "the game left with status $MW_GAME_STATUS"
}

mw_stop() {
  mw_key End 0.3
  local i
  for i in $(seq 1 100); do mw_alive || break; sleep 0.1; done
  mw_alive && mw_fail "the game did not leave after End"
  set +e; wait "$MW_GAME_PID"; MW_GAME_STATUS=$?; set -e
  mw_log "the game left with status $MW_GAME_STATUS"
}

# ---- Deterministic runs ---------------------------------------------------------------------------

mw_demo() {
  local file="$1" seed=1 size=640x360 level=1 intro=0 settings=""
  shift
  [ -f "$MW_RUN_DIR/etc/st.000" ] && settings=$(cat "$MW_RUN_DIR/etc/st.000")
  [ -n "$settings" ] || settings="1,0,0,1,0,0,1,1,0,5,0"
  while [ $# -gt 0 ]; do
    case "$1" in
      --seed) seed="$2"; shift 2 ;;
      --size) size="$2"; shift 2 ;;
      --level) level="$2"; shift 2 ;;
      --intro) intro=1; shift ;;
      --invincible) settings=$(awk -F, -v OFS=, '{ $6 = 1; print }' <<<"$settings"); shift ;;
      --settings) settings="$2"; shift 2 ;;
      *) mw_fail "mw_demo: unknown option $1" ;;
    esac
  done
  local runs
  runs=$(awk '
    { sub(/#.*/, "") }
    NF == 0 { next }
    $1 == "at" {
      if ($2 !~ /^[0-9]+$/ || $2 <= n) { printf "line %d: frame %s is not after frame %d\n", NR, $2, n > "/dev/stderr"; exit 1 }
      if ($2 - 1 > n) print $2 - 1 - n
      line = "1"; for (i = 3; i <= NF; i++) line = line " " $i
      print line; n = $2; next
    }
    $1 ~ /^[0-9]+$/ && $1 > 0 { print; n += $1; next }
    { printf "line %d: expected \"N [INPUT...]\" or \"at F [INPUT...]\", found \"%s\"\n", NR, $0 > "/dev/stderr"; exit 1 }
  ') || mw_fail "mw_demo: bad script for $file"
  local frames
  frames=$(awk '{ n += $1 } END { print n + 0 }' <<<"$runs")
  {
    printf 'mosswick-demo 1\nseed %s\nsize %s\nlevel %s\nintro %s\nsettings %s\nframes %s\n' \
      "$seed" "$size" "$level" "$intro" "$settings" "$frames"
    [ -z "$runs" ] || printf '%s\n' "$runs"
    printf 'end\n'
  } >"$file"
}

MW_RUNS=0
mw_run() {
  mw_display
  MW_RUNS=$((MW_RUNS + 1))
  MW_GAME_DIR="$MW_TMP/run$MW_RUNS"
  cp -r "${MW_RUN_FROM:-$MW_RUN_DIR}"/. "$MW_GAME_DIR/"
  touch "$MW_GAME_DIR/.started"  # files newer than this were written by the game
  mw_log "mosswick $* (in $MW_GAME_DIR)"
  set +e
  ( cd "$MW_GAME_DIR" && exec timeout -k 10 "${MW_RUN_LIMIT:-400}" ./mosswick "$@" ) >"$MW_GAME_DIR/out.txt" 2>"$MW_GAME_DIR/err.txt"
  MW_STATUS=$?
  set -e
  MW_OUT=$(cat "$MW_GAME_DIR/out.txt")
  # raylib's audio back end complains on machines without a sound card; those lines are not ours
  MW_ERR=$(grep -v '^ALSA lib' "$MW_GAME_DIR/err.txt" || true)
  MW_SUMMARY=$(grep '^summary ' "$MW_GAME_DIR/out.txt" | tail -n1 || true)
  [ -z "$MW_SUMMARY" ] || mw_log "$MW_SUMMARY"
}

mw_play() {
  local demo="$1"
  shift
  mw_run --play "$demo" "$@"
  [ "$MW_STATUS" = 0 ] || mw_fail "playing $demo ended with status $MW_STATUS: $MW_ERR"
  [ -n "$MW_SUMMARY" ] || mw_fail "playing $demo printed no summary line"
}

mw_summary() {
  local v
  v=$(tr ' ' '\n' <<<"$MW_SUMMARY" | awk -F= -v k="$1" '$1 == k { print $2 }')
  [ -n "$v" ] || mw_fail "no '$1' in the summary line '$MW_SUMMARY'"
  echo "$v"
}

mw_expect_fail() {
  local what="$1" status="$2"
  shift 2
  mw_run "$@"
  [ "$MW_STATUS" = "$status" ] || mw_fail "$what: status $MW_STATUS, not $status (stderr: $MW_ERR)"
  [ "$(grep -c . <<<"$MW_ERR")" = 1 ] || mw_fail "$what: expected one error line, got: $MW_ERR"
}

# mw_room_clear ROOMLIST X0 Y0 X1 Y1 [SKIP]: succeeds when nothing that --print-room listed
#   (in the file ROOMLIST) stands in the box X0..X1, Y0..Y1 (room pixels), but the small harmless
#   furnishings (skulls, plants, mushrooms) and the thing listed on line SKIP. Moving blocks count
#   with 64 pixels round them, as they move.
mw_room_clear() {
  awk -v x0="$2" -v y0="$3" -v x1="$4" -v y1="$5" -v skip="${6:-0}" '
    function hit(x, y, w, h) { return x < x1 && x + w > x0 && y < y1 && y + h > y0 }
    NR == skip { next }
    $1 == "block" || $1 == "spikes" { if (hit($2, $3, $4, $5)) bad = 1 }
    $1 == "moving" { if (hit($2 - 64, $3 - 64, $4 + 128, $5 + 128)) bad = 1 }
    ($1 == "solid" || $1 == "object") && $2 !~ /^(skull|plant|mushroom)$/ { if (hit($3, $4, $5, $6)) bad = 1 }
    END { exit bad }' "$1"
}

# mw_door_way SEED...: finds the first of the seeds (in the order given) whose start room has a
#   free straight way from the knight's place in the middle to a door gap, and sets MW_WAY_SEED,
#   MW_WAY_SIDE (1 up, 2 right, 3 down, 4 left) and MW_WAY_KEY (the input that walks there); fails
#   when none has. Call it directly, not in $(...): it runs the game.
mw_door_way() {
  local s d lane
  for s in "$@"; do
    mw_run --seed "$s" --skip-intro --frames 1 --size 640x360 --print-room
    grep -E '^(object|solid|block|moving|spikes|knight|door) ' <<<"$MW_OUT" >"$MW_TMP/doorway.txt" || true
    for d in 2 4 1 3; do
      grep -qx "door $d" "$MW_TMP/doorway.txt" || continue
      # The knight's box (24 x 36 around the room's middle) swept to the door gap on side d.
      case $d in
        1) lane="348 0 372 342" ;; 2) lane="372 342 720 378" ;; 3) lane="348 378 372 720" ;; 4) lane="0 342 348 378" ;;
      esac
      # shellcheck disable=SC2086  # four numbers
      if mw_room_clear "$MW_TMP/doorway.txt" $lane; then
        MW_WAY_SEED=$s MW_WAY_SIDE=$d
        case $d in 1) MW_WAY_KEY=up ;; 2) MW_WAY_KEY=right ;; 3) MW_WAY_KEY=down ;; 4) MW_WAY_KEY=left ;; esac
        return 0
      fi
    done
  done
  return 1
}

# mw_screen_box X Y W H: a box in room pixels as "WxH+X+Y" on the 640x360 screen of mw_demo's
#   default size (zoom 0.5), for convert's -crop.
mw_screen_box() {
  awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" 'BEGIN {
    x0 = int(140 + x / 2); y0 = int(y / 2); x1 = int(140 + (x + w) / 2 + 0.999); y1 = int((y + h) / 2 + 0.999)
    printf "%dx%d+%d+%d\n", x1 - x0, y1 - y0, x0, y0 }'
}
