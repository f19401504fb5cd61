#!/usr/bin/env bash
# A player's files against damage. A settings file of random bytes is taken for
# a missing one: the game starts full screen with its music playing and writes
# the first-run values. A home folder that cannot be written starts the game
# with one plain message and no failure per file. A save cut short by a kill
# leaves the old settings and a temporary file, which the next start removes.
source "$(dirname "$0")/lib.sh"

docs=$E2E_HOME/Library/Preferences/.Emberwick
settings=$docs/Data/settings.dat
e2e_start_display
screen_size=$(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')

# --- random bytes in settings.dat ---
mkdir -p "$docs/Data"
e2e_random_bytes "$settings"
grep -aq settings "$settings" && e2e_fail "the random bytes happen to hold a settings group"
e2e_start_game
e2e_wait_window
size=$(e2e_window_size)
[ "$size" = "$screen_size" ] || e2e_fail "window is $size, expected the full screen $screen_size"
# The music starts once the partner pictures and the loading are through.
music_started() {
  e2e_game_running || e2e_fail "the game ended before its music started"
  /usr/bin/python3 "$E2E_DIR/audio_level.py" "$E2E_AUDIO" 64 >/dev/null 2>&1
}
e2e_wait_for 120 "music" music_started
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_audio_not_silent
grep -q 'fullScreen = 1' "$settings" && grep -q 'musicVolume = 0.300000012' "$settings" &&
  grep -q 'soundVolume = 0.500000000' "$settings" || e2e_fail "settings.dat does not hold the first-run values: $(cat "$settings")"
e2e_log "random settings bytes gave the first-run values"

# --- a home folder that cannot be written ---
ro_home=$E2E_TMP/ro-home
mkdir -p "$ro_home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  # Permissions do not stop root: run the game as nobody, in a home it does not own.
  chmod 755 "$E2E_TMP"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
chmod 555 "$ro_home"
e2e_start_game HOME="$ro_home" "${as_user[@]}"
e2e_wait_window
# The first-run settings open it full screen: the main menu's house wall in
# the picture scaled to the screen. Every save of the start is behind it.
read -r sw sh <<<"$screen_size"
scale=$(awk -v w="$sw" -v h="$sh" 'BEGIN { s = w / 1024; if (h / 768 < s) s = h / 768; print s }')
read -r wx wy < <(awk -v s="$scale" -v w="$sw" -v h="$sh" 'BEGIN { printf "%d %d\n", (w - 1024 * s) / 2 + 800 * s, (h - 768 * s) / 2 + 500 * s }')
e2e_wait_screens ro-menu 120 "$wx" "$wy" "${E2E_MENU_SCREEN[@]:2:1}"
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the read-only start ended with status $E2E_GAME_STATUS"
told=$(grep -c 'cannot be saved' "$E2E_LOG" || true)
[ "$told" -eq 1 ] || e2e_fail "the player was told $told times that nothing can be saved"
grep -q "$ro_home/Library/Preferences/.Emberwick" "$E2E_LOG" || e2e_fail "the message does not say where it tried"
grep -qi 'cannot write' "$E2E_LOG" && e2e_fail "a failure per file was printed"
[ -z "$(ls -A "$ro_home")" ] || e2e_fail "something was written into the read-only home"
chmod 700 "$ro_home" "$E2E_TMP"
e2e_log "read-only home: $(grep 'cannot be saved' "$E2E_LOG")"

# --- a kill in the middle of a save, then a restart ---
slow=$E2E_TMP/slow_sync.so
${CC:-cc} -shared -fPIC -o "$slow" "$E2E_DIR/slow_sync.c" -ldl || e2e_fail "cannot build the slow-sync helper"
e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.7 soundVolume=0.5 actCursorN=0
cp "$settings" "$E2E_TMP/settings.before"
e2e_start_game LD_PRELOAD="$slow"
e2e_wait_window
e2e_wait_screens menu 120 "${E2E_MENU_SCREEN[@]}"
kill -TERM "$E2E_GAME_PID"  # quits through the exit hook, which saves the settings
# Each fsync waits 4 s first: the save's temporary file stays that long.
saving() { ls "$docs/Data" | grep -q '^settings\.dat\.tmp'; }
e2e_wait_for 30 "save in progress to interrupt ($(ls "$docs/Data"))" saving
kill -KILL "$E2E_GAME_PID"
e2e_wait_exit
cmp -s "$settings" "$E2E_TMP/settings.before" || e2e_fail "the interrupted save changed settings.dat"
e2e_log "left behind: $(ls "$docs/Data" | tr '\n' ' ')"
e2e_start_game
e2e_wait_window
e2e_wait_screens menu-after-kill 120 "${E2E_MENU_SCREEN[@]}"
leftover=$(ls "$docs/Data" | grep '\.tmp' || true)
[ -z "$leftover" ] || e2e_fail "the restart left the temporary file $leftover"
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the restart ended with status $E2E_GAME_STATUS"
grep -q 'musicVolume = 0.699999988' "$settings" || e2e_fail "settings.dat lost its volume: $(cat "$settings")"
e2e_log "ok"
