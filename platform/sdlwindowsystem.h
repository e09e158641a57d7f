// The program's window system on SDL2.
#pragma once

#include "platform/windowsystem.h"

namespace platform {

WindowSystem& sdlwindowsystem();

}  // namespace platform
