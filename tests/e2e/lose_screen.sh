#!/usr/bin/env bash
# A timed level lost in the real program, from a copy of the bundle whose
# first quest level lasts 12 seconds. A new quest in the timed mode reaches
# level 1 from the main menu, and the level is left to run out: the lose
# screen comes up over the dimmed level, RESTART brings the level back, and
# after the second loss MAIN-MENU leads to the main menu.
source "$(dirname "$0")/lib.sh"

e2e_bundle_with data/levels/quest/s1-l1.lvl 's/^\(\s*time = \)240, 240/\112, 12/'

e2e_start_at_menu
e2e_road_to_level
# Twelve seconds of countdown, untouched.
e2e_wait_screens lose-screen 90 "${E2E_LOSE_SCREEN[@]}"
e2e_wait_still lose-screen 60 400x200+312+330   # fully faded in
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/lose-screen.png" "$E2E_SHOTS/"
# RESTART: the panel fades and the level starts again from its opening.
e2e_click_until level-again 60 414 448 "${E2E_LEVEL_SCREEN[@]}" 330 390 '!($1 > $2 + 50 && $1 > 90 && $3 < 100)'
e2e_wait_screens lose-again 90 "${E2E_LOSE_SCREEN[@]}"
e2e_wait_still lose-again 60 400x200+312+330
e2e_click_until menu-again 60 610 448 800 500 '$1 > $2 + 40 && $1 > 180'
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
