// The particle manager without a window: presets and key files, overrides, expiry, the limit, failures.
#include "particles/kx_2d_particlemanager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/kx_2d_context.h"
#include "engine/kx_2d_opengl.h"
#include "platform/nullwindowsystem.h"
#include "platform/windowsystem.h"
#include "support/asuser.h"
#include "support/inchild.h"
#include "support/strangefile.h"
#include "support/tempdir.h"
#include "support/tgawriter.h"

namespace {

using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;
using platform::Message;

// No window: only the message boxes are of interest, recorded as "caption: text".
class BoxRecorder : public platform::NullWindowSystem {
 public:
  std::vector<std::string> boxes;

  BoxAnswer messagebox(const char* text, const char* caption, BoxButtons, BoxIcon, BoxAnswer fallback) override {
    boxes.push_back(std::string(caption) + ": " + text);
    return fallback;
  }
};

const char* const kSpark =
    "# a test spark\n"
    "speed = 2\ndegrees = 90\n"
    "r = 0.2\ng = 0.4\nb = 0.6\na = 0.8\n"
    "spawnrate = 0\nstartlife = 40\nstartsize = 1\n"
    "tex = tex/spark.tga\n";

// Runs in a scratch game folder, as the game runs in its own.
class Manager : public ::testing::Test {
 protected:
  Manager() : home(std::filesystem::current_path()) {
    std::filesystem::current_path(dir.path());
    std::filesystem::create_directory("gfx");
    writefile("gfx/spark.key", kSpark);
    writefile("gfx/one.prt", "files = 1\nfile1 = gfx/spark.key\n");
    writefile("gfx/two.prt", "files = 2\nfile1 = gfx/spark.key\nfile2 = gfx/spark.key\n");
  }
  ~Manager() override { std::filesystem::current_path(home); }

  int load(const char* file, float duration = 0, int amount = 1, float r = -1, float g = -1, float b = -1,
           float a = -1) {
    return manager.load(file, 100, 200, duration, r, g, b, a, 0, amount);
  }

  std::filesystem::path home;
  TempDir dir;
  BoxRecorder recorder;
  // No GL context: pictures are decoded, nothing is drawn; its boxes are recorded.
  kx_2d_context context{&recorder};
  kx_2d_particlemanager manager{context};
};

using Boxes = std::vector<std::string>;

TEST_F(Manager, OneThrowerPerKeyFileAfterThoseThere) {
  EXPECT_EQ(load("gfx/one.prt"), 0);
  EXPECT_EQ(load("gfx/two.prt"), 2);
  ASSERT_EQ(manager.getenginecount(), 3);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_TRUE(manager.getengine(slot).isrunning());
    EXPECT_TRUE(manager.isendless(slot));
    EXPECT_STREQ(manager.getengine(slot).gettexfile(), "tex/spark.tga");
  }
  EXPECT_TRUE(recorder.boxes.empty());
  // Both kinds of file are written back in normalised form.
  EXPECT_EQ(readfile("gfx/spark.key"),
            "a = 0.8\nb = 0.6\ndegrees = 90\ng = 0.4\nr = 0.2\nspawnrate = 0\nspeed = 2\n"
            "startlife = 40\nstartsize = 1\ntex = tex/spark.tga\n");
  EXPECT_EQ(readfile("gfx/two.prt"), "file1 = gfx/spark.key\nfile2 = gfx/spark.key\nfiles = 2\n");
}

TEST_F(Manager, PresetWithoutFilesMakesNothing) {
  writefile("gfx/empty.prt", "# nothing here\nname = empty\n");
  EXPECT_EQ(load("gfx/empty.prt"), -1);
  load("gfx/one.prt");
  EXPECT_EQ(load("gfx/empty.prt"), 0) << "the newest thrower already there";
  EXPECT_EQ(manager.getenginecount(), 1);
  EXPECT_EQ(readfile("gfx/empty.prt"), "name = empty\n");
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(Manager, MissingPresetIsCreatedEmptyWhereItsFolderExists) {
  EXPECT_EQ(load("gfx/missing.prt"), -1);
  EXPECT_TRUE(std::filesystem::exists("gfx/missing.prt"));
  EXPECT_EQ(readfile("gfx/missing.prt"), "");
  EXPECT_TRUE(recorder.boxes.empty());

  EXPECT_EQ(load("nofolder/missing.prt"), -1);
  EXPECT_EQ(recorder.boxes, Boxes{"load preset: Error loading Particle-Preset: nofolder/missing.prt"});
  EXPECT_EQ(manager.getenginecount(), 0);
}

TEST_F(Manager, ColourOverridesComponentByComponent) {
  struct Case {
    float r, g, b, a;
    float er, eg, eb, ea;
  };
  const Case cases[] = {
      {1, 0, 0, -1, 1, 0, 0, 0.8f},                 // red, the key file's opacity
      {-1, -1, -1, -1, 0.2f, 0.4f, 0.6f, 0.8f},     // the key file's colour
      {0.5f, 1.5f, -0.1f, 1, 0.5f, 0.4f, 0.6f, 1},  // only 0 to 1 inclusive replaces
  };
  for (const Case& c : cases) {
    manager.unloadall();
    ASSERT_EQ(load("gfx/one.prt", 0, 1, c.r, c.g, c.b, c.a), 0);
    manager.draw(0, 0, 0);  // emits one particle without moving it
    const kx_2d_particle& p = manager.getengine(0).getparticle(0);
    EXPECT_FLOAT_EQ(p.getr(), c.er);
    EXPECT_FLOAT_EQ(p.getg(), c.eg);
    EXPECT_FLOAT_EQ(p.getb(), c.eb);
    EXPECT_FLOAT_EQ(p.getalpha(), c.ea);
  }
}

TEST_F(Manager, ThrowersExpireAfterTheirDuration) {
  load("gfx/one.prt", 0);
  load("gfx/one.prt", 250);
  load("gfx/one.prt", -5);
  manager.draw(0, 0, 1);
  EXPECT_EQ(manager.getenginecount(), 2) << "a negative duration is drawn once";
  for (int call = 2; call <= 249; ++call) manager.draw(0, 0, 1);
  ASSERT_EQ(manager.getenginecount(), 2);
  EXPECT_FLOAT_EQ(manager.getlifetime(1), 1);
  manager.draw(0, 0, 1);
  EXPECT_EQ(manager.getenginecount(), 1) << "gone in the 250th call";
  for (int call = 0; call < 1000; ++call) manager.draw(0, 0, 1);
  EXPECT_EQ(manager.getenginecount(), 1) << "duration 0 lasts until unloaded";
  manager.unloadall();
  EXPECT_EQ(manager.getenginecount(), 0);
  manager.draw(0, 0, 1);
  EXPECT_EQ(manager.getenginecount(), 0);
}

TEST_F(Manager, TwoExpiringInOneCallAndTheOneBehindIsStillDrawn) {
  load("gfx/one.prt", 3);
  load("gfx/one.prt", 100);
  load("gfx/two.prt", 3);
  load("gfx/one.prt", 0);
  for (int call = 0; call < 3; ++call) manager.draw(0, 0, 1);
  ASSERT_EQ(manager.getenginecount(), 2);
  EXPECT_FLOAT_EQ(manager.getlifetime(0), 97);
  EXPECT_TRUE(manager.isendless(1));
  // One particle per call: the last thrower took part in all three.
  EXPECT_EQ(manager.getengine(1).getspawned(), 3);
  EXPECT_EQ(manager.getengine(1).getdrawn(), 3);
}

TEST_F(Manager, AmountZeroMakesThrowersThatNeverShowAParticle) {
  EXPECT_EQ(load("gfx/two.prt", 10, 0), 1);
  EXPECT_EQ(manager.getenginecount(), 2);
  for (int call = 0; call < 9; ++call) {
    manager.draw(0, 0, 1);
    for (int slot = 0; slot < manager.getenginecount(); ++slot) {
      EXPECT_EQ(manager.getengine(slot).getlive(), 0);
    }
  }
  manager.draw(0, 0, 1);
  EXPECT_EQ(manager.getenginecount(), 0);
}

TEST_F(Manager, AtMost63Throwers) {
  for (int i = 0; i < 62; ++i) ASSERT_EQ(load("gfx/one.prt"), i);
  EXPECT_EQ(load("gfx/two.prt"), 62) << "only the first of the two fits";
  EXPECT_EQ(manager.getenginecount(), 63);
  EXPECT_EQ(load("gfx/one.prt"), 62);
  EXPECT_EQ(manager.getenginecount(), 63);
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(Manager, KeyFileWithoutTextureShowsThePlaceholder) {
  writefile("gfx/plain.key", "speed = 1\n");
  writefile("gfx/plain.prt", "files = 1\nfile1 = gfx/plain.key\n");
  ASSERT_EQ(load("gfx/plain.prt"), 0);
  EXPECT_STREQ(manager.getengine(0).gettexfile(), "notex");
  EXPECT_EQ(manager.getengine(0).gettexture().width, 2);
  EXPECT_TRUE(recorder.boxes.empty());
}

// Made without a context, as the application's screens still make it, the manager reports on
// the window system the program handed in, not on any other context's.
TEST_F(Manager, WithoutAContextItReportsWhereTheProgramSaid) {
  BoxRecorder programs;
  kx_2d_opengl::setwindowsystem(&programs);
  kx_2d_particlemanager unbound;
  writefile("gfx/short.prt", "files = 2\nfile2 = gfx/spark.key\n");
  EXPECT_EQ(unbound.load("gfx/short.prt", 100, 200, 0, -1, -1, -1, -1, 0, 1), -1);
  kx_2d_opengl::setwindowsystem(nullptr);
  EXPECT_EQ(programs.boxes, Boxes{"load file: Error loading Particle-Preset: data6\\gfx\\pe\\dummy.pe"});
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(Manager, MissingKeyFileEntryFallsBackToAFileThatCannotBeWritten) {
  writefile("gfx/short.prt", "files = 2\nfile2 = gfx/spark.key\n");
  EXPECT_EQ(load("gfx/short.prt"), -1);
  // The thrower made from the defaults stays; the second key file is not read.
  ASSERT_EQ(manager.getenginecount(), 1);
  EXPECT_TRUE(manager.getengine(0).isrunning());
  EXPECT_STREQ(manager.getengine(0).gettexfile(), "notex");
  EXPECT_EQ(recorder.boxes, Boxes{"load file: Error loading Particle-Preset: data6\\gfx\\pe\\dummy.pe"});
  EXPECT_FALSE(std::filesystem::exists("data6"));
}

TEST_F(Manager, KeyFileThatCannotBeWrittenBack) {
  // A folder where the key file should be: it reads as empty and cannot be replaced.
  std::filesystem::create_directory("gfx/taken.key");
  writefile("gfx/taken.prt", "files = 2\nfile1 = gfx/taken.key\nfile2 = gfx/spark.key\n");
  load("gfx/one.prt");
  EXPECT_EQ(load("gfx/taken.prt"), -1);
  EXPECT_EQ(manager.getenginecount(), 2) << "made, counted and kept; the next not read";
  EXPECT_TRUE(manager.getengine(1).isrunning());
  EXPECT_EQ(recorder.boxes, Boxes{"load file: Error loading Particle-Preset: gfx/taken.key"});
}

TEST_F(Manager, ReadOnlyGameFolderLoadsEveryEffectWithoutABox) {
  // As installed: owned by someone else, readable by all, written by none;
  // the preset is tidy already, the key file is not.
  opentoall(dir.path().c_str());
  opentoall("gfx");
  for (const char* file : {"gfx/spark.key", "gfx/two.prt"}) chmod(file, 0444);
  writefile("gfx/two.prt", "file1 = gfx/spark.key\nfile2 = gfx/spark.key\nfiles = 2\n");
  const std::string before = readfile("gfx/spark.key");
  EXPECT_TRUE(asordinaryuser([&] {
    const bool loaded = load("gfx/two.prt") == 1 && load("gfx/two.prt") == 3;
    return loaded && manager.getenginecount() == 4 && recorder.boxes.empty();
  }));
  EXPECT_EQ(readfile("gfx/spark.key"), before);
}

TEST_F(Manager, KeyFilesOutsideTheGameFolderAreRefused) {
  const std::string outside = (dir.path() / "outside.key").string();
  writefile(outside, "# not a key file\nkeep me\n");
  std::filesystem::create_directory("game");
  std::filesystem::create_directory("game/gfx");
  std::filesystem::copy_file("gfx/spark.key", "game/gfx/spark.key");
  std::filesystem::current_path("game");
  for (const std::string& name : {outside, std::string("../outside.key"), std::string("gfx/../../outside.key"),
                                  std::string("gfx\\..\\..\\outside.key")}) {
    recorder.boxes.clear();
    writefile("gfx/bad.prt", "files = 2\nfile1 = " + name + "\nfile2 = gfx/spark.key\n");
    manager.forgetpresets();  // the preset was edited: read it again
    EXPECT_EQ(load("gfx/bad.prt"), -1) << name;
    EXPECT_EQ(recorder.boxes, Boxes{"load file: Error loading Particle-Preset: " + name});
  }
  EXPECT_EQ(manager.getenginecount(), 0);
  EXPECT_EQ(readfile(outside), "# not a key file\nkeep me\n");
}

TEST_F(Manager, FilesAreReadOnceAndAgainOnlyAfterForgetting) {
  EXPECT_EQ(load("gfx/one.prt"), 0);
  EXPECT_EQ(manager.presetfilesread(), 2);
  // Bursts during play: no file is read or written again.
  for (int burst = 0; burst < 5; ++burst) load("gfx/two.prt", 10);
  EXPECT_EQ(manager.presetfilesread(), 3) << "two.prt; spark.key was read already";
  manager.draw(0, 0, 10.0f);
  ASSERT_EQ(manager.getenginecount(), 1);

  // Edited between games: the old values hold until the files are forgotten.
  writefile("gfx/spark.key", "speed = 5\ntex = tex/other.tga\n");
  writefile("gfx/one.prt", "files = 2\nfile1 = gfx/spark.key\nfile2 = gfx/spark.key\n");
  EXPECT_EQ(load("gfx/one.prt"), 1);
  EXPECT_EQ(manager.getengine(1).getspeed(), 2.0f);
  manager.forgetpresets();
  EXPECT_EQ(load("gfx/one.prt"), 3);
  EXPECT_EQ(manager.getengine(3).getspeed(), 5.0f);
  EXPECT_STREQ(manager.getengine(3).gettexfile(), "tex/other.tga");
  EXPECT_EQ(manager.presetfilesread(), 5);
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(Manager, AKeyFileThatCannotBeWrittenIsReportedAtEveryLoadButCheckedOnce) {
  std::filesystem::create_directory("gfx/taken.key");
  writefile("gfx/taken.prt", "files = 1\nfile1 = gfx/taken.key\n");
  EXPECT_EQ(load("gfx/taken.prt"), -1);
  EXPECT_EQ(load("gfx/taken.prt"), -1);
  EXPECT_EQ(manager.getenginecount(), 2);
  EXPECT_EQ(recorder.boxes, Boxes(2, "load file: Error loading Particle-Preset: gfx/taken.key"));
  EXPECT_EQ(manager.presetfilesread(), 2);
}

// A hand-edited key file may hold any number; what the thrower does with it
// must stay within what a picture on the screen can be, and never overflow.
TEST_F(Manager, OutOfRangeKeysAreHeldToSaneBounds) {
  struct Case {
    const char* line;
    std::function<void(const kx_2d_particlethrower&)> check;
  };
  const auto first = [](const kx_2d_particlethrower& t) -> const kx_2d_particle& { return t.getparticle(0); };
  // Moving at the key file's speed of 2, in some direction.
  const auto flies = [](const kx_2d_particle& p) {
    return std::isfinite(p.getx()) && std::isfinite(p.gety()) && std::abs(std::hypot(p.getvx(), p.getvy()) - 2) < 0.1;
  };
  const Case cases[] = {
      {"numparticles = 2147483647",
       [](const auto& t) { EXPECT_EQ(t.getnumparticles(), 200000) << "100000 at amount 2"; }},
      {"numparticles = 1500000000", [](const auto& t) { EXPECT_EQ(t.getnumparticles(), 200000); }},
      {"numparticles = -2147483648",
       [](const auto& t) { EXPECT_EQ(t.getspawned(), 0) << "a negative count emits none"; }},
      {"spawnrate = 2147483647", [](const auto& t) { EXPECT_FLOAT_EQ(t.getspawninterval(), 50000.001f); }},
      {"spawnrate = -2147483648", [](const auto& t) { EXPECT_FLOAT_EQ(t.getspawninterval(), -50000 + 0.001f); }},
      {"startlife = 2147483647",
       [&](const auto& t) { EXPECT_EQ(first(t).getlife(), 100000 - 1) << "after one frame"; }},
      {"startlife = -2147483648", [&](const auto& t) { EXPECT_EQ(first(t).getlife(), 0); }},
      {"startsize = 1e30", [&](const auto& t) { EXPECT_EQ(first(t).getsize(), 100); }},
      {"startsize = -1e30", [&](const auto& t) { EXPECT_EQ(first(t).getsize(), 0); }},
      {"growrate = 1e300", [&](const auto& t) { EXPECT_EQ(first(t).getsize(), 1 + 10); }},
      {"speed = 1e300", [](const auto& t) { EXPECT_EQ(t.getspeed(), 1000); }},
      {"speed = -1e300", [](const auto& t) { EXPECT_EQ(t.getspeed(), -1000); }},
      {"vari_start = 1e30",
       [&](const auto& t) { EXPECT_LE(std::abs(first(t).getoffy()), 5000 + 2) << "half the width, plus one step"; }},
      // The spread's cast has no value of its own to see; the float-cast check
      // of the clang sanitizer build stops at it.
      {"vari_dir = 3e9", [&](const auto& t) { EXPECT_TRUE(flies(first(t))); }},
      {"vari_dir = -1e300", [&](const auto& t) { EXPECT_TRUE(flies(first(t))); }},
      {"degrees = 1e300", [&](const auto& t) { EXPECT_TRUE(flies(first(t))); }},
      {"grav_degrees = -1e300", [&](const auto& t) { EXPECT_TRUE(flies(first(t))); }},
      {"rotatingspeed = 1e300", [&](const auto& t) { EXPECT_LT(std::abs(first(t).getrotation()), 360); }},
      {"faderate = -1e300", [&](const auto& t) { EXPECT_FLOAT_EQ(first(t).getalpha(), 0.8f - 10); }},
      {"a = 1e300", [&](const auto& t) { EXPECT_EQ(first(t).getalpha(), 10); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    manager.unloadall();
    writefile("gfx/wild.key", std::string(kSpark) + c.line + "\n");
    writefile("gfx/wild.prt", "files = 1\nfile1 = gfx/wild.key\n");
    manager.forgetpresets();  // the key file was edited: read it again
    ASSERT_EQ(load("gfx/wild.prt", 0, 2), 0);
    // Far more frames than the view shows, to let every value work itself out.
    manager.draw(0, 0, 1);
    c.check(manager.getengine(0));
    for (int frame = 0; frame < 300; ++frame) manager.draw(0, 0, 1);
  }
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(Manager, BackslashesSeparateFolders) {
  writefile("gfx/win.prt", "files = 1\nfile1 = gfx\\spark.key\n");
  EXPECT_EQ(load("gfx\\win.prt"), 0);
  EXPECT_STREQ(manager.getengine(0).gettexfile(), "tex/spark.tga");
  EXPECT_FALSE(std::filesystem::exists("gfx\\spark.key"));
}

// A FIFO, a link to /dev/zero or a huge file in the data tree, as a preset, a key file or the
// picture a key file names: refused at once, as if missing, so the game never waits on it. Run
// in a child: the fault this guards against blocks for ever or eats all memory.
enum class Place { preset, keyfile, picture };

std::string placename(Place place) {
  const char* const names[] = {"Preset", "KeyFile", "Picture"};
  return names[static_cast<int>(place)];
}
void PrintTo(Place place, std::ostream* out) { *out << placename(place); }

class StrangeEffectFile : public Manager, public ::testing::WithParamInterface<std::tuple<Place, StrangeFile>> {};

TEST_P(StrangeEffectFile, ReadsAsMissing) {
  const auto [place, strange] = GetParam();
  std::filesystem::create_directory("tex");
  writefile("gfx/odd.key", "speed = 2\ntex = tex/odd.tga\n");
  writefile("gfx/odd.prt", "files = 1\nfile1 = gfx/odd.key\n");
  // What each file would hold if it were read: then zeros up to two gigabytes (sparse).
  const std::uint64_t huge = std::uint64_t{2} << 30;
  switch (place) {
    case Place::preset: strange.make("gfx/odd.prt", "files = 1\nfile1 = gfx/spark.key\n\n", huge); break;
    case Place::keyfile: strange.make("gfx/odd.key", "speed = 2\ntex = tex/spark.tga\n\n", huge); break;
    case Place::picture:
      // A header that promises gigabytes of pixels.
      strange.make("tex/odd.tga", tgaheader(2, 65535, 65535, 32), huge);
      break;
  }
  const char* const file = place == Place::preset    ? "gfx/odd.prt"
                           : place == Place::keyfile ? "gfx/odd.key"
                                                     : "tex/odd.tga";
  const bool picturetoolarge = place == Place::picture && strange.kind == StrangeFile::Kind::oversized;
  const std::string named =
      std::string(file) + " " + (picturetoolarge ? "is broken (Picture too large)" : strange.why());
  EXPECT_EQ(inchild([&] {
              testing::internal::CaptureStderr();
              const int slot = load("gfx/odd.prt");
              const int made = manager.getenginecount();
              bool ok = false;
              if (place == Place::preset) {
                ok = slot == -1 && made == 0;
              } else if (place == Place::keyfile) {
                // A thrower of the defaults: no picture named.
                ok = made == 1 && std::string(manager.getengine(0).gettexfile()) == "notex";
              } else {
                ok = made == 1 && manager.getengine(0).gettexture().width == 2;
              }
              const std::string said = testing::internal::GetCapturedStderr();
              if (!ok) std::fprintf(stderr, "slot %d, %d throwers\n", slot, made);
              if (said.find(named) == std::string::npos) std::fprintf(stderr, "not named: %s\n", said.c_str());
              return ok && said.find(named) != std::string::npos;
            }),
            "passed");
}

INSTANTIATE_TEST_SUITE_P(Places, StrangeEffectFile,
                         ::testing::Combine(::testing::Values(Place::preset, Place::keyfile, Place::picture),
                                            ::testing::ValuesIn(strangefiles())),
                         [](const auto& info) {
                           return placename(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

}  // namespace
