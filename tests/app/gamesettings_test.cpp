// The player's settings file: defaults, the limits of what is read, what is written, and files that cannot be written.
#include "app/gamesettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "support/asuser.h"
#include "support/tempdir.h"

namespace {

using control = controlbindings::control;

std::string& keyof(gamesettings& s, control c) { return s.keys[static_cast<int>(c)]; }
std::string& buttonof(gamesettings& s, control c) { return s.buttons[static_cast<int>(c)]; }
const std::string& keyof(const gamesettings& s, control c) { return s.keys[static_cast<int>(c)]; }
const std::string& buttonof(const gamesettings& s, control c) { return s.buttons[static_cast<int>(c)]; }

// Settings unlike the defaults in every value, with a name for every key and button.
gamesettings changed() {
  gamesettings s;
  s.music = false;
  s.sound = false;
  s.fullscreen = true;
  s.eyecandy = 2;
  s.symbols = true;
  s.musicvolume = 0;
  s.soundvolume = 7;
  s.repeat = {300, 50};
  s.playername = "Ann 2";
  s.keys = {"A", "D", "S", "W", "Space", "Q", "Return", "P"};
  s.buttons = {"dpleft", "dpright", "dpdown", "x", "rightshoulder", "b", "y", "start"};
  return s;
}

// What writing settings with these names leaves in a file that was missing: every entry,
// sorted by key, as the end-to-end tests find it.
const char* const changedfile =
    "eyecandy = 2\n"
    "fullscreen = 1\n"
    "keydown = S\n"
    "keydrop = W\n"
    "keyleft = A\n"
    "keypanic = Return\n"
    "keypause = P\n"
    "keyright = D\n"
    "keyturn = Space\n"
    "keyturnback = Q\n"
    "music = 0\n"
    "musicvolume = 0\n"
    "paddown = dpdown\n"
    "paddrop = x\n"
    "padleft = dpleft\n"
    "padpanic = y\n"
    "padpause = start\n"
    "padright = dpright\n"
    "padturn = rightshoulder\n"
    "padturnback = b\n"
    "playername = Ann 2\n"
    "repeatdelay = 300\n"
    "repeatrate = 50\n"
    "sound = 0\n"
    "soundvolume = 7\n"
    "symbols = 1\n";

TEST(GameSettingsRead, MissingFileGivesTheDefaultsAndIsNotCreated) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  const gamesettings read = gamesettings::read(path);
  EXPECT_EQ(read, gamesettings{});
  EXPECT_TRUE(read.music);
  EXPECT_TRUE(read.sound);
  EXPECT_FALSE(read.fullscreen);
  EXPECT_FALSE(read.symbols);
  EXPECT_EQ(read.eyecandy, 1);
  EXPECT_EQ(read.musicvolume, gamesettings::MAXVOLUME);
  EXPECT_EQ(read.soundvolume, gamesettings::MAXVOLUME);
  EXPECT_EQ(read.repeat, heldrepeat::DEFAULTS);
  EXPECT_EQ(read.playername, "player");
  EXPECT_EQ(read.keys, controlbindings::names{});
  EXPECT_EQ(read.buttons, controlbindings::names{});
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(GameSettingsRead, ReadingLeavesTheFileAsItWas) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  const std::string mine = "# my settings\n  music=0\nsoundvolume = loud\nvolume = 5\n";
  writefile(path, mine);
  EXPECT_FALSE(gamesettings::read(path).music);
  EXPECT_EQ(readfile(path), mine);
}

// One entry of a file, and what it reads as.
struct LimitCase {
  const char* key;
  const char* text;
  std::function<std::string(const gamesettings&)> field;
  std::string expected;
};

std::string flag(bool on) { return on ? "on" : "off"; }

const auto music = [](const gamesettings& s) { return flag(s.music); };
const auto sound = [](const gamesettings& s) { return flag(s.sound); };
const auto fullscreen = [](const gamesettings& s) { return flag(s.fullscreen); };
const auto symbols = [](const gamesettings& s) { return flag(s.symbols); };
const auto eyecandy = [](const gamesettings& s) { return std::to_string(s.eyecandy); };
const auto musicvolume = [](const gamesettings& s) { return std::to_string(s.musicvolume); };
const auto soundvolume = [](const gamesettings& s) { return std::to_string(s.soundvolume); };
const auto delay = [](const gamesettings& s) { return std::to_string(s.repeat.delayms); };
const auto rate = [](const gamesettings& s) { return std::to_string(s.repeat.rate); };
const auto name = [](const gamesettings& s) { return s.playername; };
const auto leftkey = [](const gamesettings& s) { return keyof(s, control::left); };
const auto turnbutton = [](const gamesettings& s) { return buttonof(s, control::turn); };

TEST(GameSettingsRead, ValuesWithinTheirLimitsStandAndOthersFallBack) {
  const LimitCase cases[] = {
      // Switches are on only for 1.
      {"music", "0", music, "off"},
      {"music", "yes", music, "off"},
      {"music", "", music, "off"},
      {"sound", "0", sound, "off"},
      {"sound", "1", sound, "on"},
      {"fullscreen", "1", fullscreen, "on"},
      {"fullscreen", "true", fullscreen, "off"},
      {"symbols", "1", symbols, "on"},
      {"symbols", "2", symbols, "off"},
      // The effects level is 0, 1 or 2.
      {"eyecandy", "0", eyecandy, "0"},
      {"eyecandy", "2", eyecandy, "2"},
      {"eyecandy", "3", eyecandy, "1"},
      {"eyecandy", "-1", eyecandy, "1"},
      {"eyecandy", "99999999999", eyecandy, "1"},
      // A volume is a whole number of at most two digits, 0 to 10.
      {"musicvolume", "0", musicvolume, "0"},
      {"musicvolume", "10", musicvolume, "10"},
      {"musicvolume", "05", musicvolume, "5"},
      {"musicvolume", "11", musicvolume, "10"},
      {"musicvolume", "42", musicvolume, "10"},
      {"musicvolume", "-1", musicvolume, "10"},
      {"musicvolume", "005", musicvolume, "10"},
      {"musicvolume", "5.5", musicvolume, "10"},
      {"soundvolume", "3", soundvolume, "3"},
      {"soundvolume", "loud", soundvolume, "10"},
      {"soundvolume", "", soundvolume, "10"},
      // The repeat's delay is 100 to 1000 ms in at most four digits, its rate 5 to 60 in two.
      {"repeatdelay", "100", delay, "100"},
      {"repeatdelay", "1000", delay, "1000"},
      {"repeatdelay", "0300", delay, "300"},
      {"repeatdelay", "99", delay, "660"},
      {"repeatdelay", "1001", delay, "660"},
      {"repeatdelay", "00300", delay, "660"},
      {"repeatdelay", "-200", delay, "660"},
      {"repeatdelay", "3e2", delay, "660"},
      {"repeatrate", "5", rate, "5"},
      {"repeatrate", "60", rate, "60"},
      {"repeatrate", "4", rate, "25"},
      {"repeatrate", "61", rate, "25"},
      {"repeatrate", "050", rate, "25"},
      // A name is offered when it could have been entered.
      {"playername", "AB9", name, "AB9"},
      {"playername", "ann lee", name, "ann lee"},
      {"playername", "", name, ""},
      {"playername", "ABCDEFGHIJKLMNOPQRST", name, "ABCDEFGHIJKLMNOPQRST"},
      {"playername", "ABCDEFGHIJKLMNOPQRSTU", name, "player"},
      {"playername", "Ann!", name, "player"},
      // Key and button names stay as written, for the window system to read.
      {"keyleft", "Keypad 4", leftkey, "Keypad 4"},
      {"keyleft", "no such key", leftkey, "no such key"},
      {"padturn", "rightshoulder", turnbutton, "rightshoulder"},
  };
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  for (const LimitCase& c : cases) {
    writefile(path, std::string(c.key) + " = " + c.text + "\n");
    EXPECT_EQ(c.field(gamesettings::read(path)), c.expected) << c.key << " = '" << c.text << "'";
  }
}

TEST(GameSettingsRead, EntriesAfterTheEndMarkAreNotRead) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  writefile(path, "music = 0\nEndConfigFile\nsound = 0\n");
  const gamesettings read = gamesettings::read(path);
  EXPECT_FALSE(read.music);
  EXPECT_TRUE(read.sound);
}

TEST(GameSettingsWrite, RoundTripKeepsEveryValue) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  ASSERT_TRUE(changed().write(path));
  EXPECT_EQ(readfile(path), changedfile);
  EXPECT_EQ(gamesettings::read(path), changed());
  // And back to the defaults, over the changed file.
  gamesettings defaults;
  defaults.keys = changed().keys;
  defaults.buttons = changed().buttons;
  ASSERT_TRUE(defaults.write(path));
  EXPECT_EQ(gamesettings::read(path), defaults);
}

TEST(GameSettingsWrite, UnknownEntriesAreKeptAndTheCommentGoes) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  writefile(path, "# my settings\nvolume = 5\nzoom = 2   # mine\n");
  ASSERT_TRUE(changed().write(path));
  EXPECT_EQ(readfile(path), std::string(changedfile) + "volume = 5\nzoom = 2\n");
}

TEST(GameSettingsWrite, KeyWithoutANameKeepsTheFilesEntry) {
  // Without a window system keys have no names; the player's keys in the file must survive.
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  writefile(path, "keyleft = Keypad 4\nkeyright = Keypad 6\n");
  gamesettings s = changed();
  keyof(s, control::left) = "";
  keyof(s, control::right) = "";
  buttonof(s, control::left) = "";
  ASSERT_TRUE(s.write(path));
  const gamesettings read = gamesettings::read(path);
  EXPECT_EQ(keyof(read, control::left), "Keypad 4");
  EXPECT_EQ(keyof(read, control::right), "Keypad 6");
  EXPECT_EQ(keyof(read, control::down), "S");
  // A button is always written, even without a name.
  EXPECT_EQ(buttonof(read, control::left), "");
  EXPECT_NE(readfile(path).find("padleft = \n"), std::string::npos);
}

TEST(GameSettingsWrite, ReadOnlyFileIsLeftUnwritten) {
  TempDir dir;
  opentoall(dir.path().c_str());
  const std::string path = dir.file("qzconfig.ini");
  const std::string mine = "# mine\nmusic = 1\n";
  writefile(path, mine);
  chmod(path.c_str(), 0444);
  EXPECT_TRUE(asordinaryuser([&] {
    const bool read = gamesettings::read(path).music;
    const bool written = changed().write(path);
    const bool tidied = gamesettings::tidy(path);
    if (written || tidied) std::fprintf(stderr, "a read-only file was written (%d) or tidied (%d)\n", written, tidied);
    return read && !written && !tidied;
  }));
  EXPECT_EQ(readfile(path), mine);
  // A file that holds exactly what would be written needs no writing: that is no failure.
  writefile(path, changedfile);
  EXPECT_TRUE(asordinaryuser([&] { return changed().write(path) && gamesettings::tidy(path); }));
  EXPECT_EQ(readfile(path), changedfile);
}

TEST(GameSettingsWrite, SomethingElseInTheFilesPlaceIsRefused) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  std::filesystem::create_directory(path);
  EXPECT_EQ(gamesettings::read(path), gamesettings{});
  EXPECT_FALSE(changed().write(path));
  EXPECT_FALSE(gamesettings::tidy(path));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(GameSettingsTidy, RewritesTheFileWithTheValuesItHolds) {
  // Values out of their limits stay in the file until the player saves settings of their own.
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  writefile(path, "# my settings\nvolume = 5\neyecandy = 7\n  musicvolume=42\nsoundvolume = loud\n");
  EXPECT_TRUE(gamesettings::tidy(path));
  EXPECT_EQ(readfile(path), "eyecandy = 7\nmusicvolume = 42\nsoundvolume = loud\nvolume = 5\n");
}

TEST(GameSettingsTidy, MissingFileIsCreatedEmpty) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  EXPECT_TRUE(gamesettings::tidy(path));
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(readfile(path), "");
}

}  // namespace
