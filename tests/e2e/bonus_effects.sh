#!/usr/bin/env bash
# Every bonus effect fired in the real game: level 1 of the quest is swapped
# (in the runs' mirror of the bundle) for a demo board holding one bonus chip of each
# kind, each on a row of its own; a saved player who plays the GROUP type
# reaches it from the main menu and clicks the bonus chips one by one, top row
# first, so that no effect moves a chip still to be fired. The game reports
# every fired chip on standard output, plays the effects' sounds and keeps
# running.
#
# The GROUP type keeps chance out of the run: its refills never match on
# their own, so the board never turns a chip into a bonus chip of its own
# accord (as the SWAP type's cascades do at every eighth match) that an
# effect could catch and fire, moving a chip before its click.
source "$(dirname "$0")/lib.sh"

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
# Rests the pointer on a cell, then presses and lets go with a hand's pauses:
# the board reads the cell under the pointer from its moves.
click_cell() {  # row column
  e2e_move "$(cell_x "$2")" "$(cell_y "$1")"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}
fired() { grep -c '^POWER UP USED' "$E2E_LOG" || true; }

# Ann stands on the map before her first level, playing the GROUP type (a
# quest is resumed from its level in progress: the demo board).
folder=$({
  printf 'profile {\n\tname = "Ann"\n\tnrLevelu = 1\n\tnrStage = 1\n\tscore = 0\n\tgameType = "MAPA"\n'
  printf '\tgameMode = "TIMED"\n\tmatchType = "GROUP"\n\tulozone = 0\n\thero = 1\n\tallCash = 40\n\tquestLevel = 1\n'
  printf '\tstages {\n\t\ti = 1\n\t\tstage1 {\n\t\t\tid = 1\n\t\t\tlevels = 0\n'
  printf '\t\t\tadditionalUnlocked = 0\n\t\t\tadditionalStart = 0\n\t\t}\n\t}\n}\n'
} | e2e_profile_ann)
cp "$LEVEL" "$folder/questlevel.lvl"
e2e_start_at_menu musicVolume=0 soundVolume=1
e2e_menu_open resume  # PLAY: her quest is resumed
# Resume, once the window takes clicks: the map.
e2e_click_until map 60 400 400 "${E2E_MAP_SCREEN[@]}"
e2e_map_to_level
e2e_wait_board
e2e_screenshot "$E2E_TMP/board-before.png" window

fakes() { grep -c '^FAKE - ' "$E2E_LOG" || true; }
for spot in "0 1 suck" "1 4 bomb" "2 0 rotate" "4 2 crossfire" "5 5 horizontal" "6 0 vertical" "6 5 shuffle"; do
  set -- $spot
  before=$(fired) fakes_before=$(fakes)
  # A tutorial tip takes the first press (and one that comes up clears the
  # mouse's state), so that click is lost and leaves the board as it was: it
  # is made again once the board answers.
  for try in 1 2 3; do
    click_cell "$1" "$2"
    deadline=$((SECONDS + 30))
    while [ "$(fired)" -le "$before" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.2; done
    [ "$(fired)" -gt "$before" ] && break
    e2e_retry "the click on the $3 chip was not taken (try $try)"
    e2e_wait_board
  done
  [ "$(fired)" -eq $((before + 1)) ] || e2e_fail "the $3 chip did not fire alone ($(fired) fired; log $E2E_LOG)"
  e2e_game_running || e2e_fail "the game ended after the $3"
  e2e_log "$3 fired"
  # The crossfire chip flies out of its cell and leaves a stand-in there.
  if [ "$3" = crossfire ]; then
    left_its_cell() { [ "$(fakes)" -gt "$fakes_before" ]; }
    e2e_wait_for 30 "stand-in left by the crossfire chip (log $E2E_LOG)" left_its_cell
    grep -q '^FAKE - 4, 2$' "$E2E_LOG" ||
      e2e_fail "the crossfire chip left $(grep '^FAKE - ' "$E2E_LOG" | tail -n 1 | cut -c8-), not its cell (4, 2)"
  fi
  # The board takes moves again before the next click; the picture shows the
  # effect done.
  e2e_wait_board
  e2e_screenshot "$E2E_TMP/after-$3.png" window
done

[ "$(fired)" -eq 7 ] || e2e_fail "$(fired) bonus chips fired for seven clicks (log $E2E_LOG)"
grep -q '^Odtwarzam SUCK 1$' "$E2E_LOG" || e2e_fail "no suck sound line"
# The bomb's square (rows 0 to 2 around column 4) no longer shows what it did.
square=168x168+$(($(cell_x 3) - 28))+$(($(cell_y 0) - 28))
convert "$E2E_TMP/board-before.png" -crop "$square" +repage "$E2E_TMP/square-before.png"
convert "$E2E_TMP/after-bomb.png" -crop "$square" +repage "$E2E_TMP/square-after.png"
changed=$(compare -metric AE "$E2E_TMP/square-before.png" "$E2E_TMP/square-after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 1000 ] 2>/dev/null || e2e_fail "the bomb changed nothing on the screen ($changed)"
e2e_audio_not_silent
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
