// The game window with its GL context, render context and viewport, and the class-wide face of input and drawing.
#pragma once

#include <vector>

#include "engine/kx_2d_context.h"
#include "engine/kx_2d_input.h"
#include "engine/texture.h"
#include "platform/message.h"

namespace platform {
class WindowSystem;
}

// One object owns the window, and the render context everything draws through (context()).
// Input flags and the window's state are class-wide, because the window procedure reaches them
// without it.
//
// Drawing always uses the game's 800 x 600 coordinates (origin top-left, y down); a larger or
// resized client area shows that picture scaled to fit with its aspect kept and black bars.
// There is one window object at a time, as there is one window.
class kx_2d_opengl {
 public:
  static constexpr int GAMEWIDTH = kx_2d_context::GAMEWIDTH;
  static constexpr int GAMEHEIGHT = kx_2d_context::GAMEHEIGHT;

  // The window's render context gets the window system handed in by the program.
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
  static void ReSizeGLScene(int width, int height) { resize(current(), width, height); }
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

  // The render context of this window: every drawing part takes it.
  kx_2d_context& context() { return rendercontext; }

  // The face kept for the tools and tests that draw without holding a window object (the game
  // hands every part its window's context): each function below hands on to current(), the
  // render context of the window object alive now, or without one a context that never gets a
  // GL context (pictures decode, nothing is drawn). Parts made without
  // a context (kx_2d_contextlink) reach it the same way at each use. What each does is told at
  // kx_2d_context's function of the same name.
  static kx_2d_context& current();
  static bool hascontext() { return current().hascontext(); }
  static void gameviewport() { current().gameviewport(); }
  // The lower-left corner of the game picture in the client area, in pixels from the
  // bottom-left (the frame buffer's own coordinates).
  static int viewportx() { return current().viewport().x; }
  static int viewporty() { return current().viewport().y; }
  static int viewportwidth() { return current().viewport().w; }
  static int viewportheight() { return current().viewport().h; }
  static unsigned contextid() { return current().contextid(); }
  static bool drawable(const Texture& texture) { return current().drawable(texture); }
  static bool loadlineartexture(Texture* texture, const char* path) {
    return current().loadlineartexture(texture, path);
  }
  static bool loadnearesttexture(Texture* texture, const char* path) {
    return current().loadnearesttexture(texture, path);
  }
  static void releasetexture(Texture* texture) { current().releasetexture(texture); }
  static int livetextures() { return current().livetextures(); }
  static void drawimage2d(const Texture* texture, int x, int y, int w, int h, int sx, int sy, int sw, int sh, float r,
                          float g, float b, float a, float rot) {
    current().drawimage2d(texture, x, y, w, h, sx, sy, sw, sh, r, g, b, a, rot);
  }
  static void drawimage2d(unsigned texname, int x, int y, int w, int h, int sx, int sy, int tw, int th, float r,
                          float g, float b, float a, float rot) {
    current().drawimage2d(texname, x, y, w, h, sx, sy, tw, th, r, g, b, a, rot);
  }
  static void drawrectangle(int x, int y, int w, int h, float r, float g, float b, float a) {
    current().drawrectangle(x, y, w, h, r, g, b, a);
  }
  static void drawbox(int x, int y, int w, int h, float r, float g, float b, float a) {
    current().drawbox(x, y, w, h, r, g, b, a);
  }
  static void clearscreen() { current().clearscreen(); }
  static void initstate() { current().initstate(); }
  static void texturing(bool on) { current().texturing(on); }
  static void flush() { current().flush(); }
  static void setdrawing(bool on) { current().setdrawing(on); }

  // The windowing services in use, handed in by the program (SDL2 for the game); until then a
  // null system without a display, so headless tools and tests draw nothing.
  static void setwindowsystem(platform::WindowSystem* system);
  static platform::WindowSystem& windowsystem();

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
  // Viewport and projection of context for a client area of width x height pixels.
  static void resize(kx_2d_context& context, int width, int height);

  kx_2d_context rendercontext;

  // The window object alive now, if any, and the windowing services the program handed in.
  static kx_2d_opengl* live;
  static platform::WindowSystem* chosen;
  // GL contexts made so far by any window object: each takes the next number, so a texture
  // record from a gone one never matches.
  static unsigned contextsmade;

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
