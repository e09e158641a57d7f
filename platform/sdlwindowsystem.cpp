// The window, GL context, message queue and boxes on SDL2.
#include "platform/sdlwindowsystem.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/keymap.h"
#include "platform/messagebox.h"
#include "platform/stickaxis.h"
#include "platform/virtualpad.h"

namespace platform {

namespace {

// LeakSanitizer looks for leaks at exit, after Mesa has unloaded its GL driver:
// the few blocks only the driver still pointed to then look leaked, from a
// module no report can name. A sanitizer build keeps the drivers loaded.
void keepgldrivers() {
#if defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        const char* name = info->dlpi_name;
        if (name != nullptr && std::strstr(name, "_dri.so") != nullptr) {
          static_cast<std::vector<std::string>*>(found)->push_back(name);
        }
        return 0;
      },
      &drivers);
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

class SdlWindowSystem final : public WindowSystem {
 public:
  bool startvideo() override {
    // Closing the window is the game's own quit message, posted by its window procedure.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool chosen = asked != nullptr && *asked != '\0';
    if (!chosen && !hasenv("DISPLAY") && !hasenv("WAYLAND_DISPLAY")) {
      whynot = "neither DISPLAY nor WAYLAND_DISPLAY is set";
      return false;
    }
    // The desktop matches the window to the game's desktop entry (StartupWMClass, the Wayland
    // app id) by this name, whatever the executable is called; a player's own choice stays.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "wobblix", 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", "wobblix", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      whynot = SDL_GetError();
      return false;
    }
    // Without a display SDL falls back to drivers that show nothing; a player
    // would get an invisible game. Tests ask for those drivers by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!chosen && driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      whynot = "the display in DISPLAY or WAYLAND_DISPLAY could not be reached";
      return false;
    }
    video = true;
    if (quitevent == 0) {
      const Uint32 first = SDL_RegisterEvents(1);
      if (first != static_cast<Uint32>(-1)) quitevent = first;
    }
    // The game reads key codes, never text.
    SDL_StopTextInput();
    // Controllers are welcome but not needed: without them the keyboard plays.
    // Those present now arrive as "added" events, later ones whenever plugged in.
    pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (pads) testpad.open();
    return true;
  }

  std::string videoerror() const override { return whynot; }

  bool stopvideo() override {
    if (!video) return false;
    if (pads) {
      testpad.close();
      for (auto& [id, pad] : controllers) SDL_GameControllerClose(pad.controller);
      controllers.clear();
      SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
      pads = false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video = false;
    return true;
  }

  bool fullscreenavailable() override {
    SDL_DisplayMode desktop;
    return video && SDL_GetNumVideoDisplays() > 0 && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 &&
           desktop.h > 0;
  }

  bool openwindow(const char* title, int width, int height, int bits, bool fullscreen) override {
    if (!video || window != nullptr) return false;
    const int channel = bits >= 24 ? 8 : 5;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    // Full screen covers the desktop as it is; the picture is scaled, the display mode kept.
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(title, 0, 0, width, height, flags);
    if (window == nullptr) return false;
    // Half size keeps the bloom's 256 x 256 corner inside the picture.
    SDL_SetWindowMinimumSize(window, width / 2, height / 2);
    return true;
  }

  bool closewindow() override {
    if (window == nullptr) return false;
    SDL_DestroyWindow(window);
    window = nullptr;
    return true;
  }

  void setwindowicon(const unsigned char* rgba, int width, int height) override {
    if (window == nullptr || rgba == nullptr || width <= 0 || height <= 0) return;
    // SDL copies the pixels into the window's icon; the surface only lends them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
  }

  bool createcontext() override {
    if (window == nullptr || context != nullptr) return false;
    context = SDL_GL_CreateContext(window);
    if (context != nullptr) keepgldrivers();
    return context != nullptr;
  }

  bool makecurrent() override { return context != nullptr && SDL_GL_MakeCurrent(window, context) == 0; }
  bool swapcopies() const override {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string(driver) == "x11";
  }
  bool syncswaps() override { return SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1; }

  bool releasecurrent() override { return SDL_GL_MakeCurrent(window, nullptr) == 0; }

  bool deletecontext() override {
    if (context == nullptr) return false;
    SDL_GL_DeleteContext(context);
    context = nullptr;
    return true;
  }

  void showwindow() override {
    if (window == nullptr) return;
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
  }

  void showcursor(bool on) override {
    if (video) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
  }

  void swap() override {
    if (window != nullptr) SDL_GL_SwapWindow(window);
  }

  void clientsize(int& width, int& height) override {
    width = 0;
    height = 0;
    if (window == nullptr) return;
    SDL_GL_GetDrawableSize(window, &width, &height);
#if defined(SDL_VIDEO_DRIVER_X11)
    // Without a window manager a full-screen request leaves the window as it
    // was, while SDL reports the size it asked for: ask the X server.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
      width = attributes.width;
      height = attributes.height;
    }
#endif
  }

  void resizewindow(int width, int height) override {
    if (window != nullptr) SDL_SetWindowSize(window, width, height);
  }

  bool peekmessage(Message& message) override {
    if (!video) return false;
    if (!queued.empty()) {
      message = queued.front();
      queued.pop_front();
      return true;
    }
    testpad.poll();
    SDL_Event event;
    if (SDL_PollEvent(&event) == 0) return false;
    translate(event, message);
    return true;
  }

  void waitmessage(int timeoutms) override {
    if (video) SDL_WaitEventTimeout(nullptr, timeoutms);
  }

  void postquit(int code) override {
    if (!video || quitevent == 0) return;
    SDL_Event event{};
    event.type = quitevent;
    event.user.code = code;
    SDL_PushEvent(&event);
  }

  BoxAnswer messagebox(const char* text, const char* caption, BoxButtons buttons, BoxIcon icon,
                       BoxAnswer fallback) override {
    return platform::messagebox(text, caption, buttons, icon, fallback);
  }

  // Names are SDL's scancode names: the key's place, whatever the layout prints on it.
  std::string keyname(int key) override {
    const SDL_Scancode place = scancode(key);
    return place == SDL_SCANCODE_UNKNOWN ? std::string() : SDL_GetScancodeName(place);
  }

  int keycode(const std::string& name) override {
    if (!video || name.empty()) return -1;
    const SDL_Scancode place = SDL_GetScancodeFromName(name.c_str());
    if (place == SDL_SCANCODE_UNKNOWN) return -1;
    return virtualkey(SDL_GetKeyFromScancode(place));
  }

  std::string keylabel(int key) override {
    const SDL_Scancode place = scancode(key);
    return place == SDL_SCANCODE_UNKNOWN ? std::string() : SDL_GetKeyName(SDL_GetKeyFromScancode(place));
  }

 private:
  void translate(const SDL_Event& event, Message& message) {
    message = Message{};
    SDL_GetMouseState(&message.mousex, &message.mousey);
    message.kind = MessageKind::other;
    switch (event.type) {
      case SDL_QUIT:
        // A request from outside (a signal): handled like closing the window.
        message.kind = MessageKind::close;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: translatekey(event.key, message); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: translatebutton(event.button, message); break;
      case SDL_WINDOWEVENT: translatewindow(event.window, message); break;
      case SDL_CONTROLLERDEVICEADDED: plugged(event.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: unplugged(event.cdevice.which, message); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: translatepadbutton(event.cbutton, message); break;
      case SDL_CONTROLLERAXISMOTION: translateaxis(event.caxis, message); break;
      default:
        if (quitevent != 0 && event.type == quitevent) {
          message.kind = MessageKind::quit;
          message.code = event.user.code;
        }
        break;
    }
  }

  static void translatekey(const SDL_KeyboardEvent& event, Message& message) {
    const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
    const bool enter = event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER;
    // Alt+Enter switches to full screen on most desktops, as F11 does: it arrives as F11.
    const int key = alt && enter ? virtualkey(SDLK_F11) : virtualkey(event.keysym.sym);
    const bool down = event.type == SDL_KEYDOWN;
    // Alt, other keys pressed with it, and F10 belong to the system; releases always pass.
    const bool system = event.keysym.sym == SDLK_LALT || event.keysym.sym == SDLK_RALT ||
                        event.keysym.sym == SDLK_F10 || (alt && !enter);
    if (key < 0 || (down && system)) return;
    message.kind = down ? MessageKind::keydown : MessageKind::keyup;
    message.key = key;
    message.repeat = event.repeat != 0;
  }

  static void translatebutton(const SDL_MouseButtonEvent& event, Message& message) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    message.kind = event.type == SDL_MOUSEBUTTONDOWN ? MessageKind::buttondown : MessageKind::buttonup;
    message.button = event.button == SDL_BUTTON_LEFT ? 0 : 1;
  }

  void translatepadbutton(const SDL_ControllerButtonEvent& event, Message& message) {
    const int key = padbutton(event.button);
    const auto pad = controllers.find(event.which);
    if (key < 0 || pad == controllers.end()) return;
    message.kind = event.type == SDL_CONTROLLERBUTTONDOWN ? MessageKind::keydown : MessageKind::keyup;
    message.key = key;
    message.pad = pad->second.number;
  }

  // The left stick and the triggers; the right stick is not for playing.
  void translateaxis(const SDL_ControllerAxisEvent& event, Message& message) {
    const auto pad = controllers.find(event.which);
    if (pad == controllers.end()) return;
    message.pad = pad->second.number;
    const int trigger = padtrigger(event.axis);
    if (trigger >= 0) {
      triggermessage(pad->second.trigger(trigger).feed(event.value), trigger, message);
      return;
    }
    const bool vertical = event.axis == SDL_CONTROLLER_AXIS_LEFTY;
    if (!vertical && event.axis != SDL_CONTROLLER_AXIS_LEFTX) return;
    stickaxis& axis = vertical ? pad->second.y : pad->second.x;
    stickmessages(axis.feed(event.value), vertical, message);
  }

  void translatewindow(const SDL_WindowEvent& event, Message& message) {
    // A window closed by a display switch still sends its last events (losing
    // the keyboard among them); they say nothing about the window in use.
    if (window == nullptr || event.windowID != SDL_GetWindowID(window)) return;
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE: message.kind = MessageKind::close; break;
      case SDL_WINDOWEVENT_MINIMIZED:
        message.kind = MessageKind::activate;
        message.minimised = true;
        message.focused = false;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        message.kind = MessageKind::activate;
        message.focused = hasfocus();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // Losing the focus alone leaves the window active; the game decides what it means.
        message.kind = MessageKind::activate;
        message.minimised = window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
        message.focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        message.kind = MessageKind::size;
        clientsize(message.width, message.height);
        break;
      default: break;
    }
  }

  // A controller plugged in (or present at start): opened, so that its events come.
  void plugged(int deviceindex) {
    if (SDL_JoystickGetDeviceInstanceID(deviceindex) >= 0 &&
        controllers.count(SDL_JoystickGetDeviceInstanceID(deviceindex)) != 0) {
      return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceindex);
    if (controller == nullptr) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    controllers[id].number = freenumber();
    controllers[id].controller = controller;
  }

  // A controller unplugged: its held stick and triggers let go, and the game hears that it is gone.
  void unplugged(SDL_JoystickID id, Message& message) {
    const auto pad = controllers.find(id);
    if (pad == controllers.end()) return;
    message.kind = MessageKind::padgone;
    message.pad = pad->second.number;
    for (const bool vertical : {false, true}) {
      Message release;
      release.pad = pad->second.number;
      stickmessages((vertical ? pad->second.y : pad->second.x).letgo(), vertical, release);
      if (release.kind == MessageKind::keyup) queued.push_back(release);
    }
    for (const int trigger :
         {padtrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT), padtrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)}) {
      Message release;
      release.pad = pad->second.number;
      triggermessage(pad->second.trigger(trigger).letgo(), trigger, release);
      if (release.kind == MessageKind::keyup) queued.push_back(release);
    }
    SDL_GameControllerClose(pad->second.controller);
    controllers.erase(pad);
  }

  // The lowest controller number no open controller has.
  int freenumber() const {
    for (int number = 1;; ++number) {
      bool used = false;
      for (const auto& [id, open] : controllers) used = used || open.number == number;
      if (!used) return number;
    }
  }

  // A stick's change as key messages: the release (if any) in message, a press after it queued.
  void stickmessages(const stickaxis::change& change, bool vertical, Message& message) {
    Message press = message;
    if (change.released != 0) {
      message.kind = MessageKind::keyup;
      message.key = stickkey(vertical, change.released);
    }
    if (change.pressed != 0) {
      press.kind = MessageKind::keydown;
      press.key = stickkey(vertical, change.pressed);
      if (change.released != 0) {
        queued.push_back(press);
      } else {
        message = press;
      }
    }
  }

  // A trigger pulled past the stick's press threshold is a press of its code, and let go
  // inside the release threshold its release: it rests at 0, so it has one side only.
  static void triggermessage(const stickaxis::change& change, int code, Message& message) {
    if (change.released != 0) {
      message.kind = MessageKind::keyup;
      message.key = code;
    } else if (change.pressed != 0) {
      message.kind = MessageKind::keydown;
      message.key = code;
    }
  }

  // The first place on the keyboard whose key, under the layout in use, gives this code
  // (main keys come before the keypad's and the left Ctrl before the right one).
  SDL_Scancode scancode(int key) const {
    if (!video || key < 0) return SDL_SCANCODE_UNKNOWN;
    for (int place = SDL_SCANCODE_A; place < SDL_NUM_SCANCODES; ++place) {
      const SDL_Keycode sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(place));
      if (sym != SDLK_UNKNOWN && virtualkey(sym) == key) return static_cast<SDL_Scancode>(place);
    }
    return SDL_SCANCODE_UNKNOWN;
  }

  bool hasfocus() const { return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0; }

  static bool hasenv(const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr && *value != '\0';
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::string whynot;
  bool video = false;
  bool pads = false;
  struct pad {
    SDL_GameController* controller = nullptr;
    int number = 0;  // the game's number for it, from 1
    stickaxis x;
    stickaxis y;
    stickaxis lefttrigger;
    stickaxis righttrigger;
    stickaxis& trigger(int code) {
      return code == padtrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT) ? lefttrigger : righttrigger;
    }
  };
  std::map<SDL_JoystickID, pad> controllers;
  // Messages made from one event beyond the first (a stick swung across), handed out next.
  std::deque<Message> queued;
  virtualpad testpad;
  Uint32 quitevent = 0;
};

}  // namespace

WindowSystem& sdlwindowsystem() {
  static SdlWindowSystem system;
  return system;
}

}  // namespace platform
