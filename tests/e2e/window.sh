#!/usr/bin/env bash
# The game opens its 1024 x 768 window, which can be captured, and ends
# cleanly when the window is asked to close.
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

e2e_close_window
e2e_wait_exit 15
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
