#!/usr/bin/env bash
# Checks the house style of our own sources: clang-format's layout and clang-tidy's checks.
# --fix formats every file in place instead. Needs build/compile_commands.json for clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/fuzz/corpus/')

if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi

status=0
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "style: files above are not formatted; run: bash tools/style.sh --fix" >&2
  status=1
fi

if [ -f build/compile_commands.json ]; then
  # The game's own code, as the build compiles it; tests and tools are held to the layout only.
  mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep -E '^(app|engine|game|particles|persist|platform|services)/.*\.cpp$' |
    while read -r f; do grep -q "\"file\": \"$PWD/$f\"" build/compile_commands.json && echo "$f"; done)
  # Bugprone and performance findings are errors to clang-tidy; a function over the complexity
  # limit is a warning there, and fails the check here.
  if ! printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -n 8 clang-tidy -p build --quiet 2>/dev/null \
      > build/clang-tidy.log; then
    status=1
  fi
  grep -E 'warning:|error:' build/clang-tidy.log || true
  if grep -q '\[readability-function-cognitive-complexity' build/clang-tidy.log; then
    echo "style: functions above are over the complexity limit; split them" >&2
    status=1
  fi
else
  echo "style: build/compile_commands.json missing; configure first (tools/test.sh does)" >&2
  status=1
fi
exit "$status"
