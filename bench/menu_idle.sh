#!/bin/sh
# Measures the running game under Xvfb: time from start to the intro's window,
# CPU used while the menu sits idle for 20 s, and peak memory.
# Usage: xvfb-run -a bench/menu_idle.sh build/bin/brisknot
set -eu
program=${1:-build/bin/brisknot}
export XDG_DATA_HOME=$(mktemp -d)
ticks=$(getconf CLK_TCK)

start=$(date +%s%N)
"$program" &
pid=$!
# xdotool's own --sync waits in half seconds; poll finer.
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && status=0 || status=$?
    echo "the program ended before its window showed (exit status $status)" >&2
    exit 1
  fi
  sleep 0.01
done
shown=$(date +%s%N)
echo "start to intro window: $(( (shown - start) / 1000000 )) ms"

sleep 1
xdotool mousemove 300 300 click 1   # ends the intro
sleep 2
cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(cpu)
sleep 20
after=$(cpu)
echo "idle menu CPU: $(echo "scale=2; 100 * ($after - $before) / $ticks / 20" | bc) % of one core"
grep VmHWM "/proc/$pid/status"
kill "$pid"
wait "$pid" 2>/dev/null || true
rm -rf "$XDG_DATA_HOME"
