// The three process-wide random streams.
#include "services/kx_random.h"

// Built on first call; rules uses the constructor's default seed 1, particles 2, effects 3.
kx_random& kx_random::rules() {
  static kx_random stream;
  return stream;
}

kx_random& kx_random::particles() {
  static kx_random stream(2);
  return stream;
}

kx_random& kx_random::effects() {
  static kx_random stream(3);
  return stream;
}
