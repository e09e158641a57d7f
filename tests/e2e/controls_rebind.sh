#!/usr/bin/env bash
# The Controls page: a play key rebound by pressing it, a key in use refused, the reset, all
# written to qzconfig.ini by key name; after a restart the new key moves the pair, the old not.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

settings="$game/qzconfig.ini"

# setting KEY: its value in qzconfig.ini.
setting() { sed -n "s/^$1 = //p" "$settings"; }

# expect_setting KEY VALUE
expect_setting() {
  [ "$(setting "$1")" = "$2" ] || fail "$1 is '$(setting "$1")' in qzconfig.ini, not '$2': $(tr '\n' ';' <"$settings")"
}

# controls_marker LINE SHOT: the yellow marker on that line of the page (0 to 8), on no other.
controls_marker() {
  local line
  for line in 0 1 2 3 4 5 6 7 8; do
    if [ "$line" -eq "$1" ]; then
      expect_share "$2" 200 $((160 + 30 * line)) 300 16 "$yellow" 0.02 1 "the marker on line $line"
    else
      expect_share "$2" 200 $((160 + 30 * line)) 300 16 "$yellow" 0 0.002 "no marker on line $line"
    fi
  done
}

# A hand-written file with a key name no keyboard has: that action keeps its default.
printf 'keyleft = Banana\nkeypause = Escape\n' >"$settings"
start_game WOBBLIX_SEED=5

# Title, "Options", then its last line, "Controls".
tap Down Down Down Down Return Up
shot options
expect_share options 250 400 72 16 "$white" 0.05 1 "the Controls line"
tap Return
shot controls
expect_share controls 230 100 140 32 "$white" 0.03 1 "the heading Controls"
controls_marker 0 controls
# Eight actions and the reset, with their keys in the second column.
for line in 0 1 2 3 4 5 6 7 8; do
  expect_share controls 250 $((160 + 30 * line)) 60 16 "$white" 0.03 1 "the name on line $line"
done
for line in 0 1 2 3 4 5 6 7; do
  expect_share controls 400 $((160 + 30 * line)) 40 16 "$white" 0.02 1 "the key on line $line"
done

# Enter on "Left" asks for a key; A is free and becomes Left's key.
tap Return
shot asking
expect_changed controls asking 400 160 150 16 0.02 1 "the line asks for a key"
tap a
shot rebound
expect_share rebound 250 450 200 16 'g>0.8&&r<0.7&&b<0.5' 0.02 1 "the green note"
expect_setting keyleft A
expect_setting keyright Right
expect_setting keypause P

# Right's new key, Space, is Turn's: refused, in red, and nothing written.
tap Down Return space
shot refused
controls_marker 1 refused
expect_share refused 250 450 250 16 "$red" 0.02 1 "the red refusal"
expect_setting keyright Right
expect_setting keyturn Space

# Escape while it asks keeps the old key and stays on the page.
tap Return Escape
shot keptold
controls_marker 1 keptold
expect_setting keyright Right

# The reset line (Up from the first wraps to it) brings every default back and writes it.
tap Up Up
shot resetline
controls_marker 8 resetline
tap Return
expect_setting keyleft Left
# Left once more on A, then Escape to the options and to the title, and Escape ends.
tap Down Return a
expect_setting keyleft A
tap Escape
shot backoptions
expect_share backoptions 230 200 120 32 "$white" 0.05 1 "the options after Escape"
tap Escape Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
expect_setting keyleft A
expect_setting keydrop Up
expect_setting keypause P

# Restart: the file's A moves the pair left; the arrow no longer does.
start_game WOBBLIX_SEED=5
tap Return
shot play
expect_share play 277 28 64 100 "$blob" 0.1 1 "the falling pair in columns 8 and 9"
tap a
shot left
expect_share left 245 28 32 130 "$blob" 0.05 1 "column 7 after A"
expect_share left 309 28 32 130 "$blob" 0 0.01 "column 9 empty after A"
tap Left
shot arrow
expect_share arrow 213 28 32 130 "$blob" 0 0.01 "column 6 empty: the arrow is no play key now"
expect_share arrow 245 28 32 130 "$blob" 0.05 1 "still in column 7"
tap Escape Escape Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status after the restart"
echo "controls ok"
