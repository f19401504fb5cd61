#!/usr/bin/env bash
# Kills a program that saves profiles without pause through the game's own
# save path (profile_save_driver, built from the game's libraries) with
# SIGKILL at random moments, KILLS times (at least 50), and checks after each
# kill that profiles.dat and every profile.dat read back whole, each in one
# state (the old or the new, never a mix). The saver goes on from what the
# previous one left, as the game would at its next start. Needs no display.
source "$(dirname "$0")/lib.sh"

driver=${PROFILE_SAVE_DRIVER:-$(dirname "$EMBERWICK_BUNDLE")/tests/profile_save_driver}
[ -x "$driver" ] || e2e_fail "no saver at $driver (build it first)"
kills=${KILLS:-60}
[ "$kills" -ge 50 ] || kills=50
profiles=$E2E_HOME/Library/Preferences/.Emberwick/Profiles

mid_write=0
saver_saving() {
  kill -0 "$pid" 2>/dev/null || e2e_fail "the saver ended by itself before saving (kill $n)"
  find "$profiles" -newer "$E2E_TMP/started" -print -quit 2>/dev/null | grep -q .
}
for n in $(seq 1 "$kills"); do
  touch "$E2E_TMP/started"
  HOME=$E2E_HOME "$driver" save >>"$E2E_LOG" 2>&1 &
  pid=$!
  # A random moment, 0 to 500 ms after the saver wrote its first file (its
  # saves follow each other without pause from then on): the pause is the
  # test's own choice of moment. Waiting for the first file first keeps a
  # slow start on a busy machine from taking every moment before any save.
  e2e_wait_for 60 "first save of saver $n" saver_saving
  sleep "0.$(printf '%03d' $((RANDOM % 500)))"
  kill -0 "$pid" 2>/dev/null || e2e_fail "the saver ended by itself (kill $n)"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  # A temporary file left beside a profile file: the kill came mid-write.
  if find "$profiles" -name '*.tmp*' | grep -q .; then
    mid_write=$((mid_write + 1))
    find "$profiles" -name '*.tmp*' -delete
  fi
  out=$(HOME=$E2E_HOME "$driver" check) || e2e_fail "after kill $n: $out"
  if find "$profiles" -name '*.damaged*' | grep -q .; then
    e2e_fail "after kill $n a file was found damaged and kept aside: $(find "$profiles" -name '*.damaged*')"
  fi
done
e2e_log "$kills kills, $mid_write in the middle of a write; every file read back whole ($out)"
[ "$mid_write" -gt 0 ] || e2e_fail "no kill landed during a write"
e2e_log "ok"
