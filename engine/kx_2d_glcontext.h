// The GL context as the quad queue and the texture cache see it: its number, the picture's place, the boxes.
#pragma once

namespace platform {
class WindowSystem;
}

// Part of the render context (kx_2d_context), which keeps it up to date as GL contexts come
// and go; the queue and the cache below it read it.
class kx_2d_glcontext {
 public:
  // The game's own coordinates: every draw uses them, whatever the window's size. The wide view
  // (versus) is as high and as wide as the window's aspect gives, GAMEWIDTH at least and
  // MAXGAMEWIDTH at most (8:3; a wider window gets bars at its sides).
  static constexpr int GAMEWIDTH = 800;
  static constexpr int GAMEHEIGHT = 600;
  static constexpr int MAXGAMEWIDTH = 1600;

  // Where the game picture lies in the client area, in pixels from the bottom-left.
  struct Viewport {
    int x, y, w, h;
    bool operator==(const Viewport&) const = default;
  };
  // The game picture's place in a client area and how wide it is in game coordinates.
  struct Fit {
    Viewport place;
    int gamewidth;
    bool operator==(const Fit&) const = default;
  };
  // The largest picture of the view that fits a client area of width x height, centred: the
  // 4:3 view GAMEWIDTH x GAMEHEIGHT, the wide view (wide) as wide as the client's aspect allows.
  static Fit fit(int width, int height, bool wide);

  // Boxes go to system; null: the null window system, whose boxes are lines on standard error.
  explicit kx_2d_glcontext(platform::WindowSystem* system) : boxes(system) {}

  // Whether a GL context is current; false means drawing is skipped (headless).
  bool hascontext() const { return number != 0; }
  // The current GL context's number; 0 while there is none.
  unsigned id() const { return number; }
  void setid(unsigned id) { number = id; }

  const Viewport& viewport() const { return view; }
  void setviewport(const Viewport& place) { view = place; }
  // The game picture's width in game coordinates: GAMEWIDTH but in the wide view.
  int gamewidth() const { return width; }
  void setgamewidth(int w) { width = w; }

  void setwindowsystem(platform::WindowSystem* system) { boxes = system; }
  platform::WindowSystem& windowsystem() const;

 private:
  unsigned number = 0;
  Viewport view{0, 0, GAMEWIDTH, GAMEHEIGHT};
  int width = GAMEWIDTH;
  platform::WindowSystem* boxes;
};
