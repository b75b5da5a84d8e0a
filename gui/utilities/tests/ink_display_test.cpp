// The ink display model: the cartridge classification and the record's ids, the combined
// level, the picture of each level, the layouts of the binding forms and what DrawTanks shows,
// the reorder program's command lines and the ink-management option.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "platform/machine.h"
#include "platform/records/launch_record.h"
#include "utilities/ink_display.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;
using controls_testing::PixelOf;
using controls_testing::UsageMachine;
using Display = CGUIInkDisplay;
using Tank = CGUIInkTank;

// Opens the tank's inherited members to the tests and adds no state. SetPercent changes the number
// alone; the picture follows only after SetBmpForInkLevel.
class ProbeTank : public CGUIInkTank {
 public:
  void SetPercent(int percent) { m_iInkPercent = percent; }
  UINT Current() const { return m_iCurrentBmpID; }
  int Percent() const { return m_iInkPercent; }
  int First() const { return m_iFirstBmpID; }
  int Last() const { return m_iLastBmpID; }
};

// The flags of the classification, in the order of the tests below.
struct Classified {
  int id;
  // Each flag is the exact 0 or 1 the matching test returns. Several can be set at once: 0x81 is
  // cmy, altcmy, low and valid.
  int black, cmy, altcmy, kcm, low, high, generic, missing, invalid, valid;
  Tank::InkColor color;
};

TEST(InkDisplayIds, EveryIdIsClassifiedByTheTable) {
  // The 0x8x ids count as CMY too, but WhatIsIt gives them their own colour. 0x33 and 0x8E lie
  // close to known ids and still belong to no class, so the match is by exact id and not by range.
  // 0x20 and 0x10 are recognised as missing and invalid, yet neither is valid.
  const Classified table[] = {
      {0x30, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, Tank::INK_BLACK},
      {0x31, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, Tank::INK_BLACK},
      {0x32, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, Tank::INK_BLACK},
      {0x3F, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, Tank::INK_GENERIC_BLACK},
      {0x50, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, Tank::INK_CMY},
      {0x51, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, Tank::INK_CMY},
      {0x52, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, Tank::INK_CMY},
      {0x5F, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, Tank::INK_GENERIC_CMY},
      {0x70, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, Tank::INK_KCM},
      {0x71, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, Tank::INK_KCM},
      {0x72, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, Tank::INK_KCM},
      {0x7F, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, Tank::INK_GENERIC_KCM},
      {0x80, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, Tank::INK_ALTCMY},
      {0x81, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1, Tank::INK_ALTCMY},
      {0x82, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, Tank::INK_ALTCMY},
      {0x8F, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, Tank::INK_GENERIC_ALTCMY},
      {0x20, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, Tank::INK_MISSING},
      {0x10, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, Tank::INK_UNKNOWN},
      {0x33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Tank::INK_UNKNOWN},
      {0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Tank::INK_UNKNOWN},
      {0x8E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Tank::INK_UNKNOWN},
      {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Tank::INK_UNKNOWN},
  };
  Display d;
  for (const Classified& c : table) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(d.IsItBlack(c.id), c.black);
    EXPECT_EQ(d.IsItCMY(c.id), c.cmy);
    EXPECT_EQ(d.IsItALTCMY(c.id), c.altcmy);
    EXPECT_EQ(d.IsItKCM(c.id), c.kcm);
    EXPECT_EQ(d.IsItLowYield(c.id), c.low);
    EXPECT_EQ(d.IsItHighYield(c.id), c.high);
    EXPECT_EQ(d.IsItGeneric(c.id), c.generic);
    EXPECT_EQ(d.IsItMissing(c.id), c.missing);
    EXPECT_EQ(d.IsItInvalid(c.id), c.invalid);
    EXPECT_EQ(d.IsItValid(c.id), c.valid);
    EXPECT_EQ(d.WhatIsIt(c.id), c.color);
  }
}

// Each of the six places holds a different id, so a lookup that mixes up type or position returns
// a visibly wrong one.
INKINFO Record() {
  INKINFO r{};
  r.InkStyle = 2;
  r.iPhysCartID1 = 0x50, r.iPhysCartID2 = 0x30;
  r.iLogCartID1 = 0x80, r.iLogCartID2 = 0x71;
  r.iSavedCartID1 = 0x31, r.iSavedCartID2 = 0x52;
  return r;
}

TEST(InkDisplayIds, TheRecordsIdsFollowTypeAndPositionAndNothingElse) {
  INKINFO r = Record();
  Display d;
  EXPECT_EQ(d.GetCartID(Display::CART_LOGICAL, Display::CART_POSITION1), 0) << "no record yet";
  d.SetInkInfo(&r, nullptr);
  struct {
    // The last four rows go outside the three types or the two positions; these lookups give 0
    // instead of reading another field.
    int type, position, id;
  } const cases[] = {{0, 0, 0x50}, {0, 1, 0x30}, {1, 0, 0x80}, {1, 1, 0x71}, {2, 0, 0x31},
                     {2, 1, 0x52}, {3, 0, 0},    {-1, 1, 0},   {1, 2, 0},    {1, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << "," << c.position);
    const auto type = static_cast<Display::CartIDType>(c.type);
    const auto position = static_cast<Display::CartPosition>(c.position);
    EXPECT_EQ(d.GetCartID(type, position), c.id);
    // This shortcut holds because all six ids in Record() are valid ones; a stored 0x20 would be
    // non-zero and still not valid.
    EXPECT_EQ(d.IsItValid(type, position), c.id != 0);
    EXPECT_EQ(d.WhatIsIt(type, position), d.WhatIsIt(c.id));
  }
  EXPECT_EQ(d.IsItALTCMY(Display::CART_LOGICAL, Display::CART_POSITION1), 1);
  EXPECT_EQ(d.IsItKCM(Display::CART_LOGICAL, Display::CART_POSITION2), 1);
  // One KCM cartridge is enough: the logical pair is 0x80 and 0x71, while the physical pair, 0x50
  // and 0x30, has none.
  EXPECT_EQ(d.AreAnyKCM(Display::CART_LOGICAL), 1);
  EXPECT_EQ(d.AreAnyKCM(Display::CART_PHYSICAL), 0);
}

TEST(InkDisplayIds, WrongPlacesAndSwappedCartridges) {
  INKINFO r = Record();
  Display d;
  d.SetInkInfo(&r, nullptr);
  // Colour belongs in position 1, black or photo in position 2.
  EXPECT_EQ(d.IsItWrongPosition(Display::CART_PHYSICAL, Display::CART_POSITION1), 0);
  EXPECT_EQ(d.IsItWrongPosition(Display::CART_PHYSICAL, Display::CART_POSITION2), 0);
  EXPECT_EQ(d.AreTheySwapped(Display::CART_PHYSICAL), 0);
  // Saved: black low yield in 1, colour high yield in 2.
  EXPECT_EQ(d.IsItWrongPosition(Display::CART_SAVED, Display::CART_POSITION1), 1);
  EXPECT_EQ(d.IsItWrongPosition(Display::CART_SAVED, Display::CART_POSITION2), 1);
  EXPECT_EQ(d.AreTheySwapped(Display::CART_SAVED), 1);
  // The record is changed after SetInkInfo and the display sees it, so it reads the caller's
  // record, which must outlive its use. With position 2 now missing, the black cartridge in
  // position 1 alone does not make a swap.
  r.iSavedCartID2 = 0x20;
  EXPECT_EQ(d.AreTheySwapped(Display::CART_SAVED), 0);
  EXPECT_EQ(d.AreAnyMissing(Display::CART_SAVED), 1);
  EXPECT_EQ(d.AreAnyMissing(Display::CART_LOGICAL), 0);
}

TEST(InkDisplayIds, AlignmentAndChangeTestsReadEachPosition) {
  INKINFO r{};
  // The alignment field has three states: 0 for none, 1 for forced and 2 for optional.
  r.iCart1AlignRequired = 1, r.iCart2AlignRequired = 0;
  r.iChangedCartCount2 = 3;
  Display d;
  d.SetInkInfo(&r, nullptr);
  const auto p1 = Display::CART_POSITION1, p2 = Display::CART_POSITION2;
  const auto bad = static_cast<Display::CartPosition>(2);
  EXPECT_EQ(d.IsForceAlignSet(p1), 1);
  EXPECT_EQ(d.IsNoAlignSet(p2), 1);
  // A position outside the two answers 0 even to this negative question, so a 0 here does not
  // prove that an alignment is required.
  EXPECT_EQ(d.IsNoAlignSet(bad), 0);
  EXPECT_EQ(d.AnyNoAlignSet(), 1) << "one position without an alignment is enough";
  EXPECT_EQ(d.AnyForceAlignSet(), 1);
  EXPECT_EQ(d.AnyOptionalAlignSet(), 0);
  r.iCart2AlignRequired = 2;
  EXPECT_EQ(d.IsOptionalAlignSet(p2), 1);
  // The fields are now 1 and 2, so no position is left without an alignment.
  EXPECT_EQ(d.AnyNoAlignSet(), 0);
  EXPECT_EQ(d.IsChangeBitSet(p1), 0);
  // The field is a count, 3 here, but the test returns just 1 for any change.
  EXPECT_EQ(d.IsChangeBitSet(p2), 1);
  EXPECT_EQ(d.IsChangeBitSet(bad), 0);
  EXPECT_EQ(d.AnyChangeBitSet(), 1);
  // A null record is ignored; the call does not fall back on the record set earlier, whose count
  // stays 3.
  d.ResetCartChangeBit(nullptr);
  EXPECT_EQ(r.iChangedCartCount2, 3u);
  r.iChangedCartCount1 = 5;
  // Both counts are cleared in the record passed in, which here is also the one the display reads.
  d.ResetCartChangeBit(&r);
  EXPECT_EQ(r.iChangedCartCount1, 0u);
  EXPECT_EQ(r.iChangedCartCount2, 0u);
  EXPECT_EQ(d.AnyChangeBitSet(), 0);
}

TEST(InkDisplayLevels, TheCombinedLevelIsTheLowestUnlessOneIsAbove100) {
  // The order of the levels matters. The rows fit a running value, starting with the first level,
  // that each later one replaces when it is lower or above 100. For 40, 120, 60 the 120 replaces
  // 40 and then 60 replaces 120, giving 60 although 40 is the lowest. An unknown level of -1 wins
  // as the lowest.
  struct {
    LONG a, b, c;
    int level;
  } const cases[] = {{50, 30, 70, 30}, {120, 40, 60, 40},   {40, 60, 120, 120}, {40, 120, 60, 60},
                     {-1, 50, 60, -1}, {50, -1, 60, -1},    {50, 60, -1, -1},   {40, 25, 255, 255},
                     {40, 25, 60, 25}, {100, 100, 100, 100}};
  for (const auto& c : cases)
    EXPECT_EQ(Display::CombinedLevel(c.a, c.b, c.c), c.level) << c.a << " " << c.b << " " << c.c;
}

TEST(InkDisplayLevels, EachLevelShowsItsPictureOfTheSeries) {
  // The expected pictures fit twelve equal steps over 1 to 100, rounded up and added to the first
  // picture, with 0 showing the first itself. For black in set 1 that starts at 191: 8 gives 0.96,
  // so step 1 and 192; 9 gives 1.08, so step 2 and 193. The shorter series use the same steps and
  // stop at their last picture: 67 is step 9, but INK_COLOR1 ends at 142. Levels outside 0 to 100
  // show 190 in either set.
  struct {
    Tank::InkColor color;
    Tank::BmpType set;
    int percent;
    UINT picture;
  } const cases[] = {
      {Tank::INK_BLACK, Tank::BMP_SET1, 0, 191},
      {Tank::INK_BLACK, Tank::BMP_SET1, 1, 192},
      {Tank::INK_BLACK, Tank::BMP_SET1, 8, 192},
      {Tank::INK_BLACK, Tank::BMP_SET1, 9, 193},
      {Tank::INK_BLACK, Tank::BMP_SET1, 16, 193},
      {Tank::INK_BLACK, Tank::BMP_SET1, 17, 194},
      {Tank::INK_BLACK, Tank::BMP_SET1, 25, 194},
      {Tank::INK_BLACK, Tank::BMP_SET1, 26, 195},
      {Tank::INK_BLACK, Tank::BMP_SET1, 50, 197},
      {Tank::INK_BLACK, Tank::BMP_SET1, 51, 198},
      {Tank::INK_BLACK, Tank::BMP_SET1, 75, 200},
      {Tank::INK_BLACK, Tank::BMP_SET1, 76, 201},
      {Tank::INK_BLACK, Tank::BMP_SET1, 91, 202},
      {Tank::INK_BLACK, Tank::BMP_SET1, 92, 203},
      {Tank::INK_BLACK, Tank::BMP_SET1, 99, 203},
      {Tank::INK_BLACK, Tank::BMP_SET1, 100, 203},
      {Tank::INK_BLACK, Tank::BMP_SET1, -1, 190},
      {Tank::INK_BLACK, Tank::BMP_SET1, 101, 190},
      {Tank::INK_MISSING, Tank::BMP_SET1, -1, 190},
      {Tank::INK_CMY, Tank::BMP_SET1, 30, 225},
      {Tank::INK_KCM, Tank::BMP_SET1, 100, 283},
      // The nine-picture series: a known high level shows the last picture.
      {Tank::INK_COLOR1, Tank::BMP_SET1, 66, 142},
      {Tank::INK_COLOR1, Tank::BMP_SET1, 67, 142},
      {Tank::INK_COLOR2, Tank::BMP_SET1, 99, 159},
      {Tank::INK_COLOR3, Tank::BMP_SET1, 0, 166},
      {Tank::INK_BLACK, Tank::BMP_SET0, 60, 389},
      {Tank::INK_BLACK, Tank::BMP_SET0, 100, 389},
      {Tank::INK_BLACK, Tank::BMP_SET0, 8, 382},
      {Tank::INK_CMY, Tank::BMP_SET0, 0, 366},
      {Tank::INK_COLOR2, Tank::BMP_SET0, 120, 190},
  };
  for (const auto& c : cases) {
    ProbeTank tank;
    // The series depends on the set and the colour together, and the level then picks a picture
    // within it, so SetBmpForInkLevel comes last.
    tank.SetBmpType(c.set);
    tank.SetColor(c.color);
    tank.SetPercent(c.percent);
    tank.SetBmpForInkLevel();
    EXPECT_EQ(tank.Current(), c.picture) << c.color << " set " << c.set << " at " << c.percent;
  }
}

TEST(InkDisplayLevels, AColourOutsideTheClassesOrASetOutsideTheTwoKeepsTheSeries) {
  ProbeTank tank;
  tank.SetColor(Tank::INK_KCM);
  tank.SetColor(static_cast<Tank::InkColor>(13));
  EXPECT_EQ(tank.First(), 271);
  // Black is a known colour, so it is the unknown set that stops the change here, and the KCM
  // range 271 to 283 remains.
  tank.SetBmpType(static_cast<Tank::BmpType>(2));
  tank.SetColor(Tank::INK_BLACK);
  EXPECT_EQ(tank.First(), 271);
  EXPECT_EQ(tank.Last(), 283);
}

// Four tanks bound on their dialog, drawn by the dialog's background pass.
class InkTanksTest : public ControlsTest {
 public:
  // Set bind_ before calling this: an empty std::function throws when the set-up callback runs it.
  // The record is stored first because that callback reads it while the dialog opens.
  void Open(INKINFO* record) {
    record_ = record;
    dialog_ = std::make_unique<ControlsDialog>(
        [this](CDC* dc) { display_.DrawTanks(dc); },
        [this](ControlsDialog* d) {
          const UINT ids[] = {IDC_TANK0, IDC_TANK1, IDC_TANK2, IDC_TANK3};
          // The tanks must be attached to their controls before bind_ hands them to the display.
          for (int i = 0; i < 4; ++i) tanks_[i].SubclassDlgItem(ids[i], d);
          display_.SetInkInfo(record_, nullptr);
          bind_(*this);
        });
    ASSERT_TRUE(dialog_->Open(IDD_INK_TANKS));
    // Forces a background pass, so that At() reads pixels drawn with the layout just bound.
    dialog_->Invalidate();
    dialog_->Paint();
  }
  ~InkTanksTest() override {
    // The dialog goes first, and the messages still waiting are then handled while the tanks and
    // the display its callbacks use exist.
    dialog_.reset();
    platform::ui::RunUntilIdle();
  }
  // Reads the control's own style bit, so the result does not depend on whether the dialog itself
  // is visible.
  bool Visible(int i) const { return (::GetWindowLongA(tanks_[i].m_hWnd, GWL_STYLE) & WS_VISIBLE); }
  // The colour at a point of a tank's place, as a fraction of its width and height.
  COLORREF At(int i, double fx, double fy) {
    RECT r;
    ::GetWindowRect(tanks_[i].m_hWnd, &r);
    // Computed in screen coordinates and then converted for the dialog, since the pictures are
    // drawn on the dialog's background and not by the tank controls. A fy of 0.8 is near the
    // bottom of the tank.
    POINT p{r.left + LONG((r.right - r.left) * fx), r.top + LONG((r.bottom - r.top) * fy)};
    ::ScreenToClient(dialog_->m_hWnd, &p);
    return PixelOf(dialog_->m_hWnd, p.x, p.y);
  }
  // Only stores the binding; it takes effect in the next Open().
  void FourTankForm() {
    bind_ = [](InkTanksTest& t) {
      t.display_.InitializeInkTanks(&t.tanks_[0], Tank::BMP_SET1, &t.tanks_[1], Tank::BMP_SET1,
                                    &t.tanks_[2], Tank::BMP_SET1, &t.tanks_[3], Tank::BMP_SET1);
    };
  }

  // Not owned. Each test keeps its record on the stack for as long as the display reads it.
  INKINFO* record_ = nullptr;
  ProbeTank tanks_[4];
  Display display_;
  std::function<void(InkTanksTest&)> bind_;
  std::unique_ptr<ControlsDialog> dialog_;
};

TEST_F(InkTanksTest, StyleThreeThroughTheFourTankFormShowsOneTankInSlotOne) {
  INKINFO r{};
  r.InkStyle = 3;
  r.iLogCartID1 = 0x50;
  // The lowest of 50, 30 and 70 is 30, which is step 4 of the colour series: 221 + 4 = 225.
  // InkPercent1 stays 0 and must not take part, or the tank would show as empty.
  r.InkPercent2 = 50, r.InkPercent3 = 30, r.InkPercent4 = 70;
  FourTankForm();
  Open(&r);
  EXPECT_FALSE(Visible(0));
  EXPECT_TRUE(Visible(1));
  EXPECT_FALSE(Visible(2));
  EXPECT_FALSE(Visible(3));
  EXPECT_EQ(tanks_[1].First(), 221) << "the colour cartridge's series";
  EXPECT_EQ(tanks_[1].Percent(), 30);
  EXPECT_EQ(tanks_[1].Current(), 225u);
  // Only slot 1 is drawn: its picture, filled at the bottom and empty at the top.
  EXPECT_EQ(At(1, 0.5, 0.8), RGB(120, 80, 200));
  EXPECT_EQ(At(1, 0.5, 0.2), RGB(255, 255, 255));
  EXPECT_EQ(At(0, 0.5, 0.5), ControlsDialog::kBackground);
  EXPECT_EQ(At(2, 0.5, 0.5), ControlsDialog::kBackground);
}

TEST_F(InkTanksTest, StyleOneShowsBlackAndTheThreeColours) {
  INKINFO r{};
  r.InkStyle = 1;
  r.InkPercent1 = 100, r.InkPercent2 = 0, r.InkPercent3 = 50, r.InkPercent4 = -1;
  FourTankForm();
  Open(&r);
  // By slot: 100 is the last black picture, 0 the first of its colour series, 50 is step 6 from
  // 151, and the unknown -1 shows 190.
  const UINT pictures[] = {203, 134, 157, 190};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Visible(i)) << i;
    EXPECT_EQ(tanks_[i].Current(), pictures[i]) << i;
  }
  EXPECT_EQ(At(0, 0.5, 0.2), RGB(30, 30, 30)) << "a full black tank";
  EXPECT_EQ(At(1, 0.5, 0.2), RGB(255, 255, 255)) << "an empty colour tank";
  // New levels need no new binding: 9 falls in the second step, so slot 0 moves from 203 to 193.
  r.InkPercent1 = 9;
  display_.UpdateInkLevels(&r);
  EXPECT_EQ(tanks_[0].Current(), 193u);
}

TEST_F(InkTanksTest, TheTwoTankLayoutFollowsThePrintheadFormat) {
  // The demo product's print-head format is 2: cartridge 1 in slot 0, cartridge 2 in slot 1.
  INKINFO r{};
  r.InkStyle = 2;
  r.iLogCartID1 = 0x52, r.iLogCartID2 = 0x72;
  // Each cartridge combines its own three levels. The first takes 40, 60 and 120, where the final
  // 120 wins and leads to picture 190; the second takes 80, 20 and 90 and gets 20.
  r.InkPercent2 = 40, r.InkPercent3 = 60, r.InkPercent4 = 120;
  r.InkPercent5 = 80, r.InkPercent6 = 20, r.InkPercent7 = 90;
  bind_ = [](InkTanksTest& t) {
    t.display_.InitializeInkTanks(&t.tanks_[0], Tank::BMP_SET1, &t.tanks_[1], Tank::BMP_SET1);
  };
  Open(&r);
  EXPECT_TRUE(Visible(0));
  EXPECT_EQ(tanks_[0].First(), 221);
  EXPECT_EQ(tanks_[0].Current(), 190u) << "120 is above 100 and replaces the level";
  EXPECT_EQ(tanks_[1].First(), 271);
  EXPECT_EQ(tanks_[1].Percent(), 20);
  // The result is 2 with two tanks bound; the single form below gets 1 from its own
  // initialisation.
  EXPECT_EQ(display_.SetBmpType(Tank::BMP_SET0), 2);
}

TEST_F(InkTanksTest, TheSingleFormFillsSlotZeroAndTheLayoutSkipsTheEmptySlot) {
  INKINFO r{};
  r.InkStyle = 3;
  r.iLogCartID1 = 0x30;
  r.InkPercent1 = 50;
  bind_ = [](InkTanksTest& t) {
    // This check runs inside Open(), when the dialog's set-up calls the binding.
    EXPECT_EQ(t.display_.InitializeInkTanks(&t.tanks_[0], Tank::BMP_SET1), 1);
  };
  Open(&r);
  display_.UpdateInkTank(Tank::INK_BLACK, 92, 0);
  EXPECT_EQ(tanks_[0].Current(), 203u);
  // The repaint after this call has to work with slot 0 filled and the other slots empty.
  display_.UpdateInkTank(Tank::INK_BLACK, 50, 7);  // no such slot
  dialog_->Invalidate();
  dialog_->Paint();
  EXPECT_EQ(At(1, 0.5, 0.5), ControlsDialog::kBackground);
}

// The reorder program and the ink-management option on the demo product's machine.
class InkOptionsTest : public ControlsTest {
 protected:
  // The last part is the printer's name, the same one that the silent start passes after /M=.
  static std::string SupplyKey() { return "SOFTWARE\\Quorvex\\Supplies\\QX-400"; }
  static std::vector<platform::launches::LaunchRecord> Launches() {
    return platform::launches::Read();
  }
};

TEST_F(InkOptionsTest, TheOptionIsOneWithoutTheKeyAndReadsWhatWasStored) {
  Display d;
  // With nothing stored the option counts as on, and an unknown printer name gives the same
  // answer.
  EXPECT_EQ(d.GetKOBAValue(), 1);
  EXPECT_EQ(d.GetKOBAValue("No Such Printer"), 1);
  d.SetKOBAValue(0);
  EXPECT_EQ(d.GetKOBAValue(), 0);
  HKEY key = nullptr;
  // Reads the registry directly, because a round trip through the display alone would not show the
  // key, value name and type used.
  ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, SupplyKey().c_str(), 0, KEY_READ, &key),
            ERROR_SUCCESS);
  // Starts at 7 so that a query that left the variable untouched could not pass for the stored 0.
  DWORD value = 7, size = sizeof value, type = 0;
  EXPECT_EQ(::RegQueryValueExA(key, "InkManagement", nullptr, &type,
                               reinterpret_cast<BYTE*>(&value), &size),
            ERROR_SUCCESS);
  ::RegCloseKey(key);
  EXPECT_EQ(type, DWORD{REG_DWORD});
  EXPECT_EQ(value, 0u);
  // Any number but 0 is meant to read as on: 5 comes back as 1, so callers cannot keep other
  // numbers in this option.
  d.SetKOBAValue(5);
  EXPECT_EQ(d.GetKOBAValue(), 1);
}

TEST_F(InkOptionsTest, TheReorderProgramStartsWithItsArguments) {
  const std::string program =
      platform::Machine().SystemDir() + "\\spool\\drivers\\x64\\3\\zarnpswx.exe";
  // The program file is put in place before the launches that are to start it.
  UsageMachine::WriteProgram(program);
  Display d;
  d.LaunchReorderInkApp();
  d.LaunchReorderInkAppSilentMode();
  const auto starts = Launches();
  ASSERT_EQ(starts.size(), 2u);
  // The plain start passes one argument. The silent one adds the printer's name and /L=a and uses
  // 701 in place of 700, so the two lines are compared in full.
  EXPECT_EQ(starts[0].command_line, program + " /T=700");
  EXPECT_EQ(starts[1].command_line, program + " /M=QX-400 /T=701 /L=a");
  EXPECT_EQ(starts[0].flags, DWORD{NORMAL_PRIORITY_CLASS | DETACHED_PROCESS});
}

TEST_F(InkOptionsTest, AReorderProgramPathWithABlankIsQuoted) {
  // These settings name a program file with a blank in it and are installed before the Display is
  // made.
  UsageMachine::Install("zarnjswr_pswx_blank", "zarnjswr.dll");
  const std::string program =
      platform::Machine().SystemDir() + "\\spool\\drivers\\x64\\3\\zarn pswx.exe";
  UsageMachine::WriteProgram(program);
  Display d;
  d.LaunchReorderInkApp();
  const auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  // Without the quotes the command line could be split after "zarn". They enclose the path alone,
  // the argument stays outside, and the recorded program path has none.
  EXPECT_EQ(starts[0].command_line, "\"" + program + "\" /T=700");
  EXPECT_EQ(starts[0].program, program);
}

}  // namespace

namespace {

TEST_F(InkOptionsTest, APositionOutsideTheTwoIsNeverWrongAndSaysSo) {
  // Tracing to the log is switched on before the call whose text is looked for.
  UsageMachine::TraceToLog();
  INKINFO r{};
  r.iLogCartID1 = 0x30;
  Display d;
  d.SetInkInfo(&r, nullptr);
  // Black in position 1 is wrong, as the last check confirms, so this 0 comes from the position
  // being outside the two and not from the cartridge.
  EXPECT_EQ(d.IsItWrongPosition(Display::CART_LOGICAL, static_cast<Display::CartPosition>(2)), 0);
  const std::string log = UsageMachine::TraceLog();
  const std::string bar(41, '!');
  const size_t first = log.find(bar);
  ASSERT_NE(first, std::string::npos);
  // Each search starts where the one before it matched, which proves the order in the log: a bar
  // of 41 exclamation marks, the text, then another bar.
  const size_t text = log.find("IsItWrongPosition() default = never error", first);
  ASSERT_NE(text, std::string::npos);
  EXPECT_NE(log.find(bar, text), std::string::npos);
  EXPECT_EQ(d.IsItWrongPosition(Display::CART_LOGICAL, Display::CART_POSITION1), 1);
}

}  // namespace
