#!/usr/bin/env bash
# Leaving the game: another window taking the keyboard pauses a game in play and nothing else;
# F11 and Alt+Enter switch between window and full screen as F1 does.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

start_game WOBBLIX_SEED=5
gamewid="$wid"

# another_window: a second program's window comes up and takes the keyboard.
other=
another_window() {
  "$runtime/wobblix_keyprobe" >/dev/null 2>&1 &
  other=$!
  local w=
  for _ in $(seq 50); do
    w=$(xdotool search --pid "$other" --name '^Wobblix' 2>/dev/null | head -n 1) && [ -n "$w" ] && break
    sleep 0.2
  done
  [ -n "$w" ] || fail "the second window did not come"
  xdotool windowraise "$w" windowfocus --sync "$w" 2>/dev/null || true
  sleep 0.5
}
close_other() {
  kill "$other" 2>/dev/null || true
  wait "$other" 2>/dev/null || true
  other=
  xdotool windowraise "$gamewid" windowfocus --sync "$gamewid" 2>/dev/null || true
  sleep 0.5
}
trap 'close_other; cleanup' EXIT

# On the title, losing the keyboard changes nothing.
another_window
close_other
shot title
expect_share title 250 252 140 30 "$yellow" 0.05 1 "still the title"

# In play, it pauses the game; coming back leaves it paused until P.
tap Return
sleep 1
another_window
close_other
shot away
expect_share away 160 200 250 32 "$white" 0.03 1 "paused when the keyboard went elsewhere"
sleep 2
shot stillaway
expect_share stillaway 160 200 250 32 "$white" 0.03 1 "still paused after coming back"
tap p
shot resumed
expect_share resumed 160 200 250 32 "$white" 0 0.01 "resumed with P"
expect_share resumed 277 28 64 400 "$blob" 0.01 1 "the pair falls again"

# F11 and Alt+Enter each make a new window, as F1 does.
old="$wid"
tap F11
find_window "$old"
old="$wid"
xdotool keydown alt keydown Return sleep 0.07 keyup Return keyup alt
find_window "$old"
shot back
expect_share back 160 200 250 32 "$white" 0 0.01 "no pause from the game's own switches"
expect_share back 21 28 576 544 "$blob" 0.002 1 "the field after two switches"
echo "PASS"
