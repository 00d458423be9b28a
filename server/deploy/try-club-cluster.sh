#!/bin/sh
# Starts a club as it would run over several machines, here on one: a
# PostgreSQL cluster, two brisknot-server instances sharing it (the first
# runs the relay) and haproxy in front on PORT. Everything lives in a
# temporary folder and is stopped and removed on Ctrl-C.
# Usage: server/deploy/try-club-cluster.sh [path/to/brisknot-server] [PORT]
set -eu
here=$(dirname "$(readlink -f "$0")")
. "$here/club-cluster.sh"
server=${1:-$here/../../build/bin/brisknot-server}
port=${2:-8090}
work=$(mktemp -d /tmp/brisknot-cluster.XXXXXX)
chmod 0755 "$work"
pids=""
trap stop_club EXIT
trap 'exit 0' INT TERM

start_postgres "$work/pg" $((port + 1000))
shared="storage = host=127.0.0.1 port=$((port + 1000)) dbname=brisknot user=postgres
http_bind_address = 127.0.0.1
$behind_haproxy
public_http_port = $port
http_threads = 4"
start_instance "$server" "$work/instance1" "$shared\nrelay = yes"
pids="$pids $instance_pid"
first=$instance_port
start_instance "$server" "$work/instance2" "$shared\nrelay = no"
pids="$pids $instance_pid"
start_haproxy "$work/haproxy" "$port" $((port + 1)) "$first" "$instance_port"
pids="$pids $haproxy_pid"

"$server" --config "$work/instance1/server.conf" --print-urls
echo "instances on ports $first and $instance_port, statistics on http://127.0.0.1:$((port + 1))/stats"
echo "Ctrl-C stops the club and removes $work"
wait
