// Appends lines to the debug log; switched off at build time in shipped builds.
#pragma once

#ifndef WOBBLIX_LOGGING
#define WOBBLIX_LOGGING 0
#endif

class kx_gamelog {
 public:
  // Set by the build (CMake option WOBBLIX_LOGGING); off, nothing is written.
  static constexpr bool logging = WOBBLIX_LOGGING != 0;

  void newfile(const char* path);
  void write(const char* path, const char* text);
  void write(const char* path, float value);
  void write(const char* path, double value);
  void write(const char* path, int value);
  void writeline(const char* path, const char* text);
  void writeline(const char* path, int value);
  void endline(const char* path);
};
