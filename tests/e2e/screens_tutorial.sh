#!/usr/bin/env bash
# The credits page and the tutorial: the page and its effect, Enter back to the title; the
# tutorial's steps with their texts and moves, the combo, the end page that stays, and a new
# start at the first step.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

start_game WOBBLIX_SEED=3

# --- Credits, the fourth entry: headings, names, tools and the invitation at the bottom.
menu_to 4
tap Return
expect_share credits 5 10 560 32 "$white" 0.02 1 "the first heading"
expect_share credits 25 42 144 16 "$white" 0.02 1 "the team's name"
expect_share credits 25 394 350 192 "$white" 0.02 1 "the tool lines"
expect_share credits 380 560 378 32 "$white" 0.03 1 "the invitation to the read-me"
# The credits effect moves along the right edge; the page stays where it is.
expect_changed credits credits2 600 0 200 600 0.002 1 "the credits effect"
expect_share credits2 5 10 560 32 "$white" 0.02 1 "the first heading still at the top"
expect_share credits2 380 560 378 32 "$white" 0.02 1 "the invitation still at the bottom"
tap Return
expect_share creditsback 250 432 110 30 "$yellow" 0.05 1 "the title with Credits highlighted"

# --- The tutorial, the entry above. Its script runs in its own time: the welcome lasts some
# three seconds before the first pair comes. Its line, " Welcome to the tutorial ! !", reaches
# further right than any later step's first line; the field is empty above and below it (the
# line is printed over it) on the same screenshot.
# welcome SHOT WHAT: the tutorial at its welcome, with an empty field.
welcome() {
  expect_regions "$1" "$blob" "$2" "320 300 250 16 0.02 1 $white" "545 300 27 16 0.03 1 $white" \
    "21 28 576 270 0 0.002" "21 320 576 252 0 0.002"
}
tap Up
expect_share tutorialentry 250 387 130 30 "$red" 0.05 1 "Tutorial highlighted"
tap Return
welcome welcome "the welcome on an empty field"

# The first yellow pair, moved right, left and down, lies on the floor of columns 8 and 9.
await_share_for 30 firstpair 277 540 64 32 "$yellow" 0.15 1 "the first yellow pair on the floor"
# The second pair, dropped onto it, makes a square that bursts: two-digit points.
await_share_for 20 square 714 520 9 16 "$white" 0.05 1 "points for the yellow square"
# Three red and yellow pairs, turned and moved, stand side by side with the rotate text, which
# shows for some seconds from the first of them on: all three on one screenshot.
await_share_for 30 rotate 320 300 9 16 "$white" 0.05 1 "the R of Rotate the balls with"
await_regions_for 60 0.3 staircase "$red" "the red and yellow pairs with the rotate text" \
  "277 508 96 32 0.15 1" "277 540 96 32 0.15 1 $yellow" "320 300 190 16 0.02 1 $white"

# The combo bursts, the script ends, and the end page stands over the field.
await_share_for 40 endpage 20 80 225 16 "$yellow" 0.05 1 "END OF TUTORIAL"
expect_share endpage 310 130 250 16 "$white" 0.02 1 "the rules on the end page"
expect_share endpage 20 440 320 16 "$white" 0.02 1 "the pointer to readme.txt"
expect_share endpage 723 520 9 16 "$white" 0.05 1 "three-digit points after the combo"
expect_share endpage 277 508 96 32 "$red" 0 0.02 "the red blobs burst in the combo"
[ -s "$game/readme.txt" ] || fail "no readme.txt beside the game"
# The end page stays while the game goes on: F3, as the page says, shows the frame rate.
tap F3
expect_share endpagestays 5 5 120 35 "$white" 0.02 1 "the frame-rate overlay over the end page"
expect_share endpagestays 20 80 225 16 "$yellow" 0.05 1 "the end page stays"
tap F3

# Enter returns to the title; entering again starts at the welcome with a new field.
tap Return
expect_share tutorialback 250 387 130 30 "$red" 0.05 1 "the title with Tutorial highlighted"
tap Return
welcome again "the welcome again, on a new and empty field"
tap Escape
expect_share escaped 250 387 130 30 "$red" 0.05 1 "the title after Escape"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
echo "credits and tutorial ok"
