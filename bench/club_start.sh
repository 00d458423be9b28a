#!/bin/sh
# Start to intro window with the club reachable (a brisknot-server with a
# saved log-in), unreachable (an address that drops packets), silent (a port
# that accepts and never answers) and absent (a closed port), five runs each.
# Usage: xvfb-run -a -s -noreset bench/club_start.sh build/bin/brisknot build/bin/brisknot-server build/bin/brisknot-cipher
set -eu
. "$(dirname "$0")/window_shown.sh"
program=${1:-build/bin/brisknot}
server=${2:-build/bin/brisknot-server}
cipher=${3:-build/bin/brisknot-cipher}
work=$(mktemp -d)
server_pid= silent_pid= dropping_pid=
trap 'kill $server_pid $silent_pid $dropping_pid 2>/dev/null || true; rm -rf "$work"' EXIT

printf 'data_dir = %s/club\nhttp_port = 0\nrelay_port = 0\n' "$work" > "$work/club.conf"
"$server" --config "$work/club.conf" > "$work/club.out" &
server_pid=$!
until grep -q listening "$work/club.out" 2>/dev/null; do sleep 0.05; done
club_port=$(sed -n 's/listening http=\([0-9]*\).*/\1/p' "$work/club.out")
curl -s -d 'nick=Bench&pw=secret1&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.c&dater=01.01.2026&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0' \
  "http://127.0.0.1:$club_port/account" > /dev/null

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
password=$("$cipher" encode 20967 secret1)

run() {  # $1 club port; prints ms from start to the intro's window
  export XDG_DATA_HOME="$work/home"
  rm -rf "$XDG_DATA_HOME"
  mkdir -p "$XDG_DATA_HOME/Qel"
  echo "http://127.0.0.1:$1" > "$XDG_DATA_HOME/Qel/ClubAddress.txt"
  printf 'Qel User File\r\nBench\r\n%s\r\n' "$password" > "$XDG_DATA_HOME/Qel/QelUser.qel"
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
