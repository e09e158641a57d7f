// The opponent's input of each frame, as a driver key.
#include "botplayer.h"

void botplayer::keys(int, const fieldrules& field, std::vector<driverkey>& out) {
  if (const std::optional<fieldaction> action = brain.act(field)) out.push_back(*action);
}
