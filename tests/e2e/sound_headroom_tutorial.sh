#!/usr/bin/env bash
# The mix has room for everything the tutorial plays at once: its whole run, the level-2 zombie
# rain included, captured through SDL's disk output, with not one sample at full scale.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"
source "$(dirname "$0")/lib/pcm.sh"

out="$game/tutorial.raw"
printf 'sound = 1\nmusic = 1\n' >"$game/qzconfig.ini"
start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out" WOBBLIX_SEED=3
# The tutorial is the third entry of the title; the mixer opens anew with its field.
menu_to 3
tap Return
await_share_for 30 welcome 320 300 250 16 "$white" 0.02 1 "the tutorial's first text"
# Its last page, "END OF TUTORIAL" in yellow, stays when the script has run through.
await_share_for 150 tutorialend 20 80 230 16 "$yellow" 0.05 1 "the end of the tutorial"
cp "$out" "$game/heard.raw"
tap Escape
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after the tutorial"
tap Escape
wait_exit
read -r peak rms clipped < <(level "$game/heard.raw")
seconds=$(awk -v b="$(stat -c %s "$game/heard.raw")" -v s="$bytespersecond" 'BEGIN { printf "%.1f", b / s }')
echo "tutorial: $seconds s, peak $peak, rms $rms, clipped $clipped"
within "$seconds" 40 1000 || fail "only $seconds s of the tutorial were captured"
[ "$peak" -ge 8000 ] || fail "the tutorial is hardly heard: peak $peak"
[ "$clipped" -eq 0 ] || fail "$clipped samples clipped in the tutorial (peak $peak)"
