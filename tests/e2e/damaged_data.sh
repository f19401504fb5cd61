#!/usr/bin/env bash
# The game's own data folder damaged, one file at a time, in a copy of the
# bundle. A missing text table ends the start with a message box before any
# window opens; a missing layout ends it with a notice instead of a screen
# without buttons; a catalogue of random bytes is named once at the start and
# the game goes on; a level of random bytes never opens: the player is told
# and stays on the map, its picker open. The player's own files are never written over.
source "$(dirname "$0")/lib.sh"

E2E_ALLOW_NOTICES=1  # the damage is on purpose
docs=$E2E_HOME/Library/Preferences/.Emberwick
list=$docs/Profiles/profiles.dat
told='A file that came with the game is'

# A copy of the bundle whose data files are links, the one named (if any)
# removed or replaced by random bytes (a fresh copy each time).
damaged_bundle() {  # data-relative path, missing|random
  rm -rf "$E2E_TMP/Emberwick.app"
  E2E_GAME=$EMBERWICK_BUNDLE/Contents/MacOS/emberwick
  E2E_DATA=$EMBERWICK_BUNDLE/Contents/Resources
  e2e_mirror
  [ -n "$1" ] || return 0
  rm -f "$E2E_DATA/$1"
  if [ "$2" = random ]; then e2e_random_bytes "$E2E_DATA/$1"; fi
}

# A player list the start must leave as it was.
plant_players() {
  mkdir -p "$docs/Profiles"
  printf 'Profiles {\n\ti = 1\n\tActProfile = "ANNA"\n\tProfile1 = "Anna"\n}\n' >"$list"
  cp "$list" "$E2E_TMP/players.before"
}
players_kept() {
  cmp -s "$list" "$E2E_TMP/players.before" || e2e_fail "the player list was written over: $(cat "$list")"
}

# The main menu for a new player in a window, on the display already open.
start_at_menu() {
  e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0
  e2e_start_game
  e2e_wait_window
  e2e_wait_menu
}

e2e_start_display
screen_size=$(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')

# --- a missing text table: a message box, before any window of the game ---
damaged_bundle txt/en/loading.txt missing
plant_players
e2e_start_game EMBERWICK_NONINTERACTIVE=  # empty: message boxes show
# The box is the one window on this private display smaller than the screen
# (the game's own never opened).
box=
box_shown() {
  local w
  box=
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$WIDTH $HEIGHT" != "$screen_size" ] && box=$w
  done
  [ -n "$box" ] && return 0
  e2e_game_running || e2e_fail "the game ended without a message box"
  return 1
}
e2e_wait_for 120 "message box" box_shown
e2e_game_running || e2e_fail "the game ended under its message box"
e2e_screenshot "$E2E_TMP/box.png"  # kept with a failed run's files
# Its one button, OK, sits centred near its foot.
eval "$(xdotool getwindowgeometry --shell "$box")"
# Clicked again only when the game has not ended in a look 4 s or more after.
for _ in $(seq 1 10); do
  xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - 25)) click 1 2>/dev/null || true
  wait_until=$((SECONDS + 4))
  while e2e_game_running && [ "$SECONDS" -le "$wait_until" ]; do sleep 0.2; done
  e2e_game_running || break
done
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 255 ] || e2e_fail "the start ended with status $E2E_GAME_STATUS, not 255"
grep -q 'Error reading from stream' "$E2E_LOG" || e2e_fail "the stream error is not on standard error"
grep -q "$told missing: txt/en/loading.txt" "$E2E_LOG" || e2e_fail "the player was not told which table is missing"
players_kept
e2e_log "missing loading.txt: a message box, status 255"

# --- missing layouts: told, and the start ends instead of a screen without buttons ---
# The main menu's alone (the notice names it), then the park's and the win
# screen's together (one notice lists both).
for layouts in gfx/gui/mainMenu/en/mainMenu.gui "gfx/gui/park/en/park.gui gfx/gui/winScreen/en/winScreen.gui"; do
  damaged_bundle "" missing
  for layout in $layouts; do rm "$E2E_DATA/$layout"; done
  plant_players
  e2e_start_game
  e2e_wait_exit 120
  [ "$E2E_GAME_STATUS" -eq 1 ] || e2e_fail "without $layouts the start ended with status $E2E_GAME_STATUS"
  for layout in $layouts; do
    grep -q "Plik : .*${layout##*/} nie istenieje!" "$E2E_LOG" || e2e_fail "the layout loader's own notice is gone"
  done
  if [ "$layouts" = "${layouts% *}" ]; then
    grep -q "$told missing: $layouts" "$E2E_LOG" || e2e_fail "the player was not told $layouts is missing"
  else
    grep -q "Files that came with the game are missing or damaged:" "$E2E_LOG" ||
      e2e_fail "no notice lists the missing layouts"
    for layout in $layouts; do
      grep -q "^ *$layout (missing)" "$E2E_LOG" || e2e_fail "the notice does not list $layout"
    done
  fi
  players_kept
  e2e_log "missing $layouts: told, status 1"
done

# --- a level of random bytes: it never opens, the player stays on the map ---
# The awards catalogue is random bytes too: named once at the start, and the
# game goes on.
damaged_bundle data/levels/quest/s1-l1.lvl random
rm "$E2E_DATA/data/awards.dat"
e2e_random_bytes "$E2E_DATA/data/awards.dat"
rm -rf "$docs"
start_at_menu
n=$(grep -c "$told damaged: data/awards.dat" "$E2E_LOG" || true)
[ "$n" -eq 1 ] || e2e_fail "the damaged awards.dat was told $n times"
e2e_road_to_map
e2e_click_until picker 60 280 600 132 200 '$1 > 230 && $2 > 215 && $3 > 180'
told_damaged_level() { grep -q "$told damaged: data/levels/quest/s1-l1.lvl" "$E2E_LOG"; }
e2e_act_until "notice of the damaged level" 60 told_damaged_level e2e_click 210 166  # level 1's cell
grep -q "$told damaged: data/levels/quest/s1-l1.lvl" "$E2E_LOG" || e2e_fail "choosing the damaged level told nothing"
# Back on the map, which opens the district's picker again; its Close leads
# to the map itself.
e2e_wait_screens picker-again 60 132 200 '$1 > 230 && $2 > 215 && $3 > 180'
e2e_screen_shows level-screen "${E2E_LEVEL_SCREEN[@]}" && e2e_fail "the damaged level opened"
e2e_click_until map-again 60 800 615 "${E2E_MAP_SCREEN[@]}"
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
