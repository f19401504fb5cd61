#!/usr/bin/env bash
# Every bonus effect fired in the real game: level 1 of the quest is swapped
# (in the runs' mirror of the bundle) for a demo board holding one bonus chip of each
# kind, each on a row of its own; the player reaches it from the main menu and
# drags the bonus chips one by one onto their right neighbour, top row first,
# so that no effect moves a chip still to be fired. The game reports every
# fired chip on standard output, plays the effects' sounds and keeps running.
source "$(dirname "$0")/lib.sh"

# Bonus chips: 101 suck (0,1), 104 bomb (1,4), 110 rotate (2,0), 107 crossfire
# (4,2), 114 horizontal (5,5), 115 vertical (6,0), 113 shuffle (6,5). A tile
# of two layers in the top right corner, out of every effect's reach, keeps
# the level from being won halfway.
e2e_bundle_with data/levels/quest/s1-l1.lvl \
    -e 's/row0 = "3 5 3 4 5 2 4"/row0 = "3 101 3 4 5 2 4"/' \
    -e 's/row1 = "5 1 2 5 4 2 5"/row1 = "5 1 2 5 104 2 5"/' \
    -e 's/row2 = "2 3 3 1 4 3 5"/row2 = "110 3 3 1 4 3 5"/' \
    -e 's/row4 = "4 2 4 5 5 1 4"/row4 = "4 2 107 5 5 1 4"/' \
    -e 's/row5 = "4 2 2 4 1 4 3"/row5 = "4 2 2 4 1 114 3"/' \
    -e 's/row6 = "5 5 3 2 4 4 5"/row6 = "115 5 3 2 4 113 5"/' \
    -e '/tiles {/,/}/s/row0 = "1 1 1 1 1 1 1"/row0 = "1 1 1 1 1 1 3"/'
LEVEL=$E2E_DATA/data/levels/quest/s1-l1.lvl
[ "$(grep -c '10[147]\|11[0345]' "$LEVEL")" -ge 6 ] || e2e_fail "the demo board was not made"

e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0 soundVolume=1 actCursorN=0

wait_for() {  # name timeout x y condition
  e2e_wait_screen "$@"
}
# The centre of cell (row, column) of a 7 x 7 board of 56-pixel cells centred
# on (512, 386), as the timed mode places it.
cell_x() { echo $((316 + 56 * $1)); }
cell_y() { echo $((190 + 56 * $1)); }
# Presses on a cell, drags onto its right neighbour and lets go.
drag_right() {  # row column
  local x y
  x=$(cell_x "$2")
  y=$(cell_y "$1")
  xdotool mousemove --window "$E2E_WINDOW" --sync "$x" "$y"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  xdotool mousemove --window "$E2E_WINDOW" --sync $((x + 30)) "$y"
  sleep 0.1
  xdotool mousemove --window "$E2E_WINDOW" --sync $((x + 56)) "$y"
  sleep 0.2
  xdotool mouseup 1
}
fired() { grep -c '^POWER UP USED' "$E2E_LOG" || true; }

e2e_start_display
e2e_start_game
e2e_wait_window 30
wait_for menu 60 800 500 '$1 > $2 + 40 && $1 > 180'
sleep 4
e2e_click 80 530    # PLAY
sleep 1.5
e2e_click 392 370   # TIMED
wait_for hero-pick 10 190 110 '$3 > $2 + 20 && $1 > $2 + 10 && $1 < 200'
sleep 1
e2e_click 680 400   # the boy's card
wait_for story-page-1 10 512 40 '$1 + $2 + $3 < 30'
sleep 1
e2e_story_clicks 3            # the park picture, the pause, then page 2
wait_for story-page-2 10 512 150 '$3 > 180 && $3 > $1'
e2e_story_clicks 6            # the rest of the opening story: the map fades in
wait_for map 10 512 8 '$3 > 200 && $3 > $1 + 60'
sleep 1
e2e_click 280 600   # the old town
wait_for picker 10 132 200 '$1 > 230 && $2 > 215 && $3 > 180'
sleep 1
e2e_click 210 166   # level 1
wait_for level-screen 15 200 25 '$1 > 200 && $2 > 200 && $3 > 170'
sleep 2
e2e_screenshot "$E2E_TMP/board-before.png" window

n=0
for spot in "0 1 suck" "1 4 bomb" "2 0 rotate" "4 2 crossfire" "5 5 horizontal" "6 0 vertical" "6 5 shuffle"; do
  set -- $spot
  drag_right "$1" "$2"
  n=$((n + 1))
  deadline=$((SECONDS + 8))
  while [ "$(fired)" -lt "$n" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.2; done
  [ "$(fired)" -ge "$n" ] || e2e_fail "the $3 chip did not fire (log $E2E_LOG)"
  e2e_game_running || e2e_fail "the game ended after the $3"
  sleep 0.3
  e2e_screenshot "$E2E_TMP/after-$3.png" window
  e2e_log "$3 fired"
  sleep 2.5         # the board settles before the next drag
done

grep -q '^Odtwarzam SUCK 1$' "$E2E_LOG" || e2e_fail "no suck sound line"
grep -q '^FAKE - 4, 3$' "$E2E_LOG" || e2e_fail "the crossfire chip did not leave its cell"
# The bomb's square (rows 0 to 2 around column 5) no longer shows what it did.
square=168x168+$(($(cell_x 4) - 28))+$(($(cell_y 0) - 28))
convert "$E2E_TMP/board-before.png" -crop "$square" +repage "$E2E_TMP/square-before.png"
convert "$E2E_TMP/after-bomb.png" -crop "$square" +repage "$E2E_TMP/square-after.png"
changed=$(compare -metric AE "$E2E_TMP/square-before.png" "$E2E_TMP/square-after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 1000 ] 2>/dev/null || e2e_fail "the bomb changed nothing on the screen ($changed)"
e2e_audio_not_silent
e2e_close_window
e2e_wait_exit 20
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
