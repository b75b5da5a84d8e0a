// The progress controls on the test dialog: the bitmap progress revealing its picture by
// position whatever the range, the text progress's bar, text and positions, and the
// percentage digits cell by cell.
#include <gtest/gtest.h>

#include <memory>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "utilities/bitmap_progress_ctrl.h"
#include "utilities/progress_percentage_ctrl.h"
#include "utilities/text_progress_ctrl.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;
using controls_testing::kKey;
using controls_testing::MemoryTarget;
using controls_testing::PixelOf;

// The expected colour wherever the bar picture is revealed. It must differ from kWhite, because
// the tests tell a revealed pixel from an untouched one by colour alone.
constexpr COLORREF kBarPicture = RGB(30, 160, 60);
// Targets start out in this colour, so a white pixel in a result means that nothing was painted
// there.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The colour of percentage picture `id`.
constexpr COLORREF DigitColour(int id) {
  // Pictures are 20 apart in red, so each id gives a colour of its own: 300 gives red 0, 307 gives
  // 140 and 311 gives 220. Ids above 312 would no longer fit in a byte (313 gives 260).
  return RGB((id - 300) * 20, 40, 160);
}

class ProgressTest : public ControlsTest {
 protected:
  // The callback attaches the test's local controls to the dialog, so it is handed over before the
  // dialog opens. It captures those locals by reference and must not run after the test body ends.
  void Open(const std::function<void(ControlsDialog*)>& bind) {
    dialog_ = std::make_unique<ControlsDialog>(nullptr, bind);
    ASSERT_TRUE(dialog_->Open(IDD_CONTROLS));
    dialog_->Paint();
  }
  // The controls local to a test body are already destructed here, since the fixture outlives the
  // body. The queue is drained after the dialog has gone, while the base fixture still stands.
  ~ProgressTest() override {
    dialog_.reset();
    platform::ui::RunUntilIdle();
  }
  CRect PlaceOf(UINT id) {
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog_->m_hWnd, id), &r);
    // Window rectangles are in screen coordinates. Converted to the dialog's client area they
    // match the pixels of Target and the clip regions the tests compare them with.
    dialog_->ScreenToClient(&r);
    return r;
  }
  // Sized to the whole client area, so that coordinates from PlaceOf can be used in it unchanged.
  std::unique_ptr<MemoryTarget> Target() {
    CRect client;
    dialog_->GetClientRect(&client);
    return std::make_unique<MemoryTarget>(client.Width(), client.Height(), kWhite);
  }

  std::unique_ptr<ControlsDialog> dialog_;
};

TEST_F(ProgressTest, TheBitmapProgressRevealsThePictureByPercentage) {
  CBitmapProgressCtrl progress;
  Open([&](ControlsDialog* d) {
    progress.SubclassDlgItem(IDC_PICTURE, d);
    progress.InitializeBmp(IDB_PROGRESS_BAR, kKey);
  });
  const CRect place = PlaceOf(IDC_PICTURE);
  const int x = place.CenterPoint().x;
  // The colours at a quarter and three quarters down the place, for a position.
  auto look = [&](int pos) {
    // The two samples lie well away from the edge at half height, so at 50 a pixel of rounding
    // cannot change either: the upper one stays white and the lower one shows the picture.
    progress.SetPos(pos);
    auto target = Target();
    progress.DrawProgressCtrl(target.get());
    return std::pair{target->GetPixel(x, place.top + place.Height() / 4),
                     target->GetPixel(x, place.top + place.Height() * 3 / 4)};
  };
  EXPECT_EQ(look(0), std::pair(kWhite, kWhite));
  EXPECT_EQ(look(50), std::pair(kWhite, kBarPicture));
  EXPECT_EQ(look(100), std::pair(kBarPicture, kBarPicture));
  // The range is not read: 50 is still half.
  progress.SetRange(0, 1000);
  EXPECT_EQ(look(50), std::pair(kWhite, kBarPicture));
  // Beyond 100 the picture still bounds what shows.
  progress.SetPos(150);
  CRect revealed;
  ::GetRgnBox(progress.GetClipRgn(), &revealed);
  // PtInRect counts the left and top edges as inside but the right and bottom ones as outside. The
  // region's bottom is exclusive too, so it may equal the bottom of the place.
  EXPECT_TRUE(place.PtInRect(revealed.TopLeft()));
  EXPECT_LE(revealed.bottom, place.bottom);
  // The position itself is not held at 100: a step from 150 gives 151. This control answers the
  // new position, whereas the text progress answers the one before the step.
  EXPECT_EQ(progress.StepIt(), 151);
}

TEST_F(ProgressTest, TheBitmapProgressFillsInEachDirection) {
  CBitmapProgressCtrl progress;
  Open([&](ControlsDialog* d) {
    progress.SubclassDlgItem(IDC_PICTURE, d);
    progress.InitializeBmp(IDB_PROGRESS_BAR, kKey);
  });
  const CRect place = PlaceOf(IDC_PICTURE);
  // The expected half at position 50 shows where each filling starts: 0 from the bottom, 2 from
  // the top, 3 from the right and 1 from the left.
  const struct {
    int direction;
    CRect half;
  } cases[] = {
      {0, CRect(place.left, place.top + place.Height() / 2, place.right, place.bottom)},
      {2, CRect(place.left, place.top, place.right, place.top + place.Height() / 2)},
      {3, CRect(place.left + place.Width() / 2, place.top, place.right, place.bottom)},
      {1, CRect(place.left, place.top, place.left + place.Width() / 2, place.bottom)},
  };
  for (const auto& c : cases) {
    progress.SetFillDirection(c.direction);
    progress.SetPos(50);
    CRect box;
    ::GetRgnBox(progress.GetClipRgn(), &box);
    // Within that half, give or take the pixel that the truncation moves.
    CRect slack = c.half;
    slack.InflateRect(1, 1);
    // The check below only limits how far the box may reach, so a region that reveals nothing has
    // to be ruled out first.
    EXPECT_FALSE(box.IsRectEmpty()) << c.direction;
    EXPECT_TRUE(slack.PtInRect(box.TopLeft()) && box.right <= slack.right &&
                box.bottom <= slack.bottom)
        << c.direction;
  }
}

TEST_F(ProgressTest, AMissingPictureRevealsNothing) {
  CBitmapProgressCtrl progress;
  Open([&](ControlsDialog* d) {
    progress.SubclassDlgItem(IDC_PICTURE, d);
    progress.InitializeBmp(IDB_MISSING, kKey);
  });
  // Full position, so that a white centre can only come from the missing picture and not from a
  // low percentage.
  progress.SetPos(100);
  auto target = Target();
  progress.DrawProgressCtrl(target.get());
  const CPoint centre = PlaceOf(IDC_PICTURE).CenterPoint();
  EXPECT_EQ(target->GetPixel(centre.x, centre.y), kWhite);
  EXPECT_TRUE(::PtInRegion(progress.GetClipRgn(), centre.x, centre.y) == FALSE);
}

// Reads the stored position without changing it, which the public calls used here cannot do: they
// move the position and answer the former one.
class ProbeTextProgress : public CTextProgressCtrl {
 public:
  int Pos() const { return m_nPos; }
};

TEST_F(ProgressTest, TheTextProgressDrawsItsBarAndPercentage) {
  ProbeTextProgress progress;
  Open([&](ControlsDialog* d) {
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), d, 1100));
  });
  constexpr COLORREF kBar = RGB(200, 0, 0), kBack = RGB(255, 255, 255);
  progress.SetForeColour(kBar);
  progress.SetBkColour(kBack);
  // Counts the bar's and the text's pixels of the top row and the middle row.
  auto count = [&](COLORREF colour, int y) {
    int n = 0;
    // The control is 100 pixels wide, so one pixel stands for one per cent and position 50 gives
    // 50 bar pixels. Row 2 is used for the bar because the text would cover part of row 10.
    for (int x = 0; x < 100; ++x) n += PixelOf(progress.m_hWnd, x, y) == colour;
    return n;
  };
  EXPECT_EQ(progress.SetPos(0), 0);
  // The control repaints through messages, so the queue has to run empty before its pixels are
  // read.
  platform::ui::RunUntilIdle();
  EXPECT_EQ(count(kBar, 2), 0);
  EXPECT_GT(count(RGB(0, 0, 0), 10), 0);  // "0%"
  EXPECT_EQ(progress.SetPos(50), 0);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(count(kBar, 2), 50);
  // Each call answers the position before it: the step answers 50 and leaves 51, then the offset
  // of 9 answers 51 and leaves 60.
  EXPECT_EQ(progress.StepIt(), 50);
  EXPECT_EQ(progress.OffsetPos(9), 51);
  EXPECT_EQ(progress.Pos(), 60);

  // Its window text is the shown text.
  progress.SetWindowText("Copying");
  CString text;
  progress.GetWindowText(text);
  EXPECT_EQ(text, "Copying");
  char small[4] = {'x', 'x', 'x', 'x'};
  // All three characters of the given size are filled with text and none is kept for a terminator,
  // so the result is read by length and not as a C string.
  EXPECT_EQ(progress.SendMessage(WM_GETTEXT, 3, reinterpret_cast<LPARAM>(small)), 3);
  EXPECT_EQ(std::string(small, 3), "Cop");
}

TEST_F(ProgressTest, ATextProgressWithoutWindowStoresNothing) {
  ProbeTextProgress progress;
  // -1 marks a control without a window; 0 would look like a valid former position.
  EXPECT_EQ(progress.SetPos(40), -1);
  EXPECT_EQ(progress.StepIt(), -1);
  EXPECT_EQ(progress.Pos(), 0);
}

TEST_F(ProgressTest, ThePercentageShowsItsCells) {
  CProgressPercentageCtrl percent;
  Open([&](ControlsDialog* d) {
    percent.SubclassDlgItem(IDC_PICTURE, d);
    percent.Initialize();
    percent.InitializeBmps();
  });
  const CRect place = PlaceOf(IDC_PICTURE);
  const int y = place.top + 6;
  // The cells' middles: three 8-pixel cells, then the sign.
  const int xs[4] = {place.left + 4, place.left + 12, place.left + 20, place.left + 29};
  // In the cases below a digit d from 1 to 9 uses picture 300 + d, while zero uses 310 because 300
  // is the sign. Thus 42 shows 304 and 302 after a blank 311. For -3 the last digit cell is not
  // painted at all.
  constexpr COLORREF kBlankCell = DigitColour(311), kSignCell = DigitColour(300);
  const struct {
    int percent;
    COLORREF cells[4];
  } cases[] = {
      {7, {kBlankCell, kBlankCell, DigitColour(307), kSignCell}},
      {42, {kBlankCell, DigitColour(304), DigitColour(302), kSignCell}},
      {100, {DigitColour(301), DigitColour(310), DigitColour(310), kSignCell}},
      {0, {kBlankCell, kBlankCell, DigitColour(310), kSignCell}},
      {-3, {kBlankCell, kBlankCell, kWhite, kSignCell}},
  };
  for (const auto& c : cases) {
    percent.UpdatePercent(c.percent);
    // A new target for each case: on a shared one the zero drawn just before would still stand in
    // the cell that -3 leaves unpainted.
    auto target = Target();
    percent.DrawPercentageCtrl(target.get());
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(target->GetPixel(xs[i], y), c.cells[i]) << c.percent << " cell " << i;
  }
}

}  // namespace
