#!/usr/bin/env bash
# The game opens its 1024 x 768 window, which can be captured, keeps its
# letterbox when the window is resized from outside, and ends cleanly when
# the window is asked to close.
source "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_settings fullScreen=0
e2e_start_game
e2e_wait_window 30

size=$(e2e_window_size)
[ "$size" = "1024 768" ] || e2e_fail "window is $size, expected 1024 768"

# Let a few frames reach the screen before capturing it.
sleep 1
e2e_game_running || e2e_fail "the game ended on its own"
e2e_screenshot "$E2E_TMP/screen.png"
e2e_screenshot "$E2E_TMP/window.png" window
read -r w h < <(identify -format '%w %h\n' "$E2E_TMP/window.png")
[ "$w $h" = "1024 768" ] || e2e_fail "window screenshot is ${w}x$h"

# Resized from outside (as a player dragging its edge, or a tiling window
# manager) at the menu: the picture keeps its shape between black bands.
menu_wall() { e2e_pixel "$1" "$2" "$3" | awk -F, '{ exit !($1 > $2 + 40 && $1 > 180) }'; }
menu_green() { e2e_pixel "$1" "$2" "$3" | awk -F, '{ exit !($2 > $1 + 40 && $2 > $3 + 40) }'; }
for _ in $(seq 1 150); do
  e2e_screenshot "$E2E_TMP/menu.png" window
  menu_wall "$E2E_TMP/menu.png" 800 500 && break
  sleep 0.2
done
menu_wall "$E2E_TMP/menu.png" 800 500 || e2e_fail "no menu to resize"
sleep 4  # the opening show: the buttons appear at its end
xdotool windowmove "$E2E_WINDOW" 0 0 windowsize "$E2E_WINDOW" 1280 768
for _ in $(seq 1 50); do [ "$(e2e_window_size)" = "1280 768" ] && break; sleep 0.1; done
[ "$(e2e_window_size)" = "1280 768" ] || e2e_fail "the window was not resized: $(e2e_window_size)"
sleep 1
e2e_screenshot "$E2E_TMP/resized.png" window
read -r w h < <(identify -format '%w %h\n' "$E2E_TMP/resized.png")
[ "$w $h" = "1280 768" ] || e2e_fail "resized window screenshot is ${w}x$h"
for x in 20 120 1160 1260; do
  [ "$(e2e_pixel "$E2E_TMP/resized.png" "$x" 450)" = "0,0,0" ] || e2e_fail "no black band at x $x of the resized window"
done
# The Play button where it was, moved right by the band, and just as wide.
for x in $((128 + 28)) $((128 + 130)); do
  menu_green "$E2E_TMP/resized.png" "$x" 530 || e2e_fail "the Play button is not at x $x in the resized window"
done
menu_green "$E2E_TMP/resized.png" $((128 + 150)) 530 && e2e_fail "the Play button is stretched in the resized window"

e2e_close_window
e2e_wait_exit 15
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
