// The options: where each line and prompt goes, the volume bars, and what Enter, the arrows and Escape do.
#include "app/optionsscreen.h"

#include "app/gamesettings.h"
#include "app/keycodes.h"
#include "app/savenotice.h"
#include "engine/kx_2d_context.h"
#include "engine/kx_2d_writer.h"

namespace {

using action = screenmove::action;

// The lines, one under the other from LINETOP: music, sound, effects, display, symbols, Controls.
constexpr int MUSICLINE = 0;
constexpr int SOUNDLINE = 1;
// The display line's Enter also switches the display, so this must stay the index of
// togglefullscreen in enter's change[].
constexpr int DISPLAYLINE = 3;
constexpr int LINEX = 250;
constexpr int LINETOP = 250;
constexpr int LINESTEP = 30;
constexpr int MARKERX = 200;
constexpr int HEADINGX = 230;
constexpr int HEADINGY = 200;
// The prompts below the lines, and a failed save under them.
constexpr int MOVEPROMPTY = 475;
constexpr int ENTERPROMPTY = 500;
constexpr int VOLUMEPROMPTY = 525;
constexpr int NOTICEY = 560;
// The volume bars' cells right of the music and sound lines.
constexpr int BARX = 440;
constexpr int CELLSTEP = 11;
constexpr int CELLTOP = 3;
constexpr int CELLW = 8;
constexpr int CELLH = 12;
constexpr float DIMMED = 0.45f;

int liney(int line) { return LINETOP + LINESTEP * line; }

}  // namespace

screenmove::outcome optionsscreen::enter(const screenmove::position& at) {
  // change[] is indexed by optionpos, so its order must follow the lines draw writes: music 0,
  // sound 1, effects 2, display 3, symbols 4.
  static const action change[] = {action::togglemusic, action::togglesound, action::nexteyecandy,
                                  action::togglefullscreen, action::togglesymbols};
  // The Controls page opens with its marker on the first control and with no key being captured.
  if (at.optionpos == screenmove::CONTROLSLINE) {
    screenmove::position next = at;
    next.controlpos = 0;
    next.capturing = false;
    return screenmove::to(next, CONTROLS);
  }
  // Any other place outside the switch lines stays with no action, so change[] is only read within
  // the lines before Controls.
  if (at.optionpos < 0 || at.optionpos >= screenmove::CONTROLSLINE) return screenmove::stay(at);
  std::vector<action> actions{change[at.optionpos]};
  // savesettings is put at the end of the list, after the change and the display switch.
  if (at.optionpos == DISPLAYLINE) actions.push_back(action::switchdisplay);
  actions.push_back(action::savesettings);
  return screenmove::stay(at, std::move(actions));
}

screenmove::outcome optionsscreen::escape(const screenmove::position& at) { return screenmove::totitle(at); }

std::optional<screenmove::outcome> optionsscreen::key(const screenmove::position& at, int key) {
  if (key == KEY_DOWN || key == KEY_UP) {
    screenmove::position next = at;
    // Down steps the marker forward and Up back, among OPTIONLINES places, through
    // screenmove::markerstep.
    next.optionpos = screenmove::markerstep(at.optionpos, screenmove::OPTIONLINES, key == KEY_DOWN);
    return screenmove::stay(next);
  }
  // Keys other than the four arrows go back to the caller as nullopt.
  if (key != KEY_LEFT && key != KEY_RIGHT) return std::nullopt;
  const bool right = key == KEY_RIGHT;
  if (at.optionpos == MUSICLINE) {
    return screenmove::stay(at, {right ? action::musiclouder : action::musicquieter, action::savesettings});
  }
  if (at.optionpos == SOUNDLINE) {
    return screenmove::stay(at, {right ? action::soundlouder : action::soundquieter, action::savesettings});
  }
  // Left and Right on the lines without a volume are taken, but change nothing.
  return screenmove::stay(at);
}

void optionsscreen::draw(const screenmove::position& at, float /*sf*/) {
  kx_2d_writer& font = *ctx.font;
  const gamesettings& settings = ctx.settings;
  screencontext::write(font, LINEX, ENTERPROMPTY, ctx.prompt("Press {select:ENTER} to Change Values").c_str(),
                       WHITETEXT);
  screencontext::write(font, LINEX, MOVEPROMPTY,
                       ctx.prompt("Press {device:UP / DOWN|D-pad UP / DOWN} to move in the menu").c_str(), WHITETEXT);
  screencontext::write(*ctx.fontbig, HEADINGX, HEADINGY, "Options", WHITETEXT);
  // The marker is drawn only for a place within the option lines.
  if (at.optionpos >= 0 && at.optionpos < screenmove::OPTIONLINES) {
    screencontext::write(font, MARKERX, liney(at.optionpos), ">>>_________________<<<", YELLOWTEXT);
  }
  static const char* const levels[] = {"No Eyecandy", "Some Eyecandy", "Much Eyecandy"};
  screencontext::write(font, LINEX, liney(0), settings.music ? "Music is ON" : "Music is OFF", WHITETEXT);
  screencontext::write(font, LINEX, liney(1), settings.sound ? "Sound is ON" : "Sound is OFF", WHITETEXT);
  // settings.eyecandy indexes levels directly, so it must be 0, 1 or 2.
  screencontext::write(font, LINEX, liney(2), levels[settings.eyecandy], WHITETEXT);
  screencontext::write(font, LINEX, liney(3), settings.fullscreen ? "Fullscreen" : "Windowed", WHITETEXT);
  screencontext::write(font, LINEX, liney(4), settings.symbols ? "Symbols are ON" : "Symbols are OFF", WHITETEXT);
  screencontext::write(font, LINEX, liney(screenmove::CONTROLSLINE), "Controls", WHITETEXT);
  screencontext::write(font, LINEX, VOLUMEPROMPTY,
                       ctx.prompt("Press {device:LEFT / RIGHT|D-pad LEFT / RIGHT} to set the volume").c_str(),
                       WHITETEXT);
  volumebar(liney(MUSICLINE), settings.musicvolume, settings.music);
  volumebar(liney(SOUNDLINE), settings.soundvolume, settings.sound);
  // The warning shows only while the settings notice says a save failed.
  if (ctx.settingsnotice.showing())
    screencontext::write(font, LINEX, NOTICEY, "Settings could not be saved", WARNINGTEXT);
}

void optionsscreen::volumebar(int y, int level, bool on) const {
  for (int i = 0; i < gamesettings::MAXVOLUME; ++i) {
    // With level 4, cells 0 to 3 are lit and the rest are dark.
    const bool lit = i < level;
    const float bright = on ? 1.0f : DIMMED;
    // Lit cells are green (0.3, 0.8, 0.4), scaled to 0.45 of that while the volume is off; unlit
    // cells keep the same dark grey either way. Cells start 11 pixels apart and are 8 wide,
    // leaving a 3-pixel gap.
    ctx.render.drawrectangle(BARX + CELLSTEP * i, y + CELLTOP, CELLW, CELLH, lit ? 0.3f * bright : 0.15f,
                             lit ? 0.8f * bright : 0.15f, lit ? 0.4f * bright : 0.2f, 1.0f);
  }
}
