#!/usr/bin/env bash
# The credits and a new quest in the real program. The options window's
# Credits button scrolls the credits on their cream scroll over the window, and
# a click ends them. Then the main menu's PLAY opens the hero pick
# over the menu; a click on the boy's card starts story 1, whose pages are
# clicked through (the dimmed town under its top band, then the morning town);
# the story leads to the world map, where cars drive the roads and clouds
# drift (two screenshots a moment apart differ on the roads and in the
# clouds, away from the pulsing rainbow), and the F key lights flames over the
# museum district and puts them out again. A click on the old town opens its
# level picker, and level 1 is picked there: the level screen follows with its
# HUD and, in timed play, the time glass; a chip dragged one cell down makes a
# match, the score grows, and the game is closed.
source "$(dirname "$0")/lib.sh"
e2e_mirror  # level 1 and 2 as the clicks below expect them

e2e_start_at_menu
e2e_menu_open options
e2e_wait_still options 60 "$E2E_OPTIONS_CROP"
# Credits: the scroll over the top of the screen, where only the dimmed menu was.
e2e_click_until credits 60 330 600 512 40 '$1 > 230 && $2 > 220 && $3 > 180'
# A click ends the credits, once they take it.
e2e_click_until options-again 60 520 300 512 40 '$1 < 200'
e2e_wait_still options-again 60 "$E2E_OPTIONS_CROP"
e2e_click_until menu-after-options 60 694 600 "${E2E_MENU_SCREEN[@]}"  # OK
e2e_wait_menu menu-after-options
e2e_road_to_map     # PLAY, TIMED, the boy, story 1
# The map's life: cars on the middle band of roads, clouds drifting near the
# bottom; the rainbow (top right) and the birds (top) are left out. The map
# has faded in once its sky stands still at full light; then screenshots
# are taken until both bands have changed between two of them.
e2e_wait_still map-faded-in 60 300x40+0+0 20
region_changed() {  # geometry: WxH+X+Y
  local n
  n=$(compare -metric AE -fuzz 4% "$E2E_TMP/map-life-1.png[$1]" "$E2E_TMP/map-life-2.png[$1]" null: 2>&1 | cut -d' ' -f1)
  [ "${n%.*}" -gt 30 ] 2>/dev/null
}
e2e_screenshot "$E2E_TMP/map-life-1.png" window
map_lives() {
  e2e_screenshot "$E2E_TMP/map-life-2.png" window
  region_changed 1024x330+0+210 && region_changed 1024x140+0+628
}
e2e_wait_for 60 "car moving on the map's roads and clouds drifting (screenshots $E2E_TMP/map-life-*.png)" map_lives
e2e_log "cars and clouds move"
hot_pixels() {  # shot: near-white flame pixels over the museum district
  convert "$1" -crop 250x130+770+40 +repage -fx '(r>0.99 && g>0.9)' -format '%[fx:int(mean*w*h)]' info:
}
[ "$(hot_pixels "$E2E_TMP/map-life-2.png")" -lt 50 ] || e2e_fail "flames on the map before F"
fire_is() {  # lit | out
  e2e_screenshot "$E2E_TMP/map-fire.png" window
  if [ "$1" = lit ]; then [ "$(hot_pixels "$E2E_TMP/map-fire.png")" -gt 300 ]
  else [ "$(hot_pixels "$E2E_TMP/map-fire.png")" -lt 50 ]; fi
}
e2e_key f           # the fire in the museum district
e2e_wait_for 30 "fire on the map after F (last screenshot $E2E_TMP/map-fire.png)" fire_is lit
e2e_log "the F key lights the fire"
e2e_key f
e2e_wait_for 30 "end of the fire after a second F (last screenshot $E2E_TMP/map-fire.png)" fire_is out
e2e_map_to_level    # the old town's level 1
# Timed play: the glass stands at the right edge, its blue fill inside.
e2e_wait_screens time-glass 60 996 300 '$3 > 180 && $3 > $1 + 40'
e2e_wait_board     # the captions and the opening show are over: play
e2e_screenshot "$E2E_TMP/level-hud.png" window
# A swap by dragging a chip one cell down makes a match: the score grows.
e2e_drag_match
score_changed() {
  local n
  e2e_screenshot "$E2E_TMP/after-match.png" window
  n=$(compare -metric AE -crop 120x30+640+12 "$E2E_TMP/level-hud.png" "$E2E_TMP/after-match.png" null: 2>&1 || true)
  [ "${n%% *}" -gt 20 ] 2>/dev/null
}
e2e_wait_for 30 "score change after the match (last screenshot $E2E_TMP/after-match.png)" score_changed
e2e_log "match scored"
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
