// The press rules: desktop repeats kept to their screen, two devices on one direction, repeat order, stall cap.
#include "app/pressfilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/gamedefs.h"
#include "app/keycodes.h"

namespace {

using origin = keypress::origin;
using direction = heldrepeat::direction;

constexpr std::int64_t PERSECOND = 1000000;  // a microsecond clock, like the machine's

pressfilter::event down(int code) { return {code, true, false}; }
pressfilter::event repeat(int code) { return {code, true, true}; }
pressfilter::event up(int code) { return {code, false, false}; }

keypress pressed(int code) { return {code, origin::press, controlbindings::padcode(code)}; }
keypress desktop(int code) { return {code, origin::desktoprepeat, false}; }
keypress game(int code) { return {code, origin::gamerepeat, controlbindings::padcode(code)}; }

// A filter and the screen it reads; a press of Escape on the pause screen leads to the title,
// as the state table does, so that a press can change the screen for the ones after it.
struct Presses : testing::Test {
  pressfilter filter;
  controlbindings keys;
  controlbindings buttons{controlbindings::device::pad};
  int state = TITLE;
  bool capturing = false;
  // In a match: the versus players' keys and the right-hand side's controller.
  const controlbindings* player1 = nullptr;
  const controlbindings* player2 = nullptr;
  int rightcontroller = 0;
  std::int64_t clockms = 5000;

  // One reading, ms after the last: the presses that act, in order.
  std::vector<keypress> read(double ms, const std::vector<pressfilter::event>& events) {
    clockms += static_cast<std::int64_t>(ms);
    std::vector<keypress> acted;
    const auto now = [this] {
      return pressfilter::screen{state, capturing, keys, buttons, player1, player2, rightcontroller};
    };
    filter.read(clockms * (PERSECOND / 1000), PERSECOND, events, now, [&](const keypress& p) {
      acted.push_back(p);
      if (state == PAUSED && p.code == KEY_ESCAPE) state = TITLE;
      return true;
    });
    return acted;
  }

  // A case of a table: on a fresh filter at a screen, what a reading of the events lets act.
  struct Row {
    const char* what;
    int state;
    std::vector<pressfilter::event> events;
    std::vector<keypress> acted;
  };
  void expectrows(std::span<const Row> rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.what);
      filter = pressfilter();
      state = row.state;
      EXPECT_EQ(read(16, row.events), row.acted);
    }
  }
};

TEST_F(Presses, DesktopRepeatActsOnlyForTheLastKeyOnItsOwnScreen) {
  const Row rows[] = {
      {"on a menu",
       TITLE,
       {down(KEY_DOWN), repeat(KEY_DOWN), repeat(KEY_DOWN)},
       {pressed(KEY_DOWN), desktop(KEY_DOWN), desktop(KEY_DOWN)}},
      {"on the options", OPTIONS, {down(KEY_RIGHT), repeat(KEY_RIGHT)}, {pressed(KEY_RIGHT), desktop(KEY_RIGHT)}},
      {"in play", RUNNING, {down(KEY_SPACE), repeat(KEY_SPACE)}, {pressed(KEY_SPACE)}},
      {"a held direction in play", RUNNING, {down(KEY_LEFT), repeat(KEY_LEFT)}, {pressed(KEY_LEFT)}},
      {"paused", PAUSED, {down(KEY_P), repeat(KEY_P)}, {pressed(KEY_P)}},
      {"Escape from the pause screen to the title",
       PAUSED,
       {down(KEY_ESCAPE), repeat(KEY_ESCAPE)},
       {pressed(KEY_ESCAPE)}},
      {"only the key pressed last",
       TITLE,
       {down(KEY_DOWN), down(KEY_UP), repeat(KEY_DOWN), repeat(KEY_UP)},
       {pressed(KEY_DOWN), pressed(KEY_UP), desktop(KEY_UP)}},
      {"a button between keeps the key",
       OPTIONS,
       {down(KEY_RIGHT), down(KEY_PAD_A), repeat(KEY_RIGHT)},
       {pressed(KEY_RIGHT), pressed(KEY_PAD_A), desktop(KEY_RIGHT)}},
      {"a repeat with no press", TITLE, {repeat(KEY_RETURN)}, {}},
  };
  expectrows(rows);
}

TEST_F(Presses, DesktopRepeatStopsWhenTheScreenChanges) {
  // Return pressed on the title opens the options; held, it must not go on acting there.
  state = TITLE;
  EXPECT_EQ(read(16, {down(KEY_RETURN)}), std::vector<keypress>{pressed(KEY_RETURN)});
  state = OPTIONS;
  EXPECT_EQ(read(16, {repeat(KEY_RETURN)}), std::vector<keypress>{});
  // Back on the title the key is still the one that went down there.
  state = TITLE;
  EXPECT_EQ(read(16, {repeat(KEY_RETURN)}), std::vector<keypress>{desktop(KEY_RETURN)});
}

TEST_F(Presses, ADirectionHeldByTwoDevicesMovesOnce) {
  const Row rows[] = {
      {"key then D-pad in play", RUNNING, {down(KEY_LEFT), down(KEY_PAD_LEFT)}, {pressed(KEY_LEFT)}},
      {"D-pad then key in play", RUNNING, {down(KEY_PAD_DOWN), down(KEY_DOWN)}, {pressed(KEY_PAD_DOWN)}},
      {"key then stick in play", RUNNING, {down(KEY_RIGHT), down(KEY_STICK_RIGHT)}, {pressed(KEY_RIGHT)}},
      {"let go between",
       RUNNING,
       {down(KEY_LEFT), up(KEY_LEFT), down(KEY_PAD_LEFT)},
       {pressed(KEY_LEFT), pressed(KEY_PAD_LEFT)}},
      {"the other way", RUNNING, {down(KEY_LEFT), down(KEY_PAD_RIGHT)}, {pressed(KEY_LEFT), pressed(KEY_PAD_RIGHT)}},
      {"D-pad then stick on a menu", TITLE, {down(KEY_PAD_UP), down(KEY_STICK_UP)}, {pressed(KEY_PAD_UP)}},
      // The keyboard's arrows repeat by the desktop on a menu, so they hold nothing there.
      {"key then D-pad on a menu",
       TITLE,
       {down(KEY_DOWN), down(KEY_PAD_DOWN)},
       {pressed(KEY_DOWN), pressed(KEY_PAD_DOWN)}},
      {"paused", PAUSED, {down(KEY_PAD_LEFT), down(KEY_STICK_LEFT)}, {pressed(KEY_PAD_LEFT), pressed(KEY_STICK_LEFT)}},
  };
  expectrows(rows);
}

TEST_F(Presses, AControllersPressesAndRepeatsNameIt) {
  state = RUNNING;
  const pressfilter::event second{KEY_PAD_LEFT, true, false, 2};
  keypress fromsecond = pressed(KEY_PAD_LEFT);
  fromsecond.controller = 2;
  EXPECT_EQ(read(0, {second}), std::vector<keypress>{fromsecond});
  // Its held direction repeats as the same controller's.
  const std::vector<keypress> repeats = read(heldrepeat::DEFAULTS.delayms + 1, {});
  ASSERT_FALSE(repeats.empty());
  for (const keypress& p : repeats) {
    EXPECT_EQ(p.controller, 2);
    EXPECT_EQ(p.from, origin::gamerepeat);
  }
}

TEST_F(Presses, AnUnpluggedControllerLetsGoOfItsOwnHoldsOnly) {
  state = RUNNING;
  const pressfilter::event first{KEY_PAD_DOWN, true, false, 1};
  read(0, {first, down(KEY_LEFT)});
  // The second controller's release never came; it lets go of nothing the others hold.
  filter.letgocontroller(2);
  EXPECT_TRUE(filter.repeats().holding());
  std::vector<keypress> later = read(heldrepeat::DEFAULTS.delayms + 1, {});
  EXPECT_NE(std::find_if(later.begin(), later.end(), [](const keypress& p) { return p.controller == 1; }), later.end());
  filter.letgocontroller(1);
  later = read(1000, {});
  EXPECT_EQ(std::count_if(later.begin(), later.end(), [](const keypress& p) { return p.pad; }), 0);
  EXPECT_FALSE(later.empty()) << "the keyboard's hold goes on";
}

TEST_F(Presses, InAMatchEachSideRepeatsItsOwnHeldDirection) {
  const controlbindings p1{controlbindings::device::player1};
  const controlbindings p2{controlbindings::device::player2};
  player1 = &p1;
  player2 = &p2;
  rightcontroller = 2;
  const int left1 = p1.key(controlbindings::control::left);
  const int right2 = p2.key(controlbindings::control::right);
  // Opposite directions on one axis, which in one-player play the newer one would take over,
  // and the right side's controller: each side's holds repeat on their own.
  state = VERSUS;
  read(0, {down(left1), down(right2), {KEY_PAD_DOWN, true, false, 2}});
  const std::vector<keypress> later = read(1000, {});
  const auto count = [&](int code) {
    return std::count_if(later.begin(), later.end(), [code](const keypress& p) { return p.code == code; });
  };
  // A second held after the delay of 660 ms at 25 a second gives 9 repeats.
  EXPECT_GE(count(left1), 8);
  EXPECT_GE(count(right2), 8);
  EXPECT_EQ(count(right2), count(left1));
  EXPECT_EQ(count(KEY_PAD_DOWN), count(left1)) << "the right side's controller holds its own down";
  // And no desktop repeat in a match.
  filter = pressfilter();
  state = VERSUS;
  EXPECT_EQ(read(16, {down(left1), repeat(left1)}), std::vector<keypress>{pressed(left1)});
}

TEST_F(Presses, DueRepeatsComeBeforeTheNewPresses) {
  state = RUNNING;
  ASSERT_EQ(read(0, {down(KEY_LEFT), down(KEY_PAD_DOWN)}).size(), 2u);
  // 700 ms on: each held direction has repeated at 660 and 700 ms, before Space went down.
  const std::vector<keypress> expected{game(KEY_LEFT),     game(KEY_PAD_DOWN), game(KEY_LEFT),
                                       game(KEY_PAD_DOWN), pressed(KEY_SPACE), pressed(KEY_RIGHT)};
  EXPECT_EQ(read(700, {down(KEY_SPACE), up(KEY_LEFT), down(KEY_RIGHT)}), expected);
  // Left was let go: only Down goes on, and Right starts its own delay.
  EXPECT_EQ(read(40, {}), std::vector<keypress>{game(KEY_PAD_DOWN)});
}

TEST_F(Presses, AStallCountsAsASecondAtMost) {
  const struct {
    double ms;
    std::size_t repeats;
  } rows[] = {
      {500, 0},    // within the delay
      {700, 2},    // at 660 and 700
      {1000, 9},   // 660, 700, ... 980
      {1040, 9},   // the step is a second at most
      {10000, 9},  // a stall of ten seconds
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ms);
    filter = pressfilter();
    state = RUNNING;
    read(0, {});
    ASSERT_EQ(read(0, {down(KEY_LEFT)}).size(), 1u);
    const std::vector<keypress> after = read(row.ms, {});
    EXPECT_EQ(after.size(), row.repeats);
    for (const keypress& p : after) EXPECT_EQ(p, game(KEY_LEFT));
  }
}

TEST_F(Presses, WhatRepeatsOnEachScreen) {
  controlbindings rebound;
  ASSERT_EQ(rebound.bind(controlbindings::control::left, KEY_A), controlbindings::result::bound);
  ASSERT_EQ(rebound.bind(controlbindings::control::drop, KEY_DOWN), controlbindings::result::taken);
  ASSERT_EQ(rebound.bind(controlbindings::control::down, KEY_Z), controlbindings::result::bound);
  const controlbindings plain;
  const struct {
    int state;
    bool capturing;
    const controlbindings& keys;
    int code;
    std::optional<direction> held;
  } rows[] = {
      {RUNNING, false, plain, KEY_LEFT, direction::left},
      {RUNNING, false, plain, KEY_RIGHT, direction::right},
      {RUNNING, false, plain, KEY_DOWN, direction::down},
      {RUNNING, false, plain, KEY_UP, std::nullopt},  // the drop
      {RUNNING, false, plain, KEY_SPACE, std::nullopt},
      {RUNNING, false, plain, KEY_PAD_LEFT, direction::left},
      {RUNNING, false, plain, KEY_PAD_DOWN, direction::down},
      {RUNNING, false, plain, KEY_PAD_UP, std::nullopt},
      {RUNNING, false, plain, KEY_PAD_X, std::nullopt},
      {RUNNING, false, plain, KEY_STICK_LEFT, direction::left},
      {RUNNING, false, plain, KEY_STICK_RIGHT, direction::right},
      {RUNNING, false, plain, KEY_STICK_DOWN, direction::down},
      {RUNNING, false, plain, KEY_STICK_UP, std::nullopt},  // a stick pushed too far never drops
      {RUNNING, false, rebound, KEY_A, direction::left},
      {RUNNING, false, rebound, KEY_LEFT, std::nullopt},
      {RUNNING, false, rebound, KEY_Z, direction::down},
      {RUNNING, false, rebound, KEY_DOWN, std::nullopt},
      {RUNNING, false, rebound, KEY_STICK_LEFT, direction::left},
      {TITLE, false, plain, KEY_LEFT, std::nullopt},
      {TITLE, false, plain, KEY_PAD_UP, direction::up},
      {TITLE, false, plain, KEY_STICK_UP, direction::up},
      {TITLE, false, plain, KEY_PAD_A, std::nullopt},
      {GAMEOVER, false, plain, KEY_STICK_RIGHT, direction::right},
      {CONTROLS, false, plain, KEY_PAD_DOWN, direction::down},
      {CONTROLS, true, plain, KEY_PAD_DOWN, std::nullopt},
      {PAUSED, false, plain, KEY_PAD_LEFT, std::nullopt},
      {PAUSED, false, plain, KEY_LEFT, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "state " << row.state << (row.capturing ? " capturing" : "") << ", code "
                                    << row.code);
    EXPECT_EQ(pressfilter::helddirection(row.code, {row.state, row.capturing, row.keys, buttons}), row.held);
  }

  // Held in play for two seconds, the stick's up gives one press and nothing more; its left repeats.
  state = RUNNING;
  EXPECT_EQ(read(0, {down(KEY_STICK_UP)}), std::vector<keypress>{pressed(KEY_STICK_UP)});
  EXPECT_EQ(read(2000, {}), std::vector<keypress>{});
  EXPECT_EQ(read(0, {up(KEY_STICK_UP), down(KEY_STICK_LEFT)}), std::vector<keypress>{pressed(KEY_STICK_LEFT)});
  EXPECT_EQ(read(700, {}).size(), 2u);
}

TEST_F(Presses, TheDeviceUsedLast) {
  state = TITLE;
  read(16, {down(KEY_DOWN)});
  EXPECT_FALSE(filter.padinuse());
  EXPECT_FALSE(filter.deviceswitched()) << "the keyboard is in use from the start";
  read(16, {down(KEY_PAD_DOWN)});
  EXPECT_TRUE(filter.padinuse());
  EXPECT_TRUE(filter.deviceswitched());
  // The D-pad held repeats by the game; its repeats say nothing of a device.
  read(16, {down(KEY_RETURN), up(KEY_RETURN)});
  EXPECT_FALSE(filter.padinuse());
  EXPECT_EQ(read(700, {}).size(), 2u);
  EXPECT_FALSE(filter.padinuse());
  EXPECT_FALSE(filter.deviceswitched());
  // A desktop repeat that does not act still says the keyboard is in use.
  read(16, {up(KEY_PAD_DOWN), down(KEY_PAD_A)});
  ASSERT_TRUE(filter.padinuse());
  EXPECT_EQ(read(16, {repeat(KEY_DOWN)}), std::vector<keypress>{});
  EXPECT_FALSE(filter.padinuse());
  EXPECT_TRUE(filter.deviceswitched());
  // Back and forth within one reading is a switch too.
  read(16, {down(KEY_PAD_A), down(KEY_RETURN)});
  EXPECT_FALSE(filter.padinuse());
  EXPECT_TRUE(filter.deviceswitched());
}

TEST_F(Presses, ActCanStopTheReading) {
  state = TITLE;
  std::vector<int> acted;
  const auto now = [this] { return pressfilter::screen{state, capturing, keys, buttons}; };
  const bool read =
      filter.read(1, PERSECOND, {down(KEY_DOWN), down(KEY_RETURN), down(KEY_UP)}, now, [&](const keypress& p) {
        acted.push_back(p.code);
        return p.code != KEY_RETURN;
      });
  EXPECT_FALSE(read);
  EXPECT_EQ(acted, (std::vector<int>{KEY_DOWN, KEY_RETURN}));
}

}  // namespace
