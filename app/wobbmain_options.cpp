// The options screen of the application.
#include "app/gamedefs.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_writer.h"

// Draws the options page each frame: the help prompts, the heading, the settings' lines read from
// settings, the Controls line, a marker on the selected line, and a volume bar beside the music
// and sound lines. The marker follows optionpos at 30 units per line from y 250, the spacing the
// setting lines use, and is drawn only for a position inside statetable::OPTIONLINES. The
// save-failure line shows while settingsnotice reports it showing.
void wobbmain::showoptions(const float&) {
  font->print(250, 500, prompt("Press {select:ENTER} to Change Values").c_str(), 1, 1, 1, 1, 1);
  font->print(250, 475, prompt("Press {device:UP / DOWN|D-pad UP / DOWN} to move in the menu").c_str(), 1, 1, 1, 1, 1);
  fontbig->print(230, 200, "Options", 1, 1, 1, 1, 1);
  if (optionpos >= 0 && optionpos < statetable::OPTIONLINES)
    font->print(200, 250 + 30 * optionpos, ">>>_________________<<<", 1, 1, 1, 0, 1);
  static const char* const levels[] = {"No Eyecandy", "Some Eyecandy", "Much Eyecandy"};
  font->print(250, 250, settings.music ? "Music is ON" : "Music is OFF", 1, 1, 1, 1, 1);
  font->print(250, 280, settings.sound ? "Sound is ON" : "Sound is OFF", 1, 1, 1, 1, 1);
  // settings.eyecandy indexes the three labels directly, so it has to lie in 0 to 2.
  font->print(250, 310, levels[settings.eyecandy], 1, 1, 1, 1, 1);
  font->print(250, 340, settings.fullscreen ? "Fullscreen" : "Windowed", 1, 1, 1, 1, 1);
  font->print(250, 370, settings.symbols ? "Symbols are ON" : "Symbols are OFF", 1, 1, 1, 1, 1);
  font->print(250, 250 + 30 * statetable::CONTROLSLINE, "Controls", 1, 1, 1, 1, 1);
  font->print(250, 525, prompt("Press {device:LEFT / RIGHT|D-pad LEFT / RIGHT} to set the volume").c_str(), 1, 1, 1, 1,
              1);
  // The bars sit on the music row (y 250) and the sound row (y 280), dimmed when that sound is
  // switched off.
  volumebar(250, settings.musicvolume, settings.music);
  volumebar(280, settings.soundvolume, settings.sound);
  if (settingsnotice.showing()) font->print(250, 560, "Settings could not be saved", 1, 1, 0.6f, 0.2f, 1);
}

// Ten small cells beside a volume's line, lit up to its level; dim while it is switched off.
void wobbmain::volumebar(int y, int level, bool on) {
  for (int i = 0; i < gamesettings::MAXVOLUME; ++i) {
    // Cell i is lit when i is below level: level 3 lights cells 0, 1 and 2, spaced 11 units apart
    // from x 440.
    const bool lit = i < level;
    const float bright = on ? 1.0f : 0.45f;
    kx_2d_opengl::drawrectangle(440 + 11 * i, y + 3, 8, 12, lit ? 0.3f * bright : 0.15f, lit ? 0.8f * bright : 0.15f,
                                lit ? 0.4f * bright : 0.2f, 1.0f);
  }
}
