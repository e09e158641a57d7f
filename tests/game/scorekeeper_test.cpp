// Points and levels after each field step, for play and for the tutorial, on fields set up by hand.
#include "game/scorekeeper.h"

#include <gtest/gtest.h>

#include "support/fieldfixture.h"

namespace {

using Score = FieldFixture;

TEST_F(Score, StepPointsUseTheLevelAndTheMultiplier) {
  struct Case {
    int cleared, level, mult, points;
    bool scored;
  };
  const Case cases[] = {
      {4, 3, 6, 42, true},     // (4 + 3) * 6
      {9, 1, 3, 30, true},     // a red group of four with its bonus of 5
      {20, 1, 12, 252, true},  // a special's bonus counts like blobs
      {0, 5, 9, 0, false},     // a multiplier alone scores nothing
  };
  for (const Case& c : cases) {
    fresh();
    scorekeeper score;
    // Bring the score to the wanted level through real level-ups.
    while (score.getlevel() < c.level) {
      f->edit()->blobs = score.getnextlevel();
      score.afterstep(*field, 0);
    }
    const int before = score.getpoints();
    f->edit()->mult = c.mult;
    EXPECT_EQ(score.afterstep(*field, c.cleared), c.scored) << c.cleared;
    EXPECT_EQ(score.getpoints() - before, c.points) << c.cleared << " at level " << c.level;
  }
}

TEST_F(Score, GameLevelsRaiseTheFieldAndThrowZombies) {
  struct Step {
    int blobs, level, points, nextlevel, zombies;
  };
  // One after the other on the same game: the level follows the field's cleared blobs.
  const Step steps[] = {{8, 1, 0, 9, 0}, {9, 2, 20, 25, 8}, {25, 3, 50, 49, 20}};
  scorekeeper score;
  for (const Step& s : steps) {
    f->edit()->blobs = s.blobs;
    score.afterstep(*field, 0);
    EXPECT_EQ(score.getlevel(), s.level) << s.blobs;
    EXPECT_EQ(score.getpoints(), s.points) << s.blobs;
    EXPECT_EQ(score.getnextlevel(), s.nextlevel) << s.blobs;
    EXPECT_EQ(field->getlevel(), s.level) << s.blobs;
    EXPECT_EQ(field->getzombies(), s.zombies) << s.blobs;
  }
}

TEST_F(Score, ScoringComesBeforeTheLevelUp) {
  // The step's points count at the old level; the level bonus at the new one.
  scorekeeper score;
  f->edit()->blobs = 9;
  f->edit()->mult = 3;
  EXPECT_TRUE(score.afterstep(*field, 4));
  EXPECT_EQ(score.getpoints(), (4 + 1) * 3 + 20);
}

TEST_F(Score, OneLevelPerFrameWhenTwoThresholdsPass) {
  scorekeeper score;
  f->edit()->blobs = 30;  // past 9 and 25
  score.afterstep(*field, 0);
  EXPECT_EQ(score.getlevel(), 2);
  score.afterstep(*field, 0);
  EXPECT_EQ(score.getlevel(), 3);
  score.afterstep(*field, 0);
  EXPECT_EQ(score.getlevel(), 3);
  EXPECT_EQ(field->getlevel(), 3);
}

TEST_F(Score, LevelUpComesBeforeTheZombies) {
  // At the new level 16 the field adds five zombies of its own to the 64 asked for.
  scorekeeper score;
  while (score.getlevel() < 15) {
    f->edit()->blobs = score.getnextlevel();
    score.afterstep(*field, 0);
  }
  const int queued = field->getzombies();
  f->edit()->blobs = score.getnextlevel();
  score.afterstep(*field, 0);
  EXPECT_EQ(field->getlevel(), 16);
  EXPECT_EQ(field->getzombies() - queued, 69);
}

TEST_F(Score, TutorialVariantKeepsTheFieldLevel) {
  scorekeeper score(scorekeeper::variant::tutorial);
  f->edit()->blobs = 9;
  score.afterstep(*field, 0);
  EXPECT_EQ(score.getlevel(), 2);
  EXPECT_EQ(score.getpoints(), 20);
  EXPECT_EQ(score.getnextlevel(), 9 + 7 * 2);
  EXPECT_EQ(field->getzombies(), 10);
  EXPECT_EQ(field->getlevel(), 1);

  f->edit()->blobs = 23;
  score.afterstep(*field, 0);
  EXPECT_EQ(score.getlevel(), 3);
  EXPECT_EQ(score.getnextlevel(), 23 + 7 * 3);
  EXPECT_EQ(field->getzombies(), 10 + 15);
}

TEST_F(Score, ResetStartsANewGame) {
  scorekeeper score;
  f->edit()->blobs = 9;
  f->edit()->mult = 3;
  score.afterstep(*field, 5);
  score.reset();
  EXPECT_EQ(score.getpoints(), 0);
  EXPECT_EQ(score.getlevel(), 1);
  EXPECT_EQ(score.getnextlevel(), 9);
}

}  // namespace
