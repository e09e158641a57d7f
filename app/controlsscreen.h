// The Controls page: every play action with its key and its button, the repeat, the reset, and their keys.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "app/controlbindings.h"
#include "app/gamedefs.h"
#include "app/heldrepeat.h"
#include "app/screen.h"
#include "app/screencontext.h"

class controlsscreen : public screen {
 public:
  // Where asking for a new key or button stands.
  struct capture {
    int line = -1;         // the line whose key or button is asked for; -1 when none is
    bool pad = false;      // ... a controller's button rather than a key
    int column = 0;        // ... else a key of this column (screenmove::KEYCOLUMN, PLAYER1COLUMN, PLAYER2COLUMN)
    std::string note;      // what the page says about the last change
    bool refused = false;  // ... and whether it was a refusal
  };

  // The page reads the asking, the repeat's timing, the versus players' keys and the keys' names
  // from these at every frame.
  controlsscreen(screencontext context, std::function<capture()> asking, std::function<heldrepeat::timing()> repeat,
                 const controlbindings& player1, const controlbindings& player2,
                 std::function<std::string(int)> keylabel)
      : ctx(std::move(context)),
        asking(std::move(asking)),
        repeat(std::move(repeat)),
        player1(player1),
        player2(player2),
        keylabel(std::move(keylabel)) {}

  // Enter asks for the marked action's new key (or button), or resets the marked column on the
  // last line; Escape calls off the asking, else goes back to the options.
  static screenmove::outcome enter(const screenmove::position& at);
  static screenmove::outcome escape(const screenmove::position& at);
  // Down and Up move the marker; Left and Right set the repeat's delay and rate on their lines,
  // and on the others mark another column of keys: one-player play's, player 1's or player 2's.
  static std::optional<screenmove::outcome> key(const screenmove::position& at, int key);

  // A key's name made to fit a narrow column of NARROWKEY letters: "Right Shift" is "R Shift".
  static constexpr std::size_t NARROWKEY = 8;
  static std::string narrowkey(std::string name);

  int state() const override { return CONTROLS; }
  bool clears() const override { return true; }
  void draw(const screenmove::position& at, float sf) override;
  bool still(const screenmove::position& /*at*/) const override { return true; }

 private:
  // The actions' lines: a name, its key and its button, or the asking in their place.
  void drawbindings(const screenmove::position& at, const capture& now);
  // A versus player's key on one line, in the narrow column: long names shortened.
  void drawversuskey(int x, int y, int key, bool asked, bool marked);
  // The columns' heads, the marked column's in yellow.
  void drawheads(const screenmove::position& at);
  void drawrepeat();
  // The last change's note and the prompts at the foot of the page.
  void drawfoot(const screenmove::position& at, const capture& now);

  screencontext ctx;
  std::function<capture()> asking;
  std::function<heldrepeat::timing()> repeat;
  const controlbindings& player1;
  const controlbindings& player2;
  std::function<std::string(int)> keylabel;
};
