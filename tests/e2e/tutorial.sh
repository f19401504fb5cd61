#!/usr/bin/env bash
# The first tip of a new player's first level: a new quest reaches level 1 of
# the old town from the main menu; the swap tip's band comes up with its text
# and the two arrows on the best move. On leaving, the saved profile no longer
# lists that tip among the ones still to show.
source "$(dirname "$0")/lib.sh"
e2e_mirror  # level 1 and 2 as the clicks below expect them

e2e_start_at_menu
e2e_road_to_level
# The band halves the sky's light across the top of the screen.
e2e_wait_screens tutorial-tip 60 150 100 '$3 < 140 && $3 > $1 + 20'
# The band fully faded in: its fade changes all of it, the clouds drifting
# dimmed behind it a few hundred pixels at most.
e2e_wait_still tutorial-tip 60 1024x50+0+58 1000
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/tutorial-tip.png" "$E2E_SHOTS/"
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
profile=$(ls "$E2E_HOME"/Library/Preferences/.Emberwick/Profiles/*/profile.dat | head -1)
grep -qi 'tip[0-9]* = "SWAP-INTRO"' "$profile" && e2e_fail "the shown tip is still pending in the saved profile"
grep -qi 'tip[0-9]* = "BONUS"' "$profile" || e2e_fail "the profile lists no pending tips: $(grep -i tip "$profile")"
e2e_log "ok"
