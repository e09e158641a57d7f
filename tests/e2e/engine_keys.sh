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

# Real key presses go to the window with the focus, and every new window takes it: on the test
# run's shared server another test's window could catch them. This test gets a server of its own.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
[ -s "$displayfile" ] || fail "no private X server"
export DISPLAY=":$(head -n 1 "$displayfile")"

timeout -k 5 60 "$runtime/wobblix_keyprobe" >"$out" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Wobblix' | head -n 1)
for _ in $(seq 100); do grep -q '^ready' "$out" && break; sleep 0.1; done
xdotool windowfocus --sync "$wid" mousemove --window "$wid" 400 300

# Each key held for a moment, so that a frame reads it before the release.
press=()
for k in a z 0 9 Return Escape space BackSpace Left Up Right Down F1 F3 KP_0 p F10 XF86AudioMute; do
  press+=(keydown "$k" sleep 0.08 keyup "$k" sleep 0.05)
done
xdotool "${press[@]}"
sleep 0.3
marker=$(wc -l <"$out")

# Held past the X server's repeat delay (660 ms, then every 40 ms).
xdotool keydown Right sleep 1.3 keyup Right
sleep 0.3
xdotool windowsize "$wid" 400 400
sleep 0.5

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=

# NumLock is toggled by xdotool around the keypad key: not ours to check.
first=$(head -n "$marker" "$out" | grep '^key ' | grep -v '^key 144$' | awk '{print $2}' | tr '\n' ' ')
expected="65 90 48 57 13 27 32 8 37 38 39 40 112 114 96 80 "
[ "$first" = "$expected" ] || fail "key codes: got '$first', want '$expected'"

after=$(tail -n +"$((marker + 1))" "$out")
repeats=$(grep -c '^key 39$' <<<"$after" || true)
[ "$repeats" -ge 5 ] || fail "held Right read $repeats times, want the press and its repeats"
[ "$(grep -c '^hold 39 1$' <<<"$after")" -eq 1 ] || fail "Right not held exactly once"
grep -q '^hold 39 0$' <<<"$after" || fail "Right never released"
grep -q '^size 400 400$' <<<"$after" || fail "no size message after the resize"
tail -n 1 "$out" | grep -q '^quit 0$' || fail "no quit message with code 0"
[ "$status" -eq 0 ] || fail "exit code $status"
echo "keys ok: $repeats readings of a held key"
