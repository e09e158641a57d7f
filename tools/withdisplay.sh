#!/usr/bin/env bash
# Runs a command under an 800 x 600 Xvfb server of its own, started and stopped by this script.
#   bash tools/withdisplay.sh COMMAND [ARG...]
#
# Why not xvfb-run: its server resets whenever the last client leaves, and a render test that
# connects during the reset is turned away ("cannot open display"); under load the resets are
# slow and a test often lands in one. It also picks the display number from the lock files it
# can see, which races with servers that other test scripts start at the same moment.
# Here Xvfb runs with -noreset, chooses a free display itself (-displayfd, which it writes only
# once it accepts connections), and is ended by its PID when the command is done.
set -uo pipefail

[ $# -gt 0 ] || {
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
}

displayfile=$(mktemp)
serverlog=$(mktemp)
xvfb=

stopserver() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=
  fi
  rm -f "$displayfile" "$serverlog"
}
trap stopserver EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$displayfile" >"$serverlog" 2>&1 &
xvfb=$!

# A loaded machine can take many seconds to start a server: wait for it, or for it to fail.
deadline=$((SECONDS + ${WOBBLIX_XVFB_WAIT:-60}))
until [ -s "$displayfile" ] && grep -q '^[0-9][0-9]*$' "$displayfile"; do
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "withdisplay: Xvfb ended before it was ready:" >&2
    cat "$serverlog" >&2
    xvfb=
    exit 1
  fi
  if [ "$SECONDS" -ge "$deadline" ]; then
    echo "withdisplay: Xvfb not ready within ${WOBBLIX_XVFB_WAIT:-60} s:" >&2
    cat "$serverlog" >&2
    exit 1
  fi
  sleep 0.05
done

# No XAUTHORITY: a server started without -auth takes local connections from this machine only
# (-nolisten tcp), as the end-to-end scripts' servers do.
DISPLAY=":$(head -n 1 "$displayfile")" "$@"
status=$?
exit "$status"
