// Translation of SDL key codes into the Windows virtual-key codes the game speaks.
#pragma once

#include <cstdint>

namespace platform {

// The virtual-key code (0..255) for an SDL key code, or -1 for a key the game never sees.
int virtualkey(std::int32_t sdlkey);

}  // namespace platform
