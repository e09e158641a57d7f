#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under one X server;
# then builds the unit tests with AddressSanitizer and UBSan and runs them, and the fuzz targets
# with clang and gives each a short run; last, checks the house style.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh test

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"

# Every automated run: no sound device needed, no dbus, no blocking message box.
export SDL_AUDIODRIVER=dummy
export DBUS_SESSION_BUS_ADDRESS=disabled:
export WOBBLIX_NO_MSGBOX=1

xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" \
  ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DWOBBLIX_SANITIZE=ON -DWOBBLIX_UNIT_ONLY=ON -DWOBBLIX_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L unit

# The fuzz targets (clang, libFuzzer): every committed seed and past crash once, then a short
# fresh search. The long search is tools/fuzz.sh (docs/fuzzing.md).
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWOBBLIX_FUZZ=ON -DWOBBLIX_UNIT_ONLY=ON -DWOBBLIX_TESTS=OFF -DWOBBLIX_BENCHMARKS=OFF
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L fuzz

# The house style (docs/style.md): clang-format's layout and clang-tidy's checks.
bash tools/style.sh
