#!/usr/bin/env bash
# The whole game under AddressSanitizer, UBSan and the leak check: the title, a short seeded game
# through the real window to its end, a name entered into the list, and both Escapes out.
# Any sanitizer report, or an exit code other than 0, fails it.
#   bash tests/sanitize/game_play.sh build-asan/bin
set -euo pipefail
source "$(dirname "$0")/../e2e/lib/game.sh" "$1"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# The game changes to its own folder: the suppressions need a full path. Set by tools/test.sh
# too; these are the same, so the script gives the same verdict run alone.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$source_dir/tools/lsan.supp}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:exitcode=23}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:exitcode=23}"

# Instrumented code drawing through llvmpipe is many times slower than a plain build, more so on
# a busy machine: every wait here is long, and each ends as soon as what it waits for is there.
limit=${WOBBLIX_SANITIZE_WAIT:-180}

# Seed 261 deals two red pairs that burst when dropped onto each other, then fills the spawn
# cells quickly (as in tests/e2e/screens_gameover.sh): a short game with points for the list.
seed=261

# start_sanitized: the game with its own time limit (a whole game, slowly) and a long wait for
# its window; then the title.
start_sanitized() {
  env WOBBLIX_SEED=$seed timeout -k 10 $((limit * 5)) "$exe" >"$log" 2>&1 &
  pid=$!
  local deadline=$((SECONDS + limit))
  until xdotool search --name '^Wobblix' >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window opened"
    [ "$SECONDS" -lt "$deadline" ] || fail "no window within $limit s"
    sleep 0.5
  done
  find_window
}

# sanitizer_reports: the report lines of any sanitizer in the game's output.
sanitizer_reports() {
  grep -E 'ERROR: AddressSanitizer|runtime error:|LeakSanitizer|SUMMARY: (AddressSanitizer|UndefinedBehaviorSanitizer)' "$log" || true
}

start_sanitized
await_share_for "$limit" title 150 60 500 150 "$colourful" 0.15 1 "the title's logo"
await_share_for "$limit" title 250 252 140 30 "$yellow" 0.05 1 "New Game highlighted on the title"

# New Game, then every pair dropped at once until "GAMEOVER" shows; each drop is checked on the
# screen before the next, so a slow frame only makes the game longer.
tap Return
deadline=$((SECONDS + limit * 2))
while :; do
  shot play
  within "$(share play 70 90 140 32 "$white")" 0.05 1 && break
  [ "$SECONDS" -lt "$deadline" ] || fail "no GAMEOVER within $((limit * 2)) s"
  kill -0 "$pid" 2>/dev/null || fail "the game ended during play"
  tap Up
done
await_share_for "$limit" gameover 80 200 330 16 "$white" 0.05 1 "Congratulations, you are in the list!"

# The kept name "player" out, a name of our own in, and Enter: the list with its heading.
tap BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
await_share_for "$limit" emptyname 70 352 100 20 "$white" 0 0.002 "the name line emptied"
tap a s a n
await_share_for "$limit" nameentry 70 352 100 20 "$white" 0.01 1 "the name typed"
tap Return
await_share_for "$limit" list 70 50 60 32 "$white" 0.02 1 "the list's heading Pl."
grep -q '^name[0-9]* = ASAN$' "$game/scores.fil" || fail "the name is not in scores.fil"

# Escape: back to the title; Escape again: the game ends.
tap Escape
await_share_for "$limit" titleagain 150 60 500 150 "$colourful" 0.15 1 "the title after the list"
tap Escape
wait_exit

reports=$(sanitizer_reports)
[ -z "$reports" ] || fail "sanitizer reports: $reports"
[ "$status" -eq 0 ] || fail "exit code $status (23: a sanitizer report)"
echo "sanitized game ok"
