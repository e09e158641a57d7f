// The versus page: where its lines, keys and record go, and what Enter, the arrows and Escape do there.
#include "app/versussetupscreen.h"

#include <utility>

#include "app/controlsscreen.h"
#include "app/gamesettings.h"
#include "app/keycodes.h"
#include "app/savenotice.h"
#include "engine/kx_2d_writer.h"

namespace {

using action = screenmove::action;

constexpr int HEADINGX = 310;
constexpr int HEADINGY = 80;
// The choices: a name, its value; Start under them.
constexpr int LABELX = 220;
constexpr int VALUEX = 420;
constexpr int LINETOP = 140;
constexpr int LINESTEP = 30;
// The marker starts 50 pixels left of the labels, so its ">>>" shows before the marked label.
constexpr int MARKERX = 170;
// Both players' keys: a column for each action, a line for each player.
constexpr int KEYSX = 30;
// The keys table runs down in 22-pixel steps: title 232, column heads 254, player 1 at 276, player
// 2 at 298, then the controllers' line at 320.
constexpr int KEYSTOP = 232;
constexpr int KEYCOLUMNX = 112;
constexpr int KEYCOLUMNSTEP = 88;
constexpr int KEYSHEADY = 254;
constexpr int PLAYER1Y = 276;
constexpr int PLAYER2Y = 298;
// The record: a line for each strength, with its won and lost matches.
constexpr int SEATSY = 320;  // the controllers' line under the keys
constexpr int RECORDHEADY = 345;
constexpr int RECORDX = 220;
constexpr int WONX = 420;
constexpr int LOSTX = 500;
constexpr int RECORDTOP = 370;
// Strength s is listed at 370 + 22 (s - 1): strength 1 at 370, strength 3 at 414.
constexpr int RECORDSTEP = 22;
// The prompts and a failed save.
constexpr int PROMPTX = 160;
constexpr int MOVEPROMPTY = 480;
constexpr int ENTERPROMPTY = 505;
constexpr int BACKPROMPTY = 530;
constexpr int NOTICEY = 560;

int liney(int line) { return LINETOP + LINESTEP * line; }

// The marked choice one step on; nothing to change on Start.
screenmove::outcome change(const screenmove::position& at, bool forward) {
  // The change action comes before savesettings in the list, and the actions are carried out in
  // that order, so the file gets the new value.
  if (at.versuspos == screenmove::OPPONENTLINE) {
    return screenmove::stay(at, {forward ? action::opponentnext : action::opponentprevious, action::savesettings});
  }
  if (at.versuspos == screenmove::ROUNDSLINE) {
    return screenmove::stay(at, {forward ? action::roundsmore : action::roundsfewer, action::savesettings});
  }
  // Start, or any other line, stays put with no action.
  return screenmove::stay(at);
}

}  // namespace

screenmove::outcome versussetupscreen::enter(const screenmove::position& at) {
  // On Start Enter begins the match; on any other line it acts as Right, stepping the choice
  // forward.
  if (at.versuspos == screenmove::STARTLINE) return screenmove::to(at, VERSUS, {action::startmatch});
  return change(at, true);
}

screenmove::outcome versussetupscreen::escape(const screenmove::position& at) {
  return screenmove::to(at, TITLE, {action::menueffect});
}

std::optional<screenmove::outcome> versussetupscreen::key(const screenmove::position& at, int key) {
  if (key == KEY_DOWN || key == KEY_UP) {
    screenmove::position next = at;
    // Down steps the marker forward and Up back over the VERSUSLINES lines; the outcome only moves
    // the marker, with no action.
    next.versuspos = screenmove::markerstep(at.versuspos, screenmove::VERSUSLINES, key == KEY_DOWN);
    return screenmove::stay(next);
  }
  // Other keys give no outcome; Left steps the marked choice back and Right forward.
  if (key != KEY_LEFT && key != KEY_RIGHT) return std::nullopt;
  return change(at, key == KEY_RIGHT);
}

std::string versussetupscreen::opponentname(int opponent) {
  // Any number other than PLAYER2 reads as a computer strength: opponentname(3) gives "Computer
  // 3". The record below names its strengths with the same call.
  if (opponent == gamesettings::PLAYER2) return "Player 2";
  return "Computer " + std::to_string(opponent);
}

void versussetupscreen::draw(const screenmove::position& at, float /*sf*/) {
  kx_2d_writer& font = *ctx.font;
  const gamesettings& settings = ctx.settings;
  screencontext::write(*ctx.fontbig, HEADINGX, HEADINGY, "Versus", WHITETEXT);
  // A marker position outside the lines draws no marker.
  if (at.versuspos >= 0 && at.versuspos < screenmove::VERSUSLINES) {
    screencontext::write(font, MARKERX, liney(at.versuspos), ">>>____________________________________<<<", YELLOWTEXT);
  }
  screencontext::write(font, LABELX, liney(screenmove::OPPONENTLINE), "Opponent", WHITETEXT);
  screencontext::write(font, VALUEX, liney(screenmove::OPPONENTLINE), opponentname(settings.versusopponent).c_str(),
                       WHITETEXT);
  screencontext::write(font, LABELX, liney(screenmove::ROUNDSLINE), "Rounds to win", WHITETEXT);
  screencontext::write(font, VALUEX, liney(screenmove::ROUNDSLINE), settings.versusrounds, WHITETEXT);
  screencontext::write(font, LABELX, liney(screenmove::STARTLINE), "Start", WHITETEXT);

  // The second key row is greyed unless the opponent is player 2.
  drawkeys(settings.versusopponent == gamesettings::PLAYER2);
  drawseats();
  drawrecord();

  screencontext::write(font, PROMPTX, MOVEPROMPTY,
                       ctx.prompt("Press {device:UP / DOWN|D-pad UP / DOWN} to move, "
                                  "{device:LEFT / RIGHT|D-pad LEFT / RIGHT} to change")
                           .c_str(),
                       WHITETEXT);
  screencontext::write(font, PROMPTX, ENTERPROMPTY, ctx.prompt("Press {select:ENTER} on Start to play").c_str(),
                       WHITETEXT);
  screencontext::write(font, PROMPTX, BACKPROMPTY, ctx.prompt("Press {escape:ESC} to go back").c_str(), WHITETEXT);
  // The notice stays until the page is left; leaving the settings pages calls
  // settingsnotice.left().
  if (ctx.settingsnotice.showing())
    screencontext::write(font, PROMPTX, NOTICEY, "Settings could not be saved", WARNINGTEXT);
}

void versussetupscreen::drawkeys(bool secondplays) const {
  kx_2d_writer& font = *ctx.font;
  screencontext::write(font, KEYSX, KEYSTOP, "Keys (to change them: Options, Controls)", GREYTEXT);
  screencontext::write(font, KEYSX, PLAYER1Y, controlbindings::owner(player1.kind()), WHITETEXT);
  // Against the computer the second set has no one to play it.
  const textcolour second = secondplays ? WHITETEXT : GREYTEXT;
  screencontext::write(font, KEYSX, PLAYER2Y, controlbindings::owner(player2.kind()), second);
  // One column for each control in the order all() gives them: x 112, 200, 288 and so on.
  int x = KEYCOLUMNX;
  for (controlbindings::control c : controlbindings::all()) {
    screencontext::write(font, x, KEYSHEADY, controlbindings::label(c), GREYTEXT);
    screencontext::write(font, x, PLAYER1Y, controlsscreen::narrowkey(keylabel(player1.key(c))).c_str(), WHITETEXT);
    screencontext::write(font, x, PLAYER2Y, controlsscreen::narrowkey(keylabel(player2.key(c))).c_str(), second);
    x += KEYCOLUMNSTEP;
  }
}

std::string versussetupscreen::seatsline(int left, int right) {
  // Otherwise each seated controller is named, joined by three spaces: (2, 0) gives "Controller 2:
  // Player 1"; (1, 3) gives "Controller 1: Player 1   Controller 3: Player 2".
  if (left == 0 && right == 0) return "Controllers: press Start to take a side";
  std::string line;
  for (const auto& [number, side] : {std::pair{left, "Player 1"}, std::pair{right, "Player 2"}}) {
    // A side with no controller (0) is left out.
    if (number == 0) continue;
    if (!line.empty()) line += "   ";
    line += "Controller " + std::to_string(number) + ": " + side;
  }
  return line;
}

void versussetupscreen::drawseats() const {
  const int left = seat(0);
  const int right = seat(1);
  screencontext::write(*ctx.font, KEYSX, SEATSY, seatsline(left, right).c_str(),
                       left == 0 && right == 0 ? GREYTEXT : WHITETEXT);
}

void versussetupscreen::drawrecord() const {
  kx_2d_writer& font = *ctx.font;
  const gamesettings& settings = ctx.settings;
  screencontext::write(font, RECORDX, RECORDHEADY, "Against the computer", GREYTEXT);
  screencontext::write(font, WONX, RECORDHEADY, "won", GREYTEXT);
  screencontext::write(font, LOSTX, RECORDHEADY, "lost", GREYTEXT);
  // Strengths count from 1, so strength s reads the record arrays at s - 1.
  for (int strength = 1; strength <= gamesettings::MAXSTRENGTH; ++strength) {
    const int y = RECORDTOP + RECORDSTEP * (strength - 1);
    const auto i = static_cast<std::size_t>(strength - 1);
    screencontext::write(font, RECORDX, y, opponentname(strength).c_str(), WHITETEXT);
    screencontext::write(font, WONX, y, settings.versuswon.at(i), WHITETEXT);
    screencontext::write(font, LOSTX, y, settings.versuslost.at(i), WHITETEXT);
  }
}
