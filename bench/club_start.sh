#!/bin/sh
# Start to intro window with the club reachable (a brisknot-server with a
# saved log-in), unreachable (an address that drops packets), silent (a port
# that accepts and never answers) and absent (a closed port), five runs each.
# Usage: xvfb-run -a -s -noreset bench/club_start.sh build/bin/brisknot build/bin/brisknot-server build/bin/brisknot-cipher
set -eu
. "$(dirname "$0")/window_shown.sh"
. "$(dirname "$0")/loopback_club.sh"
program=${1:-build/bin/brisknot}
server=${2:-build/bin/brisknot-server}
cipher=${3:-build/bin/brisknot-cipher}
work=$(mktemp -d)
club_pid= silent_pid= dropping_pid=
trap 'kill $club_pid $silent_pid $dropping_pid 2>/dev/null || true; rm -rf "$work"' EXIT

start_loopback_club "$server" "$cipher" "$work"

python3 -c '
import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(16)
print(s.getsockname()[1], flush=True)
held = []
while True:
    held.append(s.accept()[0])
' > "$work/silent.port" &
silent_pid=$!
until [ -s "$work/silent.port" ]; do sleep 0.05; done
silent_port=$(cat "$work/silent.port")
# A listener whose accept queue is full: the kernel drops the first packet of
# every new connection, as a host that swallows packets does.
python3 -c '
import socket, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(0)
port = s.getsockname()[1]
fillers = []
for _ in range(3):
    c = socket.socket(); c.setblocking(False)
    try: c.connect(("127.0.0.1", port))
    except BlockingIOError: pass
    fillers.append(c)
time.sleep(0.3)
print(port, flush=True)
while True: time.sleep(60)
' > "$work/dropping.port" &
dropping_pid=$!
until [ -s "$work/dropping.port" ]; do sleep 0.05; done
dropping_port=$(cat "$work/dropping.port")
closed_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')

run() {  # $1 club port; prints ms from start to the intro's window
  export XDG_DATA_HOME="$work/home"
  rm -rf "$XDG_DATA_HOME"
  name_club "$XDG_DATA_HOME" "$1"
  start_until_shown "$program"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$shown_ms"
}

for case in reachable:$club_port unreachable:$dropping_port silent:$silent_port absent:$closed_port; do
  name=${case%%:*}
  port=${case#*:}
  run "$port" > /dev/null  # warms the disk cache
  times=""
  for i in 1 2 3 4 5; do times="$times $(run "$port")"; done
  echo "$name:$times ms"
done
