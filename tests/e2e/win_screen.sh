#!/usr/bin/env bash
# A level played to its win in the real program, then the park. In a copy of
# the bundle, level 1 of the quest has only two breakable tiles left, under
# the run of three that a chip dragged one cell down makes, and starts with a
# score of 12345, two stars and three coins. A new quest in the timed mode
# reaches level 1 from the main menu; the drag breaks the last tiles, the
# level is won and the win screen opens over it (bolts, then the panel, the
# stars and the summary rows); OK brings the first level's award in its pop-up,
# a click closes both and the park follows, where the first offer is bought
# and PLAY leads to the next level. The profile on disk holds the score, the
# award and the purchase.
source "$(dirname "$0")/lib.sh"

e2e_bundle_with_level_won_by_one_match \
  -e 's/^\(\s*score = \)0$/\112345/' -e 's/^\(\s*stars = \)0$/\12/' -e 's/^\(\s*coinsCollected = \)0$/\13/'
grep -q 'score = 12345' "$E2E_DATA/data/levels/quest/s1-l1.lvl" || e2e_fail "the level file has no score line to change"

e2e_start_at_menu
e2e_road_to_level
e2e_wait_board      # the captions and the opening show are over: play
# Chip (2,3) dragged one cell down: row 2 reads 3 3 3 over the last two tiles.
# The panel (night blue) comes up once the closing show and the bolts are
# over; the stars and every summary row come in after it and then rest.
e2e_win_by_drag
e2e_wait_still win-screen 60 620x560+202+104
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/win-screen.png" "$E2E_SHOTS/"
# OK. The first won level earns award 4: its pop-up over the dimmed win
# screen waits for a click.
e2e_click_until award-pop-up 60 512 540 150 150 '$1 + $2 + $3 < 200'
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/award-pop-up.png" "$E2E_SHOTS/"
# A click: the pop-up fades out, the rows fly out and a black cover ends the
# screen; the park follows.
e2e_click_until park-after-win 60 600 300 "${E2E_PARK_SCREEN[@]}"
e2e_wait_park_offers
e2e_buy_first_offer
# The purchase started the bags' dialog: each click on PLAY takes it a talk
# further; once it has ended PLAY answers (it does once something was bought)
# and the stage's next level follows.
E2E_CLICKS_EXPECTED=1 e2e_click_until after-park 90 928 722 "${E2E_LEVEL_SCREEN[@]}"
e2e_log "the park left by PLAY for the next level"
profile=$(ls "$E2E_HOME"/Library/Preferences/.Emberwick/Profiles/*/profile.dat | head -1)
score=$(sed -n 's/^\s*score = \([0-9]*\)$/\1/p' "$profile" | head -1)
[ "${score:-0}" -gt 12345 ] || e2e_fail "the profile does not hold the level's score: $(grep -i score "$profile")"
grep -q 'isKupioneRaz = 1' "$profile" || e2e_fail "the profile does not hold the purchase"
grep -q 'award1 = 4$' "$profile" || e2e_fail "the profile does not hold the first level's award"
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
