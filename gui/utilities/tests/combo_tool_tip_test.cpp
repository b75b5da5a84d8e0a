// The wide-list combo box and the mirrored tool tip: the list's width at each opening from
// the widest entry in the combo box's font, the parent's own notice of the opening, and tools
// added under left-to-right and right-to-left product languages.
#include <gtest/gtest.h>

#include <memory>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "usage_machine.h"
#include "utilities/qvx_combo_box.h"
#include "utilities/qvx_tool_tip_ctrl.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;
using usage_testing::UsageMachine;

constexpr UINT kComboId = 1200;

class ProbeCombo : public CQvxComboBox {
 public:
  std::vector<int> widths_set;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CB_SETDROPPEDWIDTH) widths_set.push_back(static_cast<int>(wParam));
    return CQvxComboBox::WindowProc(message, wParam, lParam);
  }
};

// A dialog whose own map handles the opening, as the assistant's dialogs do.
class DropDialog : public ControlsDialog {
 public:
  using ControlsDialog::ControlsDialog;
  int drops = 0;

 protected:
  afx_msg void OnDrop() { ++drops; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DropDialog, ControlsDialog)
ON_CBN_DROPDOWN(kComboId, OnDrop)
END_MESSAGE_MAP()

class ComboToolTipTest : public ControlsTest {
 protected:
  ~ComboToolTipTest() override {
    dialog_.reset();
    platform::ui::RunUntilIdle();
  }
  void Open() {
    dialog_ = std::make_unique<DropDialog>(nullptr, [this](ControlsDialog* d) {
      ASSERT_TRUE(combo_.Create("ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST,
                                CRect(10, 10, 50, 120), d, kComboId));
      font_.CreatePointFont(140, "Arial");
      combo_.SetFont(&font_);
    });
    ASSERT_TRUE(dialog_->Open(IDD_CONTROLS));
  }
  // The width of a text in the combo box's font.
  int WidthOf(const char* text) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, font_.m_hObject);
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return size.cx;
  }
  void OpenAndClose() {
    combo_.ShowDropDown(TRUE);
    platform::ui::RunUntilIdle();
    combo_.ShowDropDown(FALSE);
    platform::ui::RunUntilIdle();
  }

  ProbeCombo combo_;
  CFont font_;
  std::unique_ptr<DropDialog> dialog_;
};

TEST_F(ComboToolTipTest, TheListOpensAsWideAsTheWidestEntry) {
  Open();
  OpenAndClose();
  ASSERT_EQ(combo_.widths_set.size(), 1u);
  EXPECT_EQ(combo_.widths_set[0], WidthOf("0"));
  EXPECT_EQ(dialog_->drops, 1);

  const char* kLong = "A cartridge name far wider than the box";
  combo_.AddString("Short");
  const int index = combo_.AddString(kLong);
  // Not before the next opening.
  EXPECT_EQ(combo_.widths_set.size(), 1u);
  const int expected = WidthOf(kLong) + ::GetSystemMetrics(SM_CXVSCROLL) + WidthOf("0");
  combo_.ShowDropDown(TRUE);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(combo_.widths_set.back(), expected);
  CRect list;
  combo_.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
  EXPECT_EQ(list.Width(), expected);
  combo_.ShowDropDown(FALSE);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(dialog_->drops, 2);

  // Without it the list narrows again, though never below the box.
  combo_.DeleteString(static_cast<UINT>(index));
  OpenAndClose();
  EXPECT_EQ(combo_.widths_set.back(),
            WidthOf("Short") + ::GetSystemMetrics(SM_CXVSCROLL) + WidthOf("0"));
  CRect box;
  combo_.GetWindowRect(&box);
  EXPECT_EQ(combo_.GetDroppedWidth(), std::max<int>(box.Width(), combo_.widths_set.back()));
}

TEST_F(ComboToolTipTest, AToolWithoutItsStringIsNotAdded) {
  Open();
  QvxToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(dialog_.get()));
  EXPECT_FALSE(tip.AddTool(dialog_.get(), 48999u, nullptr, 7));
  EXPECT_EQ(tip.GetToolCount(), 0);
  EXPECT_TRUE(tip.AddTool(dialog_.get(), "Ink levels", nullptr, 7));
  EXPECT_EQ(tip.GetToolCount(), 1);
  EXPECT_EQ(tip.GetExStyle() & WS_EX_LAYOUTRTL, 0u);
}

TEST_F(ComboToolTipTest, UnderARightToLeftLanguageTheTipIsMirrored) {
  UsageMachine::Install("zarnjswr_hebrew", "zarnjswr.dll");
  Open();
  QvxToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(dialog_.get()));
  EXPECT_EQ(tip.GetExStyle() & WS_EX_LAYOUTRTL, 0u);
  EXPECT_TRUE(tip.AddTool(dialog_.get(), "Ink levels", nullptr, 7));
  EXPECT_NE(tip.GetExStyle() & WS_EX_LAYOUTRTL, 0u);
}

}  // namespace
