# Shared steps of the end-to-end scripts: source it, then call e2e_* functions.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start_display          # a private Xvfb; sets DISPLAY
#   e2e_settings fullScreen=0  # the player's settings file, before the start
#   e2e_start_game             # the bundle's game, with a fresh HOME
#   e2e_wait_window            # sets E2E_WINDOW
#   e2e_screenshot shot.png    # of the whole screen (or: e2e_screenshot f.png window)
#   e2e_click 512 384          # at a point of the game's window
#   e2e_key Escape
#   e2e_close_window; e2e_wait_exit
#   e2e_audio_not_silent
#
# Each run gets its own temporary folder E2E_TMP (home folder, disk-audio
# file, game log, screenshots); it is removed when the script passes and kept,
# with its path printed, when it fails. The game is started from the bundle in
# EMBERWICK_BUNDLE (default: build/Emberwick.app of this checkout).

set -euo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_REPO=$(cd "$E2E_DIR/../.." && pwd)
EMBERWICK_BUNDLE=${EMBERWICK_BUNDLE:-$E2E_REPO/build/Emberwick.app}
E2E_GAME=$EMBERWICK_BUNDLE/Contents/MacOS/emberwick
E2E_DATA=$EMBERWICK_BUNDLE/Contents/Resources
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/emberwick-e2e.XXXXXX")
E2E_HOME=$E2E_TMP/home
E2E_AUDIO=$E2E_TMP/audio.raw
E2E_LOG=$E2E_TMP/game.log
E2E_XVFB_PID=
E2E_GAME_PID=
E2E_GAME_STATUS=
E2E_WINDOW=
E2E_SCREEN=${E2E_SCREEN:-1280x1024x24}
mkdir -p "$E2E_HOME"

e2e_log() { echo "[e2e $(basename "$0")] $*"; }

e2e_fail() {
  e2e_log "FAIL: $*"
  if [ -s "$E2E_LOG" ]; then
    e2e_log "game output (last lines):"
    tail -n 40 "$E2E_LOG" | sed 's/^/    /'
  fi
  exit 1
}

_e2e_cleanup() {
  local status=$?
  if [ -n "$E2E_GAME_PID" ] && kill -0 "$E2E_GAME_PID" 2>/dev/null; then
    kill -KILL "$E2E_GAME_PID" 2>/dev/null || true
    wait "$E2E_GAME_PID" 2>/dev/null || true
  fi
  if [ -n "$E2E_XVFB_PID" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
    kill -TERM "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
  fi
  if [ "$status" -eq 0 ] && [ -z "${E2E_KEEP:-}" ]; then
    rm -rf "$E2E_TMP"
  else
    e2e_log "files of this run kept in $E2E_TMP"
  fi
  exit "$status"
}
trap _e2e_cleanup EXIT
trap 'exit 130' INT TERM

# Starts a private Xvfb on the first free display number and exports DISPLAY.
e2e_start_display() {
  local n
  for n in $(seq 90 250); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
      continue
    fi
    Xvfb ":$n" -screen 0 "$E2E_SCREEN" -nolisten tcp -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
      if ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
        break  # lost a race for this display number; try the next one
      fi
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n"
        e2e_log "Xvfb on $DISPLAY"
        return 0
      fi
      sleep 0.1
    done
    kill -TERM "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
    E2E_XVFB_PID=
  done
  e2e_fail "could not start Xvfb"
}

# Starts the game from its bundle (working folder: the data folder) with a
# fresh home folder and SDL's disk audio driver. Extra arguments are extra
# environment assignments, e.g. e2e_start_game SDL_DISKAUDIODELAY=0.
e2e_start_game() {
  [ -x "$E2E_GAME" ] || e2e_fail "no game at $E2E_GAME (build it first)"
  [ -n "${DISPLAY:-}" ] || e2e_fail "e2e_start_game needs e2e_start_display first"
  (cd "$E2E_DATA" &&
   exec env HOME="$E2E_HOME" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk \
     SDL_DISKAUDIOFILE="$E2E_AUDIO" EMBERWICK_NONINTERACTIVE=1 "$@" \
     "$E2E_GAME") >"$E2E_LOG" 2>&1 &
  E2E_GAME_PID=$!
  E2E_GAME_STATUS=
  e2e_log "game started (pid $E2E_GAME_PID)"
}

# Writes the player's settings file into the fresh home folder before the game
# starts, e.g. e2e_settings fullScreen=0 musicVolume=0.3 (a first start with no
# file opens the game full screen).
e2e_settings() {
  local dir=$E2E_HOME/Library/Preferences/.Emberwick/Data kv
  mkdir -p "$dir"
  { echo "settings {"; for kv in "$@"; do printf '\t%s = %s\n' "${kv%%=*}" "${kv#*=}"; done; echo "}"; } \
    >"$dir/settings.dat"
}

e2e_game_running() { [ -n "$E2E_GAME_PID" ] && kill -0 "$E2E_GAME_PID" 2>/dev/null; }

# Waits until the game shows a window and sets E2E_WINDOW to its id.
e2e_wait_window() {
  local timeout=${1:-30} deadline=$((SECONDS + ${1:-30})) ids
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_game_running || e2e_fail "the game ended before showing a window"
    ids=$(xdotool search --onlyvisible --pid "$E2E_GAME_PID" 2>/dev/null || true)
    if [ -n "$ids" ]; then
      E2E_WINDOW=$(head -n 1 <<<"$ids")
      e2e_log "window $E2E_WINDOW"
      return 0
    fi
    sleep 0.2
  done
  e2e_fail "no window within $timeout s"
}

# Prints "WIDTH HEIGHT" of the game's window.
e2e_window_size() {
  xdotool getwindowgeometry --shell "$E2E_WINDOW" |
    awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }'
}

# Saves a PNG of the whole screen, or of the game's window with "window".
e2e_screenshot() {
  local file=$1 what=${2:-root}
  [ "$what" = window ] && what=$E2E_WINDOW
  import -window "$what" "$file" 2>>"$E2E_TMP/import.log" ||
    e2e_fail "screenshot of $what failed"
}

# Prints the colour of one pixel of a screenshot as "R,G,B".
e2e_pixel() {
  convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

# Tests one pixel of a screenshot against an awk rule on $1,$2,$3 (R,G,B).
e2e_pixel_is() {  # file x y awk-condition-on-r,g,b
  e2e_pixel "$1" "$2" "$3" | awk -F, "{ exit !($4) }"
}

# Takes window screenshots until one passes the test; fails after the timeout.
e2e_wait_screen() {  # name timeout x y condition
  local deadline=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_game_running || e2e_fail "the game ended while waiting for the $1"
    e2e_screenshot "$E2E_TMP/$1.png" window
    e2e_pixel_is "$E2E_TMP/$1.png" "$3" "$4" "$5" && { e2e_log "$1 shown"; return 0; }
    sleep 0.2
  done
  e2e_fail "no $1 within $2 s (last screenshot $E2E_TMP/$1.png)"
}

# Clicks (button 1 unless given) at a point given in window coordinates.
e2e_click() {
  xdotool mousemove --window "$E2E_WINDOW" --sync "$1" "$2" click "${3:-1}"
}

# Clicks n times a little apart in the middle of the window (story pages
# advance on any click; each click lands 13 pixels right of the last).
E2E_CLICK_X=300
e2e_clicks() {  # n
  local i
  for ((i = 0; i < $1; i++)); do
    E2E_CLICK_X=$((E2E_CLICK_X + 13))
    e2e_click "$E2E_CLICK_X" 330
    sleep 0.4
  done
}

# Moves the pointer to a point given in window coordinates.
e2e_move() {
  xdotool mousemove --window "$E2E_WINDOW" --sync "$1" "$2"
}

# Presses keys (xdotool names: Escape, space, Return, ctrl+l ...) in the window.
e2e_key() {
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  xdotool key --delay 50 "$@"
}

# Types a text into the window.
e2e_type() {
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  xdotool type --delay 50 "$1"
}

# Asks the window to close, as a window manager's close button would.
e2e_close_window() {
  /usr/bin/python3 "$E2E_DIR/xclose.py" "$E2E_WINDOW" || e2e_fail "could not send the close request"
}

# Waits until the game ends; sets E2E_GAME_STATUS to its exit status.
e2e_wait_exit() {
  local timeout=${1:-15} deadline=$((SECONDS + ${1:-15}))
  while e2e_game_running && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
  done
  e2e_game_running && e2e_fail "the game did not end within $timeout s"
  E2E_GAME_STATUS=0
  wait "$E2E_GAME_PID" || E2E_GAME_STATUS=$?
  E2E_GAME_PID=
  e2e_log "game ended with status $E2E_GAME_STATUS"
}

# Fails unless the disk audio file holds sound above a small threshold.
e2e_audio_not_silent() {
  /usr/bin/python3 "$E2E_DIR/audio_level.py" "$E2E_AUDIO" "${1:-64}" ||
    e2e_fail "the game played nothing (disk audio is silent or missing)"
}
