// The application: settings, the main loop and key table, and the frames of every game state.
#include "app/wobbmain.h"

#include <unistd.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/gamedefs.h"
#include "app/screenpages.h"
#include "app/tutorialscript.h"
#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_writer.h"
#include "game/gamefield.h"
#include "particles/kx_2d_particlemanager.h"
#include "persist/configfile.h"
#include "persist/hscore.h"
#include "platform/messagebox.h"
#include "services/kx_random.h"
#include "services/kx_warnonce.h"

namespace {

// Key codes the game reads (Windows virtual-key codes).
enum : int {
  KEY_BACK = 8,
  KEY_RETURN = 13,
  KEY_ESCAPE = 27,
  KEY_SPACE = 32,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
  KEY_0 = 48,
  KEY_A = 65,
  KEY_B = 66,
  KEY_P = 80,
  KEY_NUMPAD0 = 96,
  KEY_F1 = 112,
  KEY_F2 = 113,
  KEY_F3 = 114,
};

// After a stall (window dragged, machine suspended) one frame may stand for a
// long time. Four nominal frames keep the fastest pair below one row per
// step, so nothing jumps through the field; the rest of the stall is dropped.
constexpr float MAXSTEP = 4.0f;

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
    : settingsfile(paths.settingsfile()), logfile(paths.logfile()) {
  // Pictures, sounds and effects are opened by their paths in the data tree.
  if (chdir(paths.datafolder().c_str()) != 0) std::perror("wobblix: chdir");
  log.writeline(logfile.c_str(), "wobbmain: constructor of wobbmain called");
  gl = std::make_unique<kx_2d_opengl>();
  const std::uint32_t seed = startseed();
  kx_random::rules().seed(seed);
  kx_random::particles().seed(seed + 1);
  scores = std::make_unique<hscore>(paths.scoresfile().c_str());
  gamestate = TITLE;
  timer.Init(GAMESPEED);
  timer.SetSpeedFactor();
  readsettings();
  if (fullscreenonce) fullscreen = *fullscreenonce;
}

wobbmain::~wobbmain() {
  if (gl) gl->KillGLWindow();
  field.reset();
  font.reset();
  fontbig.reset();
  kx_2d_opengl::releasetexture(&bgtex);
  kx_2d_opengl::releasetexture(&titletex);
  gl.reset();
  scores.reset();
  menuparticles.reset();
  effects.reset();
  log.writeline(logfile.c_str(), "wobbmain: destructor of wobbmain called");
}

void wobbmain::readsettings() {
  try {
    ConfigFile cf(settingsfile, "=", "#", "EndConfigFile");
    music = cf.read<std::string>("music", "1") == "1";
    sound = cf.read<std::string>("sound", "1") == "1";
    fullscreen = cf.read<std::string>("fullscreen", "0") == "1";
    const int e = cf.read<int>("eyecandy", 1);
    eyecandy = (e >= 0 && e <= 2) ? e : 1;
  } catch (...) {
    // An unreadable or unwritable settings file leaves the defaults.
  }
}

void wobbmain::savesettings() {
  try {
    ConfigFile cf(settingsfile, "=", "#", "EndConfigFile");
    cf.remove("music");
    cf.add("music", music);
    cf.remove("sound");
    cf.add("sound", sound);
    cf.remove("eyecandy");
    cf.add("eyecandy", eyecandy);
    cf.remove("fullscreen");
    cf.add("fullscreen", fullscreen);
    field->setOptions(sound, music, eyecandy);
  } catch (const ConfigFile::file_not_found&) {
    // The new values stay in force for this run; the file keeps its old contents.
    kx_warnonce::say("the settings cannot be saved to " + settingsfile);
  }
}

bool wobbmain::init() {
  log.writeline(logfile.c_str(), "wobbmain: init called");
  gl->setfullscreen(fullscreen);
  if (!gl->CreateGLWindow(VERSIONTITLE, 800, 600, 16)) return false;
  pacer.setvsync(kx_2d_opengl::getvsync());
  if (!InitGL()) {
    gl->KillGLWindow();
    platform::messagebox("Init failed", "ERROR", platform::BoxButtons::ok, platform::BoxIcon::exclamation);
    return false;
  }
  field = std::make_unique<gamefield>();
  field->setOptions(sound, music, eyecandy);
  font = std::make_unique<kx_2d_writer>("tex/font.tga", 9, 1);
  fontbig = std::make_unique<kx_2d_writer>("tex/fontbig.tga", 17, 2);
  if (!kx_2d_opengl::loadlineartexture(&bgtex, "tex/bg.tga")) return false;
  if (!kx_2d_opengl::loadlineartexture(&titletex, "tex/title.tga")) return false;
  effects = std::make_unique<kx_2d_effects>();
  kx_2d_opengl::gameviewport();
  return true;
}

bool wobbmain::InitGL() {
  log.writeline(logfile.c_str(), "wobbmain: InitGL() called");
  if (!glready) {
    glready = true;
    menuparticles = std::make_unique<kx_2d_particlemanager>();
    menuparticles->load("gfx/menu.prt", 350, 600, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, eyecandy);
  } else {
    field->reloadtextures();
    if (!kx_2d_opengl::loadlineartexture(&bgtex, "tex/bg.tga")) return false;
    if (!kx_2d_opengl::loadlineartexture(&titletex, "tex/title.tga")) return false;
    font.reset();
    fontbig.reset();
    effects = std::make_unique<kx_2d_effects>();
    font = std::make_unique<kx_2d_writer>("tex/font.tga", 9, 1);
    fontbig = std::make_unique<kx_2d_writer>("tex/fontbig.tga", 18, 2);
  }
  glEnable(GL_ALPHA_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  return true;
}

bool wobbmain::switchfullscreen() {
  log.writeline(logfile.c_str(), "wobbmain: switchingfullscreen");
  gl->KillGLWindow();
  kx_2d_opengl::switchfullscreen();
  if (!gl->CreateGLWindow(VERSIONTITLE, 800, 600, 16)) return false;
  pacer.setvsync(kx_2d_opengl::getvsync());
  menuparticles->reloadtextures();
  if (!InitGL()) {
    gl->KillGLWindow();
    platform::messagebox("Init failed", "ERROR", platform::BoxButtons::ok, platform::BoxIcon::exclamation);
    return false;
  }
  return true;
}

void wobbmain::resetgame() {
  field.reset();  // the old field closes its sound before the new one opens
  field = std::make_unique<gamefield>();
  field->setOptions(sound, music, eyecandy);
  score.reset();
  tutorialscore.reset();
}

void wobbmain::menueffectreset() {
  menuparticles->unloadall();
  menuparticles->load("gfx/menu.prt", 350, 600, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, eyecandy);
}

void wobbmain::loadfires() {
  menuparticles->load("gfx/fire.prt", 40, 400, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, 1);
  menuparticles->load("gfx/fire.prt", 760, 400, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, 1);
}

float wobbmain::timestep() const { return timer.speedfactor < MAXSTEP ? timer.speedfactor : MAXSTEP; }

// ---------------------------------------------------------------------------
// The loop

bool wobbmain::mainloop() {
  if (kx_2d_opengl::peekmessage(msg)) return msg.kind != platform::MessageKind::quit;

  if (gl->getactive()) {
    if (gamestate == SHUTDOWN) return false;
    if (gl->getkey(KEY_ESCAPE)) {
      if (!handleescape()) return false;
    } else {
      work();
    }
  } else {
    // Minimised: nothing to draw, so sleep until something happens.
    kx_2d_opengl::waitmessage(100);
  }
  handlekeys();
  kx_2d_opengl::endkeyframe();
  return true;
}

bool wobbmain::handleescape() {
  switch (gamestate) {
    case RUNNING:
      gamestate = PAUSED;
      field->switchmusic();
      break;
    case PAUSED:
    case SCORE:
    case TUTORIAL:
    case OPTIONS:
      gamestate = TITLE;
      menueffectreset();
      resetgame();
      tuttime = 0;
      tutstep = 0;
      break;
    case TITLE:
      return false;
    case CREDITS:
    case GAMEOVER:
      gamestate = TITLE;
      menueffectreset();
      break;
    default:
      break;
  }
  return true;
}

void wobbmain::handlekeys() {
  if (gl->getkey(KEY_P)) {
    if (gamestate == RUNNING) {
      gamestate = PAUSED;
      field->switchmusic();
    } else if (gamestate == PAUSED) {
      gamestate = RUNNING;
      field->switchmusic();
    }
  }
  if (gl->getkey(KEY_RETURN)) {
    if (gamestate == SCORE || gamestate == CREDITS) {
      menueffectreset();
      gamestate = TITLE;
    } else if (gamestate == TUTORIAL) {
      tuttime = 0;
      tutstep = 0;
      resetgame();
      menueffectreset();
      gamestate = TITLE;
    } else if (gamestate == RUNNING) {
      field->activatepanik();
    }
  }
  if (gl->getkey(KEY_DOWN)) {
    if (gamestate == RUNNING) field->move(0);
    if (gamestate == TITLE) menupos = (menupos + 1) % 6;
    if (gamestate == OPTIONS) optionpos = (optionpos + 1) % 4;
  }
  if (gl->getkey(KEY_UP)) {
    if (gamestate == TITLE) menupos = (menupos + 11) % 6;
    if (gamestate == RUNNING) {
      if (altcontrols) {
        field->rotate();
      } else {
        field->down();
      }
    }
    if (gamestate == OPTIONS) optionpos = (optionpos + 7) % 4;
  }
  if (gl->getkey(KEY_NUMPAD0) && gamestate == RUNNING && altcontrols) field->down();
  if (gl->getkey(KEY_LEFT) && gamestate == RUNNING) field->move(2);
  if (gl->getkey(KEY_RIGHT) && gamestate == RUNNING) field->move(1);
  if (gl->getkey(KEY_SPACE) && gamestate == RUNNING) field->rotate();
  if (gl->getkey(KEY_B) && gamestate == RUNNING) field->rotateback();
  if (gl->getkey(KEY_F1)) {
    if (!switchfullscreen()) gamestate = SHUTDOWN;
    fullscreen = !fullscreen;
  }
  if (gl->getkey(KEY_F2)) altcontrols = !altcontrols;
  if (gl->getkey(KEY_F3)) showfps = !showfps;
}

void wobbmain::work() {
  const float sf = timestep();
  switch (gamestate) {
    case RUNNING:
      playframe(sf);
      break;
    case PAUSED:
      pauseframe();
      break;
    case TITLE:
      kx_2d_opengl::drawrectangle(0, 0, 800, 600, 0.1f, 0.1f, 0.2f, 1.0f);
      kx_2d_opengl::drawimage2d(&titletex, 125, 38, 541, 247, 0, 0, 255, 128, 1, 1, 1, 0.99f, 0);
      titlescreen();
      break;
    case GAMEOVER:
      gameoverframe(sf);
      break;
    case SCORE:
      scoreframe(sf);
      break;
    case TUTORIAL:
      drawbackground();
      showtutorial(sf);
      break;
    case CREDITS:
      kx_2d_opengl::clearscreen();
      showcredits(sf);
      break;
    case OPTIONS:
      kx_2d_opengl::clearscreen();
      showoptions(sf);
      break;
    default:
      break;
  }
  if (showfps) {
    fontbig->print(5, 5, static_cast<int>(timer.fps), 1, 1, 1, 1, 1);
    font->print(10, 25, "movement_ks:", 1, 1, 1, 1, 1);
    font->print(140, 25, static_cast<int>(timer.speedfactor * 1000), 1, 1, 1, 1, 1);
  }
  gl->swapbuffer();
  pacer.wait();
  timer.SetSpeedFactor();
}

void wobbmain::drawbackground() {
  kx_2d_opengl::drawimage2d(&bgtex, 0, 0, 800, 600, 0, 0, 512, 512, 1, 1, 1, 1, 0);
}

void wobbmain::drawinfo(const scorekeeper& shown) {
  font->print(615, 430, "level:", 1, 1, 1, 1, 1);
  font->print(615, 460, shown.getlevel(), 1, 1, 1, 1, 1);
  font->print(705, 490, "points:", 1, 1, 1, 1, 1);
  font->print(705, 520, shown.getpoints(), 1, 1, 1, 1, 1);
}

// ---------------------------------------------------------------------------
// Play and pause

void wobbmain::playframe(const float& sf) {
  if (field->endofspace()) {
    gamestate = GAMEOVER;
    if (music) field->switchmusic();
    if (scores->getminscore() < score.getpoints() && sound) field->exitsoundplay();
  }
  const int n = field->tick(sf);
  if (score.afterstep(*field, n)) glow = 2.0f;

  if (eyecandy == 2) {
    kx_2d_opengl::clearscreen();
    effects->setBloom(true);
    effects->startbloomdraw();
    field->draw(sf);
    effects->applybloom(sf);
    effects->stopbloomdraw();
  }
  drawbackground();
  if (altcontrols) font->print(10, 580, "AC", 1, 1, 1, 1, 1);
  if (eyecandy == 2) {
    if (glow > 0) {
      glow -= sf / 30;
    } else {
      glow = 0;
    }
    field->draw(0.0f);
    effects->drawbloom2(glow, glow / 10);
  } else {
    field->draw(sf);
  }
  drawinfo(score);
}

void wobbmain::pauseframe() {
  drawbackground();
  font->print(10, 580, VERSION, 1, 1, 1, 1, 1);
  fontbig->print(160, 200, "Game paused !", 1, 1, 1, 1, 1);
  font->print(50, 300, "Press ESC to QUIT current game or 'p' to continue ...", 1, 1, 1, 1, 1);
  drawinfo(score);
}

// ---------------------------------------------------------------------------
// Title menu

void wobbmain::titlescreen() {
  menuparticles->draw(0, 0, timestep());
  font->print(20, 580, VERSION, 1, 1, 1, 1, 0.4f);
  static const char* const entries[] = {"New Game", "Highscores", "Tutorial", "Credits", "Options", "Quit"};
  for (int i = 0; i < 6; ++i) {
    const int y = 250 + 50 * i;
    if (i == menupos) {
      const float g = i % 2 == 0 ? 1.0f : 0.0f;
      fontbig->print(250, y, entries[i], 1, 1, g, 0, 1);
    } else {
      fontbig->print(250, y, entries[i], 1, 1, 1, 1, 0.5f);
    }
  }
  if (!gl->getkey(KEY_RETURN)) return;
  glow = 0;
  switch (menupos) {
    case 0:
      resetgame();
      menuparticles->unloadall();
      gamestate = RUNNING;
      break;
    case 1:
      gamestate = SCORE;
      menuparticles->unloadall();
      loadfires();
      break;
    case 2:
      tuttime = 0;
      tutstep = 0;
      resetgame();
      menuparticles->unloadall();
      gamestate = TUTORIAL;
      break;
    case 3:
      gamestate = CREDITS;
      menuparticles->unloadall();
      menuparticles->load("gfx/credits.prt", 800, 300, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, eyecandy);
      break;
    case 4:
      resetgame();
      menuparticles->unloadall();
      gamestate = OPTIONS;
      break;
    case 5:
      menuparticles->unloadall();
      gamestate = SHUTDOWN;
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// Game over, name entry and the list

void wobbmain::gameoverframe(const float& sf) {
  drawbackground();
  fontbig->print(70, 90, "GAMEOVER", 1, 1, 1, 1, 1);
  const bool listed = score.getpoints() > scores->getminscore() && score.getpoints() != 0;
  if (!listed) {
    font->print(80, 200, "Sorry you are not in the HighScore!", 1, 1, 1, 1, 1);
    font->print(80, 250, "Press ESC to continue...     ", 1, 1, 1, 1, 1);
    return;
  }
  font->print(170, 220, score.getpoints(), 1, 1, 1, 1, 1);
  font->print(80, 220, "Points:", 1, 1, 1, 1, 1);
  font->print(80, 200, "Congratulations, you are in the list!", 1, 1, 1, 1, 1);
  font->print(80, 250, "Write your name and press Enter !", 1, 1, 1, 1, 1);
  if (menuparticles->getenginecount() == 0) {
    menuparticles->load("gfx/firework1.prt", 650, 350, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, eyecandy);
    menuparticles->load("gfx/firework2.prt", 350, 500, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, eyecandy);
    menuparticles->load("gfx/firework3.prt", 150, 200, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, eyecandy);
  }
  writenamescreen();
  menuparticles->draw(0, 0, sf);
}

void wobbmain::writenamescreen() {
  constexpr size_t MAXNAME = 20;
  fontbig->print(70, 367, "--------------------", 1, 1, 1, 1, 1);
  fontbig->print(70, 350, name.c_str(), 1, 1, 1, 1, 1);
  if (gl->getkey(KEY_BACK) && !name.empty()) name.pop_back();
  if (name.size() < MAXNAME) {
    auto type = [&](int key, char c) {
      if (gl->getkey(key) && name.size() < MAXNAME) name += c;
    };
    for (int k = 0; k < 26; ++k) type(KEY_A + k, static_cast<char>('A' + k));
    for (int k = 1; k <= 9; ++k) type(KEY_0 + k, static_cast<char>('0' + k));
    type(KEY_0, '0');
    type(KEY_SPACE, ' ');
  }
  if (gl->getkey(KEY_RETURN)) {
    gamestate = SCORE;
    scores->updatescores(score.getpoints(), name, score.getlevel());
    menuparticles->unloadall();
    loadfires();
  }
}

void wobbmain::scoreframe(const float& sf) {
  kx_2d_opengl::clearscreen();
  kx_2d_opengl::drawrectangle(35, 400, 10, 200, 0.6f, 0.2f, 0.1f, 0.5f);
  kx_2d_opengl::drawrectangle(755, 400, 10, 200, 0.6f, 0.2f, 0.1f, 0.5f);
  kx_2d_opengl::drawrectangle(38, 400, 4, 200, 0.8f, 0.4f, 0.1f, 0.4f);
  kx_2d_opengl::drawrectangle(758, 400, 4, 200, 0.8f, 0.4f, 0.1f, 0.4f);
  menuparticles->draw(0, 0, sf);
  fontbig->print(70, 50, "Pl.", 1, 1, 1, 1, 1);
  fontbig->print(130, 50, "Name", 1, 1, 1, 1, 1);
  fontbig->print(490, 50, "Points", 1, 1, 1, 1, 1);
  fontbig->print(640, 50, "Level", 1, 1, 1, 1, 1);
  for (int i = 0; i < hscore::ENTRIES; ++i) {
    const int y = 115 + 21 * i;
    const float t = i / 20.0f;
    fontbig->print(70, y, i + 1, 1, 1, 1, 1, 1);
    fontbig->print(130, y, scores->getname(i).c_str(), 1, 1, t, t, 1);
    fontbig->print(490, y, scores->getscore(i), 1, 1, 1, t, 1);
    fontbig->print(640, y, scores->getlevel(i), 1, t, t, 1, 1);
  }
}

// ---------------------------------------------------------------------------
// Options

void wobbmain::showoptions(const float&) {
  font->print(250, 500, "Press ENTER to Change Values", 1, 1, 1, 1, 1);
  font->print(250, 475, "Press UP / DOWN to move in the menu", 1, 1, 1, 1, 1);
  fontbig->print(230, 200, "Options", 1, 1, 1, 1, 1);
  if (optionpos >= 0 && optionpos <= 3) {
    font->print(200, 250 + 30 * optionpos, ">>>_________________<<<", 1, 1, 1, 0, 1);
  } else {
    optionpos = 0;
  }
  static const char* const levels[] = {"No Eyecandy", "Some Eyecandy", "Much Eyecandy"};
  font->print(250, 250, music ? "Music is ON" : "Music is OFF", 1, 1, 1, 1, 1);
  font->print(250, 280, sound ? "Sound is ON" : "Sound is OFF", 1, 1, 1, 1, 1);
  font->print(250, 310, levels[eyecandy], 1, 1, 1, 1, 1);
  font->print(250, 340, fullscreen ? "Fullscreen" : "Windowed", 1, 1, 1, 1, 1);

  if (!gl->getkey(KEY_RETURN)) return;
  switch (optionpos) {
    case 0:
      music = !music;
      break;
    case 1:
      sound = !sound;
      break;
    case 2:
      eyecandy = (eyecandy + 1) % 3;
      break;
    case 3:
      fullscreen = !fullscreen;
      if (!switchfullscreen()) gamestate = SHUTDOWN;
      break;
    default:
      optionpos = 0;
      break;
  }
  savesettings();
}

// ---------------------------------------------------------------------------
// Credits and tutorial

void wobbmain::showcredits(const float& sf) {
  menuparticles->draw(0, 0, sf);
  for (const screenpages::Line& line : screenpages::credits()) {
    (line.big ? fontbig : font)->print(line.x, line.y, line.text, 1, 1, 1, 1, 1);
  }
}

void wobbmain::showtutorial(const float& sf) {
  const int n = field->tickT(sf);
  tutorialscore.afterstep(*field, n);
  field->draw(sf);
  drawinfo(tutorialscore);
  tuttime += sf;
  tutorialstep();
}

void wobbmain::tutorialstep() {
  // The text is that of the step current when the frame began, even if it ended just now.
  if (const tutorialscript::Step* shown = tutorialscript::advance(tutstep, tuttime, *field)) {
    if (shown->line1) font->print(320, 300, shown->line1, 1, 1, 1, 1, 1);
    if (shown->line2) font->print(320, 332, shown->line2, 1, 1, 1, 1, 1);
    return;
  }
  for (const screenpages::Line& line : screenpages::tutorialend()) {
    font->print(line.x, line.y, line.text, 1, 1, 1, 1, 1);
  }
  const screenpages::Line& heading = screenpages::tutorialheading;
  font->print(heading.x, heading.y, heading.text, 1, 1, 1, 0, 1);
}
