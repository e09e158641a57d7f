// Every picture of the run-time tree, by file name under the tree's root.
#pragma once

#include <string>

namespace pictures {
// Writes tex/*.tga under root.
void write_all(const std::string& root);
}  // namespace pictures
