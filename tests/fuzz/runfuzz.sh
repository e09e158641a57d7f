#!/usr/bin/env bash
# Runs one fuzz target: "corpus" replays the committed seeds and crash inputs once each; "fresh N"
# tries N new inputs from them with a fixed seed; "long SECONDS" searches for that long.
# New inputs and anything that breaks go to the work folder, never into the source tree.
set -euo pipefail
# A target may change its working folder, so every path is made absolute.
target=$(realpath "$1") source=$(realpath "$2") name=$3 work=$(realpath -m "$4") max_len=$5 mode=$6
seeds=$source/corpus/$name
crashes=$source/crashes/$name
mkdir -p "$work/found" "$work/artifacts"
# The file targets write and sync a few files per input: in memory that costs next to nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
options=(-max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/artifacts/")
# The words of the format, where the target has them, help the mutations along.
[ -f "$source/$name.dict" ] && options+=(-dict="$source/$name.dict")
dirs=("$seeds")
[ -d "$crashes" ] && dirs+=("$crashes")

case $mode in
  corpus)
    # Given files rather than folders, libFuzzer runs each once and stops.
    mapfile -t files < <(find "${dirs[@]}" -type f | sort)
    exec "$target" "${options[@]}" "${files[@]}"
    ;;
  fresh)
    rm -rf "$work/found" && mkdir -p "$work/found"
    count=$(find "${dirs[@]}" -type f | wc -l)
    # -runs counts the seeds too. The time bound only guards a very busy machine.
    exec "$target" "${options[@]}" -seed=1 -runs=$((count + $7)) -max_total_time=60 \
      "$work/found" "${dirs[@]}"
    ;;
  long)
    exec "$target" "${options[@]}" -max_total_time="$7" -print_final_stats=1 \
      "$work/found" "${dirs[@]}"
    ;;
esac
echo "usage: runfuzz.sh TARGET SOURCE NAME WORK MAX_LEN corpus|fresh N|long SECONDS" >&2
exit 2
