// One player of a game: which device's presses it takes.
#include "app/player.h"

#include "game/gamefield.h"

player::player(std::unique_ptr<gamefield> field, source input) : field(std::move(field)), from(input) {}

player::~player() = default;
player::player(player&&) noexcept = default;
player& player::operator=(player&&) noexcept = default;

bool player::answers(bool pad) const {
  switch (from) {
    // One player alone takes both devices; a computer player takes presses from neither.
    case source::keyboardandcontroller: return true;
    case source::keyboard: return !pad;
    case source::controller: return pad;
    case source::computer: return false;
  }
  // Only reached for a value outside the enum's four sources.
  return false;
}

void player::eachpressed(std::vector<player>& players, bool pad, const std::function<void(player&)>& act) {
  for (player& p : players) {
    // act runs only for the players answering the pressing device, in the list's order.
    if (p.answers(pad)) act(p);
  }
}
