#!/usr/bin/env bash
# Leaving the game: another window taking the keyboard pauses a game in play and nothing else;
# F11 and Alt+Enter switch between window and full screen as F1 does.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

start_game WOBBLIX_SEED=5
gamewid="$wid"

# SDL takes a change of the keyboard focus for real once it has lasted a fifth of a second, and
# the game draws nothing while it is away: each change below lasts half a second (as a key is
# held), and what it did is seen once the game has the keyboard again.
focushold=0.5

# another_window: a second program's window comes up and takes the keyboard.
other=
another_window() {
  "$runtime/wobblix_keyprobe" >/dev/null 2>&1 &
  other=$!
  local w=
  other_window() { w=$(xdotool search --pid "$other" --name '^Wobblix' 2>/dev/null | head -n 1) && [ -n "$w" ]; }
  await other_window || fail "the second window did not come"
  xdotool windowraise "$w" windowfocus --sync "$w" 2>/dev/null || true
  sleep "$focushold"
}
close_other() {
  [ -n "$other" ] || return 0
  kill "$other" 2>/dev/null || true
  wait "$other" 2>/dev/null || true
  other=
  xdotool windowraise "$gamewid" windowfocus --sync "$gamewid" 2>/dev/null || true
  sleep "$focushold"
}
trap 'close_other; cleanup' EXIT

# On the title, losing the keyboard changes nothing: frames drawn after it came back show that
# the game has taken that.
another_window
close_other
await_frames
expect_share title 250 252 140 30 "$yellow" 0.05 1 "still the title"
expect_share title 160 200 250 32 "$white" 0 0.01 "no pause text on the title"

# In play, it pauses the game; coming back leaves it paused until P.
tap Return
expect_share play 277 0 64 28 "$blob" 0.2 1 "the preview pair"
another_window
close_other
expect_share away 160 200 250 32 "$white" 0.03 1 "paused when the keyboard went elsewhere"
# The pause is a still screen: F3's frame-rate overlay shows that the game has gone on.
tap F3
expect_share stillaway 5 5 120 35 "$white" 0.02 1 "the frame-rate overlay after coming back"
expect_share stillaway 160 200 250 32 "$white" 0.03 1 "still paused after coming back"
tap F3
tap p
expect_share resumed 277 28 64 400 "$blob" 0.01 1 "the pair falls again"
expect_share resumed 160 200 250 32 "$white" 0 0.01 "resumed with P"

# F11 and Alt+Enter each make a new window, as F1 does.
old="$wid"
tap F11
find_window "$old"
old="$wid"
xdotool keydown alt keydown Return sleep 0.07 keyup Return keyup alt
find_window "$old"
expect_share back 21 28 576 544 "$blob" 0.002 1 "the field after two switches"
expect_share back 160 200 250 32 "$white" 0 0.01 "no pause from the game's own switches"
echo "PASS"
