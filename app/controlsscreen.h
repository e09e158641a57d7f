// The Controls page: every play action with its key and its button, the repeat, the reset, and their keys.
#pragma once

#include <functional>
#include <optional>
#include <string>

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
    std::string note;      // what the page says about the last change
    bool refused = false;  // ... and whether it was a refusal
  };

  // The page reads the asking, the repeat's timing and the keys' names from these at every frame.
  controlsscreen(screencontext context, std::function<capture()> asking, std::function<heldrepeat::timing()> repeat,
                 std::function<std::string(int)> keylabel)
      : ctx(std::move(context)), asking(std::move(asking)), repeat(std::move(repeat)), keylabel(std::move(keylabel)) {}

  // Enter asks for the marked action's new key (or button), or resets them all on the last
  // line; Escape calls off the asking, else goes back to the options.
  static screenmove::outcome enter(const screenmove::position& at);
  static screenmove::outcome escape(const screenmove::position& at);
  // Down and Up move the marker; Left and Right set the repeat's delay and rate on their lines.
  static std::optional<screenmove::outcome> key(const screenmove::position& at, int key);

  int state() const override { return CONTROLS; }
  bool clears() const override { return true; }
  void draw(const screenmove::position& at, float sf) override;
  bool still(const screenmove::position& /*at*/) const override { return true; }

 private:
  // The actions' lines: a name, its key and its button, or the asking in their place.
  void drawbindings(const capture& now);
  void drawrepeat();
  // The last change's note and the prompts at the foot of the page.
  void drawfoot(const screenmove::position& at, const capture& now);

  screencontext ctx;
  std::function<capture()> asking;
  std::function<heldrepeat::timing()> repeat;
  std::function<std::string(int)> keylabel;
};
