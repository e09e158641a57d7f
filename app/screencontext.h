// What the screens share: fonts, pictures, settings, scores, bindings, notices, menu effects and prompts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/texture.h"

class kx_2d_context;
class kx_2d_writer;
class kx_2d_particlemanager;
class hscore;
class controlbindings;
class gamesettings;
class savenotice;
class scorekeeper;

// A text's colour: red, green, blue and opacity.
struct textcolour {
  float r, g, b, a;
};

inline constexpr textcolour WHITETEXT{1, 1, 1, 1};
inline constexpr textcolour YELLOWTEXT{1, 1, 0, 1};
inline constexpr textcolour GREYTEXT{0.7f, 0.7f, 0.7f, 1};
// A save that failed, and a key or button that is being asked for.
inline constexpr textcolour WARNINGTEXT{1, 0.6f, 0.2f, 1};

// Owned by the application; the fonts, pictures and effects are made anew after a display switch,
// so the screens hold their owners, not the objects.
struct screencontext {
  kx_2d_context& render;  // what every screen draws through
  const std::unique_ptr<kx_2d_writer>& font;
  const std::unique_ptr<kx_2d_writer>& fontbig;
  const Texture& background;
  const Texture& title;
  const gamesettings& settings;
  const std::unique_ptr<hscore>& scores;
  const controlbindings& keys;     // the keyboard's play keys
  const controlbindings& buttons;  // the controller's
  // A failed save, told on the list after the name entry and on the settings pages.
  const savenotice& scoresnotice;
  const savenotice& settingsnotice;
  const std::unique_ptr<kx_2d_particlemanager>& menuparticles;
  // A text with its keys named as the player presses them (see prompttext).
  std::function<std::string(const char*)> prompt;
  // Whether the last press came from a controller.
  std::function<bool()> padinuse;

  // Text at x, y in one colour, at the font's own size.
  static void write(kx_2d_writer& with, int x, int y, const char* text, textcolour c);
  static void write(kx_2d_writer& with, int x, int y, int value, textcolour c);
  // The play field's background, the whole picture.
  void drawbackground() const;
  // The level and the points beside the field.
  void drawinfo(const scorekeeper& shown) const;
};
