// Keeping freed memory in the process, with the C library's allocator settings.
#include "platform/memory.h"

#include <malloc.h>

namespace platform {

void keepfreedmemory() {
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
}

}  // namespace platform
