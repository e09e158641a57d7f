// The application: start-up, the main loop, the game states, the players and the list of screens.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/controlbindings.h"
#include "app/framepacer.h"
#include "app/gamepaths.h"
#include "app/gamesettings.h"
#include "app/heldrepeat.h"
#include "app/keycapture.h"
#include "app/keypress.h"
#include "app/nameentry.h"
#include "app/player.h"
#include "app/pressfilter.h"
#include "app/savenotice.h"
#include "app/screen.h"
#include "app/screencontext.h"
#include "app/statetable.h"
#include "app/testlogs.h"
#include "app/versusgame.h"
#include "app/versusinput.h"
#include "engine/texture.h"
#include "platform/kx_timer.h"
#include "platform/message.h"
#include "services/kx_gamelog.h"

class kx_2d_opengl;
class kx_2d_effects;
class kx_2d_writer;
class kx_2d_particlemanager;
class gamefield;
class hscore;
class tutorialscreen;

class wobbmain {
 public:
  // Works in paths' data folder; fullscreen, when given, overrides the setting for this run.
  explicit wobbmain(const gamepaths& paths, std::optional<bool> fullscreen = std::nullopt);
  ~wobbmain();
  wobbmain(const wobbmain&) = delete;
  wobbmain& operator=(const wobbmain&) = delete;

  // Opens the window and makes everything that needs a GL context; false when start-up failed.
  bool init();
  // GL state; the first call makes the menu effect, later ones (after a display switch) reload pictures.
  bool InitGL();
  // One pass of the loop: a message, or a frame and the keys; false when the program ends.
  bool mainloop();
  // One frame: the play's rules in a game, the current screen's picture, the frame-rate overlay, the swap.
  void work();
  // A new field, no points, level 1.
  void resetgame();
  // Between window and full screen; false when no window could be had again.
  bool switchfullscreen();
  // The exit code: the quit message's code.
  int getwparam() const { return msg.code; }

  int getgamestate() const { return at.state; }
  // Every frame's length in ms is written to path at exit (for measuring; test builds only).
  void logframes(std::string path) { logs.logframes(std::move(path)); }
  // Every move of the pair is written to path as it is made: the ms since the log opened, the
  // move, and the pair's column after it (for end-to-end tests; test builds only).
  void logmoves(const std::string& path) { logs.logmoves(path); }

 private:
  // The state machine's inputs, and carrying out what it decides; false when the program ends.
  statetable::position position() const;
  bool apply(const statetable::outcome& outcome);
  // The new position: its state and marks, and what leaving the old one ends.
  void moveto(const statetable::outcome& outcome);
  // One of the state machine's actions; false when the program ends.
  bool carryout(statetable::action a);
  // The options' switches and volumes, and the held directions' repeat, a step at a time.
  void changesetting(statetable::action a);
  void changerepeat(statetable::action a);
  // Every key of the marked column (or button, as the controller asked) back to its default.
  void resetcontrols();
  // The versus page's opponent and rounds, a step at a time.
  void changeversus(statetable::action a);
  // A new match with the versus page's choices (the match flow is written on top of this).
  // A new match with the versus page's choices, and its first round.
  void startmatch();
  // The match's next round on fresh wells.
  void nextround();
  // The match's frame: both wells, the computer, and a round's end.
  void matchstep(float sf);
  // Whether a press in a match is a side's (its play keys, its pause) rather than a menu key.
  bool matchpress(const keypress& p) const;
  // A side's press in a match; false when the program ends.
  bool versuspress(const keypress& p, bool& escaped);
  // The presses and releases since the last frame, in the order they were made, after the
  // repeats of held directions that fell due meanwhile; false when the program ends. escaped
  // tells whether an Escape acted (the pass then draws no frame).
  bool readinput(bool& escaped);
  // One key or controller press that acts; false when the program ends.
  bool press(const keypress& p, bool& escaped);
  // A press while the Controls page waits for a key or a button; false when the program ends.
  bool capturepress(const keypress& p, bool& escaped);
  // Whether the finished game's result enters the list.
  bool listed() const;
  // Pauses or resumes every player's music.
  void switchmusic();
  // Whether the current screen looks the same until a key or a window event
  // changes it; such a screen is drawn once and the loop then waits.
  bool stillscreen() const;
  // A key's name as the player's keyboard shows it.
  static std::string keylabel(int key);
  // Pauses a game when the player leaves the window, and holds the music while it is minimised.
  void noticeaway();
  // Once the window is open: the player's folders, their stale temporary
  // files, the settings tidied and the score table read (and tidied).
  void preparefiles();
  // Hands the player's volumes to the mixer.
  void applyvolumes() const;
  // Writes the settings in force to the settings file; tell: a failure is told on the settings
  // pages (the player changed a setting there).
  void savesettings(bool tell = true);
  void menueffectreset();
  void loadfires();
  // A text with its keys named as the player presses them (see prompttext).
  std::string prompt(const char* text) const;
  // The play frame's rules for every player: a full field ends the game, the field's step
  // scores and may raise the level, and a scoring step lights the glow.
  void playstep(float sf);
  // What the screens share, and the screens; the one showing the current state, or none.
  screencontext sharedcontext();
  void makescreens();
  screen* current() const;
  // The time step of this frame: the measured one, limited after a stall.
  float timestep() const;

  // The state and the marked lines of the menus; the state table moves it.
  statetable::position at;
  gamepaths paths;
  std::string settingsfile;
  std::string logfile;
  platform::Message msg;
  Texture bgtex;
  Texture titletex;
  std::unique_ptr<kx_2d_opengl> gl;
  // The players of the game in hand; one-player play is a list of one.
  std::vector<player> players;
  // The versus match in hand, and the controllers that took its sides.
  versusgame versus;
  versusinput seats;
  std::unique_ptr<kx_2d_effects> effects;
  kx_timer timer;
  std::unique_ptr<kx_2d_writer> font;
  std::unique_ptr<kx_2d_writer> fontbig;
  std::unique_ptr<hscore> scores;
  // A save that failed, told on the list after the name entry and on the settings pages.
  savenotice scoresnotice;
  savenotice settingsnotice;
  kx_gamelog log;
  bool glready = false;
  bool filesready = false;  // the window opened and the player's files were prepared
  bool showfps = false;
  std::unique_ptr<kx_2d_particlemanager> menuparticles;
  // The name being entered; what it holds is offered at the next name entry.
  nameentry entry;
  bool keptname = false;  // the list says the result was kept under the name shown
  bool altcontrols = false;
  // The play keys and buttons; the keys are read from their names in settings once the window
  // system can read them.
  controlbindings bindings;
  controlbindings buttons{controlbindings::device::pad};
  // The two versus players' keys on one keyboard, read with the play keys.
  controlbindings player1keys{controlbindings::device::player1};
  controlbindings player2keys{controlbindings::device::player2};
  // The versus keys are written once changed: one-player settings files stay as they were.
  bool versuskeyschanged = false;
  // Which presses act and in what order; held directions repeat by the game's clock.
  pressfilter input;
  // The Controls page waiting for a key or a button, and what it says about the last change.
  keycapture capture{bindings, buttons, player1keys, player2keys, keylabel};
  // The player's settings. The repeat's timing, the name and the bindings are in force in
  // input's repeats, entry, bindings and buttons, and are copied back here when the settings are saved.
  gamesettings settings;
  framepacer pacer;
  bool drawn = false;      // a still screen's picture is up to date
  bool musicheld = false;  // the music was paused because the window was minimised
  // The frame and move logs a test build asked for.
  testlogs logs;
  // A move of the pair for every player who answers to the device that pressed (frompad),
  // written to the move log when there is one.
  void playmove(statetable::action move);
  bool frompad = false;  // the press being carried out came from a controller
  // Every screen, made once; the tutorial's is restarted by the state machine.
  std::vector<std::unique_ptr<screen>> screens;
  tutorialscreen* tutorial = nullptr;
};
