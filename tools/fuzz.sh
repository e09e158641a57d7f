#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and searches with each in turn; by default
# for an hour in all. Usage: tools/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-3600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(tga configfile hscore preset replay)

bash tools/deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWOBBLIX_FUZZ=ON -DWOBBLIX_UNIT_ONLY=ON -DWOBBLIX_TESTS=OFF -DWOBBLIX_BENCHMARKS=OFF
cmake --build build-fuzz -j "$(nproc)"

each=$((seconds / ${#targets[@]}))
status=0
for name in "${targets[@]}"; do
  max_len=$(sed -n "s/^wobblix_fuzz_target($name \([0-9]*\).*/\1/p" tests/fuzz/CMakeLists.txt)
  echo "== $name for $each s"
  bash tests/fuzz/runfuzz.sh "build-fuzz/tests/fuzz/fuzz_$name" tests/fuzz "$name" \
    "build-fuzz/tests/fuzz/$name" "${max_len:-4096}" long "$each" || status=1
done
echo "New inputs: build-fuzz/tests/fuzz/*/found/; inputs that broke a promise: build-fuzz/tests/fuzz/*/artifacts/"
exit $status
