#!/bin/sh
# Measures the club's storage backends and instance counts in one run, with
# run.sh's request mix, 32 connections for SECONDS each: one instance on
# SQLite, one on PostgreSQL, two on PostgreSQL behind haproxy and the same
# two with half the connections straight to each, and nginx serving a
# small static file for scale. Then two instances behind haproxy
# once more, one of them killed halfway: the traffic must move to the other,
# and every statistics report answered "ok" must be in the database. Each
# run also reports the CPU time its instances, the database and haproxy
# spent per request, and how busy the machine's cores were.
# Usage: bench/server/instances.sh [path/to/brisknot-server] [seconds]
set -eu
here=$(dirname "$(readlink -f "$0")")
server=${1:-$here/../../build/bin/brisknot-server}
seconds=${2:-20}
work=$(mktemp -d /tmp/brisknot-instances.XXXXXX)
chmod 0755 "$work"  # the database runs as another user
. "$here/bench-lib.sh"
. "$here/../../server/deploy/club-cluster.sh"
pids=""
trap stop_club EXIT

# Below the ephemeral range, where a connection's own port could take one.
pg_port=$(( ($$ % 1000) * 10 + 20000 ))
start_postgres "$work/pg" "$pg_port"
database() {
  as_postgres "$pg_bin/createdb" -h "$work/pg" -p "$pg_port" -U postgres "$1"
  echo "storage = host=127.0.0.1 port=$pg_port dbname=$1 user=postgres"
}
sql() { as_postgres "$pg_bin/psql" -h "$work/pg" -p "$pg_port" -U postgres -d "$1" -Atc "$2"; }
# As run.sh: the defaults, 4 request threads. Instances on PostgreSQL wait
# for the database, so they get more: BENCH_PG_THREADS (12) on the machine,
# shared by its instances (two with 6 each served a quarter more than with
# 4 each, at a little more p99; one with 12 about a tenth more than with 8).
pg_threads() { echo "http_threads = $((${BENCH_PG_THREADS:-12} / $1))"; }

start_nginx $((pg_port + 1))
pids="$pids $nginx_pid"

# instance NAME CONFIG: starts one more instance (no relay, the tests of the
# relay are elsewhere); its port in instance_port.
instance() {
  start_instance "$server" "$work/$1" "relay = no\n$2"
  pids="$pids $instance_pid"
}

instance sqlite ""
create_bench_account "http://127.0.0.1:$instance_port"
db_pid=$(head -n 1 "$work/pg/data/postmaster.pid")
measure_cpu sqlite "$instance_pid" "$db_pid" "" "http://127.0.0.1:$instance_port" -s "$here/mix.lua"
kill "$instance_pid"

instance pg1 "$(database one)\n$(pg_threads 1)"
create_bench_account "http://127.0.0.1:$instance_port"
measure_cpu pg1 "$instance_pid" "$db_pid" "" "http://127.0.0.1:$instance_port" -s "$here/mix.lua"
kill "$instance_pid"

# two_instances NAME CONFIG: two instances on a fresh database; sets
# first_pid, first_port, second_pid and instance_port (the second's).
two_instances() {
  config="$(database "$1")\n$(pg_threads 2)\n$2"
  instance "$1-a" "$config"
  first_port=$instance_port
  first_pid=$instance_pid
  instance "$1-b" "$config"
  second_pid=$instance_pid
}

# two_behind_haproxy NAME: two instances behind haproxy; sets what
# two_instances does, proxy_url and stats_url.
two_behind_haproxy() {
  two_instances "$1" "$behind_haproxy"
  proxy_port=$((pg_port + 2 + $(echo "$pids" | wc -w)))
  start_haproxy "$work/$1-haproxy" "$proxy_port" $((proxy_port + 100)) "$first_port" "$instance_port"
  pids="$pids $haproxy_pid"
  proxy_url=http://127.0.0.1:$proxy_port
  stats_url="http://127.0.0.1:$((proxy_port + 100))/stats;csv"
  create_bench_account "$proxy_url"
}

two_behind_haproxy two
measure_cpu pg2 "$first_pid $second_pid" "$db_pid" "$haproxy_pid" "$proxy_url" -s "$here/mix.lua"
kill "$first_pid" "$second_pid" "$haproxy_pid"

# Two more on a fresh database (every run starts empty: the first results
# of each player are all kept, later ones seldom), half the connections
# straight to each: what a second instance costs apart from the proxy.
two_instances direct "http_connections_per_address = 0"
create_bench_account "http://127.0.0.1:$first_port"
measure_cpu direct "$first_pid $second_pid" "$db_pid" "" \
  "http://127.0.0.1:$first_port http://127.0.0.1:$instance_port" -s "$here/mix.lua"
kill "$first_pid" "$second_pid"

measure nginx "$static_url"

# Connections each instance took and its state, from haproxy's statistics.
served() { curl -s "$stats_url" | awk -F, '$1 == "instances" && $2 ~ /^instance/ {printf "%s %s %s; ", $2, $8, $18}'; }
two_behind_haproxy kill
( sleep $((seconds / 2)); kill -9 "$second_pid"; served > "$work/at-kill.txt" ) &
killer=$!
BENCH_WRITE=stats measure kill "$proxy_url" -s "$here/mix.lua"
wait "$killer"
kept=$(sql kill "SELECT stat1 FROM stats WHERE gid = 810")
answered=$(awk '/ok replies:/ {print $3}' "$work/kill.txt")

static=$(rate_of nginx)
sqlite=$(rate_of sqlite)
echo "| setup | requests/s | p99 | errors | ratio to nginx | ratio to SQLite | CPU µs/request: instances, database, haproxy | cores busy |"
echo "|---|---|---|---|---|---|---|---|"
for run in sqlite:"1 instance, SQLite" pg1:"1 instance, PostgreSQL" pg2:"2 instances, PostgreSQL, haproxy" \
           direct:"2 instances, PostgreSQL, no proxy" nginx:"nginx, static file" \
           kill:"2 instances, one killed halfway"; do
  name=${run%%:*}
  printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "${run#*:}" "$(rate_of "$name")" "$(p99_of "$name")" \
    "$(errors_of "$name")" "$(echo "scale=3; $(rate_of "$name") / $static" | bc)" \
    "$(echo "scale=3; $(rate_of "$name") / $sqlite" | bc)" "$(cat "$work/$name.cpu" 2>/dev/null | tr ' ' ',')" \
    "$(sed 's/$/%/' "$work/$name.busy" 2>/dev/null)"
done
echo
echo "haproxy when the instance was killed: $(cat "$work/at-kill.txt")"
echo "haproxy at the end:                   $(served)"
echo "statistics reports answered ok: $answered; in the database: $kept"
[ "$kept" -ge "$answered" ] || { echo "LOST WRITES" >&2; exit 1; }
