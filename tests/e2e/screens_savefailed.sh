#!/usr/bin/env bash
# Saves that fail, told on the screen: a player whose copy of the game sits in a folder they may
# not write sees under the list that the scores were not kept, and on the options that the
# settings were not; each once a run, while standard error still names the files.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

scores="$game/scores.fil"
# Seed 261 scores before the pairs dropped onto columns 8 and 9 fill the spawn cells.
seed=261
# The line under the list and the one under the options' texts, in the game's warning orange.
orange='r>0.85&&g>0.4&&g<0.75&&b<0.4'
listline="288 560 230 16"
optionsline="250 560 250 16"

# A list the result enters, written by the player's earlier self; then the copy's folder and its
# files readable by everyone and writable by no one but root. The game runs as an ordinary user,
# so even under root (as CI runs) it cannot replace them.
: >"$scores"
for i in $(seq 0 19); do
  printf 'name%d = PLAYER%d\npoints%d = %d\nlevel%d = 3\n' "$i" "$i" "$i" $((20 - i)) "$i" >>"$scores"
done
printf 'music = 1\n' >"$game/qzconfig.ini"
chmod -R a+rX,go-w "$game"
chmod 755 "$game"
before=$(cat "$scores")
asplayer=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

# play_to_name SHOT: a game played to its end, whose result enters the list.
play_to_name() {
  play_to_end "$1"
  expect_share "$1" 80 200 330 16 "$white" 0.05 1 "Congratulations, you are in the list!"
}

# enter_name SHOT [KEY...]: the kept name replaced, a letter at a time (without keys: the kept
# name as it stands), then Enter; waits for the list with that name at its top.
enter_name() {
  local list="$1"
  shift
  if (($#)); then
    type_name BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    type_name "$@"
  fi
  tap Return
  expect_share "$list" 70 50 60 32 "$white" 0.02 1 "the list's heading Pl."
  expect_share "$list" 130 115 60 21 "$red" 0.03 1 "the best name in red"
}

# music_off SHOT: the options' first line reads "Music is OFF", whose last letter reaches past ON.
music_off() {
  shot "$1"
  within "$(share "$1" 352 250 16 16 "$white")" 0.015 1
}

# env runs the ordinary user's setpriv, which runs the game as start_game gives it.
start_game WOBBLIX_SEED=$seed "${asplayer[@]}"
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title"

# --- The first result of the run: the list shows it, and the line says it was not kept.
play_to_name gameover1
enter_name list1 a n n
expect_share list1 $listline "$orange" 0.04 1 "the line under the list"
# The line keeps off the list and the torches: nothing orange in its rows beside it.
expect_share list1 20 556 260 24 "$orange" 0 0.002 "nothing orange left of the line"
expect_share list1 525 556 260 24 "$orange" 0 0.002 "nothing orange right of the line"
expect_share list1 70 535 660 20 "$orange" 0 0.002 "a gap between the list and the line"
[ "$(cat "$scores")" = "$before" ] || fail "scores.fil changed"
await grep -q "the high scores cannot be saved to .*scores.fil" "$log" || fail "standard error does not name scores.fil"

# --- Enter to the title and the options: a change that cannot be saved is told there too.
tap Return
expect_share title2 250 252 140 30 "$yellow" 0.05 1 "the title with New Game marked"
menu_to 5
tap Return
expect_share options1 230 200 120 32 "$white" 0.05 1 "the heading Options"
expect_share options1 250 250 99 16 "$white" 0.05 1 "Music is ON"
expect_share options1 $optionsline "$orange" 0 0.002 "no line before a change"
tap Return
await music_off options1changed || fail "Music is not OFF after Enter within ${deadline}s"
expect_share options1changed $optionsline "$orange" 0.04 1 "the line under the options"
expect_share options1changed 200 540 400 18 "$orange" 0 0.002 "the line clear of the volume hint"
await grep -q "the settings cannot be saved to .*qzconfig.ini" "$log" || fail "standard error does not name qzconfig.ini"

# --- Once a run: back on the options (the title keeps them marked), a change that fails again
# shows no line.
tap Escape
expect_share title3 150 60 500 150 "$colourful" 0.15 1 "the title after the options"
expect_share title3 250 477 120 30 "$highlight" 0.05 1 "Options still marked on the title"
tap Return
expect_share options2 230 200 120 32 "$white" 0.05 1 "the heading Options again"
await music_off options2 || fail "Music is not OFF on the options again within ${deadline}s"
tap Return
# The last letter of OFF, seen a moment ago, goes: Music is ON again.
await eval '! music_off options2changed' || fail "Music is not ON again after Enter within ${deadline}s"
expect_share options2changed $optionsline "$orange" 0 0.002 "no line a second time"

# --- And a second result in the same run: listed, not kept, but no line this time.
tap Escape
expect_share title4 150 60 500 150 "$colourful" 0.15 1 "the title after the options"
expect_share title4 250 477 120 30 "$highlight" 0.05 1 "Options marked on the title again"
for entry in 4 3 2 1 0; do
  tap Up
  expect_share "up$entry" 250 $((252 + 45 * entry)) 120 30 "$highlight" 0.05 1 "title entry $entry highlighted"
done
play_to_name gameover2
# The name entered last is offered again.
enter_name list2
expect_share list2 $listline "$orange" 0 0.002 "no line under the second list"
[ "$(cat "$scores")" = "$before" ] || fail "scores.fil changed"
tap Return
expect_share title6 250 252 140 30 "$yellow" 0.05 1 "the title after the second list"
tap Escape
wait_exit
echo "failed saves told ok"
