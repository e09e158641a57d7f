#!/usr/bin/env bash
# Full screen asked for on a large screen with no window manager: the window stays as it is,
# and the picture must fill it whole, laid out for its real size.
set -euo pipefail
export WOBBLIX_SCREEN=1920x1080x24
source "$(dirname "$0")/lib/game.sh" "$1"

start_game
expect_share windowed 250 252 140 30 "$yellow" 0.05 1 "New Game in the window"
switch_display
expect_share afterf1 150 60 500 150 "$colourful" 0.15 1 "the whole logo after F1"
expect_share afterf1 250 252 140 30 "$yellow" 0.05 1 "New Game after F1"
# Nothing is drawn outside the window, which no one made larger.
expect_share afterf1 800 0 1120 1080 "max(r,max(g,b))>0.02" 0 0.001 "the screen beside the window"
echo "PASS"
