#!/usr/bin/env bash
# A player's build: without GoogleTest and Google Benchmark (tools/deps.sh play installs neither)
# the project still configures, with the game and its data tree but no test and no benchmark.
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# As if neither library were installed.
cmake -S "$source_dir" -B "$scratch" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$scratch/configure.log" 2>&1 || {
  cat "$scratch/configure.log"
  fail "the project does not configure without GoogleTest and Google Benchmark"
}
grep -q 'GoogleTest not found: the tests are not built' "$scratch/configure.log" || fail "no word on the tests"
grep -q 'Google Benchmark not found: the benchmarks are not built' "$scratch/configure.log" ||
  fail "no word on the benchmarks"

targets=$(ninja -C "$scratch" -t targets all | sed -n 's/^\([A-Za-z0-9_]*\): phony$/\1/p' | sort -u)
for wanted in wobblix wobblix_assets; do
  grep -qx "$wanted" <<<"$targets" || fail "no target $wanted"
done
left=$(grep -E 'test|bench' <<<"$targets" || true)
[ -z "$left" ] || fail "test or benchmark targets without their libraries: $(echo $left)"
count=$(cd "$scratch" && ctest -N 2>/dev/null | sed -n 's/^Total Tests: //p')
[ "${count:-0}" -eq 0 ] || fail "$count tests registered without GoogleTest"
echo "PASS"
