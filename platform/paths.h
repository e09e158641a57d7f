// Where the running program lives.
#pragma once

#include <string>

namespace platform {

// The folder of the running executable, ending in '/'; empty if it cannot be found.
std::string executablefolder();

}  // namespace platform
