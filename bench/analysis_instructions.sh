#!/usr/bin/env bash
# Instructions per hand analysis, counted by callgrind through
# `brisknot-engine analyse --repeat`: the count at R repeats minus the count at
# one repeat, divided by the extra analyses. Repeatable on a busy machine.
#   bench/analysis_instructions.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
hands=200
extra=50
count() {  # kind repeat -> total instructions
  "$build/bin/bench-print-hands" "$1" "$hands" 3 >/tmp/brisknot-hands.$$
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/bin/brisknot-engine" analyse --repeat "$2" \
    </tmp/brisknot-hands.$$ 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
for kind in random meldrich; do
  one=$(count "$kind" 1)
  many=$(count "$kind" $((extra + 1)))
  echo "$kind: $(( (many - one) / (extra * hands) )) instructions per analysis"
done
rm -f /tmp/brisknot-hands.$$
