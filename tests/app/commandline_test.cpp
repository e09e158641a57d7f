// The options the game takes, and what it does with anything else.
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using action = commandline::action;

// One row: the words after the program name, the action parse should choose, the screen mode it
// should record (nullopt when neither option appears), and the argument it should report as wrong.
struct Case {
  std::vector<const char*> args;
  action what;
  std::optional<bool> fullscreen;
  const char* wrong;
};

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, Reads) {
  const Case& c = GetParam();
  // parse takes argc and argv as main gets them, so the program's own name goes first and each
  // case lists only what follows.
  std::vector<const char*> argv{"wobblix"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const commandline line = commandline::parse(static_cast<int>(argv.size()), argv.data());
  EXPECT_EQ(line.what, c.what);
  EXPECT_EQ(line.fullscreen, c.fullscreen);
  EXPECT_EQ(line.wrongargument, c.wrong);
}

// When both modes appear the later one wins, --version still records the mode given before it, and
// an unknown word is reported as written, even an empty one.
INSTANTIATE_TEST_SUITE_P(Options, CommandLine,
                         ::testing::Values(Case{{}, action::play, std::nullopt, ""},
                                           Case{{"--fullscreen"}, action::play, true, ""},
                                           Case{{"--windowed"}, action::play, false, ""},
                                           Case{{"--fullscreen", "--windowed"}, action::play, false, ""},
                                           Case{{"--help"}, action::help, std::nullopt, ""},
                                           Case{{"-h"}, action::help, std::nullopt, ""},
                                           Case{{"--windowed", "--version"}, action::version, false, ""},
                                           Case{{"--fulscreen"}, action::wrong, std::nullopt, "--fulscreen"},
                                           Case{{"--windowed", "level5"}, action::wrong, false, "level5"},
                                           Case{{""}, action::wrong, std::nullopt, ""}));

// The usage text must mention each option by its exact spelling.
TEST(CommandLineUsage, NamesEveryOption) {
  const std::string usage = commandline::usage();
  for (const char* option : {"--fullscreen", "--windowed", "--help", "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
