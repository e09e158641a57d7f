#!/usr/bin/env bash
# Installs the Debian packages that building and playing (set "play") or also testing
# (set "test", the default) need; only what is missing.
set -euo pipefail

# Building the game and its data tree, and running it.
play=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev
  libgl-dev libgl1-mesa-dri libegl-mesa0 libx11-dev
  libvorbis-dev libfreetype-dev zlib1g-dev fonts-dejavu-core
)
# The tests and benchmarks: their libraries, the headless X server and its tools (xset reads
# its key repeat), the checkers of the installed desktop entry, metainfo, manual page and SVG
# icon, and clang with libFuzzer for the fuzz targets, and the house style's formatter and checker.
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
  desktop-file-utils appstream groff-base librsvg2-bin
  clang libclang-rt-14-dev clang-format clang-tidy
)

case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *)
    echo "usage: $0 [play|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
