// The key codes the game reads: the virtual-key codes its controls were made with.
#pragma once

enum : int {
  KEY_BACK = 8,
  KEY_TAB = 9,
  KEY_RETURN = 13,
  KEY_ESCAPE = 27,
  KEY_CONTROL = 17,  // either Ctrl: the alternative scheme's drop where a keyboard has no keypad
  KEY_SPACE = 32,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
  KEY_0 = 48,
  KEY_1 = 49,
  KEY_9 = 57,
  KEY_A = 65,
  KEY_B = 66,
  KEY_D = 68,
  KEY_E = 69,
  KEY_P = 80,
  KEY_Q = 81,
  KEY_S = 83,
  KEY_W = 87,
  KEY_X = 88,
  KEY_Z = 90,
  KEY_NUMPAD0 = 96,
  KEY_F1 = 112,
  KEY_F2 = 113,
  KEY_F3 = 114,
  KEY_F11 = 122,  // the desktop's usual full-screen key; Alt+Enter arrives as it too
  // The right Shift and Ctrl, apart from the left ones (16, 17), so that the second versus
  // player can have them beside the arrows.
  KEY_RSHIFT = 161,
  KEY_RCONTROL = 163,
  // A game controller's buttons, triggers, D-pad and left stick, as the platform reports them.
  KEY_PAD_A = 195,
  KEY_PAD_B = 196,
  KEY_PAD_X = 197,
  KEY_PAD_Y = 198,
  KEY_PAD_RIGHTSHOULDER = 199,
  KEY_PAD_LEFTSHOULDER = 200,
  KEY_PAD_LEFTTRIGGER = 201,
  KEY_PAD_RIGHTTRIGGER = 202,
  KEY_PAD_UP = 203,
  KEY_PAD_DOWN = 204,
  KEY_PAD_LEFT = 205,
  KEY_PAD_RIGHT = 206,
  KEY_PAD_START = 207,
  KEY_PAD_BACK = 208,
  KEY_PAD_LEFTSTICK = 209,  // the sticks pressed in
  KEY_PAD_RIGHTSTICK = 210,
  KEY_STICK_UP = 211,
  KEY_STICK_DOWN = 212,
  KEY_STICK_RIGHT = 213,
  KEY_STICK_LEFT = 214,
};
