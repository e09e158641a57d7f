// A stick axis with a dead zone and hysteresis, giving one press per push.
#include "platform/stickaxis.h"

namespace platform {

stickaxis::change stickaxis::feed(int value) {
  change result;
  const int pushed = value >= PRESS ? 1 : value <= -PRESS ? -1 : 0;
  // Still held while the stick stays beyond the release threshold on its side.
  const bool holding = side != 0 && value * side > RELEASE;
  if (side != 0 && !holding) {
    result.released = side;
    side = 0;
  }
  if (side == 0 && pushed != 0) {
    result.pressed = pushed;
    side = pushed;
  }
  return result;
}

stickaxis::change stickaxis::letgo() {
  change result;
  result.released = side;
  side = 0;
  return result;
}

}  // namespace platform
