#!/usr/bin/env bash
# The versus page: Versus on the title opens it, the arrows change the opponent and the rounds,
# which qzconfig.ini keeps; Escape goes back to the title with the choices kept, and a restart
# reads them back. A player 2 key rebound on the Controls page is written under its own name.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

settings="$game/qzconfig.ini"

# setting KEY: its value in qzconfig.ini.
setting() { sed -n "s/^$1 = //p" "$settings" 2>/dev/null; }

# expect_setting KEY VALUE: waits until qzconfig.ini gives the key that value.
expect_setting() {
  setting_is() { [ "$(setting "$1")" = "$2" ]; }
  await setting_is "$1" "$2" ||
    fail "$1 is '$(setting "$1")' in qzconfig.ini after ${deadline}s, not '$2': $(tr '\n' ';' <"$settings")"
}

# versus_marker LINE SHOT: the yellow marker on that line of the page (0 to 2), on no other.
versus_marker() {
  local line
  expect_share "$2" 170 $((140 + 30 * $1)) 200 16 "$yellow" 0.02 1 "the marker on line $1"
  for line in 0 1 2; do
    [ "$line" -eq "$1" ] ||
      expect_share "$2" 170 $((140 + 30 * line)) 200 16 "$yellow" 0 0.002 "no marker on line $line"
  done
}

# The asking on the Controls page, in orange.
warning='r>0.85&&g>0.45&&g<0.75&&b<0.35'

# value_changed BEFORE AFTER LINE WHAT: the value on that line is drawn differently now.
value_changed() { expect_changed "$1" "$2" 420 $((140 + 30 * $3)) 100 16 0.01 1 "$4"; }

start_game
menu_to 1
tap Return
expect_share page 310 80 110 32 "$white" 0.05 1 "the heading Versus"
versus_marker 0 page
# A settings file that never saw the page holds no versus entries.
[ -z "$(setting versusopponent)" ] || fail "versusopponent written before any choice: $(setting versusopponent)"

# Right on the opponent: the next one, saved at once; Left twice goes back past the first.
tap Right
expect_setting versusopponent 3
value_changed page opponent3 0 "the opponent after Right"
tap Left
expect_setting versusopponent 2
tap Left
expect_setting versusopponent 1
tap Left
expect_setting versusopponent 0
# Down to the rounds; Enter there changes them too; Left wraps from 1 to 3. Each value is seen
# drawn anew before the next key.
tap Down
versus_marker 1 rounds
tap Return
value_changed rounds rounds3 1 "the rounds after Enter"
expect_setting versusrounds 3
tap Right
value_changed rounds3 rounds1 1 "the rounds after Right"
expect_setting versusrounds 1
tap Left
value_changed rounds1 chosen 1 "the rounds after Left"
expect_setting versusrounds 3

# Escape: the title, Versus still marked; Enter comes back to the same choices.
tap Escape
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after Escape"
expect_share title 250 297 120 30 "$highlight" 0.05 1 "Versus still marked"
tap Return
expect_share again 310 80 110 32 "$white" 0.05 1 "the heading Versus again"
versus_marker 0 again
# With the marker where it was, the page is drawn as it was left.
tap Down
versus_marker 1 againrounds
expect_changed chosen againrounds 170 130 400 80 0 0.001 "the same opponent and rounds drawn"

# A restart reads them back.
tap Escape
expect_share titlequit 250 297 120 30 "$highlight" 0.05 1 "Versus marked before quitting"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
start_game
menu_to 1
tap Return
expect_share restarted 310 80 110 32 "$white" 0.05 1 "the heading Versus after the restart"
tap Down
versus_marker 1 restartedrounds
expect_changed chosen restartedrounds 170 130 400 80 0 0.001 "the choices drawn as before the restart"
[ "$(setting versusopponent)" = 0 ] && [ "$(setting versusrounds)" = 3 ] ||
  fail "the restart changed the choices: $(tr '\n' ';' <"$settings")"

# Player 2's Turn rebound on the Controls page: Options, Controls, two columns right, Turn.
tap Escape
expect_share titleback 250 297 120 30 "$highlight" 0.05 1 "the title again, Versus marked"
tap Up
expect_share titlenew 250 252 140 30 "$highlight" 0.05 1 "New Game marked"
menu_to 5
tap Return
expect_share options 230 200 120 32 "$white" 0.05 1 "the heading Options"
tap Up
expect_share optionscontrols 200 400 207 16 "$yellow" 0.02 1 "the marker on the Controls line"
tap Return
expect_share controls 230 100 140 32 "$white" 0.03 1 "the heading Controls"
tap Right
expect_share column1 630 132 72 16 "$yellow" 0.05 1 "the Player 1 column marked"
tap Right
expect_share column2 718 132 72 16 "$yellow" 0.05 1 "the Player 2 column marked"
for line in 1 2 3 4; do
  tap Down
  expect_share "down$line" 110 $((160 + 26 * line)) 300 16 "$yellow" 0.02 1 "the marker on line $line"
done
tap Return
expect_share asking 718 264 72 16 "$warning" 0.02 1 "player 2's Turn asks for a key"
# Player 1's Drop is refused, naming its holder; K is taken.
tap w
expect_share refused 250 450 300 16 "$red" 0.02 1 "the red refusal"
tap Return
expect_share askingagain 718 264 72 16 "$warning" 0.02 1 "asking again"
tap k
expect_setting p2keyturn K
expect_setting p1keydrop W
expect_setting keyturn Space
expect_setting versusrounds 3
tap Escape
tap Escape
expect_share titlelast 150 60 500 150 "$colourful" 0.15 1 "the title at the end"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
echo "ok"
