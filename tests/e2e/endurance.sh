#!/usr/bin/env bash
# The endurance run: one game process takes random clicks, drags and keys
# (letters, digits, Enter, Esc, Space, arrows, Backspace) over every screen
# for ENDURANCE_SECONDS (default 180; the full run is 1800). Random input alone
# seldom leaves the main menu, so the run goes round a lap of the screens and
# spends a slice of random input on each: the resume window, the hero pick,
# the story, the map, the level picker, the level, its lose screen, the level
# again with its win screen, and the park; then the main menu, the players'
# window, the awards, the options and the credits, and more games. Between
# slices it finds its way by looking at the screen.
#
# The run fails on a crash (a signal, any end of the game, sanitizer output), a
# game that stops answering its window's events for 15 s, or a peak resident
# size after the first sixth of the run more than 10% above the peak within
# it. The first sixth ends no earlier than the lap in which the last screen the
# run reaches was first reached: what loads on a first visit is not growth.
# VmRSS and VmHWM are read from /proc every 2 s and printed at the end.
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
# down makes, so each lap loses it and then wins it on purpose. A stand-in
# xdg-open keeps the more-games links from starting a browser. With E2E_SHOTS set, the first
# screenshot of each screen reached is copied there.
source "$(dirname "$0")/lib.sh"

run_seconds=${ENDURANCE_SECONDS:-180}
[ "$run_seconds" -ge 60 ] 2>/dev/null || e2e_fail "ENDURANCE_SECONDS must be 60 or more"
slice_seconds=$((run_seconds / 60))
[ "$slice_seconds" -lt 3 ] && slice_seconds=3
[ "$slice_seconds" -gt 20 ] && slice_seconds=20
seed=${ENDURANCE_SEED:-$$}
RANDOM=$seed
e2e_log "seed $seed (ENDURANCE_SEED repeats the same input choices)"

e2e_bundle_with data/levels/quest/s1-l1.lvl -e '/tiles {/,/}/ s/= ".*"$/= "1 1 1 1 1 1 1"/' \
  -e '/tiles {/,/}/ s/row2 = ".*"$/row2 = "1 1 2 2 1 1 1"/' -e 's/^\(\s*time = \)240, 240$/\125, 25/'
grep -q 'time = 25, 25' "$E2E_DATA/data/levels/quest/s1-l1.lvl" || e2e_fail "the level file has no time line to change"
mkdir -p "$E2E_TMP/bin" "$E2E_TMP/shots"
printf '#!/bin/sh\necho "$@" >>"%s/urls.txt"\n' "$E2E_TMP" >"$E2E_TMP/bin/xdg-open"
chmod +x "$E2E_TMP/bin/xdg-open"

e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0
e2e_start_display
e2e_start_game PATH="$E2E_TMP/bin:$PATH"
game_start=$SECONDS
e2e_wait_window 30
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
    /usr/bin/python3 "$E2E_DIR/xping.py" "$E2E_WINDOW" 15 ||
      { e2e_game_running || crashed "during $where"; crashed "the game stopped answering during $where"; }
    last_ping=$SECONDS
  fi
}
time_left() { [ $((SECONDS - game_start)) -lt "$run_seconds" ]; }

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

e2e_wait_screen menu 60 800 500 '$1 > $2 + 40 && $1 > 180'
sleep 4   # the opening show: the buttons answer once it has ended
lap=0
lap_ends=()
while time_left; do
  lap=$((lap + 1))
  e2e_log "lap $lap at $((SECONDS - game_start)) s"
  # A new quest each lap: the resume window (from the second lap on), the pace,
  # the hero, the story, the map, the picker and the first level.
  if go_to menu && step_towards menu resume && sleep 1.5 && [ "$(classify)" = resume ]; then
    note_screen resume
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
    # captions are gone; then the win screen and the park.
    spend level
    wait_for lose 60 && spend lose
    if time_left && go_to level 20; then
      won=1
      for try in 1 2 3; do
        # Once the board takes moves (the captions and the opening show
        # over); a wait that fails (the level ended, a random key left it)
        # says why and tries on.
        (e2e_wait_board 30 >"$E2E_TMP/board-wait.log") ||
          e2e_log "lap $lap, try $try: $(grep -o 'FAIL: .*' "$E2E_TMP/board-wait.log" | head -n 1)"
        xdotool mousemove --window "$E2E_WINDOW" 484 302 sleep 0.1 mousedown 1 sleep 0.2 \
          mousemove --window "$E2E_WINDOW" 484 340 sleep 0.2 mouseup 1
        wait_for win 4 && { won=0; break; }
      done
      if [ "$won" = 0 ] || wait_for win 20; then
        sleep 3
        spend win
        go_to park 40 && { sleep 3; spend park; }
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
  lap_ends+=($((SECONDS - game_start)))
done
where="the end of the run"
check_health
last_ping=0
check_health
e2e_log "$lap laps, $events random events; screens reached: ${!seen[*]}"
for name in menu players awards options more-games hero-pick story map picker level; do
  [ -n "${seen[$name]:-}" ] || e2e_fail "the run never reached the $name"
done

# --- the memory figures ----------------------------------------------------
e2e_close_window
e2e_wait_exit 30
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS after the run"
sanitizer_said && e2e_fail "sanitizer output in the game's log"
wait "$sampler_pid" 2>/dev/null || true
sixth=$((run_seconds / 6))
ref_end=$sixth
# A screen's pictures take their memory when it is first drawn, and random
# input does not reach every screen in the first lap: the reference span ends
# with the first lap that ended after the last screen was first reached (or
# with the last lap that ended, when that screen came in the unfinished one).
last_new=$(printf '%s\n' "${seen[@]}" | sort -n | tail -n 1)
warm_end=
for t in "${lap_ends[@]}"; do
  [ "$t" -ge "$last_new" ] && { warm_end=$t; break; }
done
[ -z "$warm_end" ] && [ "${#lap_ends[@]}" -gt 0 ] && warm_end=${lap_ends[-1]}
[ -n "$warm_end" ] && [ "$warm_end" -gt "$ref_end" ] && ref_end=$warm_end
read -r ref_peak ref_hwm last_t last_rss peak_after hwm_end n < <(awk -v ref="$ref_end" '
  { n++; last_t = $1; last_rss = $2; hwm = $3
    if ($1 <= ref) { if ($2 > refpeak) refpeak = $2; refhwm = $3 } else if ($2 > after) after = $2 }
  END { print refpeak + 0, refhwm + 0, last_t + 0, last_rss + 0, after + 0, hwm + 0, n + 0 }' "$samples")
[ "$n" -gt 10 ] || e2e_fail "only $n memory samples"
[ "$peak_after" -gt 0 ] || e2e_fail "no memory sample after the first $ref_end s"
growth=$(awk -v a="$ref_peak" -v b="$peak_after" 'BEGIN { printf "%.1f", (b - a) * 100 / a }')
e2e_log "memory: $n samples over $last_t s; reference span the first $ref_end s (a sixth: $sixth s, every screen reached: ${warm_end:-none} s)"
e2e_log "memory: peak VmRSS in the reference span $((ref_peak / 1024)) MiB (VmHWM $((ref_hwm / 1024)) MiB);" \
  "peak VmRSS after it $((peak_after / 1024)) MiB, growth $growth%; last VmRSS $((last_rss / 1024)) MiB, final VmHWM $((hwm_end / 1024)) MiB"
awk -v g="$growth" 'BEGIN { exit !(g < 10) }' || e2e_fail "peak memory grew by $growth% after the first $ref_end s"
e2e_log "ok"
