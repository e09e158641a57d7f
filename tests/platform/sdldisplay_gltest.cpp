// The render tests draw through the real window system on the test run's X server.
#include <gtest/gtest.h>

#include "engine/kx_2d_opengl.h"
#include "platform/sdlwindowsystem.h"

namespace {

class SdlDisplay : public ::testing::Environment {
 public:
  void SetUp() override { kx_2d_opengl::setwindowsystem(&platform::sdlwindowsystem()); }
};

const ::testing::Environment* const display = ::testing::AddGlobalTestEnvironment(new SdlDisplay);

}  // namespace
