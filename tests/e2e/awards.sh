#!/usr/bin/env bash
# The awards screen in the real program. A saved player (the boy) who owns
# awards 4 and 7 opens AWARDS from the main menu: the list of eighteen awards
# in the boy's wording fades in over its plum hall, the two owned ones bright
# and the others faint; OK fades it out and leads back to the main menu.
source "$(dirname "$0")/lib.sh"

e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0
{
  printf 'profile {\n\tname = "Ann"\n\tnrLevelu = 1\n\tnrStage = 1\n\tscore = 100000\n\tgameType = "MAPA"\n'
  printf '\tgameMode = "TIMED"\n\tmatchType = "SWAP"\n\tulozone = 0\n\thero = 1\n\tallCash = 40\n'
  printf '\tawards {\n\t\ti = 2\n\t\taward1 = 4\n\t\taward2 = 7\n\t}\n}\n'
} | e2e_profile_ann >/dev/null

e2e_start_display
e2e_start_game
e2e_wait_window
e2e_wait_menu
# AWARDS: the plum hall, and the green OK button on the corner plate.
e2e_menu_open awards
e2e_wait_still awards 60 600x500+212+120   # fully faded in
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/awards.png" "$E2E_SHOTS/"
# OK, until the main menu is back (a click before the hall takes them is lost).
e2e_click_until menu-again 60 928 719 800 500 '$1 > $2 + 40 && $1 > 180'
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
