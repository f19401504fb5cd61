#!/usr/bin/env bash
# The endurance run: one game process first goes, as a player does, to every
# screen the run checks (the main menu, the players' window and its text
# entry, the awards, the options and the credits, the quit question, more
# games, the pace, the hero pick, the story, the map, the level picker, the
# level, its lose screen, the level again won by a known move, its win screen
# and the park), each with a generous deadline and no clock besides. Then,
# from the park, the soak: ENDURANCE_SECONDS (default 180; the full run is
# 1800) of random clicks, drags and keys (letters, digits, Enter, Esc, Space,
# arrows, Backspace) over every screen. Random input alone seldom leaves the
# main menu, so the soak goes round a lap of the screens and spends a slice of
# random input on each: the resume window, the hero pick, the story, the map,
# the level picker, the level, its lose screen, the level again with its win
# screen, and the park; then the main menu, the players' window, the awards,
# the options and the credits, and more games. Between slices it finds its way
# by looking at the screen; where it loses its way it goes on to the next
# screen of the lap, which fails nothing.
#
# The run fails when a screen is not reached before the soak, on a crash (a
# signal, any end of the game, sanitizer output), a game that stops answering
# its window's events for 30 s, or a peak resident size in the soak after its
# first sixth more than 10% above the peak within that sixth: every screen the
# soak visits was drawn before it, so what loads on a first visit is not
# counted as growth. VmRSS and VmHWM are read from /proc every 2 s and printed
# at the end.
#
# A player's own quit (Exit and yes) would end the run early, so the random
# input never presses Enter nor clicks where the quit question's Yes sits
# unless the screen just before was a level, the map, the park or a level's end
# (the main menu is a fade away from there, and the question clears the keys
# on opening). The options window's full-screen switch is never clicked: under
# a bare Xvfb there is no window manager to resize the window, and the game
# would go on drawing at the screen's size into its 1024x768 window.
#
# The first level of the quest (in a copy of the bundle) lasts 25 s and has
# two breakable tiles left under the run of three that a chip dragged one cell
# down makes, so it is lost by waiting and then won by that drag. A stand-in
# xdg-open keeps the more-games links from starting a browser. With E2E_SHOTS
# set, the first screenshot of each screen reached is copied there.
source "$(dirname "$0")/lib.sh"

run_seconds=${ENDURANCE_SECONDS:-180}
[ "$run_seconds" -ge 60 ] 2>/dev/null || e2e_fail "ENDURANCE_SECONDS must be 60 or more"
slice_seconds=$((run_seconds / 60))
[ "$slice_seconds" -lt 3 ] && slice_seconds=3
[ "$slice_seconds" -gt 20 ] && slice_seconds=20
seed=${ENDURANCE_SEED:-$$}
RANDOM=$seed
e2e_log "seed $seed (ENDURANCE_SEED repeats the same input choices)"

e2e_bundle_with_level_won_by_one_match -e 's/^\(\s*time = \)240, 240$/\125, 25/'
grep -q 'time = 25, 25' "$E2E_DATA/data/levels/quest/s1-l1.lvl" || e2e_fail "the level file has no time line to change"
mkdir -p "$E2E_TMP/bin" "$E2E_TMP/shots"
printf '#!/bin/sh\necho "$@" >>"%s/urls.txt"\n' "$E2E_TMP" >"$E2E_TMP/bin/xdg-open"
chmod +x "$E2E_TMP/bin/xdg-open"

e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0
e2e_start_display
e2e_start_game PATH="$E2E_TMP/bin:$PATH"
game_start=$SECONDS
e2e_wait_window
exe=$(readlink "/proc/$E2E_GAME_PID/exe" || true)
[ "$exe" = "$(readlink -f "$E2E_GAME")" ] || e2e_fail "pid $E2E_GAME_PID is not the game but $exe"

# --- memory samples: seconds since start, VmRSS and VmHWM in kB --------------
samples=$E2E_TMP/memory.txt
(
  while [ -r "/proc/$E2E_GAME_PID/status" ]; do
    awk -v t=$((SECONDS - game_start)) '/^VmRSS:/ { r = $2 } /^VmHWM:/ { h = $2 }
      END { if (r) print t, r, h }' "/proc/$E2E_GAME_PID/status" 2>/dev/null >>"$samples"
    sleep 2
  done
) &
sampler_pid=$!

# --- health --------------------------------------------------------------
crashed() {  # why
  local status=0
  if ! e2e_game_running; then
    wait "$E2E_GAME_PID" || status=$?
    E2E_GAME_PID=
    if [ "$status" -gt 128 ]; then
      e2e_fail "$1: the game died of signal $((status - 128))"
    fi
    e2e_fail "$1: the game ended with status $status"
  fi
  e2e_fail "$1"
}
sanitizer_said() { grep -qE 'AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:' "$E2E_LOG"; }
last_ping=$SECONDS
check_health() {
  e2e_game_running || crashed "during $where"
  sanitizer_said && crashed "sanitizer output during $where"
  if [ $((SECONDS - last_ping)) -ge 10 ]; then
    /usr/bin/python3 "$E2E_DIR/xping.py" "$E2E_WINDOW" 30 ||
      { e2e_game_running || crashed "during $where"; crashed "the game stopped answering during $where"; }
    last_ping=$SECONDS
  fi
}
# The soak's clock; it starts once every screen was reached.
soak_start=
time_left() { [ -n "$soak_start" ] && [ $((SECONDS - soak_start)) -lt "$run_seconds" ]; }

# --- what is on the screen -----------------------------------------------
SHOT=$E2E_TMP/now.png
classify() { /usr/bin/python3 "$E2E_DIR/screen_name.py" "$E2E_WINDOW" 2>/dev/null || echo unknown; }
# A screen where Enter or a click on the question's Yes cannot quit.
far_from_menu() { case $1 in level | map | park | win | lose) return 0 ;; esac; return 1; }

declare -A seen
note_screen() {  # name
  if [ -z "${seen[$1]:-}" ]; then
    seen[$1]=$((SECONDS - game_start))
    e2e_screenshot "$SHOT" window
    cp "$SHOT" "$E2E_TMP/shots/$1.png"
    [ -n "${E2E_SHOTS:-}" ] && cp "$SHOT" "$E2E_SHOTS/endurance-$1.png"
    e2e_log "reached $1 at $((SECONDS - game_start)) s"
  fi
  return 0
}

# --- input -----------------------------------------------------------------
click() { xdotool mousemove --window "$E2E_WINDOW" "$1" "$2" click 1; }
key() { xdotool windowfocus "$E2E_WINDOW" 2>/dev/null || true; xdotool key "$@"; }
KEYS=(a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9
      Return Escape space Up Down Left Right BackSpace Escape space BackSpace Return)
events=0
random_slice() {  # screen name, seconds
  local name=$1 until=$((SECONDS + $2)) safe=0 cmd r x y k now
  far_from_menu "$name" && safe=1
  while [ "$SECONDS" -lt "$until" ] && time_left; do
    cmd=()
    for _ in 1 2 3 4 5 6; do
      r=$((RANDOM % 100))
      x=$((RANDOM % 1024)) y=$((RANDOM % 768))
      if [ "$r" -lt 50 ]; then
        # The full-screen switch of the options window stays as it is.
        if [ "$x" -ge 360 ] && [ "$x" -le 480 ] && [ "$y" -ge 408 ] && [ "$y" -le 448 ]; then continue; fi
        if [ "$x" -ge 360 ] && [ "$x" -le 500 ] && [ "$y" -ge 410 ] && [ "$y" -le 470 ]; then
          [ "$safe" = 1 ] || continue
          # The question's Yes: only right after a look shows no menu near.
          [ ${#cmd[@]} -gt 0 ] && xdotool "${cmd[@]}"
          cmd=()
          now=$(classify)
          far_from_menu "$now" || continue
        fi
        cmd+=(mousemove --window "$E2E_WINDOW" "$x" "$y" click 1 sleep 0.1)
      elif [ "$r" -lt 60 ]; then
        # A drag of about one board cell in a random direction.
        local dx=0 dy=0
        case $((RANDOM % 4)) in 0) dx=38 ;; 1) dx=-38 ;; 2) dy=38 ;; 3) dy=-38 ;; esac
        [ $((x + dx)) -ge 0 ] && [ $((x + dx)) -lt 1024 ] || dx=$((-dx))
        [ $((y + dy)) -ge 0 ] && [ $((y + dy)) -lt 768 ] || dy=$((-dy))
        cmd+=(mousemove --window "$E2E_WINDOW" "$x" "$y" mousedown 1 sleep 0.1
              mousemove --window "$E2E_WINDOW" $((x + dx)) $((y + dy)) sleep 0.1 mouseup 1 sleep 0.1)
      else
        k=${KEYS[RANDOM % ${#KEYS[@]}]}
        if [ "$k" = Return ]; then
          [ "$safe" = 1 ] || continue
          [ ${#cmd[@]} -gt 0 ] && xdotool "${cmd[@]}"
          cmd=()
          now=$(classify)
          far_from_menu "$now" || continue
        fi
        cmd+=(windowfocus "$E2E_WINDOW" key "$k" sleep 0.1)
      fi
      events=$((events + 1))
    done
    [ ${#cmd[@]} -gt 0 ] && { xdotool "${cmd[@]}" 2>>"$E2E_TMP/xdotool.log" || true; }
    check_health
  done
}

# --- the way round -----------------------------------------------------------
# One step from the screen now shown towards a target screen; prints nothing.
last_step=
step_towards() {  # now target
  local now=$1 target=$2 step
  case $now in
    question)
      # The new quest's question, still fading out after yes: Esc now would
      # take the yes back.
      if [ "$last_step" = new-quest ] || [ "$last_step" = yes ]; then step=yes; click 430 440
      else step=no; key Escape; fi ;;
    menu)
      case $target in
        players) step=players; click 80 194 ;;
        awards) step=awards; click 80 306 ;;
        options | credits) step=options; click 80 416 ;;
        more-games) step=more; click 80 720 ;;
        *) step=play; click 80 530 ;;
      esac ;;
    options)
      if [ "$target" = credits ]; then step=credits; click 330 600
      # Main menu over a level; a second look finds the main menu's own
      # options, which only Esc or OK closes.
      elif [ "$last_step" = leave-options ]; then step=escape; key Escape
      else step=leave-options; click 512 600; fi ;;
    resume)
      if [ "$target" = resume ] || [ "$target" = menu ]; then step=back; click 512 480
      else step=new-quest; click 624 400; fi ;;
    mode) step=timed; click 392 370 ;;
    hero-pick) step=boy; click 680 400 ;;
    map)
      case $target in
        picker | level | win | lose) step=old-town; click 280 600 ;;
        park) step=park; click 500 347 ;;
        *) step=map-play; click 935 722 ;;
      esac ;;
    picker)
      case $target in
        level | win | lose) step=level-1; click 210 166 ;;
        *) step=close; click 800 615 ;;
      esac ;;
    level) step=level-menu; click 885 740 ;;
    lose)
      case $target in
        level | win | lose) step=restart; click 414 448 ;;
        *) step=main-menu; click 610 448 ;;
      esac ;;
    win) step=ok; click 512 540 ;;
    park)
      if [ "$last_step" = park-play ] || [ "$last_step" = park-buy ]; then
        # PLAY answers once something was bought; a bought thing may start a
        # talk that takes clicks.
        step=park-buy; click 370 700; sleep 1; click 483 715; sleep 1.5; click 600 300; sleep 0.8; click 600 300
        sleep 0.8; click 928 722
      else step=park-play; click 928 722; fi ;;
    players | text-entry | more-games) step=escape; key Escape ;;
    awards) step=awards-ok; click 928 719 ;;
    credits | story) step=page; click $((300 + RANDOM % 400)) 330 ;;
    *)
      # Pop-ups, tips, talks and fades: a click in the picture area moves them
      # on; now and then Esc for what only listens to it.
      if [ "$last_step" = page ] && [ $((RANDOM % 3)) = 0 ]; then step=escape; key Escape
      else step=page; click $((300 + RANDOM % 400)) 330; fi ;;
  esac
  last_step=$step
}

# Goes to a screen; returns non-zero when it is not there within the time.
where=start
go_to() {  # target [seconds]
  local target=$1 deadline=$((SECONDS + ${2:-40})) now=
  where="the way to the $target"
  while [ "$SECONDS" -lt "$deadline" ] && time_left; do
    check_health
    now=$(classify)
    [ "$now" = unknown ] || note_screen "$now"
    [ "$now" = "$target" ] && return 0
    step_towards "$now" "$target"
    sleep 0.8
  done
  e2e_log "lap $lap: did not reach the $target (last seen: $now)"
  return 1
}

spend() {  # the screen now shown
  where="the random slice on the $1"
  random_slice "$1" "$slice_seconds"
}

# Waits for a screen without stepping; returns non-zero after the time.
wait_for() {  # target seconds
  local deadline=$((SECONDS + $2)) now
  while [ "$SECONDS" -lt "$deadline" ] && time_left; do
    check_health
    now=$(classify)
    [ "$now" = unknown ] || note_screen "$now"
    [ "$now" = "$1" ] && return 0
    sleep 0.5
  done
  return 1
}

# --- every screen the soak visits, first reached as a player goes ----------
where="the way round the screens"
reached() {  # screen name: note it, and fail on a crash or a hang
  check_health
  note_screen "$1"
}
menu_again() {
  e2e_wait_menu menu-again
  reached menu
}
e2e_wait_menu
reached menu
# The players' window, left by Esc once it has come to rest (a key that
# comes while it opens is dropped).
e2e_menu_open players
e2e_wait_still players 60 "$E2E_PLAYERS_CROP"
reached players
e2e_key Escape
menu_again
# The awards, left by their OK.
e2e_menu_open awards
reached awards
e2e_click_until menu-again 60 928 719 "${E2E_MENU_SCREEN[@]}"
menu_again
# The options, their credits, and OK.
e2e_menu_open options
reached options
e2e_click_until credits 60 330 600 512 40 '$1 > 230 && $2 > 220 && $3 > 180'
reached credits
e2e_click_until options-again 60 520 300 512 40 '$1 < 200'
e2e_click_until menu-again 60 694 600 "${E2E_MENU_SCREEN[@]}"  # OK
menu_again
# More games, left by Esc once it shows.
e2e_menu_open more more-games
reached more-games
e2e_wait_still more-games 60 1024x300+0+200
e2e_key Escape
menu_again
# A new quest: the pace, the hero, story 1, the map, the picker and level 1.
e2e_road_to_map
for name in mode hero-pick story map; do reached "$name"; done
e2e_map_to_level
reached picker
reached level
# Left alone, the level's 25 s run out; RESTART brings it back with the same
# board, where the known drag wins it. The drag is made until the level is
# won: one made before the board takes moves is not taken, and where the
# looks of a busy machine let the clock run out first, RESTART gives a fresh
# board again.
e2e_wait_screens lose 120 "${E2E_LOSE_SCREEN[@]}"
reached lose
LEVEL_AGAIN=("${E2E_LEVEL_SCREEN[@]}" 330 390 '!($1 > $2 + 50 && $1 > 90 && $3 < 100)')
e2e_click_until level-again 60 414 448 "${LEVEL_AGAIN[@]}"   # RESTART
deadline=$((SECONDS + 300))
drags=0
while :; do
  e2e_drag_match
  drags=$((drags + 1))
  e2e_screen_shows win "${E2E_WIN_SCREEN[@]:0:3}" && break
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the known drag did not win the level within 300 s (last screenshot $E2E_TMP/win.png)"
  if e2e_shot_shows "$E2E_TMP/win.png" "${E2E_LOSE_SCREEN[@]}"; then
    e2e_retry "the clock ran out before the drag was taken"
    e2e_click_until level-again 60 414 448 "${LEVEL_AGAIN[@]}"
  fi
done
e2e_log "won by the known drag ($drags drags made)"
reached win
# OK: the first won level's award pops up; a click closes both, the park follows.
e2e_click_until award-pop-up 60 512 540 150 150 '$1 + $2 + $3 < 200'
e2e_click_until park 60 600 300 "${E2E_PARK_SCREEN[@]}"
reached park
e2e_log "every screen reached at $((SECONDS - game_start)) s: ${!seen[*]}"

# --- the soak ---------------------------------------------------------------
soak_start=$SECONDS
soak_from=$((SECONDS - game_start))
e2e_log "the soak starts at $soak_from s, for $run_seconds s"
lap=0
while time_left; do
  lap=$((lap + 1))
  e2e_log "lap $lap at $((SECONDS - game_start)) s"
  # A new quest each lap: the resume window, the pace, the hero, the story,
  # the map, the picker and the first level.
  if go_to menu && step_towards menu resume && wait_for resume 5; then
    spend resume
  fi
  for stop in hero-pick story map picker; do
    time_left || break
    go_to "$stop" && spend "$stop"
  done
  time_left || break
  if go_to level; then
    # Random input on the level until its clock runs out, then the lose
    # screen; RESTART gives a fresh board for the winning drag, once the
    # captions are gone; then the win screen and the park. Random input may
    # have moved on meanwhile: the lap then goes on from where it is.
    spend level
    wait_for lose 60 && spend lose
    if time_left && go_to level 20; then
      (e2e_wait_board 30 >"$E2E_TMP/board-wait.log") ||
        e2e_log "lap $lap: $(grep -o 'FAIL: .*' "$E2E_TMP/board-wait.log" | head -n 1)"
      e2e_drag_match
      if wait_for win 30; then
        spend win
        go_to park 40 && spend park
      else
        e2e_log "lap $lap: the drag did not win"
      fi
    fi
  fi
  time_left || break
  for stop in menu players awards options credits more-games; do
    time_left || break
    go_to "$stop" && spend "$stop"
  done
done
where="the end of the run"
check_health
last_ping=0
check_health
e2e_log "$lap laps, $events random events; screens reached: ${!seen[*]}"

# --- the memory figures ----------------------------------------------------
e2e_close_window
e2e_wait_exit 30
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS after the run"
sanitizer_said && e2e_fail "sanitizer output in the game's log"
wait "$sampler_pid" 2>/dev/null || true
# The reference span is the soak's first sixth; growth is the peak after it.
sixth=$((run_seconds / 6))
ref_end=$((soak_from + sixth))
read -r ref_peak ref_hwm last_t last_rss peak_after hwm_end n < <(awk -v from="$soak_from" -v ref="$ref_end" '
  $1 < from { next }
  { n++; last_t = $1; last_rss = $2; hwm = $3
    if ($1 <= ref) { if ($2 > refpeak) refpeak = $2; refhwm = $3 } else if ($2 > after) after = $2 }
  END { print refpeak + 0, refhwm + 0, last_t + 0, last_rss + 0, after + 0, hwm + 0, n + 0 }' "$samples")
[ "$n" -gt 10 ] || e2e_fail "only $n memory samples"
[ "$ref_peak" -gt 0 ] && [ "$peak_after" -gt 0 ] || e2e_fail "no memory sample in the soak's first sixth or after it"
growth=$(awk -v a="$ref_peak" -v b="$peak_after" 'BEGIN { printf "%.1f", (b - a) * 100 / a }')
e2e_log "memory: $n samples in the soak, $soak_from s to $last_t s; reference span its first $sixth s"
e2e_log "memory: peak VmRSS in the reference span $((ref_peak / 1024)) MiB (VmHWM $((ref_hwm / 1024)) MiB);" \
  "peak VmRSS after it $((peak_after / 1024)) MiB, growth $growth%; last VmRSS $((last_rss / 1024)) MiB, final VmHWM $((hwm_end / 1024)) MiB"
awk -v g="$growth" 'BEGIN { exit !(g < 10) }' || e2e_fail "peak memory grew by $growth% after the soak's first $sixth s"
e2e_log "ok"
