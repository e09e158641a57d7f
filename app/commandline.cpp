// Reading the few options the game takes.
#include "app/commandline.h"

#include <string_view>

// Arguments are read from argv[1] onward, and the scan stops at the first help, version or unknown
// argument. So "--help --bogus" gives help, but "--bogus --help" gives wrong. Between --fullscreen
// and --windowed the later one wins: "--fullscreen --windowed" leaves fullscreen false.
commandline commandline::parse(int argc, const char* const* argv) {
  commandline line;
  for (int i = 1; i < argc; ++i) {
    // A null entry is read as empty, which matches no option and so ends the scan as the wrong
    // argument.
    const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
    if (arg == "--help" || arg == "-h") {
      line.what = action::help;
      return line;
    }
    if (arg == "--version") {
      line.what = action::version;
      return line;
    }
    if (arg == "--fullscreen") {
      line.fullscreen = true;
    } else if (arg == "--windowed") {
      line.fullscreen = false;
    } else {
      line.what = action::wrong;
      line.wrongargument = arg;
      return line;
    }
  }
  // With no arguments, what stays play and fullscreen stays empty, so the saved setting decides.
  return line;
}

const char* commandline::usage() {
  return "Usage: wobblix [--fullscreen | --windowed]\n"
         "       wobblix --help | --version\n"
         "A falling-blob puzzle game.\n"
         "\n"
         "  --fullscreen  play in full screen this time, whatever the options say\n"
         "  --windowed    play in a window this time, whatever the options say\n"
         "  --help        show this help and exit\n"
         "  --version     show the version and exit\n"
         "\n"
         "Settings are kept in $XDG_CONFIG_HOME/wobblix/qzconfig.ini and scores in\n"
         "$XDG_DATA_HOME/wobblix/scores.fil (~/.config and ~/.local/share when unset);\n"
         "a copy whose data tree lies beside the program keeps both beside it.\n";
}
