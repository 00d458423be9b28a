# Shell functions that start a club spread over PostgreSQL, several
# brisknot-server instances and haproxy in front, all on this machine: for
# trying it (try-club-cluster.sh) and for measuring it (bench/server).
# Source this file; every function leaves its process id in a variable the
# caller stops. Variables of the caller they set are named in each comment.

pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)

# Runs a command as the postgres user when we are root (PostgreSQL refuses
# root), else as ourselves.
as_postgres() {
  if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# start_postgres DIR PORT: a new cluster in DIR listening on 127.0.0.1:PORT
# with an empty database "brisknot". Texts are stored as the game's own
# Windows-1251 bytes (SQL_ASCII, byte order).
start_postgres() {
  local dir=$1 port=$2
  mkdir -p "$dir"
  if [ "$(id -u)" = 0 ]; then chown postgres: "$dir"; fi
  as_postgres "$pg_bin/initdb" -D "$dir/data" -A trust -U postgres -E SQL_ASCII --locale=C >/dev/null
  as_postgres "$pg_bin/pg_ctl" -D "$dir/data" -l "$dir/log" -w -s \
    -o "-k $dir -p $port -c listen_addresses=127.0.0.1 -c max_connections=200" start
  as_postgres "$pg_bin/createdb" -h "$dir" -p "$port" -U postgres brisknot
}

stop_postgres() {
  as_postgres "$pg_bin/pg_ctl" -D "$1/data" -m fast -s stop || true
}

# Stops the processes in $pids and the cluster in $work/pg, and removes $work.
stop_club() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -d "$work/pg/data" ]; then stop_postgres "$work/pg"; fi
  rm -rf "$work"
}

# start_instance SERVER DIR CONFIG_LINES: one brisknot-server with its own
# data folder in DIR; sets instance_pid and instance_port (its HTTP port).
start_instance() {
  local server=$1 dir=$2
  mkdir -p "$dir"
  printf 'data_dir = %s/data\nhttp_port = 0\n%b\n' "$dir" "$3" > "$dir/server.conf"
  "$server" --config "$dir/server.conf" > "$dir/out" 2> "$dir/err" &
  instance_pid=$!
  for _ in $(seq 200); do grep -q listening "$dir/out" 2>/dev/null && break; sleep 0.05; done
  instance_port=$(sed -n 's/^listening http=\([0-9]*\).*/\1/p' "$dir/out")
  [ -n "$instance_port" ] || { cat "$dir/err" >&2; return 1; }
}

# What an instance behind start_haproxy's proxy needs in its configuration:
# the proxy names each player in a PROXY protocol header, and every
# connection is the proxy's.
behind_haproxy="trusted_proxy = 127.0.0.1\nproxy_protocol = yes\nhttp_connections_per_address = 0"

# start_haproxy DIR PORT STATS_PORT HTTP_PORT...: haproxy on 127.0.0.1:PORT
# spreading connections over the instances' HTTP ports, its statistics as
# CSV on http://127.0.0.1:STATS_PORT/stats;csv. Sets haproxy_pid.
# It forwards bare TCP (mode tcp), naming the player to the instance in a
# PROXY header (send-proxy-v2): it reads no HTTP, which costs it a third
# less a request than mode http, and one thread costs less than two on
# cores it shares with the instances and the database.
start_haproxy() {
  local dir=$1 port=$2 stats=$3 n=0 backend
  shift 3
  mkdir -p "$dir"
  {
    cat <<CONF
global
    maxconn 4096
    nbthread 1
defaults
    mode tcp
    timeout connect 2s
    timeout client 30s
    timeout server 30s
    # A connection that never reached an instance goes to another one; a
    # request an instance received is never sent twice (it may have been
    # written): the player's connection ends with the instance.
    retries 3
    option redispatch
frontend club
    bind 127.0.0.1:$port
    default_backend instances
frontend statistics
    mode http
    bind 127.0.0.1:$stats
    stats enable
    stats uri /stats
backend instances
    balance leastconn
    option httpchk GET /get_ip.php
CONF
    for backend in "$@"; do
      n=$((n + 1))
      echo "    server instance$n 127.0.0.1:$backend send-proxy-v2 check check-send-proxy inter 500ms fall 2 rise 2"
    done
  } > "$dir/haproxy.cfg"
  haproxy -f "$dir/haproxy.cfg" -db > "$dir/log" 2>&1 &
  haproxy_pid=$!
  for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$stats/stats" && break; sleep 0.05; done
}
