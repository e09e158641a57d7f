#!/usr/bin/env bash
# Screenshots of every shipped particle effect, taken from the screen under Xvfb.
#   xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash tools/bench_particles/shots.sh <build> <outdir>
set -euo pipefail
build=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT
cp -r "$build/bin/gfx" "$build/bin/tex" "$game/"

export SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: WOBBLIX_NO_MSGBOX=1 SDL_VIDEODRIVER=x11
coproc SHOTS { "$build/tools/bench_particles/particle_shots" "$game"; }
shots_pid=$SHOTS_PID
while read -r word name rest <&"${SHOTS[0]}"; do
  [ "$word" = READY ] || continue
  /usr/bin/import -window root "$out/$name.png"
  echo "$name: $rest"
  echo next >&"${SHOTS[1]}"
done
wait "$shots_pid"
