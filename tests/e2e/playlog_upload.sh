#!/usr/bin/env bash
# The play log in the real program, posted to a real HTTP server. The game
# runs from a data folder of its own that holds both markers (playLog.txt,
# playlog-net.txt) and names localhost as the play-log server; Python's
# standard-library server listens on port 80 and parses every multipart post
# with its own MIME parser. A new player goes from the menu to level 1 of the
# old town, restarts it from the in-level options window (the restart is
# posted when the level is prepared again), then leaves it for the main menu
# and closes the game (the exit hook posts both records). Everything runs in
# a private network namespace (unshare -rn), so port 80 may be bound and no
# other program sees the traffic; where the machine allows none, the run is
# skipped (status 77).

if [ -z "${EMBERWICK_PRIVATE_NET:-}" ]; then
  if ! unshare -rn true 2>/dev/null; then
    echo "[e2e $(basename "$0")] skipped: no private network namespace here (unshare -rn failed)"
    exit 77
  fi
  exec unshare -rn env EMBERWICK_PRIVATE_NET=1 bash "$0" "$@"
fi

source "$(dirname "$0")/lib.sh"

ip link set lo up || e2e_fail "could not bring the namespace's loopback up"

# --- a data folder of the run's own: the bundle's files as links, plus the
# markers and the server's name (the bundle itself stays as built).
e2e_mirror
: >"$E2E_DATA/playLog.txt"
: >"$E2E_DATA/playlog-net.txt"
rm -f "$E2E_DATA/data/playlogHost.txt"
echo localhost >"$E2E_DATA/data/playlogHost.txt"

# --- the server, stopped with the run.
posts=$E2E_TMP/posts.txt
/usr/bin/python3 "$E2E_REPO/tests/tools/playlog_server.py" --port 80 --out "$posts" \
  >"$E2E_TMP/server.log" 2>&1 &
server_pid=$!
# Stops the server, then runs the shared clean-up with the run's own status.
stop_server() {
  kill -TERM "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  (exit "$1") || _e2e_cleanup
  _e2e_cleanup
}
trap 'stop_server "$?"' EXIT
for _ in $(seq 1 100); do
  (exec 3<>/dev/tcp/127.0.0.1/80) 2>/dev/null && break
  kill -0 "$server_pid" 2>/dev/null || e2e_fail "the server ended: $(cat "$E2E_TMP/server.log")"
  sleep 0.1
done
(exec 3<>/dev/tcp/127.0.0.1/80) 2>/dev/null || e2e_fail "the server does not take connections on port 80"

# Prints the number of posts received so far.
posts_count() { grep -c '^post$' "$posts" 2>/dev/null || echo 0; }
# Prints the fields of post n (from 1) as "name value" lines, values as JSON.
post_fields() {
  awk -v n="$1" '$0 == "post" { k++ } k == n && /^field / { sub(/^field /, ""); print }' "$posts"
}
# Prints the value (JSON text) of one field of post n.
field() { post_fields "$1" | awk -v f="$2" '$1 == f { sub(/^[^ ]* /, ""); print; exit }'; }
wait_posts() {  # n timeout
  local deadline=$((SECONDS + $2))
  while [ "$(posts_count)" -lt "$1" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.2; done
  [ "$(posts_count)" -ge "$1" ] || e2e_fail "$(posts_count) posts arrived, $1 expected (server log: $(cat "$E2E_TMP/server.log"))"
}
# Every post so far: a whole multipart body of the announced length, to the
# upload script on the host of the setting.
check_wire() {
  grep -q '^request_line ' "$posts" || e2e_fail "no request line in $posts"
  grep '^request_line ' "$posts" |
    grep -vqxF 'request_line POST http://localhost/playlogs/corvane/playlog.php HTTP/1.0' &&
    e2e_fail "a post went elsewhere: $(grep '^request_line ' "$posts" | sort -u)"
  grep '^host ' "$posts" | grep -vq '^host localhost$' && e2e_fail "a post named another host: $(grep '^host ' "$posts" | sort -u)"
  grep -q '^length_ok 0' "$posts" && e2e_fail "a body did not match its Content-Length"
  grep -q '^multipart_ok 0' "$posts" && e2e_fail "a body was no whole multipart form"
  return 0
}
# The fields of post n as a record of level 1 of the old town with the outcome.
check_record() {  # post id outcome
  local n=$1 want
  for want in "id \"$2\"" "zaliczony \"$3\"" "nrLevelu \"1\"" "nrStageu \"1\"" "byloContinue \"1\"" \
              "matchType \"SWAP\"" "bonus1_usage \"0\""; do
    post_fields "$n" | grep -qxF "$want" || e2e_fail "post $n lacks $want; it has: $(post_fields "$n" | tr '\n' ';')"
  done
  [ "$(field "$n" playerName)" != '""' ] || e2e_fail "post $n names no player"
  [ "$(field "$n" version)" != '""' ] || e2e_fail "post $n carries no version"
  # The seconds played, and the same as minutes and seconds.
  local secs
  secs=$(field "$n" levelTime | tr -d '"')
  [ "$secs" -gt 0 ] 2>/dev/null || e2e_fail "post $n: levelTime $(field "$n" levelTime)"
  [ "$(field "$n" levelTimeMS)" = "\"$((secs / 60)):$(printf %02d $((secs % 60)))\"" ] ||
    e2e_fail "post $n: levelTimeMS $(field "$n" levelTimeMS) for levelTime $secs"
  field "$n" availableChips | grep -qE '^"[0-9]+( [0-9]+)*"$' || e2e_fail "post $n: availableChips $(field "$n" availableChips)"
  [ "$(post_fields "$n" | wc -l)" -eq 39 ] || e2e_fail "post $n has $(post_fields "$n" | wc -l) fields, not 39"
}

e2e_start_at_menu
e2e_road_to_level
[ "$(posts_count)" -eq 0 ] || e2e_fail "something was posted before a level ended"

e2e_wait_board
e2e_open_level_options
e2e_log "in-level options window shown"
e2e_level_options_restart
# The level is prepared again, a saving point: the restart goes out at once.
wait_posts 1 60
check_wire
check_record 1 1 -2
e2e_log "the restart arrived: $(post_fields 1 | tr '\n' ' ' | cut -c1-300)"

# The restarted level, then back to the main menu through the same window.
e2e_wait_screens level-again 60 200 25 '$1 > 200 && $2 > 200 && $3 > 170' 885 740 '$1 > $2 + 60 && $1 > $3 + 60'
sleep 6             # uploads are at least 5 s apart: a clock of the game's own, waited out
e2e_open_level_options
e2e_level_options_main_menu
e2e_close_window
e2e_wait_exit 30
[ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_GAME_STATUS"

# The exit hook posts every record of the run: the restart again, then the
# level left for the menu.
wait_posts 3 30
[ "$(posts_count)" -eq 3 ] || e2e_fail "$(posts_count) posts, 3 expected"
check_wire
check_record 2 1 -2
check_record 3 2 -1
e2e_log "ok"
