// One press the game acts on: the key's or button's code, where it came from, and which device made it.
#pragma once

struct keypress {
  // The player pressed it, the desktop repeated a held key, or the game repeated a held direction.
  enum class origin { press, desktoprepeat, gamerepeat };
  int code = 0;
  origin from = origin::press;
  bool pad = false;  // a controller's button, D-pad or stick rather than a key
  // Which controller made it, numbered from 1 as the window system reports them; 0 for the
  // keyboard, or a controller the window system did not number.
  int controller = 0;
  bool operator==(const keypress&) const = default;
};
