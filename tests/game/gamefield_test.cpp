// The game field around its rules: effects that age as drawn freeze the rules, and sound off silences it.
#include "game/gamefield.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/kx_2d_opengl.h"
#include "services/kx_random.h"
#include "support/fieldaccess.h"
#include "support/tempdir.h"

namespace {

struct Sounds : fieldobserver {
  std::vector<fieldsound> heard;
  void sound(fieldsound s) override { heard.push_back(s); }
};

// A whole field with its mixer and particles, in a scratch folder whose
// presets make no particles unless a test writes one that does.
class WholeField : public ::testing::Test {
 protected:
  void SetUp() override {
    // The field opens the sound mixer: never a real device, a bus or a message box.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    setenv("WOBBLIX_NO_MSGBOX", "1", 1);
    std::filesystem::create_directories(folder.path() / "gfx");
    for (const char* p : {"blobexplode", "colortouni", "zombieexplode", "fireball", "icing", "zombiekill"}) {
      writefile(folder.file(std::string("gfx/") + p + ".prt"), "files = 0\n");
    }
    std::filesystem::current_path(folder.path());
    kx_random::rules().seed(7);
  }
  void TearDown() override { std::filesystem::current_path(old); }

  TempDir folder;
  std::filesystem::path old = std::filesystem::current_path();
};

TEST_F(WholeField, EffectsAgeAsDrawnAndFreezeTheRulesMeanwhile) {
  writefile("gfx/blobexplode.prt", "file1 = gfx/spark.pe\nfiles = 1\n");
  writefile("gfx/spark.pe", "numparticles = 1\nstartlife = 5\ntex = notex\n");
  gamefield field(kx_2d_opengl::current());
  fieldaccess f(field.rules());
  f.layout({"YBYB", "RRRR"});
  f.edit()->pair.setpos(12, 10);
  f.edit()->pairactive = true;
  field.tick(1.0f);  // the reds burst and start their effects
  EXPECT_EQ(field.getmult(), 3);
  EXPECT_EQ(field.geteffectcount(), 4);
  // Effects age as they are drawn, once per frame, as in the game.
  auto frame = [&] {
    field.tick(1.0f);
    field.draw(1.0f);
  };
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_EQ(f.cell(0, 1).getcolor(), YELLOW) << "frozen while the effects run";
  EXPECT_EQ(field.getmult(), 3);
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_EQ(field.geteffectcount(), 0);
  EXPECT_EQ(f.cell(0, 0).getcolor(), YELLOW);
}

TEST_F(WholeField, SoundOffSilencesTheField) {
  gamefield field(kx_2d_opengl::current());
  Sounds sounds;
  field.setobserver(&sounds);
  field.setOptions(false, true, 1);
  fieldaccess f(field.rules());
  f.layout({"YYYY"});
  for (int i = 0; i < 30; ++i) field.tick(1.0f);
  field.exitsoundplay();
  EXPECT_EQ(field.getblobs(), 4);
  EXPECT_TRUE(sounds.heard.empty());

  field.setOptions(true, true, 1);
  field.exitsoundplay();
  EXPECT_EQ(sounds.heard, std::vector<fieldsound>{fieldsound::highscore}) << "and only while it is off";
}

}  // namespace
