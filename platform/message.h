// One window message as the game sees it: keys (and controller buttons) already in the game's codes.
#pragma once

namespace platform {

enum class MessageKind {
  none,      // nothing was taken
  quit,      // the quit message; code holds the exit code
  activate,  // the window was minimised, restored, or lost or got the keyboard (minimised, focused)
  close,     // the player asked to close the window
  keydown,   // key holds a code 0..255 (a key or a controller's button or stick); auto-repeats arrive as new key-downs
  keyup,
  buttondown,  // button 0 left, 1 right
  buttonup,
  size,     // the client area is now width x height pixels
  padgone,  // a game controller was unplugged
  other,    // anything else (mouse motion, exposure, ...): only the mouse position is new
};

struct Message {
  MessageKind kind = MessageKind::none;
  int key = 0;
  // With a controller's keydown, keyup and padgone: which controller, numbered from 1 in the order
  // they were plugged in (a number freed by an unplugged one is given again); 0 for the keyboard.
  int pad = 0;
  bool repeat = false;  // a key-down sent by auto-repeat
  int button = 0;
  bool minimised = false;
  bool focused = true;  // with activate: whether the window has the keyboard
  int width = 0;
  int height = 0;
  int code = 0;
  // Mouse position in client-area pixels when the message was taken.
  int mousex = 0;
  int mousey = 0;
};

}  // namespace platform
