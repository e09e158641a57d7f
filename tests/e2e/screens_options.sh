#!/usr/bin/env bash
# The options screen: the marker moves and wraps, Enter on each line changes its text and writes
# all four settings to qzconfig.ini, full screen switches at once, and a restart reads it all back.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

settings="$game/qzconfig.ini"
# The play keys as every save writes them while they are the defaults.
playkeys="keydown = Down
keydrop = Up
keyleft = Left
keypanic = Return
keypause = P
keyright = Right
keyturn = Space
keyturnback = B"
# The controller's buttons, the name entered last and the held directions' repeat, all defaults.
padandrepeat="paddown = dpdown
paddrop = x
padleft = dpleft
padpanic = y
padpause = start
padright = dpright
padturn = a
padturnback = b
playername = player
repeatdelay = 660
repeatrate = 25"

# expect_settings TEXT: waits until qzconfig.ini holds exactly these lines.
expect_settings() {
  holds() { [ "$(cat "$settings")" = "$1" ]; }
  await holds "$1" ||
    fail "qzconfig.ini holds after ${deadline}s: $(tr '\n' ';' <"$settings"), not $(echo "$1" | tr '\n' ';')"
}

# music_settings VOLUME SOUND: expect_settings for the file while the music is off and its volume
# and the sound change.
music_settings() {
  expect_settings "eyecandy = 1
fullscreen = 0
$playkeys
music = 0
musicvolume = $1
$padandrepeat
sound = $2
soundvolume = 10
symbols = 0
volume = 5"
}

# effects_settings LEVEL: expect_settings for the file while only the effects level changes.
effects_settings() {
  expect_settings "eyecandy = $1
fullscreen = 0
$playkeys
music = 0
musicvolume = 8
$padandrepeat
sound = 0
soundvolume = 10
symbols = 0
volume = 5"
}

# marker_at LINE SHOT: the yellow marker stands on that line (0 to 5) and on no other.
marker_at() {
  local line
  expect_share "$2" 200 $((250 + 30 * $1)) 207 16 "$yellow" 0.02 1 "the marker on line $1"
  for line in 0 1 2 3 4 5; do
    [ "$line" -eq "$1" ] || expect_share "$2" 200 $((250 + 30 * line)) 207 16 "$yellow" 0 0.002 "no marker on line $line"
  done
}

# A settings file of the player's own: a comment, a key the game does not know, a level and
# volumes it cannot use. They read as their defaults and the file keeps them until the options
# are saved; the comment goes at the rewrite.
printf '# my settings\nvolume = 5\neyecandy = 7\nmusicvolume = 42\nsoundvolume = loud\n' >"$settings"
start_game
expect_settings "eyecandy = 7
musicvolume = 42
soundvolume = loud
volume = 5"

# The fifth title entry, "Options".
menu_to 5
tap Return
expect_share options 230 200 120 32 "$white" 0.05 1 "the heading Options"
marker_at 0 options
# "Music is ON" ends after eleven characters; "Music is OFF" would reach on.
expect_share options 250 250 99 16 "$white" 0.05 1 "Music is ON"
expect_share options 352 250 20 16 "$white" 0 0.002 "nothing after Music is ON"
expect_share options 250 340 72 16 "$white" 0.05 1 "Windowed"
expect_share options 324 340 30 16 "$white" 0 0.002 "nothing after Windowed"

# Up from the first line wraps to the last ("Controls"), Down from the last back to the first.
tap Up
marker_at 5 optionsup
expect_share optionsup 250 400 72 16 "$white" 0.05 1 "Controls"
tap Down
marker_at 0 optionsdown

# Music: Enter turns it off, and the file holds all the keys and the unknown one.
tap Return
expect_share music 352 250 16 16 "$white" 0.015 1 "Music is OFF"
expect_settings "eyecandy = 1
fullscreen = 0
$playkeys
music = 0
musicvolume = 10
$padandrepeat
sound = 1
soundvolume = 10
symbols = 0
volume = 5"

# Left and Right on the music line set its volume in ten steps, shown in the bar beside it.
for volume in 9 8 7; do
  tap Left
  music_settings $volume 1
done
expect_changed music quieter 440 253 110 12 0.1 1 "three cells of the bar go dark"
expect_changed music quieter 440 283 110 12 0 0.001 "the sound's bar stays"
tap Right
expect_changed quieter louder 440 253 110 12 0.02 1 "one cell lights again"
for volume in 7 6 5 4 3 2 1 0; do
  tap Left
  music_settings $volume 1
done
# Three more at the bottom stay there: the next Right makes 1.
tap Left Left Left
for volume in 1 2 3 4 5 6 7 8; do
  tap Right
  music_settings $volume 1
done
marker_at 0 louder

# Sound.
tap Down
marker_at 1 sound
tap Return
expect_share sound 352 280 16 16 "$white" 0.015 1 "Sound is OFF"
effects_settings 1

# Effects: Some, Much, No, Some again; each Enter writes the file.
tap Down
marker_at 2 effects1
tap Return
expect_changed effects1 effects2 250 310 130 16 0.02 1 "Much Eyecandy instead of Some"
effects_settings 2
tap Return
expect_changed effects2 effects0 250 310 130 16 0.02 1 "No Eyecandy instead of Much"
expect_changed effects1 effects0 250 310 130 16 0.02 1 "No Eyecandy instead of Some"
effects_settings 0
tap Return
expect_changed effects0 effectssome 250 310 130 16 0.02 1 "Some Eyecandy after No"
expect_changed effects1 effectssome 250 310 130 16 0 0.001 "Some Eyecandy as at first"
effects_settings 1
tap Return
expect_changed effectssome effectsmuch 250 310 130 16 0.02 1 "Much Eyecandy after Some"
expect_changed effects2 effectsmuch 250 310 130 16 0 0.001 "Much Eyecandy again"

# Full screen: the window is made anew at once and the line says so.
tap Down
old=$wid
tap Return
find_window "$old"
expect_share fullscreen 250 340 90 16 "$white" 0.06 1 "Fullscreen"
marker_at 3 fullscreen
expect_settings "eyecandy = 2
fullscreen = 1
$playkeys
music = 0
musicvolume = 8
$padandrepeat
sound = 0
soundvolume = 10
symbols = 0
volume = 5"

# Escape to the title, Escape to leave; the settings stay as they were written.
tap Escape
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title after the options"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"

# A restart reads them back: in full screen, and the options screen (marker on the full-screen
# line, as when it was left) shows the same lines.
start_game
menu_to 5
tap Return
expect_share restarted 230 200 120 32 "$white" 0.05 1 "the heading Options after the restart"
tap Up
marker_at 5 restarted
tap Up
marker_at 4 restarted
tap Up
marker_at 3 restarted
expect_changed fullscreen restarted 200 240 210 150 0 0.001 "the five lines as they were left"
expect_changed optionsup restarted 200 240 210 150 0.02 1 "the five lines changed from the start"
expect_settings "eyecandy = 2
fullscreen = 1
$playkeys
music = 0
musicvolume = 8
$padandrepeat
sound = 0
soundvolume = 10
symbols = 0
volume = 5"
tap Escape
expect_share titleagain 150 60 500 150 "$colourful" 0.15 1 "the title after the options"
tap Escape
wait_exit
echo "options ok"
