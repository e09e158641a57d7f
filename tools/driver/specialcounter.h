// A driven field's observer: counts the specials by their sounds and starts the effects the game would show.
#pragma once

#include "effectclock.h"
#include "game/fieldeffects.h"
#include "game/fieldobserver.h"
#include "gamesummary.h"

// When nobody draws the field, it also starts on the clock that answers the
// rules' question the very effects the game would start for each event.
class specialcounter : public fieldobserver {
 public:
  specialcounter(gamesummary& summary, effectclock* effects) : summary(summary), effects(effects) {}
  void sound(fieldsound s) override;
  void cell(const cellevent& e) override { start(looks.effectof(e)); }
  void special(const specialevent& e) override {
    for (const fieldeffect& shown : looks.effectsof(e)) start(shown);
  }

 private:
  void start(const fieldeffect& shown) {
    if (effects) effects->start(shown.preset, shown.duration);
  }

  gamesummary& summary;
  effectclock* effects;
  fieldeffects looks;
};
