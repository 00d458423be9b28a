#!/bin/sh
# Measures each request of the mix alone (ReadTopTen, ReadStats,
# WriteResult, ReadAccount), one instance on SQLite and one on PostgreSQL,
# 32 connections for SECONDS each, in one run.
# Usage: bench/server/kinds.sh [path/to/brisknot-server] [seconds]
# BENCH_PG_CONFIG adds configuration lines for the PostgreSQL instance.
set -eu
here=$(dirname "$(readlink -f "$0")")
server=${1:-$here/../../build/bin/brisknot-server}
seconds=${2:-6}
work=$(mktemp -d /tmp/brisknot-kinds.XXXXXX)
chmod 0755 "$work"  # the database runs as another user
. "$here/bench-lib.sh"
. "$here/../../server/deploy/club-cluster.sh"
pids=""
trap stop_club EXIT

pg_port=$(( (($$ % 1000) + 56000) ))
start_postgres "$work/pg" "$pg_port"
kinds="top stats write account"

# each STORAGE CONFIG: every kind against a fresh instance.
each() {
  start_instance "$server" "$work/$1" "relay = no\n$2"
  pids="$pids $instance_pid"
  create_bench_account "http://127.0.0.1:$instance_port"
  for kind in $kinds; do
    BENCH_ONLY=$kind measure "$1-$kind" "http://127.0.0.1:$instance_port" -s "$here/mix.lua"
  done
  kill "$instance_pid"
}
each sqlite ""
each pg "storage = host=127.0.0.1 port=$pg_port dbname=brisknot user=postgres\n${BENCH_PG_CONFIG:-http_threads = 8}"

echo "| request | SQLite | p99 | PostgreSQL | p99 | ratio |"
echo "|---|---|---|---|---|---|"
for kind in $kinds; do
  printf '| %s | %s | %s | %s | %s | %s |\n' "$kind" "$(rate_of "sqlite-$kind")" "$(p99_of "sqlite-$kind")" \
    "$(rate_of "pg-$kind")" "$(p99_of "pg-$kind")" "$(echo "scale=2; $(rate_of "pg-$kind") / $(rate_of "sqlite-$kind")" | bc)"
done
