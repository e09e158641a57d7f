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
  start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$game/out$1.raw" WOBBLIX_SEED=3 >&2
  tap Return
  # The mixer opens anew with the game's field, before it is drawn, and the file starts again
  # with it: once the preview pair shows, the file grows from the game's start.
  expect_share "play$1" 277 0 64 28 "$blob" 0.2 1 "the preview pair of a new game" >&2
  await_length "$game/out$1.raw" $((3 * 176400)) "three seconds of the game's music" >&2
  # Leaving the game makes a new field, which starts the file again: read it first.
  cp "$game/out$1.raw" "$game/heard$1.raw"
  tap Escape
  expect_share "paused$1" 160 200 250 32 "$white" 0.03 1 "paused by Escape" >&2
  tap Escape
  expect_share "title$1" 150 60 500 150 "$colourful" 0.15 1 "the title after Escape" >&2
  tap Escape
  wait_exit
  rms "$game/heard$1.raw"
}

full=$(capture 10)
low=$(capture 3)
within "$full" 500 40000 || fail "the music at volume 10 is not heard: rms $full"
ratio=$(awk -v a="$low" -v b="$full" 'BEGIN { printf "%.3f", a / b }')
within "$ratio" 0.2 0.45 || fail "volume 3 against 10: rms $low against $full, ratio $ratio"
echo "PASS: rms $full at 10, $low at 3"
