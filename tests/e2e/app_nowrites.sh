#!/usr/bin/env bash
# Where the game must not write. A start with no display fails with a message and leaves no file
# or folder behind, from a portable copy or from an install with a fresh home; an install the
# player owns (cmake --install --prefix ~/.local, as the README suggests) keeps the bytes of its
# data folder: a hand-edited key file and a stale leftover of a portable copy's tidying stay.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

build="$(dirname "$runtime")"

# snapshot FOLDER: every entry with its kind, mode, owner and size, then every file's checksum;
# two snapshots differ exactly where something was made, removed or written.
snapshot() {
  (
    cd "$1"
    find . -printf '%p %y %m %u %s\n' | sort
    find . -type f -print0 | sort -z | xargs -0 -r sha256sum
  )
}
# expect_same WHAT BEFORE AFTER
expect_same() {
  [ "$2" = "$3" ] || fail "$1 changed: $(diff <(echo "$2") <(echo "$3") | grep '^[<>]' | head -n 8 | tr '\n' ' ')"
}

# An X display number with no server behind it, so nothing depends on one being free by chance.
nodisplay() {
  local n=$((500 + RANDOM % 400))
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo ":$n"
}
baddisplay=$(nodisplay)

# Root passes every permission check: the player is nobody then, so that a write the game tried
# would succeed and show.
if [ "$(id -u)" -eq 0 ]; then
  asplayer=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  owner=nobody:nogroup
else
  asplayer=()
  owner=$(id -un)
fi
chmod a+rx "$game"

# failed_start WHAT EXE HOME [VAR=value ...]: a start as the player that must fail for want of a
# display, with a non-zero exit and a message that says so.
failed_start() {
  local what="$1" program="$2" home="$3" status=0
  shift 3
  "${asplayer[@]}" env -i HOME="$home" PATH=/usr/bin:/bin SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    DBUS_SESSION_BUS_ADDRESS=disabled: WOBBLIX_NO_MSGBOX=1 "$@" timeout -k 5 60 "$program" >"$log" 2>&1 ||
    status=$?
  [ "$status" -ne 0 ] || fail "$what: the start without a display ended with 0"
  [ "$status" -ne 124 ] && [ "$status" -ne 137 ] || fail "$what: the start without a display hung"
  grep -qi 'display' "$log" || fail "$what: no message about the display"
}

# played_start EXE HOME SETTINGS [LINE]: a start as the player with the test's display, to the title,
# then Escape. The settings file SETTINGS appearing (holding LINE, when given) is the sign that
# the start went past the window.
played_start() {
  local settings="$3" line="${4:-}"
  exe="$1"
  "${asplayer[@]}" env -i HOME="$2" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" SDL_VIDEODRIVER=x11 \
    SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: WOBBLIX_NO_MSGBOX=1 timeout -k 5 240 "$exe" >"$log" 2>&1 &
  pid=$!
  find_window
  await_share title 250 252 140 30 "$yellow" 0.05 1 "the title with New Game highlighted"
  settled() { [ -f "$settings" ] && { [ -z "$line" ] || grep -qx "$line" "$settings"; }; }
  for _ in $(seq 300); do settled && break; sleep 0.1; done
  settled || fail "no settings file $settings ${line:+with '$line' }after the window opened"
  tap Escape
  wait_exit
  [ "$status" -eq 0 ] || fail "$exe ended with $status"
}

# --- A portable copy: the data tree beside the game, with the player's own untidy settings and
# scores and what killed writes left (a hand-edited key file too, as a portable copy has them).
portable="$game/portable"
mkdir -p "$portable"
cp -r "$runtime"/wobblix "$runtime"/tex "$runtime"/gfx "$runtime"/snd "$runtime"/mus "$portable"/
printf '# my settings\nmusic=0\n  fullscreen = 0   # windowed\n' >"$portable/qzconfig.ini"
printf 'name0=me\npoints0 = 50\n' >"$portable/scores.fil"
for stale in .qzconfig.ini.Ab3dE5 .scores.fil.Ab3dE5 gfx/.menu.prt.Ab3dE5 gfx/pe/.menu_haze.pe.Ab3dE5; do
  echo half >"$portable/$stale"
done
printf '# a warmer haze\n' >>"$portable/gfx/pe/menu_haze.pe"
portablehome="$game/portablehome"
mkdir -p "$portablehome"
chown -R "$owner" "$portable" "$portablehome"
both() { snapshot "$portable" && snapshot "$portablehome"; }
before=$(both)
failed_start "portable, DISPLAY unset" "$portable/wobblix" "$portablehome"
expect_same "portable, DISPLAY unset" "$before" "$(both)"
failed_start "portable, a display with no server" "$portable/wobblix" "$portablehome" DISPLAY="$baddisplay"
expect_same "portable, a display with no server" "$before" "$(both)"
# Its own folder is the portable copy's to write: a start tidies the key file and the settings
# and clears what killed writes left.
played_start "$portable/wobblix" "$portablehome" "$portable/qzconfig.ini" 'music = 0'
grep -q '^#' "$portable/gfx/pe/menu_haze.pe" && fail "the portable copy's key file was not tidied"
for stale in .qzconfig.ini.Ab3dE5 .scores.fil.Ab3dE5 gfx/.menu.prt.Ab3dE5 gfx/pe/.menu_haze.pe.Ab3dE5; do
  [ -e "$portable/$stale" ] && fail "the portable copy kept its stale $stale"
done
[ -z "$(ls -A "$portablehome")" ] || fail "the portable copy wrote into the home folder: $(ls -A "$portablehome")"

# --- An install the player owns, in a fresh home: no settings, scores or folders of the player's.
home="$game/home"
prefix="$home/.local"
exe="$prefix/games/wobblix"
datadir="$prefix/share/games/wobblix"
cmake --install "$build" --prefix "$prefix" >"$game/install.log" 2>&1 || {
  cat "$game/install.log"
  fail "cmake --install failed"
}
keyfile="$datadir/gfx/pe/menu_haze.pe"
[ -f "$keyfile" ] || fail "no $keyfile in the install"
# Edited by hand: a comment and untidy spacing, which the tidy form would drop.
{
  echo "# warmer, by me"
  sed 's/ = /=/' "$keyfile"
} >"$game/edited.pe"
cp "$game/edited.pe" "$keyfile"
echo half >"$datadir/gfx/.menu.prt.Ab3dE5"
chown -R "$owner" "$home"
before=$(snapshot "$home")
failed_start "installed, DISPLAY unset" "$exe" "$home"
expect_same "installed, DISPLAY unset" "$before" "$(snapshot "$home")"
failed_start "installed, a display with no server, XDG folders named" "$exe" "$home" DISPLAY="$baddisplay" \
  XDG_CONFIG_HOME="$home/xdgconfig" XDG_DATA_HOME="$home/xdgdata"
expect_same "installed, a display with no server, XDG folders named" "$before" "$(snapshot "$home")"

# --- The same install started for real: the title, then Escape. The player's own files appear
# (the sign that the start went past the window), the data folder keeps every byte.
data_before=$(snapshot "$datadir")
played_start "$exe" "$home" "$home/.config/wobblix/qzconfig.ini"
[ -f "$home/.local/share/wobblix/scores.fil" ] || fail "no scores.fil in the player's folder"
expect_same "the owned install's data folder" "$data_before" "$(snapshot "$datadir")"
cmp -s "$game/edited.pe" "$keyfile" || fail "the hand-edited key file was rewritten: $(head -n 3 "$keyfile" | tr '\n' ' ')"
# A build with the debug log (-DWOBBLIX_LOGGING=ON) keeps every line of it beside the scores, the
# field's too; the data folder has none (its snapshot above).
if grep -qx 'WOBBLIX_LOGGING:BOOL=ON' "$build/CMakeCache.txt"; then
  debuglog="$home/.local/share/wobblix/debug.txt"
  grep -q '^wobbmain: ' "$debuglog" || fail "no application lines in $debuglog"
  grep -q '^gamefield: ' "$debuglog" || fail "no field lines in $debuglog"
fi
echo "PASS"
