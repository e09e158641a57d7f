#!/usr/bin/env bash
# Runs test labels of an existing build (default: end to end and render) while busy loops, three
# per core, keep every core loaded, as on a machine that is compiling beside the tests.
#   bash tools/test-under-load.sh [-n RUNS] [-b BUILD] [LABEL...]
# Each run gets an X server of its own (tools/withdisplay.sh); the result of every run is listed
# at the end, and the exit code is non-zero when any run failed.
set -uo pipefail
cd "$(dirname "$0")/.."

runs=1
builddir=build
while getopts "n:b:" opt; do
  case "$opt" in
    n) runs="$OPTARG" ;;
    b) builddir="$OPTARG" ;;
    *)
      echo "usage: $0 [-n RUNS] [-b BUILD] [LABEL...]" >&2
      exit 2
      ;;
  esac
done
shift $((OPTIND - 1))
labels=("$@")
((${#labels[@]})) || labels=(e2e render)
pattern=$(IFS='|'; echo "^(${labels[*]})\$")

[ -f "$builddir/CTestTestfile.cmake" ] || {
  echo "no tests in $builddir: build first (bash tools/test.sh, or the README's build commands)" >&2
  exit 2
}

export SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: WOBBLIX_NO_MSGBOX=1

cores=$(nproc)
busy=()
stopbusy() {
  ((${#busy[@]})) && kill "${busy[@]}" 2>/dev/null
  wait "${busy[@]}" 2>/dev/null
  busy=()
}
trap stopbusy EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for _ in $(seq $((cores * 3))); do
  (while :; do :; done) &
  busy+=($!)
done
echo "load: ${#busy[@]} busy loops on $cores cores (PIDs ${busy[*]})"

results=()
failures=0
for run in $(seq "$runs"); do
  echo "=== run $run of $runs: labels ${labels[*]}"
  start=$SECONDS
  status=0
  bash tools/withdisplay.sh ctest --test-dir "$builddir" --no-tests=error --output-on-failure -j "$cores" -L "$pattern" || status=$?
  read -r load1 _ </proc/loadavg
  if [ "$status" -eq 0 ]; then
    verdict=pass
  else
    verdict=FAIL
    failures=$((failures + 1))
  fi
  results+=("$(printf 'run %d: %s in %d s, load %s' "$run" "$verdict" $((SECONDS - start)) "$load1")")
  echo "=== ${results[-1]}"
done

stopbusy
echo "=== under load (${labels[*]}):"
printf '  %s\n' "${results[@]}"
[ "$failures" -eq 0 ]
