#!/usr/bin/env bash
# Esc means nothing in the mode window and the hero pick. Pressed there, it
# must not wait for the main menu, which would then ask whether to quit
# instead of starting the quest: after the hero is picked, story 1 comes.
source "$(dirname "$0")/lib.sh"

e2e_start_at_menu
e2e_menu_open mode  # PLAY
e2e_wait_answer mode-window 60 392 370 150x40+317+350
e2e_key Escape
# TIMED: the hero pick.
e2e_click_until hero-pick 60 392 370 190 110 '$3 > $2 + 20 && $1 > $2 + 10 && $1 < 200'
e2e_wait_answer hero-pick 60 680 400 170x280+590+250
e2e_key Escape
# The boy's card: story 1, page 1, the black top band over the dimmed town.
e2e_click_until story-page-1 60 680 400 512 40 '$1 + $2 + $3 < 30' 512 300 '$1 + $2 + $3 > 150 && $3 < 200'
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
