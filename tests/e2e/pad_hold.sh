#!/usr/bin/env bash
# A held direction repeats by the game's own clock: a held D-pad, arrow key and stick each carry
# a new pair from column 8 to the wall in the same time, the repeat delay and six steps at the
# repeat rate, while the X server repeats the key far faster than that; a delay and rate set in
# qzconfig.ini take their place.
set -euo pipefail
# The server repeats a held key after 100 ms, then every 10 ms: were the desktop's repeat let
# into play, the keyboard's sweep would take a fifth of the game's.
xvfbextra=(-ardelay 100 -arinterval 10)
source "$(dirname "$0")/lib/game.sh" "$1"
source "$(dirname "$0")/lib/pad.sh"
serverrepeat=$(xset q | awk '/auto repeat delay/ { print $4, $7 }')
[ "$serverrepeat" = "100 100" ] || fail "the X server repeats after/at '$serverrepeat' (ms, per second), not 100 100"

settings="$game/qzconfig.ini"

# timing DELAY RATE: the repeat a sweep is held to: the first repeat DELAY ms after the press,
# then RATE a second. From column 8 to 0 is eight moves: the press, the delay, six intervals.
timing() {
  delay="$1"
  interval=$(awk -v r="$2" 'BEGIN { printf "%.1f", 1000 / r }')
  expected=$(awk -v d="$delay" -v i="$interval" 'BEGIN { printf "%.1f", d + 6 * i }')
}

# The log's times are those of the game's passes. The press is logged in the pass that read it,
# where the game's repeat clock starts; the eighth move falls due exactly $expected ms later and
# is logged by the first pass after that. So a sweep takes at least $expected ms and is late by
# less than that last pass took, which is less than the time since the move logged before it
# (had the move been due then, that pass would have made it). A busy machine's slow frames
# widen the second bound and never the first; 2 ms cover the log's rounding.
# sweep N: the first sweep to the wall logged after the first N moves: the ms from its first
# left to its first left at column 0, the most it can be late by, then the columns of its lefts.
sweep() {
  awk -v from="$1" 'NR > from && $2 == "left" {
      if (!n++) t0 = $1
      cols = cols " " $3
      if ($3 == 0) { printf "%.1f %.1f%s\n", $1 - t0, $1 - before, cols; exit }
    }
    $1 != last { before = last; last = $1 }' "$moves"
}

# on_time SPAN LATE: true when the sweep took $expected ms, late by at most LATE.
on_time() { awk -v s="$1" -v l="$2" -v e="$expected" 'BEGIN { exit !(s >= e - 2 && s <= e + l + 2) }'; }

# near A LATEA B LATEB: true when two sweeps took the same time within one repeat interval and
# what each may be late by.
near() {
  awk -v a="$1" -v la="$2" -v b="$3" -v lb="$4" -v i="$interval" 'BEGIN { d = a - b; exit !(d <= i + la && -d <= i + lb) }'
}

# hold_to_wall DEVICE HOLD LET-GO: the pair, new in column 8, held left (the function HOLD) until
# it is at the wall, then let go (LET-GO). It went one column a move from 7 to 0 in the time
# that the repeat takes; its ms in $span, what it may be late by in $late.
hold_to_wall() {
  local before result columns
  before=$(movecount)
  $2
  await_move "$before" left 0 "$1 held left"
  $3
  result=$(sweep "$before")
  read -r span late columns <<<"$result"
  [ "$columns" = "7 6 5 4 3 2 1 0" ] || fail "$1: the held left moved through columns '$columns', not 7 to 0 one by one"
  on_time "$span" "$late" ||
    fail "$1: 8 moves to the wall took $span ms, not $expected ms, late by at most $late ms (delay $delay ms, interval $interval ms)"
  echo "$1: $span ms from column 8 to the wall (may be $late ms late)"
}

# The three ways to hold left, and to let go.
dpad_down() { pad "press dpleft"; }
dpad_up() { pad "release dpleft"; }
key_down() { xdotool keydown Left; }
key_up() { xdotool keyup Left; }
stick_left() { pad "stick -30000 0"; }
stick_centre() { pad "stick 0 0"; }

# drop_at_wall SHOT: the pair at the wall dropped; the next one comes in columns 8 and 9.
drop_at_wall() {
  local before
  before=$(movecount)
  press x
  await_move "$before" drop 0 "X at the wall"
  await_new_pair "$1" "the next pair in columns 8 and 9"
}

# leave_game: from play to the title with the controller's Back (pause, title), and Escape ends
# the game. On this server a key held a little long on a busy machine repeats: Escape from the
# pause would then go on to end the game from the title before it was seen.
leave_game() {
  press back
  expect_share paused 160 200 250 32 "$white" 0.03 1 "paused by Back"
  press back
  expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after Back"
  tap Escape
  wait_exit
}

# --- The game's defaults: the X server's own repeat, 660 ms and 25 a second.
timing 660 25
start_pad_game WOBBLIX_SEED=5
plug_pad
press start
expect_share play 277 0 64 28 "$blob" 0.2 1 "the preview pair"
await_new_pair play "the first pair in columns 8 and 9"

hold_to_wall D-pad dpad_down dpad_up
padspan="$span" padlate="$late"
drop_at_wall second
hold_to_wall "arrow key" key_down key_up
near "$padspan" "$padlate" "$span" "$late" ||
  fail "the D-pad took $padspan ms to the wall, the key $span ms: more than one step apart"
drop_at_wall third
hold_to_wall "left stick" stick_left stick_centre
near "$padspan" "$padlate" "$span" "$late" ||
  fail "the D-pad took $padspan ms to the wall, the stick $span ms: more than one step apart"

leave_game
[ "$status" -eq 0 ] || fail "exit code $status"

# --- A repeat of the player's own from qzconfig.ini: 300 ms, then 50 a second.
timing 300 50
touch "$settings"
sed -i '/^repeatdelay = /d; /^repeatrate = /d' "$settings"
printf 'repeatdelay = 300\nrepeatrate = 50\n' >>"$settings"
start_pad_game WOBBLIX_SEED=5
plug_pad
tap Return
expect_share setplay 277 0 64 28 "$blob" 0.2 1 "the preview pair with the repeat set"
await_new_pair setplay "the pair in columns 8 and 9 with the repeat set"
hold_to_wall "arrow key, repeat set" key_down key_up
leave_game
[ "$status" -eq 0 ] || fail "exit code $status with the repeat set"
echo "hold ok"
