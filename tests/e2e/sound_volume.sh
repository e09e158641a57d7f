#!/usr/bin/env bash
# The music volume of the options, heard: the same game start captured through SDL's disk output
# at volume 10 and at volume 3 of the settings file.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

# rms FILE: the root mean square of the 16-bit samples after the first second.
rms() {
  tail -c +176401 "$1" | od -An -v -t d2 -w2 | awk '{ s += $1 * $1; n++ } END { if (n) printf "%.1f", sqrt(s / n); else print 0 }'
}

# capture VOLUME: plays three seconds of a new game with only the music on; prints its level.
capture() {
  printf 'sound = 0\nmusicvolume = %s\n' "$1" >"$game/qzconfig.ini"
  start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$game/out$1.raw" WOBBLIX_SEED=3
  tap Return
  # The mixer opens anew with the game's field, and the file starts again with it.
  sleep 3
  # Leaving the game makes a new field, which starts the file again: read it first.
  cp "$game/out$1.raw" "$game/heard$1.raw"
  tap Escape Escape Escape
  wait_exit
  rms "$game/heard$1.raw"
}

full=$(capture 10)
low=$(capture 3)
within "$full" 500 40000 || fail "the music at volume 10 is not heard: rms $full"
ratio=$(awk -v a="$low" -v b="$full" 'BEGIN { printf "%.3f", a / b }')
within "$ratio" 0.2 0.45 || fail "volume 3 against 10: rms $low against $full, ratio $ratio"
echo "PASS: rms $full at 10, $low at 3"
