#!/bin/sh
# Measures brisknot-server against nginx on loopback with wrk: 32
# connections for 20 seconds each, the game's request mix against the club,
# a small static file against nginx. Prints both and their ratio.
# Usage: bench/server/run.sh [path/to/brisknot-server] [seconds]
# BENCH_EXTRA_CONFIG adds configuration lines, e.g. 'http_threads = 128\n'.
set -eu
here=$(dirname "$(readlink -f "$0")")
server=${1:-$here/../../build/bin/brisknot-server}
seconds=${2:-20}
work=$(mktemp -d /tmp/brisknot-bench.XXXXXX)
# nginx workers run as another user and must read the static file.
chmod 0755 "$work"
server_pid=""
nginx_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The club, on ports the system picks.
printf 'data_dir = %s/data\nhttp_port = 0\nrelay_port = 0\n' "$work" > "$work/server.conf"
printf '%b' "${BENCH_EXTRA_CONFIG:-}" >> "$work/server.conf"
"$server" --config "$work/server.conf" > "$work/server.out" &
server_pid=$!
for _ in $(seq 100); do grep -q listening "$work/server.out" 2>/dev/null && break; sleep 0.05; done
port=$(sed -n 's/^listening http=\([0-9]*\).*/\1/p' "$work/server.out")
[ -n "$port" ] || { echo "the server did not start" >&2; exit 1; }
url=http://127.0.0.1:$port
curl -s -o /dev/null -d 'nick=Bench1&pw=secret&city=Minsk&country1=Belarus&country2=1-005&sex=M&email=b@b.b&dater=1.1.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0' "$url/account"

# nginx with a small static file, on a port of its own.
mkdir -p "$work/nginx/html" "$work/nginx/logs"
printf 'Hello from a small static file.\n' > "$work/nginx/html/small.txt"
nginx_port=$((port + 1))
cat > "$work/nginx/nginx.conf" <<CONF
worker_processes 2;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx/tmp;
  server { listen 127.0.0.1:$nginx_port; root $work/nginx/html; }
}
CONF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' &
nginx_pid=$!
sleep 0.3

echo "== brisknot-server: ReadTopTen, ReadStats, WriteResult, ReadAccount"
wrk -t2 -c32 -d"${seconds}s" --latency -s "$here/mix.lua" "$url" | tee "$work/club.txt"
echo "== nginx: small static file"
wrk -t2 -c32 -d"${seconds}s" --latency "http://127.0.0.1:$nginx_port/small.txt" | tee "$work/nginx.txt"

club=$(awk '/Requests\/sec/ {print $2}' "$work/club.txt")
static=$(awk '/Requests\/sec/ {print $2}' "$work/nginx.txt")
p99=$(awk '$1 == "99%" {print $2}' "$work/club.txt")
echo "club: $club requests/s, p99 $p99; nginx: $static requests/s; ratio $(echo "scale=3; $club / $static" | bc)"
