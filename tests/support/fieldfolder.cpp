// Entering and leaving a field's scratch folder.
#include "support/fieldfolder.h"

#include <cstdlib>
#include <string>

// The old working folder is saved first so the destructor can return to it; every preset is
// written before the folder is entered.
FieldFolder::FieldFolder() : old(std::filesystem::current_path()) {
  setenv("WOBBLIX_NO_MSGBOX", "1", 1);
  std::filesystem::create_directories(folder.path() / "gfx");
  for (const char* p : {"blobexplode", "colortouni", "zombieexplode", "fireball", "icing", "zombiekill"}) {
    writefile(folder.file(std::string("gfx/") + p + ".prt"), "files = 0\n");
  }
  std::filesystem::current_path(folder.path());
}

// Runs before the members are destroyed, so the process leaves the folder before TempDir removes
// it.
FieldFolder::~FieldFolder() { std::filesystem::current_path(old); }
