#!/usr/bin/env bash
# A game with a game controller: plugged in while the game runs, it starts a game, moves,
# turns and drops the pair, pauses and resumes; pulled out mid-game the game pauses; plugged
# in again it plays on, no restart. SDL's virtual controller stands in for a real one.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"
# The controller's pipe is read only by the tests' copy of the game, run beside the private data tree.
cp "$testbin/wobblix_testhooks" "$game/"
exe="$game/wobblix_testhooks"

pad="$game/pad"
mkfifo "$pad"
# SDL drops a controller's presses while it thinks no window has the keyboard; without a
# window manager the X server's focus is not to be relied on, and focus is not under test here.
start_game WOBBLIX_SEED=5 WOBBLIX_TESTPAD="$pad" SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1
# The game opened its end of the pipe with its window.
exec 4>"$pad"

# pad COMMAND...: one line to the virtual controller each.
pad() {
  local line
  for line in "$@"; do echo "$line" >&4; done
}

# press BUTTON...: each pressed and let go. A still screen (the pause) reads the pipe only
# every quarter of a second, so each change waits longer than that to arrive on its own.
press() {
  local b
  for b in "$@"; do
    pad "press $b"
    sleep 0.3
    pad "release $b"
    sleep 0.3
  done
}

# Plugged in while the title shows; Start confirms "New Game".
pad plug
sleep 0.5
press start
shot play
expect_share play 277 0 64 28 "$blob" 0.2 1 "the preview pair"
expect_share play 277 28 64 100 "$blob" 0.1 1 "the falling pair in columns 8 and 9"

# The D-pad moves it left: columns 7 and 8.
press dpleft
shot left
expect_share left 245 28 32 480 "$blob" 0.012 1 "column 7 after the D-pad's left"
expect_share left 309 28 32 480 "$blob" 0 0.01 "column 9 after the D-pad's left"

# A turns the second blob below the first; B turns it back.
press a
shot turned
expect_share turned 277 28 32 480 "$blob" 0 0.01 "column 8 after A"
press b
shot turnedback
expect_share turnedback 277 28 32 480 "$blob" 0.012 1 "column 8 after B"

# The left stick: one push right is one step, however long it is held.
pad "stick 30000 0"
sleep 0.6
pad "stick 0 0"
sleep 0.2
shot stick
expect_share stick 277 28 64 480 "$blob" 0.02 1 "columns 8 and 9 after one push right"
expect_share stick 245 28 32 480 "$blob" 0 0.01 "column 7 empty after the push"
expect_share stick 341 28 32 480 "$blob" 0 0.01 "column 10 still empty: one step only"

# X drops it onto the floor.
press x
shot dropped
expect_share dropped 277 540 64 32 "$blob" 0.3 1 "the pair on the floor"

# Start pauses and resumes.
press start
shot paused
expect_share paused 160 200 250 32 "$white" 0.03 1 "Game paused !"
press start
shot resumed
expect_share resumed 277 540 64 32 "$blob" 0.3 1 "the field back after Start"

# Pulled out mid-game: the game pauses by itself.
pad unplug
shot unplugged
expect_share unplugged 160 200 250 32 "$white" 0.03 1 "paused when the controller went"

# Plugged in again: Start resumes, the right shoulder drops the next pair.
pad plug
sleep 0.5
press start
shot replugged
expect_share replugged 160 200 250 32 "$white" 0 0.01 "no pause text after Start"
expect_share replugged 277 540 64 32 "$blob" 0.3 1 "the field back"
press rightshoulder
sleep 0.3
shot seconddrop
expect_changed resumed seconddrop 21 28 576 544 0.002 1 "the second pair dropped"

# Back is Escape: it pauses, and again leaves for the title.
press back
shot back1
expect_share back1 160 200 250 32 "$white" 0.03 1 "paused by Back"
press back
shot title
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after Back"
# The keyboard still works beside it: Escape on the title ends the game.
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
grep -i "virtual controller" "$log" && fail "the virtual controller reported a problem"
echo "pad ok"
