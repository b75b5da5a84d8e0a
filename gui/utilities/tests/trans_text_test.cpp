// The transparent texts on the test dialog: letters only over the parent's picture, the whole
// or the letters' background filled on request, one line at the bottom for the no-wrap type,
// the replaced text kept over the window text, and the edit control drawn the same way.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_edit.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;
using controls_testing::PixelOf;

constexpr COLORREF kBackground = ControlsDialog::kBackground;

class ProbeText : public transbkstatic {
 public:
  UINT Alignment() const { return m_nAlignment; }
};

// What a rectangle of the dialog shows: background pixels, and the others (the letters).
struct Counts {
  int background = 0;
  int other = 0;
  int exactly = 0;  // of the colour asked for
};

class TextTest : public ControlsTest {
 protected:
  void Open(const std::function<void(ControlsDialog*)>& bind) {
    dialog_ = std::make_unique<ControlsDialog>(nullptr, bind);
    ASSERT_TRUE(dialog_->Open(IDD_CONTROLS));
    dialog_->Paint();
  }
  ~TextTest() override { dialog_.reset(); }

  // The control's rectangle in the dialog's client area, rows `from` to `to` of it (fractions).
  Counts Count(CWnd& control, double from = 0, double to = 1, COLORREF colour = 0) {
    dialog_->Invalidate();
    dialog_->Paint();
    CRect r;
    control.GetWindowRect(&r);
    dialog_->ScreenToClient(&r);
    Counts counts;
    const int top = r.top + static_cast<int>(r.Height() * from);
    const int bottom = r.top + static_cast<int>(r.Height() * to);
    HDC dc = ::GetDC(dialog_->m_hWnd);
    for (int y = top; y < bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const COLORREF pixel = ::GetPixel(dc, x, y);
        if (pixel == kBackground)
          ++counts.background;
        else
          ++counts.other;
        if (pixel == colour) ++counts.exactly;
      }
    ::ReleaseDC(dialog_->m_hWnd, dc);
    return counts;
  }

  std::unique_ptr<ControlsDialog> dialog_;
};

TEST_F(TextTest, WithoutABackgroundOnlyTheLettersArePainted) {
  transbkstatic text;
  Open([&](ControlsDialog* d) { text.SubclassDlgItem(IDC_TEXT, d); });
  const Counts counts = Count(text);
  EXPECT_GT(counts.other, 0);
  // The parent's picture around the letters and inside them: most of the rectangle.
  EXPECT_GT(counts.background, counts.other * 3);
  EXPECT_EQ(PixelOf(dialog_->m_hWnd, 0, 0), kBackground);
}

TEST_F(TextTest, TheBackgroundFillsTheRectangleAndTheTextBackgroundTheLetters) {
  transbkstatic whole, cells;
  Open([&](ControlsDialog* d) {
    whole.SubclassDlgItem(IDC_TEXT, d);
    whole.SetBkColor(RGB(255, 0, 0));
    cells.SubclassDlgItem(IDC_NOWRAP_TEXT, d);
    cells.SetFillTextBKColor(RGB(0, 255, 255));
  });
  const Counts filled = Count(whole, 0, 1, RGB(255, 0, 0));
  EXPECT_EQ(filled.background, 0);
  EXPECT_GT(filled.exactly, filled.other / 2);
  const Counts letters = Count(cells, 0, 1, RGB(0, 255, 255));
  EXPECT_GT(letters.exactly, 0);
  // Only the letter cells: the parent's picture shows above the one line.
  EXPECT_GT(letters.background, letters.exactly);
}

TEST_F(TextTest, TheNoWrapTypeDrawsOneLineAtTheBottom) {
  ProbeText text;
  Open([&](ControlsDialog* d) {
    text.SubclassDlgItem(IDC_NOWRAP_TEXT, d);
    text.SetWindowText("A text far too long to fit on the one line that this control has");
  });
  EXPECT_EQ(Count(text, 0, 0.4).other, 0);
  EXPECT_GT(Count(text, 0.5, 1).other, 0);
  EXPECT_EQ(text.Alignment() & (DT_SINGLELINE | DT_BOTTOM), UINT(DT_SINGLELINE | DT_BOTTOM));
}

TEST_F(TextTest, TheReplacedTextStaysWhenTheWindowTextChanges) {
  ProbeText text;
  Open([&](ControlsDialog* d) { text.SubclassDlgItem(IDC_TEXT, d); });
  text.UpdateText("A");
  text.SetWindowText("Another and much wider text");
  // "A" alone: nothing right of its first letter cell.
  CRect r;
  text.GetWindowRect(&r);
  dialog_->ScreenToClient(&r);
  dialog_->Invalidate();
  dialog_->Paint();
  int rightmost = -1;
  HDC dc = ::GetDC(dialog_->m_hWnd);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (::GetPixel(dc, x, y) != kBackground && x > rightmost) rightmost = x;
  ::ReleaseDC(dialog_->m_hWnd, dc);
  EXPECT_GT(rightmost, r.left);
  EXPECT_LT(rightmost, r.left + 15);
}

TEST_F(TextTest, AlignmentFlagsAreNeverRemoved) {
  ProbeText text;
  Open([&](ControlsDialog* d) {
    text.SubclassDlgItem(IDC_TEXT, d);
    text.SetTextAlignmentFlags(DT_RIGHT);
    text.SetTextAlignmentFlags(0);
  });
  EXPECT_EQ(text.Alignment(), UINT(DT_RIGHT));
  text.ModifyStyleEx(0, WS_EX_RTLREADING);
  Count(text);
  EXPECT_EQ(text.Alignment(), UINT(DT_RIGHT | DT_RTLREADING));
  text.ModifyStyleEx(WS_EX_RTLREADING, 0);
  Count(text);
  EXPECT_EQ(text.Alignment(), UINT(DT_RIGHT | DT_RTLREADING));
}

TEST_F(TextTest, TheEditTextIsDrawnTransparentToo) {
  TransStaticEdit edit;
  Open([&](ControlsDialog* d) {
    edit.SubclassDlgItem(IDC_EDIT_TEXT, d);
    edit.SetTextColor(RGB(0x84, 0x84, 0x84));
  });
  const Counts counts = Count(edit);
  EXPECT_GT(counts.other, 0);
  EXPECT_GT(counts.background, counts.other);
}

TEST_F(TextTest, ClicksDragTheParentWhenAllowedAndAlwaysOnTheEditText) {
  transbkstatic fixed, movable;
  TransStaticEdit edit;
  Open([&](ControlsDialog* d) {
    fixed.SubclassDlgItem(IDC_TEXT, d);
    movable.SubclassDlgItem(IDC_NOWRAP_TEXT, d);
    movable.AllowParentMove();
    edit.SubclassDlgItem(IDC_EDIT_TEXT, d);
  });
  // The texts take the mouse only with the notify style.
  fixed.ModifyStyle(0, SS_NOTIFY);
  movable.ModifyStyle(0, SS_NOTIFY);
  platform::ui::Click(fixed.m_hWnd, 5, 5);
  platform::ui::RunUntilIdle();
  EXPECT_TRUE(dialog_->caption_grabs.empty());
  platform::ui::Click(movable.m_hWnd, 7, 3);
  platform::ui::RunUntilIdle();
  ASSERT_EQ(dialog_->caption_grabs.size(), 1u);
  // The point as the control got it, in its own client coordinates.
  EXPECT_EQ(dialog_->caption_grabs[0].x, 7);
  EXPECT_EQ(dialog_->caption_grabs[0].y, 3);
  platform::ui::Click(edit.m_hWnd, 4, 2);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(dialog_->caption_grabs.size(), 2u);
}

}  // namespace
