#!/usr/bin/env bash
# Installs what is missing, builds the game with its data tree, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target wobblix
exec build/bin/wobblix "$@"
