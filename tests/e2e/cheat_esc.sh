#!/usr/bin/env bash
# With the cheats marker in the data folder (a file, then a folder of that
# name) the first Esc ends the program at once, before the screen reads the
# key: at the main menu, where it would ask whether to quit, and in the quit
# question opened by EXIT, where it would answer No.
source "$(dirname "$0")/lib.sh"

e2e_mirror

# The main menu with its buttons answering: the first start of the run
# brings up the display, later ones start the game on it again.
menu_up() {
  if [ -z "$E2E_XVFB_PID" ]; then
    e2e_start_at_menu
  else
    e2e_start_game
    e2e_wait_window
    e2e_wait_menu
  fi
}

for marker in file folder; do
  rm -rf "$E2E_DATA/cheats.txt"
  if [ "$marker" = file ]; then touch "$E2E_DATA/cheats.txt"; else mkdir "$E2E_DATA/cheats.txt"; fi

  menu_up
  e2e_key Escape
  e2e_wait_exit
  [ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "Esc at the menu ended the game with status $E2E_GAME_STATUS"
  e2e_log "cheats $marker: Esc at the menu ended the game"

  menu_up
  e2e_menu_open exit question
  e2e_wait_question
  e2e_log "cheats $marker: the quit question shows"
  e2e_key Escape
  e2e_wait_exit
  [ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "Esc in the question ended the game with status $E2E_GAME_STATUS"
  e2e_log "cheats $marker: Esc in the question ended the game"
done
e2e_log "ok"
