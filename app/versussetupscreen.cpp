// The versus page: where its lines, keys and record go, and what Enter, the arrows and Escape do there.
#include "app/versussetupscreen.h"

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
constexpr int MARKERX = 170;
// Both players' keys.
constexpr int KEYSX = 60;
constexpr int KEYSHEADY = 250;
constexpr int PLAYER1Y = 275;
constexpr int PLAYER2Y = 300;
// The record: a line for each strength, with its won and lost matches.
constexpr int RECORDHEADY = 345;
constexpr int RECORDX = 220;
constexpr int WONX = 420;
constexpr int LOSTX = 500;
constexpr int RECORDTOP = 370;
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
  if (at.versuspos == screenmove::OPPONENTLINE) {
    return screenmove::stay(at, {forward ? action::opponentnext : action::opponentprevious, action::savesettings});
  }
  if (at.versuspos == screenmove::ROUNDSLINE) {
    return screenmove::stay(at, {forward ? action::roundsmore : action::roundsfewer, action::savesettings});
  }
  return screenmove::stay(at);
}

}  // namespace

screenmove::outcome versussetupscreen::enter(const screenmove::position& at) {
  if (at.versuspos == screenmove::STARTLINE) return screenmove::to(at, VERSUS, {action::startmatch});
  return change(at, true);
}

screenmove::outcome versussetupscreen::escape(const screenmove::position& at) {
  return screenmove::to(at, TITLE, {action::menueffect});
}

std::optional<screenmove::outcome> versussetupscreen::key(const screenmove::position& at, int key) {
  if (key == KEY_DOWN || key == KEY_UP) {
    screenmove::position next = at;
    next.versuspos = screenmove::markerstep(at.versuspos, screenmove::VERSUSLINES, key == KEY_DOWN);
    return screenmove::stay(next);
  }
  if (key != KEY_LEFT && key != KEY_RIGHT) return std::nullopt;
  return change(at, key == KEY_RIGHT);
}

std::string versussetupscreen::opponentname(int opponent) {
  if (opponent == gamesettings::PLAYER2) return "Player 2";
  return "Computer " + std::to_string(opponent);
}

std::string versussetupscreen::keyline(const controlbindings& keys, const std::function<std::string(int)>& keylabel) {
  std::string line = std::string(controlbindings::owner(keys.kind())) + ":";
  for (controlbindings::control c : controlbindings::all()) {
    line += std::string("  ") + controlbindings::label(c) + " " + keylabel(keys.key(c));
  }
  return line;
}

void versussetupscreen::draw(const screenmove::position& at, float /*sf*/) {
  kx_2d_writer& font = *ctx.font;
  const gamesettings& settings = ctx.settings;
  screencontext::write(*ctx.fontbig, HEADINGX, HEADINGY, "Versus", WHITETEXT);
  if (at.versuspos >= 0 && at.versuspos < screenmove::VERSUSLINES) {
    screencontext::write(font, MARKERX, liney(at.versuspos), ">>>__________________________<<<", YELLOWTEXT);
  }
  screencontext::write(font, LABELX, liney(screenmove::OPPONENTLINE), "Opponent", WHITETEXT);
  screencontext::write(font, VALUEX, liney(screenmove::OPPONENTLINE), opponentname(settings.versusopponent).c_str(),
                       WHITETEXT);
  screencontext::write(font, LABELX, liney(screenmove::ROUNDSLINE), "Rounds to win", WHITETEXT);
  screencontext::write(font, VALUEX, liney(screenmove::ROUNDSLINE), settings.versusrounds, WHITETEXT);
  screencontext::write(font, LABELX, liney(screenmove::STARTLINE), "Start", WHITETEXT);

  screencontext::write(font, KEYSX, KEYSHEADY, "Keys (change them under Options, Controls)", GREYTEXT);
  screencontext::write(font, KEYSX, PLAYER1Y, keyline(player1, keylabel).c_str(), WHITETEXT);
  // Against the computer the second set has no one to play it.
  const textcolour second = settings.versusopponent == gamesettings::PLAYER2 ? WHITETEXT : GREYTEXT;
  screencontext::write(font, KEYSX, PLAYER2Y, keyline(player2, keylabel).c_str(), second);
  drawrecord();

  screencontext::write(font, PROMPTX, MOVEPROMPTY,
                       ctx.prompt("Press {device:UP / DOWN|D-pad UP / DOWN} to move, "
                                  "{device:LEFT / RIGHT|D-pad LEFT / RIGHT} to change")
                           .c_str(),
                       WHITETEXT);
  screencontext::write(font, PROMPTX, ENTERPROMPTY, ctx.prompt("Press {select:ENTER} on Start to play").c_str(),
                       WHITETEXT);
  screencontext::write(font, PROMPTX, BACKPROMPTY, ctx.prompt("Press {escape:ESC} to go back").c_str(), WHITETEXT);
  if (ctx.settingsnotice.showing())
    screencontext::write(font, PROMPTX, NOTICEY, "Settings could not be saved", WARNINGTEXT);
}

void versussetupscreen::drawrecord() const {
  kx_2d_writer& font = *ctx.font;
  const gamesettings& settings = ctx.settings;
  screencontext::write(font, RECORDX, RECORDHEADY, "Against the computer", GREYTEXT);
  screencontext::write(font, WONX, RECORDHEADY, "won", GREYTEXT);
  screencontext::write(font, LOSTX, RECORDHEADY, "lost", GREYTEXT);
  for (int strength = 1; strength <= gamesettings::MAXSTRENGTH; ++strength) {
    const int y = RECORDTOP + RECORDSTEP * (strength - 1);
    const auto i = static_cast<std::size_t>(strength - 1);
    screencontext::write(font, RECORDX, y, opponentname(strength).c_str(), WHITETEXT);
    screencontext::write(font, WONX, y, settings.versuswon.at(i), WHITETEXT);
    screencontext::write(font, LOSTX, y, settings.versuslost.at(i), WHITETEXT);
  }
}
