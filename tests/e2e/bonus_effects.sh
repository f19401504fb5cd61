#!/usr/bin/env bash
# Every bonus effect fired in the real game: level 1 of the quest is swapped
# (in the runs' mirror of the bundle) for a demo board holding one bonus chip of each
# kind, each on a row of its own; the player reaches it from the main menu and
# drags the bonus chips one by one onto their right neighbour, top row first,
# so that no effect moves a chip still to be fired. The game reports every
# fired chip on standard output, plays the effects' sounds and keeps running.
source "$(dirname "$0")/lib.sh"

# Bonus chips: 101 suck (0,1), 104 bomb (1,4), 110 rotate (2,0), 107 crossfire
# (4,2), 114 horizontal (5,5), 115 vertical (6,0), 113 shuffle (6,5). Every
# cell carries a tile of two layers: the effects and the matches of the
# refills after them cannot break 98 layers, so the level cannot be won
# halfway (nor lost: its clock is long).
e2e_bundle_with data/levels/quest/s1-l1.lvl \
    -e 's/row0 = "3 5 3 4 5 2 4"/row0 = "3 101 3 4 5 2 4"/' \
    -e 's/row1 = "5 1 2 5 4 2 5"/row1 = "5 1 2 5 104 2 5"/' \
    -e 's/row2 = "2 3 3 1 4 3 5"/row2 = "110 3 3 1 4 3 5"/' \
    -e 's/row4 = "4 2 4 5 5 1 4"/row4 = "4 2 107 5 5 1 4"/' \
    -e 's/row5 = "4 2 2 4 1 4 3"/row5 = "4 2 2 4 1 114 3"/' \
    -e 's/row6 = "5 5 3 2 4 4 5"/row6 = "115 5 3 2 4 113 5"/' \
    -e '/tiles {/,/}/ s/= ".*"$/= "3 3 3 3 3 3 3"/' \
    -e 's/^\(\s*time = \)240, 240$/\1900, 900/'
LEVEL=$E2E_DATA/data/levels/quest/s1-l1.lvl
[ "$(grep -c '10[147]\|11[0345]' "$LEVEL")" -ge 6 ] || e2e_fail "the demo board was not made"
[ "$(grep -c '"3 3 3 3 3 3 3"' "$LEVEL")" -eq 7 ] && grep -q 'time = 900, 900' "$LEVEL" ||
  e2e_fail "the demo board's tiles and clock were not set"

# The centre of cell (row, column) of a 7 x 7 board of 56-pixel cells centred
# on (512, 386), as the timed mode places it.
cell_x() { echo $((316 + 56 * $1)); }
cell_y() { echo $((190 + 56 * $1)); }
# Presses on a cell, drags onto its right neighbour and lets go, with a hand's
# pauses between the steps (a press and release in one frame read as a click).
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

e2e_start_at_menu musicVolume=0 soundVolume=1
e2e_road_to_level
e2e_wait_board
e2e_screenshot "$E2E_TMP/board-before.png" window

fakes() { grep -c '^FAKE - ' "$E2E_LOG" || true; }
for spot in "0 1 suck" "1 4 bomb" "2 0 rotate" "4 2 crossfire" "5 5 horizontal" "6 0 vertical" "6 5 shuffle"; do
  set -- $spot
  # Each drag is counted from the lines before it: every eighth match of the
  # refills' cascades turns a chip into a bonus chip at random, and an effect
  # that catches one fires it too.
  before=$(fired) fakes_before=$(fakes)
  # A tutorial tip takes the first press (and one that comes up clears the
  # mouse's state), so that drag is lost and leaves the board as it was: it
  # is made again once the board answers.
  for try in 1 2 3; do
    drag_right "$1" "$2"
    deadline=$((SECONDS + 30))
    while [ "$(fired)" -le "$before" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.2; done
    [ "$(fired)" -gt "$before" ] && break
    e2e_retry "the drag on the $3 chip was not taken (try $try)"
    e2e_wait_board
  done
  [ "$(fired)" -gt "$before" ] || e2e_fail "the $3 chip did not fire (log $E2E_LOG)"
  e2e_game_running || e2e_fail "the game ended after the $3"
  e2e_log "$3 fired"
  # The crossfire chip flies out of its cell and leaves a stand-in there.
  if [ "$3" = crossfire ]; then
    left_its_cell() { [ "$(fakes)" -gt "$fakes_before" ]; }
    e2e_wait_for 30 "stand-in left by the crossfire chip (log $E2E_LOG)" left_its_cell
    grep -q '^FAKE - 4, 3$' "$E2E_LOG" ||
      e2e_log "the crossfire chip left $(grep '^FAKE - ' "$E2E_LOG" | tail -n 1 | cut -c8-): a random bonus moved the chips under it"
  fi
  # The board takes moves again before the next drag; the picture shows the
  # effect done.
  e2e_wait_board
  e2e_screenshot "$E2E_TMP/after-$3.png" window
done

grep -q '^Odtwarzam SUCK 1$' "$E2E_LOG" || e2e_fail "no suck sound line"
# The bomb's square (rows 0 to 2 around column 5) no longer shows what it did.
square=168x168+$(($(cell_x 4) - 28))+$(($(cell_y 0) - 28))
convert "$E2E_TMP/board-before.png" -crop "$square" +repage "$E2E_TMP/square-before.png"
convert "$E2E_TMP/after-bomb.png" -crop "$square" +repage "$E2E_TMP/square-after.png"
changed=$(compare -metric AE "$E2E_TMP/square-before.png" "$E2E_TMP/square-after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 1000 ] 2>/dev/null || e2e_fail "the bomb changed nothing on the screen ($changed)"
e2e_audio_not_silent
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
