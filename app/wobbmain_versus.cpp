// The application's versus match: new matches and rounds on fresh wells, the match's frame, and its presses.
#include <string>

#include "app/gamedefs.h"
#include "app/keycodes.h"
#include "app/roundoverscreen.h"
#include "app/versuspausescreen.h"
#include "app/versusscreen.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_opengl.h"
#include "game/fieldaction.h"
#include "game/fieldsounds.h"
#include "game/gamefield.h"
#include "platform/clock.h"

// Runs a versus match. startmatch reseats the controllers, starts the match and builds the first
// round. nextround makes two fresh fields that share one sound mixer, and matchstep advances the
// match and moves to ROUNDOVER when a round ends. versuspress gets a side and a control for each
// press from seats and applies it to that side's field. A press that no side owns goes to the
// screen's keys instead.
void wobbmain::startmatch() {
  // Only a PLAYER2 opponent makes two human sides; with any other, side 1 is played by the
  // computer.
  const int humans = settings.versusopponent == gamesettings::PLAYER2 ? 2 : 1;
  // The controllers seated on the versus page keep their sides, as far as the match has them.
  versusinput seated;
  seated.reset(humans);
  // Each side's controller from the versus page is seated again, side 0 first, in the fresh
  // seating.
  for (int side = 0; side < 2; ++side) seated.seat(seats.controllerof(side));
  seats = seated;
  versus.start(settings.versusopponent, settings.versusrounds,
               static_cast<std::uint32_t>(platform::Clock::system().ticks()));
  nextround();
}

void wobbmain::nextround() {
  musicheld = false;
  players.clear();  // the old wells close their sounds before the new ones open
  // Both wells play through one mixer; only the left one starts the music.
  const auto sounds = std::make_shared<fieldsounds>();
  for (int side = 0; side < 2; ++side) {
    auto field = std::make_unique<gamefield>(gl->context(), logfile, sounds);
    field->setOptions(settings.sound, settings.music && side == 0, settings.eyecandy);
    field->setsymbols(settings.symbols);
    // Side 1 is the computer unless the opponent is PLAYER2; side 0 always takes keyboard and
    // controller.
    const bool computer = side == 1 && versus.computer() != gamesettings::PLAYER2;
    players.emplace_back(std::move(field), computer ? player::source::computer : player::source::keyboardandcontroller);
  }
  versus.newround(players);
}

void wobbmain::matchstep(float sf) {
  // step returns false while the round goes on, so what follows runs only when a round ends.
  if (!versus.step(players, sf)) return;
  // Only matches against the computer are recorded, with whether side 0 won, and then saved.
  if (versus.matchover() && versus.computer() != gamesettings::PLAYER2) {
    settings.recordmatch(versus.computer(), versus.matchwinner() == 0);
    savesettings(false);
  }
  // The move to ROUNDOVER switches the music only when music is on.
  apply(screenmove::to(position(), ROUNDOVER,
                       settings.music ? std::vector<statetable::action>{statetable::action::switchmusic}
                                      : std::vector<statetable::action>{}));
}

bool wobbmain::versuspress(const keypress& p, bool& escaped) {
  using control = controlbindings::control;
  // A controller's Back leaves as Escape does, before any seat is looked up.
  if (p.pad && p.code == KEY_PAD_BACK) {
    escaped = true;
    return apply(statetable::escape(position()));
  }
  const std::optional<versusinput::target> t = seats.of(p, player1keys, player2keys, buttons);
  // A press that no side owns is handled with the screen's ordinary keys.
  if (!t) return apply(statetable::loopkey(position(), p.code, altcontrols, bindings));
  if (at.state == VERSUSPAUSED) {
    // While paused, a side's controls drive the pause menu; a press it does not use is consumed.
    const std::optional<screenmove::outcome> resumed = versuspausescreen::key(position(), t->what);
    return resumed ? apply(*resumed) : true;
  }
  if (t->what == control::pause) {
    return apply(screenmove::to(position(), VERSUSPAUSED, {statetable::action::switchmusic}));
  }
  player& who = players[static_cast<std::size_t>(t->side)];
  // Presses for a computer side are swallowed.
  if (who.input() == player::source::computer) return true;
  fieldrules& field = who.field->rules();
  switch (t->what) {
    case control::left: ::apply(field, fieldaction::left); break;
    case control::right: ::apply(field, fieldaction::right); break;
    case control::down: ::apply(field, fieldaction::down); break;
    case control::drop: ::apply(field, fieldaction::drop); break;
    case control::turn: ::apply(field, fieldaction::rotate); break;
    case control::turnback: ::apply(field, fieldaction::rotateback); break;
    case control::panic: ::apply(field, fieldaction::panic); break;
    // Pause has already returned above, so this case adds nothing to the switch.
    case control::pause: break;
  }
  return true;
}
