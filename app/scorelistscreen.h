// The high-score list: twenty results between two torches, and what became of the last save.
#pragma once

#include <optional>

#include "app/gamedefs.h"
#include "app/nameentry.h"
#include "app/screen.h"
#include "app/screencontext.h"

class scorelistscreen : public screen {
 public:
  // keptname: the list says the result was kept under the name in entry.
  scorelistscreen(screencontext context, const nameentry& entry, const bool& keptname)
      : ctx(std::move(context)), entry(entry), keptname(keptname) {}

  // Escape and Enter go back to the title.
  static screenmove::outcome escape(const screenmove::position& at);
  static std::optional<screenmove::outcome> key(const screenmove::position& at, int key);

  int state() const override { return SCORE; }
  bool clears() const override { return true; }
  void draw(const screenmove::position& at, float sf) override;
  // Still once the torches' fires are out.
  bool still(const screenmove::position& at) const override;

 private:
  screencontext ctx;
  const nameentry& entry;
  const bool& keptname;
};
