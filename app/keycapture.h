// The Controls page waiting for a new key or button: which press it takes, and what the page then says.
#pragma once
#include <functional>
#include <string>

#include "app/controlbindings.h"
#include "app/keypress.h"

class keycapture {
 public:
  // keys, buttons and the two versus players' keys: the tables a taken press is bound in, kept by
  // the caller. keylabel: a key's name as the player's keyboard shows it (the controller's come
  // from controlbindings::padlabel).
  keycapture(controlbindings& keys, controlbindings& buttons, controlbindings& player1, controlbindings& player2,
             std::function<std::string(int)> keylabel);

  // The page asks for a key in the keyboard's column (screenmove::KEYCOLUMN, PLAYER1COLUMN or
  // PLAYER2COLUMN), or with forpad for a controller's button; the last note is stale.
  void start(bool forpad, int keycolumn = 0);
  // The asking is called off, or the page left: no press is taken any more.
  void stop() { asking = false; }
  bool waiting() const { return asking; }
  bool forpad() const { return padasked; }
  int column() const { return keycolumn; }

  enum class verdict {
    cancelled,  // Escape or the controller's Back: the caller leaves as for Escape, and stops
    ignored,    // not a fresh press of the device asked for; the page waits on
    bound,      // the marked action has the press now; the caller saves the settings
    refused,    // the press is another action's, the other versus player's or the game's; nothing changed
  };
  struct answer {
    verdict what;
    controlbindings::control
        holder;  // refused: the action that has the press (in whichever table); else the marked one
  };
  // A press while the page waits, for the marked action. Bound or refused, the waiting ends and
  // note() tells what happened.
  answer offer(const keypress& p, controlbindings::control marked);

  // What the page says about the last change, and whether it was a refusal.
  const std::string& note() const { return said; }
  bool refused() const { return refusal; }
  // A change made elsewhere on the page (every key back to its default) says so itself.
  void tell(std::string text);
  void clearnote();

 private:
  // The table a key for column goes into.
  controlbindings& keystable(int column) const;

  controlbindings& keys;
  controlbindings& buttons;
  controlbindings& player1;
  controlbindings& player2;
  int keycolumn = 0;
  std::function<std::string(int)> keylabel;
  bool asking = false;
  bool padasked = false;
  std::string said;
  bool refusal = false;
};
