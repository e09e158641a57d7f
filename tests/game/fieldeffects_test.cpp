// What a well shows for each event of its rules: presets, pixels, times, colours and delays, at two places.
#include "game/fieldeffects.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/fieldrules.h"
#include "services/kx_random.h"
#include "support/fieldaccess.h"

namespace {

// The one-player screen's place, and one moved right and down with half-size cells and its panel
// beside it: the dial half size with its centre at 740, 80.
const fieldplace home;
// Fields are left, top and cell size. 16 is half the default 32, so every offset inside the well
// is halved.
const fieldplace moved{421, 60, 16, fieldpanel{.dialx = 740, .dialy = 80, .dialsize = 48}};

// Flattens an effect to preset@x,y/duration/colour/delay, so a whole effect compares in one check
// and a failure prints every field.
std::string shown(const fieldeffect& e) {
  return std::string(e.preset) + "@" + std::to_string(e.x) + "," + std::to_string(e.y) + "/" +
         std::to_string(e.duration) + "/" + std::to_string(e.color) + "/" + std::to_string(e.delay);
}

std::string shown(const fieldcaption& c) {
  return std::to_string(static_cast<int>(c.style)) + ":" + c.words + "=" + std::to_string(c.value) + "@" +
         std::to_string(c.x) + "," + std::to_string(c.y);
}

// Row 0 is the bottom, so its top lies FH − 1 cells below FIELDY. A centre is half a cell in: 21 +
// 17·32 + 16 for column 17.
TEST(FieldPlace, DefaultIsTheOnePlayerScreen) {
  EXPECT_EQ(home.cellleft(0), FIELDX);
  EXPECT_EQ(home.celltop(FH - 1), FIELDY);
  EXPECT_EQ(home.celltop(0), FIELDY + CELLSIZE * (FH - 1));
  EXPECT_EQ(home.cellcentrex(17), 21 + 17 * 32 + 16);
  EXPECT_EQ(home.cellcentrey(0), 556);
  EXPECT_FLOAT_EQ(home.scaled(15.07f), 15.07f);
  // The danger tint covers the background's painted well.
  EXPECT_EQ(home.tintx(), 19);
  EXPECT_EQ(home.tinty(), 29);
  EXPECT_EQ(home.tintw(), 579);
  EXPECT_EQ(home.tinth(), 542);
}

// Cell offsets scale with the cell size, but the tint's margins do not. Its width is 18 cells + 3
// and its height 17 cells − 2 at both sizes (579 and 542 at 32, 291 and 270 at 16). Here it starts
// 2 left of and 1 below the corner 421, 60.
TEST(FieldPlace, MovedAndScaledWell) {
  EXPECT_EQ(moved.cellleft(3), 421 + 48);
  EXPECT_EQ(moved.celltop(0), 60 + 16 * 16);
  EXPECT_EQ(moved.cellcentrey(16), 68);
  EXPECT_FLOAT_EQ(moved.scaled(10.0f), 5.0f);
  EXPECT_EQ(moved.placex(FIELDX), 421);
  EXPECT_EQ(moved.placey(FIELDY + 64), 92);
  EXPECT_EQ(moved.tintx(), 419);
  EXPECT_EQ(moved.tinty(), 61);
  EXPECT_EQ(moved.tintw(), 18 * 16 + 3);
  EXPECT_EQ(moved.tinth(), 17 * 16 - 2);
}

// Effects sit at the cell's centre. For (2, 0) that is 21 + 64 + 16 = 101, 556 at home and 421 +
// 32 + 8 = 461, 60 + 256 + 8 = 324 when moved. The colour is the event's, except that a zombie's
// is 0.
TEST(FieldEffects, EachCellChangeAtBothPlaces) {
  struct Case {
    cellevent event;
    const char* athome;
    const char* atmoved;
  };
  const Case cases[] = {
      {{cellchange::burst, 2, 0, RED}, "gfx/blobexplode.prt@101,556/100/1/0", "gfx/blobexplode.prt@461,324/100/1/0"},
      {{cellchange::dyed, 3, 5, YELLOW}, "gfx/colortouni.prt@133,396/100/2/0", "gfx/colortouni.prt@477,244/100/2/0"},
      {{cellchange::zombie, 17, 16, ZOMBIE},
       "gfx/zombieexplode.prt@581,44/100/0/0",
       "gfx/zombieexplode.prt@701,68/100/0/0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(fieldeffects(home).effectof(c.event)), c.athome);
    EXPECT_EQ(shown(fieldeffects(moved).effectof(c.event)), c.atmoved);
  }
}

// Every burnt effect takes its delay from the effects stream as rand() % VARWAITL, in call order,
// whichever place asks. The delay is then zeroed so the rest compares as a fixed string.
TEST(FieldEffects, BurntBlobsWaitADelayFromTheEffectsStream) {
  kx_random::effects().seed(5);
  kx_random expected(5);
  std::set<int> delays;
  for (int i = 0; i < 40; ++i) {
    const bool athome = i % 2 == 0;
    fieldeffect e = fieldeffects(athome ? home : moved).effectof({cellchange::burnt, 0, 1, BLUE});
    EXPECT_EQ(e.delay, expected.rand() % VARWAITL) << i;
    delays.insert(e.delay);
    e.delay = 0;
    EXPECT_EQ(shown(e), athome ? "gfx/blobexplode.prt@37,524/100/3/0" : "gfx/blobexplode.prt@429,308/100/3/0");
  }
  EXPECT_GT(delays.size(), 10u) << "a fireball's blobs go off one after another";
}

// Specials run 250. A level-1 fireball is one effect at its cell. Level 2 adds one a cell
// down-left and one up-right before it: (4, 2) and (6, 4) for a fireball at (5, 3).
TEST(FieldEffects, EachSpecialAtBothPlaces) {
  struct Case {
    specialevent event;
    std::vector<std::string> athome;
    std::vector<std::string> atmoved;
  };
  const Case cases[] = {
      {{specialkind::fireball, 1, 5, 3}, {"gfx/fireball.prt@197,460/250/0/0"}, {"gfx/fireball.prt@509,276/250/0/0"}},
      {{specialkind::fireball, 2, 5, 3},
       {"gfx/fireball.prt@165,492/250/0/0", "gfx/fireball.prt@229,428/250/0/0", "gfx/fireball.prt@197,460/250/0/0"},
       {"gfx/fireball.prt@493,292/250/0/0", "gfx/fireball.prt@525,260/250/0/0", "gfx/fireball.prt@509,276/250/0/0"}},
      // The second frost settles on the speed dial, wherever the well's panel puts it: a quarter
      // of the dial's size below its centre.
      {{specialkind::icing, 1, 5, 3},
       {"gfx/icing.prt@197,460/250/0/0", "gfx/icing.prt@700,100/250/0/0"},
       {"gfx/icing.prt@509,276/250/0/0", "gfx/icing.prt@740,92/250/0/0"}},
      {{specialkind::icing, 2, 5, 3},
       {"gfx/icing.prt@197,460/250/0/0", "gfx/icing.prt@700,100/250/0/0"},
       {"gfx/icing.prt@509,276/250/0/0", "gfx/icing.prt@740,92/250/0/0"}},
      // A zombie kill covers the whole well, wherever its combo was.
      {{specialkind::zombiekill, 1, 5, 3},
       {"gfx/zombiekill.prt@300,150/250/0/0"},
       {"gfx/zombiekill.prt@560,121/250/0/0"}},
      {{specialkind::zombiekill, 2, 12, 9},
       {"gfx/zombiekill.prt@300,150/250/0/0"},
       {"gfx/zombiekill.prt@560,121/250/0/0"}},
  };
  for (const Case& c : cases) {
    for (const bool athome : {true, false}) {
      std::vector<std::string> got;
      for (const fieldeffect& e : fieldeffects(athome ? home : moved).effectsof(c.event)) got.push_back(shown(e));
      EXPECT_EQ(got, athome ? c.athome : c.atmoved) << static_cast<int>(c.event.kind) << " level " << c.event.level;
    }
  }
}

// Points appear at their cell's centre, and level and panic messages at one fixed point per place.
// The moved points are the home ones with their offset from the well's corner halved; x 200
// becomes 421 + 179 / 2, shown as 510.
TEST(FieldEffects, PointsAndMessagesAtBothPlaces) {
  struct Case {
    // A function per case, so the same caption request can be made of the home and the moved
    // effects.
    fieldcaption (*make)(const fieldeffects&);
    fieldcaption athome;
    fieldcaption atmoved;
  };
  const Case cases[] = {
      {[](const fieldeffects& l) {
         return l.captionof(pointsevent{2, 0, 57});
       },
       {fieldtext::points, "57", 57, 101, 556},
       {fieldtext::points, "57", 57, 461, 324}},
      {[](const fieldeffects& l) {
         return l.captionof(messageevent{fieldmessage::level, 5});
       },
       {fieldtext::level, "Level: 5", 5, 200, 550},
       {fieldtext::level, "Level: 5", 5, 510, 321}},
      {[](const fieldeffects& l) {
         return l.captionof(messageevent{fieldmessage::panic, 0});
       },
       {fieldtext::panic, "PANIC !!", 0, 200, 550},
       {fieldtext::panic, "PANIC !!", 0, 510, 321}},
      {[](const fieldeffects& l) {
         return l.captionof(messageevent{fieldmessage::speedswitch, 0});
       },
       {fieldtext::speedswitch, "Switch !!", 0, 200, 50},
       {fieldtext::speedswitch, "Switch !!", 0, 510, 71}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(c.make(fieldeffects(home))), shown(c.athome));
    EXPECT_EQ(shown(c.make(fieldeffects(moved))), shown(c.atmoved));
  }
}

// What the game would start for each event a field reports.
struct Shown : fieldobserver {
  fieldeffects looks;
  std::vector<fieldeffect> effects;
  // A cell event makes one effect and a special any number; all are kept in report order for the
  // delay check below.
  void cell(const cellevent& e) override { effects.push_back(looks.effectof(e)); }
  void special(const specialevent& e) override {
    for (const fieldeffect& shown : looks.effectsof(e)) effects.push_back(shown);
  }
};

// The delays are the presentation's: a fireball draws nothing from the rules'
// stream, so a game plays on the same whatever its effects look like.
TEST(FieldEffects, AFireballsDelaysLeaveTheRulesStreamAlone) {
  struct Case {
    int level;
    int burnt;  // blobs burnt with an effect: its row, then its column's rest
  };
  for (const Case& c : {Case{1, FW + 10 - 1}, Case{2, FW + 10 - 3}}) {
    fieldrules field;
    fieldaccess f(field);
    // Ten full rows of zombies, so every cell the fireball reaches holds a blob to burn.
    f.layout(std::vector<std::string>(10, std::string(FW, 'Z')));
    Shown seen;
    field.setobserver(&seen);
    kx_random::rules().seed(21);
    kx_random::effects().seed(4);
    f.fireball(5, 3, c.level);
    // The rules value drawn after the fireball must equal the first value after reseeding, which
    // shows the fireball took nothing from the rules stream.
    const int after = kx_random::rules().rand();
    kx_random::rules().seed(21);
    EXPECT_EQ(after, kx_random::rules().rand()) << "level " << c.level;

    // Replays the effects stream from the same seed; burnt blobs must take its values in the order
    // the field reports them.
    kx_random expected(4);
    int burnt = 0;
    for (const fieldeffect& e : seen.effects) {
      // Only burnt blobs count. The fireball's own effects use another preset, with delay 0 in the
      // cases above.
      if (std::string(e.preset) != "gfx/blobexplode.prt") continue;
      EXPECT_EQ(e.delay, expected.rand() % VARWAITL);
      ++burnt;
    }
    EXPECT_EQ(burnt, c.burnt) << "level " << c.level;
    // seen is declared after field and so is destroyed first; the field is told to drop it
    // beforehand.
    field.setobserver(nullptr);
  }
}

}  // namespace
