#!/usr/bin/env bash
# CPU use of the game on its title and in play, each beside the bare 60 frames-per-second loop,
# all measured in one run on a private X server.
#
# Usage: bash tools/measure/cpu.sh [BUILD-DIR] [SECONDS]   (default build, 30 s each)
set -euo pipefail
build="${1:-build}"
seconds="${2:-30}"
bin="$(cd "$build/bin" && pwd)"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: WOBBLIX_NO_MSGBOX=1

work=$(mktemp -d)
cp -r "$bin"/wobblix "$bin"/wobblix_bareloop "$bin"/tex "$bin"/gfx "$bin"/snd "$bin"/mus "$work"/
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; pkill -9 -f "$work/" 2>/dev/null; rm -rf "$work" "$displayfile"; true' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$displayfile")"

# share ELAPSED USER SYSTEM: CPU time as a share of one core.
share() { awk -v e="$1" -v u="$2" -v s="$3" 'BEGIN { printf "%.1f %% of a core (%.2f s CPU in %.1f s)", 100 * (u + s) / e, u + s, e }'; }

measure() {  # measure NAME COMMAND...: runs it, prints its CPU share
  local name="$1"
  shift
  /usr/bin/time -o "$work/times" -f '%e %U %S' "$@" >/dev/null 2>&1 || true
  printf '%-28s %s\n' "$name" "$(share $(tail -n 1 "$work/times"))"
}

# The game, ended by SIGTERM (as closing its window) after its time.
game_on_title() { timeout -s TERM "$seconds" "$work/wobblix"; }

game_in_play() {
  timeout -s TERM "$((seconds + 3))" "$work/wobblix" &
  local pid=$!
  sleep 2
  key() { xdotool keydown "$1" sleep 0.07 keyup "$1"; }
  key Return
  # A steady player: a move or a turn now and then, a drop every two seconds; a new game when one ends.
  local end=$((SECONDS + seconds))
  local moves=(Left Right space b Left Left Right Down)
  local i=0
  while [ $SECONDS -lt $end ]; do
    key "${moves[$((i % ${#moves[@]}))]}"
    sleep 0.5
    if [ $((i % 4)) -eq 3 ]; then key Up; fi
    i=$((i + 1))
    if [ $((i % 40)) -eq 0 ]; then key Escape; sleep 0.3; key Escape; sleep 0.3; key Return; fi
  done
  wait "$pid" || true
}
export -f game_in_play
export work seconds

echo "CPU use, $seconds s each, $(nproc) cores, $(date -u +%Y-%m-%d)"
measure "bare 60 fps loop" "$work/wobblix_bareloop" "$seconds"
WOBBLIX_SEED=7 measure "title screen" timeout -s TERM "$seconds" "$work/wobblix"
WOBBLIX_SEED=7 measure "play, effect level 1" bash -c game_in_play
printf 'eyecandy = 2\n' >"$work/qzconfig.ini"
WOBBLIX_SEED=7 measure "play, effect level 2" bash -c game_in_play
measure "bare 60 fps loop, again" "$work/wobblix_bareloop" "$seconds"
