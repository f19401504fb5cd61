#!/usr/bin/env bash
# The game opens its 1024 x 768 window, which can be captured, goes full
# screen from it with Super+F on an X server without a window manager (the
# window then covers the screen, the picture fills it between black bands and
# clicks land on what they point at) and back, keeps its letterbox when the
# window is resized from outside, and ends cleanly when the window is asked to
# close.
source "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_settings fullScreen=0
e2e_start_game
e2e_wait_window

size=$(e2e_window_size)
[ "$size" = "1024 768" ] || e2e_fail "window is $size, expected 1024 768"

# The menu's frames reach the screen, which can be captured.
e2e_wait_menu
e2e_game_running || e2e_fail "the game ended on its own"
e2e_screenshot "$E2E_TMP/screen.png"
e2e_screenshot "$E2E_TMP/window.png" window
read -r w h < <(identify -format '%w %h\n' "$E2E_TMP/window.png")
[ "$w $h" = "1024 768" ] || e2e_fail "window screenshot is ${w}x$h"

# Resized from outside (as a player dragging its edge, or a tiling window
# manager) at the menu: the picture keeps its shape between black bands.
WALL='$1 > $2 + 40 && $1 > 180'
GREEN='$2 > $1 + 40 && $2 > $3 + 40'
menu_wall() { e2e_pixel_is "$1" "$2" "$3" "$WALL"; }
menu_green() { e2e_pixel_is "$1" "$2" "$3" "$GREEN"; }

# --- full screen from the window, and back ---
# "X Y W H" of the game's window on the screen.
window_geometry() {
  xdotool getwindowgeometry --shell "$E2E_WINDOW" |
    awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
}
geometry_is() { [ "$(window_geometry)" = "$1" ]; }
# Super+F until the window stands at the wanted place. A key the game did not
# read (the window's focus not yet given, on a busy machine) is pressed again
# once the window has stayed where it was for 15 s.
# The chord as a hand makes it: Super held down while F goes down and up (the
# holds are part of the gesture; a busy game reads several keys in one frame).
super_f() {
  xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || true
  xdotool keydown super
  sleep 0.3
  xdotool key f
  sleep 0.3
  xdotool keyup super
}
toggle_to() {  # wanted "X Y W H", what it is
  local before try deadline
  before=$(window_geometry)
  for try in 1 2 3; do
    super_f
    deadline=$((SECONDS + 15))
    while [ "$SECONDS" -lt "$deadline" ]; do
      geometry_is "$1" && return 0
      sleep 0.2
    done
    [ "$(window_geometry)" = "$before" ] || break
    e2e_retry "Super+F for $2 (try $((try + 1)))"
  done
  e2e_fail "the window is at $(window_geometry) after $2, expected $1"
}
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
toggle_to "0 0 $sw $sh" "going full screen"
# The 1024 x 768 area scaled to the screen's width, between bands above and below.
scale=$(awk -v w="$sw" -v h="$sh" 'BEGIN { s = w / 1024; if (h / 768 < s) s = h / 768; print s }')
full() {  # area x y -> screen x y
  awk -v x="$1" -v y="$2" -v s="$scale" -v w="$sw" -v h="$sh" \
    'BEGIN { printf "%d %d\n", (w - 1024 * s) / 2 + x * s, (h - 768 * s) / 2 + y * s }'
}
read -r px py < <(full 80 530)
e2e_wait_screen full 60 "$px" "$py" "$GREEN"
read -r w h < <(identify -format '%w %h\n' "$E2E_TMP/full.png")
[ "$w $h" = "$sw $sh" ] || e2e_fail "full screen screenshot is ${w}x$h"
menu_green "$E2E_TMP/full.png" "$px" "$py" || e2e_fail "no Play button at $px $py in full screen"
read -r px py < <(full 150 530)
menu_green "$E2E_TMP/full.png" "$px" "$py" && e2e_fail "the Play button is wider than the scaled area in full screen"
# Two points of the wall far apart: a falling leaf can cover one of them.
read -r px py < <(full 800 500)
read -r qx qy < <(full 380 380)
menu_wall "$E2E_TMP/full.png" "$px" "$py" || menu_wall "$E2E_TMP/full.png" "$qx" "$qy" ||
  e2e_fail "no house wall at $px $py nor at $qx $qy in full screen"
[ "$(e2e_pixel "$E2E_TMP/full.png" $((sw / 2)) 2)" = "0,0,0" ] || e2e_fail "no black band above the full screen picture"
# A click on OPTIONS opens the options window.
read -r px py < <(full 80 416)
read -r ox oy < <(full 600 262)
e2e_click_until options-full 60 "$px" "$py" "$ox" "$oy" '$1 > 240 && $2 > 230 && $3 > 200'
read -r px py < <(full 694 600)
read -r ox oy < <(full 800 500)
e2e_click_until full-menu 60 "$px" "$py" "$ox" "$oy" "$WALL"  # OK
# Super+F is read once the options window has closed: PLAY answers again.
read -r px py < <(full 80 530)
read -r cx cy < <(full 150 505)
e2e_wait_answer full-menu-buttons 60 "$px" "$py" "$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 120 * s, 50 * s }')+$cx+$cy"
toggle_to "$(( (sw - 1024) / 2 )) $(( (sh - 768) / 2 )) 1024 768" "going back to a window"
e2e_log "full screen from the window and back"

xdotool windowmove "$E2E_WINDOW" 0 0 windowsize "$E2E_WINDOW" 1280 768
size_is() { [ "$(e2e_window_size)" = "$1" ]; }
e2e_wait_for 30 "resized window (it is $(e2e_window_size))" size_is "1280 768"
# The game has drawn at the new size once the band and the moved button show.
e2e_wait_screens resized 60 20 450 '$1 + $2 + $3 == 0' 1260 450 '$1 + $2 + $3 == 0' $((128 + 28)) 530 "$GREEN"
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
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
