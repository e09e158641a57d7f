// Where the checks of the data tree find it, and whether this build made one.
#pragma once

#include <gtest/gtest.h>

#include <string>

// The generator writes the tree beside the game at build time; builds without the tools (the
// sanitizer run of the unit tests) have none, and say so instead of failing.
#if defined(WOBBLIX_DATA_TREE)
#define SKIP_WITHOUT_DATA_TREE() (void)0
#else
#define SKIP_WITHOUT_DATA_TREE() GTEST_SKIP() << "this build does not generate the data tree"
#endif

inline std::string treepath(const std::string& relative) { return std::string(WOBBLIX_RUNTIME_DIR) + "/" + relative; }
