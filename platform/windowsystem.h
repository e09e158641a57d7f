// The windowing services the engine needs (window, GL context, messages, boxes), as an interface.
#pragma once

#include <string>

#include "platform/message.h"

namespace platform {

enum class BoxButtons { ok, yesno };
enum class BoxIcon { none, information, exclamation, stop };
enum class BoxAnswer { ok, yes, no };

// Each step of opening and closing a window with a GL context is its own call, so that the
// engine decides the order and what each failure means. There is at most one window at a time.
// The real one runs on SDL2 (sdlwindowsystem()); tests substitute their own.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Starts and stops the video services; starting fails when there is no display.
  virtual bool startvideo() = 0;
  virtual bool stopvideo() = 0;
  // Why startvideo failed, in words for the player.
  virtual std::string videoerror() const { return "no display"; }
  // Whether a full-screen window over the whole desktop can be had.
  virtual bool fullscreenavailable() = 0;
  // A hidden window whose client area is width x height (full screen: the whole desktop),
  // able to carry a double-buffered GL context with that many colour bits and a depth buffer.
  virtual bool openwindow(const char* title, int width, int height, int bits, bool fullscreen) = 0;
  virtual bool closewindow() = 0;
  // Gives the open window its icon: width x height pixels of 4 bytes (R, G, B, A), top row first.
  // A window system without icons ignores it.
  virtual void setwindowicon(const unsigned char* /*rgba*/, int /*width*/, int /*height*/) {}
  virtual bool createcontext() = 0;
  virtual bool makecurrent() = 0;
  virtual bool releasecurrent() = 0;
  virtual bool deletecontext() = 0;
  // Shows the window, raises it and gives it the keyboard.
  virtual void showwindow() = 0;
  virtual void showcursor(bool on) = 0;
  virtual void swap() = 0;
  // Asks every swap to wait for the display's refresh; false when the driver cannot.
  virtual bool syncswaps() { return false; }
  // Whether presenting copies the back buffer to the window and keeps it (as the X11 software
  // renderers do), rather than trading buffers with a compositor that may keep any of them.
  virtual bool swapcopies() const { return false; }
  // The client area in pixels (what the GL context draws into).
  virtual void clientsize(int& width, int& height) = 0;
  // Asks the window to take a new client size; a size message follows.
  virtual void resizewindow(int width, int height) = 0;

  // Takes one message off the queue without waiting; false when the queue is empty.
  virtual bool peekmessage(Message& message) = 0;
  // Sleeps until a message is waiting or timeoutms have passed; leaves the message queued.
  virtual void waitmessage(int timeoutms) = 0;
  // Queues the quit message with its exit code.
  virtual void postquit(int code) = 0;

  // Key names, so that the player's keys can be written down: keyname is the name of the
  // key's place on the keyboard (the same under every layout), keycode its way back (-1 for a
  // name no key has), keylabel what the key shows under the layout in use. "" when unknown.
  // They need the video services started.
  virtual std::string keyname(int) { return {}; }
  virtual int keycode(const std::string&) { return -1; }
  virtual std::string keylabel(int key) { return keyname(key); }

  virtual BoxAnswer messagebox(const char* text, const char* caption, BoxButtons buttons, BoxIcon icon,
                               BoxAnswer fallback) = 0;
};

}  // namespace platform
