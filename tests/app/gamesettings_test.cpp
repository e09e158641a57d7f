// The player's settings file: defaults, the limits of what is read, what is written, and files that cannot be written.
#include "app/gamesettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "support/asuser.h"
#include "support/tempdir.h"

namespace {

using control = controlbindings::control;

// These index a settings' per-control name arrays by the control's enum value. The const pair
// serves the lambdas below, and the others let tests set a name.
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
  // The delay is 300 ms and the rate 50, both inside the limits the reader accepts (100 to 1000
  // and 5 to 60).
  s.repeat = {300, 50};
  s.playername = "Ann 2";
  // Names follow control order: left, right, down, drop, turn, turnback, panic, pause. changedfile
  // pairs them the same way, for example keyleft = A and keyright = D.
  s.keys = {"A", "D", "S", "W", "Space", "Q", "Return", "P"};
  s.buttons = {"dpleft", "dpright", "dpdown", "x", "rightshoulder", "b", "y", "start"};
  s.player1keys = {"J", "L", "K", "I", "U", "O", "M", "Y"};
  s.player2keys = {"Keypad 4", "Keypad 6", "Keypad 5", "Keypad 8", "Keypad 0", "Keypad 7", "Keypad 9", "Keypad 1"};
  // PLAYER2 is written as versusopponent = 0.
  s.versusopponent = gamesettings::PLAYER2;
  s.versusrounds = 3;
  // MAXRECORD is written as 99999, the largest count the reader accepts.
  s.versuswon = {1, 20, 300, gamesettings::MAXRECORD};
  // The second count is 0 and changedfile has no versuslost2 line, because a versus entry at its
  // default is not written to a file that lacks it.
  s.versuslost = {4000, 0, 5, 6};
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
    "p1keydown = K\n"
    "p1keydrop = I\n"
    "p1keyleft = J\n"
    "p1keypanic = M\n"
    "p1keypause = Y\n"
    "p1keyright = L\n"
    "p1keyturn = U\n"
    "p1keyturnback = O\n"
    "p2keydown = Keypad 5\n"
    "p2keydrop = Keypad 8\n"
    "p2keyleft = Keypad 4\n"
    "p2keypanic = Keypad 9\n"
    "p2keypause = Keypad 1\n"
    "p2keyright = Keypad 6\n"
    "p2keyturn = Keypad 0\n"
    "p2keyturnback = Keypad 7\n"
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
    "symbols = 1\n"
    "versuslost1 = 4000\n"
    "versuslost3 = 5\n"
    "versuslost4 = 6\n"
    "versusopponent = 0\n"
    "versusrounds = 3\n"
    "versuswon1 = 1\n"
    "versuswon2 = 20\n"
    "versuswon3 = 300\n"
    "versuswon4 = 99999\n";

// A missing file reads as exactly the default settings, and no file is left behind. The checks
// after the equality pin each default's value.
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
  EXPECT_EQ(read.player1keys, controlbindings::names{});
  EXPECT_EQ(read.player2keys, controlbindings::names{});
  EXPECT_EQ(read.versusopponent, 2);
  EXPECT_EQ(read.versusrounds, 2);
  EXPECT_EQ(read.versuswon, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(read.versuslost, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The reader passes over a comment line, leading spaces, an '=' without spaces, a bad value and an
// unknown key. music=0 still takes effect, and the file's bytes stay the same.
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
  // This turns the setting under test into text, so one table covers switches, numbers and names.
  std::function<std::string(const gamesettings&)> field;
  std::string expected;
};

// A switch is shown as on or off so that failure messages read plainly.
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
const auto opponent = [](const gamesettings& s) { return std::to_string(s.versusopponent); };
const auto rounds = [](const gamesettings& s) { return std::to_string(s.versusrounds); };
const auto won3 = [](const gamesettings& s) { return std::to_string(s.versuswon[2]); };
const auto lost1 = [](const gamesettings& s) { return std::to_string(s.versuslost[0]); };
const auto p2left = [](const gamesettings& s) { return s.player2keys[static_cast<int>(control::left)]; };

// A value out of its limits falls back to the setting's default rather than being clamped, so a
// delay of 99 gives 660, not 100. Digit counts are checked as well as the value: "005" is refused
// although 5 is in range, while "05" gives 5. Names such as "AB9", "ann lee" or an empty one
// stand, up to 20 characters. Twenty-one characters, or a '!', give "player".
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
      {"p2keyleft", "Keypad 4", p2left, "Keypad 4"},
      // The opponent is Player 2 (0) or the computer at strength 1 to 4; the rounds to win 1 to 3.
      {"versusopponent", "0", opponent, "0"},
      {"versusopponent", "4", opponent, "4"},
      {"versusopponent", "5", opponent, "2"},
      {"versusopponent", "-1", opponent, "2"},
      {"versusopponent", "01", opponent, "2"},
      {"versusopponent", "many", opponent, "2"},
      {"versusrounds", "1", rounds, "1"},
      {"versusrounds", "3", rounds, "3"},
      {"versusrounds", "0", rounds, "2"},
      {"versusrounds", "4", rounds, "2"},
      // A record's count is a whole number of at most five digits; anything else counts nothing.
      {"versuswon3", "17", won3, "17"},
      {"versuswon3", "99999", won3, "99999"},
      {"versuswon3", "100000", won3, "0"},
      {"versuswon3", "-3", won3, "0"},
      {"versuswon3", "2.5", won3, "0"},
      {"versuslost1", "00012", lost1, "12"},
      {"versuslost1", "", lost1, "0"},
  };
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  for (const LimitCase& c : cases) {
    // Each case overwrites the file with its single entry. Every other setting then reads as its
    // default, so the cases cannot affect one another.
    writefile(path, std::string(c.key) + " = " + c.text + "\n");
    EXPECT_EQ(c.field(gamesettings::read(path)), c.expected) << c.key << " = '" << c.text << "'";
  }
}

// Reading stops at the EndConfigFile line, so the sound = 0 after it leaves sound on.
TEST(GameSettingsRead, EntriesAfterTheEndMarkAreNotRead) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  writefile(path, "music = 0\nEndConfigFile\nsound = 0\n");
  const gamesettings read = gamesettings::read(path);
  EXPECT_FALSE(read.music);
  EXPECT_TRUE(read.sound);
}

// Writing to a missing file gives exactly changedfile, and reading that file back returns the same
// settings.
TEST(GameSettingsWrite, RoundTripKeepsEveryValue) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  ASSERT_TRUE(changed().write(path));
  EXPECT_EQ(readfile(path), changedfile);
  EXPECT_EQ(gamesettings::read(path), changed());
  // And back to the defaults, over the changed file.
  gamesettings defaults;
  // The names are copied because an empty name keeps the file's existing entry, as a later test
  // shows. With the defaults' empty names, the changed names would survive and the comparison
  // would fail.
  defaults.keys = changed().keys;
  defaults.buttons = changed().buttons;
  defaults.player1keys = changed().player1keys;
  defaults.player2keys = changed().player2keys;
  // Writing over the changed file replaces its values, so each switch, volume and versus entry
  // reads back as its default.
  ASSERT_TRUE(defaults.write(path));
  EXPECT_EQ(gamesettings::read(path), defaults);
}

// A file with no versus entries reads their defaults, and its three entries are applied on top.
// The whole-struct comparison shows nothing else changes.
TEST(GameSettingsRead, FileFromBeforeVersusGivesItsDefaultsAndKeepsTheRest) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  writefile(path, "music = 0\nkeyleft = A\nsoundvolume = 4\n");
  const gamesettings read = gamesettings::read(path);
  EXPECT_FALSE(read.music);
  EXPECT_EQ(read.soundvolume, 4);
  EXPECT_EQ(keyof(read, control::left), "A");
  gamesettings expected;
  expected.music = false;
  expected.soundvolume = 4;
  keyof(expected, control::left) = "A";
  EXPECT_EQ(read, expected);
}

// Each pair is checked both ways: forward from one value gives the next, and back from the next
// gives the first. For example, 4 steps forward to PLAYER2, and PLAYER2 steps back to 4. Each list
// ends where it began, so the wrap is covered.
TEST(GameSettingsVersus, ChoicesStepRoundInThePagesOrder) {
  // Computer 1, 2, 3, 4, then Player 2, and round again.
  const int forward[] = {1, 2, 3, 4, gamesettings::PLAYER2, 1};
  for (int i = 0; i + 1 < 6; ++i) {
    EXPECT_EQ(gamesettings::stepopponent(forward[i], true), forward[i + 1]) << forward[i];
    EXPECT_EQ(gamesettings::stepopponent(forward[i + 1], false), forward[i]) << forward[i + 1];
  }
  const int rounds[] = {1, 2, 3, 1};
  for (int i = 0; i + 1 < 4; ++i) {
    EXPECT_EQ(gamesettings::steprounds(rounds[i], true), rounds[i + 1]) << rounds[i];
    EXPECT_EQ(gamesettings::steprounds(rounds[i + 1], false), rounds[i]) << rounds[i + 1];
  }
}

// recordmatch counts by strength: strength 1 goes to index 0 and strength 4 to index 3, with a win
// in versuswon and a loss in versuslost.
TEST(GameSettingsVersus, RecordCountsMatchesAgainstTheComputerUpToItsBound) {
  gamesettings s;
  s.recordmatch(1, true);
  s.recordmatch(1, false);
  s.recordmatch(1, false);
  s.recordmatch(4, true);
  // A match against a second player, or a strength that does not exist, is no record.
  s.recordmatch(gamesettings::PLAYER2, true);
  s.recordmatch(5, true);
  s.recordmatch(-1, false);
  EXPECT_EQ(s.versuswon, (std::array<int, 4>{1, 0, 0, 1}));
  EXPECT_EQ(s.versuslost, (std::array<int, 4>{2, 0, 0, 0}));
  // Two wins starting from MAXRECORD - 1 stop at MAXRECORD instead of passing it.
  s.versuswon[1] = gamesettings::MAXRECORD - 1;
  s.recordmatch(2, true);
  s.recordmatch(2, true);
  EXPECT_EQ(s.versuswon[1], gamesettings::MAXRECORD);
  // What is written is read back whole.
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  ASSERT_TRUE(s.write(path));
  EXPECT_EQ(gamesettings::read(path), s);
}

// With all versus values at their defaults, the file has no versus entry at all. A rounds value of
// 3 and one loss at strength 2 add versusrounds and versuslost2. versusopponent stays out because
// it is still at its default. Setting rounds back to 2 keeps its line, since that entry is already
// in the file.
TEST(GameSettingsWrite, VersusEntriesAppearOnceTheyHoldSomething) {
  // One-player settings are written as they always were.
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  gamesettings s;
  s.music = false;
  ASSERT_TRUE(s.write(path));
  EXPECT_EQ(readfile(path).find("versus"), std::string::npos) << readfile(path);
  // A choice made, and later set back to its default, stays written.
  s.versusrounds = 3;
  s.recordmatch(2, false);
  ASSERT_TRUE(s.write(path));
  EXPECT_NE(readfile(path).find("versusrounds = 3\n"), std::string::npos);
  EXPECT_NE(readfile(path).find("versuslost2 = 1\n"), std::string::npos);
  EXPECT_EQ(readfile(path).find("versusopponent"), std::string::npos);
  s.versusrounds = gamesettings::DEFAULTROUNDS;
  ASSERT_TRUE(s.write(path));
  EXPECT_NE(readfile(path).find("versusrounds = 2\n"), std::string::npos);
  EXPECT_EQ(gamesettings::read(path), s);
}

// Unknown entries survive with their values, and the trailing comment after zoom is dropped. They
// appear after versuswon4, in key order with the rest, and the comment line is dropped too.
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
  writefile(path, "keyleft = Keypad 4\nkeyright = Keypad 6\np2keyleft = Keypad 2\n");
  gamesettings s = changed();
  // This empties the left and right keys, the left button and player 2's left key. The keys'
  // existing file entries must survive, while the button is still written.
  keyof(s, control::left) = "";
  keyof(s, control::right) = "";
  buttonof(s, control::left) = "";
  s.player2keys[static_cast<int>(control::left)] = "";
  ASSERT_TRUE(s.write(path));
  const gamesettings read = gamesettings::read(path);
  EXPECT_EQ(keyof(read, control::left), "Keypad 4");
  EXPECT_EQ(keyof(read, control::right), "Keypad 6");
  // keydown had no entry in the file, so its name S is written as usual.
  EXPECT_EQ(keyof(read, control::down), "S");
  EXPECT_EQ(read.player2keys[static_cast<int>(control::left)], "Keypad 2");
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
  // The file is set to mode 0444. The lambda passes only when reading still works and both write
  // and tidy report failure, and the message says which of them wrote.
  chmod(path.c_str(), 0444);
  EXPECT_TRUE(asordinaryuser([&] {
    const bool read = gamesettings::read(path).music;
    const bool written = changed().write(path);
    const bool tidied = gamesettings::tidy(path);
    if (written || tidied) std::fprintf(stderr, "a read-only file was written (%d) or tidied (%d)\n", written, tidied);
    return read && !written && !tidied;
  }));
  // Neither call changed a byte of the file.
  EXPECT_EQ(readfile(path), mine);
  // A file that holds exactly what would be written needs no writing: that is no failure.
  writefile(path, changedfile);
  EXPECT_TRUE(asordinaryuser([&] { return changed().write(path) && gamesettings::tidy(path); }));
  EXPECT_EQ(readfile(path), changedfile);
}

// A folder at the settings path reads as the defaults. Write and tidy both fail, and the folder is
// left in place.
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
  // Tidy drops the comment line, sorts the entries by key and spaces each one as key = value, so "
  // musicvolume=42" comes out as "musicvolume = 42".
  writefile(path, "# my settings\nvolume = 5\neyecandy = 7\n  musicvolume=42\nsoundvolume = loud\n");
  EXPECT_TRUE(gamesettings::tidy(path));
  EXPECT_EQ(readfile(path), "eyecandy = 7\nmusicvolume = 42\nsoundvolume = loud\nvolume = 5\n");
}

TEST(GameSettingsTidy, MissingFileIsCreatedEmpty) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  // Tidying a missing file succeeds and creates the file with no entries.
  EXPECT_TRUE(gamesettings::tidy(path));
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(readfile(path), "");
}

}  // namespace
