// The virtual test controller: a pipe of commands driving SDL's virtual joystick.
#include "platform/virtualpad.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <utility>

namespace platform {

namespace {
std::string& pipepath() {
  static std::string path;
  return path;
}
}  // namespace

virtualpad::~virtualpad() { close(); }

void virtualpad::setpipe(std::string path) { pipepath() = std::move(path); }

void virtualpad::open() {
  const std::string& path = pipepath();
  if (fd >= 0 || path.empty()) return;
  // Non-blocking: the loop never waits for the test to write.
  fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) std::perror(("wobblix: test pad " + path).c_str());
}

void virtualpad::close() {
  for (pad& p : pads) unplug(p);
  if (fd >= 0) ::close(fd);
  fd = -1;
}

void virtualpad::poll() {
  if (fd < 0) return;
  char buffer[256];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) pending.append(buffer, static_cast<size_t>(got));
  for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
    const std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    run(line);
    // A press and its release read in one go must still make two events, as a real pad's do.
    SDL_JoystickUpdate();
  }
}

void virtualpad::run(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  int number = 1;
  if (!command.empty() && command.find_first_not_of("0123456789") == std::string::npos) {
    number = std::stoi(command.substr(0, 3));
    words >> command;
  }
  if (number < 1 || number > PADS) return;
  pad& p = pads[number - 1];
  auto* stick = static_cast<SDL_Joystick*>(p.joystick);
  if (command == "plug" && stick == nullptr) {
    plug(p);
  } else if (command == "unplug") {
    unplug(p);
  } else if ((command == "press" || command == "release") && stick != nullptr) {
    std::string name;
    words >> name;
    press(p, name, command == "press");
  } else if (command == "stick" && stick != nullptr) {
    int x = 0;
    int y = 0;
    words >> x >> y;
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
  }
}

void virtualpad::plug(pad& p) {
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  if (index < 0) {
    std::fprintf(stderr, "wobblix: virtual controller: %s\n", SDL_GetError());
    return;
  }
  // The handle that sets its buttons; the game opens the controller on its own.
  p.joystick = SDL_JoystickOpen(index);
  if (p.joystick != nullptr) p.instance = SDL_JoystickInstanceID(static_cast<SDL_Joystick*>(p.joystick));
}

void virtualpad::press(const pad& p, const std::string& name, bool down) {
  auto* stick = static_cast<SDL_Joystick*>(p.joystick);
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
  const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
  if (button != SDL_CONTROLLER_BUTTON_INVALID) {
    SDL_JoystickSetVirtualButton(stick, button, down ? SDL_PRESSED : SDL_RELEASED);
  } else if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
    // A trigger is pulled all the way or let go, so tests use it as a button. SDL spreads
    // the virtual axis's whole range over the trigger's 0..32767: its lowest value is rest.
    SDL_JoystickSetVirtualAxis(stick, axis, down ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
  }
}

void virtualpad::unplug(pad& p) {
  if (p.joystick == nullptr) return;
  SDL_JoystickClose(static_cast<SDL_Joystick*>(p.joystick));
  p.joystick = nullptr;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == p.instance) {
      SDL_JoystickDetachVirtual(index);
      break;
    }
  }
  p.instance = -1;
}

}  // namespace platform
