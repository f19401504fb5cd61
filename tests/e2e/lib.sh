# Shared steps of the end-to-end scripts: source it, then call e2e_* functions.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start_display          # a private Xvfb; sets DISPLAY
#   e2e_settings fullScreen=0  # the player's settings file, before the start
#   e2e_start_game             # the bundle's game, with a fresh HOME
#   e2e_wait_window            # sets E2E_WINDOW
#   e2e_start_at_menu          # the four above for a new player, up to the main menu
#   e2e_road_to_level          # from there to the old town's level 1
#   e2e_wait_board             # until its board takes moves (opening show over)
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

# A notice about the data folder in the game's output: a picture, font,
# layout, catalogue or text table missing or broken. A clean run prints none;
# a script that damages the data on purpose sets E2E_ALLOW_NOTICES=1. Checked
# before each start (the log is started anew) and when the script ends.
E2E_NOTICE_PATTERN="Couldn't load image file|NO [A-Za-z ]*(FILE|IMG) ?: |NO img: |no background image: |MiniDialog error|Error reading from stream|>> BLAD! <<|Cant find (group|entry)|Nie znaleziono pliku : .*/Contents/Resources/|Przerwano czytanie|Story [0-9]+ has no pages|A file that came with the game is|Files that came with the game are"
e2e_data_notices() {
  [ -z "${E2E_ALLOW_NOTICES:-}" ] && [ -s "$E2E_LOG" ] && grep -aE "$E2E_NOTICE_PATTERN" "$E2E_LOG"
}

_e2e_cleanup() {
  local status=$?
  if [ "$status" -eq 0 ] && e2e_data_notices >"$E2E_TMP/notices.txt"; then
    e2e_log "FAIL: the game reported faults in its data:"
    sed 's/^/    /' "$E2E_TMP/notices.txt"
    status=1
  fi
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

# Starts a private Xvfb and exports DISPLAY. Xvfb takes the first free
# display number itself (its lock file decides) and reports it: scripts that
# start at the same moment never share a display.
e2e_start_display() {
  local n= i
  : >"$E2E_TMP/display"  # read below before Xvfb, started apart, may have opened it
  Xvfb -displayfd 3 -screen 0 "$E2E_SCREEN" -nolisten tcp -noreset \
    3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  for i in $(seq 1 300); do
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    n=$(tr -dc 0-9 <"$E2E_TMP/display")
    if [ -n "$n" ] && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
      export DISPLAY=":$n"
      e2e_log "Xvfb on $DISPLAY"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "could not start Xvfb ($(tail -n 3 "$E2E_TMP/xvfb.log" | tr '\n' ' '))"
}

# Starts the game from its bundle (working folder: the data folder) with a
# fresh home folder and SDL's disk audio driver. Extra arguments are extra
# environment assignments, e.g. e2e_start_game SDL_DISKAUDIODELAY=0.
e2e_start_game() {
  [ -x "$E2E_GAME" ] || e2e_fail "no game at $E2E_GAME (build it first)"
  [ -n "${DISPLAY:-}" ] || e2e_fail "e2e_start_game needs e2e_start_display first"
  if e2e_data_notices >"$E2E_TMP/notices.txt"; then
    e2e_fail "the game reported faults in its data: $(cat "$E2E_TMP/notices.txt")"
  fi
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
  local timeout=${1:-60} deadline=$((SECONDS + ${1:-60})) ids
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
    e2e_screen_shows "$1" "$3" "$4" "$5" && { e2e_log "$1 shown"; return 0; }
    sleep 0.2
  done
  e2e_fail "no $1 within $2 s (last screenshot $E2E_TMP/$1.png)"
}

# A profile list with the one player Ann, active, whose profile file is read
# from standard input. Prints her folder.
e2e_profile_ann() {
  local dir=$E2E_HOME/Library/Preferences/.Emberwick/Profiles
  mkdir -p "$dir/65-78-78-"
  printf 'Profiles {\n\ti = 1\n\tActProfile = "65-78-78-"\n\tProfile1 = "Ann", "65-78-78-"\n}\n' >"$dir/profiles.dat"
  cat >"$dir/65-78-78-/profile.dat"
  echo "$dir/65-78-78-"
}

# Ann standing on the map after a first won level, with a level 2 in
# progress, the park's first 18 objects owned, nothing bought in the park yet
# and one mini-dialog pending, so the map's park picture leads into the park.
e2e_profile_in_park() {
  local folder
  folder=$({
    printf 'profile {\n\tname = "Ann"\n\tnrLevelu = 2\n\tnrStage = 1\n\tscore = 1500\n\tgameType = "MAPA"\n'
    printf '\tgameMode = "TIMED"\n\tmatchType = "SWAP"\n\tulozone = 0\n\thero = 1\n\tallCash = 40\n'
    printf '\tisKupioneRaz = 0\n\tquestLevel = 1\n\tlevelTime = 0\n'
    printf '\tstages {\n\t\ti = 1\n\t\tstage1 {\n\t\t\tid = 1\n\t\t\tlevels = 1\n\t\t\tadditionalUnlocked = 0\n'
    printf '\t\t\tadditionalStart = 0\n\t\t\tlevel1 = "1|1500|100|1"\n\t\t}\n\t}\n'
    printf '\tpark {\n\t\ti = 18\n'
    for k in $(seq 1 18); do printf '\t\titem%d = %d\n' "$k" "$k"; done
    printf '\t}\n\tdialogs {\n\t\ti = 1\n\t\tdial1 = 2\n\t}\n}\n'
  } | e2e_profile_ann)
  cp "$E2E_DATA/data/levels/quest/s1-l2.lvl" "$folder/questlevel.lvl"
}

# From the main menu (its opening show over) to the park of a saved quest
# standing on the map, as e2e_profile_in_park leaves it: PLAY, Resume, the
# park picture in the middle of the map. The park is recognised by
# E2E_PARK_SCREEN unless other (x y condition) triples are given.
e2e_resume_to_park() {  # [x y condition ...]
  local park=("${E2E_PARK_SCREEN[@]}")
  [ $# -gt 0 ] && park=("$@")
  e2e_menu_open resume resume-window  # PLAY: the saved quest can be resumed
  # Resume, once the window takes clicks. The map: the sky strip over the hills.
  e2e_click_until map 60 400 400 512 8 '$3 > 200 && $3 > $1 + 60'
  # The park picture, once the map has faded in.
  e2e_click_until park 60 500 347 "${park[@]}"
}

# The park's four offers have flown in and come to rest on its bottom bar,
# the first one's cream plaque in place: they take clicks.
e2e_wait_park_offers() {
  e2e_wait_screen park-offers 60 330 690 '$1 > 220 && $2 > 180'
  e2e_wait_still park-offers 60 700x110+300+658
}

# In the park with its offers at rest: the first offer (the rubbish bags) is
# clicked, its buy panel unrolls beside it and, once at rest, BUY is clicked.
# The bags fade out and their dialog starts: returns once the hero's bubble
# shows. The panel's screenshot is $E2E_TMP/park-panel.png.
E2E_PARK_BUBBLE=(407 252 '$1 > 240 && $2 > 240 && $3 > 225')
e2e_buy_first_offer() {
  e2e_click_until park-panel 60 370 700 440 735 '$2 > $1 + 30 && $2 > $3 + 30'  # the first offer
  e2e_wait_still park-panel 60 400x100+300+662
  e2e_click_until park-bought 60 483 715 "${E2E_PARK_BUBBLE[@]}"  # BUY
}

# Runs the game from a copy of the bundle whose data files are links to the
# bundle's, except the first two levels of the old town, which are the runs'
# own (tests/e2e/levels): the scripts play them cell by cell, so they must not
# change with the campaign's content. The program file is a real copy, so the
# game finds the copied data folder beside it, and keeps its own name (the
# editor's too). Safe to call again.
e2e_mirror() {
  local copy=$E2E_TMP/Emberwick.app/Contents level program=${E2E_GAME##*/}
  if [ ! -d "$copy" ]; then
    mkdir -p "$copy/MacOS" "$copy/Resources"
    cp "$E2E_GAME" "$copy/MacOS/$program"
    cp -rs "$(cd "$E2E_DATA" && pwd)/." "$copy/Resources/"
    for level in "$E2E_DIR"/levels/*.lvl; do
      rm -f "$copy/Resources/data/levels/quest/${level##*/}"
      cp "$level" "$copy/Resources/data/levels/quest/"
    done
  fi
  E2E_GAME=$copy/MacOS/$program
  E2E_DATA=$copy/Resources
}

# 600 random bytes (the same ones each run) into a file: no group, no
# setting, no picture.
e2e_random_bytes() {  # file
  /usr/bin/python3 -c 'import random, sys; random.seed(13); sys.stdout.buffer.write(bytes(random.randrange(256) for _ in range(600)))' \
    >"$1"
}

# The mirror above, with one data file passed through sed (the sed arguments
# follow the path).
e2e_bundle_with() {  # data-relative path, sed arguments...
  local path=$1
  shift
  e2e_mirror
  sed "$@" "$E2E_DATA/$path" >"$E2E_TMP/changed"
  cmp -s "$E2E_DATA/$path" "$E2E_TMP/changed" && e2e_fail "the changes left $path as it was"
  rm "$E2E_DATA/$path"
  mv "$E2E_TMP/changed" "$E2E_DATA/$path"
}

# Level 1 of the old town with only two breakable tiles left, under the run
# of three that e2e_drag_match makes: that drag wins it. More sed arguments
# change more of the level.
e2e_bundle_with_level_won_by_one_match() {
  e2e_bundle_with data/levels/quest/s1-l1.lvl -e '/tiles {/,/}/ s/= ".*"$/= "1 1 1 1 1 1 1"/' \
    -e '/tiles {/,/}/ s/row2 = ".*"$/row2 = "1 1 2 2 1 1 1"/' "$@"
}

# Drags chip (2,3) of the old town's level 1 one cell down, once its board
# takes moves: row 2 then reads 3 3 3.
E2E_MATCH_DRAG=(484 302 484 340)
e2e_drag_match() {
  e2e_drag "${E2E_MATCH_DRAG[@]}"
}

# Makes a known winning drag (by default e2e_drag_match's) on a level whose
# board takes moves and returns once the win screen shows. From 25 s after a
# level opens, the game turns a chip into a coin at a match, and a chip of the
# drag's runs that does so is not cleared: a busy machine can take that long
# to get to the drag. The level is then played again from its options'
# RESTART (the same board) with the same drag.
e2e_win_by_drag() {  # [x1 y1 x2 y2]
  local move=("$@") try deadline
  [ $# -eq 4 ] || move=("${E2E_MATCH_DRAG[@]}")
  for try in 1 2 3; do
    e2e_drag "${move[@]}"
    deadline=$((SECONDS + 90))
    while [ "$SECONDS" -lt "$deadline" ]; do
      e2e_game_running || e2e_fail "the game ended after the winning drag"
      if e2e_screen_shows win-screen "${E2E_WIN_SCREEN[@]:0:3}"; then
        e2e_log "win-screen shown"
        return 0
      fi
      sleep 0.2
    done
    [ "$try" -lt 3 ] || break
    e2e_retry "the winning drag left the level in play (a coin took a chip of its runs): the level again"
    e2e_open_level_options
    e2e_level_options_restart
    e2e_wait_board 60
  done
  e2e_fail "the known drag did not win the level in three tries (last screenshot $E2E_TMP/win-screen.png)"
}

# The park: its lawn beside the fountain path and its cream top panel.
E2E_PARK_SCREEN=(120 600 '$2 > $1 + 30 && $2 > $3 + 30' 512 30 '$1 > 220 && $2 > 210 && $3 > 170')

# The level screen: its cream score panel on top and the red MENU button.
E2E_LEVEL_SCREEN=(200 25 '$1 > 200 && $2 > 200 && $3 > 170' 885 740 '$1 > $2 + 60 && $1 > $3 + 60')

# xdotool's "mousemove --sync" waits for the pointer to leave where it was;
# sent to the point it already rests on, it waits its full time-out (15 s or
# more) before going on, so a second click on one spot came late. The pointer
# first steps a pixel aside (no wait), so the synced move always moves.
e2e_pointer_to() {
  xdotool mousemove --window "$E2E_WINDOW" "$(($1 + 1))" "$2" \
    mousemove --window "$E2E_WINDOW" --sync "$1" "$2" "${@:3}"
}

# Clicks (button 1 unless given) at a point given in window coordinates.
e2e_click() {
  e2e_pointer_to "$1" "$2" click "${3:-1}"
}

# Moves the pointer to a point given in window coordinates.
e2e_move() {
  e2e_pointer_to "$1" "$2"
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
  local timeout=${1:-30} deadline=$((SECONDS + ${1:-30}))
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

# Takes window screenshots until every point passes its test (x y condition,
# any number of them); fails after the timeout.
e2e_wait_screens() {  # name timeout x y condition [x y condition ...]
  local name=$1 deadline=$((SECONDS + $2))
  shift 2
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_game_running || e2e_fail "the game ended while waiting for the $name"
    e2e_screen_shows "$name" "$@" && { e2e_log "$name shown"; return 0; }
    sleep 0.2
  done
  e2e_fail "no $name within the time (last screenshot $E2E_TMP/$name.png)"
}

# Takes a screenshot as $E2E_TMP/<name>.png and tells whether every (x, y,
# condition) triple that follows holds on it.
e2e_screen_shows() {
  local name=$1
  shift
  e2e_screenshot "$E2E_TMP/$name.png" window
  e2e_shot_shows "$E2E_TMP/$name.png" "$@"
}

# Pixels that differ between the same crop (WxH+X+Y) of two screenshots.
e2e_crop_diff() {  # a b crop
  local n
  n=$(compare -metric AE -fuzz 3% "$1[$3]" "$2[$3]" null: 2>&1 || true)
  n=${n%% *}
  [[ "$n" =~ ^[0-9]+$ ]] || n=999999
  echo "$n"
}

# Waits until a screen takes the pointer at (x, y): with the pointer away from
# it the crop (WxH+X+Y) looks one way, with the pointer there another (a
# button lights up, a cell of the board brightens), twice in a row, while
# with the pointer away it stays alike (nothing else moving there). A screen
# answers so only once its opening has ended, and from then on it takes
# clicks. Leaves the pointer at (x, y). A guard (a function given a
# screenshot) that prints a reason ends the wait at once with that reason:
# the screen waited for can no longer come.
e2e_wait_answer() {  # name timeout x y crop [guard]
  local name=$1 deadline=$((SECONDS + $2)) x=$3 y=$4 crop=$5 guard=${6:-} i why
  local f=$E2E_TMP/$name
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_game_running || e2e_fail "the game ended while waiting for the $name"
    for i in 1 2; do
      e2e_move 1010 10
      sleep 0.3  # a light left by the pointer fades
      e2e_screenshot "$f-away$i.png" window
      if [ -n "$guard" ] && why=$("$guard" "$f-away$i.png"); then
        e2e_fail "the $name cannot answer: $why (screenshot $f-away$i.png)"
      fi
      e2e_move "$x" "$y"
      sleep 0.1  # a frame to light it up; the loop looks again if it did not
      e2e_screenshot "$f-over$i.png" window
    done
    if [ "$(e2e_crop_diff "$f-away1.png" "$f-over1.png" "$crop")" -gt 150 ] &&
       [ "$(e2e_crop_diff "$f-away2.png" "$f-over2.png" "$crop")" -gt 150 ] &&
       [ "$(e2e_crop_diff "$f-away1.png" "$f-away2.png" "$crop")" -lt 60 ]; then
      cp "$f-over2.png" "$f.png"
      e2e_log "$name answers the pointer"
      return 0
    fi
  done
  e2e_fail "the $name did not answer the pointer within $2 s (last screenshots $f-*.png)"
}

# The level's end over the board: the win screen (its night-blue panel and
# green OK) and the lose screen (its red-brown panel and green RESTART).
E2E_WIN_SCREEN=(250 350 '$3 > $1 + 40 && $3 > 90 && $1 < 120' 512 540 '$2 > $1 + 40 && $2 > $3 + 40')
E2E_LOSE_SCREEN=(330 390 '$1 > $2 + 50 && $1 > 90 && $3 < 100' 345 448 '$2 > $1 + 40 && $2 > 120')

# Tells whether every (x, y, condition) triple after the screenshot holds on
# it. One reading of the picture serves every point: on a busy machine each
# program started costs seconds.
e2e_shot_shows() {  # file x y condition [x y condition ...]
  local file=$1 i p format= program=
  shift
  local args=("$@")
  for ((i = 0; i < ${#args[@]}; i += 3)); do
    p="p{${args[i]},${args[i + 1]}}"
    format+="%[fx:int(255*$p.r)],%[fx:int(255*$p.g)],%[fx:int(255*$p.b)]\n"
    program+="NR == $((i / 3 + 1)) && !(${args[i + 2]}) { bad = 1 } "
  done
  convert "$file" -format "$format" info: | awk -F, "$program END { exit bad || NR != $((${#args[@]} / 3)) }"
}

# Prints why a screenshot of the level screen shows the level over (won or
# lost), and fails when it shows the level still in play.
e2e_level_over() {  # file
  if e2e_shot_shows "$1" "${E2E_WIN_SCREEN[@]}"; then
    echo "the level was won (its win screen shows)"
  elif e2e_shot_shows "$1" "${E2E_LOSE_SCREEN[@]}"; then
    echo "the level was lost (its lose screen shows)"
  else
    return 1
  fi
}

# The board of the level screen (7 x 7 cells of 56 pixels from (288, 162),
# as the timed mode places them): its top left cell lights up under the
# pointer once the opening show is over and the board takes moves. A level
# that ended meanwhile fails the wait at once, saying how it ended.
e2e_wait_board() {  # [timeout]
  e2e_wait_answer board "${1:-60}" 316 190 56x56+288+162 e2e_level_over
  e2e_move 1010 10
}

# Waits until a part of the screen (WxH+X+Y) stands still: three screenshots
# 0.3 s apart that differ there by fewer pixels than the limit (default 200).
# What was fading, flying or rolling in has come to rest, and a window that
# opened so takes clicks and keys from then on. Leaves the last two in
# $E2E_TMP/<name>-0.png and $E2E_TMP/<name>.png.
e2e_wait_still() {  # name timeout crop [pixels]
  local name=$1 deadline=$((SECONDS + $2)) crop=$3 most=${4:-200} f=$E2E_TMP/$1 alike=0 n=
  e2e_screenshot "$f-0.png" window
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_game_running || e2e_fail "the game ended while waiting for the $name to stand still"
    sleep 0.3
    e2e_screenshot "$f.png" window
    n=$(e2e_crop_diff "$f-0.png" "$f.png" "$crop")
    if [ "$n" -lt "$most" ]; then
      alike=$((alike + 1))
      [ "$alike" -ge 2 ] && { e2e_log "$name stands still"; return 0; }
    else
      alike=0
    fi
    [ "$SECONDS" -lt "$deadline" ] && mv "$f.png" "$f-0.png"
  done
  e2e_fail "the $name did not come to rest within $2 s ($n pixels of $crop changed between $f-0.png and $f.png)"
}

# Waits until the board stands still: screenshots a moment apart that differ
# on the board by fewer pixels (default 3000) than falling chips change (a
# tutorial's arrow or a sparkle stays under it).
E2E_BOARD_CROP=600x520+212+120
e2e_wait_board_still() {  # name [timeout] [pixels]
  e2e_wait_still "$1" "${2:-30}" "$E2E_BOARD_CROP" "${3:-3000}"
}

# Tries a command every 0.2 s until it succeeds; fails after the timeout,
# naming what was awaited (a file written, a window's size, a log line).
e2e_wait_for() {  # timeout what command [arguments...]
  local timeout=$1 deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no $what within $timeout s"
    sleep 0.2
  done
}

# Notes in the script's output an action that had to be made again (a click
# or drag not taken the first time); the test runs count these lines.
e2e_retry() {
  e2e_log "retry: $*"
}

# Drags with button 1 from one point of the window to another as a hand
# does. The two short holds are part of the gesture: a press and a release
# that reach the game in one frame read as a click, not as a drag.
e2e_drag() {  # x1 y1 x2 y2
  e2e_pointer_to "$1" "$2" mousedown 1
  sleep 0.2
  xdotool mousemove --window "$E2E_WINDOW" --sync "$3" "$4"
  sleep 0.2
  xdotool mouseup 1
}

# Clicks at (x, y) until the screen named shows (x y condition, any number):
# a click that came while the screen before was still opening or closing is
# not taken, so it is given again, each a pixel apart (a move to where the
# pointer already rests would wait for a motion that never comes). It is
# given again only after a screenshot taken E2E_CLICK_PATIENCE seconds
# (default 4) or more after the click still lacks the screen: on a busy
# machine one look may take seconds, and a look begun while the screen was
# still changing over would otherwise send the next click into the new
# screen.
e2e_click_until() {  # name timeout click-x click-y x y condition [x y condition ...]
  local name=$1 timeout=$2 deadline=$((SECONDS + $2)) cx=$3 cy=$4 try=0 wait_until looked
  local patience=${E2E_CLICK_PATIENCE:-4}
  shift 4
  local args=("$@")
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_game_running || e2e_fail "the game ended while waiting for the $name"
    e2e_click $((cx + try % 3)) "$cy"
    try=$((try + 1))
    wait_until=$((SECONDS + patience))
    while :; do
      looked=$SECONDS
      if e2e_screen_shows "$name" "${args[@]}"; then
        e2e_log "$name shown"
        [ "$try" -gt 1 ] && [ -z "${E2E_CLICKS_EXPECTED:-}" ] && e2e_retry "$try clicks for the $name"
        return 0
      fi
      [ "$looked" -lt "$wait_until" ] && [ "$SECONDS" -lt "$deadline" ] || break
      sleep 0.2
    done
  done
  e2e_fail "no $name within $timeout s of clicking (last screenshot $E2E_TMP/$name.png)"
}

# Makes an action (a command and its arguments) until a check (a command)
# succeeds, under the same rule as e2e_click_until: the action is made again
# only when a look begun E2E_CLICK_PATIENCE seconds (default 4) or more after
# it still fails the check (a click or key that a busy game did not take).
e2e_act_until() {  # what timeout check action [arguments...]
  local what=$1 timeout=$2 deadline=$((SECONDS + $2)) check=$3 try=0 wait_until looked
  local patience=${E2E_CLICK_PATIENCE:-4}
  shift 3
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_game_running || e2e_fail "the game ended while waiting for the $what"
    [ "$try" -gt 0 ] && [ -z "${E2E_CLICKS_EXPECTED:-}" ] && e2e_retry "$what (try $((try + 1)))"
    "$@"
    try=$((try + 1))
    wait_until=$((SECONDS + patience))
    while :; do
      looked=$SECONDS
      "$check" && return 0
      [ "$looked" -lt "$wait_until" ] && [ "$SECONDS" -lt "$deadline" ] || break
      sleep 0.2
    done
  done
  e2e_fail "no $what within $timeout s"
}

# Clicks in the picture area of a story page move a little apart each time.
E2E_CLICK_X=300

# A first start as a new player in a window: the settings (key=value
# arguments replace the defaults), a private display, the game, and its main
# menu with the opening show over.
e2e_start_at_menu() {
  local defaults=(fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0)
  local settings=() d kv
  for d in "${defaults[@]}"; do
    for kv in "$@"; do [ "${kv%%=*}" = "${d%%=*}" ] && continue 2; done
    settings+=("$d")
  done
  e2e_settings "${settings[@]}" "$@"
  e2e_start_display
  e2e_start_game
  e2e_wait_window
  e2e_wait_menu
}

# The main menu's opening show is over once PLAY answers the pointer: its
# name lights up beside the button.
e2e_wait_menu_buttons() {
  e2e_wait_answer menu-buttons 60 80 530 120x50+150+505
}

# The main menu (its house wall), its opening show over.
E2E_MENU_SCREEN=(800 500 '$1 > $2 + 40 && $1 > 180')
e2e_wait_menu() {  # [name]
  e2e_wait_screens "${1:-menu}" 60 "${E2E_MENU_SCREEN[@]}"
  e2e_wait_menu_buttons
}

# The options window (opened by a click the caller made), come to rest; then
# a click on its music bar at volume 161 / 323, and a wait until the bar shows
# the new level (the click was read).
E2E_OPTIONS_SCREEN=(600 262 '$1 > 240 && $2 > 230 && $3 > 200')
E2E_OPTIONS_CROP=600x380+200+240
e2e_set_music_bar() {
  e2e_wait_screen options 60 "${E2E_OPTIONS_SCREEN[@]}"
  e2e_wait_still options 60 "$E2E_OPTIONS_CROP"
  e2e_click 511 297
  e2e_move 1010 10
  _e2e_bar_moved() {
    e2e_screenshot "$E2E_TMP/options-changed.png" window
    [ "$(e2e_crop_diff "$E2E_TMP/options.png" "$E2E_TMP/options-changed.png" 360x40+340+277)" -gt 100 ]
  }
  e2e_wait_for 30 "change of the music bar (last screenshot $E2E_TMP/options-changed.png)" _e2e_bar_moved
}

# The players' window: its plum title plate over the dimmed menu, and a crop
# inside its body (the menu's falling leaves pass beside it).
E2E_PLAYERS_SCREEN=(330 120 '$3 > $2 + 40 && $1 > $2 + 30 && $3 > 110')
E2E_PLAYERS_CROP=380x480+320+160

# What the main menu's buttons open.
E2E_AWARDS_SCREEN=(512 760 '$1 > $2 + 20 && $3 > $2 + 20 && $1 < 160' 928 719 '$2 > $1 + 30 && $2 > $3 + 30')
E2E_MORE_SCREEN=(150 300 '$1 > 200 && $2 > 150 && $3 < 150')
E2E_MODE_SCREEN=(305 385 '$1 > $2 + 40 && $1 > 150' 545 385 '$2 > $1 + 30')
E2E_RESUME_SCREEN=(400 400 '$2 > $1 + 40' 624 400 '$1 > 150 && $2 > 120 && $3 < 100')

# Clicks a button of the main menu (its opening show over) until what it
# opens shows: players, awards, options, exit (the quit question), more, mode
# (PLAY for a new player) or resume (PLAY with a saved quest). The screenshot
# is $E2E_TMP/<name>.png (name: the button's, unless given).
e2e_menu_open() {  # button [name]
  local y screen
  case $1 in
    players) y=194 screen=("${E2E_PLAYERS_SCREEN[@]}") ;;
    awards) y=306 screen=("${E2E_AWARDS_SCREEN[@]}") ;;
    options) y=416 screen=("${E2E_OPTIONS_SCREEN[@]}") ;;
    exit) y=630 screen=("${E2E_QUESTION_SCREEN[@]}") ;;
    more) y=720 screen=("${E2E_MORE_SCREEN[@]}") ;;
    mode) y=530 screen=("${E2E_MODE_SCREEN[@]}") ;;
    resume) y=530 screen=("${E2E_RESUME_SCREEN[@]}") ;;
    *) e2e_fail "no menu button $1" ;;
  esac
  e2e_click_until "${2:-$1}" 60 80 "$y" "${screen[@]}"
}

# A question window (quit, delete, a new quest): its green Yes and red No
# over the cream panel, come to rest. It drops the keys that came while it
# opened, so a key for it waits for this.
E2E_QUESTION_SCREEN=(430 430 '$2 > $1 + 40 && $2 > 150' 594 430 '$1 > $2 + 50 && $1 > 150' 320 280 '$1 > 230 && $2 > 220')
e2e_wait_question() {  # [name]
  e2e_wait_screens "${1:-question}" 60 "${E2E_QUESTION_SCREEN[@]}"
  e2e_wait_still "${1:-question}" 60 300x160+362+304
}

# From the main menu (opening show over) to the world map, as a new player:
# PLAY, the timed mode, the boy, story 1 clicked through. Returns once the map
# shows.
E2E_MAP_SCREEN=(512 8 '$3 > 200 && $3 > $1 + 60' 280 600 '$1 > 200 && $2 > 180 && $1 > $3')
e2e_road_to_map() {
  e2e_menu_open mode  # PLAY
  # The mode window: its panel spins in, then its buttons fade in and answer.
  e2e_wait_answer mode-window 60 392 370 150x40+317+350
  # TIMED: the hero pick's plum panel over the menu's sky, its cards answering.
  e2e_click_until hero-pick 60 392 370 190 110 '$3 > $2 + 20 && $1 > $2 + 10 && $1 < 200'
  e2e_wait_answer hero-pick 60 680 400 170x280+590+250
  # The boy's card: story 1, page 1, the black top band over the dimmed town.
  e2e_click_until story-page-1 60 680 400 512 40 '$1 + $2 + $3 < 30' 512 300 '$1 + $2 + $3 > 150 && $3 < 200'
  # Clicks step through the pictures and pauses of the story's three pages;
  # the last one ends the story and the map fades in.
  e2e_story_until map 90 "${E2E_MAP_SCREEN[@]}"
}

# Clicks through story pages until the screen named shows (x y condition ...).
e2e_story_until() {  # name timeout x y condition [x y condition ...]
  local name=$1 timeout=$2
  shift 2
  E2E_CLICK_X=$((E2E_CLICK_X + 13))
  [ "$E2E_CLICK_X" -gt 700 ] && E2E_CLICK_X=300
  E2E_CLICK_PATIENCE=1 E2E_CLICKS_EXPECTED=1 e2e_click_until "$name" "$timeout" "$E2E_CLICK_X" 330 "$@"
}

# From the world map to level 1 of the old town through its level picker.
# Returns once the level screen shows.
e2e_map_to_level() {
  # The old town: the map's districts react once it has faded in. The
  # picker: its cream paper left of the first cell (below the cells the paper
  # carries a faint skyline), over the dimmed map.
  e2e_click_until picker 60 280 600 132 200 '$1 > 230 && $2 > 215 && $3 > 180'
  # Level 1's cell, once the picker has faded in. The level screen: the cream
  # score panel on top and the red MENU button.
  e2e_click_until level-screen 60 210 166 "${E2E_LEVEL_SCREEN[@]}"
}

# From the main menu to level 1 of the old town, as a new player.
e2e_road_to_level() {
  e2e_road_to_map
  e2e_map_to_level
}

# Opens the in-level options window (the level in play: the MENU button
# answers only once the level's opening is over) and returns once it has
# come to rest and takes clicks.
# Restart and Main menu in that window: clicked until the window has gone
# (the level again) or the main menu shows.
E2E_LEVEL_OPTIONS_GONE=(200 200 '!($1 > 240 && $2 > 230 && $3 > 200)')
e2e_level_options_restart() {
  e2e_click_until level-restarted 60 330 600 "${E2E_LEVEL_OPTIONS_GONE[@]}"
}
e2e_level_options_main_menu() {
  e2e_click_until menu-again 60 512 600 "${E2E_MENU_SCREEN[@]}"
}
e2e_open_level_options() {
  e2e_click_until level-options 60 896 740 200 200 '$1 > 240 && $2 > 230 && $3 > 200'
  e2e_wait_still level-options 60 "$E2E_OPTIONS_CROP"
}
