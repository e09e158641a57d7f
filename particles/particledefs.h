// The particle system's shared constants.
#pragma once

inline constexpr int MAXPARTICLES = 128;  // particles per thrower
inline constexpr float glPI = 3.14159f;   // the pi the effects were tuned with
