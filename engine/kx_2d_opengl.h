// The game window with its GL context and viewport, and the class-wide face of input, textures and drawing.
#pragma once

#include <vector>

#include "engine/kx_2d_context.h"
#include "engine/kx_2d_input.h"
#include "engine/texture.h"
#include "platform/message.h"

namespace platform {
class WindowSystem;
}

// One object owns the window. Input flags, the projection and the drawing operations are
// class-wide, because the window procedure and every drawing caller reach them without it.
//
// Drawing always uses the game's 800 x 600 coordinates (origin top-left, y down); a larger or
// resized client area shows that picture scaled to fit with its aspect kept and black bars.
//
// Without a current GL context (no window yet, or tests without a display) the texture loaders
// still decode the picture, so width and height are right, but make no GL texture (texname 0),
// and every draw does nothing.
class kx_2d_opengl {
 public:
  static constexpr int GAMEWIDTH = kx_2d_context::GAMEWIDTH;
  static constexpr int GAMEHEIGHT = kx_2d_context::GAMEHEIGHT;

  kx_2d_opengl();
  // Closes the video connection that the first window opened.
  ~kx_2d_opengl();
  kx_2d_opengl(const kx_2d_opengl&) = delete;
  kx_2d_opengl& operator=(const kx_2d_opengl&) = delete;

  // Opens the window (full screen if wanted) with a current GL context; false after telling
  // the player why in a message box.
  bool CreateGLWindow(const char* title, int width, int height, int bits);
  // Decodes the window's icon from a TGA picture; every window opened afterwards shows it.
  // False, and no icon, when the file is missing or cannot be decoded.
  bool seticon(const char* path);
  // Releases context and window; every texture and display list of the context is gone.
  // The video connection stays for the next window.
  void KillGLWindow();
  // Viewport and projection for a client area of width x height pixels.
  static void ReSizeGLScene(int width, int height);
  // The window procedure: turns one message into input flags, activity and size.
  static void WndProc(const platform::Message& message);

  // Takes one message off the queue without waiting; false when the queue was empty.
  // Every message but quit is dispatched to WndProc; a quit message is only handed back.
  static bool peekmessage(platform::Message& message);
  // Sleeps until a message is waiting (or timeoutms pass), e.g. while minimised.
  static void waitmessage(int timeoutms);

  // Presents the frame, with black bars around a scaled picture.
  void swapbuffer();
  // Where the back buffer keeps its picture across presenting (the software renderers do), a
  // frame is drawn only where it changed; off, every frame is drawn whole. On by default.
  static void setpartialredraw(bool on) { partialredraw = on; }
  // How many frames old the back buffer's picture is when a frame begins, as measured when the
  // window was made: 1 or 2, or 0 when it is not kept or this is not a software renderer.
  static int keptframeage() { return keptage; }
  // Whether the swap waits for the display's refresh (none under Xvfb).
  static bool getvsync() { return vsync; }
  // Paints the bars around the picture black: nothing else draws there.
  static void clearbars();
  bool getactive() const { return active; }
  // Whether the window has the keyboard (false also while minimised).
  static bool getfocus() { return focused; }
  // Edge reading: true once per key-down message (auto-repeats included); false outside 0..255.
  // A press let go before it was read still reads true until the end of the next frame.
  bool getkey(const int& key);
  // Called once the frame and its key readings are done: presses let go meanwhile and not
  // taken by anyone are dropped, so they cannot act in a later state.
  static void endkeyframe();
  // The keys' downs and ups since the last call, in the order they came (see kx_2d_input).
  static std::vector<kx_2d_input::keyevent> takekeyevents();
  // Level reading: held down; false outside 0..255.
  bool getkeyhold(const int& key) const;
  // Button 0 left, 1 right; any other number reads false.
  bool getmbutton(const int& button);
  bool getmbuttonhold(const int& button) const;
  // Mouse position in game coordinates.
  int getmousex() const { return mxpos; }
  int getmousey() const { return mypos; }
  // Takes effect at the next CreateGLWindow.
  void setfullscreen(bool on) { fullscreen = on; }
  static void switchfullscreen() { fullscreen = !fullscreen; }
  static bool getfullscreen() { return fullscreen; }
  // The client size last given to CreateGLWindow or ReSizeGLScene.
  int getWWidth() const { return w_width; }
  int getWHeight() const { return w_height; }

  // Whether a GL context is current; false means drawing is skipped (headless).
  static bool hascontext() { return kx_2d_context::hascontext(); }
  // Sets the viewport back to the game picture inside the client area.
  static void gameviewport();
  // The lower-left corner of the game picture in the client area, in pixels from the
  // bottom-left (the frame buffer's own coordinates).
  static int viewportx() { return kx_2d_context::viewport().x; }
  static int viewporty() { return kx_2d_context::viewport().y; }
  static int viewportwidth() { return kx_2d_context::viewport().w; }
  static int viewportheight() { return kx_2d_context::viewport().h; }
  // A nonzero number for each context made; 0 while there is none.
  static unsigned contextid() { return kx_2d_context::id(); }
  // Whether the record holds a texture of the current context that can be drawn.
  static bool drawable(const Texture& texture) {
    return kx_2d_context::hascontext() && texture.texname != 0 && texture.context == kx_2d_context::id() &&
           texture.width > 0 && texture.height > 0;
  }

  // Loads a TGA picture into a GL texture with linear or nearest filtering. A missing or
  // broken file loads the 2 x 2 placeholder and still succeeds. Textures are shared by file
  // name and filter while their context lives: every successful load must be matched by one
  // releasetexture. Loading into a record that still holds a texture of the current context
  // releases that texture first.
  static bool loadlineartexture(Texture* texture, const char* path);
  static bool loadnearesttexture(Texture* texture, const char* path);
  // Gives up the record's texture (deleted with its last user); the record keeps its size.
  static void releasetexture(Texture* texture);
  // Textures of the current context still in use (for checking that owners release them).
  static int livetextures();

  // The picture's source rectangle sx, sy, sw, sh (pixels from its top-left corner) stretched
  // to w x h at x, y (the top-left corner; the centre when rot is not 0), tinted by r, g, b,
  // with opacity a: blending is on only for a below 1.0. rot in degrees, clockwise on screen.
  static void drawimage2d(const Texture* texture, int x, int y, int w, int h, int sx, int sy, int sw, int sh, float r,
                          float g, float b, float a, float rot);
  // A whole texture of tw x th texels by name, always blended; the copy's bottom row is row 0.
  static void drawimage2d(unsigned texname, int x, int y, int w, int h, int sx, int sy, int tw, int th, float r,
                          float g, float b, float a, float rot);
  // Plain colour; switches texturing off first.
  static void drawrectangle(int x, int y, int w, int h, float r, float g, float b, float a);
  static void drawbox(int x, int y, int w, int h, float r, float g, float b, float a);
  // Clears colour and depth, queued in order with the draws.
  static void clearscreen();
  // The game's 2D state in a new context: alpha test, no depth test, no
  // dithering, blending for straight alpha.
  static void initstate();
  // Texturing for the draws that follow. Textured draws leave it on and untextured ones switch
  // it off first: switching it off and on around every picture makes the software renderer
  // rebuild its pipeline each time (a frame of 306 sprites took 80 ms instead of 6).
  static void texturing(bool on);
  // Draws are queued and sent in batches (see kx_2d_quads); this sends them now, and the frame
  // is then drawn whole. Presenting, viewport changes and the glow's copy do it themselves (a
  // clear is queued with the draws); code that reads pixels or uses GL directly after drawing
  // calls it first.
  static void flush();
  // While off, draws put nothing on screen but still advance what they animate (sprite steps,
  // particles, floating texts): a pass whose picture nobody would see.
  static void setdrawing(bool on);

  // The windowing services in use, handed in by the program (SDL2 for the game); until then a
  // null system without a display, so headless tools and tests draw nothing.
  static void setwindowsystem(platform::WindowSystem* system) { kx_2d_context::setwindowsystem(system); }
  static platform::WindowSystem& windowsystem() { return kx_2d_context::windowsystem(); }

 private:
  // What this object has made, released in reverse order by KillGLWindow.
  bool hascontextmade = false;
  bool haswindow = false;
  bool videostarted = false;
  // The icon as the window system takes it: R, G, B, A, top row first.
  std::vector<unsigned char> iconpixels;
  int iconwidth = 0;
  int iconheight = 0;
  // Whether the window's size differs from the one its last size message gave.
  static bool resizedunseen();

  static bool active;
  static bool focused;
  static bool fullscreen;
  static kx_2d_input input;
  static int mxpos;
  static int mypos;
  static int w_width;
  static int w_height;
  static bool vsync;
  static bool partialredraw;
  static int keptage;
};
