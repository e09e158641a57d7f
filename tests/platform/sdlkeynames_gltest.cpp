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
  const Named keys[] = {{37, "Left"},
                        {39, "Right"},
                        {40, "Down"},
                        {38, "Up"},
                        {32, "Space"},
                        {66, "B"},
                        {13, "Return"},
                        {80, "P"},
                        {65, "A"},
                        {48, "0"},
                        {96, "Keypad 0"},
                        {17, "Left Ctrl"},
                        {16, "Left Shift"},
                        {188, ","},
                        // The second versus player's keys beside the arrows, and the first's pause.
                        {163, "Right Ctrl"},
                        {161, "Right Shift"},
                        {9, "Tab"}};
  for (const Named& k : keys) {
    EXPECT_EQ(system.keyname(k.key), k.name) << k.key;
    EXPECT_EQ(system.keycode(k.name), k.key) << k.name;
    EXPECT_FALSE(system.keylabel(k.key).empty()) << k.key;
  }
  EXPECT_EQ(system.keyname(-1), "");
  EXPECT_EQ(system.keyname(195), "");  // a controller's button has no key
}

TEST_F(KeyNames, HandWrittenNamesAreTakenInAnyCase) {
  platform::WindowSystem& system = kx_2d_opengl::windowsystem();
  // What a player types into qzconfig.ini; -1 for names no key has.
  const Named names[] = {{65, "a"},        {65, "A"},        {32, "space"},     {32, "SPACE"}, {32, "Space"},
                         {37, "Left"},     {37, "LEFT"},     {37, "left"},      {39, "rIGHT"}, {13, "return"},
                         {96, "keypad 0"}, {96, "KEYPAD 0"}, {17, "left ctrl"}, {112, "f1"},   {188, ","},
                         {-1, "Banana"},   {-1, "banana"},   {-1, ""},          {-1, "Lef"},   {-1, "LeftX"}};
  for (const Named& n : names) EXPECT_EQ(system.keycode(n.name), n.key) << '"' << n.name << '"';
  // The file is written with the canonical name, whatever was read.
  EXPECT_EQ(system.keyname(system.keycode("space")), "Space");
  EXPECT_EQ(system.keyname(system.keycode("LEFT")), "Left");
  EXPECT_EQ(system.keyname(system.keycode("a")), "A");
}

}  // namespace
