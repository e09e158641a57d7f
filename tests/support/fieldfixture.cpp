// Making fields for tests in a scratch folder, and leaving it again.
#include "support/fieldfixture.h"

#include <cstdlib>
#include <string>

#include "services/kx_random.h"

FieldFixture::FieldFixture() : old(std::filesystem::current_path()) {
  // A field opens the sound mixer: never a real device, a bus or a message box.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  setenv("WOBBLIX_NO_MSGBOX", "1", 1);
  std::filesystem::create_directories(folder.path() / "gfx");
  for (const char* p : {"blobexplode", "colortouni", "zombieexplode", "fireball", "icing", "zombiekill"}) {
    writefile(folder.file(std::string("gfx/") + p + ".prt"), "files = 0\n");
  }
  std::filesystem::current_path(folder.path());
}

FieldFixture::~FieldFixture() { std::filesystem::current_path(old); }

void FieldFixture::TearDown() {
  f.reset();
  field.reset();
}

void FieldFixture::fresh() {
  f.reset();
  kx_random::rules().seed(1);
  field = std::make_unique<gamefield>();
  f = std::make_unique<gamefieldaccess>(*field);
}
