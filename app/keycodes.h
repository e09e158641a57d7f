// The key codes the game reads: the virtual-key codes its controls were made with.
#pragma once

enum : int {
  KEY_BACK = 8,
  KEY_RETURN = 13,
  KEY_ESCAPE = 27,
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
  KEY_P = 80,
  KEY_Z = 90,
  KEY_NUMPAD0 = 96,
  KEY_F1 = 112,
  KEY_F2 = 113,
  KEY_F3 = 114,
  KEY_F11 = 122,  // the desktop's usual full-screen key; Alt+Enter arrives as it too
};
