// The Controls page: where its columns and lines go, and what Enter, the arrows and Escape do there.
#include "app/controlsscreen.h"

#include <cstddef>
#include <utility>

#include "app/controlbindings.h"
#include "app/keycodes.h"
#include "app/savenotice.h"
#include "engine/kx_2d_writer.h"

namespace {

using action = screenmove::action;

constexpr int HEADINGX = 230;
constexpr int HEADINGY = 90;
// The columns: the action's name, its key, its button; the columns' heads above the first line.
constexpr int LABELX = 160;
constexpr int KEYX = 330;
constexpr int BUTTONX = 500;
// The versus players' keys, in narrow columns right of the controller's.
constexpr int PLAYER1X = 630;
constexpr int PLAYER2X = 718;
// PLAYER1X and PLAYER2X are only 88 apart; narrowkey cuts versus key names to this many
// characters.
constexpr std::size_t VERSUSWIDTH = controlsscreen::NARROWKEY;
constexpr int COLUMNHEADY = 132;
constexpr int TOP = 160;
constexpr int STEP = 26;
constexpr int MARKERX = 110;
// The note on the last change, the prompts and a failed save.
constexpr int FOOTX = 250;
constexpr int NOTEY = 450;
constexpr int COLUMNY = 475;
constexpr int ASKY = 500;
constexpr int BACKY = 525;
constexpr int ALTY = 550;
constexpr int NOTICEY = 575;
// A refusal in red, anything else in green.
constexpr textcolour REFUSED{1.0f, 0.25f, 0.2f, 1};
constexpr textcolour CHANGED{0.5f, 1.0f, 0.35f, 1};

int liney(int line) { return TOP + STEP * line; }

}  // namespace

// Each prefix is replaced only at the start of the name, and the result is cut to VERSUSWIDTH.
// "Right Shift" becomes "R Shift" (7 characters, kept); "Left Control" becomes "L Control" (9),
// then "L Contro".
std::string controlsscreen::narrowkey(std::string name) {
  for (const auto& [longer, shorter] :
       {std::pair<std::string, std::string>{"Right ", "R "}, {"Left ", "L "}, {"Keypad ", "Kp "}}) {
    // rfind with position 0 only matches at the start, so this is a prefix test.
    if (name.rfind(longer, 0) == 0) name.replace(0, longer.size(), shorter);
  }
  return name.size() > VERSUSWIDTH ? name.substr(0, VERSUSWIDTH) : name;
}

namespace {}  // namespace

// While capturing, or on a line that is not an action (the repeat and reset lines), Enter stays
// put. The reset line, when not capturing, queues resetcontrols then savesettings. On an action
// line it only sets capturing, keeping the line and column.
screenmove::outcome controlsscreen::enter(const screenmove::position& at) {
  if (at.capturing || at.controlpos < 0 || at.controlpos >= controlbindings::COUNT) {
    return at.controlpos == screenmove::RESETLINE && !at.capturing
               ? screenmove::stay(at, {action::resetcontrols, action::savesettings})
               : screenmove::stay(at);
  }
  screenmove::position next = at;
  next.capturing = true;
  return screenmove::stay(next);
}

// Leaving capture keeps controlpos and keycolumn, so the marker stays on the same action.
screenmove::outcome controlsscreen::escape(const screenmove::position& at) {
  // Escape while waiting for a key keeps the old one; else back to the options.
  if (at.capturing) {
    screenmove::position next = at;
    next.capturing = false;
    return screenmove::stay(next);
  }
  return screenmove::to(at, OPTIONS);
}

// Up and Down move the marker even while capturing. Left and Right are swallowed while capturing:
// they stay rather than return nullopt. Every other key gives nullopt.
std::optional<screenmove::outcome> controlsscreen::key(const screenmove::position& at, int key) {
  if (key == KEY_DOWN || key == KEY_UP) {
    screenmove::position next = at;
    next.controlpos = screenmove::markerstep(at.controlpos, screenmove::CONTROLLINES, key == KEY_DOWN);
    return screenmove::stay(next);
  }
  if (key != KEY_LEFT && key != KEY_RIGHT) return std::nullopt;
  const bool right = key == KEY_RIGHT;
  if (at.capturing) return screenmove::stay(at);
  if (at.controlpos == screenmove::DELAYLINE) {
    // Each press queues the change and a save, so the new timing is written at once.
    return screenmove::stay(at, {right ? action::delaylonger : action::delayshorter, action::savesettings});
  }
  if (at.controlpos == screenmove::RATELINE) {
    return screenmove::stay(at, {right ? action::ratehigher : action::ratelower, action::savesettings});
  }
  screenmove::position next = at;
  // On action lines and the reset line, Left and Right step keycolumn through the KEYCOLUMNS
  // columns with markerstep.
  next.keycolumn = screenmove::markerstep(at.keycolumn, screenmove::KEYCOLUMNS, right);
  return screenmove::stay(next);
}

// asking() is read once per frame, and the same capture goes to drawbindings and drawfoot, so both
// show one state. The marker is drawn only on lines below CONTROLLINES.
void controlsscreen::draw(const screenmove::position& at, float /*sf*/) {
  const capture now = asking();
  screencontext::write(*ctx.fontbig, HEADINGX, HEADINGY, "Controls", WHITETEXT);
  drawheads(at);
  if (at.controlpos >= 0 && at.controlpos < screenmove::CONTROLLINES) {
    screencontext::write(*ctx.font, MARKERX, liney(at.controlpos),
                         ">>>_____________________________________________________________________<<<", YELLOWTEXT);
  }
  drawbindings(at, now);
  drawrepeat();
  drawfoot(at, now);
}

void controlsscreen::drawheads(const screenmove::position& at) {
  const auto head = [&](int x, int column, const char* text) {
    screencontext::write(*ctx.font, x, COLUMNHEADY, text, at.keycolumn == column ? YELLOWTEXT : GREYTEXT);
  };
  head(KEYX, screenmove::KEYCOLUMN, "Keyboard");
  // The controller head is written directly, not through head, so it is never yellow.
  screencontext::write(*ctx.font, BUTTONX, COLUMNHEADY, "Controller", GREYTEXT);
  head(PLAYER1X, screenmove::PLAYER1COLUMN, "Player 1");
  head(PLAYER2X, screenmove::PLAYER2COLUMN, "Player 2");
}

void controlsscreen::drawversuskey(int x, int y, int key, bool asked, bool marked) {
  if (asked) {
    screencontext::write(*ctx.font, x, y, "press", WARNINGTEXT);
  } else {
    screencontext::write(*ctx.font, x, y, narrowkey(keylabel(key)).c_str(), marked ? YELLOWTEXT : WHITETEXT);
  }
}

// line counts in all() order, so line n is both liney(n) and the capture's line. On the asked
// line, the prompt replaces only one cell: the button when now.pad is set, else the key in
// now.column.
void controlsscreen::drawbindings(const screenmove::position& at, const capture& now) {
  kx_2d_writer& font = *ctx.font;
  int line = 0;
  for (controlbindings::control c : controlbindings::all()) {
    const int y = liney(line);
    screencontext::write(font, LABELX, y, controlbindings::label(c), WHITETEXT);
    const bool asked = line == now.line;
    const bool markedline = line == at.controlpos;
    drawversuskey(PLAYER1X, y, player1.key(c), asked && !now.pad && now.column == screenmove::PLAYER1COLUMN,
                  markedline && at.keycolumn == screenmove::PLAYER1COLUMN);
    drawversuskey(PLAYER2X, y, player2.key(c), asked && !now.pad && now.column == screenmove::PLAYER2COLUMN,
                  markedline && at.keycolumn == screenmove::PLAYER2COLUMN);
    if (asked && !now.pad && now.column == screenmove::KEYCOLUMN) {
      screencontext::write(font, KEYX, y, "press a key", WARNINGTEXT);
    } else {
      // These columns read ctx.keys and ctx.buttons; the versus columns read the player1 and
      // player2 references. A change to any of these tables shows on the next frame.
      screencontext::write(font, KEYX, y, keylabel(ctx.keys.key(c)).c_str(), WHITETEXT);
    }
    if (asked && now.pad) {
      screencontext::write(font, BUTTONX, y, "press a button", WARNINGTEXT);
    } else {
      // padlabel gives "" for a code that is not a controller's, which leaves the cell blank.
      screencontext::write(font, BUTTONX, y, controlbindings::padlabel(ctx.buttons.key(c)).c_str(), WHITETEXT);
    }
    ++line;
  }
}

void controlsscreen::drawrepeat() {
  kx_2d_writer& font = *ctx.font;
  // The timing is fetched each frame, so a change from Left or Right shows on the next draw.
  const heldrepeat::timing timing = repeat();
  screencontext::write(font, LABELX, liney(screenmove::DELAYLINE), "Repeat delay", WHITETEXT);
  screencontext::write(font, KEYX, liney(screenmove::DELAYLINE), (std::to_string(timing.delayms) + " ms").c_str(),
                       WHITETEXT);
  screencontext::write(font, LABELX, liney(screenmove::RATELINE), "Repeat rate", WHITETEXT);
  screencontext::write(font, KEYX, liney(screenmove::RATELINE), (std::to_string(timing.rate) + " per second").c_str(),
                       WHITETEXT);
  screencontext::write(font, LABELX, liney(screenmove::RESETLINE), "Reset to defaults", WHITETEXT);
  // This hint is shown only when no controller is in use.
  if (!ctx.padinuse()) screencontext::write(font, KEYX, liney(screenmove::RESETLINE), "(the marked column)", GREYTEXT);
}

void controlsscreen::drawfoot(const screenmove::position& at, const capture& now) {
  kx_2d_writer& font = *ctx.font;
  // The note is drawn only when there is one; red marks a refusal, green anything else.
  if (!now.note.empty()) screencontext::write(font, FOOTX, NOTEY, now.note.c_str(), now.refused ? REFUSED : CHANGED);
  const bool repeatline = at.controlpos == screenmove::DELAYLINE || at.controlpos == screenmove::RATELINE;
  // Capturing takes precedence over the repeat lines' prompt. The braced pieces are passed to
  // ctx.prompt to turn into text.
  const char* const ask = at.capturing ? "Press the new {device:key|button}, {escape:ESC} keeps the old one"
                          : repeatline ? "Press {device:LEFT / RIGHT|D-pad LEFT / RIGHT} to change it"
                                       : "Press {select:ENTER} to change a {device:key|button}";
  screencontext::write(font, FOOTX, ASKY, ctx.prompt(ask).c_str(), WHITETEXT);
  // The column hint appears only where Left and Right change the column: not while capturing and
  // not on the repeat lines.
  if (!at.capturing && !repeatline) {
    screencontext::write(font, FOOTX, COLUMNY,
                         ctx.prompt("{device:LEFT / RIGHT|D-pad LEFT / RIGHT}: Keyboard, Player 1 or Player 2").c_str(),
                         GREYTEXT);
  }
  screencontext::write(font, FOOTX, BACKY, ctx.prompt("Press {escape:ESC} to go back").c_str(), WHITETEXT);
  screencontext::write(font, FOOTX, ALTY, "With F2 Drop turns; Numpad 0 or Ctrl drops", GREYTEXT);
  // This line appears only while the settings notice is showing.
  if (ctx.settingsnotice.showing())
    screencontext::write(font, FOOTX, NOTICEY, "Settings could not be saved", WARNINGTEXT);
}
