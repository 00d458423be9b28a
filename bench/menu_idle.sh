#!/bin/sh
# The resting game under Xvfb, each figure the median of RUNS runs:
# - the time from start to the intro's window;
# - the game's own CPU time over SECONDS of wall time, in per cent of one
#   core, with the menu idle after the intro (window sizes 1 and 3, no club
#   reachable and a club on loopback with a saved log-in), and at the table
#   waiting for the player's move, and with the menu's window unmapped (as
#   when it is minimized), where nothing should be drawn at all;
# - the peak memory of a run that opens the menu, opens five of its windows
#   and plays a deal.
# Usage: xvfb-run -a -s -noreset bench/menu_idle.sh [PROGRAM [RUNS [SECONDS]]]
# (defaults build/bin/brisknot, 5 and 20; brisknot-server and brisknot-cipher
# are taken from beside PROGRAM). A quick check: ... brisknot 1 5
set -eu
export LC_ALL=C
here=$(dirname "$0")
. "$here/window_shown.sh"
. "$here/loopback_club.sh"
. "$here/game_drive.sh"
program=${1:-build/bin/brisknot}
runs=${2:-5}
seconds=${3:-20}
work=$(mktemp -d)
club_pid= pid=
trap 'kill $club_pid $pid 2>/dev/null || true; rm -rf "$work"' EXIT
start_loopback_club "$(dirname "$program")/brisknot-server" "$(dirname "$program")/brisknot-cipher" "$work"
ticks=$(getconf CLK_TCK)

median() {
  tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

process_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# The game's CPU time over SECONDS of wall time, in per cent of one core.
cpu_share() {
  set -- "$(process_ticks)" "$(date +%s%N)"
  sleep "$seconds"
  awk -v before="$1" -v after="$(process_ticks)" -v start="$2" -v now="$(date +%s%N)" -v ticks="$ticks" \
    'BEGIN { printf "%.2f", 100 * (after - before) / ticks / ((now - start) / 1e9) }'
}

stop_game() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# A fresh data home with window size $1 (1 or 3), naming the club on loopback
# when $2 is "club". Its first run installs the club files and writes the
# settings, which then get the window size; it also warms the disk cache.
prepare_home() {
  export XDG_DATA_HOME="$work/home"
  rm -rf "$XDG_DATA_HOME"
  mkdir -p "$XDG_DATA_HOME"
  if [ "$2" = club ]; then name_club "$XDG_DATA_HOME" "$club_port"; fi
  scale=1
  start_until_shown "$program"
  end_intro
  exit_game
  sed -i "2s/^\(.......\)./\1$1/" "$XDG_DATA_HOME/Qel/Brisknot/Brisknot.ini"
  if [ "$1" = 3 ]; then scale=1.3; fi
}

starts=""
# The idle menu at window size $1, with the club $2 ("club" or "none").
measure_menu() {
  prepare_home "$1" "$2"
  shares=""
  for run in $(seq "$runs"); do
    start_until_shown "$program"
    if [ "$2" = none ]; then starts="$starts $shown_ms"; fi
    end_intro
    rest_mouse
    sleep 2
    shares="$shares $(cpu_share)"
    stop_game
  done
  club=$([ "$2" = club ] && echo "a club on loopback" || echo "no club reachable")
  echo "idle menu CPU, window size $1, $club: median $(echo "$shares" | median) % of one core (runs:$shares)"
}

measure_unseen_menu() {
  prepare_home 1 none
  shares=""
  for run in $(seq "$runs"); do
    start_until_shown "$program"
    end_intro
    rest_mouse
    xdotool windowunmap "$main_window"
    sleep 2
    shares="$shares $(cpu_share)"
    stop_game
  done
  echo "idle menu CPU, window size 1, its window unmapped: median $(echo "$shares" | median) % of one core (runs:$shares)"
}

measure_table() {
  prepare_home 1 none
  shares=""
  for run in $(seq "$runs"); do
    start_until_shown "$program"
    end_intro
    sit_at_table
    rest_mouse
    sleep 2
    shares="$shares $(cpu_share)"
    stop_game
  done
  echo "table waiting for the player's move CPU, window size 1: median $(echo "$shares" | median) % of one core (runs:$shares)"
}

measure_memory() {
  prepare_home 1 none
  peaks=""
  for run in $(seq "$runs"); do
    start_until_shown "$program"
    end_intro
    open_menu_windows
    sit_at_table
    play_deal 16
    peaks="$peaks $(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")"
    stop_game
  done
  echo "peak memory of the menu, five windows and a deal: median $(echo "$peaks" | median) kB (runs:$peaks)"
}

for size in 1 3; do
  for club in none club; do measure_menu "$size" "$club"; done
done
measure_unseen_menu
echo "start to intro window: median $(echo "$starts" | median) ms (runs:$starts)"
measure_table
measure_memory
