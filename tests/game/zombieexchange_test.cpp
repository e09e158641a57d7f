// The versus zombie exchange: the table of zombies sent, cancelling, and release at rest a row at a time.
#include "game/zombieexchange.h"

#include <gtest/gtest.h>

namespace {

struct TableCase {
  int blobs;
  int chain;
  int zombies;
};

TEST(ZombieExchange, SendsByBlobsAndChain) {
  const TableCase cases[] = {
      {4, 1, 0},                                       // a lone group of four
      {5, 1, 1},   {6, 1, 1},  {7, 1, 2},  {9, 1, 3},  // a red group of four, its bonus counting
      {8, 1, 2},                                       // two groups of four at once
      {24, 1, 10},                                     // a group and a special's bonus
      {4, 2, 3},   {4, 3, 9},  {4, 4, 18}, {4, 5, 30}, {4, 6, 45},
      {4, 7, 63},  {6, 3, 10}, {0, 1, 0},  {0, 0, 0},  // nothing cleared sends nothing
  };
  for (const TableCase& c : cases) {
    EXPECT_EQ(zombieexchange::zombiesfor(c.blobs, c.chain), c.zombies) << c.blobs << " blobs at chain " << c.chain;
  }
}

TEST(ZombieExchange, ALongCascadeSendsAScreenful) {
  int six = 0, seven = 0;
  for (int chain = 1; chain <= 7; ++chain) {
    const int n = zombieexchange::zombiesfor(4, chain);
    if (chain <= 6) six += n;
    seven += n;
  }
  EXPECT_GT(six, 100);
  EXPECT_GT(seven, 150);
  EXPECT_LT(zombieexchange::zombiesfor(6, 1), 3);
}

struct CancelCase {
  const char* name;
  int waitingforsender;
  int sent;  // blobs of four at this chain
  int chain;
  int leftforsender;
  int toother;
};

TEST(ZombieExchange, SendingCancelsWhatWaitsForTheSenderFirst) {
  const CancelCase cases[] = {
      {"nothing waiting", 0, 4, 3, 0, 9},
      {"partly cancelled", 5, 4, 3, 0, 4},
      {"exactly cancelled", 9, 4, 3, 0, 0},
      {"more waiting than sent", 20, 4, 3, 11, 0},
      {"nothing sent cancels nothing", 7, 4, 1, 7, 0},
  };
  for (const CancelCase& c : cases) {
    zombieexchange x;
    // Side 1 sends first, so that zombies wait for side 0.
    if (c.waitingforsender > 0) {
      x.clearing(1, 3 + 2 * c.waitingforsender, 1);
      ASSERT_EQ(x.waiting(0), c.waitingforsender) << c.name;
    }
    const int before = x.waiting(1);
    EXPECT_EQ(x.clearing(0, c.sent, c.chain), zombieexchange::zombiesfor(c.sent, c.chain)) << c.name;
    EXPECT_EQ(x.waiting(0), c.leftforsender) << c.name;
    EXPECT_EQ(x.waiting(1) - before, c.toother) << c.name;
    EXPECT_EQ(x.cancelled(0), c.waitingforsender - c.leftforsender) << c.name;
  }
}

TEST(ZombieExchange, ReleasesOnlyAtRestARowAtATimeWithAPairBetween) {
  zombieexchange x;
  x.clearing(0, 4, 5);  // 30 zombies wait for side 1
  ASSERT_EQ(x.waiting(1), 30);
  EXPECT_EQ(x.release(1, false), 0);  // its pair falls, or its well settles
  EXPECT_EQ(x.release(0, true), 0);   // nothing waits for the sender
  EXPECT_EQ(x.waiting(1), 30);
  EXPECT_EQ(x.release(1, true), ZOMBIEDROP);
  EXPECT_EQ(x.waiting(1), 30 - ZOMBIEDROP);
  EXPECT_EQ(x.release(1, false), 0);  // the zombies fall
  EXPECT_EQ(x.release(1, true), 0);   // at rest again: the next pair comes first
  EXPECT_EQ(x.release(1, false), 0);  // it falls
  EXPECT_EQ(x.release(1, true), 30 - ZOMBIEDROP);
  EXPECT_EQ(x.release(1, false), 0);
  EXPECT_EQ(x.release(1, true), 0);
  EXPECT_EQ(x.release(1, true), 0);
  EXPECT_EQ(x.sent(0), 30);
  EXPECT_EQ(x.received(1), 30);
  EXPECT_EQ(x.received(0), 0);
}

TEST(ZombieExchange, ZombiesReleasedCannotBeCancelled) {
  zombieexchange x;
  x.clearing(0, 4, 3);  // 9 for side 1
  EXPECT_EQ(x.release(1, true), 9);
  x.clearing(1, 4, 3);  // side 1 answers: nothing waits for it any more
  EXPECT_EQ(x.cancelled(1), 0);
  EXPECT_EQ(x.waiting(0), 9);
}

}  // namespace
