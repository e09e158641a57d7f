// Key and mouse-button state between the window's messages and the frame's readings.
#pragma once

// Presses are edges read once; holds are levels. A press let go before the frame read it
// still reads once in that frame, and is dropped at the frame's end if nobody took it.
class kx_2d_input {
 public:
  static constexpr int KEYS = 256;
  static constexpr int BUTTONS = 2;

  // Nothing pressed or held.
  void clear();

  // Codes outside 0..255 (keys) or 0..1 (buttons) are ignored.
  void keydown(int key);
  void keyup(int key);
  void buttondown(int button);
  void buttonup(int button);

  // True once per press; false outside the range.
  bool takekey(int key);
  bool keyheld(int key) const;
  bool takebutton(int button);
  bool buttonheld(int button) const;

  // The frame and its readings are done: presses let go meanwhile and not taken are dropped.
  void endframe();

 private:
  static bool validkey(int key) { return key >= 0 && key < KEYS; }
  static bool validbutton(int button) { return button >= 0 && button < BUTTONS; }

  bool keys[KEYS] = {};
  bool keyshold[KEYS] = {};
  bool releasedearly[KEYS] = {};  // let go while the press was still waiting to be read
  bool mousebuttons[BUTTONS] = {};
  bool mousehold[BUTTONS] = {};
};
