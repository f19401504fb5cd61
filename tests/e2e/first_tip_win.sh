#!/usr/bin/env bash
# Level 1 played by its first tip: a new player's level 1 (the runs' own
# copy, with layered tiles left only under the two runs that the best swap
# makes) shows the swap tip; the swap its arrows mark is dragged, the tip
# goes, and that one match clears the layered tiles and wins the level. Where
# the arrows point is checked cell by cell by the level tests
# (LevelBotTest.TheFirstTipsArrowsLieOnTheCellsOfAMatch); this run shows the
# marked move matching in the real program.
source "$(dirname "$0")/lib.sh"

# Board 7 x 7 of 56-pixel cells centred on (512, 386): cell (r, c) at
# (316 + 56 c, 190 + 56 r). The best swap of the runs' level 1 is (5, 3) with
# (6, 3): rows 5 and 6 then read 2 2 2 in columns 1-3 and 4 4 4 in 3-5.
e2e_bundle_with data/levels/quest/s1-l1.lvl -e '/tiles {/,/}/ s/= ".*"$/= "1 1 1 1 1 1 1"/' \
  -e '/tiles {/,/}/ s/row5 = ".*"$/row5 = "1 2 2 2 1 1 1"/' \
  -e '/tiles {/,/}/ s/row6 = ".*"$/row6 = "1 1 1 2 2 2 1"/'
grep -q 'row6 = "1 1 1 2 2 2 1"' "$E2E_DATA/data/levels/quest/s1-l1.lvl" || e2e_fail "the level's tiles were not changed"

e2e_start_at_menu
e2e_road_to_level
# The tip's band halves the sky's light across the top of the screen.
e2e_wait_screens tutorial-tip 60 150 100 '$3 < 140 && $3 > $1 + 20'
# The board takes moves once the level's opening is over; the tip stays up
# until the first move.
e2e_wait_board 60
e2e_screenshot "$E2E_TMP/first-tip.png" window
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/first-tip.png" "$E2E_SHOTS/"
# The win screen's night-blue panel comes up once the closing show is over.
e2e_win_by_drag 484 470 484 526
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
