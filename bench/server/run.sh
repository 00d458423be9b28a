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
. "$here/bench-lib.sh"
. "$here/../../server/deploy/club-cluster.sh"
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
start_instance "$server" "$work/club" "relay_port = 0\n${BENCH_EXTRA_CONFIG:-}" || { echo "the server did not start" >&2; exit 1; }
server_pid=$instance_pid
port=$instance_port
url=http://127.0.0.1:$port
create_bench_account "$url"

# nginx with a small static file, on a port of its own.
start_nginx $((port + 1))

echo "== brisknot-server: ReadTopTen, ReadStats, WriteResult, ReadAccount"
measure club "$url" -s "$here/mix.lua"
cat "$work/club.txt"
echo "== nginx: small static file"
measure nginx "$static_url"
cat "$work/nginx.txt"

club=$(rate_of club)
static=$(rate_of nginx)
echo "club: $club requests/s, p99 $(p99_of club); nginx: $static requests/s; ratio $(echo "scale=3; $club / $static" | bc)"
