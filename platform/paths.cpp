// The executable's folder, from SDL.
#include "platform/paths.h"

#include <SDL.h>

namespace platform {

std::string executablefolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return {};
  std::string folder(base);
  SDL_free(base);
  return folder;
}

}  // namespace platform
