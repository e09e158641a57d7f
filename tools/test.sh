#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under an X server of its own; then builds
# the unit tests and the game with AddressSanitizer and UBSan, runs the tests and plays a short
# game, and runs the fuzz targets with clang; last, checks the house style.
# Every step runs even when an earlier one failed; the failing steps are listed at the end.
set -uo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
failed=()
timings=()

# step NAME COMMAND...: runs one step, notes its time and whether it failed.
step() {
  local name="$1" start=$SECONDS status=0
  shift
  echo "=== $name"
  "$@" || status=$?
  timings+=("$(printf '%5d s  %s' $((SECONDS - start)) "$name")")
  if [ "$status" -ne 0 ]; then
    echo "=== $name: FAILED (exit $status)"
    failed+=("$name")
  fi
}

# Every automated run: no sound device needed, no dbus, no blocking message box.
export SDL_AUDIODRIVER=dummy
export DBUS_SESSION_BUS_ADDRESS=disabled:
export WOBBLIX_NO_MSGBOX=1

# sanitized COMMAND...: any sanitizer report fails the command; leaks of the system's libraries
# are suppressed by name (tools/lsan.supp). Exit code 23 tells a report from a plain failure.
sanitized() {
  LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=23 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=23 "$@"
}

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build -j "$jobs"
}

# The sanitizer build: the library, the unit tests, and the game with its data tree.
build_asan() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DWOBBLIX_SANITIZE=ON -DWOBBLIX_UNIT_ONLY=ON -DWOBBLIX_UNIT_GAME=ON -DWOBBLIX_BENCHMARKS=OFF &&
    cmake --build build-asan -j "$jobs"
}

# The fuzz targets (clang, libFuzzer): every committed seed and past crash once, then a short
# fresh search. The long search is tools/fuzz.sh (docs/fuzzing.md).
build_fuzz() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWOBBLIX_FUZZ=ON -DWOBBLIX_UNIT_ONLY=ON -DWOBBLIX_TESTS=OFF -DWOBBLIX_BENCHMARKS=OFF &&
    cmake --build build-fuzz -j "$jobs"
}

step "packages" bash tools/deps.sh test
step "build" build
# Render tests share this server; the end-to-end scripts start their own.
step "tests" bash tools/withdisplay.sh ctest --test-dir build --no-tests=error --output-on-failure -j "$jobs"
step "sanitizer build" build_asan
step "sanitizer unit tests" sanitized ctest --test-dir build-asan --no-tests=error --output-on-failure -j "$jobs" -L unit
step "sanitizer game" sanitized bash tests/sanitize/game_play.sh build-asan/bin
step "fuzz build" build_fuzz
step "fuzz targets" ctest --test-dir build-fuzz --no-tests=error --output-on-failure -j "$jobs" -L fuzz
# The house style (docs/style.md): clang-format's layout and clang-tidy's checks.
step "style" bash tools/style.sh

echo
echo "=== time per step"
printf '%s\n' "${timings[@]}"
if ((${#failed[@]})); then
  echo "=== FAILED: ${#failed[@]} step(s):"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "=== all steps passed"
