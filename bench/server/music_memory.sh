#!/bin/sh
# The club's peak memory while many players ask for one music file and never
# read the reply: CLIENTS connections (1,000) each send one GET for a 10 MB
# MP3 and then sit still. Prints the server's resident memory before, and its
# peak (VmHWM) once the replies have filled the sockets.
# Usage: bench/server/music_memory.sh [path/to/brisknot-server] [clients]
set -eu
here=$(dirname "$(readlink -f "$0")")
server=${1:-$here/../../build/bin/brisknot-server}
clients=${2:-1000}
work=$(mktemp -d /tmp/brisknot-music.XXXXXX)
. "$here/../../server/deploy/club-cluster.sh"
server_pid=""
clients_pid=""
cleanup() {
  [ -n "$clients_pid" ] && kill "$clients_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
ulimit -n "$(ulimit -Hn)"

mkdir -p "$work/club/data/musik"
head -c 10000000 /dev/urandom > "$work/club/data/musik/Big~Track.mp3"
start_instance "$server" "$work/club" \
  "relay_port = 0\nhttp_connections_per_address = 0\nhttp_reply_deadline_ms = 600000" ||
  { echo "the server did not start" >&2; exit 1; }
server_pid=$instance_pid
kib() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$server_pid/status"; }
echo "before: VmRSS $(kib VmRSS) KiB, VmHWM $(kib VmHWM) KiB"

# Small receive buffers, never read: the server's replies stay unsent.
python3 -c '
import socket, sys, time
port, count = int(sys.argv[1]), int(sys.argv[2])
held = []
for _ in range(count):
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    s.connect(("127.0.0.1", port))
    s.sendall(b"GET /musik/Big~Track.mp3 HTTP/1.1\r\nHost: club\r\n\r\n")
    held.append(s)
print("sent", flush=True)
while True: time.sleep(60)
' "$instance_port" "$clients" > "$work/clients.out" &
clients_pid=$!
until grep -q sent "$work/clients.out" 2>/dev/null; do sleep 0.1; done

# Settled once the resident memory has stopped growing for two seconds.
last=0
steady=0
while [ "$steady" -lt 4 ]; do
  sleep 0.5
  now=$(kib VmRSS)
  if [ "$now" -gt "$last" ]; then steady=0; else steady=$((steady + 1)); fi
  last=$now
done
echo "with $clients non-reading clients: VmRSS $(kib VmRSS) KiB, VmHWM $(kib VmHWM) KiB"
