#!/usr/bin/env bash
# The end of a level in the real program, from a copy of the bundle whose
# first quest level is changed (every other file is the bundle's own, linked).
# Each run starts a new quest in the timed mode from the main menu through the
# hero pick, story 1 and the map to level 1.
# Run 1, the level lasting 12 seconds: left to run out, it shows the lose
# screen over the dimmed level; RESTART brings the level back, and after the
# second loss MAIN-MENU leads to the main menu.
# Run 2, the level without tiles to break and with a score of 12345: it is won
# at once and the win screen shows its bolts, stars and summary rows; OK leaves
# the level, and the profile on disk holds the level's score.
source "$(dirname "$0")/lib.sh"

# The copied bundle: a real program file (the data folder is found beside it)
# and a tree of links to the data, but for the shortened level.
copy=$E2E_TMP/Emberwick.app/Contents
mkdir -p "$copy/MacOS" "$copy/Resources"
cp "$E2E_GAME" "$copy/MacOS/emberwick"
cp -rs "$E2E_DATA/." "$copy/Resources/"
level=data/levels/quest/s1-l1.lvl
original=$E2E_DATA/$level
rm "$copy/Resources/$level"
sed 's/^\(\s*time = \)240, 240/\112, 12/' "$original" >"$copy/Resources/$level"
grep -q 'time = 12, 12' "$copy/Resources/$level" || e2e_fail "the level file has no time line to shorten"
E2E_GAME=$copy/MacOS/emberwick
E2E_DATA=$copy/Resources

e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0 soundVolume=0 actCursorN=0

# The lose panel (dark red-brown) left of its message, and its green RESTART button.
LOSE_PANEL=(330 390 '$1 > $2 + 50 && $1 > 90 && $3 < 100' 345 448 '$2 > $1 + 40 && $2 > 120')
LEVEL=(200 25 '$1 > 200 && $2 > 200 && $3 > 170' 885 740 '$1 > $2 + 60 && $1 > $3 + 60')

# From a fresh start to level 1 of a new timed quest.
to_level_one() {
  e2e_start_game
  e2e_wait_window 30
  e2e_wait_points menu 60 800 500 '$1 > $2 + 40 && $1 > 180'
  sleep 4             # the opening show: the buttons answer once it has ended
  e2e_click 80 530    # PLAY
  sleep 1.5
  e2e_click 392 370   # TIMED
  e2e_wait_points hero-pick 10 190 110 '$3 > $2 + 20 && $1 > $2 + 10 && $1 < 200'
  sleep 1
  e2e_click 680 400   # the boy's card
  e2e_wait_points story-page-1 10 512 40 '$1 + $2 + $3 < 30' 512 300 '$1 + $2 + $3 > 150 && $3 < 200'
  sleep 1
  e2e_clicks 3
  e2e_wait_points story-page-2 10 512 150 '$3 > 180 && $3 > $1' 512 400 '$1 + $2 + $3 > 150'
  e2e_clicks 6
  e2e_wait_points map 10 512 8 '$3 > 200 && $3 > $1 + 60' 280 600 '$1 > 200 && $2 > 180 && $1 > $3'
  sleep 1
  e2e_click 280 600   # the old town
  e2e_wait_points picker 10 132 480 '$1 > 230 && $2 > 215 && $3 > 180'
  sleep 1
  e2e_click 210 166   # level 1's cell
  e2e_wait_points level-screen 15 "${LEVEL[@]}"
}

e2e_start_display
to_level_one
# Twelve seconds of countdown, untouched.
e2e_wait_points lose-screen 40 "${LOSE_PANEL[@]}"
sleep 0.5           # fully faded in
e2e_screenshot "$E2E_TMP/lose-screen.png" window
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/lose-screen.png" "$E2E_SHOTS/"
e2e_click 414 448   # RESTART
# The panel fades and the level starts again from its opening.
e2e_wait_points level-again 15 "${LEVEL[@]}" 330 390 '!($1 > $2 + 50 && $1 > 90 && $3 < 100)'
e2e_wait_points lose-again 40 "${LOSE_PANEL[@]}"
sleep 0.5
e2e_click 610 448   # MAIN-MENU
e2e_wait_points menu-again 15 800 500 '$1 > $2 + 40 && $1 > 180'
e2e_close_window
e2e_wait_exit 20
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"

# Run 2: a fresh player, and level 1 with nothing left to break.
E2E_HOME=$E2E_TMP/home2
mkdir -p "$E2E_HOME"
e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0 soundVolume=0 actCursorN=0
sed -e '/tiles {/,/}/ s/= ".*"$/= "1 1 1 1 1 1 1"/' \
    -e 's/^\(\s*score = \)0$/\112345/' -e 's/^\(\s*stars = \)0$/\12/' \
    -e 's/^\(\s*coinsCollected = \)0$/\13/' "$original" >"$copy/Resources/$level"
grep -q 'score = 12345' "$copy/Resources/$level" || e2e_fail "the level file has no score line to change"
to_level_one
# The panel (night blue) comes up once the bolts have framed it.
WIN_PANEL=(250 350 '$3 > $1 + 40 && $3 > 90 && $1 < 120')
e2e_wait_points win-screen 20 "${WIN_PANEL[@]}"
sleep 4             # the stars and every summary row are in
e2e_screenshot "$E2E_TMP/win-screen.png" window
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_TMP/win-screen.png" "$E2E_SHOTS/"
e2e_click 512 540   # OK
# The rows fly out, a black cover ends the screen, and (with no park yet) the
# main menu follows.
e2e_wait_points menu-after-win 20 800 500 '$1 > $2 + 40 && $1 > 180'
profile=$(ls "$E2E_HOME"/Library/Preferences/.Emberwick/Profiles/*/profile.dat | head -1)
grep -q 'score = 12345$' "$profile" || e2e_fail "the profile does not hold the level's score: $(grep -i score "$profile")"
e2e_close_window
e2e_wait_exit 20
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
e2e_log "ok"
