#!/usr/bin/env bash
# A controller button chosen on the Controls page with the controller itself: Turn given the
# right shoulder, written to qzconfig.ini by SDL's button name; after a restart the right
# shoulder turns the pair and A, Turn's default, no longer does.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"
source "$(dirname "$0")/lib/pad.sh"
settings="$game/qzconfig.ini"

# setting KEY: its value in qzconfig.ini.
setting() { sed -n "s/^$1 = //p" "$settings" 2>/dev/null; }

# expect_setting KEY VALUE: waits until qzconfig.ini gives the key that value.
expect_setting() {
  setting_is() { [ "$(setting "$1")" = "$2" ]; }
  await setting_is "$1" "$2" ||
    fail "$1 is '$(setting "$1")' in qzconfig.ini after ${deadline}s, not '$2': $(tr '\n' ';' <"$settings" 2>/dev/null)"
}

start_pad_game WOBBLIX_SEED=5
plug_pad

# The title's D-pad to "Options", A; Up from its first line wraps to "Controls", A.
for entry in 1 2 3 4 5; do
  press dpdown
  expect_share "menu$entry" 250 $((252 + 45 * entry)) 120 30 "$highlight" 0.05 1 "title entry $entry marked"
done
press a
expect_share options 230 200 120 32 "$white" 0.05 1 "the heading Options"
press dpup
expect_share controlsline 200 400 207 16 "$yellow" 0.02 1 "the marker on the Controls line"
press a
expect_share controls 230 90 140 32 "$white" 0.03 1 "the heading Controls"

# The Controls page: its lines 26 pixels apart from 160; the marker, in yellow, across the
# line; each line's key at 330 and its button at 500.
linetop() { echo $((160 + 26 * $1)); }
controls_marker() {
  local line
  expect_share "$2" 110 "$(linetop "$1")" 540 14 "$yellow" 0.005 1 "the marker on line $1"
  for line in 0 1 2 3 4 5 6 7 8 9 10; do
    [ "$line" -eq "$1" ] || expect_share "$2" 110 "$(linetop "$line")" 540 14 "$yellow" 0 0.001 "no marker on line $line"
  done
}
orange='r>0.8&&g>0.45&&g<0.75&&b<0.35'
controls_marker 0 controls
for line in 0 1 2 3 4 5 6 7; do
  expect_share controls 500 "$(linetop "$line")" 40 14 "$white" 0.02 1 "a button on line $line"
done

# A on Drop's line asks for a button; Back leaves it as it was.
for line in 1 2 3; do
  press dpdown
  controls_marker "$line" "line$line"
done
press a
expect_share askdrop 500 "$(linetop 3)" 140 14 "$orange" 0.02 1 "Drop's line asks for a button"
press back
expect_share keptdrop 500 "$(linetop 3)" 40 14 "$white" 0.02 1 "Drop's button shown again after Back"
expect_share keptdrop 500 "$(linetop 3)" 140 14 "$orange" 0 0.002 "Drop's line no longer asks"
controls_marker 3 keptdrop

# A on Turn's line asks; X, Drop's button, is refused in red; the right shoulder is taken.
press dpdown
controls_marker 4 line4
press a
expect_share askturn 500 "$(linetop 4)" 140 14 "$orange" 0.02 1 "Turn's line asks for a button"
press x
expect_share refused 250 450 250 16 "$red" 0.02 1 "the red refusal of Drop's button"
press a
expect_share askturnagain 500 "$(linetop 4)" 140 14 "$orange" 0.02 1 "Turn's line asks again"
press rightshoulder
expect_share rebound 250 450 200 16 'g>0.8&&r<0.7&&b<0.5' 0.02 1 "the green note"
expect_setting padturn rightshoulder
expect_setting paddrop x
expect_setting padturnback b

# Back to the options and the title; Escape ends.
press back
expect_share backoptions 230 200 120 32 "$white" 0.05 1 "the options after Back"
press back
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after Back"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
expect_setting padturn rightshoulder

# Restarted: the right shoulder turns the pair; A then does nothing, and the D-pad's left that
# follows it shows that the game has read it.
start_pad_game WOBBLIX_SEED=5
plug_pad
press start
expect_share play 277 0 64 28 "$blob" 0.2 1 "the preview pair"
await_new_pair play "the pair in columns 8 and 9"
before=$(movecount)
press rightshoulder
await_move "$before" turn any "the right shoulder"
before=$(movecount)
press a dpleft
await_move "$before" left any "the D-pad's left after A"
[ "$(moves_after "$before" | cut -d' ' -f1 | tr '\n' ' ')" = "left " ] ||
  fail "A is no longer Turn's button, yet after it the moves were: $(moves_after "$before" | tr '\n' ';')"
tap Escape
expect_share paused 160 200 250 32 "$white" 0.03 1 "paused by Escape"
tap Escape
expect_share titleagain 150 60 500 150 "$colourful" 0.15 1 "the title after Escape"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status after the restart"
echo "pad rebind ok"
