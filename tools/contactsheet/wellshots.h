// Screens of a mid-game well crowded with zombies, at each effect level, drawn in the order and with
// the calls the field and the play frame use (needs a display, e.g. under Xvfb).
#pragma once

#include <string>

namespace wellshots {
// Writes <prefix>0.png, <prefix>1.png and <prefix>2.png (800 x 600) from the tree at root; false
// when the window cannot be opened or a PNG cannot be written.
bool write(const std::string& root, const std::string& prefix);
}  // namespace wellshots
