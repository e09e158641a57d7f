# Shared by the end-to-end scripts: a private copy of the game, keys, screenshots and pixel checks.
# Sourced with the runtime folder (build/bin) as $1.

runtime="$1"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: WOBBLIX_NO_MSGBOX=1

source "$(dirname "${BASH_SOURCE[0]}")/await.sh"

# Each script gets an X server of its own: tests run side by side, and every new window
# takes the keyboard and covers the screen that the screenshots read. It does not reset when the
# last client leaves: a game started right after another could find it busy resetting.
# A script may set xvfbextra (an array) before it sources this, for more of the server's
# options (its key repeat, say).
xvfbdisplay=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${WOBBLIX_SCREEN:-800x600x24}" ${xvfbextra[@]+"${xvfbextra[@]}"} -nolisten tcp -noreset \
  3>"$xvfbdisplay" 2>/dev/null &
xvfb=$!
await test -s "$xvfbdisplay" || { echo "FAIL: no X server within ${deadline}s"; kill "$xvfb"; exit 1; }
export DISPLAY=":$(cat "$xvfbdisplay")"
rm -f "$xvfbdisplay"
testbin="$(dirname "$runtime")/testbin"

# The game writes its settings and scores beside itself: each test plays its own copy.
game=$(mktemp -d)
cp -r "$runtime"/wobblix "$runtime"/tex "$runtime"/gfx "$runtime"/snd "$runtime"/mus "$game"/
[ -f "$runtime/readme.txt" ] && cp "$runtime/readme.txt" "$game/"
shots="${WOBBLIX_SHOTS:-$game/shots}"
mkdir -p "$shots"
log="$game/game.log"
# The program that start_game runs and find_window looks for; a script may point it elsewhere.
exe="$game/wobblix"
pid=
wid=

cleanup() {
  # The game runs under timeout: end both, by their PIDs.
  if [ -n "$pid" ]; then
    kill -9 $(pgrep -P "$pid" 2>/dev/null) "$pid" 2>/dev/null || true
  fi
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$game"
}
trap cleanup EXIT

# fail WHAT: ends the script with the reason, the game's output and the screenshots kept.
fail() {
  echo "FAIL: $*"
  if [ -n "$pid" ] && ! gamerunning; then echo "(the game is no longer running)"; fi
  echo "--- game output"
  cat "$log" 2>/dev/null || true
  local kept="$shots"
  if [ -z "${WOBBLIX_SHOTS:-}" ] && [ -n "$(ls -A "$shots" 2>/dev/null)" ]; then
    # The copy of the game goes at the exit; the screenshots of a failure are worth a look.
    kept=$(mktemp -d "${TMPDIR:-/tmp}/wobblix-e2e.XXXXXX")
    cp "$shots"/* "$kept"/
  fi
  echo "--- screenshots in $kept"
  exit 1
}

# A game still running this long (seconds) is ended: a hung game must not hold the test run.
# Scripts run longer on a busy machine, so this grows with the deadline.
gamelimit=$((deadline * 20))

# start_game [VAR=value ...]: runs the copy and waits for its window and its first frame.
start_game() {
  env "$@" timeout -k 5 "$gamelimit" "$exe" >"$log" 2>&1 &
  pid=$!
  find_window
  await_first_frame
}

# await_first_frame: waits until the window has drawn: a new window shows black until it has
# loaded its pictures, and keys are read only from then on. The game starts on the title, whose
# menu lights the middle of the window (with or without its pictures, in a window or not).
await_first_frame() {
  expect_share started 250 250 200 280 'max(r,max(g,b))>0.2' 0.01 1 "the title's menu, the game's first frame"
}

# gamerunning: true while the game (its timeout, still not waited for) has not ended.
gamerunning() {
  [ -n "$pid" ] && [ -e "/proc/$pid" ] && [ "$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -c1)" != Z ]
}

# find_window [OLD]: the game's own window; with OLD, a new one other than that (a display
# switch closes the window and opens another).
find_window() {
  local old="${1:-}"
  local gamepid=
  gamepid_of() { gamepid=$(pgrep -f "^$exe" | head -n 1); }
  await gamepid_of || fail "the game did not start within ${deadline}s"
  # A search can trip over a window that vanishes meanwhile (a display switch): ask again.
  wid=
  window_of() {
    wid=$(xdotool search --all --pid "$gamepid" --name '^Wobblix' 2>/dev/null | grep -vx "${old:-none}" | head -n 1) || true
    [ -n "$wid" ]
  }
  await window_of || fail "no window within ${deadline}s"
  xdotool windowfocus "$wid" 2>/dev/null || true
}

# wait_exit: waits for the game to end by itself; its exit code is then in $status.
wait_exit() {
  status=0
  await eval '! gamerunning' || fail "the game did not end within ${deadline}s"
  wait "$pid" || status=$?
  pid=
}

# tap KEY...: each key held for a moment, as a player's finger does. Real key events, as a
# keyboard makes them, go to the window with the focus: the game's, on this private server.
# What a key does is checked afterwards on the screen, before the next key (see below).
tap() {
  local k
  for k in "$@"; do
    xdotool keydown "$k" sleep 0.07 keyup "$k" sleep 0.07
  done
}

# The game reads a key as "pressed since the last frame", and the keys of one frame in an order
# of its own: two presses of one key in one frame count once, and keys pressed together are read
# in that order, not the player's. A slow frame on a busy machine takes several taps: so a
# script presses a key and waits for what it does (or, where it does nothing to see, for
# frames drawn after it) before it presses the next.

# frame NAME: the screen's pixels, raw, in a file of that name: two the same are one picture.
frame() {
  /usr/bin/import -window root -depth 8 "rgb:$shots/$1.rgb" || fail "screenshot $1"
}

# await_frames: waits until the game has drawn two new frames (the screen changes twice; on a
# screen where something moves): the second began after this was called, and read every key
# pressed before.
await_frames() {
  local n
  frame frame0
  for n in 1 2; do
    new_frame() { frame "frame$n" && ! cmp -s "$shots/frame$((n - 1)).rgb" "$shots/frame$n.rgb"; }
    await new_frame || fail "no new frame drawn within ${deadline}s (the screen did not change)"
  done
}

# tap_each KEY...: each key tapped, and read by the game before the next (await_frames).
tap_each() {
  local k
  for k in "$@"; do
    tap "$k"
    await_frames
  done
}

# menu_to ENTRY: from the title with "New Game" chosen, Down until that entry (0 New Game,
# 1 Versus, 2 Highscores, 3 Tutorial, 4 Credits, 5 Options, 6 Quit) is highlighted, one entry a key.
menu_to() {
  local entry
  for entry in $(seq "$1"); do
    tap Down
    expect_share "menu$entry" 250 $((252 + 45 * entry)) 120 30 "$highlight" 0.05 1 "title entry $entry highlighted"
  done
}

# type_name KEY...: each key typed into the name line of the game-over screen, and its letter
# seen drawn (more white on the line; BackSpace: less) before the next is pressed. A key that
# draws nothing there (a space, a letter past the twentieth, BackSpace on an empty name) goes
# through tap_each instead. Fireworks pass by: a letter is twenty white pixels or more, a spark
# a few.
nameline="70 346 340 24"
type_name() {
  local k now last
  shot namebefore
  last=$(share namebefore $nameline "$white")
  for k in "$@"; do
    tap "$k"
    name_changed() {
      shot nameafter
      now=$(share nameafter $nameline "$white")
      if [ "$k" = BackSpace ]; then
        awk -v a="$now" -v b="$last" 'BEGIN { exit !(a < b - 0.001) }'
      else
        awk -v a="$now" -v b="$last" 'BEGIN { exit !(a > b + 0.001) }'
      fi
    }
    await name_changed || fail "the key $k changed nothing on the name line within ${deadline}s (white share $now, before $last)"
    last="$now"
  done
}

# play_to_end SHOT: New Game from the title, every pair dropped at once, until "GAMEOVER" shows.
# A drop pressed while the last one lands may come to nothing: the next try drops again.
play_to_end() {
  tap Return
  expect_share "$1" 277 0 64 28 "$blob" 0.2 1 "the preview pair of a new game"
  for _ in $(seq 60); do
    tap Up Up Up
    shot "$1"
    within "$(share "$1" 70 90 140 32 "$white")" 0.05 1 && return 0
  done
  fail "no GAMEOVER after 180 drops"
}

# switch_display: F1, whose window is gone before the key is let go; then the new window.
switch_display() {
  local old="$wid"
  tap F1
  find_window "$old"
}

# shot NAME: a screenshot of the whole screen (800 x 600, exactly the game's frame), now.
shot() {
  /usr/bin/import -window root "$shots/$1.png" || fail "screenshot $1"
}

# share SHOT X Y W H CONDITION: the share (0 to 1) of the region's pixels meeting an fx condition
# on r, g, b (0 to 1), e.g. 'r>0.8&&g>0.8&&b<0.3' for yellow. The condition is worked out once a
# pixel (in the red channel) rather than once a channel: a third of the time on a busy machine.
share() {
  /usr/bin/convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -channel R -fx "($6)?1:0" -separate \
    -format '%[fx:mean]' info:
}

# absence MIN: true when a check's lower bound is 0, i.e. it says something is not there.
absence() {
  awk -v lo="$1" 'BEGIN { exit !(lo == 0) }'
}

# expect_share SHOT X Y W H CONDITION MIN MAX WHAT
# A check that something is there (MIN above 0) takes screenshots under that name until the
# share is within MIN..MAX or the deadline passes. A check that something is not there (MIN 0)
# reads the screenshot of that name as it stands, without waiting: waiting until the thing is
# gone would pass before a key took effect. Place it after a check that something is there on
# the same screen, which waited for the moment and left its screenshot.
expect_share() {
  await_share_within "$deadline" "$@"
}

# await_share_within SECONDS SHOT X Y W H CONDITION MIN MAX WHAT: as expect_share, with a
# deadline of its own.
await_share_within() {
  local limit=$((SECONDS + $1)) seconds="$1" value
  shift
  if absence "$7"; then
    [ -f "$shots/$1.png" ] || fail "$9: no screenshot $1 to look at; check first what the screen shows then"
    value=$(share "$1" "$2" "$3" "$4" "$5" "$6")
    within "$value" "$7" "$8" || fail "$9: share $value not within $7..$8 in $1 at $2,$3 ${4}x$5"
    return 0
  fi
  while :; do
    shot "$1"
    value=$(share "$1" "$2" "$3" "$4" "$5" "$6")
    within "$value" "$7" "$8" && return 0
    [ "$SECONDS" -lt "$limit" ] ||
      fail "$9: share $value not within $7..$8 in $1 at $2,$3 ${4}x$5, the last screenshot after ${seconds}s"
    sleep 0.1
  done
}

# await_share SHOT X Y W H CONDITION MIN MAX WHAT: expect_share, by its older name.
await_share() {
  expect_share "$@"
}

# await_share_for SECONDS SHOT X Y W H CONDITION MIN MAX WHAT: as expect_share, for screens that
# come in their own time (the tutorial's steps) and may take longer than the deadline; a raised
# deadline raises these limits in proportion.
await_share_for() {
  local seconds=$(($1 * deadline / 30))
  [ "$seconds" -ge "$1" ] || seconds="$1"
  shift
  await_share_within "$seconds" "$@"
}

# shares SHOT CONDITION "X Y W H [CONDITION]"...: the share of each region's pixels meeting the
# condition (the region's own, or the one for all), one a line, from one run of convert: several
# regions of one moment read at the cost of one.
shares() {
  local picture="$1" condition="$2" region crops=() x y w h own
  shift 2
  for region in "$@"; do
    read -r x y w h own <<<"$region"
    crops+=("(" -clone 0 -crop "${w}x$h+$x+$y" +repage -channel R -fx "(${own:-$condition})?1:0" -separate ")")
  done
  /usr/bin/convert "$shots/$picture.png" "${crops[@]}" -delete 0 -format '%[fx:mean]\n' info:
}

# hold_game, release_game: stop the game (the program under timeout) and let it go on.
heldpid=
hold_game() {
  heldpid=$(pgrep -P "$pid" 2>/dev/null | head -n 1) || true
  [ -z "$heldpid" ] || kill -STOP "$heldpid" 2>/dev/null || true
}
release_game() {
  [ -z "$heldpid" ] || kill -CONT "$heldpid" 2>/dev/null || true
  heldpid=
}

# expect_regions SHOT CONDITION WHAT "X Y W H MIN MAX [CONDITION]"...: expect_share for several
# regions of one moment at once, for a screen that does not wait (a falling pair, the tutorial),
# the game held still while they are read:
# screenshots are taken until every region with a MIN above 0 is within its bounds, and the
# regions with MIN 0 (where nothing may be) are then read on that same screenshot.
expect_regions() {
  local seconds="${regionseconds:-$deadline}"
  local picture="$1" condition="$2" what="$3" limit=$((SECONDS + seconds)) rule values held i
  shift 3
  local regions=() mins=() maxs=() x y w h lo hi own
  for rule in "$@"; do
    read -r x y w h lo hi own <<<"$rule"
    regions+=("$x $y $w $h $own")
    mins+=("$lo")
    maxs+=("$hi")
  done
  while :; do
    # The game stands still while its screen is taken and read, and runs only a short while
    # between: however slow the reading, the moment it shows does not pass by unseen (a stall is
    # one short step in the game's time).
    hold_game
    shot "$picture"
    mapfile -t values < <(shares "$picture" "$condition" "${regions[@]}")
    held=1
    for i in "${!regions[@]}"; do
      absence "${mins[$i]}" || within "${values[$i]:-none}" "${mins[$i]}" "${maxs[$i]}" || held=0
    done
    release_game
    [ "$held" -eq 1 ] && break
    [ "$SECONDS" -lt "$limit" ] || break
    sleep "${regionslice:-0.1}"
  done
  for i in "${!regions[@]}"; do
    within "${values[$i]:-none}" "${mins[$i]}" "${maxs[$i]}" ||
      fail "$what: share ${values[$i]:-none} not within ${mins[$i]}..${maxs[$i]} in $picture at ${regions[$i]}$([ "$held" -eq 1 ] || echo ", the last screenshot after ${seconds}s")"
  done
}

# await_regions_for SECONDS SLICE SHOT CONDITION WHAT RULE...: expect_regions with a limit of its
# own (raised in proportion with the deadline, as await_share_for), letting the game run for
# SLICE seconds between two looks, for a moment that comes some seconds later.
await_regions_for() {
  local regionseconds=$(($1 * deadline / 30)) regionslice="$2"
  [ "$regionseconds" -ge "$1" ] || regionseconds="$1"
  shift 2
  expect_regions "$@"
}

# expect_picture PICTURE X Y W H CONDITION MIN MAX WHAT: a check of a picture that is no
# screenshot (it was made from a file and does not change), read once.
expect_picture() {
  local value
  value=$(share "$1" "$2" "$3" "$4" "$5" "$6")
  within "$value" "$7" "$8" || fail "$9: share $value not within $7..$8 in $1 at $2,$3 ${4}x$5"
}

# Colour conditions.
yellow='r>0.75&&g>0.75&&b<0.35'
red='r>0.75&&g<0.3&&b<0.3'
white='r>0.85&&g>0.85&&b>0.85'
# A blob, coloured or grey, is bright against the dark well.
blob='max(r,max(g,b))>0.45'
# The title's chosen entry, yellow or red.
highlight='max(r,g)>0.75&&b<0.35'
# The logo's jelly letters are strongly coloured.
colourful='max(r,max(g,b))-min(r,min(g,b))>0.45'

# within VALUE MIN MAX: true when MIN <= VALUE <= MAX.
within() {
  awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'
}

# changed SHOT1 SHOT2 X Y W H: the share (0 to 1) of the region's pixels that differ clearly
# between two screenshots; above 0 where something moves, such as particles.
changed() {
  /usr/bin/convert "$shots/$1.png" "$shots/$2.png" -crop "$5x$6+$3+$4" +repage \
    -compose difference -composite -channel R -fx '(max(r,max(g,b))>0.1)?1:0' -separate -format '%[fx:mean]' info:
}

# expect_changed SHOT1 SHOT2 X Y W H MIN MAX WHAT
# As expect_share: a change (MIN above 0) is waited for, taking SHOT2 anew until it is within
# MIN..MAX of SHOT1 or the deadline passes; "no change" (MIN 0) reads SHOT2 as it stands, after a
# check that waited for that screen (or on two pictures that are no screenshots).
expect_changed() {
  local limit=$((SECONDS + deadline)) value
  if absence "$7"; then
    [ -f "$shots/$2.png" ] || fail "$9: no screenshot $2 to look at; check first what the screen shows then"
    value=$(changed "$1" "$2" "$3" "$4" "$5" "$6")
    within "$value" "$7" "$8" || fail "$9: changed share $value not within $7..$8 between $1 and $2 at $3,$4 ${5}x$6"
    return 0
  fi
  while :; do
    shot "$2"
    value=$(changed "$1" "$2" "$3" "$4" "$5" "$6")
    within "$value" "$7" "$8" && return 0
    [ "$SECONDS" -lt "$limit" ] ||
      fail "$9: changed share $value not within $7..$8 between $1 and $2 at $3,$4 ${5}x$6, the last screenshot after ${deadline}s"
    sleep 0.1
  done
}

# await_length FILE BYTES WHAT: waits until a file the game writes (a sound capture) has grown
# to BYTES.
await_length() {
  long_enough() { [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -ge "$2" ]; }
  await long_enough "$1" "$2" ||
    fail "$3: $1 holds $(stat -c %s "$1" 2>/dev/null || echo 0) bytes after ${deadline}s, not $2"
}
