#!/bin/sh
# A cheap request's latency while 32 connections create accounts as fast as
# the club answers, from one address and from a new address every time
# (through a trusted proxy's X-Real-IP). Prints the cheap request's median
# alone and under each flood, and how many accounts each flood created.
# Usage: bench/server/creation_flood.sh [path/to/brisknot-server] [seconds]
set -eu
here=$(dirname "$(readlink -f "$0")")
server=${1:-$here/../../build/bin/brisknot-server}
seconds=${2:-20}
work=$(mktemp -d /tmp/brisknot-creations.XXXXXX)
. "$here/../../server/deploy/club-cluster.sh"
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_instance "$server" "$work/club" "relay_port = 0\ntrusted_proxy = 127.0.0.1" ||
  { echo "the server did not start" >&2; exit 1; }
server_pid=$instance_pid
url=http://127.0.0.1:$instance_port
printf 'wrk.method = "POST"\nwrk.body = "gid=810"\n' > "$work/cheap.lua"

cheap_median() {  # the median of a statistics read, one connection
  wrk -t1 -c1 -d"$1s" --latency -s "$work/cheap.lua" "$url/statistics" | awk '$1 == "50%" {print $2}'
}

echo "cheap request alone: median $(cheap_median 5)"
for addresses in one many; do  # many: a new address for each request
  BENCH_ADDRESSES=$addresses wrk -t2 -c32 -d"${seconds}s" -s "$here/creations.lua" "$url/account" \
    > "$work/flood.txt" &
  flood=$!
  median=$(cheap_median "$seconds")
  wait "$flood"
  echo "flood, $addresses address: $(grep created: "$work/flood.txt"); cheap request median $median"
done
