#!/usr/bin/env bash
# A profile list that cannot be read whole does not cost the player their
# profiles: the game keeps it aside beside itself, says so once, starts and
# reaches the main menu, and on quit writes a fresh list. Two starts in one
# home: a list of random bytes (kept as profiles.dat.damaged), then one whose
# opening brace is missing (kept as profiles.dat.damaged2; the first copy stays).
source "$(dirname "$0")/lib.sh"

dir=$E2E_HOME/Library/Preferences/.Emberwick/Profiles
profiles=$dir/profiles.dat
mkdir -p "$dir"
e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0

pixel_is() {  # file x y awk-condition-on-r,g,b
  e2e_pixel "$1" "$2" "$3" | awk -F, "{ exit !($4) }"
}
wait_menu() {
  local deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_game_running || e2e_fail "the game ended before its main menu"
    e2e_screenshot "$E2E_TMP/menu.png" window
    # The menu's house wall.
    pixel_is "$E2E_TMP/menu.png" 800 500 '$1 > $2 + 40 && $1 > 180' && return 0
    sleep 0.2
  done
  e2e_fail "no main menu within 60 s"
}
# Starts the game on the list as it stands, waits for the menu, quits by
# closing the window, and checks the copy kept aside and the message.
run_on_damaged_list() {  # what copy-name
  local what=$1 copy=$dir/$2
  cp "$profiles" "$E2E_TMP/before"
  e2e_start_game
  e2e_wait_window 30
  wait_menu
  e2e_log "$what: main menu reached"
  e2e_close_window
  e2e_wait_exit 20
  [ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "$what: the game ended with status $E2E_GAME_STATUS"
  [ -f "$copy" ] || e2e_fail "$what: no copy at $copy ($(ls "$dir"))"
  cmp -s "$copy" "$E2E_TMP/before" || e2e_fail "$what: the copy differs from the damaged list"
  [ "$(grep -c 'damaged and could not be read' "$E2E_LOG")" -eq 1 ] || e2e_fail "$what: the player was not told exactly once"
  grep -qF "$copy" "$E2E_LOG" || e2e_fail "$what: the message does not name $copy"
  grep -q '^Profiles {' "$profiles" && grep -q 'ActProfile = "80-76-65-89-69-82-"' "$profiles" ||
    e2e_fail "$what: no fresh list (with the default profile made at the menu) after quit: $(cat "$profiles")"
}

e2e_start_display

head -c 700 /dev/urandom >"$profiles"
run_on_damaged_list "random bytes" profiles.dat.damaged
cp "$dir/profiles.dat.damaged" "$E2E_TMP/first-copy"

printf 'Profiles\n\ti = 1\n\tActProfile = "65-78-78-"\n\tProfile1 = "Ann", "65-78-78-"\n}\n' >"$profiles"
run_on_damaged_list "opening brace missing" profiles.dat.damaged2
cmp -s "$dir/profiles.dat.damaged" "$E2E_TMP/first-copy" || e2e_fail "the first copy was written over"
e2e_log "ok"
