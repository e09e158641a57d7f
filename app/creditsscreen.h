// The credits: one page of names over its effect; Enter and Escape go back to the title.
#pragma once

#include <optional>

#include "app/gamedefs.h"
#include "app/screen.h"
#include "app/screencontext.h"

class creditsscreen : public screen {
 public:
  explicit creditsscreen(screencontext context) : ctx(std::move(context)) {}

  static screenmove::outcome escape(const screenmove::position& at);
  static std::optional<screenmove::outcome> key(const screenmove::position& at, int key);

  int state() const override { return CREDITS; }
  bool clears() const override { return true; }
  void draw(const screenmove::position& at, float sf) override;

 private:
  screencontext ctx;
};
