// Modal message boxes that never block an automated run.
#pragma once

#include "platform/windowsystem.h"

namespace platform {

// Writes "caption: text" to standard error, then shows a modal box and returns the player's
// answer. With WOBBLIX_NO_MSGBOX=1 in the environment, or when no box can be shown, it returns
// fallback instead.
BoxAnswer messagebox(const char* text, const char* caption, BoxButtons buttons = BoxButtons::ok,
                     BoxIcon icon = BoxIcon::none, BoxAnswer fallback = BoxAnswer::ok);

}  // namespace platform
