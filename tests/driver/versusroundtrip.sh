#!/usr/bin/env bash
# A recorded match of two computer opponents replays to the same summary, and its key lines name their sides.
# Usage: versusroundtrip.sh DRIVER DATA-TREE SEED
set -euo pipefail
driver=$1 data=$2 seed=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$driver" --data "$data" --versus 3:2 --rounds 2 --seed "$seed" --record "$work/match.replay" >"$work/bots.txt"
grep -qx 'version 2' "$work/match.replay"
grep -qx 'versus rounds 2' "$work/match.replay"
grep -q '^[0-9]* p1 drop$' "$work/match.replay"
grep -q '^[0-9]* p2 drop$' "$work/match.replay"
grep -qx 'winner p[12]' "$work/bots.txt"
"$driver" --data "$data" --replay "$work/match.replay" >"$work/replay.txt"
diff -u "$work/bots.txt" "$work/replay.txt"
