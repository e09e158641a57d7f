// Which players a press reaches: each answers to its own device, one player alone to both.
#include "app/player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gamefield.h"

namespace {

using source = player::source;

// Builds one player per source, each constructed with nullptr as its first argument. The tests
// here only read source, score and glow.
std::vector<player> listof(const std::vector<source>& sources) {
  std::vector<player> players;
  for (source s : sources) players.emplace_back(nullptr, s);
  return players;
}

// The places in the list that a press of the keyboard or the controller reaches, as "0 2".
std::string reached(std::vector<player>& players, bool pad) {
  std::string out;
  player::eachpressed(players, pad, [&](player& p) {
    // Subtracting players.data() gives the index. This works only because eachpressed hands back
    // the vector's own elements.
    const auto at = &p - players.data();
    // Indices are joined with single spaces and no leading space, so players 0 and 1 give "0 1".
    out += (out.empty() ? "" : " ") + std::to_string(at);
  });
  return out;
}

// Each case lists the indices a keyboard press and a controller press must reach. A
// keyboardandcontroller player answers to both devices; the other sources answer only to their
// own. In the last case a keyboard press reaches both players and a controller press reaches only
// player 0.
TEST(Players, APressReachesThePlayersOfItsDevice) {
  struct Case {
    const char* name;
    std::vector<source> sources;
    std::string bykeyboard;
    std::string bycontroller;
  };
  const Case cases[] = {
      {"one player takes both devices", {source::keyboardandcontroller}, "0", "0"},
      {"versus: keyboard against controller", {source::keyboard, source::controller}, "0", "1"},
      {"versus: controller against keyboard", {source::controller, source::keyboard}, "1", "0"},
      {"a keyboard-only player alone ignores the controller", {source::keyboard}, "0", ""},
      {"a controller-only player alone ignores the keyboard", {source::controller}, "", "0"},
      {"a shared player and a keyboard player both move",
       {source::keyboardandcontroller, source::keyboard},
       "0 1",
       "0"},
  };
  for (const Case& c : cases) {
    std::vector<player> players = listof(c.sources);
    EXPECT_EQ(reached(players, false), c.bykeyboard) << c.name;
    EXPECT_EQ(reached(players, true), c.bycontroller) << c.name;
  }
}

// With no players the callback never runs, so both strings stay empty.
TEST(Players, AnEmptyListTakesNoPress) {
  std::vector<player> none;
  EXPECT_EQ(reached(none, false), "");
  EXPECT_EQ(reached(none, true), "");
}

// A new player starts at 0 points, level 1 and a glow of 0.
TEST(Players, EachKeepsItsSourceAndAFreshScore) {
  const player one(nullptr, source::controller);
  EXPECT_EQ(one.input(), source::controller);
  EXPECT_EQ(one.score.getpoints(), 0);
  EXPECT_EQ(one.score.getlevel(), 1);
  EXPECT_EQ(one.glow, 0.0f);
}

}  // namespace
