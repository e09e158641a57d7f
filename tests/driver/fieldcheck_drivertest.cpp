// The soak's field checks: a sound field passes, each kind of broken field is caught, a stuck game is noticed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldcheck.h"
#include "support/fieldfixture.h"

namespace {

using Check = FieldFixture;

// Four hundred frames of ordinary play, each stepped by 1.0: a down every 7th frame and a move(2)
// every 5th, so frame 0 gets both. Every frame must pass the same checker, which keeps its history
// across calls.
TEST_F(Check, PlayedFieldPasses) {
  f->layout({"RRB...", "YYBB..", "UZRYB."});
  fieldcheck check;
  for (int frame = 0; frame < 400; ++frame) {
    field->tick(1.0f);
    if (frame % 7 == 0) field->down();
    if (frame % 5 == 0) field->move(2);
    // An empty string means the frame passed; ASSERT stops at the first frame with a message, and
    // the streamed frame number tells which one it was.
    ASSERT_EQ(check.afterframe(*field), "") << "frame " << frame;
  }
}

TEST_F(Check, LooseBlobsAboveTheStackPass) {
  f->layout({"R.", "B.", "YY"});
  f->edit()->cells[0][2].setfloat(true);
  f->edit()->cells[0][1].setfloat(true);
  // Column 0 holds three blobs, but with its height lowered to 1, the two blobs marked floating at
  // rows 1 and 2 lie at or above the stack top. That is allowed. The same flag below the top
  // fails, as the "loose below" case shows.
  f->edit()->heights[0] = 1;
  EXPECT_EQ(fieldcheck().afterframe(*field), "");
}

// Each case breaks one thing in a sound field, and the message must match exactly. A change to the
// wording in fieldcheck has to change here too.
TEST_F(Check, BrokenFieldsAreCaught) {
  struct Case {
    const char* name;
    void (*breakit)(fieldaccess&);
    const char* expected;
  };
  const Case cases[] = {
      {"hole", [](fieldaccess& a) { a.edit()->cells[0][0] = blob(); }, "hole below the stack top 2 at (0, 0)"},
      {"resting above", [](fieldaccess& a) { a.edit()->heights[2] = 0; },
       "resting blob above the stack top 0 at (2, 0)"},
      {"loose below", [](fieldaccess& a) { a.edit()->cells[0][0].setfloat(true); },
       "loose blob below the stack top 2 at (0, 0)"},
      {"colour", [](fieldaccess& a) { a.edit()->cells[3][5].setcolor(6); }, "colour 6 at (3, 5)"},
      {"height", [](fieldaccess& a) { a.edit()->heights[4] = FH + 1; }, "height 18 of column 4"},
      {"pair outside",
       [](fieldaccess& a) {
         a.edit()->pair.setpos(FW - 1, 10);
         a.edit()->pairactive = true;
       },
       "falling pair outside the grid at (18, 9)"},
      {"speed", [](fieldaccess& a) { a.edit()->speed = 0.1f; }, "speed 0.100000"},
  };
  // In the layout "R.B" over "YYB", column 0 holds two blobs, so its stack top is 2. Emptying
  // cells[0][0] then leaves the hole the first case expects.
  for (const Case& c : cases) {
    f->layout({"R.B", "YYB"});
    // The pair is switched off and the speed set each time, so the only fault found is the one the
    // case makes.
    f->edit()->pairactive = false;
    f->edit()->speed = 1.0f;
    c.breakit(*f);
    // A fresh checker per case, so no history from an earlier case counts toward this one.
    EXPECT_EQ(fieldcheck().afterframe(*field), c.expected) << c.name;
  }
}

TEST_F(Check, StuckGamesAreNoticed) {
  // A field that is never stepped never gets a pair.
  fieldcheck check(50);
  for (int frame = 0; frame < 50; ++frame) ASSERT_EQ(check.afterframe(*field), "");
  EXPECT_EQ(check.afterframe(*field), "no new pair in 50 frames");

  // A pair that keeps falling and never lands.
  fieldcheck falling(50);
  // The pair is made active by hand and never moves, since the field is never stepped.
  f->edit()->pair.setpos(3, 10);
  f->edit()->pairactive = true;
  for (int frame = 0; frame < 50; ++frame) ASSERT_EQ(falling.afterframe(*field), "");
  EXPECT_EQ(falling.afterframe(*field), "the pair has not landed in 50 frames");

  // Pairs that come and go keep the game alive.
  fieldcheck alive(50);
  for (int frame = 0; frame < 200; ++frame) {
    // The pair is on for 20 frames and off for 20, so neither quiet spell ever nears 50 frames in
    // 200.
    f->edit()->pairactive = frame % 40 < 20;
    ASSERT_EQ(alive.afterframe(*field), "") << frame;
  }
}

}  // namespace
