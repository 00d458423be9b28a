#!/bin/sh
# Measures the running game under Xvfb: time from start to the intro's window,
# CPU used while the menu sits idle for 20 s, and peak memory.
# Usage: xvfb-run -a bench/menu_idle.sh build/bin/brisknot
set -eu
. "$(dirname "$0")/window_shown.sh"
program=${1:-build/bin/brisknot}
export XDG_DATA_HOME=$(mktemp -d)
ticks=$(getconf CLK_TCK)

start_until_shown "$program"
echo "start to intro window: $shown_ms ms"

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
