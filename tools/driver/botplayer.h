// A seeded bot: picks a column and a turn for each new pair, steers it there and drops it; uses panic when offered.
#pragma once

#include <cstdint>

#include "driverkeys.h"
#include "services/kx_random.h"

class fallblob;

// The bot only reads the field and draws from its own random stream, so its
// choices never disturb the rules' stream: a game is fixed by its seed.
class botplayer : public keysource {
 public:
  // skill: of every eight pairs, how many are placed with thought (0 to 8);
  // the others go to a random column and side. Weaker bots end games sooner.
  static constexpr int bestskill = 8;
  botplayer(std::uint32_t seed, int skill);

  void keys(int frame, const fieldrules& field, std::vector<driverkey>& out) override;

 private:
  // Where the second blob goes, in the order of clockwise turns from the spawn.
  enum side { right, bottom, left, top };

  void plan(const fieldrules& field);
  // How good it looks to drop the pair's colours at column x with that side.
  int value(const fieldrules& field, int x, int s, int color1, int color2);
  static side sideof(const fallblob& pair);

  kx_random random;
  int skill;
  bool planned = false;
  int targetx = 0;
  side targetside = right;
  // Steps down instead of dropping, so that the pair lands on its own.
  bool stepdown = false;
  int frames = 0;  // since the plan was made
  // The last steering key and the pair it was pressed on, to see it refused.
  driverkey lastkey = driverkey::drop;
  int lastx = -1;
  side lastside = right;
  int refused = 0;
};
