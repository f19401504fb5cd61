#!/usr/bin/env bash
# The play-log upload against peers that would hold the game: it has one
# deadline of 5 s, host-name lookup included, at a saving point and at the
# quit. For each peer a new player goes to level 1 of the old town and
# restarts it (a saving point that uploads the restart); the game must answer
# its window again within the deadline. Then the window is closed (the exit
# hook uploads once more) and the quit must end within 5 s of the usual quit,
# which a first run measures against a host that refuses the connection.
#
# Peers (PLAYLOG_PEERS, default "refused stream dns"; the first is the usual):
#   refused  nothing listens on port 80
#   stream   answers, then sends without end
#   trickle  answers one byte a second
#   silent   takes the connection, never reads or answers
#   drop     an address whose packets are dropped
#   dns      the name is not in the hosts file and the name server never answers
#
# Everything runs in private network and mount namespaces (unshare -rnm): the
# peers, a veth pair for the dropping address, and the run's own /etc/hosts
# and /etc/resolv.conf. Where the machine allows none, or iproute2 is missing,
# the run is skipped (status 77).

if [ -z "${EMBERWICK_PRIVATE_NET:-}" ]; then
  if ! command -v ip >/dev/null; then
    echo "[e2e $(basename "$0")] skipped: no ip command (iproute2)"
    exit 77
  fi
  if ! unshare -rnm true 2>/dev/null; then
    echo "[e2e $(basename "$0")] skipped: no private network namespace here (unshare -rnm failed)"
    exit 77
  fi
  exec unshare -rnm env EMBERWICK_PRIVATE_NET=1 bash "$0" "$@"
fi

source "$(dirname "$0")/lib.sh"

PEERS=${PLAYLOG_PEERS:-refused stream dns}
HOST=playlog.emberwick.test
DROP_ADDRESS=10.77.0.9
DEADLINE=5
# Room for a loaded machine on top of the deadline; a hold of the old kind
# (the lookup or an endless reply outside the deadline) lasts 15 s or more.
SLACK=4

# --- the network: loopback, and a veth pair whose far end drops everything
# sent to the dropping address (its link address belongs to nobody).
ip link set lo up || e2e_fail "could not bring the namespace's loopback up"
ip link add pl0 type veth peer name pl1 || e2e_fail "could not make a veth pair"
for dev in pl0 pl1; do  # no IPv6 chatter of their own in the dropped-packet count
  echo 1 >"/proc/sys/net/ipv6/conf/$dev/disable_ipv6" 2>/dev/null || true
done
ip addr add 10.77.0.1/24 dev pl0
ip link set pl0 up
ip link set pl1 up
ip neigh add "$DROP_ADDRESS" lladdr 02:00:00:00:00:09 dev pl0 nud permanent ||
  e2e_fail "could not set the dropping address"

# --- the run's own name files: a name server on the loopback that never
# answers, asked once with a long wait, so that a lookup outside the deadline
# would show.
hosts=$E2E_TMP/hosts
cp /etc/hosts "$hosts"
mount --bind "$hosts" /etc/hosts || e2e_fail "could not put the run's own /etc/hosts in place"
printf 'nameserver 127.0.0.53\noptions timeout:20 attempts:1\n' >"$E2E_TMP/resolv.conf"
mount --bind "$E2E_TMP/resolv.conf" /etc/resolv.conf || e2e_fail "could not put the run's own /etc/resolv.conf in place"
hosts_base=$(cat /etc/hosts)

e2e_mirror
: >"$E2E_DATA/playLog.txt"
: >"$E2E_DATA/playlog-net.txt"
rm -f "$E2E_DATA/data/playlogHost.txt"
echo "$HOST" >"$E2E_DATA/data/playlogHost.txt"

peer_pid=
stop_peer() {
  if [ -n "$peer_pid" ]; then
    kill -TERM "$peer_pid" 2>/dev/null || true
    wait "$peer_pid" 2>/dev/null || true
    peer_pid=
  fi
}
trap 'status=$?; stop_peer; (exit "$status") || _e2e_cleanup; _e2e_cleanup' EXIT

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
# Prints how many lines of the peer's log say $1.
peer_saw() { grep -c "^$1\$" "$E2E_TMP/peer.log" 2>/dev/null || true; }
# Packets sent towards the dropping address (this namespace's own counters).
dropped() { sed -n 's/^ *pl0: *//p' /proc/net/dev | awk '{ print $10 }'; }

# Puts the peer in place: the name's address in /etc/hosts (none for dns) and
# the peer's program.
start_peer() {
  local mode=$1 address=127.0.0.1
  [ "$mode" = drop ] && address=$DROP_ADDRESS
  if [ "$mode" = dns ]; then
    printf '%s\n' "$hosts_base" >/etc/hosts
  else
    printf '%s\n%s %s\n' "$hosts_base" "$address" "$HOST" >/etc/hosts
  fi
  : >"$E2E_TMP/peer.log"
  case $mode in
    refused | drop) return 0 ;;
    dns) address=127.0.0.53 ;;
  esac
  /usr/bin/python3 "$E2E_DIR/playlog_peer.py" "$mode" "$address" "$E2E_TMP/peer.log" \
    >"$E2E_TMP/peer-$mode.out" 2>&1 &
  peer_pid=$!
  for _ in $(seq 1 100); do
    [ "$(peer_saw ready)" -ge 1 ] && return 0
    kill -0 "$peer_pid" 2>/dev/null || e2e_fail "the $mode peer ended: $(cat "$E2E_TMP/peer-$mode.out")"
    sleep 0.1
  done
  e2e_fail "the $mode peer did not start"
}

# Something of the upload reached the peer since the count $2 was taken.
reached() {  # mode before
  case $1 in
    refused) return 0 ;;  # nothing to see: the connection is refused
    drop) [ "$(dropped)" -gt "$2" ] ;;
    # A lookup still running from the restart serves the quit's upload too,
    # so the quit need not send a query of its own.
    dns) [ "$(peer_saw query)" -gt 0 ] ;;
    *) [ "$(peer_saw connection)" -gt "$2" ] ;;
  esac
}
count() {  # mode
  case $1 in
    drop) dropped ;;
    dns) peer_saw query ;;
    *) peer_saw connection ;;
  esac
}

declare -A hold quit
first=
for mode in $PEERS; do
  [ -n "$first" ] || first=$mode
  start_peer "$mode"
  if [ -z "${DISPLAY:-}" ]; then
    e2e_start_at_menu
  else  # the display stays; a new player in a fresh home
    rm -rf "$E2E_HOME"
    mkdir -p "$E2E_HOME"
    e2e_settings fullScreen=0 wideScreen=0 customCursor=0 musicVolume=0.3 soundVolume=0.5 actCursorN=0
    e2e_start_game
    e2e_wait_window
    e2e_wait_menu
  fi
  e2e_road_to_level
  e2e_wait_board
  e2e_open_level_options
  before=$(count "$mode")
  clicked=$(now)
  e2e_level_options_restart  # the level is prepared again, a saving point that uploads the restart
  # The upload begins once the level's closing fade is over.
  for _ in $(seq 1 300); do reached "$mode" "$before" && break; sleep 0.1; done
  reached "$mode" "$before" || e2e_fail "$mode: the restart's upload never reached the peer"
  seen=$(now)
  # The game answers its window again once the upload has let go.
  /usr/bin/python3 "$E2E_DIR/xping.py" "$E2E_WINDOW" 60 || e2e_fail "$mode: the game stopped answering its window"
  hold[$mode]=$(since "$seen")
  e2e_log "$mode: the game answered again ${hold[$mode]} s after the upload began"
  e2e_wait_screens level-again 30 "${E2E_LEVEL_SCREEN[@]}"
  # Uploads are at least 5 s apart: the quit's comes after that, a clock of
  # the game's own that this waits out.
  while awk -v t="$(since "$clicked")" 'BEGIN { exit !(t < 6) }'; do sleep 0.2; done
  before=$(count "$mode")
  closed=$(now)
  e2e_close_window
  e2e_wait_exit 120
  quit[$mode]=$(since "$closed")
  [ "$E2E_GAME_STATUS" -eq 0 ] || e2e_fail "$mode: the game ended with status $E2E_GAME_STATUS"
  reached "$mode" "$before" || e2e_fail "$mode: the quit's upload never reached the peer"
  e2e_log "$mode: the quit took ${quit[$mode]} s"
  stop_peer
done

e2e_log "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for mode in $PEERS; do
  e2e_log "$(printf '%-8s saving point held %5s s   quit %5s s' "$mode" "${hold[$mode]}" "${quit[$mode]}")"
done
for mode in $PEERS; do
  [ "$mode" = "$first" ] && continue
  awk -v q="${quit[$mode]}" -v u="${quit[$first]}" -v d="$DEADLINE" -v s="$SLACK" 'BEGIN { exit !(q <= u + d + s) }' ||
    e2e_fail "$mode: the quit took ${quit[$mode]} s, the usual ${quit[$first]} s"
  awk -v h="${hold[$mode]}" -v d="$DEADLINE" -v s="$SLACK" 'BEGIN { exit !(h <= d + s) }' ||
    e2e_fail "$mode: the saving point held the game ${hold[$mode]} s"
done
e2e_log "ok"
