#!/usr/bin/env bash
# Launch to the first main-menu frame of the real program under a private
# Xvfb, for a new player in a window: from the exec to the window, to the
# loading screen and to the menu, found by polling screenshots (each takes
# about a tenth of a second, so the figures are that coarse). Runs
# LAUNCH_RUNS times (default 3) as shipped, where the two partner pictures
# take their fixed time first, and as often with the noLogo.txt marker in the
# data folder, which leaves them out; prints each run (with the game's
# resident memory as the menu first shows), then best and median.
#   bash tests/bench/launch_time.sh       (after the build; run by hand)
source "$(dirname "$0")/../e2e/lib.sh"

runs=${LAUNCH_RUNS:-3}
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }

# A copy of the bundle with the marker: the program file copied, the data linked.
marked=$E2E_TMP/marked.app/Contents
mkdir -p "$marked/MacOS" "$marked/Resources"
cp "$E2E_GAME" "$marked/MacOS/emberwick"
cp -rs "$E2E_DATA/." "$marked/Resources/"
: >"$marked/Resources/noLogo.txt"
shipped_game=$E2E_GAME shipped_data=$E2E_DATA

e2e_start_display

one_run() {  # label
  rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
  e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0
  local t0 window loading menu
  t0=$(now)
  e2e_start_game
  e2e_wait_window 30 >/dev/null
  window=$(since "$t0")
  e2e_wait_screen loading 30 400 445 '$1 > 150 && $2 < 110 && $3 < 90' >/dev/null
  loading=$(since "$t0")
  e2e_wait_screen menu 60 800 500 '$1 > $2 + 40 && $1 > 180' >/dev/null
  menu=$(since "$t0")
  local rss
  rss=$(awk '$1 == "VmRSS:" { printf "%.0f", $2 / 1024 }' "/proc/$E2E_GAME_PID/status")
  printf '%-10s window %5s s   loading screen %5s s   main menu %5s s   resident %s MB   (load %s)\n' "$1" \
    "$window" "$loading" "$menu" "$rss" "$(cut -d' ' -f1 /proc/loadavg)"
  echo "$menu" >>"$E2E_TMP/$1.times"
  kill -KILL "$E2E_GAME_PID" 2>/dev/null || true
  wait "$E2E_GAME_PID" 2>/dev/null || true
  E2E_GAME_PID=
}

for ((r = 0; r < runs; r++)); do
  E2E_GAME=$shipped_game E2E_DATA=$shipped_data
  one_run shipped
  E2E_GAME=$marked/MacOS/emberwick E2E_DATA=$marked/Resources
  one_run noLogo
done
for label in shipped noLogo; do
  sort -n "$E2E_TMP/$label.times" | awk -v l="$label" '{ t[NR] = $1 } END {
    m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "%-10s to the main menu: best %.2f s, median %.2f s over %d runs\n", l, t[1], m, NR }'
done
