#!/usr/bin/env bash
# A timed level lost in the real program. The game runs from a copy of the
# bundle whose first quest level lasts 12 seconds (every other file is the
# bundle's own, linked). A new quest in the timed mode goes through the hero
# pick, story 1 and the map to level 1, which is left to run out: the lose
# screen's panel comes up over the dimmed level, its RESTART button brings the
# level back, and after the second loss MAIN-MENU leads to the main menu.
source "$(dirname "$0")/lib.sh"

# The copied bundle: a real program file (the data folder is found beside it)
# and a tree of links to the data, but for the shortened level.
copy=$E2E_TMP/Emberwick.app/Contents
mkdir -p "$copy/MacOS" "$copy/Resources"
cp "$E2E_GAME" "$copy/MacOS/emberwick"
cp -rs "$E2E_DATA/." "$copy/Resources/"
level=data/levels/quest/s1-l1.lvl
rm "$copy/Resources/$level"
sed 's/^\(\s*time = \)240, 240/\112, 12/' "$E2E_DATA/$level" >"$copy/Resources/$level"
grep -q 'time = 12, 12' "$copy/Resources/$level" || e2e_fail "the level file has no time line to shorten"
E2E_GAME=$copy/MacOS/emberwick
E2E_DATA=$copy/Resources

e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0 soundVolume=0 actCursorN=0

wait_screen() {  # name timeout x y condition [x y condition ...]
  local name=$1 deadline=$((SECONDS + $2)) ok
  shift 2
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_game_running || e2e_fail "the game ended while waiting for the $name"
    e2e_screenshot "$E2E_TMP/$name.png" window
    ok=1
    local args=("$@") i
    for ((i = 0; i < ${#args[@]}; i += 3)); do
      e2e_pixel_is "$E2E_TMP/$name.png" "${args[i]}" "${args[i + 1]}" "${args[i + 2]}" || { ok=0; break; }
    done
    [ "$ok" = 1 ] && { e2e_log "$name shown"; return 0; }
    sleep 0.2
  done
  e2e_fail "no $name within the time (last screenshot $E2E_TMP/$name.png)"
}
CLICK_X=300
clicks() {  # n: clicks a little apart, in the picture area
  local i
  for ((i = 0; i < $1; i++)); do
    CLICK_X=$((CLICK_X + 13))
    e2e_click "$CLICK_X" 330
    sleep 0.4
  done
}
# The lose panel (dark red-brown) left of its message, and its green RESTART button.
LOSE_PANEL=(330 390 '$1 > $2 + 50 && $1 > 90 && $3 < 100' 345 448 '$2 > $1 + 40 && $2 > 120')
LEVEL=(200 25 '$1 > 200 && $2 > 200 && $3 > 170' 885 740 '$1 > $2 + 60 && $1 > $3 + 60')

e2e_start_display
e2e_start_game
e2e_wait_window 30
wait_screen menu 60 800 500 '$1 > $2 + 40 && $1 > 180'
sleep 4             # the opening show: the buttons answer once it has ended
e2e_click 80 530    # PLAY
sleep 1.5
e2e_click 392 370   # TIMED
wait_screen hero-pick 10 190 110 '$3 > $2 + 20 && $1 > $2 + 10 && $1 < 200'
sleep 1
e2e_click 680 400   # the boy's card
wait_screen story-page-1 10 512 40 '$1 + $2 + $3 < 30' 512 300 '$1 + $2 + $3 > 150 && $3 < 200'
sleep 1
clicks 3
wait_screen story-page-2 10 512 150 '$3 > 180 && $3 > $1' 512 400 '$1 + $2 + $3 > 150'
clicks 6
wait_screen map 10 512 8 '$3 > 200 && $3 > $1 + 60' 280 600 '$1 > 200 && $2 > 180 && $1 > $3'
sleep 1
e2e_click 280 600   # the old town
wait_screen picker 10 132 480 '$1 > 230 && $2 > 215 && $3 > 180'
sleep 1
e2e_click 210 166   # level 1's cell
wait_screen level-screen 15 "${LEVEL[@]}"
# Twelve seconds of countdown, untouched.
wait_screen lose-screen 40 "${LOSE_PANEL[@]}"
sleep 0.5           # fully faded in
e2e_screenshot "$E2E_TMP/lose-screen.png" window
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/lose-screen.png" "$E2E_SHOTS/"
e2e_click 414 448   # RESTART
# The panel fades and the level starts again from its opening.
wait_screen level-again 15 "${LEVEL[@]}" 330 390 '!($1 > $2 + 50 && $1 > 90 && $3 < 100)'
wait_screen lose-again 40 "${LOSE_PANEL[@]}"
sleep 0.5
e2e_click 610 448   # MAIN-MENU
wait_screen menu-again 15 800 500 '$1 > $2 + 40 && $1 > 180'
e2e_close_window
e2e_wait_exit 20
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
