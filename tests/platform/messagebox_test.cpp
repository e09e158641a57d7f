// Message boxes in automated runs go to standard error and answer at once.
#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(MessageBox, WithoutBoxesWritesCaptionAndTextAndGivesTheDefault) {
  // With this variable set, each call writes "caption: text" and a newline to standard error
  // instead of showing a box. It returns the default answer given, or ok when the call names none.
  setenv("WOBBLIX_NO_MSGBOX", "1", 1);
  testing::internal::CaptureStderr();
  const auto answer = platform::messagebox("Window instead?", "Question", platform::BoxButtons::yesno,
                                           platform::BoxIcon::exclamation, platform::BoxAnswer::yes);
  const auto ok = platform::messagebox("Init failed", "ERROR");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Question: Window instead?\nERROR: Init failed\n");
  EXPECT_EQ(answer, platform::BoxAnswer::yes);
  EXPECT_EQ(ok, platform::BoxAnswer::ok);
  // A default of no comes back unchanged too, so the answer is not fixed to yes.
  EXPECT_EQ(platform::messagebox("No?", "Question", platform::BoxButtons::yesno, platform::BoxIcon::none,
                                 platform::BoxAnswer::no),
            platform::BoxAnswer::no);
}

}  // namespace
