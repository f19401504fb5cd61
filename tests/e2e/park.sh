#!/usr/bin/env bash
# The park in the real program. A saved quest that stands on the map after a
# first won level (prepared in the per-user folder) is resumed from the main
# menu; the map's park picture leads into the park, where the first phase's
# four offers fly in. MAP does nothing before the first purchase; the first
# offer (the rubbish bags) is picked and bought on its buy panel, the bags fade
# away, and PLAY then opens the stage's first level not yet won (level 2) on
# the level screen.
# The bags' fade-out starts their dialog, clicked through to its end before
# PLAY. The profile holds the purchase: the cash paid, the bags gone from the
# park, the first purchase made, the dialog used up, and the quest standing on
# level 2, which PLAY did not step over. A second start resumes a park five phases on: walkers on the paths
# and the dialog of the first visit, which starts by itself and clicks away.
source "$(dirname "$0")/lib.sh"
e2e_mirror  # level 1 and 2 as the clicks below expect them

e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0
e2e_profile_in_park
dir=$E2E_HOME/Library/Preferences/.Emberwick/Profiles

in_park() {  # screenshot
  e2e_pixel_is "$1" "${E2E_PARK_SCREEN[@]:0:3}" && e2e_pixel_is "$1" "${E2E_PARK_SCREEN[@]:3:3}"
}

e2e_start_display
e2e_start_game
e2e_wait_window
e2e_wait_menu
e2e_resume_to_park
# The offers fly in; the first offer's cream plaque rests at 315..405 x
# 675..765, its price bar dark.
e2e_wait_park_offers
# MAP does nothing before the first purchase. The game takes clicks in the
# order they come: the buy panel that the next click unrolls shows only after
# MAP was read, and the park is still there once the panel is at rest.
e2e_click 96 722    # MAP
# The first offer bought: the bags fade out and their dialog starts.
e2e_buy_first_offer
in_park "$E2E_TMP/park-panel.png" || e2e_fail "MAP left the park before any purchase"
# Each click takes the dialog a talk further; after the last no bubble shows,
# neither the hero's on the left nor the other speaker's on the right. A
# bubble may be gone for a moment while one talk hands over to the next: the
# end is the bubbles gone in two looks a second apart.
NO_BUBBLE=(407 252 '!($1 > 240 && $2 > 240 && $3 > 225)' 620 265 '!($1 > 240 && $2 > 240 && $3 > 225)')
dialog_over() {
  e2e_screen_shows talk "${NO_BUBBLE[@]}" || return 1
  sleep 1  # see above: a hand-over between talks is over by then
  e2e_screen_shows talk "${NO_BUBBLE[@]}"
}
talk_until_over() {  # name of the last screenshot
  E2E_CLICKS_EXPECTED=1 e2e_act_until "end of the dialog (last screenshot $E2E_TMP/talk.png)" 90 dialog_over e2e_click 600 300
  cp "$E2E_TMP/talk.png" "$E2E_TMP/$1.png"
  e2e_log "the dialog ended"
}
talk_until_over park-talked
e2e_click_until level 60 928 722 "${E2E_LEVEL_SCREEN[@]}"   # PLAY
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
saved=$dir/65-78-78-/profile.dat
grep -Eq 'isKupioneRaz = 1' "$saved" || e2e_fail "no first purchase in the saved profile: $(cat "$saved")"
grep -Eq 'allCash = 35' "$saved" || e2e_fail "the price was not paid: $(grep -i allcash "$saved")"
items=$(awk '/park \{/,/\}/' "$saved" | grep -Ec 'item[0-9]+ =')
[ "$items" -eq 17 ] || e2e_fail "the park holds $items objects, not 17"
# Only level 1 is won: PLAY plays level 2 rather than stepping over it.
grep -Eq 'nrLevelu = 2' "$saved" || e2e_fail "PLAY stepped over level 2, not won yet: $(grep -i nrLevelu "$saved")"
awk '/park \{/,/\}/' "$saved" | grep -Eq 'item[0-9]+ = 7$' && e2e_fail "the bags are still in the park"
grep -Eq 'dial1 = ' "$saved" && e2e_fail "the bags' dialog is still pending"

# A park five phases on: the rubbish gone, phases 2 to 4 built.
{
  printf 'profile {\n\tname = "Ann"\n\tnrLevelu = 2\n\tnrStage = 1\n\tscore = 1500\n\tgameType = "MAPA"\n'
  printf '\tgameMode = "TIMED"\n\tmatchType = "SWAP"\n\tulozone = 0\n\thero = 0\n\tallCash = 40\n'
  printf '\tisKupioneRaz = 1\n\tquestLevel = 1\n\tlevelTime = 0\n'
  printf '\tstages {\n\t\ti = 1\n\t\tstage1 {\n\t\t\tid = 1\n\t\t\tlevels = 1\n\t\t\tadditionalUnlocked = 0\n'
  printf '\t\t\tadditionalStart = 0\n\t\t\tlevel1 = "1|1500|100|1"\n\t\t}\n\t}\n'
  ids="1 2 3 4 5 11 17 18 19 20 21 22 23 24 25 26 27 32"
  printf '\tpark {\n\t\ti = 18\n'
  k=0
  for id in $ids; do k=$((k + 1)); printf '\t\titem%d = %d\n' "$k" "$id"; done
  printf '\t}\n\tdialogs {\n\t\ti = 1\n\t\tdial1 = 1\n\t}\n}\n'
} >"$dir/65-78-78-/profile.dat"
cp "$E2E_DATA/data/levels/quest/s1-l2.lvl" "$dir/65-78-78-/questlevel.lvl"
e2e_start_game
e2e_wait_window
e2e_wait_menu
# The top panel only: the dialog's portrait may already cover the lawn.
e2e_resume_to_park "${E2E_PARK_SCREEN[@]:3:3}"
e2e_wait_screens park-life 60 "${E2E_PARK_BUBBLE[@]}"
e2e_log "the first visit's dialog started by itself"
talk_until_over park-life-after
in_park "$E2E_TMP/park-life-after.png" || e2e_fail "the dialog left the park"
e2e_close_window
e2e_wait_exit
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"
grep -Eq 'dial1 = ' "$saved" && e2e_fail "the first visit's dialog is still pending"
e2e_log "ok"
