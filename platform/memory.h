// How the process keeps memory it has freed, set once at start by the game and its benchmarks.
#pragma once

namespace platform {

// Every frame frees what the GL driver allocated for it, and by default the C library hands that
// memory back to the system, so the next frame faults it in again: thousands of page faults a
// second. Keeping it costs a few MB.
void keepfreedmemory();

}  // namespace platform
