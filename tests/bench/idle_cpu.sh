#!/usr/bin/env bash
# The share of a core the real program takes while it sits on the idle main
# menu and on the idle park (target: under a quarter each), under a private
# Xvfb. A player with a quest standing on the map after a first won level is
# prepared, so that the menu's PLAY resumes to the map and the map's park
# picture leads into the park. On each screen the pointer rests in a corner,
# the screen settles, and the CPU time of the game's process (all its threads,
# the software rasteriser's included) is read from /proc/<pid>/stat over
# IDLE_SECONDS (default 20); the X server's share is printed beside it, and
# the game's resident memory (all of it, and its anonymous part) at the end.
# A screenshot of each screen as measured is kept with E2E_KEEP=1.
#   bash tests/bench/idle_cpu.sh          (after the build; run by hand)
source "$(dirname "$0")/../e2e/lib.sh"

idle_seconds=${IDLE_SECONDS:-20}
ticks=$(getconf CLK_TCK)

rss_mb() {  # pid field: VmRSS or RssAnon, in MB
  awk -v f="$2:" '$1 == f { printf "%.0f", $2 / 1024 }' "/proc/$1/status"
}

cpu_ticks() {  # pid: user + system time so far, in clock ticks
  # The command name (field 2) may hold spaces: count from after its ')'.
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

measure() {  # screen name
  e2e_move 1010 10
  sleep 3  # the screen's own entrance is over
  local g0 x0 t0 g1 x1 t1
  g0=$(cpu_ticks "$E2E_GAME_PID")
  x0=$(cpu_ticks "$E2E_XVFB_PID")
  t0=$(date +%s.%N)
  sleep "$idle_seconds"
  g1=$(cpu_ticks "$E2E_GAME_PID")
  x1=$(cpu_ticks "$E2E_XVFB_PID")
  t1=$(date +%s.%N)
  e2e_game_running || e2e_fail "the game ended on the $1"
  local rss anon
  rss=$(rss_mb "$E2E_GAME_PID" VmRSS)
  anon=$(rss_mb "$E2E_GAME_PID" RssAnon)
  e2e_screenshot "$E2E_TMP/idle-${1// /-}.png" window
  awk -v g="$((g1 - g0))" -v x="$((x1 - x0))" -v hz="$ticks" -v t0="$t0" -v t1="$t1" -v name="$1" \
    -v rss="$rss" -v anon="$anon" -v load="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
      secs = t1 - t0
      printf "%-10s game %5.1f%% of a core, Xvfb %5.1f%% (over %.1f s, load %s; target: game < 25%%)\n",
        name, 100 * g / hz / secs, 100 * x / hz / secs, secs, load
      printf "%-10s resident %s MB (%s MB anonymous)\n", name, rss, anon
    }'
}

e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0
e2e_profile_in_park

e2e_start_display
e2e_start_game
e2e_wait_window 30
e2e_wait_screen menu 60 800 500 '$1 > $2 + 40 && $1 > 180'
sleep 4             # the opening show
measure "main menu"
e2e_resume_to_park
measure "park"
e2e_pixel_is "$E2E_TMP/idle-park.png" "${E2E_PARK_SCREEN[@]:0:3}" || e2e_fail "the park was left while measuring"
e2e_close_window
e2e_wait_exit 20
