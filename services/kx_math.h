// Angle conversions and integer minimum and maximum.
#pragma once

class kx_math {
 public:
  // 6.28318 is twice the game's pi (3.14159); dividing first keeps the
  // results the game was tuned with.
  static float deg2rad(const float& degrees) { return degrees / 360.0 * 6.28318; }
  static float rad2deg(const float& radians) { return radians / 6.28318 * 360.0; }
  static int kx_max(const int& a, const int& b) { return b < a ? a : b; }
  static int kx_min(const int& a, const int& b) { return b > a ? a : b; }
};
