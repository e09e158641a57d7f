// The render context: the GL context's number, the game picture's place, the quad queue and the textures.
#pragma once

#include "engine/kx_2d_glcontext.h"
#include "engine/kx_2d_quads.h"
#include "engine/kx_2d_texturecache.h"
#include "engine/texture.h"

namespace platform {
class WindowSystem;
}

// Everything drawing goes through. The window (kx_2d_opengl) owns one and tells it as GL
// contexts come and go (one window makes several in turn, e.g. at a display switch); sprites,
// writers, particles and the glow are given it and draw through it.
//
// Drawing uses the game's coordinates (origin top-left, y down): 800 x 600, or in the wide view
// 600 high and as wide as the window's aspect gives (gamewidth). Without a
// current GL context (no window yet, or tests without a display) the texture loaders still
// decode the picture, so width and height are right, but make no GL texture (texname 0), and
// every draw does nothing.
class kx_2d_context {
 public:
  // The game's own coordinates: every draw uses them, whatever the window's size.
  static constexpr int GAMEWIDTH = kx_2d_glcontext::GAMEWIDTH;
  static constexpr int GAMEHEIGHT = kx_2d_glcontext::GAMEHEIGHT;

  // Where the game picture lies in the client area, in pixels from the bottom-left.
  using Viewport = kx_2d_glcontext::Viewport;

  // Boxes (a picture that cannot be loaded) go to system; null: the null window system, whose
  // boxes are lines on standard error.
  explicit kx_2d_context(platform::WindowSystem* system = nullptr);
  kx_2d_context(const kx_2d_context&) = delete;
  kx_2d_context& operator=(const kx_2d_context&) = delete;

  // Whether a GL context is current; false means drawing is skipped (headless).
  bool hascontext() const { return gl.hascontext(); }
  // The current GL context's number; 0 while there is none.
  unsigned contextid() const { return gl.id(); }
  // A GL context was made current under the number id: nonzero, and never one given before, so
  // that a texture record of a gone context never matches.
  void begin(unsigned id);
  // The GL context is gone, and every texture and everything queued with it.
  void end();

  const Viewport& viewport() const { return gl.viewport(); }
  void setviewport(const Viewport& place) { gl.setviewport(place); }
  // The game picture's width in game coordinates: GAMEWIDTH, or more in the wide view.
  int gamewidth() const { return gl.gamewidth(); }
  // The client area is width x height pixels: the picture is fitted to it again.
  void setclientsize(int width, int height);
  // The wide view on or off (the 4:3 view), from the next draw on; the kept frames are forgotten
  // when the view changes. Call it before drawing the frame.
  void setwideview(bool on);
  bool wideview() const { return wide; }
  // Sets the GL viewport back to the game picture inside the client area.
  void gameviewport();

  void setwindowsystem(platform::WindowSystem* system) { gl.setwindowsystem(system); }
  platform::WindowSystem& windowsystem() const { return gl.windowsystem(); }

  // Whether the record holds a texture of the current GL context that can be drawn.
  bool drawable(const Texture& texture) const {
    return hascontext() && texture.texname != 0 && texture.context == gl.id() && texture.width > 0 &&
           texture.height > 0;
  }
  // Loads a TGA picture into a GL texture with linear or nearest filtering. A missing or
  // broken file loads the 2 x 2 placeholder and still succeeds. Textures are shared by file
  // name and filter while their GL context lives: every successful load must be matched by one
  // releasetexture. Loading into a record that still holds a texture of the current GL context
  // releases that texture first.
  bool loadlineartexture(Texture* texture, const char* path) { return textures.load(texture, path, true); }
  bool loadnearesttexture(Texture* texture, const char* path) { return textures.load(texture, path, false); }
  // Gives up the record's texture (deleted with its last user); the record keeps its size.
  void releasetexture(Texture* texture) { textures.release(texture); }
  // Textures of the current GL context still in use (for checking that owners release them).
  int livetextures() const { return textures.live(); }

  // The picture's source rectangle sx, sy, sw, sh (pixels from its top-left corner) stretched
  // to w x h at x, y (the top-left corner; the centre when rot is not 0), tinted by r, g, b,
  // with opacity a: blending is on only for a below 1.0. rot in degrees, clockwise on screen.
  void drawimage2d(const Texture* texture, int x, int y, int w, int h, int sx, int sy, int sw, int sh, float r, float g,
                   float b, float a, float rot);
  // A whole texture of tw x th texels by name, always blended; the copy's bottom row is row 0.
  void drawimage2d(unsigned texname, int x, int y, int w, int h, int sx, int sy, int tw, int th, float r, float g,
                   float b, float a, float rot);
  // Plain colour; switches texturing off first.
  void drawrectangle(int x, int y, int w, int h, float r, float g, float b, float a);
  void drawbox(int x, int y, int w, int h, float r, float g, float b, float a);
  // Clears colour and depth, queued in order with the draws.
  void clearscreen() { queue.clear(); }
  // The game's 2D state in a new GL context: alpha test, no depth test, no dithering, blending
  // for straight alpha.
  void initstate();
  // Texturing for the draws that follow. Textured draws leave it on and untextured ones switch
  // it off first: switching it off and on around every picture makes the software renderer
  // rebuild its pipeline each time (a frame of 306 sprites took 80 ms instead of 6).
  void texturing(bool on) { queue.texturing(on); }
  // Draws are queued and sent in batches (see kx_2d_quads); this sends them now, and the frame
  // is then drawn whole. Presenting, viewport changes and the glow's copy do it themselves (a
  // clear is queued with the draws); code that reads pixels or uses GL directly after drawing
  // calls it first.
  void flush() { queue.flush(); }
  // While off, draws put nothing on screen but still advance what they animate (sprite steps,
  // particles, floating texts): a pass whose picture nobody would see.
  void setdrawing(bool on) { queue.setdrawing(on); }

  // The queue itself, for the parts that place their own quads (glyphs, particles, the glow).
  kx_2d_quads& quads() { return queue; }

 private:
  // Places the picture for the client size and the view, and sets GL's viewport and projection.
  void fitview();

  kx_2d_glcontext gl;
  int clientwidth = GAMEWIDTH;
  int clientheight = GAMEHEIGHT;
  bool wide = false;
  kx_2d_quads queue;
  kx_2d_texturecache textures;
};
