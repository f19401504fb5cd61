#!/usr/bin/env bash
# The CHAIN hint in the real game: on level 1 of the quest the player switches
# to CHAIN with the small button above the active one, leaves the board alone,
# and after the wait the best chain shows: its chips shake (two screenshots a
# moment apart differ on the board, where they did not before the hint) and
# lines join them.
source "$(dirname "$0")/lib.sh"

# Every cell of level 1 is a tile of two layers and its clock is long: play
# can neither win nor lose the level while the script waits for the hint.
e2e_bundle_with data/levels/quest/s1-l1.lvl -e '/tiles {/,/}/ s/= ".*"$/= "3 3 3 3 3 3 3"/' \
  -e 's/^\(\s*time = \)240, 240$/\1900, 900/'
grep -q 'time = 900, 900' "$E2E_DATA/data/levels/quest/s1-l1.lvl" || e2e_fail "the level's clock was not set"

e2e_start_at_menu
e2e_road_to_level
board_diff() {  # a b: pixels of the board that differ
  e2e_crop_diff "$1" "$2" "$E2E_BOARD_CROP"
}

e2e_wait_board      # the opening show: play starts once the board has flown in
e2e_screenshot "$E2E_TMP/swap-board.png" window
# The CHAIN button, the pointer then away from the board: the board falls
# off, refills, and the captions fly by. First it moves, then it comes to
# rest before the hint.
board_moved() {
  e2e_screenshot "$E2E_TMP/chain-moving.png" window
  [ "$(board_diff "$E2E_TMP/swap-board.png" "$E2E_TMP/chain-moving.png")" -gt 3000 ]
}
chain_click() { e2e_click 33 632 && e2e_move 1000 100; }
e2e_act_until "change of board after CHAIN (last screenshot $E2E_TMP/chain-moving.png)" 60 board_moved chain_click
# The "still" pictures are two alike: the board at rest before the hint.
e2e_wait_board_still chain-board 60
cp "$E2E_TMP/chain-board-0.png" "$E2E_TMP/still-1.png"
cp "$E2E_TMP/chain-board.png" "$E2E_TMP/still-2.png"
still=$(board_diff "$E2E_TMP/still-1.png" "$E2E_TMP/still-2.png")
e2e_log "board pixels changing without a hint: $still"

# The hint comes 10 s after the board last moved and stays 4 s.
shaking=0
deadline=$((SECONDS + 60))
while [ "$SECONDS" -lt "$deadline" ]; do
  e2e_screenshot "$E2E_TMP/hint-1.png" window
  sleep 0.15  # two pictures a moment apart: shaking chips differ between them
  e2e_screenshot "$E2E_TMP/hint-2.png" window
  n=$(board_diff "$E2E_TMP/hint-1.png" "$E2E_TMP/hint-2.png")
  if [ "$n" -gt $((still + 400)) ] 2>/dev/null; then
    shaking=$n
    break
  fi
  sleep 0.3
done
[ "$shaking" -gt 0 ] || e2e_fail "no chips shook on the board after the wait (still: $still)"
e2e_log "the hint's chips shake: $shaking board pixels changed"
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
