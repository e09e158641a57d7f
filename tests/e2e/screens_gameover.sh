#!/usr/bin/env bash
# Game over as a player meets it: a seeded game played to its end, the fireworks and the name
# entry, the name at its place in the list and in scores.fil; Escape that keeps the result under
# the name shown; and a result too low for the list.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

# Seed 261 deals two red pairs first: dropped onto each other they make a square that bursts, so
# the game scores before the pairs dropped onto columns 8 and 9 fill the spawn cells.
seed=261
scores="$game/scores.fil"

# scorefile POINTS...: a list of twenty entries in the game's own form, best first.
scorefile() {
  local i=0 p
  : >"$scores"
  for p in "$@"; do
    printf 'name%d = PLAYER%d\npoints%d = %d\nlevel%d = 3\n' "$i" "$i" "$i" "$p" "$i" >>"$scores"
    i=$((i + 1))
  done
  [ "$i" -eq 20 ] || fail "a list needs twenty entries, not $i"
}

# entries FILE: the list as "points<TAB>name" lines, place by place.
entries() {
  awk -F' = ' '{ split($1, k, /[0-9]+$/); i = substr($1, length(k[1]) + 1); v[k[1], i] = $2 }
    END { for (i = 0; i < 20; i++) printf "%s\t%s\n", v["points", i], v["name", i] }' "$1"
}

# --- A result for the list: fireworks, the name typed, and its place in the list.
scorefile 1000 900 800 700 600 500 400 300 200 100 90 80 70 60 40 30 20 10 5 1
before=$(mktemp)
entries "$scores" >"$before"
start_game WOBBLIX_SEED=$seed
play_to_end gameover
expect_share gameover 80 200 330 16 "$white" 0.05 1 "Congratulations, you are in the list!"
expect_share gameover 80 250 300 16 "$white" 0.05 1 "Write your name and press Enter !"
# The fireworks: sparks move over the well, below the texts and the name line.
expect_changed gameover fireworks 20 400 580 170 0.01 1 "fireworks moving over the well"
# The kept name "player" fills only the line's start.
expect_share gameover 70 352 100 20 "$white" 0.03 1 "the name player"
expect_share gameover 190 352 220 20 "$white" 0 0.002 "nothing after player"

# Backspace empties the name (once more on the empty name does nothing); 21 characters keep 20;
# Backspace takes the last; one more fits, the next does not.
type_name BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
tap_each BackSpace
type_name a n n a
# A space draws nothing of its own.
tap_each space
type_name 1 2 3 4 5 6 7 8 9 0 a b c d e
tap_each f
type_name BackSpace z
tap_each q
expect_share nameentry 190 352 220 20 "$white" 0.03 1 "a name of twenty characters"
name="ANNA 1234567890ABCDZ"

# Enter: the list, with the torches' fires burning and the headings.
tap Return
expect_share list 70 50 60 32 "$white" 0.02 1 "the heading Pl."
expect_share list 130 115 200 21 "$red" 0.03 1 "the best name in red"
expect_share listfires 20 300 50 120 "$colourful" 0.01 1 "the fire on the left post"
await grep -qx "name[0-9]* = $name" "$scores" || fail "the name is not in scores.fil"

# The entry stands below every result at least as good, the rest one place lower, the last gone.
points=$(entries "$scores" | awk -F'\t' -v n="$name" '$2 == n { print $1 }')
[ "${points:-0}" -gt 0 ] || fail "no points for the entry"
expected=$(awk -F'\t' -v p="$points" -v n="$name" '
  !done && $1 < p { printf "%s\t%s\n", p, n; done = 1; placed++ }
  placed + NR <= 20 { print }' "$before")
[ "$(entries "$scores")" = "$expected" ] || fail "list not as expected: $(entries "$scores" | tr '\t\n' ' ;')"
place=$(entries "$scores" | awk -F'\t' -v n="$name" '$2 == n { print NR }')
echo "entered $points points at place $place"

# expect_row SHOT PLACE: the long new name is drawn in that row, and only there (the other names
# are eight or nine characters long).
expect_row() {
  local y=$((115 + 21 * ($2 - 1)))
  expect_share "$1" 290 "$y" 170 21 "r>0.85" 0.03 1 "the new name at place $2"
  expect_share "$1" 290 $((y - 21)) 170 21 "r>0.85" 0 0.002 "nothing long above place $2"
  expect_share "$1" 290 $((y + 21)) 170 21 "r>0.85" 0 0.002 "nothing long below place $2"
}
expect_row list "$place"

# Enter returns to the title; Escape ends the game and the list stays written.
tap Return
expect_share title 250 252 140 30 "$yellow" 0.05 1 "the title with New Game highlighted"
# "Highscores" shows the same list; Escape returns to the title with the entry still chosen.
menu_to 2
expect_share highscores 250 342 180 30 "$yellow" 0.05 1 "Highscores chosen"
tap Return
expect_share listagain 70 50 60 32 "$white" 0.02 1 "the heading Pl. of the list"
expect_row listagain "$place"
tap Escape
expect_share titleagain 150 60 500 150 "$colourful" 0.15 1 "the title after the list"
expect_share titleagain 250 342 180 30 "$yellow" 0.05 1 "the title with Highscores highlighted"
tap Escape
wait_exit
[ "$(entries "$scores")" = "$expected" ] || fail "list changed at exit"

# --- The same result, but Escape on the game-over screen: no result is lost by a key. It is
# kept under the name shown, the one entered last time (kept in the settings over the restart).
scorefile 1000 900 800 700 600 500 400 300 200 100 90 80 70 60 40 30 20 10 5 1
start_game WOBBLIX_SEED=$seed
play_to_end escaped
expect_share escaped 80 200 330 16 "$white" 0.05 1 "Congratulations before Escape"
tap Escape
expect_share escapelist 70 50 60 32 "$white" 0.02 1 "the list after Escape"
expect_share escapelist 150 540 500 16 "$yellow" 0.02 1 "the line that says the result was kept"
expect_row escapelist "$place"
[ "$(entries "$scores")" = "$expected" ] || fail "Escape did not keep the result: $(entries "$scores" | tr '\t\n' ' ;')"
tap Escape
expect_share escapetitle 150 60 500 150 "$colourful" 0.15 1 "the title after the list"
tap Escape
wait_exit

# --- A result below the lowest listed one: the Sorry texts, no name line, Enter does nothing.
scorefile 100000 100000 100000 100000 100000 100000 100000 100000 100000 100000 \
  100000 100000 100000 100000 100000 100000 100000 100000 100000 100000
cp "$scores" "$before.high"
start_game WOBBLIX_SEED=$seed
play_to_end sorry
expect_share sorry 80 200 310 16 "$white" 0.05 1 "Sorry you are not in the HighScore!"
expect_share sorry 80 250 220 16 "$white" 0.05 1 "Press ESC to continue..."
expect_share sorry 70 350 340 50 "$white" 0 0.001 "no name line"
# Enter and a key read on this screen are followed by F3, whose frame-rate overlay shows that
# the game has read them.
tap Return a F3
expect_share sorryenter 5 5 120 35 "$white" 0.02 1 "the frame-rate overlay after Enter"
expect_changed sorry sorryenter 20 400 580 170 0 0.001 "no fireworks"
expect_share sorryenter 80 200 310 16 "$white" 0.05 1 "still the Sorry texts after Enter"
tap Escape
expect_share sorrytitle 150 60 500 150 "$colourful" 0.15 1 "the title after Escape"
tap Escape
wait_exit
[ "$(entries "$scores")" = "$(entries "$before.high")" ] || fail "a result off the list changed it"
rm -f "$before" "$before.high"
echo "game over ok"
