#!/usr/bin/env bash
# A bot game recorded as a replay plays back to the same summary, at effect levels 0 and 2 as well.
# Usage: roundtrip.sh DRIVER DATA-TREE SEED
set -euo pipefail
driver=$1 data=$2 seed=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$driver" --data "$data" --seed "$seed" --record "$work/game.replay" >"$work/bot.txt"
grep -q '^[0-9]* drop$' "$work/game.replay"
for level in 0 1 2; do
  "$driver" --data "$data" --replay "$work/game.replay" --eyecandy "$level" >"$work/replay$level.txt"
  diff -u "$work/bot.txt" "$work/replay$level.txt"
done
