// How preset files name the files they list: either slash, and never outside the game's folder.
#include "particles/presetpaths.h"

#include <algorithm>

std::string presetpaths::pathof(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

bool presetpaths::insidegamefolder(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  std::string::size_type start = 0;
  while (start <= path.size()) {
    std::string::size_type end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}
