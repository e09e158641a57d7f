#!/usr/bin/env bash
# A game with a game controller: plugged in while the game runs, it starts a game, moves,
# turns and drops the pair, pauses and resumes; pulled out mid-game the game pauses; plugged
# in again it plays on, no restart. SDL's virtual controller stands in for a real one.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"
source "$(dirname "$0")/lib/pad.sh"
start_pad_game WOBBLIX_SEED=5

# column N MIN MAX: a rule for expect_regions on column N (0 to 17) of the well, where the pair
# falls while the checks run: whole columns hold nothing else until it lands.
column() { echo "$((21 + 32 * $1)) 28 32 544 $2 $3"; }

# Plugged in while the title shows.
plug_pad
# Start confirms "New Game".
press start
expect_share play 277 0 64 28 "$blob" 0.2 1 "the preview pair"
expect_regions play "$blob" "the falling pair in columns 8 and 9" "$(column 8 0.02 0.05)" "$(column 9 0.02 0.05)"

# The D-pad moves it left: columns 7 and 8.
press dpleft
expect_regions left "$blob" "the pair after the D-pad's left" "$(column 7 0.02 0.05)" "$(column 8 0.02 0.05)" \
  "$(column 9 0 0.003)"

# A turns the second blob below the first; B turns it back.
press a
expect_regions turned "$blob" "both blobs in column 7 after A" "$(column 7 0.055 1)" "$(column 8 0 0.003)"
press b
expect_regions turnedback "$blob" "the pair after B" "$(column 7 0.02 0.05)" "$(column 8 0.02 0.05)"

# The left stick: one push right is one step. The push is let go well inside the held
# directions' repeat delay (660 ms), which a busy machine can stretch a 0.6 s hold past;
# pad_hold checks the repeats.
pad "stick 30000 0"
sleep 0.1
pad "stick 0 0"
expect_regions stick "$blob" "one step right after one push" "$(column 8 0.02 0.05)" "$(column 9 0.02 0.05)" \
  "$(column 7 0 0.003)" "$(column 10 0 0.003)"

# X drops it onto the floor (where its shadow alone covers a tenth of a cell).
press x
expect_regions dropped "$blob" "the pair on the floor" "277 540 32 32 0.3 1" "309 540 32 32 0.3 1"

# Start pauses and resumes.
press start
expect_share paused 160 200 250 32 "$white" 0.03 1 "Game paused !"
press start
expect_share resumed 277 540 64 32 "$blob" 0.3 1 "the field back after Start"

# Pulled out mid-game: the game pauses by itself.
pad unplug
expect_share unplugged 160 200 250 32 "$white" 0.03 1 "paused when the controller went"

# Plugged in again: Start resumes, X drops the next pair. The pause is a still
# screen that reads the pipe four times a second and shows no frames: a Start pressed before the
# game opened the controller again is lost, and is pressed again while the game stays paused.
fieldback() { shot replugged && within "$(share replugged 277 540 64 32 "$blob")" 0.3 1; }
pad plug
for try in $(seq 10); do
  press start
  deadline=5 await fieldback && break
  [ "$try" -lt 10 ] || fail "the game stayed paused after ten presses of Start on the controller plugged in again"
done
expect_share replugged 277 540 64 32 "$blob" 0.3 1 "the field back"
expect_share replugged 160 200 250 32 "$white" 0 0.01 "no pause text after Start"
press x
expect_changed resumed seconddrop 21 28 576 544 0.002 1 "the second pair dropped"

# Back is Escape: it pauses, and again leaves for the title.
press back
expect_share back1 160 200 250 32 "$white" 0.03 1 "paused by Back"
press back
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after Back"
# The keyboard still works beside it: Escape on the title ends the game.
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
grep -i "virtual controller" "$log" && fail "the virtual controller reported a problem"
echo "pad ok"
