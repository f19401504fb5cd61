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

e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0

pixel_is() {  # file x y awk-condition-on-r,g,b
  e2e_pixel "$1" "$2" "$3" | awk -F, "{ exit !($4) }"
}
wait_screen() {  # name timeout x y condition [x y condition ...]
  local name=$1 deadline=$((SECONDS + $2)) ok
  shift 2
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_game_running || e2e_fail "the game ended while waiting for the $name"
    e2e_screenshot "$E2E_TMP/$name.png" window
    ok=1
    local args=("$@") i
    for ((i = 0; i < ${#args[@]}; i += 3)); do
      pixel_is "$E2E_TMP/$name.png" "${args[i]}" "${args[i + 1]}" "${args[i + 2]}" || { ok=0; break; }
    done
    [ "$ok" = 1 ] && { e2e_log "$name shown"; return 0; }
    sleep 0.2
  done
  e2e_fail "no $name within the time (last screenshot $E2E_TMP/$name.png)"
}
# Each click at a new point: a move to where the pointer already is would
# wait for a motion that never comes.

e2e_start_display
e2e_start_game
e2e_wait_window 30
wait_screen menu 60 800 500 '$1 > $2 + 40 && $1 > 180'
sleep 4            # the opening show: the buttons answer once it has ended
e2e_click 80 416    # OPTIONS
wait_screen options 10 200 200 '$1 > 240 && $2 > 230 && $3 > 200'
e2e_click 330 600   # Credits
# The scroll over the top of the screen, where only the dimmed menu was.
wait_screen credits 10 512 40 '$1 > 230 && $2 > 220 && $3 > 180'
sleep 0.5
e2e_click 520 300   # ends the credits
wait_screen options-again 10 512 40 '$1 < 200'
e2e_click 694 600   # OK
wait_screen menu-after-options 10 800 500 '$1 > $2 + 40 && $1 > 180'
sleep 0.5
e2e_click 80 530    # PLAY
# The mode window: its panel spins in, then its buttons fade in.
sleep 1.5
e2e_screenshot "$E2E_TMP/mode-window.png" window
e2e_click 392 370   # TIMED
# The hero pick's plum panel over the menu's sky.
wait_screen hero-pick 10 190 110 '$3 > $2 + 20 && $1 > $2 + 10 && $1 < 200'
sleep 1             # fully faded in: clicks before that do not count
e2e_click 680 400   # the boy's card
# Story 1, page 1: the black top band over the dimmed town.
wait_screen story-page-1 10 512 40 '$1 + $2 + $3 < 30' 512 300 '$1 + $2 + $3 > 150 && $3 < 200'
sleep 1
e2e_clicks 3            # the park picture, the pause, then page 2
# Page 2: no top band, the morning town's bright sky.
wait_screen story-page-2 10 512 150 '$3 > 180 && $3 > $1' 512 400 '$1 + $2 + $3 > 150'
e2e_clicks 5            # page 2's three further pictures, page 3 and its pause
e2e_clicks 1            # the last click ends the story: the map fades in
# The map: the sky strip over the hills, the old town's warm stone ground.
wait_screen map 10 512 8 '$3 > 200 && $3 > $1 + 60' 280 600 '$1 > 200 && $2 > 180 && $1 > $3'
sleep 1             # fully faded in: districts do not react before
e2e_click 280 600   # the old town
# The picker: its cream paper left of the first cell, over the dimmed map.
wait_screen picker 10 132 480 '$1 > 230 && $2 > 215 && $3 > 180'
sleep 1
e2e_click 210 166   # level 1's cell
# The level screen: the cream score panel on top and the red MENU button.
wait_screen level-screen 15 200 25 '$1 > 200 && $2 > 200 && $3 > 170' 885 740 '$1 > $2 + 60 && $1 > $3 + 60'
e2e_close_window
e2e_wait_exit 20
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
