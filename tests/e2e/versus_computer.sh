#!/usr/bin/env bash
# A match against the computer through the real window: Versus, Start, then player 1 drops every
# pair at once until the well is full. The round's result covers the frozen wells, Enter plays
# the next round, and after the deciding round the record of the match is kept in qzconfig.ini
# and Enter returns to the title.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

settings="$game/qzconfig.ini"
setting() { sed -n "s/^$1 = //p" "$settings" 2>/dev/null; }

# The left side's name, "Player 1" in light blue, bright while the match is played and under the
# result screen's veil once a round is over.
bluename='b>0.85&&g>0.55&&r<0.6'
playing() { expect_share "$1" 10 5 150 30 "$bluename" 0.03 1 "Player 1's name over the match"; }

# drop_until_over SHOT: player 1's drop (W) pressed until the round's result veils the match.
drop_until_over() {
  over="$1"
  veiled() {
    tap w
    shot "$over"
    [ "$(share "$over" 10 5 150 30 "$bluename")" = 0 ]
  }
  await veiled || fail "no round's result within ${deadline}s of dropping every pair"
  # The result's lines, in the middle of the picture.
  expect_share "$1" 200 160 400 140 'max(r,max(g,b))>0.8' 0.01 1 "the round's result"
}

start_game
menu_to 1
tap Return
# Two rounds to win against the computer at strength 2: the page's defaults.
expect_share page 310 80 110 32 "$white" 0.05 1 "the heading Versus"
tap Down Down Return
playing round1
drop_until_over over1
[ -z "$(setting versuslost2)" ] || fail "a match recorded after its first round"
tap Return
playing round2
drop_until_over over2
await test "$(setting versuslost2)" = 1 ||
  fail "the lost match is not in qzconfig.ini: $(tr '\n' ';' <"$settings")"
[ "$(setting versuswon2)" = "" ] || [ "$(setting versuswon2)" = 0 ] || fail "a match won too: $(setting versuswon2)"
tap Return
expect_share title 250 250 200 280 "$highlight" 0.005 1 "the title after the match"
echo "PASS: a match against the computer, round by round to the title"
