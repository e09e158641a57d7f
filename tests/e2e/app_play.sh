#!/usr/bin/env bash
# The game as a player meets it: the title menu, a game with every play key, pause, the
# frame-rate overlay, full screen and back, and the ways out with exit code 0.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

start_game WOBBLIX_SEED=5

# The title: the logo and "New Game" highlighted in yellow.
shot title
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the logo"
expect_share title 250 252 140 30 "$yellow" 0.05 1 "New Game highlighted"

# Up from the first entry wraps to "Quit" (red); Down wraps back.
tap Up
shot quit
expect_share quit 250 502 80 30 "$red" 0.05 1 "Quit highlighted"
expect_share quit 250 252 140 30 "$yellow" 0 0.001 "New Game no longer highlighted"
tap Down
shot newgame
expect_share newgame 250 252 140 30 "$yellow" 0.05 1 "New Game highlighted again"

# New Game: the first pair falls in columns 8 and 9, the next one waits in the preview.
tap Return
shot play
expect_share play 277 0 64 28 "$blob" 0.2 1 "the preview pair"
expect_share play 277 28 64 100 "$blob" 0.1 1 "the falling pair"

# The pair falls while the screenshots are taken, slower on a busy machine: the checks look at
# whole columns of the well, which hold nothing else until the pair lands.

# Left: the pair now covers columns 7 and 8; column 9 is empty.
tap Left
shot left
expect_share left 245 28 32 544 "$blob" 0.012 1 "column 7 after Left"
expect_share left 309 28 32 544 "$blob" 0 0.003 "column 9 after Left"

# Space turns the second blob below the first: column 8 empties.
tap space
shot turned
expect_share turned 277 28 32 544 "$blob" 0 0.003 "column 8 after Space"
expect_share turned 245 28 32 544 "$blob" 0.04 1 "both blobs in column 7"

# B turns it back: column 8 holds the second blob again.
tap b
shot turnedback
expect_share turnedback 277 28 32 544 "$blob" 0.012 1 "column 8 after B"

# Right, Down and Up: one step right, a step down, then the drop onto the floor.
tap Right Down Up
shot dropped
expect_share dropped 277 540 64 32 "$blob" 0.3 1 "the pair on the floor in columns 8 and 9"

# P pauses: the text shows and the field is not drawn; P resumes.
tap p
shot paused
expect_share paused 160 200 250 32 "$white" 0.03 1 "Game paused !"
expect_share paused 277 540 64 32 "$blob" 0 0.02 "no field while paused"
tap p
shot resumed
expect_share resumed 277 540 64 32 "$blob" 0.3 1 "the field back after P"

# F3 shows the frame rate in the top-left corner.
tap F3
shot fps
expect_share fps 5 5 120 35 "$white" 0.02 1 "the frame-rate overlay"
tap F3

# Escape pauses, Escape again returns to the title.
tap Escape
shot escape1
expect_share escape1 160 200 250 32 "$white" 0.03 1 "paused by Escape"
tap Escape
shot backtitle
expect_share backtitle 250 252 140 30 "$yellow" 0.05 1 "the title again"

# F1: full screen (the whole 800 x 600 screen) and back, every picture intact.
switch_display
await_share fullscreen 150 60 500 150 "$colourful" 0.15 1 "the logo in full screen"
expect_share fullscreen 250 252 140 30 "$yellow" 0.05 1 "the menu in full screen"
switch_display
await_share windowed 150 60 500 150 "$colourful" 0.15 1 "the logo back in a window"

# Escape on the title ends the program with 0 and the scores written.
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status after Escape on the title"
[ -s "$game/scores.fil" ] || fail "scores.fil not written"
grep -q '^name0 = nobody$' "$game/scores.fil" || fail "scores.fil not in the game's form"

# Closing the window ends it with 0 too.
start_game
"$testbin/wobblix_wmclose" "$wid"
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status after closing the window"
echo "play ok"
