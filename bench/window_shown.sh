# Sourced by the benchmark scripts.
# start_until_shown PROGRAM: starts PROGRAM in the background, sets pid to it
# and waits until one of its windows shows; sets shown_ms to the milliseconds
# from the start to the window. Exits if the program ends before that.
start_until_shown() {
  start=$(date +%s%N)
  "$1" &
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
  shown_ms=$(( ($(date +%s%N) - start) / 1000000 ))
}
