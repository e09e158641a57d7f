// What the player asked for on the command line.
#pragma once

#include <optional>
#include <string>

class commandline {
 public:
  enum class action { play, help, version, wrong };

  static commandline parse(int argc, const char* const* argv);

  action what = action::play;
  // Full screen or a window for this run only, over the setting.
  std::optional<bool> fullscreen;
  // The argument that was not understood.
  std::string wrongargument;

  static const char* usage();
};
