#!/usr/bin/env bash
# The mix has room for everything a real game plays at once: a recorded game of six levels (zombie
# rains, cascades, a panic) played by the driver at sixty frames a second with the music, captured
# through SDL's disk output, with not one sample at full scale.
set -euo pipefail
runtime="$1"
source "$(dirname "$0")/lib/pcm.sh"
replay="$(cd "$(dirname "$0")/../driver/replays" && pwd)/careless.replay"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/game.raw" DBUS_SESSION_BUS_ADDRESS=disabled: \
  WOBBLIX_NO_MSGBOX=1 timeout -k 5 250 "$runtime/wobblix_driver" --data "$runtime" --replay "$replay" \
  --realtime >"$scratch/summary" 2>"$scratch/log" || { cat "$scratch/log"; echo "FAIL: the game did not play"; exit 1; }
grep -qx "level 6" "$scratch/summary" || { cat "$scratch/summary"; echo "FAIL: not the recorded game"; exit 1; }
read -r peak rms clipped < <(level "$scratch/game.raw")
seconds=$(awk -v b="$(stat -c %s "$scratch/game.raw")" -v s="$bytespersecond" 'BEGIN { printf "%.1f", b / s }')
echo "game: $seconds s, peak $peak, rms $rms, clipped $clipped"
awk -v s="$seconds" 'BEGIN { exit !(s >= 50) }' || { echo "FAIL: only $seconds s captured"; exit 1; }
[ "$peak" -ge 8000 ] || { echo "FAIL: the game is hardly heard: peak $peak"; exit 1; }
[ "$clipped" -eq 0 ] || { echo "FAIL: $clipped samples clipped in the game (peak $peak)"; exit 1; }
echo "PASS"
