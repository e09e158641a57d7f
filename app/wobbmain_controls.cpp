// The Controls page of the options: every play action with its key, and the reset.
#include "app/gamedefs.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_writer.h"

void wobbmain::showcontrols(const float&) {
  fontbig->print(230, 100, "Controls", 1, 1, 1, 1, 1);
  constexpr int top = 160;
  constexpr int step = 30;
  if (controlpos >= 0 && controlpos < statetable::CONTROLLINES) {
    font->print(200, top + step * controlpos, ">>>______________________________<<<", 1, 1, 1, 0, 1);
  }
  int line = 0;
  for (controlbindings::control c : controlbindings::all()) {
    const int y = top + step * line;
    font->print(250, y, controlbindings::label(c), 1, 1, 1, 1, 1);
    if (capturing && line == controlpos) {
      font->print(400, y, "press a key", 1, 1, 0.6f, 0.2f, 1);
    } else {
      font->print(400, y, keylabel(bindings.key(c)).c_str(), 1, 1, 1, 1, 1);
    }
    ++line;
  }
  font->print(250, top + step * line, "Reset to defaults", 1, 1, 1, 1, 1);
  // A refusal in red, anything else in green.
  if (!controlsnote.empty()) {
    font->print(250, 450, controlsnote.c_str(), 1, controlsrefused ? 1.0f : 0.5f, controlsrefused ? 0.25f : 1.0f,
                controlsrefused ? 0.2f : 0.35f, 1);
  }
  font->print(250, 500, capturing ? "Press the new key, ESC keeps the old one" : "Press ENTER to change a key", 1, 1, 1,
              1, 1);
  font->print(250, 525, "Press ESC to go back", 1, 1, 1, 1, 1);
  font->print(250, 550, "With F2 Drop turns; Numpad 0 or Ctrl drops", 1, 0.7f, 0.7f, 0.7f, 1);
  if (settingsnotice.showing()) font->print(250, 575, "Settings could not be saved", 1, 1, 0.6f, 0.2f, 1);
}
