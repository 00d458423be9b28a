#!/bin/sh
# Runs a test program on a virtual X screen under the openbox window manager,
# whose title bars and work area the offscreen platform lacks:
#   under_window_manager.sh WIDTHxHEIGHT PROGRAM [ARGS...]
# The program starts once openbox manages the screen; a 40-pixel margin at the
# bottom, as a panel leaves, makes the work area smaller than the screen.
set -eu
screen=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>40</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
{
  echo '#!/bin/sh'
  for word in "$@"; do printf "'%s' " "$word"; done
  printf '>"%s/output" 2>&1\n' "$work"
  printf 'echo $? >"%s/status"\n' "$work"
  echo 'openbox --exit'
} >"$work/run.sh"
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 ${screen}x24" openbox --config-file "$work/rc.xml" --startup "$work/run.sh" || true
cat "$work/output" 2>/dev/null || true
exit "$(cat "$work/status" 2>/dev/null || echo 1)"
