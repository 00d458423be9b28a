# Shell functions the server measurements share. Source it after setting
# $here (this folder), $work (a scratch folder) and $seconds.

# start_nginx PORT: nginx serving a small static file on 127.0.0.1:PORT;
# sets nginx_pid and static_url.
start_nginx() {
  mkdir -p "$work/nginx/html" "$work/nginx/logs"
  # nginx workers run as another user and must read the static file.
  chmod 0755 "$work"
  printf 'Hello from a small static file.\n' > "$work/nginx/html/small.txt"
  cat > "$work/nginx/nginx.conf" <<CONF
worker_processes 2;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx/tmp;
  server { listen 127.0.0.1:$1; root $work/nginx/html; }
}
CONF
  nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' &
  nginx_pid=$!
  static_url=http://127.0.0.1:$1/small.txt
  for _ in $(seq 100); do curl -s -o /dev/null "$static_url" && break; sleep 0.05; done
}

# The account the request mix logs in with.
create_bench_account() {
  curl -s -o /dev/null -d 'nick=Bench1&pw=secret&city=Minsk&country1=Belarus&country2=1-005&sex=M&email=b@b.b&dater=1.1.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0' "$1/account"
}

# measure NAME URL [wrk options]: 32 connections for $seconds seconds; the
# output in $work/NAME.txt. URL may be two ("URL1 URL2"): then 16
# connections go to each at the same time, and NAME.txt holds both outputs.
measure() {
  local urls=$2 share part=0 running="" url pid each
  name=$1
  shift 2
  share=$(echo "$urls" | wc -w)
  for url in $urls; do
    part=$((part + 1))
    wrk -t$((2 / share)) -c$((32 / share)) -d"${seconds}s" --latency "$@" "$url" > "$work/$name.$part" &
    running="$running $!"
  done
  for pid in $running; do wait "$pid"; done
  for each in $(seq "$part"); do cat "$work/$name.$each"; done > "$work/$name.txt"
}

# Requests, requests a second (each summed over the outputs), p99 (each).
requests_of() { awk '/requests in/ {n += $1} END {print n}' "$work/$1.txt"; }
rate_of() { awk '/Requests\/sec/ {n += $2} END {printf "%.2f\n", n}' "$work/$1.txt"; }
p99_of() { awk '$1 == "99%" {printf "%s%s", sep, $2; sep = "/"} END {print ""}' "$work/$1.txt"; }
# Failed replies the mix counted, plus connection errors and timeouts.
errors_of() {
  awk '/failed replies:/ {n += $3} /Socket errors:/ {gsub(",", ""); n += $4 + $6 + $8 + $10}
       /Non-2xx/ {n += $5} END {print n + 0}' "$work/$1.txt"
}

# cpu_ticks PID...: the CPU time (clock ticks) the processes and their
# children, living or ended, have used.
cpu_ticks() {
  for pid in "$@"; do
    for each in $pid $(pgrep -P "$pid"); do awk '{print $14 + $15 + $16 + $17}' "/proc/$each/stat" 2>/dev/null; done
  done | awk '{n += $1} END {print n + 0}'
}

# machine_ticks: the machine's CPU time since boot, busy and idle (clock ticks).
machine_ticks() { awk '$1 == "cpu" {print $2 + $3 + $4 + $7 + $8 + $9, $5 + $6}' /proc/stat; }

# measure_cpu NAME "INSTANCE_PIDS" "DATABASE_PID" "PROXY_PID" URL [wrk options]:
# measure, with the CPU time each of the three spent per request in
# $work/NAME.cpu (microseconds, in that order), and how busy the machine's
# cores were in $work/NAME.busy (per cent: 100 is every core all the time).
measure_cpu() {
  name=$1 instances=$2 database=$3 proxy=$4 url=$5
  shift 5
  before="$(cpu_ticks $instances) $(cpu_ticks $database) $(cpu_ticks $proxy) $(machine_ticks)"
  measure "$name" "$url" "$@"
  after="$(cpu_ticks $instances) $(cpu_ticks $database) $(cpu_ticks $proxy) $(machine_ticks)"
  echo "$before $after" |
    awk -v n="$(requests_of "$name")" -v hz="$(getconf CLK_TCK)" \
      '{printf "%d %d %d\n", ($6 - $1) * 1e6 / hz / n, ($7 - $2) * 1e6 / hz / n, ($8 - $3) * 1e6 / hz / n}' \
    > "$work/$name.cpu"
  echo "$before $after" | awk '{printf "%d\n", 100 * ($9 - $4) / ($9 - $4 + $10 - $5)}' > "$work/$name.busy"
}
