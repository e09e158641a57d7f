// The current GL context as the whole engine sees it: its number, the game picture's place and the window system.
#pragma once

namespace platform {
class WindowSystem;
}

// The bottom of the engine: the TGA loader, the quad queue and the texture cache read it, and
// kx_2d_opengl, above them all, sets it as windows and contexts come and go. Class-wide, like
// the window it describes.
class kx_2d_context {
 public:
  // The game's own coordinates: every draw uses them, whatever the window's size.
  static constexpr int GAMEWIDTH = 800;
  static constexpr int GAMEHEIGHT = 600;

  // Where the game picture lies in the client area, in pixels from the bottom-left.
  struct Viewport {
    int x, y, w, h;
  };

  // Whether a GL context is current; false means drawing is skipped (headless).
  static bool hascontext() { return current != 0; }
  // A nonzero number for each context made; 0 while there is none.
  static unsigned id() { return current; }
  // A context was made current: it takes the next number, never one given before.
  static void begin() { current = ++made; }
  // The context is gone.
  static void end() { current = 0; }

  static const Viewport& viewport() { return view; }
  static void setviewport(const Viewport& place) { view = place; }

  // The windowing services in use, handed in by the program; until then a null system without a
  // display, so headless tools and tests draw nothing.
  static void setwindowsystem(platform::WindowSystem* system) { chosen = system; }
  static platform::WindowSystem& windowsystem();

 private:
  static unsigned current;
  static unsigned made;
  static Viewport view;
  static platform::WindowSystem* chosen;
};
