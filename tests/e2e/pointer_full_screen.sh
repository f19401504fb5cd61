#!/usr/bin/env bash
# The game's own pointer and the system pointer agree after going full
# screen: with the game drawing its pointer, a pointer resting over the window
# while Super+F makes it full screen is drawn, at once and without a move,
# where the system now has it. (SDL keeps the pointer's place in the window
# across the change: the system pointer itself is moved there, so a picture
# "left at its old place" is in fact the pointer where it now stands.)
source "$(dirname "$0")/lib.sh"

e2e_start_at_menu customCursor=1

read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
window_geometry() {
  xdotool getwindowgeometry --shell "$E2E_WINDOW" |
    awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
}
pointer_at() {  # "X Y" of the system pointer on the screen
  xdotool getmouselocation --shell | awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }'
}
# A calm spot of the menu: the house wall below its window.
e2e_move 700 640

# On a loaded machine the hot key is now and then not taken: it is pressed
# again only when the window has not moved 10 s after.
for _ in 1 2 3; do
  e2e_key super+f
  for _ in $(seq 1 100); do [ "$(window_geometry)" = "0 0 $sw $sh" ] && break 2; sleep 0.1; done
done
[ "$(window_geometry)" = "0 0 $sw $sh" ] || e2e_fail "the window did not go full screen: $(window_geometry)"
# Frames drawn in the new mode, the mouse not moved: the black band over the
# scaled picture.
e2e_wait_screen full 60 $((sw / 2)) 2 '$1 + $2 + $3 == 0'
read -r px py < <(pointer_at)

# The pointer's picture around where the pointer stands: as drawn right after
# the switch (still), with the pointer away (away), and after a move back (back).
crop=48x48+$((px - 4))+$((py - 4))
e2e_screenshot "$E2E_TMP/still.png"
xdotool mousemove 5 5
# The pointer's picture gone from there: the calm wall stands still.
e2e_wait_still away 60 "$crop" 20
xdotool mousemove "$((px + 1))" "$py" mousemove --sync "$px" "$py"
back_drawn() {
  e2e_screenshot "$E2E_TMP/back.png"
  shown=$(e2e_crop_diff "$E2E_TMP/away.png" "$E2E_TMP/back.png" "$crop")
  [ "$shown" -gt 100 ]
}
e2e_wait_for 60 "pointer picture where the pointer stands (last screenshot $E2E_TMP/back.png)" back_drawn
[ "$shown" -gt 100 ] || e2e_fail "no pointer picture where the pointer stands ($shown pixels differ)"
off=$(e2e_crop_diff "$E2E_TMP/still.png" "$E2E_TMP/back.png" "$crop")
[ "$off" -lt $((shown / 4)) ] ||
  e2e_fail "right after going full screen the pointer was not drawn where it stands ($off of $shown pixels differ)"

e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
