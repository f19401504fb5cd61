#!/usr/bin/env bash
# The real program from start to quit. A start whose graphics mode cannot open
# (an 8-bit X screen) ends with the failure notice and leaves the player's
# profile list as it was. A normal start, on a display that answers only 5 s
# after it took the connection, shows the partner pictures, the loading screen
# and the main menu, plays music, opens the options window, where a click on
# the music bar changes the volume, and quits through EXIT, writing that volume
# to the settings; the profile list passes through unchanged.
source "$(dirname "$0")/lib.sh"

profiles=$E2E_HOME/Library/Preferences/.Emberwick/Profiles/profiles.dat
settings=$E2E_HOME/Library/Preferences/.Emberwick/Data/settings.dat
mkdir -p "$(dirname "$profiles")"
printf 'Profiles {\n\ti = 2\n\tActProfile = "65-78-78-65-"\n\tProfile1 = "Anna", "65-78-78-65-"\n\tProfile2 = "Ben", "66-69-78-"\n}\n' >"$profiles"
cp "$profiles" "$E2E_TMP/profiles.before"
e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0

# --- a start that fails before the profiles are read ---
E2E_SCREEN=1280x1024x8 e2e_start_display
e2e_start_game
e2e_wait_exit 30
[ "$E2E_GAME_STATUS" -eq 1 ] || e2e_fail "the failed start ended with status $E2E_GAME_STATUS, expected 1"
grep -q "could not initialize required graphics mode" "$E2E_LOG" || e2e_fail "no graphics-mode notice"
cmp -s "$profiles" "$E2E_TMP/profiles.before" || e2e_fail "the failed start changed profiles.dat"
kill -TERM "$E2E_XVFB_PID" 2>/dev/null || true
wait "$E2E_XVFB_PID" 2>/dev/null || true
E2E_XVFB_PID=
e2e_log "failed start left the profiles alone"

# --- a normal start, on a display that answers late: it takes the game's
# connection (the kernel queues it) but is stopped for 5 s from then, as a
# display on a busy machine may be. The game waits for it.
e2e_start_display
kill -STOP "$E2E_XVFB_PID"
e2e_start_game
for _ in $(seq 1 300); do
  ls -l "/proc/$E2E_GAME_PID/fd" 2>/dev/null | grep -q 'socket:' && break
  sleep 0.1
done
sleep 5  # the display's late answer is what is tested: it stays stopped 5 s
if ! e2e_game_running; then
  kill -CONT "$E2E_XVFB_PID"
  e2e_wait_exit
  e2e_fail "the game gave up on a display that answered 5 s late (status $E2E_GAME_STATUS)"
fi
kill -CONT "$E2E_XVFB_PID"
e2e_wait_window
size=$(e2e_window_size)
[ "$size" = "1024 768" ] || e2e_fail "window is $size, expected 1024 768"
# The loading screen: its red ribbon under the title, in the middle of the
# screen; then the menu's green PLAY button.
# It lasts about a second: each look is taken with the game stopped, so that
# however long a look takes on a busy machine, the game runs only 0.1 s
# between two of them and cannot pass the loading screen unseen.
look() {  # prints what the stopped game shows: loading, menu or other
  local what=other
  kill -STOP "$E2E_GAME_PID"
  if e2e_screen_shows loading 400 445 '$1 > 150 && $2 < 110 && $3 < 90'; then what=loading
  elif e2e_screen_shows menu-early "${E2E_MENU_SCREEN[@]}"; then what=menu; fi
  kill -CONT "$E2E_GAME_PID"
  echo "$what"
}
deadline=$((SECONDS + 120))
while :; do
  case $(look) in
    loading) break ;;
    menu) e2e_fail "the menu came without a loading screen (screenshot $E2E_TMP/menu-early.png)" ;;
  esac
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no loading screen within 120 s (last screenshot $E2E_TMP/loading.png)"
  sleep 0.1  # the game's run between two looks
done
e2e_log "loading shown"
e2e_wait_menu
e2e_menu_open options
e2e_set_music_bar
e2e_click_until menu-again 60 694 600 "${E2E_MENU_SCREEN[@]}"  # OK
e2e_wait_menu menu-again
e2e_menu_open exit question
e2e_wait_question
e2e_key Return     # yes to the quit question
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"

grep -q 'musicVolume = 0.498452008' "$settings" || e2e_fail "settings.dat does not hold the new music volume: $(cat "$settings")"
grep -q 'i = 2' "$profiles" && grep -q '"Anna"' "$profiles" && grep -q '"Ben"' "$profiles" &&
  grep -q 'ActProfile = "65-78-78-65-"' "$profiles" || e2e_fail "profiles.dat lost its profiles: $(cat "$profiles")"
grep -q 'name = "Anna"' "$(dirname "$profiles")/65-78-78-65-/profile.dat" ||
  e2e_fail "the active profile's file was not written"
e2e_audio_not_silent
e2e_log "ok"
