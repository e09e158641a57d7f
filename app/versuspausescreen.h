// The versus pause: the pause's words over both frozen wells, and the keys that resume or leave the match.
#pragma once

#include <optional>

#include "app/controlbindings.h"
#include "app/gamedefs.h"
#include "app/screen.h"
#include "app/screencontext.h"

class versusscreen;

class versuspausescreen : public screen {
 public:
  // match draws the wells under the words; it is the application's, as this screen is.
  versuspausescreen(screencontext context, versusscreen& match) : ctx(std::move(context)), match(match) {}

  // Escape leaves the match for the title.
  static screenmove::outcome escape(const screenmove::position& at);
  // Enter resumes the match.
  static screenmove::outcome enter(const screenmove::position& at);
  // Either side's pause key (bound: the action the key is bound to) resumes the match.
  static std::optional<screenmove::outcome> key(const screenmove::position& at,
                                                std::optional<controlbindings::control> bound);

  int state() const override { return VERSUSPAUSED; }
  bool wide() const override { return true; }
  void draw(const screenmove::position& at, float sf) override;
  bool still(const screenmove::position& /*at*/) const override { return true; }

 private:
  screencontext ctx;
  versusscreen& match;
};
