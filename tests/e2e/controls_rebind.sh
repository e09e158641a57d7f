#!/usr/bin/env bash
# The Controls page: a play key rebound by pressing it, a key in use refused, the reset, all
# written to qzconfig.ini by key name; after a restart the new key moves the pair, the old not.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

settings="$game/qzconfig.ini"

# setting KEY: its value in qzconfig.ini.
setting() { sed -n "s/^$1 = //p" "$settings"; }

# expect_setting KEY VALUE: waits until qzconfig.ini gives the key that value.
expect_setting() {
  setting_is() { [ "$(setting "$1")" = "$2" ]; }
  await setting_is "$1" "$2" ||
    fail "$1 is '$(setting "$1")' in qzconfig.ini after ${deadline}s, not '$2': $(tr '\n' ';' <"$settings")"
}

# controls_marker LINE SHOT: the yellow marker on that line of the page (0 to 10), on no other.
controls_marker() {
  local line
  expect_share "$2" 110 $((160 + 26 * $1)) 300 16 "$yellow" 0.02 1 "the marker on line $1"
  for line in 0 1 2 3 4 5 6 7 8 9 10; do
    [ "$line" -eq "$1" ] ||
      expect_share "$2" 110 $((160 + 26 * line)) 300 16 "$yellow" 0 0.002 "no marker on line $line"
  done
}

# A hand-written file with a key name no keyboard has: that action keeps its default.
printf 'keyleft = Banana\nkeypause = Escape\n' >"$settings"
start_game WOBBLIX_SEED=5

# Title, "Options", then its last line, "Controls", with the marker.
menu_to 5
tap Return
expect_share options 230 200 120 32 "$white" 0.05 1 "the heading Options"
tap Up
expect_share options 200 400 207 16 "$yellow" 0.02 1 "the marker on the Controls line"
expect_share options 250 400 72 16 "$white" 0.05 1 "the Controls line"
tap Return
controls_marker 0 controls
expect_share controls 230 100 140 32 "$white" 0.03 1 "the heading Controls"
# Eight actions, the repeat's delay and rate, and the reset, with the keys in the second column
# and the controller's buttons in the third.
for line in 0 1 2 3 4 5 6 7 8 9 10; do
  expect_share controls 160 $((160 + 26 * line)) 60 16 "$white" 0.03 1 "the name on line $line"
done
for line in 0 1 2 3 4 5 6 7; do
  expect_share controls 330 $((160 + 26 * line)) 40 16 "$white" 0.02 1 "the key on line $line"
  expect_share controls 500 $((160 + 26 * line)) 40 16 "$white" 0.02 1 "the button on line $line"
done

# Enter on "Left" asks for a key; A is free and becomes Left's key.
tap Return
expect_changed controls asking 330 160 150 16 0.02 1 "the line asks for a key"
tap a
expect_share rebound 250 450 200 16 'g>0.8&&r<0.7&&b<0.5' 0.02 1 "the green note"
expect_setting keyleft A
expect_setting keyright Right
expect_setting keypause P

# Right's new key, Space, is Turn's: refused, in red, and nothing written.
tap Down
expect_share right 110 186 300 16 "$yellow" 0.02 1 "the marker on Right's line"
tap Return
expect_changed right askright 330 186 150 16 0.02 1 "Right's line asks for a key"
tap space
expect_share refused 250 450 250 16 "$red" 0.02 1 "the red refusal"
controls_marker 1 refused
expect_setting keyright Right
expect_setting keyturn Space

# Escape while it asks keeps the old key and stays on the page: the line asks, then shows the
# old key again.
tap Return
expect_changed refused askingright 330 186 150 16 0.02 1 "Right's line asks for a key"
tap Escape
expect_changed askingright keptold 330 186 150 16 0.02 1 "Right's line no longer asks"
expect_changed refused keptold 330 186 150 16 0 0.001 "Right's old key shown again"
controls_marker 1 keptold
expect_setting keyright Right

# The reset line (Up from the first wraps to it) brings every default back and writes it.
tap Up
controls_marker 0 leftline
tap Up
controls_marker 10 resetline
tap Return
expect_setting keyleft Left
# Left once more on A, then Escape to the options and to the title, and Escape ends.
tap Down
controls_marker 0 leftagain
tap Return
expect_changed leftagain askleft 330 160 150 16 0.02 1 "Left's line asks for a key again"
tap a
expect_setting keyleft A
tap Escape
expect_share backoptions 200 400 207 16 "$yellow" 0.02 1 "the options after Escape, Controls marked"
expect_share backoptions 230 200 120 32 "$white" 0.05 1 "the heading Options"
tap Escape
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after Escape"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
expect_setting keyleft A
expect_setting keydrop Up
expect_setting keypause P

# Restart: the file's A moves the pair left; the arrow no longer does. The pair falls while
# the checks run: they look at whole columns of the well (one blob and its small shadow on the
# floor cover about 0.035 of one), read from one screenshot a moment.
# column N MIN MAX: a rule for expect_regions on column N (0 to 17) of the well.
column() { echo "$((21 + 32 * $1)) 28 32 544 $2 $3"; }
start_game WOBBLIX_SEED=5
tap Return
expect_share play 277 0 64 28 "$blob" 0.2 1 "the preview pair"
expect_regions play "$blob" "the falling pair in columns 8 and 9" "$(column 8 0.02 0.05)" "$(column 9 0.02 0.05)"
tap a
expect_regions left "$blob" "the pair after A" "$(column 7 0.02 0.05)" "$(column 8 0.02 0.05)" "$(column 9 0 0.003)"
# Left, then A once more: the pair stands in columns 6 and 7 when the arrow did nothing, in 5
# and 6 had it moved the pair. What A does shows that the arrow has been read.
tap Left a
expect_regions arrow "$blob" "the arrow is no play key now" "$(column 6 0.02 0.05)" "$(column 7 0.02 0.05)" \
  "$(column 5 0 0.003)" "$(column 8 0 0.003)"
tap Escape
expect_share paused 160 200 250 32 "$white" 0.03 1 "paused by Escape"
tap Escape
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after Escape"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status after the restart"
echo "controls ok"
