#!/usr/bin/env bash
# Replays a recorded game, with the field checked after every frame, and compares its summary with the committed one.
# Usage: replay.sh DRIVER DATA-TREE REPLAY EXPECTED-SUMMARY
set -uo pipefail
driver=$1 data=$2 replay=$3 expected=$4

actual=$(mktemp)
trap 'rm -f "$actual"' EXIT

status=0
"$driver" --data "$data" --check --replay "$replay" >"$actual" || status=$?
if ! diff -u "$expected" "$actual"; then
  echo "The game of $replay no longer plays as recorded in $expected."
  echo "If the change of rules is meant, write the new summary with"
  echo "  $driver --data $data --replay $replay > $expected"
  echo "and give the reason in the commit."
  exit 1
fi
exit "$status"
