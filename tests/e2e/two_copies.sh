#!/usr/bin/env bash
# Two copies on one home (a double click too many). The first copy reaches
# the main menu and holds the player's folder. A second copy of the game, and
# then the level editor, each tell the player that the game is already
# running (a message box; here, without one, on standard error) and end with
# status 1, without a window, leaving every file of the folder as it was. The
# first copy then wins level 1 (as in win_screen.sh: two tiles left under a
# run of three) and quits: profile.dat holds the win. Last, a copy killed
# during its start holds nothing: the next start runs.
source "$(dirname "$0")/lib.sh"

e2e_bundle_with_level_won_by_one_match
folder=$E2E_HOME/Library/Preferences/.Emberwick

# Every file and folder of the player's, with its size, time and bytes.
snapshot() {
  find "$folder" -printf '%p %s %T@\n' | sort
  find "$folder" -type f -exec sha1sum {} + | sort
}

# Starts another copy (program, name) on the same home and waits until it
# ends or shows a window. Sets other_pid, and other_ran to 1 when it showed a
# window (it runs beside the first), else other_status to its exit status.
start_other() {
  local program=$1 name=$2 data=$3 deadline=$((SECONDS + 60))
  (cd "$data" &&
   exec env HOME="$E2E_HOME" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk \
     SDL_DISKAUDIOFILE="$E2E_TMP/$name.raw" EMBERWICK_NONINTERACTIVE=1 "$program") >"$E2E_TMP/$name.log" 2>&1 &
  other_pid=$!
  other_ran=0
  other_status=
  e2e_log "$name started (pid $other_pid)"
  while kill -0 "$other_pid" 2>/dev/null; do
    if [ -n "$(xdotool search --onlyvisible --pid "$other_pid" 2>/dev/null || true)" ]; then
      other_ran=1
      e2e_log "$name shows a window beside the first copy"
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "$name neither ended nor showed a window within 60 s"
    sleep 0.2
  done
  other_status=0
  wait "$other_pid" || other_status=$?
  e2e_log "$name ended with status $other_status: $(tr '\n' ' ' <"$E2E_TMP/$name.log" | grep -o 'already running[^.]*' | head -n 1)"
}

# What a refused copy must have done.
check_refused() {  # name
  [ "$other_status" = 1 ] || e2e_fail "$1 ended with status $other_status, not 1"
  grep -q "is already running for you" "$E2E_TMP/$1.log" || e2e_fail "$1 did not tell that the game is already running"
  [ "$(snapshot)" = "$before" ] || e2e_fail "$1 changed the player's files: $(diff <(echo "$before") <(snapshot) | head -n 5)"
}

e2e_start_at_menu

before=$(snapshot)
start_other "$E2E_GAME" second-copy "$E2E_DATA"
second_pid=$other_pid
second_ran=$other_ran
if [ "$second_ran" = 0 ]; then
  check_refused second-copy
  start_other "$EMBERWICK_BUNDLE/Contents/MacOS/emberwick-editor" editor "$EMBERWICK_BUNDLE/Contents/Resources"
  if [ "$other_ran" = 1 ]; then
    kill -KILL "$other_pid"
    e2e_fail "the level editor ran beside the game"
  fi
  check_refused editor
fi

if [ "$second_ran" = 1 ]; then
  # Out of the first copy's way, so that the clicks below reach the first.
  xdotool search --onlyvisible --pid "$second_pid" | while read -r w; do xdotool windowmove "$w" 1270 1020; done
  xdotool windowraise "$E2E_WINDOW" windowfocus --sync "$E2E_WINDOW" || true
fi

# The first copy wins level 1 and quits: once its menu answers the pointer
# again after the other starts.
e2e_wait_menu_buttons
e2e_road_to_level
e2e_wait_board
e2e_win_by_drag
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the first copy ended with status $E2E_GAME_STATUS"
profile=$(ls "$folder"/Profiles/*/profile.dat | head -n 1)
won=$(grep -c 'level1 = "1|' "$profile" || true)
[ "$won" -ge 1 ] || e2e_fail "the first copy's profile holds no won level 1: $(cat "$profile")"
cp "$profile" "$E2E_TMP/won-profile.dat"

if [ "$second_ran" = 1 ]; then
  # The second copy, brought back to the front, quits after the first
  # (SIGTERM quits as closing the window does).
  xdotool search --onlyvisible --pid "$second_pid" | while read -r w; do
    xdotool windowmove "$w" 0 0 windowraise "$w" windowfocus --sync "$w" || true
  done
  sleep 1  # a run that is failing anyway: the raised window given a moment
  kill -TERM "$second_pid"
  deadline=$((SECONDS + 30))
  while kill -0 "$second_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
  kill -KILL "$second_pid" 2>/dev/null || true
  cmp -s "$profile" "$E2E_TMP/won-profile.dat" ||
    e2e_fail "the second copy wrote its older state over profile.dat: the won level is $(grep -c 'level1 = "1|' "$profile" || true) times there"
  e2e_fail "the second copy ran beside the first without a word"
fi

# A copy that dies holds nothing: one killed once its window shows (it holds
# the folder from before the window opens) leaves the next start free to run
# up to its own window, which a refused copy never shows.
e2e_start_game
e2e_wait_window
kill -KILL "$E2E_GAME_PID"
wait "$E2E_GAME_PID" 2>/dev/null || true
e2e_start_game
e2e_wait_window
e2e_log "ok"
