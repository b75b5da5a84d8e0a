// The older ink display: the step that each level reaches in series of thirteen and nine
// pictures, the picture of an unknown level, the cartridge classes, the bindings by ink style,
// and tanks on a dialog that load the chosen picture.
#include <gtest/gtest.h>

#include <memory>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "utilities/older_ink_display.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;

// The probe opens up the current picture, the first picture of the series and the region. Without
// a region no point is in the shape, so InShape also shows that a picture was loaded.
class ProbeTank : public InkTank {
 public:
  int Picture() const { return m_nCurrentBmp; }
  int First() const { return m_nFirstBmp; }
  bool InShape(CPoint p) const { return m_hRgnUp && ::PtInRegion(m_hRgnUp, p.x, p.y); }
};

class ProbeDisplay : public InkDisplay {
 public:
  int Count() const { return m_nTankCount; }
};

// The step of each percent, from the first percent that reaches it.
struct Step {
  // A step holds from its first percent until the one before the next entry, or until 100 for the
  // last.
  int from, step;
};

// One tank goes through every percent from 0 to 100, so each level is also set on top of the
// previous one. The difference of Picture() and First() makes the table independent of the picture
// numbers.
void ExpectSteps(InkTank::InkColor color, InkTank::BmpType set, const std::vector<Step>& steps) {
  ProbeTank tank;
  tank.SetBmpType(set);
  tank.SetColor(color);
  for (size_t i = 0; i < steps.size(); ++i) {
    // In the black series step 2 starts at 13 and step 3 at 21, so 13 to 20 are checked for step
    // 2.
    const int to = i + 1 < steps.size() ? steps[i + 1].from - 1 : 100;
    for (int p = steps[i].from; p <= to; ++p) {
      tank.SetInkPercent(p);
      EXPECT_EQ(tank.Picture() - tank.First(), steps[i].step) << "percent " << p;
    }
  }
}

TEST(OlderInkTankTest, AThirteenPictureSeriesStepsByItsLength) {
  // The table matches percent * 12 / 100 rounded to the nearest step: 12 gives 1.44 and stays at
  // 1, 13 gives 1.56 and moves to 2. Only 0 shows the empty picture; 1 would round to 0 but
  // already gives step 1.
  ExpectSteps(InkTank::kBlack, InkTank::kSet1,
              {{0, 0},
               {1, 1},
               {13, 2},
               {21, 3},
               {30, 4},
               {38, 5},
               {46, 6},
               {55, 7},
               {63, 8},
               {71, 9},
               {80, 10},
               {88, 11},
               {96, 12}});
}

TEST(OlderInkTankTest, ANinePictureSeriesStepsByItsLength) {
  // With nine pictures there are eight steps: 18 gives 1.44 and stays at 1, 19 gives 1.52 and
  // moves to 2. The exception for 1 percent holds here too.
  ExpectSteps(InkTank::kInk1, InkTank::kSet1,
              {{0, 0}, {1, 1}, {19, 2}, {32, 3}, {44, 4}, {57, 5}, {69, 6}, {82, 7}, {94, 8}});
}

TEST(OlderInkTankTest, AnUnknownLevelShowsThePictureBelowTheSeries) {
  const struct {
    InkTank::InkColor color;
    InkTank::BmpType set;
    int picture;
  } cases[] = {
      {InkTank::kBlack, InkTank::kSet1, 190}, {InkTank::kColour, InkTank::kSet1, 220},
      {InkTank::kPhoto, InkTank::kSet1, 270}, {InkTank::kNoCartridge, InkTank::kSet1, 250},
      {InkTank::kBlack, InkTank::kSet0, 380}, {InkTank::kColour, InkTank::kSet0, 365},
  };
  for (const auto& c : cases)
    for (int level : {-1, 101, 255}) {
      // The levels just outside 0 to 100 and the far 255 all count as unknown. For black in the
      // first set that is 190, one below the 191 where its series starts.
      ProbeTank tank;
      tank.SetBmpType(c.set);
      tank.SetColor(c.color);
      tank.SetInkPercent(level);
      EXPECT_EQ(tank.Picture(), c.picture) << c.color << " at " << level;
    }
}

TEST(OlderInkTankTest, AColourBeyondTheKnownOnesKeepsTheSeries) {
  ProbeTank tank;
  tank.SetColor(InkTank::kPhoto);
  for (int colour : {7, -1, 1000}) {
    tank.SetColor(static_cast<InkTank::InkColor>(colour));
    // Level 0 shows the first picture of the series, so the picture number tells which series is
    // in use.
    tank.SetInkPercent(0);
    EXPECT_EQ(tank.Picture(), 271) << colour;
  }
  // Nor does a bitmap set beyond the two.
  tank.SetBmpType(static_cast<InkTank::BmpType>(5));
  // Black is a known colour, but with a set that doesn't exist the choice finds no series, and the
  // photo series from before stays.
  tank.SetColor(InkTank::kBlack);
  tank.SetInkPercent(0);
  EXPECT_EQ(tank.Picture(), 271);
}

// The seven levels all differ, so a level shown by a tank can be traced to its field. Physical and
// logical cartridge numbers are kept equal.
INKINFO Record(DWORD style, DWORD log1, DWORD log2) {
  INKINFO r{};
  r.InkStyle = style;
  r.iLogCartID1 = log1;
  r.iLogCartID2 = log2;
  r.iPhysCartID1 = log1;
  r.iPhysCartID2 = log2;
  r.InkPercent1 = 40;
  r.InkPercent2 = 70, r.InkPercent3 = 30, r.InkPercent4 = 50;
  r.InkPercent5 = 90, r.InkPercent6 = 80, r.InkPercent7 = 60;
  return r;
}

TEST(OlderInkDisplayTest, CartridgesAreClassedAndTheirLevelsShown) {
  const struct {
    DWORD log1, log2;
    int first0, first1;
    int percent0, percent1;
  } cases[] = {
      // Black and colour; the colour's level is the lowest of its three.
      {0x10, 0x50, 191, 221, 40, 30},
      {0x10, 0x52, 191, 221, 40, 30},
      // Photo and colour.
      {0x70, 0x50, 271, 221, 60, 30},
      // A missing or unknown cartridge is black; the missing second makes the first unknown.
      {0x20, 0x20, 191, 191, -1, -1},
      {0x99, 0x33, 191, 191, 40, 40},
  };
  for (const auto& c : cases) {
    INKINFO r = Record(2, c.log1, c.log2);
    ProbeDisplay display;
    ProbeTank tanks[2];
    // The record is set before the tanks are bound, because the binding chooses series and levels
    // from it.
    display.SetInkInfo(&r);
    display.InitializeInkTanks(&tanks[0], InkTank::kSet1, &tanks[1], InkTank::kSet1);
    EXPECT_EQ(tanks[0].First(), c.first0) << std::hex << c.log1;
    EXPECT_EQ(tanks[1].First(), c.first1) << std::hex << c.log2;
    // The expected pictures come from tanks set by hand, so this test checks only which colour and
    // level were chosen; the steps themselves are covered by the tables above.
    ProbeTank expected[2];
    expected[0].SetColor(c.first0 == 191   ? InkTank::kBlack
                         : c.first0 == 271 ? InkTank::kPhoto
                                           : InkTank::kColour);
    expected[0].SetInkPercent(c.percent0);
    expected[1].SetColor(c.first1 == 191 ? InkTank::kBlack : InkTank::kColour);
    expected[1].SetInkPercent(c.percent1);
    EXPECT_EQ(tanks[0].Picture(), expected[0].Picture()) << std::hex << c.log1;
    EXPECT_EQ(tanks[1].Picture(), expected[1].Picture()) << std::hex << c.log2;
  }
}

TEST(OlderInkDisplayTest, TheTwoTankBindingGivesTwoTanksForEveryStyle) {
  // The list includes 0 and 9, so a style with no meaning to the four-tank binding or beyond the
  // usual ones still gets two tanks.
  for (DWORD style : {0u, 1u, 2u, 3u, 4u, 9u}) {
    INKINFO r = Record(style, 0x10, 0x50);
    ProbeDisplay display;
    ProbeTank tanks[2];
    display.SetInkInfo(&r);
    display.InitializeInkTanks(&tanks[0], InkTank::kSet1, &tanks[1], InkTank::kSet1);
    EXPECT_EQ(display.Count(), 2) << style;
    EXPECT_EQ(tanks[1].First(), 221) << style;
  }
}

TEST(OlderInkDisplayTest, TheFourTankBindingCountsByStyle) {
  // Only style 1 uses all four tanks. Styles 2 and 4 use two, and the remaining listed ones fall
  // back to a single tank.
  const struct {
    DWORD style;
    int count;
  } cases[] = {{1, 4}, {2, 2}, {4, 2}, {3, 1}, {0, 1}};
  for (const auto& c : cases) {
    INKINFO r = Record(c.style, 0x10, 0x50);
    ProbeDisplay display;
    ProbeTank tanks[4];
    display.SetInkInfo(&r);
    display.InitializeInkTanks(&tanks[0], InkTank::kSet1, &tanks[1], InkTank::kSet1, &tanks[2],
                               InkTank::kSet1, &tanks[3], InkTank::kSet1);
    EXPECT_EQ(display.Count(), c.count) << c.style;
  }
  // Four separate inks: black, then the three single colours with their own levels.
  INKINFO r = Record(1, 0x10, 0x50);
  ProbeDisplay display;
  ProbeTank tanks[4];
  display.SetInkInfo(&r);
  display.InitializeInkTanks(&tanks[0], InkTank::kSet1, &tanks[1], InkTank::kSet1, &tanks[2],
                             InkTank::kSet1, &tanks[3], InkTank::kSet1);
  EXPECT_EQ(tanks[0].First(), 191);
  // The single colours start at three different picture numbers, so tanks bound in the wrong order
  // would be noticed.
  EXPECT_EQ(tanks[1].First(), 134);
  EXPECT_EQ(tanks[2].First(), 151);
  EXPECT_EQ(tanks[3].First(), 166);
  // 70 * 8 / 100 is 5.6, which rounds to step 6.
  EXPECT_EQ(tanks[1].Picture(), 134 + 6);  // 70 % of eight steps
}

class OlderInkDialogTest : public ControlsTest {};

TEST_F(OlderInkDialogTest, TanksOnADialogLoadTheirPicturesAndHideTheUnused) {
  InkDisplay display;
  ProbeTank tanks[4];
  INKINFO r = Record(2, 0x10, 0x50);
  // The tanks and the record are captured by reference, so they are declared before the dialog and
  // outlive it.
  auto dialog = std::make_unique<ControlsDialog>(nullptr, [&](ControlsDialog* d) {
    const UINT ids[4] = {IDC_TANK0, IDC_TANK1, IDC_TANK2, IDC_TANK3};
    // The tanks are attached to their windows before the binding, which then can load pictures
    // into them and hide those it doesn't use.
    for (int i = 0; i < 4; ++i) tanks[i].SubclassDlgItem(ids[i], d);
    display.SetInkInfo(&r);
    display.InitializeInkTanks(&tanks[0], InkTank::kSet1, &tanks[1], InkTank::kSet1, &tanks[2],
                               InkTank::kSet1, &tanks[3], InkTank::kSet1);
  });
  ASSERT_TRUE(dialog->Open(IDD_INK_TANKS));
  dialog->Paint();
  EXPECT_TRUE(tanks[0].IsWindowVisible());
  EXPECT_TRUE(tanks[1].IsWindowVisible());
  // Style 2 needs two tanks, so the other two of the four bound ones must disappear.
  EXPECT_FALSE(tanks[2].IsWindowVisible());
  EXPECT_FALSE(tanks[3].IsWindowVisible());
  // The loaded picture, stretched to the tank, gives it its shape.
  CRect client;
  tanks[0].GetClientRect(&client);
  EXPECT_TRUE(tanks[0].InShape(client.CenterPoint()));
  EXPECT_TRUE(tanks[1].InShape(client.CenterPoint()));
  r.InkPercent1 = 10;
  display.UpdateInkLevels(&r);
  // The new level reaches the tank without a new binding: 10 * 12 / 100 is 1.2, so the black
  // series shows step 1.
  EXPECT_EQ(tanks[0].Picture(), 191 + 1);
  // The dialog is destroyed while the display and the tanks still exist, and the idle run takes
  // the last messages before they go.
  dialog.reset();
  platform::ui::RunUntilIdle();
}

}  // namespace
