#!/usr/bin/env bash
# The command line and the ways a start can fail: help, version, a wrong option, no display,
# no data tree; each says why on one line and ends with its own exit code.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

# run_game OUT [ENV...] -- ARGS...: runs the copy to its end, output in OUT, exit code in $status.
run_game() {
  local out="$1"
  shift
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  status=0
  env "${envs[@]}" timeout -k 5 20 "$game/wobblix" "$@" >"$out" 2>&1 || status=$?
}

run_game "$game/help" -- --help
[ "$status" -eq 0 ] || fail "--help exited $status"
grep -q '^Usage: wobblix' "$game/help" || fail "--help printed no usage: $(cat "$game/help")"
grep -q -- '--windowed' "$game/help" || fail "--help does not name --windowed"

run_game "$game/version" -- --version
[ "$status" -eq 0 ] || fail "--version exited $status"
[ "$(cat "$game/version")" = "Wobblix 1.1.2" ] || fail "--version printed: $(cat "$game/version")"

run_game "$game/wrong" -- --bogus
[ "$status" -eq 2 ] || fail "an unknown option exited $status"
grep -q "unknown option '--bogus'" "$game/wrong" || fail "no word on the option: $(cat "$game/wrong")"

# No display: one line naming the cause, exit 1, and never an invisible game.
run_game "$game/nodisplay" -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -- --windowed
[ "$status" -eq 1 ] || fail "without a display the game exited $status"
grep -q 'No display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set' "$game/nodisplay" ||
  fail "no cause named: $(cat "$game/nodisplay")"
run_game "$game/baddisplay" -u SDL_VIDEODRIVER DISPLAY=:9999 -- --windowed
[ "$status" -eq 1 ] || fail "with an unreachable display the game exited $status"
grep -q 'No display could be opened' "$game/baddisplay" || fail "no cause named: $(cat "$game/baddisplay")"

# The program copied alone: it names the folders it looked in and stops.
alone=$(mktemp -d)
cp "$game/wobblix" "$alone/"
status=0
timeout -k 5 20 "$alone/wobblix" >"$game/alone" 2>&1 || status=$?
rm -rf "$alone"
[ "$status" -eq 1 ] || fail "without its data the game exited $status"
grep -q "data (tex/, gfx/, snd/, mus/) is missing; looked in $alone/" "$game/alone" ||
  fail "the folders looked in are not named: $(cat "$game/alone")"

# A missing picture is named once, and the game still comes up with a placeholder.
rm "$game/tex/title.tga"
start_game
expect_share notitle 250 252 140 30 "$yellow" 0.05 1 "the menu without the logo picture"
[ "$(grep -c 'the picture tex/title.tga is missing' "$log")" -eq 1 ] || fail "the missing picture not named once"
echo "PASS"
