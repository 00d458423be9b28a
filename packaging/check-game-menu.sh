#!/usr/bin/env bash
# Run under an X server of its own (xvfb-run): starts the game, ends its intro
# with a click, waits for the menu (the window moves from the screen's corner
# to the centre), checks that no notice box opened beside it (a missing add-on
# library or a damaged file shows one), saves the menu as a picture and leaves
# with the menu's Exit button. The game must end by itself with status 0.
#
# Usage: check-game-menu.sh PROGRAM MENU_PICTURE.png
set -euo pipefail
program=$1
picture=$2
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fail() {
  echo "check-game-menu: $*" >&2
  exit 1
}
# Polls a condition ten times a second for up to 60 s.
wait_for() {
  for _ in $(seq 600); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended (waiting for: $*)"
    sleep 0.1
  done
  fail "timed out waiting for: $*"
}
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }
window_position() { xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)='; }

wait_for visible_windows >/dev/null
window=$(visible_windows | head -n 1)
intro_position=$(window_position)
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 3)) click 1
moved() { [ "$(window_position)" != "$intro_position" ]; }
wait_for moved
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$(visible_windows | wc -l)" -eq 1 ] || fail "a notice box opened beside the menu"
import -window "$window" "$picture"
# Exit sits at 330..430 x 465 on the menu's 760 x 500 base.
xdotool mousemove --window "$window" $((WIDTH * 380 / 760)) $((HEIGHT * 475 / 500)) click 1
ended() { ! kill -0 "$pid" 2>/dev/null; }
for _ in $(seq 600); do
  ended && break
  sleep 0.1
done
ended || fail "the game did not end from its menu's Exit"
wait "$pid" || fail "the game ended with status $?"
trap - EXIT
