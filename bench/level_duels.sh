#!/usr/bin/env bash
# The levels' strength against the standard player: `brisknot-engine duel`
# of expert and of beginner against standard in each rules variant, with the
# win rates and their 95 % intervals. Goals: expert at least 65 %, beginner
# at most 35 %.
#   bench/level_duels.sh [BUILD_DIR] [MATCHES] [SEED]
set -euo pipefail
build=${1:-build}
matches=${2:-10000}
seed=${3:-2024}
for variant in 1 2 3; do
  for level in expert beginner; do
    start=$(date +%s)
    "$build/bin/brisknot-engine" duel --players "$level,standard" --matches "$matches" --variant "$variant" \
      --seed "$seed" | tail -1 | sed "s/^/variant $variant $level: /"
    echo "  ($(( $(date +%s) - start )) s)"
  done
done
