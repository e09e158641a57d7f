#!/usr/bin/env bash
# Keys through a real X window: codes, auto-repeat, keys never seen, a resize, and quit with code 0.
set -euo pipefail
runtime="$1"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: WOBBLIX_NO_MSGBOX=1

out=$(mktemp)
displayfile=$(mktemp)
pid=
xvfb=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -f "$out" "$displayfile"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- probe output"
  cat "$out"
  exit 1
}

source "$(dirname "$0")/lib/await.sh"

# count PATTERN: how many lines of the probe's output match.
count() { grep -c "$1" "$out" || true; }
# at_least N PATTERN: true once that many lines of the output match.
at_least() { [ "$(count "$2")" -ge "$1" ]; }

# Real key presses go to the window with the focus, and every new window takes it: on the test
# run's shared server another test's window could catch them. This test gets a server of its own.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
await test -s "$displayfile" || fail "no private X server"
export DISPLAY=":$(head -n 1 "$displayfile")"

timeout -k 5 120 "$runtime/wobblix_keyprobe" >"$out" 2>&1 &
pid=$!
probewindow() { wid=$(xdotool search --name '^Wobblix' 2>/dev/null | head -n 1) && [ -n "$wid" ]; }
await probewindow || fail "no probe window"
await grep -q '^ready' "$out" || fail "the probe never got ready"
xdotool windowfocus --sync "$wid" mousemove --window "$wid" 400 300

# Each key held for a moment, as a finger does, and its reading awaited before the next: keys
# that come in one frame are read by code, not in the order pressed. F10 and the mute key are
# never read; the A after them tells when the probe has had its frames after them.
keys=(a:65 z:90 0:48 9:57 Return:13 Escape:27 space:32 BackSpace:8 Left:37 Up:38 Right:39 Down:40 F1:112
  F3:114 KP_0:96 p:80 F10: XF86AudioMute: a:65)
for pair in "${keys[@]}"; do
  k=${pair%%:*} code=${pair#*:}
  before=$(count "^key $code\$")
  xdotool keydown "$k" sleep 0.08 keyup "$k"
  [ -z "$code" ] || await at_least $((before + 1)) "^key $code\$" || fail "no reading of $k"
done
marker=$(grep -n '^key 65$' "$out" | sed -n 2p | cut -d: -f1)

# Held past the X server's repeat delay (660 ms, then every 40 ms).
xdotool keydown Right sleep 1.3 keyup Right
await at_least 2 '^hold 39 0$' || fail "the held Right was not let go"
xdotool windowsize "$wid" 400 400
await grep -q '^size 400 400$' "$out" || fail "no size message after the resize"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=

# NumLock is toggled by xdotool around the keypad key: not ours to check. Every key reading in
# order: the sequence, the closing A, then only the held Right and its repeats.
readings=$(grep '^key ' "$out" | grep -v '^key 144$' | awk '{print $2}' | tr '\n' ' ')
expected="65 90 48 57 13 27 32 8 37 38 39 40 112 114 96 80 65 "
[ "${readings:0:${#expected}}" = "$expected" ] || fail "key codes: got '$readings', want '$expected' first"
rest=$(echo "${readings:${#expected}}" | tr ' ' '\n' | grep -v '^$' || true)
repeats=$(grep -c '^39$' <<<"$rest" || true)
[ -z "$(grep -v '^39$' <<<"$rest")" ] || fail "keys read after the sequence other than Right: $(echo $rest)"
[ "$repeats" -ge 5 ] || fail "held Right read $repeats times, want the press and its repeats"

after=$(tail -n +"$((marker + 1))" "$out")
[ "$(grep -c '^hold 39 1$' <<<"$after")" -eq 1 ] || fail "Right not held exactly once"
grep -q '^hold 39 0$' <<<"$after" || fail "Right never released"
grep -q '^size 400 400$' <<<"$after" || fail "no size message after the resize"
tail -n 1 "$out" | grep -q '^quit 0$' || fail "no quit message with code 0"
[ "$status" -eq 0 ] || fail "exit code $status"
echo "keys ok: $repeats readings of a held key"
