#!/usr/bin/env bash
# The whole game under AddressSanitizer, UBSan and the leak check: the title, a short seeded game
# through the real window to its end, a name entered into the list, and both Escapes out.
# Any sanitizer report, or an exit code other than 0, fails it.
#   bash tests/sanitize/game_play.sh build-asan/bin
set -euo pipefail
# Instrumented code drawing through llvmpipe is many times slower than a plain build, more so on
# a busy machine: every wait here is long, and each ends as soon as what it waits for is there.
limit=${WOBBLIX_SANITIZE_WAIT:-180}
export WOBBLIX_E2E_DEADLINE="${WOBBLIX_E2E_DEADLINE:-$limit}"
source "$(dirname "$0")/../e2e/lib/game.sh" "$1"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# The game changes to its own folder: the suppressions need a full path. Set by tools/test.sh
# too; these are the same, so the script gives the same verdict run alone.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$source_dir/tools/lsan.supp}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:exitcode=23}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:exitcode=23}"

# Seed 261 deals two red pairs that burst when dropped onto each other, then fills the spawn
# cells quickly (as in tests/e2e/screens_gameover.sh): a short game with points for the list.
seed=261

# sanitizer_reports: the report lines of any sanitizer in the game's output.
sanitizer_reports() {
  grep -E 'ERROR: AddressSanitizer|runtime error:|LeakSanitizer|SUMMARY: (AddressSanitizer|UndefinedBehaviorSanitizer)' "$log" || true
}

start_game WOBBLIX_SEED=$seed
expect_share title 150 60 500 150 "$colourful" 0.15 1 "the title's logo"
expect_share title 250 252 140 30 "$yellow" 0.05 1 "New Game highlighted on the title"

# New Game, then every pair dropped at once until "GAMEOVER" shows; each drop is checked on the
# screen before the next, so a slow frame only makes the game longer.
tap Return
over_by=$((SECONDS + limit * 2))
while :; do
  shot play
  within "$(share play 70 90 140 32 "$white")" 0.05 1 && break
  [ "$SECONDS" -lt "$over_by" ] || fail "no GAMEOVER within $((limit * 2)) s"
  kill -0 "$pid" 2>/dev/null || fail "the game ended during play"
  tap Up
done
expect_share gameover 80 200 330 16 "$white" 0.05 1 "Congratulations, you are in the list!"

# The kept name "player" out, a name of our own in, a letter at a time, and Enter: the list
# with its heading.
type_name BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
type_name a s a n
tap Return
expect_share list 70 50 60 32 "$white" 0.02 1 "the list's heading Pl."
await grep -q '^name[0-9]* = ASAN$' "$game/scores.fil" || fail "the name is not in scores.fil"

# Escape: back to the title; Escape again: the game ends.
tap Escape
expect_share titleagain 150 60 500 150 "$colourful" 0.15 1 "the title after the list"
tap Escape
wait_exit

reports=$(sanitizer_reports)
[ -z "$reports" ] || fail "sanitizer reports: $reports"
[ "$status" -eq 0 ] || fail "exit code $status (23: a sanitizer report)"
echo "sanitized game ok"
