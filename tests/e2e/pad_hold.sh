#!/usr/bin/env bash
# A held direction repeats by the game's own clock: a held D-pad and a held arrow key each carry
# a new pair from column 8 to the wall in the same time, the repeat delay and six steps at the
# repeat rate, while the X server repeats the key far faster than that.
set -euo pipefail
# The server repeats a held key after 100 ms, then every 10 ms: were the desktop's repeat let
# into play, the keyboard's sweep would take a fifth of the game's.
xvfbextra=(-ardelay 100 -arinterval 10)
source "$(dirname "$0")/lib/game.sh" "$1"
source "$(dirname "$0")/lib/pad.sh"
serverrepeat=$(xset q | awk '/auto repeat delay/ { print $4, $7 }')
[ "$serverrepeat" = "100 100" ] || fail "the X server repeats after/at '$serverrepeat' (ms, per second), not 100 100"

# The game's defaults: the first repeat 660 ms after the press, then 25 a second.
delay=660
interval=40
# From column 8 to 0 is eight moves: the press, the delay, six intervals.
expected=$((delay + 6 * interval))
# The log's times are the game's frames (60 a second, 16.7 ms): the move that ends a sweep comes
# with the first frame after its time, and the first with the frame that read the press. A sweep
# may so be one frame long or short at either end; one interval on top of that is what tells
# "the same" apart from "one step more or less".
tolerance=$(awk -v i="$interval" 'BEGIN { printf "%.1f", i + 2 * 1000 / 60 }')

# sweep N: the first sweep to the wall logged after the first N moves: the ms from its first
# left to its first left at column 0, then the columns of its lefts.
sweep() {
  awk -v from="$1" 'NR > from && $2 == "left" {
      if (!n++) t0 = $1
      cols = cols " " $3
      if ($3 == 0) { printf "%.1f%s\n", $1 - t0, cols; exit }
    }' "$moves"
}

# expect_sweep N DEVICE: the sweep after move N went one column a move from 7 to 0 and took the
# expected time; its ms in $span.
expect_sweep() {
  local result columns
  result=$(sweep "$1")
  span=${result%% *}
  columns=${result#* }
  [ "$columns" = "7 6 5 4 3 2 1 0" ] || fail "$2: the held left moved through columns '$columns', not 7 to 0 one by one"
  awk -v s="$span" -v e="$expected" -v t="$tolerance" 'BEGIN { d = s - e; exit !(d <= t && -d <= t) }' ||
    fail "$2: 8 moves to the wall took $span ms, not $expected +- $tolerance ms (delay $delay, interval $interval)"
  echo "$2: $span ms from column 8 to the wall"
}

start_pad_game WOBBLIX_SEED=5
plug_pad
press start
expect_share play 277 0 64 28 "$blob" 0.2 1 "the preview pair"
await_new_pair play "the first pair in columns 8 and 9"

# The D-pad held until the pair is at the wall.
before=$(movecount)
pad "press dpleft"
await_move "$before" left 0 "the held D-pad"
pad "release dpleft"
expect_sweep "$before" "D-pad"
padspan="$span"

# The pair dropped at the wall; the next one comes in columns 8 and 9.
before=$(movecount)
press x
await_move "$before" drop 0 "X at the wall"
await_new_pair next "the second pair in columns 8 and 9"

# The arrow key held the same way.
before=$(movecount)
xdotool keydown Left
await_move "$before" left 0 "the held arrow key"
xdotool keyup Left
expect_sweep "$before" "arrow key"
keyspan="$span"
awk -v a="$padspan" -v b="$keyspan" -v t="$tolerance" 'BEGIN { d = a - b; exit !(d <= t && -d <= t) }' ||
  fail "the D-pad took $padspan ms to the wall, the key $keyspan ms: more than $tolerance ms apart"

tap Escape
expect_share paused 160 200 250 32 "$white" 0.03 1 "paused by Escape"
tap Escape
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after Escape"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
echo "hold ok"
