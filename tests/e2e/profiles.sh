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
# Waits until the list file names these players with this one active.
list_is() {  # "names" active-id
  [ "$(listed)" = "$1" ] && grep -q "ActProfile = \"$2\"" "$PROFILES/profiles.dat"
}
wait_list() {  # "names" active-id
  e2e_wait_for 30 "list '$1' with $2 active (last: '$(listed)')" list_is "$1" "$2"
  expect_list "$1" "$2"
}
wait_file() {
  e2e_wait_for 30 "$PROFILES/$1/profile.dat" test -f "$PROFILES/$1/profile.dat"
}
# The players' window come to rest, no text entry over it.
wait_players() {  # name
  e2e_wait_screens "$1" 60 "${E2E_PLAYERS_SCREEN[@]}" 330 318 '!($1 + $2 + $3 < 200 && $3 > $2)'
  e2e_wait_still "$1" 60 "$E2E_PLAYERS_CROP"
}
open_players() {
  e2e_menu_open players "$1"
  wait_players "$1"
}
# The menu with the players' window gone.
MENU_AGAIN=("${E2E_MENU_SCREEN[@]}" 330 120 "!(${E2E_PLAYERS_SCREEN[2]})")
# The text entry's dark well below its prompt: the window is up.
wait_entry() {
  e2e_wait_screens "$1" 60 330 318 '$1 + $2 + $3 < 200 && $3 > $2'
  e2e_wait_still "$1" 60 400x40+312+240   # the prompt (the text blinks its cursor)
}

e2e_start_display
e2e_start_game
e2e_wait_window
e2e_wait_menu
expect_list "Player" "$PLAYER"

open_players players
e2e_screenshot "$E2E_TMP/players-opened.png" window
e2e_click_until entry-new 60 380 592 330 318 '$1 + $2 + $3 < 200 && $3 > $2'  # NEW
wait_entry entry-new
e2e_type "Rob in!"  # the space and "!" are not taken
e2e_key Return
wait_file "$ROBIN"
expect_list "Player" "$PLAYER"   # listed only once OK commits it
wait_players players-new
# OK: the new entry was selected, it becomes active.
e2e_click_until menu-2 60 432 654 "${MENU_AGAIN[@]}"
wait_list "Player Robin" "$ROBIN"
e2e_wait_menu menu-2

open_players players-2
# RENAME the selected (active) entry
e2e_click_until entry-rename 60 512 592 330 318 '$1 + $2 + $3 < 200 && $3 > $2'
wait_entry entry-rename
e2e_key BackSpace BackSpace
e2e_type "yn"
e2e_key Return
wait_file "$ROBYN"
wait_list "Player Robyn" "$ROBYN"   # a rename is saved at once
wait_players players-renamed
e2e_click 512 205  # the first row: Player
e2e_click_until menu-3 60 432 654 "${MENU_AGAIN[@]}"  # OK
wait_list "Player Robyn" "$PLAYER"
e2e_wait_menu menu-3

open_players players-3
e2e_click 512 239  # the second row: Robyn
e2e_click_until delete-question 60 644 592 "${E2E_QUESTION_SCREEN[@]}"  # DELETE
e2e_wait_question delete-question
e2e_key Return     # yes
wait_players players-deleted
e2e_click_until menu-4 60 432 654 "${MENU_AGAIN[@]}"  # OK
wait_list "Player" "$PLAYER"
expect_file "$ROBYN"   # deleting keeps the files

e2e_wait_menu menu-4
# More: the carousel, the first game's yellow picture in focus on the light band.
e2e_menu_open more
e2e_wait_still more 60 1024x300+0+200
# NEXT: the second game's blue picture in focus.
e2e_click_until more-next 60 604 640 150 300 '$3 > 180 && $3 > $1 + 40'
e2e_key Escape
e2e_wait_screen menu-again 60 800 500 '$1 > $2 + 40 && $1 > 180'
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "passed"
