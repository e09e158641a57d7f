# Shared by the end-to-end scripts: how long a check may wait, and the wait itself.

# How long (seconds) a check waits for the screen, a file, a sound or a probe's output to become
# what it expects. Every check waits for its condition rather than for a fixed time, so a slow
# frame on a busy machine only makes the run longer; a run under heavy load may raise it.
deadline="${WOBBLIX_E2E_DEADLINE:-30}"

# await COMMAND...: runs the command until it succeeds; false once the deadline has passed.
await() {
  local limit=$((SECONDS + deadline))
  until "$@"; do
    [ "$SECONDS" -lt "$limit" ] || return 1
    sleep 0.1
  done
}
