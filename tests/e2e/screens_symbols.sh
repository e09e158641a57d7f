#!/usr/bin/env bash
# The colour-blind aid: a settings value the game cannot use leaves the symbols off, the options'
# fifth line switches them on and writes the file, and the next game's blobs carry their symbols.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

settings="$game/qzconfig.ini"

# A symbol sits in the middle of a coloured blob: a light one on red and blue, a dark one on
# yellow. Neither is the blob's own saturated colour, which is what the middle shows without one.
marked='min(r,min(g,b))>0.7||max(r,max(g,b))<0.42'

# centres SHOT: the share of marked pixels in the middle 8 x 8 of both preview blobs (below the
# gloss spot), the lower of the two.
centres() {
  local a b
  a=$(share "$1" 289 14 8 8 "$marked")
  b=$(share "$1" 321 14 8 8 "$marked")
  awk -v a="$a" -v b="$b" 'BEGIN { print (a < b ? a : b) }'
}

# leave_game: Escape pauses the game, Escape again returns to the title.
leave_game() {
  tap Escape
  expect_share paused 160 200 250 32 "$white" 0.03 1 "paused by Escape"
  tap Escape
  expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after Escape"
}

printf 'symbols = maybe\n' >"$settings"
start_game WOBBLIX_SEED=1
grep -qx 'symbols = maybe' "$settings" || fail "the player's value was rewritten: $(cat "$settings")"

# A first game: its preview pair, two red blobs, plain.
tap Return
expect_share plain 277 0 64 28 "$blob" 0.2 1 "the preview pair"
plain=$(centres plain)
within "$plain" 0 0.1 || fail "plain blobs: marked share $plain in the middle of the preview"

# Back to the title, then the options; Up from the first line reaches Controls, the last, and
# once more Symbols above it.
leave_game
menu_to 5
tap Return
expect_share options 230 200 120 32 "$white" 0.05 1 "the heading Options"
tap Up
expect_share controlsline 200 400 207 16 "$yellow" 0.02 1 "the marker on the Controls line"
tap Up
expect_share optionsoff 200 370 207 16 "$yellow" 0.02 1 "the marker on the Symbols line"
# "Symbols are OFF" is fifteen characters long, "Symbols are ON" fourteen.
expect_share optionsoff 250 370 126 16 "$white" 0.05 1 "Symbols are"
expect_share optionsoff 376 370 9 16 "$white" 0.05 1 "the last F of OFF"

tap Return
expect_changed optionsoff optionson 250 370 140 16 0.02 1 "the Symbols line changed by Enter"
expect_share optionson 376 370 9 16 "$white" 0 0.002 "Symbols are ON, one letter shorter"
await grep -qx 'symbols = 1' "$settings" || fail "symbols not saved: $(cat "$settings")"

# The next game's preview pair carries symbols: from Options on the title, Down to Quit and
# round to New Game.
tap Escape
expect_share optionsentry 250 477 120 30 "$highlight" 0.05 1 "the title with Options chosen"
tap Down
expect_share quitentry 250 522 120 30 "$highlight" 0.05 1 "Quit chosen"
tap Down
expect_share newgame 250 252 120 30 "$highlight" 0.05 1 "New Game chosen"
tap Return
expect_share symbols 277 0 64 28 "$blob" 0.2 1 "the preview pair"
marked_share=$(centres symbols)
within "$marked_share" 0.3 1 || fail "no symbols: marked share $marked_share in the middle of the preview"

leave_game
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"

# A restart reads the aid back on: the first pair of the same seed as at the start, now with
# its symbols.
start_game WOBBLIX_SEED=1
tap Return
expect_share again 277 0 64 28 "$blob" 0.2 1 "the preview pair"
marked_share=$(centres again)
within "$marked_share" 0.3 1 || fail "symbols lost at restart: marked share $marked_share"
leave_game
tap Escape
wait_exit
echo "symbols ok"
