#!/usr/bin/env bash
# A name picked with the controller after a game: the offered name deleted, letters stepped
# with Up and Down, places moved with Left and Right, confirmed with A, taken with Start. The
# list and scores.fil hold it, qzconfig.ini keeps it, and after a restart it is offered again.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"
source "$(dirname "$0")/lib/pad.sh"
source "$(dirname "$0")/lib/scores.sh"
settings="$game/qzconfig.ini"
low_list

# setting KEY: its value in qzconfig.ini.
setting() { sed -n "s/^$1 = //p" "$settings" 2>/dev/null; }

start_pad_game WOBBLIX_SEED=$seed
plug_pad
play_to_end gameover
expect_share gameover 80 200 330 16 "$white" 0.05 1 "Congratulations, you are in the list!"
# The offered name, "player", fills only the line's start.
expect_share gameover 70 352 100 20 "$white" 0.03 1 "the offered name player"
expect_share gameover 190 352 220 20 "$white" 0 0.002 "nothing after player"

# Left on the empty place after the end deletes the last letter: six times empty the name.
# Each press is read before the next (the fireworks keep the screen moving).
press_each dpleft dpleft dpleft dpleft dpleft dpleft
shot emptied
expect_share emptied 70 352 100 20 "$white" 0 0.002 "the name line empty after six lefts"
# Up on the empty place adds an A, Up again makes it B; A confirms and marks the next place,
# where Up adds an A. Left marks the B, Down steps it back to A; Right marks the second A, Up
# makes it B. A, and on the third place Down adds a space and Down again steps back to 9.
press_each dpup dpup a dpup dpleft dpdown dpright dpup a dpdown dpdown
expect_share picked 70 352 40 20 "$white" 0.03 1 "the picked name at the line's start"
expect_share picked 125 352 285 20 "$white" 0 0.002 "three letters only"
# Start takes it: the list.
press start
expect_share list 70 50 60 32 "$white" 0.02 1 "the high-score list after Start"
await grep -qx "name[0-9]* = AB9" "$scores" || fail "AB9 is not in scores.fil: $(tr '\n' ';' <"$scores")"
expect_short_row list "$(place_of AB9)" "the picked name in the list"
playername_is() { [ "$(setting playername)" = "$1" ]; }
await playername_is AB9 || fail "playername in qzconfig.ini is '$(setting playername)', not AB9"

press start
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after the list"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"

# Restarted, the next listed result offers AB9; Enter takes it.
start_game WOBBLIX_SEED=$seed
play_to_end again
expect_share again 80 200 330 16 "$white" 0.05 1 "Congratulations again"
expect_share again 70 352 40 20 "$white" 0.03 1 "the offered name AB9"
expect_share again 125 352 285 20 "$white" 0 0.002 "no more than AB9 offered"
tap Return
expect_share listagain 70 50 60 32 "$white" 0.02 1 "the high-score list after Enter"
twice() { [ "$(count_of AB9)" -eq 2 ]; }
await twice || fail "AB9 is $(count_of AB9) times in scores.fil, not twice: $(tr '\n' ';' <"$scores")"
tap Escape
expect_share titleagain 150 60 500 150 "$colourful" 0.15 1 "the title after the list"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status after the restart"
[ "$(setting playername)" = AB9 ] || fail "playername is '$(setting playername)' at the end, not AB9"
echo "pad name ok"
