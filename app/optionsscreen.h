// The options: the switches, the volumes and the way to the Controls page, with their keys.
#pragma once

#include <optional>

#include "app/gamedefs.h"
#include "app/screen.h"
#include "app/screencontext.h"

class optionsscreen : public screen {
 public:
  explicit optionsscreen(screencontext context) : ctx(std::move(context)) {}

  // Enter changes the marked switch and saves, or opens the Controls page; Escape goes back to the title.
  static screenmove::outcome enter(const screenmove::position& at);
  static screenmove::outcome escape(const screenmove::position& at);
  // Down and Up move the marker; Left and Right set the music's and the sound's volume on their lines.
  static std::optional<screenmove::outcome> key(const screenmove::position& at, int key);

  int state() const override { return OPTIONS; }
  bool clears() const override { return true; }
  void draw(const screenmove::position& at, float sf) override;
  bool still(const screenmove::position& /*at*/) const override { return true; }

 private:
  // Ten small cells beside a volume's line, lit up to its level; dim while it is switched off.
  void volumebar(int y, int level, bool on) const;

  screencontext ctx;
};
