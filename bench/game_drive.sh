# Sourced by the benchmark scripts: drives the game started by
# start_until_shown (window_shown.sh) with xdotool, as a player would. Places
# are given on the 760 x 500 base layout; `scale` is the window size's factor
# (1 for size 1, 1.3 for size 3).
scale=1

# The game's visible windows, largest first, as "width height x y id" lines.
game_windows() {
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xdotool getwindowgeometry --shell "$window" |
      awk -F= -v id="$window" '{ v[$1] = $2 } END { print v["WIDTH"], v["HEIGHT"], v["X"], v["Y"], id }'
  done | sort -k1,1nr -k2,2nr
}

# Clicks at a place of the base layout in the main window (the intro's window,
# which stays the main one).
click_at() {
  set -- "$1" "$2" $(game_windows | grep " $main_window\$")
  xdotool mousemove "$(awk -v s="$scale" -v x="$1" -v left="$5" 'BEGIN { printf "%d", left + s * x + 0.5 }')" \
    "$(awk -v s="$scale" -v y="$2" -v top="$6" 'BEGIN { printf "%d", top + s * y + 0.5 }')" click 1
}

# The mouse leaves the game's windows: nothing under it asks for a moving cursor.
rest_mouse() { xdotool mousemove 1279 1023; }

# Ends the intro with a click and waits until the menu's window has taken its
# place in the middle of the screen.
end_intro() {
  main_window=$(game_windows | awk '{ print $5; exit }')
  xdotool mousemove 300 300 click 1
  while game_windows | grep " $main_window\$" | awk '{ exit !($3 == 0 && $4 == 0) }'; do sleep 0.05; done
  sleep 1
}

# Waits until only the main window shows, pressing Escape on what covers it.
close_windows() {
  tries=0
  while [ "$(game_windows | wc -l)" -gt 1 ] && [ "$tries" -lt 20 ]; do
    xdotool key Escape
    sleep 0.3
    tries=$((tries + 1))
  done
}

# Leaves the game through its Exit button, so that it writes its settings.
exit_game() {
  click_at 380 480
  for wait_step in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  wait "$pid" 2>/dev/null || true
}

# From the menu to a running deal: "New Player", a name, "To Begin".
sit_at_table() {
  click_at 380 440
  sleep 1.5
  xdotool type Bench
  xdotool key Return
  sleep 1.5
  click_at 667 325
  sleep 3
}

# Plays the running deal on: takes from the stock and throws the leftmost card,
# again and again; a click out of turn does nothing.
play_deal() {
  for round in $(seq 1 "$1"); do
    click_at 380 255
    sleep 0.8
    click_at 127 440
    sleep 0.3
    click_at 310 255
    sleep 1.5
  done
}

# The menu's windows, each opened and closed: the top ten, the history, the
# options, the world top ten and the statistics.
open_menu_windows() {
  for place in "90 240" "90 270" "670 240" "731 82" "731 135"; do
    click_at $place
    sleep 1.5
    close_windows
  done
}
