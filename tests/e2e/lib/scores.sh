# Shared by the scripts that play a game into the high-score list: a list the result enters,
# and the new entry found in it. Sourced after game.sh.

# Seed 261 deals two red pairs first: dropped onto each other they make a square that bursts, so
# the game scores before the pairs dropped onto columns 8 and 9 fill the spawn cells.
seed=261
scores="$game/scores.fil"

# low_list: a list of twenty low results (20 points down to 1) that any scoring game enters,
# under long names: a short new name then stands out in its row.
low_list() {
  local i
  for i in $(seq 0 19); do
    printf 'name%d = LISTEDPLAYERNO%02d\npoints%d = %d\nlevel%d = 3\n' "$i" "$i" "$i" $((20 - i)) "$i"
  done >"$scores"
}

# place_of NAME: the place (0 to 19) of the first entry of that name in scores.fil.
place_of() { sed -n "s/^name\([0-9]*\) = $1\$/\1/p" "$scores" | head -n 1; }

# count_of NAME: how many entries of that name scores.fil holds.
count_of() { grep -cx "name[0-9]* = $1" "$scores" || true; }

# expect_short_row SHOT PLACE WHAT: the list on the screen holds a short name at that place (0
# to 19): the row's name begins at the name column but ends well before the long names in the
# rows around it.
expect_short_row() {
  local y=$((115 + 21 * $2)) near
  expect_share "$1" 130 "$y" 40 21 "r>0.85" 0.03 1 "$3: a name at place $(($2 + 1))"
  expect_share "$1" 250 "$y" 130 21 "r>0.85" 0 0.002 "$3: a short name at place $(($2 + 1))"
  for near in $(($2 - 1)) $(($2 + 1)); do
    [ "$near" -ge 0 ] && [ "$near" -le 19 ] || continue
    expect_share "$1" 250 $((115 + 21 * near)) 130 21 "r>0.85" 0.03 1 "$3: a long name at place $((near + 1))"
  done
}
