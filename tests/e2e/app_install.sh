#!/usr/bin/env bash
# The installed game as a player has it: the files of an install into a scratch prefix and
# their checks (desktop entry, metainfo, manual page, icons); then, as an ordinary user with a
# fresh home and the install read-only, a seeded game to a listed result that lands in the
# per-user folders, and a restart that shows it in the list.
set -euo pipefail
source "$(dirname "$0")/lib/game.sh" "$1"

build="$(dirname "$runtime")"
prefix="$game/prefix"
exe="$prefix/games/wobblix"
datadir="$prefix/share/games/wobblix"
home="$game/home"
name="INSTALLED GAME 2026X"

# --- The install.
cmake --install "$build" --prefix "$prefix" >"$game/install.log" 2>&1 || {
  cat "$game/install.log"
  fail "cmake --install failed"
}

# Outside the data tree exactly these files, and so no tool, test or benchmark.
sizes="16 22 24 32 48 64 128 256"
expected=$(
  {
    echo games/wobblix
    echo share/applications/wobblix.desktop
    for s in $sizes; do echo "share/icons/hicolor/${s}x$s/apps/wobblix.png"; done
    echo share/icons/hicolor/scalable/apps/wobblix.svg
    echo share/metainfo/wobblix.metainfo.xml
    echo share/man/man6/wobblix.6
    echo share/doc/wobblix/readme.txt
    echo share/doc/wobblix/LICENSE
  } | sort
)
found=$(cd "$prefix" && find . \( -type f -o -type l \) ! -path './share/games/wobblix/*' | sed 's#^\./##' | sort)
[ "$found" = "$expected" ] || fail "installed files differ: $(diff <(echo "$expected") <(echo "$found") | tr '\n' ' ')"
[ -x "$exe" ] || fail "the game is not executable"
# The test hooks act on any path they are given: only the tests' copy of the game, never
# installed, reads them.
for hook in WOBBLIX_TESTPAD WOBBLIX_FRAMELOG WOBBLIX_MOVELOG; do
  for shipped in "$exe" "$runtime/wobblix"; do
    ! grep -q "$hook" "$shipped" || fail "$shipped reads $hook"
  done
  grep -q "$hook" "$testbin/wobblix_testhooks" || fail "the tests' copy does not read $hook"
done

# The data tree: every picture, sound and particle file of the build's tree, and nothing a
# game played from the build tree leaves beside it.
tree() { (cd "$1" && find tex gfx snd mus -type f ! -name '*.part' | sort); }
[ "$(tree "$datadir")" = "$(tree "$runtime")" ] ||
  fail "data tree differs from the build's: $(diff <(tree "$runtime") <(tree "$datadir") | tr '\n' ' ')"
[ -f "$datadir/tex/icon.tga" ] || fail "no window icon in the data tree"

# The desktop entry: valid, starting the installed game, matched to its window by class.
desktop="$prefix/share/applications/wobblix.desktop"
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
else
  echo "NOTE: desktop-file-validate missing (package desktop-file-utils); entry not validated"
fi
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "$exe" ] || fail "Exec is $(entry Exec), not $exe"
[ "$(entry Icon)" = wobblix ] || fail "Icon is $(entry Icon)"
[ "$(entry Categories)" = "Game;LogicGame;" ] || fail "Categories are $(entry Categories)"
[ "$(entry StartupWMClass)" = wobblix ] || fail "StartupWMClass is $(entry StartupWMClass)"
[ -n "$(entry Keywords)" ] || fail "no Keywords"

# The metainfo. Its id is the plain name, as the desktop entry's and the program's: we own no
# domain to make a reverse-domain id of, so that one hint is taken as information.
metainfo="$prefix/share/metainfo/wobblix.metainfo.xml"
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo" 2>&1) ||
    fail "appstreamcli validate: $out"
else
  echo "NOTE: appstreamcli missing (package appstream); metainfo not validated"
fi
grep -q '<launchable type="desktop-id">wobblix.desktop</launchable>' "$metainfo" || fail "metainfo names no launcher"

# The manual page formats without a warning.
if command -v groff >/dev/null; then
  out=$(groff -man -ww -z "$prefix/share/man/man6/wobblix.6" 2>&1)
  [ -z "$out" ] || fail "groff: $out"
else
  echo "NOTE: groff missing (package groff-base); manual page not checked"
fi
grep -q 'B \\-\\-windowed' "$prefix/share/man/man6/wobblix.6" || fail "the manual page names no options"

# The icons: square pictures of their sizes with transparent corners and the four blobs, red,
# yellow, blue and red, in their quarters; the SVG draws the same icon.
for s in $sizes; do
  png="$prefix/share/icons/hicolor/${s}x$s/apps/wobblix.png"
  [ "$(/usr/bin/identify -format '%m %w %h' "$png")" = "PNG $s $s" ] || fail "icon $png is not a ${s}x$s PNG"
  cp "$png" "$shots/icon$s.png"
done
rsvg-convert -w 128 -h 128 "$prefix/share/icons/hicolor/scalable/apps/wobblix.svg" -o "$shots/iconsvg.png" ||
  fail "the SVG icon does not render"
redblob='r>0.6&&g<0.45&&b<0.45'
yellowblob='r>0.6&&g>0.55&&b<0.4'
blueblob='b>0.6&&r<0.45'
for icon in icon16 icon32 icon48 icon256 iconsvg; do
  s=$(/usr/bin/identify -format '%w' "$shots/$icon.png")
  # Boxes of an eighth of the icon on the blobs' centres, at 30 % and 70 % of its width.
  w=$((s / 8)) near=$(((3 * s - 5 * s / 8 + 5) / 10)) far=$(((7 * s - 5 * s / 8 + 5) / 10))
  # share() reads colours only; a corner's alpha is read apart.
  corner=$(/usr/bin/convert "$shots/$icon.png" -crop 1x1+0+0 -format '%[fx:a]' info:)
  within "$corner" 0 0.05 || fail "$icon: the corner is not transparent ($corner)"
  expect_picture "$icon" "$near" "$near" "$w" "$w" "$redblob" 0.75 1 "$icon: red blob top left"
  expect_picture "$icon" "$far" "$near" "$w" "$w" "$yellowblob" 0.75 1 "$icon: yellow blob top right"
  expect_picture "$icon" "$near" "$far" "$w" "$w" "$blueblob" 0.75 1 "$icon: blue blob bottom left"
  expect_picture "$icon" "$far" "$far" "$w" "$w" "$redblob" 0.75 1 "$icon: red blob bottom right"
done
# The painted 128-pixel icon and the rendered SVG agree nearly everywhere.
cp "$prefix/share/icons/hicolor/128x128/apps/wobblix.png" "$shots/icon128.png"
/usr/bin/convert "$shots/icon128.png" -background black -alpha remove "$shots/icon128flat.png"
/usr/bin/convert "$shots/iconsvg.png" -background black -alpha remove "$shots/iconsvgflat.png"
expect_changed icon128flat iconsvgflat 0 0 128 128 0 0.08 "the SVG icon against the painted one"

# --- An ordinary user plays the read-only install with a fresh home.
chmod -R a+rX,a-w "$prefix"
chmod a+rx "$game"
mkdir -p "$home"
# Root passes every permission check: the player is nobody then.
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$home"
  asplayer=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  owner=nobody
else
  asplayer=()
  owner=$(id -un)
fi
# A read-only folder stops even its owner's rm.
trap 'chmod -R u+w "$prefix" 2>/dev/null; cleanup' EXIT
# Only what a desktop session gives a game: no XDG variables, so the defaults under HOME hold.
session=(HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  DBUS_SESSION_BUS_ADDRESS=disabled: WOBBLIX_NO_MSGBOX=1)
player() { "${asplayer[@]}" env -i "${session[@]}" "$@"; }
start_game() {
  # One simple command, so that $! is timeout's own PID (setpriv and env exec into it) and the
  # cleanup's kill reaches it and the game below it, never a shell in between.
  "${asplayer[@]}" env -i "${session[@]}" "$@" timeout -k 5 "$gamelimit" "$exe" >"$log" 2>&1 &
  pid=$!
  find_window
  await_first_frame
}
[ "$(player "$exe" --version)" = "Wobblix 1.1.2" ] || fail "the installed game does not tell its version"
# The player cannot change the install.
player touch "$datadir/tex/probe" 2>/dev/null && fail "the install is writable by the player"

# Seed 261 scores with its first two pairs; every pair dropped at once then fills the well.
start_game WOBBLIX_SEED=261
expect_share title 250 252 140 30 "$yellow" 0.05 1 "the title with New Game highlighted"
# The window carries the icon and the class the desktop entry names.
xprop -id "$wid" WM_CLASS | grep -q '= "wobblix", "wobblix"' || fail "window class: $(xprop -id "$wid" WM_CLASS)"
# _NET_WM_ICON: width, height, then one ARGB number a pixel, rows from the top. The middle of
# the blob in the upper left quarter is red, of the one in the lower left blue.
xprop -id "$wid" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON | sed 's/^_NET_WM_ICON = //' | tr -d ' ' |
  tr ',' '\n' >"$game/icon.txt"
[ "$(sed -n 1,2p "$game/icon.txt" | tr '\n' ' ')" = "64 64 " ] ||
  fail "the window has no 64 x 64 icon: $(head -c 80 "$game/icon.txt" | tr '\n' ' ')"
# pixel X Y: "r g b a" of the window's icon.
pixel() {
  local v
  v=$(sed -n "$((3 + $2 * 64 + $1))p" "$game/icon.txt")
  echo "$(((v >> 16) & 255)) $(((v >> 8) & 255)) $((v & 255)) $(((v >> 24) & 255))"
}
read -r r g b a <<<"$(pixel 21 21)"
[ "$r" -gt 150 ] && [ "$g" -lt 110 ] && [ "$b" -lt 110 ] && [ "$a" -eq 255 ] || fail "icon: not red at 21,21: $r $g $b $a"
read -r r g b a <<<"$(pixel 21 46)"
[ "$b" -gt 150 ] && [ "$r" -lt 110 ] && [ "$a" -eq 255 ] || fail "icon: not blue at 21,46: $r $g $b $a"
read -r r g b a <<<"$(pixel 0 0)"
[ "$a" -eq 0 ] || fail "icon: the corner is not transparent: $r $g $b $a"
tap Return
expect_share play 277 0 64 28 "$blob" 0.2 1 "the preview pair of a new game"
# A drop pressed while the last one lands may come to nothing: the next try drops again.
for i in $(seq 60); do
  tap Up Up Up
  shot gameover
  within "$(share gameover 70 90 140 32 "$white")" 0.05 1 && break
  [ "$i" -lt 60 ] || fail "no GAMEOVER after 180 drops"
done
expect_share gameover 80 200 330 16 "$white" 0.05 1 "Congratulations, you are in the list!"
# The kept name "player" goes, the new one is typed.
type_name BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
tap_each BackSpace
type_name i n s t a l l e d
tap_each space
type_name g a m e
tap_each space
type_name 2 0 2 6 x
tap Return
expect_share list 70 50 60 32 "$white" 0.02 1 "the heading Pl. of the list"
expect_share list 290 115 170 21 "r>0.85" 0.03 1 "the new name in the first row"
# Enter returns to the title, Escape there ends the game.
tap Return
expect_share back 150 60 500 150 "$colourful" 0.15 1 "the title after the list"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "the game ended with $status"
if grep -qi 'cannot\|denied\|error' "$log"; then fail "the game complained"; fi

# Its result is in the player's data folder, the settings in the config folder, both private.
scores="$home/.local/share/wobblix/scores.fil"
[ -f "$scores" ] || fail "no scores.fil in \$XDG_DATA_HOME/wobblix: $(find "$home" | tr '\n' ' ')"
grep -qx "name0 = $name" "$scores" || fail "the name is not first in scores.fil: $(head -n 3 "$scores" | tr '\n' ' ')"
points=$(sed -n 's/^points0 = //p' "$scores")
[ "${points:-0}" -gt 0 ] || fail "no points for the entry"
[ -f "$home/.config/wobblix/qzconfig.ini" ] || fail "no qzconfig.ini in \$XDG_CONFIG_HOME/wobblix"
for folder in .config/wobblix .local/share/wobblix; do
  [ "$(stat -c '%U %a' "$home/$folder")" = "$owner 700" ] ||
    fail "$folder: $(stat -c '%U %a' "$home/$folder")"
done
echo "entered $points points as '$name'"

# --- A restart reads the list back: the name is drawn in the first row of the list.
start_game
expect_share restarted 250 252 140 30 "$yellow" 0.05 1 "the title after the restart"
menu_to 2
expect_share highscores 250 342 180 30 "$yellow" 0.05 1 "Highscores chosen"
tap Return
expect_share listagain 70 50 60 32 "$white" 0.02 1 "the heading Pl. of the list"
expect_share listagain 290 115 170 21 "r>0.85" 0.03 1 "the name in the first row"
expect_share listagain 290 136 170 21 "r>0.85" 0 0.002 "nothing long in the second row"
tap Escape
expect_share titleagain 150 60 500 150 "$colourful" 0.15 1 "the title after the list"
expect_share titleagain 250 342 180 30 "$yellow" 0.05 1 "the title with Highscores chosen"
tap Escape
wait_exit
[ "$status" -eq 0 ] || fail "the restarted game ended with $status"
grep -qx "name0 = $name" "$scores" || fail "the restart lost the entry"
echo "PASS"
