// The name entry: keyboard typing, a name picked on a controller and its buttons, editing an offered name, and which
// names are offered.
#include "app/nameentry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/keycodes.h"

namespace {

const std::string FULL = "ABCDEFGHIJKLMNOPQRST";  // 20 characters

TEST(NameEntryKeyboard, KeysOnANameAsOffered) {
  const struct {
    const char* before;
    int key;
    const char* after;
    bool changed;
  } rows[] = {
      {"player", KEY_BACK, "playe", true},
      {"", KEY_BACK, "", false},
      {"player", KEY_A, "playerA", true},
      {"player", KEY_Z, "playerZ", true},
      {"player", KEY_P, "playerP", true},
      {"", KEY_0, "0", true},
      {"", KEY_9, "9", true},
      {"AB", KEY_SPACE, "AB ", true},
      {"player", KEY_NUMPAD0, "player", false},
      {"player", KEY_RETURN, "player", false},
      {"player", KEY_ESCAPE, "player", false},
      {"player", KEY_LEFT, "player", false},
      {"player", KEY_PAD_A, "player", false},
      {"player", 'a', "player", false},  // letters come as capitals' codes only
      {"player", 'A' - 1, "player", false},
      {"player", 'Z' + 1, "player", false},
      {"player", '0' - 1, "player", false},
      {"player", '9' + 1, "player", false},
      {FULL.c_str(), KEY_A, FULL.c_str(), false},
      {FULL.c_str(), KEY_SPACE, FULL.c_str(), false},
      {FULL.c_str(), KEY_BACK, "ABCDEFGHIJKLMNOPQRS", true},
  };
  // type appends letters, digits and the blank at the end, and Back deletes the last character.
  // Anything else returns false with no change, as does any addition to a 20-character name.
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << '"' << row.before << "\" key " << row.key);
    nameentry entry(row.before);
    EXPECT_EQ(entry.type(row.key), row.changed);
    EXPECT_EQ(entry.text(), row.after);
    // After typing, the mark always sits on the empty place after the end.
    EXPECT_EQ(entry.place(), entry.text().size());
  }
}

TEST(NameEntryKeyboard, TypingTakesTheMarkToTheEnd) {
  nameentry entry("AB");
  entry.up();  // "ABA", the mark on the new A
  entry.left();
  ASSERT_EQ(entry.place(), 1u);
  // The mark is on place 1, yet C lands at the end.
  EXPECT_TRUE(entry.type('C'));
  EXPECT_EQ(entry.text(), "ABAC") << "added at the end, not at the mark";
  EXPECT_EQ(entry.place(), 4u);

  entry.left();  // deletes the C
  entry.down();  // "ABA ", the mark on the new blank
  entry.left();
  ASSERT_EQ(entry.place(), 2u);
  // Back removes the last character, the added blank, not the A under the mark at 2, and then
  // sends the mark to the end.
  EXPECT_TRUE(entry.type(KEY_BACK));
  EXPECT_EQ(entry.text(), "ABA");
  EXPECT_EQ(entry.place(), 3u);

  // A full name takes no more, but the key still moves the mark.
  nameentry full(FULL);
  // Left on the empty place after a full name deletes T, leaving 19 characters with the mark at
  // 19.
  full.left();
  // Up fills place 19 with A, and Left then only moves back to 18.
  full.up();
  full.left();
  ASSERT_EQ(full.place(), 18u);
  // The name is already 20 long, so nothing is added, but type still returns true because the mark
  // moved from 18 to 20.
  EXPECT_TRUE(full.type(KEY_A));
  EXPECT_EQ(full.text(), "ABCDEFGHIJKLMNOPQRSA");
  EXPECT_EQ(full.place(), 20u);
  // With the mark already at the end of a full name, type has nothing to do and returns false.
  EXPECT_FALSE(full.type(KEY_A));
  EXPECT_FALSE(full.type(KEY_RETURN));
}

TEST(NameEntryController, PicksANameFromTheEmptyStart) {
  nameentry entry("");
  EXPECT_EQ(entry.place(), 0u);
  EXPECT_TRUE(entry.up());  // the empty place takes 'A'
  EXPECT_EQ(entry.text(), "A");
  EXPECT_EQ(entry.place(), 0u) << "the mark stays on the place it filled";
  // confirm keeps the filled letter and steps on to the next, empty place.
  EXPECT_TRUE(entry.confirm());
  EXPECT_EQ(entry.place(), 1u);
  EXPECT_FALSE(entry.confirm()) << "nothing to confirm on the empty place";

  // The first Up fills A, and the next two step it to B and then C; Down steps back to B.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(entry.up());  // A, B, C
  EXPECT_TRUE(entry.down());
  EXPECT_EQ(entry.text(), "AB");
  entry.confirm();

  EXPECT_TRUE(entry.down());  // the empty place takes ' ', the last letter
  EXPECT_EQ(entry.text(), "AB ");
  entry.confirm();
  entry.down();  // ' '
  entry.down();  // '9'
  entry.confirm();
  EXPECT_EQ(entry.text(), "AB 9");
  EXPECT_EQ(entry.place(), 4u);

  // A slip: one place too many, taken back by Left on the empty place.
  entry.up();
  entry.confirm();
  EXPECT_EQ(entry.text(), "AB 9A");
  // Left on an empty place deletes the last character and puts the mark on the place it freed.
  EXPECT_TRUE(entry.left());
  EXPECT_EQ(entry.text(), "AB 9");
  EXPECT_EQ(entry.place(), 4u);

  nameentry typed("");
  for (int key : {KEY_A, KEY_B, KEY_SPACE, KEY_9}) typed.type(key);
  // Controller steps and keyboard typing must produce the same text.
  EXPECT_EQ(entry.text(), typed.text()) << "the same text the keyboard types";
}

TEST(NameEntryController, EditsAnOfferedLowerCaseName) {
  nameentry entry;  // offers "player"
  EXPECT_EQ(entry.text(), "player");
  EXPECT_EQ(entry.place(), 6u);
  EXPECT_TRUE(entry.left());
  EXPECT_EQ(entry.text(), "playe") << "Left on the empty place deletes";
  EXPECT_EQ(entry.place(), 5u);
  // Up on the empty place 5 appends A, and the mark stays at 5.
  EXPECT_TRUE(entry.up());
  EXPECT_EQ(entry.text(), "playeA");
  EXPECT_TRUE(entry.left());
  EXPECT_EQ(entry.place(), 4u) << "now Left moves";
  EXPECT_EQ(entry.text(), "playeA");
  // Lower-case letters step as their capitals would, so e goes to F while the other lower-case
  // letters stay as they are.
  EXPECT_TRUE(entry.up());
  EXPECT_EQ(entry.text(), "playFA") << "e steps from E";
  EXPECT_TRUE(entry.down());
  EXPECT_TRUE(entry.down());
  EXPECT_EQ(entry.text(), "playDA");

  for (int i = 0; i < 4; ++i) EXPECT_TRUE(entry.left());
  EXPECT_EQ(entry.place(), 0u);
  EXPECT_FALSE(entry.left()) << "nothing before the first place";
  // p steps back to O, in capitals.
  EXPECT_TRUE(entry.down());
  EXPECT_EQ(entry.text(), "OlayDA") << "p steps back to O";
  EXPECT_TRUE(entry.confirm());
  // confirm moved the mark to 1, and Up turns l into M.
  EXPECT_TRUE(entry.up());
  EXPECT_EQ(entry.text(), "OMayDA");

  // Right walks to the empty place after the end and stops there.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(entry.right());
  EXPECT_EQ(entry.place(), 6u);
  EXPECT_FALSE(entry.right());
  EXPECT_EQ(entry.text(), "OMayDA");
}

TEST(NameEntryController, StepsWrapThroughTheLetters) {
  const struct {
    const char* marked;
    char up;
    char down;
  } rows[] = {
      {"A", 'B', ' '}, {"Z", '0', 'Y'}, {"0", '1', 'Z'}, {"9", ' ', '8'}, {" ", 'A', '9'},    {"p", 'Q', 'O'},
      {"a", 'B', ' '}, {"z", '0', 'Y'}, {"-", 'A', ' '}, {"_", 'A', ' '}, {"\xc3", 'A', ' '},  // a byte of a UTF-8
                                                                                               // character
  };
  // Each name "x?y" opens with the mark on the empty place 3. Up fills it with A so that two Lefts
  // only move the mark back to the character at place 1.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.marked);
    for (bool up : {true, false}) {
      nameentry entry(std::string("x") + row.marked + "y");
      entry.up();  // fills the empty place: "x?yA"
      entry.left();
      entry.left();
      ASSERT_EQ(entry.place(), 1u);
      // Characters outside the letters step as if the place were empty: Up gives A and Down gives
      // the blank.
      EXPECT_TRUE(up ? entry.up() : entry.down());
      EXPECT_EQ(entry.text(), std::string("x") + (up ? row.up : row.down) + "yA");
      EXPECT_EQ(entry.place(), 1u);
    }
  }

  // Up from A visits every letter once and comes back; Down goes the same way backwards.
  nameentry entry("");
  entry.up();
  std::string forward, backward;
  // Each pass records the one-character text before stepping, so forward spells LETTERS in order
  // and the last Up wraps back to A.
  for (size_t i = 0; i < nameentry::LETTERS.size(); ++i) {
    forward += entry.text();
    entry.up();
  }
  EXPECT_EQ(forward, nameentry::LETTERS);
  EXPECT_EQ(entry.text(), "A");
  for (size_t i = 0; i < nameentry::LETTERS.size(); ++i) {
    // Down from A wraps to the last letter first, so prepending each step rebuilds LETTERS in its
    // own order.
    entry.down();
    backward = entry.text() + backward;
  }
  EXPECT_EQ(backward, nameentry::LETTERS);
}

TEST(NameEntryController, ButtonsAndDirectionsOfTheController) {
  const struct {
    const char* offered;
    std::vector<int> presses;
    const char* text;
    std::size_t place;
  } rows[] = {
      {"", {KEY_PAD_UP}, "A", 0},
      {"", {KEY_STICK_UP}, "A", 0},
      {"", {KEY_PAD_DOWN}, " ", 0},
      {"", {KEY_STICK_DOWN, KEY_STICK_DOWN}, "9", 0},
      {"", {KEY_PAD_UP, KEY_PAD_UP, KEY_PAD_A}, "B", 1},  // A keeps the letter and moves on
      {"", {KEY_PAD_UP, KEY_PAD_A, KEY_PAD_UP, KEY_PAD_A}, "AA", 2},
      {"", {KEY_PAD_UP, KEY_PAD_RIGHT}, "A", 1},
      {"", {KEY_PAD_UP, KEY_STICK_RIGHT, KEY_STICK_UP}, "AA", 1},
      {"AB", {KEY_PAD_A}, "AB", 2},    // nothing to confirm on the empty place after the end
      {"AB", {KEY_PAD_LEFT}, "A", 1},  // Left at the empty place deletes
      {"AB", {KEY_STICK_LEFT, KEY_STICK_LEFT}, "", 0},
      {"AB", {KEY_PAD_UP, KEY_PAD_LEFT}, "ABA", 1},  // from a filled place Left only moves
      {"AB", {KEY_PAD_UP, KEY_PAD_LEFT, KEY_PAD_UP}, "ACA", 1},
      {"AB", {KEY_PAD_UP, KEY_PAD_LEFT, KEY_PAD_DOWN, KEY_PAD_A}, "AAA", 2},
      {FULL.c_str(), {KEY_PAD_UP, KEY_PAD_RIGHT, KEY_PAD_A}, FULL.c_str(), 20},
  };
  // Pad and stick directions act alike, and KEY_PAD_A confirms.
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "from \"" << row.offered << "\", " << row.presses.size() << " presses");
    nameentry entry(row.offered);
    // padpress returns true for every code the name entry owns, even when the step changes
    // nothing, as with A on the empty place or any press on a full name.
    for (int code : row.presses) EXPECT_TRUE(entry.padpress(code)) << code << " is the name entry's";
    EXPECT_EQ(entry.text(), row.text);
    EXPECT_EQ(entry.place(), row.place);
  }

  // Other buttons, and every key, are the screen's: the name and the mark stay.
  for (int code : {KEY_PAD_B, KEY_PAD_X, KEY_PAD_Y, KEY_PAD_START, KEY_PAD_BACK, KEY_PAD_LEFTSHOULDER, KEY_LEFT, KEY_UP,
                   KEY_A, KEY_RETURN}) {
    SCOPED_TRACE(code);
    nameentry entry("AB");
    entry.left();
    // A code the name entry does not own returns false and leaves both the text and the mark.
    EXPECT_FALSE(entry.padpress(code));
    EXPECT_EQ(entry.text(), "A");
    EXPECT_EQ(entry.place(), 1u);
  }
}

TEST(NameEntryController, AFullNameHasNoRoomAfterItsEnd) {
  // A full name puts its mark past the last place, where there is no room to fill.
  nameentry entry(FULL);
  EXPECT_EQ(entry.place(), 20u);
  EXPECT_FALSE(entry.up());
  EXPECT_FALSE(entry.down());
  EXPECT_EQ(entry.text(), FULL);
  EXPECT_TRUE(entry.left()) << "Left still deletes";
  EXPECT_EQ(entry.text().size(), 19u);
  // Down fills the empty place 19 with the blank, making the name full again.
  EXPECT_TRUE(entry.down());
  EXPECT_EQ(entry.text(), "ABCDEFGHIJKLMNOPQRS ");
  EXPECT_TRUE(entry.confirm());
  EXPECT_EQ(entry.place(), 20u);
  // confirm moved the mark to 20, which again has no room.
  EXPECT_FALSE(entry.up());
  EXPECT_EQ(entry.text().size(), nameentry::MAXNAME);
}

TEST(NameEntryController, StartBeginsAnewWithTheOfferedName) {
  nameentry entry("AB");
  entry.up();
  entry.left();
  // start drops the edits and puts the mark after the new name.
  entry.start("cd");
  EXPECT_EQ(entry.text(), "cd");
  EXPECT_EQ(entry.place(), 2u);
  // Names longer than 20 characters are cut to their first 20.
  entry.start(FULL + "UV");
  EXPECT_EQ(entry.text(), FULL) << "no more than a name can hold";
  EXPECT_EQ(entry.place(), 20u);
  entry.start("");
  EXPECT_EQ(entry.place(), 0u);
  // An empty name leaves Left and Right nowhere to go.
  EXPECT_FALSE(entry.left());
  EXPECT_FALSE(entry.right());
}

TEST(NameEntryOffer, NamesFromTheSettings) {
  const struct {
    std::string name;
    bool offerable;
  } rows[] = {
      {"player", true}, {"AB 9", true},         {"", true},           {FULL, true},
      {"Zz 09", true},  {FULL + "U", false},    {"a-b", false},       {"tab\there", false},
      {"x_y", false},   {"caf\xc3\xa9", false}, {"new\nline", false}, {std::string("nul\0x", 5), false},
      {"dot.", false},  {"@", false},           {"`", false},         {"{", false},
      {"[", false},     {"/", false},           {":", false},
  };
  // Only letters of either case, digits and the blank, up to 20 characters, are offerable. The
  // rows probe the characters just outside each range: '@' and '[' around A to Z, '`' and '{'
  // around a to z, '/' and ':' around 0 to 9. The length-5 string keeps an embedded NUL.
  for (const auto& row : rows) EXPECT_EQ(nameentry::offerable(row.name), row.offerable) << '"' << row.name << '"';
}

}  // namespace
