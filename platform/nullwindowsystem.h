// A window system with no display at all, for headless runs: every window request fails.
#pragma once

#include "platform/windowsystem.h"

namespace platform {

// What the engine uses until the program hands it a real one: pictures still
// decode, nothing is drawn, and boxes become lines on standard error.
WindowSystem& nullwindowsystem();

}  // namespace platform
