// Each event of the rules turned into presets, pixels, durations, colours and delays for one well.
#include "game/fieldeffects.h"

#include "services/kx_random.h"

fieldeffect fieldeffects::effectof(const cellevent& e) const {
  const int x = place.cellcentrex(e.x);
  const int y = place.cellcentrey(e.y);
  switch (e.what) {
    case cellchange::dyed: return {"gfx/colortouni.prt", x, y, PLIFE, e.color, 0};
    case cellchange::zombie: return {"gfx/zombieexplode.prt", x, y, PLIFE, 0, 0};
    case cellchange::burnt:
      // A fireball's blobs go off one after another, not all in its first frame.
      return {"gfx/blobexplode.prt", x, y, PLIFE, e.color, kx_random::effects().rand() % VARWAITL};
    case cellchange::burst: break;
  }
  return {"gfx/blobexplode.prt", x, y, PLIFE, e.color, 0};
}

std::vector<fieldeffect> fieldeffects::effectsof(const specialevent& e) const {
  switch (e.kind) {
    case specialkind::fireball: {
      std::vector<fieldeffect> out;
      auto flame = [&](int cx, int cy) {
        out.push_back({"gfx/fireball.prt", place.cellcentrex(cx), place.cellcentrey(cy), EPLIFE, 0, 0});
      };
      // The second level burns three lines, lit from two more places on its diagonal.
      if (e.level == 2) {
        flame(e.x - 1, e.y - 1);
        flame(e.x + 1, e.y + 1);
      }
      flame(e.x, e.y);
      return out;
    }
    case specialkind::icing:
      // The frost starts at the combo and settles on the speed dial.
      return {{"gfx/icing.prt", place.cellcentrex(e.x), place.cellcentrey(e.y), EPLIFE, 0, 0},
              {"gfx/icing.prt", place.panel.icingx(), place.panel.icingy(), EPLIFE, 0, 0}};
    case specialkind::zombiekill: break;
  }
  return {{"gfx/zombiekill.prt", place.placex(ZOMBIEKILLX), place.placey(ZOMBIEKILLY), EPLIFE, 0, 0}};
}

fieldcaption fieldeffects::captionof(const pointsevent& e) const {
  return {fieldtext::points, std::to_string(e.points), e.points, place.cellcentrex(e.x), place.cellcentrey(e.y)};
}

fieldcaption fieldeffects::captionof(const messageevent& e) const {
  const int x = place.placex(MESSAGEX);
  switch (e.kind) {
    case fieldmessage::panic: return {fieldtext::panic, "PANIC !!", 0, x, place.placey(MESSAGEY)};
    case fieldmessage::speedswitch: return {fieldtext::speedswitch, "Switch !!", 0, x, place.placey(SWITCHY)};
    case fieldmessage::level: break;
  }
  return {fieldtext::level, "Level: " + std::to_string(e.value), e.value, x, place.placey(MESSAGEY)};
}
