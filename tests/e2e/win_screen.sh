#!/usr/bin/env bash
# A won level in the real program, from a copy of the bundle whose first
# quest level has no tiles left to break and starts with a score of 12345, two
# stars and three coins. A new quest in the timed mode reaches level 1 from
# the main menu; the level is won at once and the win screen opens over it
# (bolts, then the panel, the stars and the summary rows); OK brings the first
# level's award in its pop-up, a click closes both, the level leaves for the
# park, and the profile on disk holds the level's score and the award.
source "$(dirname "$0")/lib.sh"

e2e_bundle_with data/levels/quest/s1-l1.lvl -e '/tiles {/,/}/ s/= ".*"$/= "1 1 1 1 1 1 1"/' \
  -e 's/^\(\s*score = \)0$/\112345/' -e 's/^\(\s*stars = \)0$/\12/' -e 's/^\(\s*coinsCollected = \)0$/\13/'
grep -q 'score = 12345' "$E2E_DATA/data/levels/quest/s1-l1.lvl" || e2e_fail "the level file has no score line to change"

e2e_start_at_menu
e2e_road_to_level
# The panel (night blue) comes up once the bolts have framed it.
e2e_wait_screens win-screen 20 250 350 '$3 > $1 + 40 && $3 > 90 && $1 < 120'
sleep 4             # the stars and every summary row are in
e2e_screenshot "$E2E_TMP/win-screen.png" window
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/win-screen.png" "$E2E_SHOTS/"
e2e_click 512 540   # OK
# The first won level earns award 4: its pop-up over the dimmed win screen
# waits for a click.
sleep 1.5
e2e_screenshot "$E2E_TMP/award-pop-up.png" window
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/award-pop-up.png" "$E2E_SHOTS/"
e2e_pixel_is "$E2E_TMP/award-pop-up.png" 150 150 '$1 + $2 + $3 < 200' || e2e_fail "no award pop-up after OK"
e2e_click 600 300   # the pop-up fades out
# The rows fly out and a black cover ends the screen; the park follows.
e2e_wait_screens park-after-win 20 "${E2E_PARK_SCREEN[@]}"
profile=$(ls "$E2E_HOME"/Library/Preferences/.Emberwick/Profiles/*/profile.dat | head -1)
grep -q 'score = 12345$' "$profile" || e2e_fail "the profile does not hold the level's score: $(grep -i score "$profile")"
grep -q 'award1 = 4$' "$profile" || e2e_fail "the profile does not hold the first level's award"
e2e_close_window
e2e_wait_exit 20
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
