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
    e2e_wait_window 30
    e2e_wait_screens menu 60 800 500 '$1 > $2 + 40 && $1 > 180'
    e2e_wait_menu_buttons
  fi
}

# The middle of the screen, where the question's panel comes up.
QUESTION_CROP=300x160+362+304

for marker in file folder; do
  rm -rf "$E2E_DATA/cheats.txt"
  if [ "$marker" = file ]; then touch "$E2E_DATA/cheats.txt"; else mkdir "$E2E_DATA/cheats.txt"; fi

  menu_up
  e2e_key Escape
  e2e_wait_exit 10
  [ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "Esc at the menu ended the game with status $E2E_GAME_STATUS"
  e2e_log "cheats $marker: Esc at the menu ended the game"

  menu_up
  e2e_move 1010 10
  e2e_screenshot "$E2E_TMP/menu.png" window
  e2e_click 80 630    # EXIT
  # The question's panel over the middle, then still (its fade-in over).
  deadline=$((SECONDS + 20))
  previous=$E2E_TMP/menu.png
  while :; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no quit question within 20 s (last screenshot $E2E_TMP/question.png)"
    e2e_game_running || e2e_fail "the game ended before the question showed"
    sleep 0.3
    e2e_screenshot "$E2E_TMP/question.png" window
    if [ "$(e2e_crop_diff "$E2E_TMP/menu.png" "$E2E_TMP/question.png" "$QUESTION_CROP")" -gt 5000 ] &&
       [ "$(e2e_crop_diff "$previous" "$E2E_TMP/question.png" "$QUESTION_CROP")" -lt 200 ]; then
      break
    fi
    cp "$E2E_TMP/question.png" "$E2E_TMP/question-before.png"
    previous=$E2E_TMP/question-before.png
  done
  e2e_log "cheats $marker: the quit question shows"
  e2e_key Escape
  e2e_wait_exit 10
  [ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "Esc in the question ended the game with status $E2E_GAME_STATUS"
  e2e_log "cheats $marker: Esc in the question ended the game"
done
e2e_log "ok"
