#!/usr/bin/env bash
# Every way to stop the game goes through its normal quit, which saves: a
# SIGTERM after a slider move leaves the new volume in settings.dat, and a
# close request while the game is paused in the background ends it. Without a
# display that takes the connection (none named, or nothing there) the game
# stops at once with a message and a failure status: within 20 s, the time a
# start may take on a busy machine and well short of the 30 s that a display
# that takes it and never answers gets, before the same stop.
source "$(dirname "$0")/lib.sh"

settings=$E2E_HOME/Library/Preferences/.Emberwick/Data/settings.dat

e2e_start_display

# --- SIGTERM with the options window open, after a click on the music bar ---
e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0
e2e_start_game
e2e_wait_window
e2e_wait_menu
e2e_menu_open options
e2e_set_music_bar
kill -TERM "$E2E_GAME_PID"
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "SIGTERM ended the game with status $E2E_GAME_STATUS"
grep -q 'musicVolume = 0.498452008' "$settings" || e2e_fail "settings.dat lost the new volume: $(cat "$settings")"
e2e_log "SIGTERM saved the new volume"

# --- a close request while the game is paused in the background ---
e2e_start_game
e2e_wait_window
e2e_wait_menu
xdotool windowfocus "$(xwininfo -root | awk '/Window id/ { print $4 }')"
e2e_wait_screen paused 60 450 450 '$2 < 100'   # the dimmed menu
e2e_game_running || e2e_fail "the game ended on pausing"
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the close while paused ended with status $E2E_GAME_STATUS"
grep -q 'exit suspend loop' "$E2E_LOG" && e2e_fail "the game resumed before ending"
e2e_log "a close while paused ended the game"

# --- no display ---
no_display() {  # name, least and most seconds, then environment changes for env
  local name=$1 least=$2 most=$3 start status elapsed
  shift 3
  start=$(date +%s.%N)
  status=0
  (cd "$E2E_DATA" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$E2E_HOME" \
     SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_AUDIO" EMBERWICK_NONINTERACTIVE=1 "$@" \
     timeout -s KILL 60 "$E2E_GAME") >"$E2E_TMP/$name.log" 2>&1 || status=$?
  elapsed=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
  [ "$status" -ne 0 ] || e2e_fail "$name: the game ended with status 0"
  [ "$status" -ne 137 ] || e2e_fail "$name: the game was still running after 60 s"
  awk -v t="$elapsed" -v a="$least" -v b="$most" 'BEGIN { exit !(t >= a && t < b) }' ||
    e2e_fail "$name: took $elapsed s, expected $least to $most s"
  grep -q 'No display could be opened' "$E2E_TMP/$name.log" || e2e_fail "$name: no message: $(cat "$E2E_TMP/$name.log")"
  e2e_log "$name: status $status after $elapsed s: $(grep 'No display' "$E2E_TMP/$name.log")"
}
no_display no-display-named 0 20
free=
for n in $(seq 300 400); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { free=$n; break; }
done
[ -n "$free" ] || e2e_fail "no free display number"
no_display nothing-there 0 20 DISPLAY=":$free"
# A display that takes the connection and never answers: a socket where the
# X server of a free display number would listen.
silent=
for n in $(seq $((free + 1)) 400); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { silent=$n; break; }
done
[ -n "$silent" ] || e2e_fail "no free display number"
mkdir -p /tmp/.X11-unix
/usr/bin/python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(4)
conns = []
while True:
    conns.append(s.accept()[0])
' "/tmp/.X11-unix/X$silent" &
silent_pid=$!
e2e_wait_for 30 "silent display's socket" test -S "/tmp/.X11-unix/X$silent"
rc=0
(no_display silent-display 29 45 DISPLAY=":$silent") || rc=$?
kill "$silent_pid" 2>/dev/null || true
wait "$silent_pid" 2>/dev/null || true
rm -f "/tmp/.X11-unix/X$silent"
[ "$rc" -eq 0 ] || exit "$rc"
e2e_log "ok"
