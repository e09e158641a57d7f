// Mock-ups of the play and title screens and every particle preset at several moments, drawn by the
// game's own engine and particle manager in a real window (needs a display, e.g. under Xvfb).
#pragma once

#include <string>

namespace effectsheet {
// Runs from the tree at root (presets load relative to it, as in the game); false when the window
// cannot be opened or the PNG cannot be written.
bool write(const std::string& root, const std::string& png);
}  // namespace effectsheet
