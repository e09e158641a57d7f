// Key names for the settings file through the real window system: SDL's names of a key's place.
#include <gtest/gtest.h>

#include "engine/glwindow.h"

namespace {

struct Named {
  int key;
  const char* name;
};

class KeyNames : public GLWindow {};

TEST_F(KeyNames, EveryPlayKeyHasANameThatReadsBack) {
  platform::WindowSystem& system = kx_2d_opengl::windowsystem();
  const Named keys[] = {{37, "Left"},     {39, "Right"},     {40, "Down"},       {38, "Up"}, {32, "Space"},
                        {66, "B"},        {13, "Return"},    {80, "P"},          {65, "A"},  {48, "0"},
                        {96, "Keypad 0"}, {17, "Left Ctrl"}, {16, "Left Shift"}, {188, ","}};
  for (const Named& k : keys) {
    EXPECT_EQ(system.keyname(k.key), k.name) << k.key;
    EXPECT_EQ(system.keycode(k.name), k.key) << k.name;
    EXPECT_FALSE(system.keylabel(k.key).empty()) << k.key;
  }
  // Names are read as SDL reads them, whatever their case.
  EXPECT_EQ(system.keycode("space"), 32);
  EXPECT_EQ(system.keycode("keypad 0"), 96);
  // The right Ctrl is the same key to the game; it is written as the left one.
  EXPECT_EQ(system.keycode("Right Ctrl"), 17);
  // Names no key has.
  EXPECT_EQ(system.keycode("Banana"), -1);
  EXPECT_EQ(system.keycode(""), -1);
  EXPECT_EQ(system.keyname(-1), "");
  EXPECT_EQ(system.keyname(195), "");  // a controller's button has no key
}

}  // namespace
