#!/usr/bin/env bash
# The game as a player meets it: the title menu, a game with every play key, pause, the
# frame-rate overlay, full screen and back, and the ways out with exit code 0.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

start_game WOBBLIX_SEED=5

# The title: the logo and "New Game" highlighted in yellow.
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the logo"
expect_share title 250 252 140 30 "$yellow" 0.05 1 "New Game highlighted"

# Up from the first entry wraps to "Quit" (yellow, the seventh entry); Down wraps back.
tap Up
expect_share quit 250 522 80 30 "$yellow" 0.05 1 "Quit highlighted"
expect_share quit 250 252 140 30 "$yellow" 0 0.001 "New Game no longer highlighted"
tap Down
expect_share newgame 250 252 140 30 "$yellow" 0.05 1 "New Game highlighted again"

# New Game: the first pair falls in columns 8 and 9, the next one waits in the preview (where
# the title shows nothing).
tap Return
expect_share play 277 0 64 28 "$blob" 0.2 1 "the preview pair"

# The pair falls while the checks run, slower on a busy machine, and lands in well under a
# minute: the checks look at whole columns of the well, which hold nothing else until it lands,
# and read each moment's columns from one screenshot. A column with one blob in it (and its
# small shadow on the floor) has a share of about 0.035, with both about 0.07.
# column N MIN MAX: a rule for expect_regions on column N (0 to 17) of the well.
column() { echo "$((21 + 32 * $1)) 28 32 544 $2 $3"; }
expect_regions play "$blob" "the falling pair in columns 8 and 9" "$(column 8 0.02 0.05)" "$(column 9 0.02 0.05)" \
  "$(column 7 0 0.003)" "$(column 10 0 0.003)"

# Left: the pair now covers columns 7 and 8; column 9 is empty.
tap Left
expect_regions left "$blob" "the pair after Left" "$(column 7 0.02 0.05)" "$(column 8 0.02 0.05)" \
  "$(column 9 0 0.003)"

# Space turns the second blob below the first: column 8 empties.
tap space
expect_regions turned "$blob" "both blobs in column 7 after Space" "$(column 7 0.055 1)" "$(column 8 0 0.003)"

# B turns it back: column 8 holds the second blob again.
tap b
expect_regions turnedback "$blob" "the pair after B" "$(column 7 0.02 0.05)" "$(column 8 0.02 0.05)"

# Right: one step right, back to columns 8 and 9.
tap Right
expect_regions right "$blob" "the pair after Right" "$(column 8 0.02 0.05)" "$(column 9 0.02 0.05)" \
  "$(column 7 0 0.003)"

# Down and Up (read in that order, however slow the frame): a step down, then the drop onto the
# floor, where the shadow alone covers a tenth of a cell.
tap Down Up
expect_regions dropped "$blob" "the pair on the floor in columns 8 and 9" "277 540 32 32 0.3 1" "309 540 32 32 0.3 1"

# P pauses: the text shows and the field is not drawn; P resumes.
tap p
expect_share paused 160 200 250 32 "$white" 0.03 1 "Game paused !"
expect_share paused 277 540 64 32 "$blob" 0 0.02 "no field while paused"
tap p
expect_share resumed 277 540 64 32 "$blob" 0.3 1 "the field back after P"

# F3 shows the frame rate in the top-left corner, and again hides it.
tap F3
expect_share fps 5 5 120 35 "$white" 0.02 1 "the frame-rate overlay"
tap F3

# Escape pauses, Escape again returns to the title.
tap Escape
expect_share escape1 160 200 250 32 "$white" 0.03 1 "paused by Escape"
expect_share escape1 5 5 120 35 "$white" 0 0.002 "the frame-rate overlay gone after F3"
tap Escape
expect_share backtitle 250 252 140 30 "$yellow" 0.05 1 "the title again"

# F1: full screen (the whole 800 x 600 screen) and back, every picture intact.
switch_display
expect_share fullscreen 150 60 500 150 "$colourful" 0.15 1 "the logo in full screen"
expect_share fullscreen 250 252 140 30 "$yellow" 0.05 1 "the menu in full screen"
switch_display
expect_share windowed 150 60 500 150 "$colourful" 0.15 1 "the logo back in a window"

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
