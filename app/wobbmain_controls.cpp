// The Controls page of the options: every play action with its key and its button, the repeat, and the reset.
#include <string>

#include "app/gamedefs.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_writer.h"

// Draws the Controls page each frame: a row for every play action from controlbindings::all() with
// its keyboard key and controller button, then the repeat delay and rate, the reset line, the
// capture's last note and the prompts. Rows sit 26 pixels apart from y 160, so one line index
// gives a row's height, and controlpos uses the same index for the marker and the waiting cell.
// The repeat timing shown is the one in force in input's repeats, not the saved settings.
void wobbmain::showcontrols(const float&) {
  fontbig->print(230, 90, "Controls", 1, 1, 1, 1, 1);
  constexpr int top = 160;
  constexpr int step = 26;
  constexpr int labelx = 160;
  constexpr int keyx = 330;
  constexpr int buttonx = 500;
  font->print(keyx, 132, "Keyboard", 1, 0.7f, 0.7f, 0.7f, 1);
  font->print(buttonx, 132, "Controller", 1, 0.7f, 0.7f, 0.7f, 1);
  // The marker is drawn only when controlpos names one of the page's lines; for example,
  // controlpos 2 puts it at y 160 + 26 * 2 = 212.
  if (controlpos >= 0 && controlpos < statetable::CONTROLLINES) {
    font->print(110, top + step * controlpos, ">>>_______________________________________________________<<<", 1, 1, 1,
                0, 1);
  }
  int line = 0;
  for (controlbindings::control c : controlbindings::all()) {
    const int y = top + step * line;
    font->print(labelx, y, controlbindings::label(c), 1, 1, 1, 1, 1);
    // Only the marked row shows the waiting text, and only in the column of the device the capture
    // is waiting on; the other column keeps its current label.
    const bool asking = capture.waiting() && line == controlpos;
    if (asking && !capture.forpad()) {
      font->print(keyx, y, "press a key", 1, 1, 0.6f, 0.2f, 1);
    } else {
      font->print(keyx, y, keylabel(bindings.key(c)).c_str(), 1, 1, 1, 1, 1);
    }
    if (asking && capture.forpad()) {
      font->print(buttonx, y, "press a button", 1, 1, 0.6f, 0.2f, 1);
    } else {
      font->print(buttonx, y, controlbindings::padlabel(buttons.key(c)).c_str(), 1, 1, 1, 1, 1);
    }
    ++line;
  }
  const heldrepeat::timing timing = input.repeats().gettiming();
  font->print(labelx, top + step * statetable::DELAYLINE, "Repeat delay", 1, 1, 1, 1, 1);
  font->print(keyx, top + step * statetable::DELAYLINE, (std::to_string(timing.delayms) + " ms").c_str(), 1, 1, 1, 1,
              1);
  font->print(labelx, top + step * statetable::RATELINE, "Repeat rate", 1, 1, 1, 1, 1);
  font->print(keyx, top + step * statetable::RATELINE, (std::to_string(timing.rate) + " per second").c_str(), 1, 1, 1,
              1, 1);
  font->print(labelx, top + step * statetable::RESETLINE, "Reset to defaults", 1, 1, 1, 1, 1);
  // A refusal in red, anything else in green.
  if (!capture.note().empty()) {
    const bool refused = capture.refused();
    font->print(250, 450, capture.note().c_str(), 1, refused ? 1.0f : 0.5f, refused ? 0.25f : 1.0f,
                refused ? 0.2f : 0.35f, 1);
  }
  const bool repeatline = controlpos == statetable::DELAYLINE || controlpos == statetable::RATELINE;
  // Waiting for a key wins over the repeat lines' hint, which wins over the change prompt; prompt
  // fills in the braces with the keys the player presses.
  const char* const ask = capture.waiting() ? "Press the new {device:key|button}, {escape:ESC} keeps the old one"
                          : repeatline      ? "Press {device:LEFT / RIGHT|D-pad LEFT / RIGHT} to change it"
                                            : "Press {select:ENTER} to change a {device:key|button}";
  font->print(250, 500, prompt(ask).c_str(), 1, 1, 1, 1, 1);
  font->print(250, 525, prompt("Press {escape:ESC} to go back").c_str(), 1, 1, 1, 1, 1);
  font->print(250, 550, "With F2 Drop turns; Numpad 0 or Ctrl drops", 1, 0.7f, 0.7f, 0.7f, 1);
  // A failed save of the settings is shown here while the notice is showing.
  if (settingsnotice.showing()) font->print(250, 575, "Settings could not be saved", 1, 1, 0.6f, 0.2f, 1);
}
