// Game controllers through the real window system: SDL's virtual controller plugged in,
// pressed and pulled out while the window runs, arriving as the game's own key codes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/glwindow.h"

namespace {

using platform::Message;
using platform::MessageKind;

// What the game sees: (kind, key) of every message but the uninteresting ones.
using Seen = std::vector<std::pair<MessageKind, int>>;

std::pair<MessageKind, int> down(int key) { return {MessageKind::keydown, key}; }
std::pair<MessageKind, int> up(int key) { return {MessageKind::keyup, key}; }
const std::pair<MessageKind, int> gone{MessageKind::padgone, 0};

// Every key and controller message taken until the queue stays empty for a moment.
std::vector<Message> drainmessages() {
  std::vector<Message> taken;
  for (int quiet = 0; quiet < 5;) {
    Message message;
    if (kx_2d_opengl::windowsystem().peekmessage(message)) {
      quiet = 0;
      if (message.kind == MessageKind::keydown || message.kind == MessageKind::keyup ||
          message.kind == MessageKind::padgone) {
        taken.push_back(message);
      }
    } else {
      ++quiet;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return taken;
}

// Pulls a virtual controller out: closed and detached.
void detachpad(SDL_Joystick*& stick) {
  if (stick == nullptr) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
  SDL_JoystickClose(stick);
  stick = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
}

class GamePad : public GLWindow {
 protected:
  void TearDown() override {
    unplug();
    drain();
  }

  void plug() {
    // Other tests' windows share the X server and may hold the keyboard; SDL drops controller
    // events while none of ours has it, which is not what these tests are about.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    // The window system opens it when it hears of it.
    EXPECT_EQ(drain(), Seen{});
  }

  void unplug() { detachpad(stick); }

  void button(SDL_GameControllerButton which, bool pressed) {
    SDL_JoystickSetVirtualButton(stick, which, pressed ? SDL_PRESSED : SDL_RELEASED);
  }
  void axis(SDL_GameControllerAxis which, int value) {
    SDL_JoystickSetVirtualAxis(stick, which, static_cast<Sint16>(value));
  }
  // A trigger's value as a controller reports it (0..32767): SDL spreads the virtual joystick's
  // whole axis over that range.
  void trigger(SDL_GameControllerAxis which, int value) { axis(which, value * 2 - 32768); }

  // Every message taken until the queue stays empty for a moment.
  static Seen drain() {
    Seen seen;
    for (const Message& m : drainmessages()) seen.emplace_back(m.kind, m.kind == MessageKind::padgone ? 0 : m.key);
    return seen;
  }

  int index = -1;
  SDL_Joystick* stick = nullptr;
};

TEST_F(GamePad, ButtonsAndDPadArriveAsTheGamesPadCodes) {
  plug();
  const std::pair<SDL_GameControllerButton, int> buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, 195},         {SDL_CONTROLLER_BUTTON_B, 196},
      {SDL_CONTROLLER_BUTTON_X, 197},         {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 199},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, 203},   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 204},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 205}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 206},
      {SDL_CONTROLLER_BUTTON_START, 207},     {SDL_CONTROLLER_BUTTON_BACK, 208},
      {SDL_CONTROLLER_BUTTON_Y, 198},         {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 200},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, 209}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 210}};
  for (const auto& [which, code] : buttons) {
    button(which, true);
    EXPECT_EQ(drain(), Seen{down(code)}) << "button " << which;
    button(which, false);
    EXPECT_EQ(drain(), Seen{up(code)}) << "button " << which;
  }
  // A button the game has no use for says nothing.
  button(SDL_CONTROLLER_BUTTON_GUIDE, true);
  EXPECT_EQ(drain(), Seen{});
}

TEST_F(GamePad, LeftStickGivesOnePressPerPush) {
  plug();
  axis(SDL_CONTROLLER_AXIS_LEFTX, -4000);  // resting off-centre: nothing
  EXPECT_EQ(drain(), Seen{});
  axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_EQ(drain(), Seen{down(214)});
  axis(SDL_CONTROLLER_AXIS_LEFTX, -12000);  // eases off but stays pushed
  axis(SDL_CONTROLLER_AXIS_LEFTX, -31000);
  EXPECT_EQ(drain(), Seen{});
  axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);  // swung across
  EXPECT_EQ(drain(), (Seen{up(214), down(213)}));
  axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_EQ(drain(), Seen{up(213)});
  axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_EQ(drain(), Seen{down(212)});
  axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_EQ(drain(), (Seen{up(212), down(211)}));
  // The right stick is not for moving.
  axis(SDL_CONTROLLER_AXIS_RIGHTX, 30000);
  EXPECT_EQ(drain(), Seen{});
}

TEST_F(GamePad, TriggersArePressedOncePulledFarAndLetGoNearRest) {
  plug();
  trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 10000);  // touched lightly: nothing
  EXPECT_EQ(drain(), Seen{});
  trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000);
  EXPECT_EQ(drain(), Seen{down(201)});
  trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 12000);  // eased but still held
  trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  EXPECT_EQ(drain(), Seen{});
  trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
  EXPECT_EQ(drain(), Seen{up(201)});
  trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  EXPECT_EQ(drain(), Seen{down(202)});
  // Pulled out while held: the trigger is let go before the game hears the controller is gone.
  unplug();
  EXPECT_EQ(drain(), (Seen{up(202), gone}));
}

TEST_F(GamePad, PluggedOutAndInAgainWhileRunning) {
  plug();
  button(SDL_CONTROLLER_BUTTON_A, true);
  axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  // SDL reports the axes and the buttons of one update in an order of its own.
  Seen both = drain();
  std::sort(both.begin(), both.end());
  EXPECT_EQ(both, (Seen{down(195), down(213)}));
  // Pulled out while held: everything held is let go, then the game hears it is gone.
  unplug();
  const Seen out = drain();
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), gone);
  EXPECT_EQ(std::count(out.begin(), out.end(), up(195)), 1);
  EXPECT_EQ(std::count(out.begin(), out.end(), up(213)), 1);
  EXPECT_EQ(out.size(), 3u);
  // A controller plugged in later plays at once, without a restart.
  plug();
  button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(drain(), Seen{down(207)});
  axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_EQ(drain(), Seen{down(211)});
}

// Several controllers at once: each message names the controller by the game's number for it.
class GamePads : public GLWindow {
 protected:
  void TearDown() override {
    for (SDL_Joystick*& stick : sticks) unplug(stick);
    drain();
  }

  SDL_Joystick* plug() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    EXPECT_NE(stick, nullptr) << SDL_GetError();
    drain();
    return stick;
  }

  static void unplug(SDL_Joystick*& stick) { detachpad(stick); }

  // (kind, key, controller number) of the key and controller messages until the queue stays empty.
  using Heard = std::vector<std::tuple<MessageKind, int, int>>;
  static Heard drain() {
    Heard heard;
    for (const Message& m : drainmessages()) heard.emplace_back(m.kind, m.key, m.pad);
    return heard;
  }

  SDL_Joystick* sticks[3] = {};
};

TEST_F(GamePads, EachControllerIsNumberedAndAFreedNumberIsGivenAgain) {
  sticks[0] = plug();
  sticks[1] = plug();
  SDL_JoystickSetVirtualButton(sticks[1], SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  EXPECT_EQ(drain(), (Heard{{MessageKind::keydown, 207, 2}}));
  SDL_JoystickSetVirtualButton(sticks[0], SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  EXPECT_EQ(drain(), (Heard{{MessageKind::keydown, 207, 1}}));
  // The stick's presses and an unplugged controller's releases name it too.
  SDL_JoystickSetVirtualAxis(sticks[1], SDL_CONTROLLER_AXIS_LEFTX, 30000);
  EXPECT_EQ(drain(), (Heard{{MessageKind::keydown, 213, 2}}));
  unplug(sticks[1]);
  const Heard out = drain();
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.front(), std::make_tuple(MessageKind::keyup, 213, 2));
  EXPECT_EQ(std::get<0>(out.back()), MessageKind::padgone);
  EXPECT_EQ(std::get<2>(out.back()), 2);
  // The next one plugged in takes the number freed; the first keeps its own.
  sticks[2] = plug();
  SDL_JoystickSetVirtualButton(sticks[2], SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  EXPECT_EQ(drain(), (Heard{{MessageKind::keydown, 195, 2}}));
  SDL_JoystickSetVirtualButton(sticks[0], SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  EXPECT_EQ(drain(), (Heard{{MessageKind::keydown, 195, 1}}));
}

}  // namespace
