// Rule faults met while soaking the field with the headless driver, each kept as a case that must not come back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fieldrules.h"
#include "support/fieldfixture.h"

namespace {

using FieldSoak = FieldFixture;

// A pair that lands sideways on the floor leaves its second blob loose in
// row 0 until the next gravity pass; while an effect runs that pass waits.
// A level-up in that window raised the floor under the loose blob, and the
// new zombie in row 0 stayed loose too: it then fell onto the raised blob,
// which was lost, and left a hole under a stack that counted it.
TEST_F(FieldSoak, RisingFloorUnderALooseBlobKeepsBoth) {
  f->layout({"YY"});
  f->edit()->pair.setpos(2, 1);  // first blob at (2, 0), second at (3, 0)
  f->edit()->pair.setcolor1(RED);
  f->edit()->pair.setcolor2(BLUE);
  f->edit()->pairactive = true;
  f->fall();
  ASSERT_TRUE(f->cell(3, 0).isfloating());

  f->edit()->level = 6;
  field->levelup();  // to 7: one rising floor
  f->settle();

  EXPECT_EQ(f->picture(3, 4), (std::vector<std::string>{"....", "YYRB", "ZZZZ"}));
  for (int x = 0; x < 4; ++x) EXPECT_EQ(field->height(x), 2) << x;
  EXPECT_FALSE(f->cell(3, 0).isfloating());
}

}  // namespace
