#!/usr/bin/env bash
# A profile list that cannot be read whole does not cost the player their
# profiles: the game keeps it aside beside itself, says so once, starts and
# reaches the main menu, and on quit writes a fresh list. Two starts in one
# home: a list of random bytes (kept as profiles.dat.damaged), then one whose
# opening brace is missing (kept as profiles.dat.damaged2; the first copy stays).
# Then the player "Player" (the name the game gives its default profile, so
# the folder it would write a blank profile into) has progress, and the list
# is damaged four ways, one start each: random bytes, empty, deleted, a count
# below zero. After each the list is made again from the profile folders, the
# player is told once, and Player's progress is intact.
source "$(dirname "$0")/lib.sh"

dir=$E2E_HOME/Library/Preferences/.Emberwick/Profiles
profiles=$dir/profiles.dat
mkdir -p "$dir"
e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0

# The menu's house wall.
wait_menu() { e2e_wait_screens menu 60 "${E2E_MENU_SCREEN[@]}"; }
# Starts the game on the list as it stands, waits for the menu, quits by
# closing the window, and checks the copy kept aside and the message.
run_on_damaged_list() {  # what copy-name
  local what=$1 copy=$dir/$2
  cp "$profiles" "$E2E_TMP/before"
  e2e_start_game
  e2e_wait_window
  wait_menu
  e2e_log "$what: main menu reached"
  e2e_close_window
  e2e_wait_exit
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

player=$dir/80-76-65-89-69-82-
mkdir -p "$player"
{
  printf 'profile {\n\tname = "Player"\n\tnrLevelu = 2\n\tnrStage = 1\n\tscore = 1500\n\tgameType = "MAPA"\n'
  printf '\tgameMode = "TIMED"\n\tmatchType = "SWAP"\n\thero = 1\n\tallCash = 40\n\tquestLevel = 0\n'
  printf '\tstages {\n\t\ti = 1\n\t\tstage1 {\n\t\t\tid = 1\n\t\t\tlevels = 1\n\t\t\tlevel1 = "1|1500|100|1"\n\t\t}\n\t}\n'
  printf '\tpark {\n\t\ti = 17\n'
  for k in $(seq 1 17); do printf '\t\titem%d = %d\n' "$k" "$k"; done
  printf '\t}\n}\n'
} >"$player/profile.dat"
# Starts on the damaged list, quits from the menu, and finds Player listed
# and active with every record of her progress.
run_keeps_progress() {  # what
  local what=$1 f=$player/profile.dat
  e2e_start_game
  e2e_wait_window
  wait_menu
  e2e_close_window
  e2e_wait_exit
  [ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "$what: the game ended with status $E2E_GAME_STATUS"
  [ "$(grep -c 'made again' "$E2E_LOG")" -eq 1 ] || e2e_fail "$what: the player was not told exactly once: $(cat "$E2E_LOG")"
  grep -q 'ActProfile = "80-76-65-89-69-82-"' "$profiles" && grep -q '^[[:space:]]*i = 1$' "$profiles" ||
    e2e_fail "$what: the list does not name Player alone: $(cat "$profiles")"
  grep -q 'score = 1500' "$f" && grep -q 'allCash = 40' "$f" && grep -q 'level1 = "1|1500|100|1"' "$f" &&
    [ "$(grep -c 'item[0-9]* = ' "$f")" -eq 17 ] && grep -q 'nrStage = 1' "$f" ||
    e2e_fail "$what: Player's progress is not intact: $(cat "$f")"
  e2e_log "$what: Player's progress intact"
}
# Only Player's folder counts from here on.
rm -f "$dir"/profiles.dat.damaged*
find "$dir" -mindepth 1 -maxdepth 1 -type d ! -name 80-76-65-89-69-82- -exec rm -rf {} +

head -c 4096 /dev/urandom >"$profiles"
run_keeps_progress "random bytes"
: >"$profiles"
run_keeps_progress "empty list"
rm -f "$profiles"
run_keeps_progress "deleted list"
printf 'Profiles {\n\ti = -2147483648\n\tActProfile = "NULL"\n}\n' >"$profiles"
run_keeps_progress "count below zero"
e2e_log "ok"
