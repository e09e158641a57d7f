#!/usr/bin/env bash
# CPU use and frame times of the game beside two floors, all measured side by side in one run on a
# private X server: a loop of 74 plain quads, the bare loop (background picture), and the game on
# its title, in play at effect levels 1 and 2 (keys from xdotool), and paused. Each subject runs
# once per round; the order rotates from round to round, so a busy spell of the shared machine
# does not fall on one subject. Given a second build (say, of the previous commit), its subjects
# run in the same rounds, interleaved, and the table compares the two.
#
# Usage: bash tools/measure/frames.sh [BUILD-DIR] [SECONDS] [ROUNDS] [BASELINE-BUILD-DIR]
#        (default build, 20 s, 3 rounds, no baseline)
set -euo pipefail
build="${1:-build}"
seconds="${2:-20}"
rounds="${3:-3}"
baseline="${4:-}"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: WOBBLIX_NO_MSGBOX=1

work=$(mktemp -d)
copy() {  # copy BUILD-DIR NAME: the game and the loops beside a data tree of their own
  local bin
  bin="$(cd "$1/bin" && pwd)"
  mkdir -p "$work/$2"
  cp -r "$bin"/wobblix_bareloop "$bin"/tex "$bin"/gfx "$bin"/snd "$bin"/mus "$work/$2"/
  # Frame times come from the tests' copy of the game (the shipped one has no WOBBLIX_FRAMELOG);
  # a build from before that copy existed logs them from the game itself.
  if [ -x "$1/testbin/wobblix_testhooks" ]; then
    cp "$1/testbin/wobblix_testhooks" "$work/$2/wobblix"
  else
    cp "$bin/wobblix" "$work/$2/wobblix"
  fi
}
copy "$build" new
builds=(new)
if [ -n "$baseline" ]; then
  copy "$baseline" base
  builds=(base new)
fi
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
running=
finish() {
  [ -n "$running" ] && kill -9 "$running" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work" "$displayfile"
  true
}
trap finish EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$displayfile")"

key() { xdotool keydown "$1" sleep 0.07 keyup "$1"; }

# cputicks PID: user + system clock ticks the process has used so far.
cputicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# measure BUILD NAME: starts the subject, lets it settle, and records its CPU ticks over $seconds.
measure() {
  local dir="$work/$1" name="$2" pid before after
  rm -f "$work/frames.txt"
  # The settings file beside the game chooses the effect level.
  if [ "$name" = play2 ]; then echo "eyecandy = 2" >"$dir/qzconfig.ini"; else rm -f "$dir/qzconfig.ini"; fi
  case "$name" in
    plain) "$dir/wobblix_bareloop" $((seconds + 10)) --plain >/dev/null & ;;
    bare) "$dir/wobblix_bareloop" $((seconds + 10)) >/dev/null & ;;
    *) WOBBLIX_SEED=7 WOBBLIX_FRAMELOG="$work/frames.txt" "$dir/wobblix" --windowed >/dev/null 2>&1 & ;;
  esac
  pid=$!
  running=$pid
  sleep 2
  case "$name" in
    play | play2 | paused) key Return; sleep 1 ;;
  esac
  [ "$name" = paused ] && { key p; sleep 1; }
  before=$(cputicks "$pid")
  if [ "$name" = play ] || [ "$name" = play2 ]; then
    # A steady player: a move or a turn twice a second, a drop every two; a new game when one ends.
    local end=$((SECONDS + seconds)) moves=(Left Right space b Left Left Right Down) i=0
    while [ $SECONDS -lt $end ]; do
      key "${moves[$((i % ${#moves[@]}))]}"
      sleep 0.43
      [ $((i % 4)) -eq 3 ] && key Up
      i=$((i + 1))
      if [ $((i % 60)) -eq 0 ]; then key Escape; sleep 0.2; key Escape; sleep 0.2; key Return; fi
    done
  else
    sleep "$seconds"
  fi
  after=$(cputicks "$pid")
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  running=
  echo "$((after - before))" >>"$work/cpu.$1.$name"
  # The game's frame times of this run (ms, the work before the pacer's sleep).
  [ -f "$work/frames.txt" ] && cat "$work/frames.txt" >>"$work/frames.$1.$name"
  true
}

# SUBJECTS, when set, chooses among them (the ratios need plain and bare).
read -ra subjects <<<"${SUBJECTS:-plain bare title play play2 paused}"
runs=()
for b in "${builds[@]}"; do
  for s in "${subjects[@]}"; do runs+=("$b $s"); done
done
for round in $(seq "$rounds"); do
  for i in "${!runs[@]}"; do
    # shellcheck disable=SC2086
    measure ${runs[$(((i + round) % ${#runs[@]}))]}
  done
done

hz=$(getconf CLK_TCK)
total() { if [ -f "$work/cpu.$1.$2" ]; then awk '{ s += $1 } END { print s }' "$work/cpu.$1.$2"; else echo 0; fi; }
# spread B S: the lowest and highest share of a core over the rounds.
spread() { sort -n "$work/cpu.$1.$2" | awk -v hz="$hz" -v s="$seconds" 'NR == 1 { lo = $1 } { hi = $1 }
  END { printf "%.0f-%.0f", 100 * lo / hz / s, 100 * hi / hz / s }'; }
echo "CPU and frames, $rounds rounds of $seconds s, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u +%Y-%m-%d)"
for b in "${builds[@]}"; do
  [ ${#builds[@]} -gt 1 ] && echo "build: $b"
  plain=$(total "$b" plain)
  bare=$(total "$b" bare)
  printf '%-8s %18s %9s %9s %24s\n' subject "% of core (spread)" "/ plain" "/ bare" "frame ms p50 p99 >16.7"
  for s in "${subjects[@]}"; do
    t=$(total "$b" "$s")
    share=$(awk -v t="$t" -v hz="$hz" -v n="$rounds" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / (n * s) }')
    rp=$(awk -v t="$t" -v p="$plain" 'BEGIN { if (p > 0) printf "%.2fx", t / p; else print "-" }')
    rb=$(awk -v t="$t" -v b="$bare" 'BEGIN { if (b > 0) printf "%.2fx", t / b; else print "-" }')
    frames="-"
    if [ -s "$work/frames.$b.$s" ]; then
      frames=$(sort -n "$work/frames.$b.$s" | awk '{ v[NR] = $1; if ($1 > 16.7) late++ }
        END { printf "%.1f %.1f %.1f%%", v[int(NR * 0.5) + 1], v[int(NR * 0.99) + 1], 100 * late / NR }')
    fi
    printf '%-8s %18s %9s %9s %24s\n' "$s" "$share ($(spread "$b" "$s"))" "$rp" "$rb" "$frames"
  done
done
if [ ${#builds[@]} -gt 1 ]; then
  echo "new / base, CPU of each subject:"
  for s in "${subjects[@]}"; do
    awk -v n="$(total new "$s")" -v o="$(total base "$s")" -v s="$s" 'BEGIN { printf "%-8s %.2fx\n", s, n / o }'
  done
fi
