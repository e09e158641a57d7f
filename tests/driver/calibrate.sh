#!/usr/bin/env bash
# A calibration shared over two processes gives the table one process gives, with every match counted.
# Usage: calibrate.sh DRIVER DATA-TREE
set -euo pipefail
driver=$1 data=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$driver" --data "$data" --calibrate 5 --versus 2:1 --seed 40 --jobs 1 >"$work/one.txt"
"$driver" --data "$data" --calibrate 5 --versus 2:1 --seed 40 --jobs 2 >"$work/two.txt"
grep -q '^| 2 v 1 | 5 | [0-5] | ' "$work/one.txt"
grep -v '^time ' "$work/one.txt" >"$work/one.table"
grep -v '^time ' "$work/two.txt" >"$work/two.table"
diff -u "$work/one.table" "$work/two.table"
