# Shared by the end-to-end scripts: a private copy of the game, keys, screenshots and pixel checks.
# Sourced with the runtime folder (build/bin) as $1.

runtime="$1"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: WOBBLIX_NO_MSGBOX=1

# Each script gets an X server of its own: tests run side by side, and every new window
# takes the keyboard and covers the screen that the screenshots read. It does not reset when the
# last client leaves: a game started right after another could find it busy resetting.
xvfbdisplay=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${WOBBLIX_SCREEN:-800x600x24}" -nolisten tcp -noreset 3>"$xvfbdisplay" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$xvfbdisplay" ] && break; sleep 0.05; done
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

fail() {
  echo "FAIL: $*"
  echo "--- game output"
  cat "$log" 2>/dev/null || true
  echo "--- screenshots in $shots (kept when WOBBLIX_SHOTS is set)"
  exit 1
}

# start_game [VAR=value ...]: runs the copy and waits for its window and first frames.
start_game() {
  env "$@" timeout -k 5 240 "$exe" >"$log" 2>&1 &
  pid=$!
  find_window
  sleep 1
}

# find_window [OLD]: the game's own window; with OLD, a new one other than that (a display
# switch closes the window and opens another).
find_window() {
  local old="${1:-}"
  local gamepid=
  for _ in $(seq 100); do
    gamepid=$(pgrep -f "^$exe" | head -n 1) && break
    sleep 0.1
  done
  [ -n "$gamepid" ] || fail "the game did not start"
  # A search can trip over a window that vanishes meanwhile (a display switch): ask again.
  wid=
  for _ in $(seq 50); do
    wid=$(xdotool search --all --pid "$gamepid" --name '^Wobblix' 2>/dev/null | grep -vx "${old:-none}" | head -n 1) || true
    [ -n "$wid" ] && break
    sleep 0.2
  done
  [ -n "$wid" ] || fail "no window"
  xdotool windowfocus "$wid" 2>/dev/null || true
}

# wait_exit: waits for the game to end by itself; its exit code is then in $status.
wait_exit() {
  status=0
  wait "$pid" || status=$?
  pid=
}

# tap KEY...: each key held for a moment, as a player's finger does. Real key events, as a
# keyboard makes them, go to the window with the focus: the game's, on this private server.
tap() {
  local k
  for k in "$@"; do
    xdotool keydown "$k" sleep 0.07 keyup "$k" sleep 0.07
  done
}

# switch_display: F1, whose window is gone before the key is let go; then the new window.
switch_display() {
  local old="$wid"
  tap F1
  find_window "$old"
}

# shot NAME: a screenshot of the whole 800 x 600 screen.
shot() {
  sleep 0.3
  /usr/bin/import -window root "$shots/$1.png" || fail "screenshot $1"
}

# share SHOT X Y W H CONDITION: the share (0 to 1) of the region's pixels meeting an fx condition
# on r, g, b (0 to 1), e.g. 'r>0.8&&g>0.8&&b<0.3' for yellow.
share() {
  /usr/bin/convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -fx "($6)?1:0" -format '%[fx:mean]' info:
}

# expect_share SHOT X Y W H CONDITION MIN MAX WHAT
expect_share() {
  local value
  value=$(share "$1" "$2" "$3" "$4" "$5" "$6")
  awk -v v="$value" -v lo="$7" -v hi="$8" 'BEGIN { exit !(v >= lo && v <= hi) }' ||
    fail "$9: share $value not within $7..$8 in $1 at $2,$3 ${4}x$5"
}

# await_share SHOT X Y W H CONDITION MIN MAX WHAT: as expect_share, but waits up to ten seconds
# for the screen to get there (a new window loads every picture again before it draws).
await_share() {
  local value
  for _ in $(seq 20); do
    shot "$1"
    value=$(share "$1" "$2" "$3" "$4" "$5" "$6")
    awk -v v="$value" -v lo="$7" -v hi="$8" 'BEGIN { exit !(v >= lo && v <= hi) }' && return 0
    sleep 0.2
  done
  fail "$9: share $value not within $7..$8 in $1 at $2,$3 ${4}x$5"
}

# Colour conditions.
yellow='r>0.75&&g>0.75&&b<0.35'
red='r>0.75&&g<0.3&&b<0.3'
white='r>0.85&&g>0.85&&b>0.85'
# A blob, coloured or grey, is bright against the dark well.
blob='max(r,max(g,b))>0.45'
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
    -compose difference -composite -fx '(max(r,max(g,b))>0.1)?1:0' -format '%[fx:mean]' info:
}

# expect_changed SHOT1 SHOT2 X Y W H MIN MAX WHAT
expect_changed() {
  local value
  value=$(changed "$1" "$2" "$3" "$4" "$5" "$6")
  within "$value" "$7" "$8" || fail "$9: changed share $value not within $7..$8 between $1 and $2 at $3,$4 ${5}x$6"
}

# await_share_for SECONDS SHOT X Y W H CONDITION MIN MAX WHAT: as await_share, with a limit of
# its own, for screens that come in their own time (the tutorial's steps).
await_share_for() {
  local limit=$((SECONDS + $1)) value
  shift
  while :; do
    shot "$1"
    value=$(share "$1" "$2" "$3" "$4" "$5" "$6")
    within "$value" "$7" "$8" && return 0
    [ "$SECONDS" -lt "$limit" ] || fail "$9: share $value not within $7..$8 in $1 at $2,$3 ${4}x$5"
  done
}
