// The owner-drawn list: a selected row keeps the highlight colours while another control has
// the focus, where the plain list shows no selection; other rows keep the list's own look.
#include <gtest/gtest.h>

#include <memory>

#include "afxcmn.h"
#include "controls_dialog.h"
#include "controls_machine.h"
#include "utilities/own_list_ctrl.h"
#include "picture_check.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;
using controls_testing::PixelOf;

constexpr UINT kListId = 3001;

class OwnListTest : public ControlsTest {
 protected:
  template <typename List>
  void Fill(List& list) {
    dialog_ = std::make_unique<ControlsDialog>();
    ASSERT_TRUE(dialog_->Open(IDD_CONTROLS));
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 210, 110),
                            dialog_.get(), kListId));
    list.InsertColumn(0, "Printer", LVCFMT_LEFT, 120);
    list.InsertColumn(1, "Port", LVCFMT_LEFT, 80);
    const char* names[] = {"QX-400", "QX-410", "QX-420"};
    for (int i = 0; i < 3; ++i) {
      list.InsertItem(i, names[i]);
      list.SetItemText(i, 1, "USB001");
    }
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    // The focus is on the dialog's edit text, not on the list.
    ::SetFocus(::GetDlgItem(dialog_->m_hWnd, IDC_EDIT_TEXT));
    ::InvalidateRect(list.m_hWnd, nullptr, TRUE);
    dialog_->Paint();
  }
  ~OwnListTest() override {
    dialog_.reset();
    platform::ui::RunUntilIdle();
  }
  // A pixel of row `row`'s second cell, left of its text.
  static COLORREF RowColour(CListCtrl& list, int row) {
    CRect r;
    list.GetItemRect(row, &r, LVIR_BOUNDS);
    return PixelOf(list.m_hWnd, 122, (r.top + r.bottom) / 2);
  }

  std::unique_ptr<ControlsDialog> dialog_;
};

TEST_F(OwnListTest, ASelectedRowIsHighlightedWithoutTheFocus) {
  COwnListCtrl list;
  Fill(list);
  ASSERT_NE(::GetFocus(), list.m_hWnd);
  EXPECT_EQ(RowColour(list, 1), ::GetSysColor(COLOR_HIGHLIGHT));
  for (int row : {0, 2}) EXPECT_EQ(RowColour(list, row), ::GetSysColor(COLOR_WINDOW)) << row;
  EXPECT_TRUE(controls_testing::LooksLike(list.m_hWnd, "own_list_selected"));
}

TEST_F(OwnListTest, ThePlainListShowsNoSelectionWithoutTheFocus) {
  CListCtrl list;
  Fill(list);
  for (int row : {0, 1, 2}) EXPECT_EQ(RowColour(list, row), ::GetSysColor(COLOR_WINDOW)) << row;
}

}  // namespace
