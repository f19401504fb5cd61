#!/usr/bin/env bash
# The credits and a new quest in the real program. The options window's
# Credits button scrolls the credits on their cream scroll over the window, and
# a click ends them. Then the main menu's PLAY opens the hero pick
# over the menu; a click on the boy's card starts story 1, whose pages are
# clicked through (the dimmed town under its top band, then the morning town);
# the story leads to the world map. A click on the old town opens its level
# picker, and level 1 is picked there: the level screen follows (until it
# answers, the menu comes back and says so), and the game is closed.
source "$(dirname "$0")/lib.sh"

e2e_start_at_menu
e2e_click 80 416    # OPTIONS
e2e_wait_screens options 10 200 200 '$1 > 240 && $2 > 230 && $3 > 200'
e2e_click 330 600   # Credits
# The scroll over the top of the screen, where only the dimmed menu was.
e2e_wait_screens credits 10 512 40 '$1 > 230 && $2 > 220 && $3 > 180'
sleep 0.5
e2e_click 520 300   # ends the credits
e2e_wait_screens options-again 10 512 40 '$1 < 200'
e2e_click 694 600   # OK
e2e_wait_screens menu-after-options 10 800 500 '$1 > $2 + 40 && $1 > 180'
sleep 0.5
e2e_road_to_level   # PLAY, TIMED, the boy, story 1, the map, the old town's level 1
e2e_close_window
e2e_wait_exit 20
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
