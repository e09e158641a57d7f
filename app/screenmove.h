// What a key or an event does to the application: the actions, the position they act on, the outcome.
#pragma once

#include <vector>

#include "app/controlbindings.h"

// The state table and every screen's keys speak in these terms.
class screenmove {
 public:
  // What the application carries out, in the order given.
  enum class action {
    resetgame,        // a new field; score and level afresh
    tutorialrestart,  // the tutorial's step and time back to 0
    menueffect,       // the title's particle effect anew
    unloadmenu,       // every menu-screen effect gone
    fires,            // the two fires of the high-score list
    creditseffect,    // the credits' effect
    switchmusic,      // pause or resume the music
    panik,            // the field's panic move
    stepdown,         // the pair one step down
    drop,             // the pair dropped at once
    left,
    right,
    turn,
    turnback,
    switchdisplay,  // between window and full screen
    altcontrols,    // the other control scheme
    framerate,      // the frame-rate overlay on or off
    togglemusic,    // the options' five settings...
    togglesound,
    nexteyecandy,
    togglefullscreen,
    togglesymbols,  // the colour-blind aid
    musicquieter,   // the music's and the sound's volumes, a step at a time
    musiclouder,
    soundquieter,
    soundlouder,
    resetcontrols,  // the marked column's keys (or every button, as the controller asked) back to their defaults
    delayshorter,   // the held directions' repeat delay and rate, a step at a time
    delaylonger,
    ratelower,
    ratehigher,
    savesettings,  // ...and writing them
    addscore,      // the finished game's result into the list
    keptname,      // ...and the list says it was kept under the name shown
    opponentnext,  // the versus page's opponent and rounds to win, a step at a time
    opponentprevious,
    roundsmore,
    roundsfewer,
    startmatch,  // a new match with the versus page's choices
    nextround,   // versus: the next round of the match begins
    end,         // the program ends
  };

  // What the table needs to know besides the state.
  struct position {
    int state = 0;
    int menupos = 0;         // the title menu's marked entry, 0..6
    int optionpos = 0;       // the options screen's marked line
    int controlpos = 0;      // the Controls page's marked line: an action, or the reset
    bool capturing = false;  // the Controls page waits for the marked action's new key
    bool listed = false;     // the finished game's result enters the list (the name entry shows)
    int versuspos = 0;       // the versus page's marked line
    int keycolumn = 0;       // the Controls page's marked column of keys (KEYCOLUMN, PLAYER1COLUMN, PLAYER2COLUMN)
    bool matchover = false;  // the versus round just over decided the match
  };

  // The versus page's lines: the opponent, the rounds to win, and Start.
  static constexpr int OPPONENTLINE = 0;
  static constexpr int ROUNDSLINE = 1;
  static constexpr int STARTLINE = 2;
  static constexpr int VERSUSLINES = 3;
  // The Controls page's columns of keys: one-player play's, and each versus player's.
  static constexpr int KEYCOLUMN = 0;
  static constexpr int PLAYER1COLUMN = 1;
  static constexpr int PLAYER2COLUMN = 2;
  static constexpr int KEYCOLUMNS = 3;

  // The options screen's lines, and the line that opens the Controls page.
  static constexpr int OPTIONLINES = 6;
  static constexpr int CONTROLSLINE = 5;
  // The Controls page lists every action, the held directions' repeat delay and rate, then
  // "Reset to defaults".
  static constexpr int DELAYLINE = controlbindings::COUNT;
  static constexpr int RATELINE = controlbindings::COUNT + 1;
  static constexpr int RESETLINE = controlbindings::COUNT + 2;
  static constexpr int CONTROLLINES = controlbindings::COUNT + 3;

  struct outcome {
    position next;
    std::vector<action> actions;
  };

  // The controller on the menu screens: the D-pad and the stick are the arrows, A and Start
  // are Enter, and Back is Escape.
  static int menupadkey(int padcode);

  // What the screens' keys are written with: a move to state (with actions), the same state
  // (with actions), and back to the title from a screen with a game or the tutorial behind it.
  static outcome to(position at, int state, std::vector<action> actions = {});
  static outcome stay(const position& at, std::vector<action> actions = {});
  static outcome totitle(const position& at);
  // A marker on line pos of lines, moved a line down or up and wrapping round.
  static int markerstep(int pos, int lines, bool down);
};
