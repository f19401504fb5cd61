#!/usr/bin/env bash
# Every power-up fired in the real game: the player reaches level 1 of the
# quest from the main menu in a copy of the bundle that carries the cheats
# marker, fills the whole bar with the debug key F6, then fires each slot by a
# click (random removal and shuffle at once, the four tools by a second click
# on the board). A fired slot is empty again: its button no longer looks full.
source "$(dirname "$0")/lib.sh"

# Every cell of level 1 is a tile of two layers and its clock is long: the
# tools break many layers, but not all, so play can neither win nor lose the
# level before the last slot has fired.
e2e_bundle_with data/levels/quest/s1-l1.lvl -e '/tiles {/,/}/ s/= ".*"$/= "3 3 3 3 3 3 3"/' \
  -e 's/^\(\s*time = \)240, 240$/\1900, 900/'
grep -q 'time = 900, 900' "$E2E_DATA/data/levels/quest/s1-l1.lvl" || e2e_fail "the level's clock was not set"
touch "$E2E_DATA/cheats.txt"

e2e_start_at_menu
e2e_road_to_level
e2e_wait_board      # the opening show: play starts once the board has flown in
e2e_screenshot "$E2E_TMP/bar-before.png" window

# The button of slot i spans 90 x 90 pixels from (180 + 118 i, 675).
slot_x() { echo $((225 + 118 * $1)); }
slot_crop() {  # shot slot out
  convert "$1" -crop "90x90+$((180 + 118 * $2))+675" +repage "$3"
}
pixels() {  # a b: the number of pixels that differ
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  echo "${n%% *}"
}
differs() { [ "$(pixels "$1" "$2")" -gt 400 ] 2>/dev/null; }

for i in 0 1 2 3 4 5; do
  slot_crop "$E2E_TMP/bar-before.png" "$i" "$E2E_TMP/slot$i-before.png"
done
# Every slot looks full, and the bar has come to rest.
bar_full() {
  local i
  e2e_screenshot "$E2E_TMP/bar-full.png" window
  for i in 0 1 2 3 4 5; do
    slot_crop "$E2E_TMP/bar-full.png" "$i" "$E2E_TMP/slot$i-full.png"
    differs "$E2E_TMP/slot$i-before.png" "$E2E_TMP/slot$i-full.png" || return 1
  done
}
e2e_act_until "full bar after F6 (last screenshot $E2E_TMP/bar-full.png)" 60 bar_full e2e_key F6
e2e_wait_still bar 60 710x90+180+675
cp "$E2E_TMP/bar.png" "$E2E_TMP/bar-full.png"
for i in 0 1 2 3 4 5; do slot_crop "$E2E_TMP/bar-full.png" "$i" "$E2E_TMP/slot$i-full.png"; done
e2e_log "the bar is full"

# Spent, a slot's button looks empty again, not full (nor full and circled
# by the trails of an armed tool).
spent() {  # slot name
  local to_empty to_full
  e2e_screenshot "$E2E_TMP/after-$2.png" window
  slot_crop "$E2E_TMP/after-$2.png" "$1" "$E2E_TMP/slot$1-after.png"
  to_empty=$(pixels "$E2E_TMP/slot$1-before.png" "$E2E_TMP/slot$1-after.png")
  to_full=$(pixels "$E2E_TMP/slot$1-full.png" "$E2E_TMP/slot$1-after.png")
  [ "$to_empty" -lt "$to_full" ] 2>/dev/null
}
# Armed, a tool's button no longer looks as it did full: the trails circle it.
# The pointer leaves the bar first: a full button under it glows, armed or not
# (a click the game did not take, as one made while a tool's sparks are still
# alive, would pass for an armed tool).
armed() {  # slot
  e2e_move 1010 10
  e2e_screenshot "$E2E_TMP/armed.png" window
  slot_crop "$E2E_TMP/armed.png" "$1" "$E2E_TMP/slot$1-armed.png"
  differs "$E2E_TMP/slot$1-full.png" "$E2E_TMP/slot$1-armed.png"
}
# A hand brings the pointer onto the target and rests before it clicks: the
# armed tool takes the cell it hovers, which a press that comes in the same
# frame as the pointer would not have yet.
aim_and_click() {  # x y
  e2e_move "$1" "$2"
  sleep 0.2
  e2e_click "$1" "$2"
}
# The slot being fired, for the checks above.
armed_slot() { armed "$slot"; }
spent_slot() { spent "$slot" "$name"; }
fire() {  # slot name [cell x y]
  slot=$1 name=$2
  if [ $# -gt 2 ]; then
    e2e_act_until "armed $2 (last screenshot $E2E_TMP/armed.png)" 60 armed_slot e2e_click "$(slot_x "$1")" 720
    e2e_act_until "spent $2 (last screenshot $E2E_TMP/after-$2.png)" 60 spent_slot aim_and_click "$3" "$4"
  else
    e2e_act_until "spent $2 (last screenshot $E2E_TMP/after-$2.png)" 60 spent_slot e2e_click "$(slot_x "$1")" 720
  fi
  e2e_game_running || e2e_fail "the game ended after the $2"
  e2e_log "$2 fired"
}

# The tools first: the instant ones clear most of the board.
# Cells of the 7 x 7 board of 56-pixel cells: centres at (316 + 56 c, 190 + 56 r).
fire 5 vanish-colour 428 358
fire 4 change-some 540 414
fire 0 hammer 484 246
fire 1 cross-fire 372 302
fire 3 shuffle
fire 2 random-removal

e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
