// Key and mouse-button state between the window's messages and the frame's readings.
#pragma once

#include <vector>

// Presses are edges read once; holds are levels. A press let go before the frame read it
// still reads once in that frame, and is dropped at the frame's end if nobody took it.
class kx_2d_input {
 public:
  static constexpr int KEYS = 256;
  static constexpr int BUTTONS = 2;

  // Nothing pressed or held.
  void clear();

  // One key going down or up, as it came; repeat marks a key-down sent by the desktop's auto-repeat;
  // pad: the controller's number for its buttons and stick, 0 for the keyboard.
  struct keyevent {
    int key;
    bool down;
    bool repeat;
    int pad = 0;
  };

  // Codes outside 0..255 (keys) or 0..1 (buttons) are ignored. The held state is one per code,
  // whichever controller holds it; the events keep the controller apart.
  void keydown(int key, bool repeat = false, int pad = 0);
  void keyup(int key, int pad = 0);
  void buttondown(int button);
  void buttonup(int button);

  // True once per press; false outside the range.
  bool takekey(int key);
  bool keyheld(int key) const;
  bool takebutton(int button);
  bool buttonheld(int button) const;

  // The key-downs and key-ups since the last call, in the order they came: presses made within one
  // frame act in the order the player made them.
  std::vector<keyevent> takeevents();

  // The frame and its readings are done: presses let go meanwhile and not taken are dropped,
  // and so are the events nobody took.
  void endframe();

 private:
  static bool validkey(int key) { return key >= 0 && key < KEYS; }
  static bool validbutton(int button) { return button >= 0 && button < BUTTONS; }

  bool keys[KEYS] = {};
  bool keyshold[KEYS] = {};
  bool releasedearly[KEYS] = {};  // let go while the press was still waiting to be read
  bool mousebuttons[BUTTONS] = {};
  bool mousehold[BUTTONS] = {};
  std::vector<keyevent> events;
};
