// The application: settings, the main loop and key table, and the frames of every game state.
#include "app/wobbmain.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <tuple>

#include "app/controlsscreen.h"
#include "app/creditsscreen.h"
#include "app/framestep.h"
#include "app/gamedefs.h"
#include "app/gameoverscreen.h"
#include "app/keycodes.h"
#include "app/optionsscreen.h"
#include "app/pausescreen.h"
#include "app/playscreen.h"
#include "app/roundoverscreen.h"
#include "app/scorelistscreen.h"
#include "app/statetable.h"
#include "app/titlescreen.h"
#include "app/tutorialscreen.h"
#include "app/versuspausescreen.h"
#include "app/versusscreen.h"
#include "app/versussetupscreen.h"
#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_writer.h"
#include "game/gamefield.h"
#include "particles/kx_2d_particlemanager.h"
#include "persist/hscore.h"
#include "platform/audiomixer.h"
#include "platform/clock.h"
#include "platform/keymap.h"
#include "platform/windowsystem.h"
#include "services/kx_random.h"
#include "services/kx_warnonce.h"

namespace {

// The frame-rate overlay's places.
constexpr int FPSX = 5;
constexpr int FPSY = 5;
constexpr int STEPLABELX = 10;
constexpr int STEPX = 140;
constexpr int STEPY = 25;

// The seed: WOBBLIX_SEED for a known game in tests, else the clock.
std::uint32_t startseed() {
  if (const char* text = std::getenv("WOBBLIX_SEED")) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (end != text) return static_cast<std::uint32_t>(value);
  }
  return static_cast<std::uint32_t>(std::time(nullptr));
}

}  // namespace

wobbmain::wobbmain(const gamepaths& paths, std::optional<bool> fullscreenonce)
    : paths(paths), settingsfile(paths.settingsfile()), logfile(paths.logfile()) {
  // Pictures, sounds and effects are opened by their paths in the data tree.
  // Until the window is open nothing is written: a start that fails leaves no trace.
  if (chdir(paths.datafolder().c_str()) != 0) std::perror("wobblix: chdir");
  gl = std::make_unique<kx_2d_opengl>();
  const std::uint32_t seed = startseed();
  kx_random::rules().seed(seed);
  kx_random::particles().seed(seed + 1);
  kx_random::effects().seed(seed + 2);
  at.state = TITLE;
  timer.Init(GAMESPEED);
  timer.SetSpeedFactor();
  // Read before the window opens; preparefiles writes it back once the window is there.
  settings = gamesettings::read(settingsfile);
  input.settiming(settings.repeat);
  entry.start(settings.playername);
  // The controller's names are SDL's own, known without a window; the keys' wait for it (init).
  buttons = controlbindings::parse(controlbindings::device::pad, settings.buttons, platform::padbuttoncode);
  if (fullscreenonce) settings.fullscreen = *fullscreenonce;
  applyvolumes();
  makescreens();
}

screencontext wobbmain::sharedcontext() {
  return {gl->context(),
          font,
          fontbig,
          bgtex,
          titletex,
          settings,
          scores,
          bindings,
          buttons,
          scoresnotice,
          settingsnotice,
          menuparticles,
          [this](const char* text) { return prompt(text); },
          [this] { return input.padinuse(); }};
}

void wobbmain::makescreens() {
  screens.push_back(std::make_unique<titlescreen>(sharedcontext()));
  screens.push_back(std::make_unique<playscreen>(sharedcontext(), players, effects, altcontrols));
  screens.push_back(std::make_unique<pausescreen>(sharedcontext(), players));
  screens.push_back(std::make_unique<gameoverscreen>(sharedcontext(), players, entry));
  screens.push_back(std::make_unique<scorelistscreen>(sharedcontext(), entry, keptname));
  screens.push_back(std::make_unique<optionsscreen>(sharedcontext()));
  const auto asking = [this] {
    return controlsscreen::capture{capture.waiting() ? at.controlpos : -1, capture.forpad(), capture.column(),
                                   capture.note(), capture.refused()};
  };
  screens.push_back(std::make_unique<controlsscreen>(
      sharedcontext(), asking, [this] { return input.repeats().gettiming(); }, player1keys, player2keys, keylabel));
  screens.push_back(std::make_unique<versussetupscreen>(sharedcontext(), player1keys, player2keys, keylabel,
                                                        [this](int side) { return seats.controllerof(side); }));
  auto match = std::make_unique<versusscreen>(sharedcontext(), players, effects, versus.shown());
  screens.push_back(std::make_unique<versuspausescreen>(sharedcontext(), *match));
  screens.push_back(std::make_unique<roundoverscreen>(sharedcontext(), *match, players));
  screens.push_back(std::move(match));
  screens.push_back(std::make_unique<creditsscreen>(sharedcontext()));
  auto tutorialpage = std::make_unique<tutorialscreen>(sharedcontext(), players);
  tutorial = tutorialpage.get();
  screens.push_back(std::move(tutorialpage));
}

screen* wobbmain::current() const {
  for (const std::unique_ptr<screen>& s : screens) {
    if (s->state() == at.state) return s.get();
  }
  return nullptr;
}

wobbmain::~wobbmain() {
  if (gl) gl->KillGLWindow();
  // Everything that draws goes before the window that owns its render context.
  players.clear();
  font.reset();
  fontbig.reset();
  menuparticles.reset();
  effects.reset();
  if (gl) {
    gl->context().releasetexture(&bgtex);
    gl->context().releasetexture(&titletex);
  }
  gl.reset();
  scores.reset();
  // A start that failed before its window opened leaves no trace, not even in the log.
  if (filesready) log.writeline(logfile.c_str(), "wobbmain: destructor of wobbmain called");
}

void wobbmain::preparefiles() {
  std::string error;
  if (!paths.makefolders(error)) {
    std::fprintf(stderr, "wobblix: settings and scores cannot be saved: %s\n", error.c_str());
  }
  paths.removestale();
  log.writeline(logfile.c_str(), "wobbmain: the window is open");
  // Read and written back in tidy form, as the player's files always were at start. When
  // that fails the values read stay: a file that needed tidying could not be written.
  if (!gamesettings::tidy(settingsfile)) {
    kx_warnonce::say("the settings were read but cannot be written to " + settingsfile);
  }
  scores = std::make_unique<hscore>(paths.scoresfile().c_str());
  filesready = true;
}

void wobbmain::applyvolumes() const {
  constexpr float full = gamesettings::MAXVOLUME;
  audiomixer::setlevels(static_cast<float>(settings.musicvolume) / full,
                        static_cast<float>(settings.soundvolume) / full);
}

void wobbmain::savesettings(bool tell) {
  settings.keys = bindings.format([](int key) { return kx_2d_opengl::windowsystem().keyname(key); });
  settings.buttons = buttons.format(platform::padbuttonname);
  if (versuskeyschanged) {
    settings.player1keys = player1keys.format([](int key) { return kx_2d_opengl::windowsystem().keyname(key); });
    settings.player2keys = player2keys.format([](int key) { return kx_2d_opengl::windowsystem().keyname(key); });
  }
  settings.repeat = input.repeats().gettiming();
  settings.playername = entry.text();
  const bool saved = settings.write(settingsfile);
  // The new values stay in force for this run even when the file keeps its old contents.
  if (!saved) kx_warnonce::say("the settings cannot be saved to " + settingsfile);
  for (player& p : players) {
    p.field->setOptions(settings.sound, settings.music, settings.eyecandy);
    p.field->setsymbols(settings.symbols);
  }
  if (tell) settingsnotice.saved(saved);
}

bool wobbmain::init() {
  gl->setfullscreen(settings.fullscreen);
  // Without its picture the window keeps the desktop's default icon.
  gl->seticon("tex/icon.tga");
  if (!gl->CreateGLWindow(VERSIONTITLE, 800, 600, 16)) return false;
  preparefiles();
  pacer.setvsync(kx_2d_opengl::getvsync());
  const auto keycode = [](const std::string& n) { return kx_2d_opengl::windowsystem().keycode(n); };
  bindings = controlbindings::parse(controlbindings::device::keyboard, settings.keys, keycode);
  std::tie(player1keys, player2keys) =
      controlbindings::parseversus(settings.player1keys, settings.player2keys, keycode);
  if (!InitGL()) {
    gl->KillGLWindow();
    kx_2d_opengl::windowsystem().messagebox("Init failed", "ERROR", platform::BoxButtons::ok,
                                            platform::BoxIcon::exclamation, platform::BoxAnswer::ok);
    return false;
  }
  players.clear();
  players.emplace_back(std::make_unique<gamefield>(gl->context(), logfile), player::source::keyboardandcontroller);
  players.front().field->setOptions(settings.sound, settings.music, settings.eyecandy);
  font = std::make_unique<kx_2d_writer>(gl->context(), "tex/font.tga", 9, 1);
  fontbig = std::make_unique<kx_2d_writer>(gl->context(), "tex/fontbig.tga", 17, 2);
  if (!gl->context().loadlineartexture(&bgtex, "tex/bg.tga")) return false;
  if (!gl->context().loadlineartexture(&titletex, "tex/title.tga")) return false;
  effects = std::make_unique<kx_2d_effects>(gl->context());
  gl->context().gameviewport();
  return true;
}

bool wobbmain::InitGL() {
  log.writeline(logfile.c_str(), "wobbmain: InitGL() called");
  if (!glready) {
    glready = true;
    menuparticles = std::make_unique<kx_2d_particlemanager>(gl->context());
    menuparticles->load("gfx/menu.prt", 350, 600, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, settings.eyecandy);
  } else {
    for (player& p : players) p.field->reloadtextures();
    if (!gl->context().loadlineartexture(&bgtex, "tex/bg.tga")) return false;
    if (!gl->context().loadlineartexture(&titletex, "tex/title.tga")) return false;
    font.reset();
    fontbig.reset();
    effects = std::make_unique<kx_2d_effects>(gl->context());
    font = std::make_unique<kx_2d_writer>(gl->context(), "tex/font.tga", 9, 1);
    fontbig = std::make_unique<kx_2d_writer>(gl->context(), "tex/fontbig.tga", 18, 2);
  }
  gl->context().initstate();
  return true;
}

bool wobbmain::switchfullscreen() {
  log.writeline(logfile.c_str(), "wobbmain: switchingfullscreen");
  // Keys let go while the window is made anew may never be heard of.
  input.releaseall();
  gl->KillGLWindow();
  kx_2d_opengl::switchfullscreen();
  if (!gl->CreateGLWindow(VERSIONTITLE, 800, 600, 16)) return false;
  pacer.setvsync(kx_2d_opengl::getvsync());
  menuparticles->reloadtextures();
  if (!InitGL()) {
    gl->KillGLWindow();
    kx_2d_opengl::windowsystem().messagebox("Init failed", "ERROR", platform::BoxButtons::ok,
                                            platform::BoxIcon::exclamation, platform::BoxAnswer::ok);
    return false;
  }
  return true;
}

void wobbmain::resetgame() {
  musicheld = false;
  players.clear();  // the old field closes its sound before the new one opens
  auto field = std::make_unique<gamefield>(gl->context(), logfile);
  field->setOptions(settings.sound, settings.music, settings.eyecandy);
  field->setsymbols(settings.symbols);
  // One player, who answers to the keyboard and the controller alike.
  players.emplace_back(std::move(field), player::source::keyboardandcontroller);
  // Effect files edited since they were read show from the new game on, menus included.
  if (menuparticles) menuparticles->forgetpresets();
}

void wobbmain::menueffectreset() {
  menuparticles->unloadall();
  menuparticles->load("gfx/menu.prt", 350, 600, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, settings.eyecandy);
}

void wobbmain::loadfires() {
  menuparticles->load("gfx/fire.prt", 40, 400, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, 1);
  menuparticles->load("gfx/fire.prt", 760, 400, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, 1);
}

namespace {

// A move of the pair on one field; the move log's name for it, or nullptr for no move.
const char* movefield(gamefield& field, statetable::action move) {
  using action = statetable::action;
  switch (move) {
    case action::stepdown: field.move(0); return "down";
    case action::drop: field.down(); return "drop";
    case action::left: field.move(2); return "left";
    case action::right: field.move(1); return "right";
    case action::turn: field.rotate(); return "turn";
    case action::turnback: field.rotateback(); return "turnback";
    default: return nullptr;
  }
}

}  // namespace

void wobbmain::playmove(statetable::action move) {
  player::eachpressed(players, frompad, [this, move](player& p) {
    const char* name = movefield(*p.field, move);
    if (name != nullptr) logs.moved(name, p.field->rules().getpair().getx());
  });
}

float wobbmain::timestep() const { return limitstep(timer.speedfactor); }

// ---------------------------------------------------------------------------
// The loop

bool wobbmain::mainloop() {
  if (kx_2d_opengl::peekmessage(msg)) {
    // A key, an exposure or a new size may change what a still screen shows.
    drawn = false;
    if (msg.kind == platform::MessageKind::activate) noticeaway();
    if (msg.kind == platform::MessageKind::padgone) {
      // Its buttons' releases may never come.
      input.letgocontroller(msg.pad);
      // A controller pulled out mid-game must not leave the pair to land unseen.
      apply(statetable::away(position()));
    }
    return msg.kind != platform::MessageKind::quit;
  }

  if (gl->getactive()) {
    if (at.state == SHUTDOWN) return false;
    bool escaped = false;
    if (!readinput(escaped) || at.state == SHUTDOWN) return false;
    if (escaped) {
      // The pass draws no frame.
    } else if (drawn && stillscreen()) {
      // Nothing moves: sleep until something happens rather than draw the same picture.
      kx_2d_opengl::waitmessage(250);
      timer.skip();
    } else {
      work();
      drawn = stillscreen();
    }
  } else {
    // Minimised: nothing to draw, so sleep until something happens.
    kx_2d_opengl::waitmessage(100);
  }
  kx_2d_opengl::endkeyframe();
  return true;
}

statetable::position wobbmain::position() const {
  statetable::position now = at;
  now.capturing = capture.waiting();
  now.listed = at.state == GAMEOVER && listed();
  now.matchover = versus.matchover();
  return now;
}

void wobbmain::noticeaway() {
  const bool minimised = !gl->getactive();
  // Keys let go while the window had no keyboard are never heard of: nothing stays held.
  if (minimised || !kx_2d_opengl::getfocus()) input.releaseall();
  if (minimised || !kx_2d_opengl::getfocus()) apply(statetable::away(position()));
  // Paused play holds its music already; the tutorial's plays on unless no one can see it.
  if (minimised && at.state == TUTORIAL && !musicheld) {
    switchmusic();
    musicheld = true;
  } else if (!minimised && musicheld) {
    switchmusic();
    musicheld = false;
  }
}

bool wobbmain::stillscreen() const {
  // A held controller direction repeats on every screen.
  if (input.holding()) return false;
  const screen* shown = current();
  return shown != nullptr && shown->still(position());
}

bool wobbmain::listed() const {
  const int points = players.front().score.getpoints();
  return points > scores->getminscore() && points != 0;
}

void wobbmain::switchmusic() {
  for (player& p : players) p.field->switchmusic();
}

bool wobbmain::apply(const statetable::outcome& outcome) {
  moveto(outcome);
  for (statetable::action a : outcome.actions) {
    if (!carryout(a)) return false;
  }
  return true;
}

void wobbmain::moveto(const statetable::outcome& outcome) {
  const bool wasonsetup = at.state == VERSUSSETUP;
  const statetable::position& next = outcome.next;
  if (next.state != at.state || !outcome.actions.empty() || next.menupos != at.menupos ||
      next.optionpos != at.optionpos || next.controlpos != at.controlpos || next.capturing != capture.waiting() ||
      next.versuspos != at.versuspos || next.keycolumn != at.keycolumn) {
    drawn = false;
  }
  if (next.state == CONTROLS && (at.state != CONTROLS || next.capturing != capture.waiting())) {
    // A fresh page, a key asked for, or the asking called off: the last note is stale.
    capture.clearnote();
  }
  if (next.state != at.state) {
    // Whatever is held was pressed for the screen left behind.
    input.releaseall();
    if (next.state == GAMEOVER) entry.start(entry.text());
  }
  // A failed save's line belongs to the pages where it happened; leaving them ends it.
  if (at.state == SCORE && next.state != SCORE) {
    scoresnotice.left();
    keptname = false;
  }
  const auto settingspage = [](int state) { return state == OPTIONS || state == CONTROLS || state == VERSUSSETUP; };
  if (settingspage(at.state) && !settingspage(next.state)) settingsnotice.left();
  // Whether a key is asked for is the key capture's to keep, and listed follows from the scores.
  at = {next.state, next.menupos, next.optionpos, next.controlpos};
  at.versuspos = next.versuspos;
  at.keycolumn = next.keycolumn;
  // Controllers take their sides anew on every visit of the versus page.
  if (next.state == VERSUSSETUP && !wasonsetup) seats.reset(2);
  // The device that asked for a new key gives it, in the marked column.
  if (next.capturing && !capture.waiting()) capture.start(input.padinuse(), next.keycolumn);
  if (!next.capturing) capture.stop();
}

bool wobbmain::carryout(statetable::action a) {
  using action = statetable::action;
  switch (a) {
    case action::resetgame: resetgame(); break;
    case action::tutorialrestart: tutorial->restart(); break;
    case action::menueffect: menueffectreset(); break;
    case action::unloadmenu: menuparticles->unloadall(); break;
    case action::fires: loadfires(); break;
    case action::creditseffect:
      menuparticles->load("gfx/credits.prt", 800, 300, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, settings.eyecandy);
      break;
    case action::switchmusic: switchmusic(); break;
    case action::panik: player::eachpressed(players, frompad, [](player& p) { p.field->activatepanik(); }); break;
    case action::stepdown:
    case action::drop:
    case action::left:
    case action::right:
    case action::turn:
    case action::turnback: playmove(a); break;
    case action::switchdisplay:
      if (!switchfullscreen()) at.state = statetable::displaylost(position()).next.state;
      break;
    case action::altcontrols: altcontrols = !altcontrols; break;
    case action::framerate: showfps = !showfps; break;
    case action::togglemusic:
    case action::togglesound:
    case action::nexteyecandy:
    case action::togglesymbols:
    case action::togglefullscreen:
    case action::musicquieter:
    case action::musiclouder:
    case action::soundquieter:
    case action::soundlouder: changesetting(a); break;
    case action::resetcontrols: resetcontrols(); break;
    case action::delayshorter:
    case action::delaylonger:
    case action::ratelower:
    case action::ratehigher: changerepeat(a); break;
    case action::savesettings: savesettings(); break;
    case action::addscore:
      scoresnotice.saved(
          scores->updatescores(players.front().score.getpoints(), entry.text(), players.front().score.getlevel()));
      // The name is offered again at the next start; the list tells of a failed save already.
      savesettings(false);
      break;
    case action::keptname: keptname = true; break;
    case action::opponentnext:
    case action::opponentprevious:
    case action::roundsmore:
    case action::roundsfewer: changeversus(a); break;
    case action::startmatch: startmatch(); break;
    case action::nextround: nextround(); break;
    case action::end: return false;
  }
  return true;
}

void wobbmain::changesetting(statetable::action a) {
  using action = statetable::action;
  switch (a) {
    case action::togglemusic: settings.music = !settings.music; break;
    case action::togglesound: settings.sound = !settings.sound; break;
    case action::nexteyecandy: settings.eyecandy = (settings.eyecandy + 1) % gamesettings::EFFECTLEVELS; break;
    case action::togglesymbols: settings.symbols = !settings.symbols; break;
    case action::togglefullscreen: settings.fullscreen = !settings.fullscreen; break;
    case action::musicquieter:
    case action::musiclouder:
      settings.musicvolume =
          std::clamp(settings.musicvolume + (a == action::musiclouder ? 1 : -1), 0, gamesettings::MAXVOLUME);
      applyvolumes();
      break;
    case action::soundquieter:
    case action::soundlouder:
      settings.soundvolume =
          std::clamp(settings.soundvolume + (a == action::soundlouder ? 1 : -1), 0, gamesettings::MAXVOLUME);
      applyvolumes();
      break;
    default: break;
  }
}

void wobbmain::resetcontrols() {
  // The controller's column when it asked, else the marked column of keys.
  if (input.padinuse()) {
    buttons.reset();
    capture.tell("Every button is back to its default");
  } else if (at.keycolumn == screenmove::PLAYER1COLUMN || at.keycolumn == screenmove::PLAYER2COLUMN) {
    controlbindings& keys = at.keycolumn == screenmove::PLAYER1COLUMN ? player1keys : player2keys;
    keys.reset();
    versuskeyschanged = true;
    capture.tell(std::string("Every key of ") + controlbindings::owner(keys.kind()) + " is back to its default");
  } else {
    bindings.reset();
    capture.tell("Every key is back to its default");
  }
}

void wobbmain::changeversus(statetable::action a) {
  using action = statetable::action;
  if (a == action::opponentnext || a == action::opponentprevious) {
    settings.versusopponent = gamesettings::stepopponent(settings.versusopponent, a == action::opponentnext);
  } else {
    settings.versusrounds = gamesettings::steprounds(settings.versusrounds, a == action::roundsmore);
  }
}

void wobbmain::changerepeat(statetable::action a) {
  using action = statetable::action;
  heldrepeat::timing timing = input.repeats().gettiming();
  if (a == action::delayshorter || a == action::delaylonger) {
    timing.delayms += a == action::delaylonger ? heldrepeat::DELAYSTEP : -heldrepeat::DELAYSTEP;
  } else {
    timing.rate += a == action::ratehigher ? heldrepeat::RATESTEP : -heldrepeat::RATESTEP;
  }
  input.settiming(timing);
}

void wobbmain::playstep(float sf) {
  for (player& p : players) {
    if (p.field->endofspace() && at.state == RUNNING) {
      apply(statetable::fieldfull(position(), settings.music));
      if (scores->getminscore() < p.score.getpoints() && settings.sound) p.field->exitsoundplay();
    }
    const int cleared = p.field->tick(sf);
    if (p.score.afterstep(p.field->rules(), cleared)) p.glow = 2.0f;
  }
}

void wobbmain::work() {
  logs.framebegins();
  const float sf = timestep();
  // The screen of the state the frame began in: a game that ends in its step still shows it.
  screen* shown = current();
  if (at.state == RUNNING) playstep(sf);
  if (at.state == VERSUS) matchstep(sf);
  if (shown != nullptr) {
    gl->context().setwideview(shown->wide());
    if (shown->clears()) gl->context().clearscreen();
    shown->draw(position(), sf);
  }
  if (showfps) {
    // The frame rate in the top left corner, and the time step in thousandths under it.
    screencontext::write(*fontbig, FPSX, FPSY, static_cast<int>(timer.fps), WHITETEXT);
    screencontext::write(*font, STEPLABELX, STEPY, "movement_ks:", WHITETEXT);
    screencontext::write(*font, STEPX, STEPY, static_cast<int>(timer.speedfactor * 1000), WHITETEXT);
  }
  gl->swapbuffer();
  logs.frameends();
  pacer.wait();
  timer.SetSpeedFactor();
}
