#!/usr/bin/env bash
# Two players, a controller each: on the versus page each controller's Start takes a side, then
# each controller steers only its own well. Round 1: controller 1 drops every pair until the left
# well is full, and player 2 wins it; round 2: controller 2 does the same on the right, and player
# 1 wins it.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"
source "$(dirname "$0")/lib/pad.sh"

settings="$game/qzconfig.ini"
setting() { sed -n "s/^$1 = //p" "$settings" 2>/dev/null; }

bluename='b>0.85&&g>0.55&&r<0.6'
playing() { expect_share "$1" 10 5 150 30 "$bluename" 0.03 1 "Player 1's name over the match"; }
# mark SHOT X WHAT: the first round mark of a side (left 274, right 674) is filled: yellow, dimmed
# by the result's veil (an empty mark is a grey outline).
mark() { expect_share "$1" "$2" 10 18 16 'r>0.3&&g>0.3&&b<0.15' 0.5 1 "$3"; }

# drop_until_over CONTROLLER SHOT: that controller's drop (X) pressed until the round is over.
drop_until_over() {
  who="$1" over="$2"
  veiled() {
    pad "$who press x"
    sleep 0.07
    pad "$who release x"
    shot "$over"
    [ "$(share "$over" 10 5 150 30 "$bluename")" = 0 ]
  }
  await veiled || fail "no round's result within ${deadline}s of controller $who dropping every pair"
}

start_pad_game
pad "1 plug" "2 plug"
# The game opens them when it next reads its events: frames drawn since show it has.
await_frames
await_frames
menu_to 1
tap Return
expect_share page 310 80 110 32 "$white" 0.05 1 "the heading Versus"
# The opponent: Player 2, two lines left of the default Computer 2.
tap Left Left
await test "$(setting versusopponent)" = 0 || fail "Player 2 not chosen: $(setting versusopponent)"
# Each controller's Start takes the next free side, and the page says so.
expect_share noseats 30 318 360 16 'max(r,max(g,b))>0.5' 0.01 1 "the controllers' line"
press start
expect_changed noseats seat1 30 318 420 16 0.01 1 "the page after controller 1's Start"
pad "2 press start"
sleep 0.07
pad "2 release start"
expect_changed seat1 seat2 30 318 420 16 0.01 1 "the page after controller 2's Start"
tap Down Down Return
playing round1
drop_until_over 1 over1
mark over1 674 "player 2 won the first round"
tap Return
playing round2
drop_until_over 2 over2
mark over2 274 "player 1 won the second round"
echo "PASS: two controllers, each steering its own side"
