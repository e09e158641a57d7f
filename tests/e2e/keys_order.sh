#!/usr/bin/env bash
# Keys act in the order they were pressed, also within one frame: Left then Up moves the pair
# and then drops it, Down then Return on the title opens the list. Escape on a listed name
# entry keeps the result under the name shown; the controller's Back on the title does nothing;
# Escape held on the pause screen leads to the title and no further.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"
source "$(dirname "$0")/lib/pad.sh"
source "$(dirname "$0")/lib/scores.sh"
low_list

# both KEY...: the keys pressed and let go one right after the other, 1 ms apart: one frame
# reads them all.
both() { xdotool key --delay 1 "$@"; }

start_pad_game WOBBLIX_SEED=$seed
plug_pad

# The controller's Back on the title does nothing: the game still runs and its D-pad moves
# the marker to "Versus" afterwards, and back.
press back
press dpdown
expect_share highscores 250 297 180 30 "$highlight" 0.05 1 "Versus marked after Back and the D-pad's down"
expect_share highscores 250 252 140 30 "$highlight" 0 0.01 "New Game no longer marked"
gamerunning || fail "the game ended after the controller's Back on the title"
press dpup
expect_share newgame 250 252 140 30 "$highlight" 0.05 1 "New Game marked after the D-pad's up"

# Down and Return together from "Versus": Down marks "Highscores" first, so Return opens the list.
tap Down
expect_share versus 250 297 180 30 "$highlight" 0.05 1 "Versus marked"
both Down Return
expect_share list 70 50 60 32 "$white" 0.02 1 "the high-score list after Down and Return together"
expect_share list 277 0 64 28 "$blob" 0 0.01 "no preview pair: no game started"
tap Escape
expect_share titleback 250 342 180 30 "$highlight" 0.05 1 "the title with Highscores marked"
tap Up
expect_share titleversus 250 297 180 30 "$highlight" 0.05 1 "the title with Versus marked"
tap Up
expect_share titlenew 250 252 140 30 "$highlight" 0.05 1 "the title with New Game marked"

# Left and Up together: the pair goes one column left and then drops there.
tap Return
expect_share play 277 0 64 28 "$blob" 0.2 1 "the preview pair"
await_new_pair play "the first pair in columns 8 and 9"
before=$(movecount)
both Left Up
await_move "$before" drop 7 "Left and Up together"
[ "$(moves_after "$before" | tr '\n' ';')" = "left 7;drop 7;" ] ||
  fail "Left and Up together: the moves were $(moves_after "$before" | tr '\n' ';'), not left 7 then drop 7"
tap Escape
expect_share paused 160 200 250 32 "$white" 0.03 1 "paused by Escape"
# Escape held past the desktop's repeat delay (660 ms) on the pause screen leads to the title
# once: its repeats belong to the pause screen and do not end the program on the title.
xdotool keydown Escape sleep 1.5 keyup Escape
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after Escape held"
tap Down
expect_share heldtitle 250 297 180 30 "$highlight" 0.05 1 "the title still answers after Escape held"
gamerunning || fail "Escape held on the pause screen ended the program"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"

# A game played to its end anew, the same way every time; its result enters the list.
start_game WOBBLIX_SEED=$seed
play_to_end gameover
expect_share gameover 80 200 330 16 "$white" 0.05 1 "Congratulations, you are in the list!"
expect_share gameover 70 352 100 20 "$white" 0.03 1 "the offered name player"

# Escape keeps the result under the name shown: the list, which says so, and scores.fil.
tap Escape
expect_share kept 70 50 60 32 "$white" 0.02 1 "the high-score list after Escape on the name entry"
await grep -qx 'name[0-9]* = player' "$scores" || fail "the kept result is not in scores.fil: $(tr '\n' ';' <"$scores")"
place=$(place_of player)
points=$(sed -n "s/^points$place = //p" "$scores")
[ "${points:-0}" -gt 0 ] || fail "the kept result has no points in scores.fil: '$points'"
expect_short_row kept "$place" "the kept result in the list"
# The note below the list, in yellow.
expect_share kept 265 540 270 14 "$yellow" 0.05 1 "the note that the result was kept"
echo "kept $points points at place $((place + 1))"
tap Escape
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after the list"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
grep -qx 'name[0-9]* = player' "$scores" || fail "the kept result is gone from scores.fil at exit"
echo "keys order ok"
