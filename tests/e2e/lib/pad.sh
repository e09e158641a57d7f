# Shared by the scripts that play with a game controller or read the pair's moves: the tests'
# copy of the game, SDL's virtual controller through its pipe, and the game's log of moves.
# Sourced after game.sh.

# The pipe and the move log are read only by the tests' copy of the game, run beside the
# private data tree.
cp "$testbin/wobblix_testhooks" "$game/"
exe="$game/wobblix_testhooks"
padpipe="$game/pad"
mkfifo "$padpipe"
# Every move of the pair, one line each as it is made: "MS MOVE COLUMN", ms since the game
# started, left/right/down/drop/turn/turnback, the pair's column (0 to 17) after it.
moves="$game/moves.log"

# start_pad_game [VAR=value ...]: start_game with the controller's pipe and a fresh move log;
# the pipe is then open for pad (the game opens its end with its window).
# SDL drops a controller's presses while it thinks no window has the keyboard; without a
# window manager the X server's focus is not to be relied on, and focus is not under test here.
start_pad_game() {
  : >"$moves"
  exec 4>&-
  start_game WOBBLIX_TESTPAD="$padpipe" WOBBLIX_MOVELOG="$moves" SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1 "$@"
  exec 4>"$padpipe"
}

# pad COMMAND...: one line to the virtual controller each (plug, unplug, press B, release B,
# stick X Y).
# A game that ended closed the pipe: the write then fails, rather than the script vanishing
# by SIGPIPE.
trap '' PIPE
pad() {
  local line
  for line in "$@"; do
    echo "$line" >&4 2>/dev/null || fail "'$line' not sent: the game no longer reads its controller's pipe"
  done
}

# press BUTTON...: each pressed for a moment and let go, as tap does with a key.
press() {
  local b
  for b in "$@"; do
    pad "press $b"
    sleep 0.07
    pad "release $b"
  done
}

# press_each BUTTON...: each pressed, and read by the game before the next (await_frames).
press_each() {
  local b
  for b in "$@"; do
    press "$b"
    await_frames
  done
}

# plug_pad: plugs the controller in and waits until the game has read its events since: the
# game opens the controller when it next reads its events, after it read the plug from the
# pipe, and presses before that are lost. On a screen that moves (the title), frames drawn
# after the plug show that.
plug_pad() {
  pad plug
  await_frames
  await_frames
}

# movecount: how many moves the log holds so far.
movecount() { wc -l <"$moves"; }

# moves_after N: the log's moves after its first N, as "MOVE COLUMN" lines.
moves_after() { awk -v from="$1" 'NR > from { print $2, $3 }' "$moves"; }

# await_move N MOVE COLUMN WHAT: waits until a move "MOVE COLUMN" is logged after the first N;
# COLUMN "any" takes the move at any column.
await_move() {
  logged() {
    awk -v from="$1" -v m="$2" -v c="$3" 'NR > from && $2 == m && (c == "any" || $3 == c) { f = 1 } END { exit !f }' "$moves"
  }
  await logged "$1" "$2" "$3" ||
    fail "$4: no '$2 $3' in the move log after ${deadline}s; after move $1 it holds: $(moves_after "$1" | tr '\n' ';')"
}

# column N MIN MAX: a rule for expect_regions on column N (0 to 17) of the well, where the pair
# falls while the checks run: whole columns hold nothing else until it lands (one blob and its
# small shadow on the floor cover about 0.035 of one).
column() { echo "$((21 + 32 * $1)) 28 32 544 $2 $3"; }

# await_new_pair SHOT WHAT: a new pair falling in columns 8 and 9.
await_new_pair() {
  expect_regions "$1" "$blob" "$2" "$(column 8 0.02 0.05)" "$(column 9 0.02 0.05)"
}
