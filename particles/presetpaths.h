// How preset files name the files they list: either slash, and never outside the game's folder.
#pragma once

#include <string>

namespace presetpaths {

// The data files were written with either slash.
std::string pathof(std::string name);

// A key file is rewritten when loaded, so a preset may only name files inside
// the game's folder: no absolute path, no way up and out of it.
bool insidegamefolder(const std::string& path);

}  // namespace presetpaths
