#!/usr/bin/env bash
# Game over holds the music, heard through SDL's disk output: the track falls silent when the
# well is full and stays silent through the name entry, the list and the title; with the sound
# on, the fanfare of a listed result plays alone and then there is silence.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"
source "$(dirname "$0")/lib/pcm.sh"

# written FILE: how far the disk output has got.
written() { stat -c %s "$1" 2>/dev/null || echo 0; }

# Seed 261 scores before the pairs dropped onto columns 8 and 9 fill the spawn cells, so the
# result enters the empty list.
seed=261

# play_to_end SHOT FILE: New Game from the title, every pair dropped at once, until "GAMEOVER"
# shows; $over is then how far the disk output had got. The game (its sound too) is held still
# while each screenshot is taken and read, so it runs only while the drops are pressed, and the
# game over came at most that long before $over.
play_to_end() {
  local seen
  tap Return
  expect_share "$1" 277 0 64 28 "$blob" 0.2 1 "the preview pair of a new game"
  for _ in $(seq 60); do
    tap Up Up Up
    hold_game
    shot "$1"
    seen=0
    within "$(share "$1" 70 90 140 32 "$white")" 0.05 1 && seen=1
    over=$(written "$2")
    release_game
    [ "$seen" -eq 0 ] || return 0
  done
  fail "no GAMEOVER after 180 drops"
}


# --- The music alone: heard in play, silent from the game-over screen to the title.
out="$game/music.raw"
printf 'sound = 0\nmusic = 1\n' >"$game/qzconfig.ini"
start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out" WOBBLIX_SEED=$seed
play_to_end musicover "$out"
read -r peak rms _ < <(level "$out" "$(offset 1)" "$over")
within "$rms" 300 40000 || fail "no music heard in play: rms $rms"
echo "in play: peak $peak, rms $rms"
tap a n n a Return
expect_share musiclist 70 50 60 32 "$white" 0.02 1 "the list after the name"
tap Return
expect_share musictitle 150 60 500 150 "$colourful" 0.15 1 "the title after the list"
# Five seconds of what followed the game over, to the title; a mixed chunk may still have been
# on its way to the file when GAMEOVER showed.
await_length "$out" $((over + $(offset 5))) "five seconds after game over"
read -r peak rms _ < <(level "$out" $((over + $(offset 0.1))) "$(written "$out")")
[ "$peak" -le 100 ] || fail "the music plays on after game over: peak $peak, rms $rms up to the title"
tap Escape
wait_exit

# --- With the sound on: the fanfare for the list, alone, then silence.
out="$game/fanfare.raw"
rm -f "$game/scores.fil"
printf 'sound = 1\nmusic = 1\n' >"$game/qzconfig.ini"
start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out" WOBBLIX_SEED=$seed
play_to_end fanfareover "$out"
# The fanfare, under four seconds long and loud for its first three, starts when the well fills,
# while the last drops were pressed: shortly before $over. The music stops there, so what is loud
# in the two seconds after it is the fanfare; four and a half seconds after it, all is silent.
await_length "$out" $((over + $(offset 8))) "eight seconds after game over"
read -r peak rms _ < <(level "$out" "$over" $((over + $(offset 2))))
[ "$peak" -ge 2000 ] || fail "no fanfare at game over: peak $peak"
echo "fanfare: peak $peak, rms $rms"
read -r peak rms _ < <(level "$out" $((over + $(offset 4.5))) "$(written "$out")")
[ "$peak" -le 100 ] || fail "after the fanfare the music plays on: peak $peak, rms $rms"
# Escape keeps the listed result and shows the list; Escape again, the title.
tap Escape
expect_share fanfarelist 70 50 60 32 "$white" 0.02 1 "the list after Escape"
tap Escape
expect_share fanfaretitle 150 60 500 150 "$colourful" 0.15 1 "the title after the list"
tap Escape
wait_exit
echo "game over holds the music"
