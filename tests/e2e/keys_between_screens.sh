#!/usr/bin/env bash
# Esc means nothing in the mode window and the hero pick. Pressed there, it
# must not wait for the main menu, which would then ask whether to quit
# instead of starting the quest: after the hero is picked, story 1 comes.
source "$(dirname "$0")/lib.sh"

e2e_start_at_menu
e2e_click 80 530    # PLAY
e2e_wait_answer mode-window 30 392 370 150x40+317+350
e2e_key Escape
e2e_click 392 370   # TIMED
e2e_wait_screens hero-pick 30 190 110 '$3 > $2 + 20 && $1 > $2 + 10 && $1 < 200'
e2e_wait_answer hero-pick 30 680 400 170x280+590+250
e2e_key Escape
e2e_click 680 400   # the boy's card
# Story 1, page 1: the black top band over the dimmed town.
e2e_wait_screens story-page-1 60 512 40 '$1 + $2 + $3 < 30' 512 300 '$1 + $2 + $3 > 150 && $3 < 200'
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
