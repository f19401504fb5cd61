#!/usr/bin/env bash
# The players' window and the more-games screen in the real program. From the
# main menu's Players button: NEW with a name typed in the text entry window,
# OK (the new player becomes active), RENAME, a switch back to the first
# player, DELETE of the renamed one; the files under Profiles/ are checked
# after each step. Then More opens the carousel, NEXT slides it, Esc returns
# to the menu, and the window is closed.
source "$(dirname "$0")/lib.sh"

e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0 soundVolume=0 actCursorN=0
PROFILES=$E2E_HOME/Library/Preferences/.Emberwick/Profiles
PLAYER=80-76-65-89-69-82-   # "Player", the profile made at the first start
ROBIN=82-79-66-73-78-
ROBYN=82-79-66-89-78-

pixel_is() {  # file x y awk-condition-on-r,g,b
  e2e_pixel "$1" "$2" "$3" | awk -F, "{ exit !($4) }"
}
wait_screen() {  # name timeout x y condition
  local name=$1 deadline=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_game_running || e2e_fail "the game ended while waiting for the $name"
    e2e_screenshot "$E2E_TMP/$name.png" window
    pixel_is "$E2E_TMP/$name.png" "$3" "$4" "$5" && { e2e_log "$name shown"; return 0; }
    sleep 0.2
  done
  e2e_fail "no $name within the time (last screenshot $E2E_TMP/$name.png)"
}
listed() {  # the names in the list file, in order, one line
  grep -oE '^[[:space:]]*Profile[0-9]+ = "[^"]*"' "$PROFILES/profiles.dat" | sed 's/.*= "\(.*\)"/\1/' | tr '\n' ' ' | sed 's/ $//'
}
expect_list() {  # "names" active-id
  local got active
  got=$(listed)
  active=$(grep -o 'ActProfile = "[^"]*"' "$PROFILES/profiles.dat" | sed 's/.*= "\(.*\)"/\1/')
  [ "$got" = "$1" ] || e2e_fail "listed: '$got', expected '$1'"
  [ "$active" = "$2" ] || e2e_fail "active: '$active', expected '$2'"
  e2e_log "listed: $got; active $active"
}
expect_file() {
  [ -f "$PROFILES/$1/profile.dat" ] || e2e_fail "no $PROFILES/$1/profile.dat"
}
open_players() {
  e2e_click 80 194
  # The plum title plate over the dimmed menu, fully shown.
  wait_screen "$1" 10 330 120 '$3 > $2 + 40 && $1 > $2 + 30 && $3 > 110'
  sleep 0.5
}
# The text entry's dark well below its prompt: the window is up.
wait_entry() {
  wait_screen "$1" 10 330 318 '$1 + $2 + $3 < 200 && $3 > $2'
  sleep 0.6
}

e2e_start_display
e2e_start_game
e2e_wait_window 30
wait_screen menu 60 800 500 '$1 > $2 + 40 && $1 > 180'
sleep 4            # the opening show: the buttons answer once it has ended
expect_list "Player" "$PLAYER"

open_players players
e2e_screenshot "$E2E_TMP/players-opened.png" window
e2e_click 380 592  # NEW
wait_entry entry-new
e2e_type "Rob in!"  # the space and "!" are not taken
sleep 0.5
e2e_screenshot "$E2E_TMP/entry-typed.png" window
e2e_key Return
sleep 1
expect_file "$ROBIN"
expect_list "Player" "$PLAYER"   # listed only once OK commits it
e2e_screenshot "$E2E_TMP/players-new.png" window
e2e_click 432 654  # OK: the new entry was selected, it becomes active
sleep 1.5
expect_list "Player Robin" "$ROBIN"

open_players players-2
e2e_click 512 592  # RENAME the selected (active) entry
wait_entry entry-rename
e2e_key BackSpace BackSpace
e2e_type "yn"
e2e_key Return
sleep 1
expect_file "$ROBYN"
expect_list "Player Robyn" "$ROBYN"   # a rename is saved at once
e2e_click 512 205  # the first row: Player
sleep 0.3
e2e_click 432 654  # OK
sleep 1.5
expect_list "Player Robyn" "$PLAYER"

open_players players-3
e2e_click 512 239  # the second row: Robyn
sleep 0.3
e2e_click 644 592  # DELETE
sleep 1
e2e_screenshot "$E2E_TMP/delete-question.png" window
e2e_key Return     # yes
sleep 1
e2e_screenshot "$E2E_TMP/players-deleted.png" window
e2e_click 432 654  # OK
sleep 1.5
expect_list "Player" "$PLAYER"
expect_file "$ROBYN"   # deleting keeps the files

e2e_click 80 720   # More
# The carousel: the first game's yellow picture in focus on the light band.
wait_screen more 10 150 300 '$1 > 200 && $2 > 150 && $3 < 150'
sleep 0.5
e2e_click 604 640  # NEXT
sleep 1
# The second game's blue picture in focus.
wait_screen more-next 5 150 300 '$3 > 180 && $3 > $1 + 40'
e2e_key Escape
wait_screen menu-again 10 800 500 '$1 > $2 + 40 && $1 > 180'
e2e_close_window
e2e_wait_exit 20
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "passed"
