// Property sheets and pages: validation that keeps a page, modal runs, a sheet without pages,
// and a sheet living inside a dialog as its child.
#include <gtest/gtest.h>

#include <string>

#include "afxdlgs.h"
#include "platform/testing/ui_testing.h"
#include "test_resources.h"
#include "ui_test_fixture.h"

namespace ui = platform::ui;

namespace {

// Runs property sheets modally and modelessly and checks when pages change, when validation
// refuses and how a run ends. DoModal blocks, so a test that acts on a modal sheet hands its
// actions to WhenIdle beforehand, and they run inside the sheet's loop. Small page and sheet
// classes count activations or step into initialisation, and the tests read those members after
// the run. Modeless sheets need no such step and are driven directly after Create.
class CCountPage : public CPropertyPage {
 public:
  CCountPage() : CPropertyPage(IDD_PAGE_ONE) {}
  int m_nCount = 25;
  int set_active = 0;
  BOOL OnSetActive() override {
    ++set_active;
    return CPropertyPage::OnSetActive();
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // The exchange comes before its check: the validator tests the value just read and refers to
    // the control just exchanged. The starting 25 is already above the limit of 20, so leaving the
    // page fails until the edit is changed.
    DDX_Text(pDX, IDC_COUNT, m_nCount);
    DDV_MinMaxInt(pDX, m_nCount, 0, 20);
  }
};

class CSecondPage : public CPropertyPage {
 public:
  CSecondPage() : CPropertyPage(IDD_PAGE_TWO) {}
  int set_active = 0;
  BOOL OnSetActive() override {
    ++set_active;
    return CPropertyPage::OnSetActive();
  }
};

class PropertySheets : public mfc_test::UiTest {};

TEST_F(PropertySheets, AValueOutOfRangeKeepsThePageWithTheRangeMessage) {
  CPropertySheet sheet("Settings");
  CCountPage one;
  CSecondPage two;
  sheet.AddPage(&one);
  sheet.AddPage(&two);
  EXPECT_EQ(sheet.GetPageCount(), 2);
  EXPECT_TRUE(sheet.m_bStacked);
  // -2 is no index the sheet can report, so a step that never ran cannot pass for a result.
  int index_after_refusal = -2, index_after_fix = -2;
  ui::WhenIdle([&] {
    // Leaving page one saves its data first; 25 fails the check, the range box appears and index 0
    // stays active.
    EXPECT_FALSE(sheet.SetActivePage(1));
    index_after_refusal = sheet.GetActiveIndex();
    ::SetDlgItemTextA(one.m_hWnd, IDC_COUNT, "7");
    // With 7 in the edit the same call validates, stores the value in m_nCount and moves to index
    // 1.
    EXPECT_TRUE(sheet.SetActivePage(1));
    index_after_fix = sheet.GetActiveIndex();
    ui::Click(::GetDlgItem(sheet.m_hWnd, IDOK));
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(index_after_refusal, 0);
  EXPECT_EQ(index_after_fix, 1);
  EXPECT_EQ(one.m_nCount, 7);
  // One activation, not two: the refused change never reached the second page.
  EXPECT_EQ(two.set_active, 1);
  auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Please enter an integer between 0 and 20.");
  EXPECT_EQ(sheet.m_hWnd, nullptr);
  EXPECT_FALSE(ui::Stalled());
}

TEST_F(PropertySheets, ASheetWithNoPagesRuns) {
  CPropertySheet sheet("Empty");
  bool shown = false;
  ui::WhenIdle([&] {
    shown = sheet.m_hWnd && ::IsWindowVisible(sheet.m_hWnd);
    ui::Click(::GetDlgItem(sheet.m_hWnd, IDCANCEL));
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_TRUE(shown);
  EXPECT_EQ(sheet.GetPageCount(), 0);
}

TEST_F(PropertySheets, AChildSheetLivesInsideItsDialog) {
  CDialog host;
  ASSERT_TRUE(host.Create(IDD_HOST));
  CPropertySheet sheet("Inside");
  CSecondPage page;
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(::GetParent(sheet.m_hWnd), host.m_hWnd);
  EXPECT_TRUE(sheet.GetStyle() & WS_CHILD);
  EXPECT_FALSE(sheet.GetStyle() & WS_CAPTION);
  EXPECT_TRUE(::IsChild(host.m_hWnd, page.m_hWnd));
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  CTabCtrl* tab = sheet.GetTabControl();
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->GetStyle() & TCS_MULTILINE);
  EXPECT_EQ(tab->GetItemCount(), 1);
  // Destroying the dialog destroys the sheet inside it, and the sheet object must notice and clear
  // its handle.
  host.DestroyWindow();
  EXPECT_EQ(sheet.m_hWnd, nullptr);
}

}  // namespace

namespace {

// A sheet that looks at its window in its own OnInitDialog, before the sheet's initialisation.
class CInitSheet : public CPropertySheet {
 public:
  CInitSheet() : CPropertySheet("Init") {}
  BOOL OnInitDialog() override {
    ++calls;
    attached = m_hWnd != nullptr;
    // Counts which of the five controls exist already, before the base class has done its part;
    // all five must.
    for (int id : {0x3020, IDOK, IDCANCEL, 0x3021, IDHELP})
      controls += ::GetDlgItem(m_hWnd, id) != nullptr;
    ::MoveWindow(::GetDlgItem(m_hWnd, 0x3020), 3, 40, 50, 32, FALSE);
    // Called last so that the base initialisation meets the tab control already moved to (3, 40)
    // with a height of 32, and has to keep that corner while it enlarges the control.
    return CPropertySheet::OnInitDialog();
  }
  int calls = 0;
  bool attached = false;
  int controls = 0;
};

TEST_F(PropertySheets, TheSheetsInitialisationReachesItsObjectWithTheControlsMade) {
  CInitSheet sheet;
  CSecondPage page;
  sheet.AddPage(&page);
  RECT tab{};
  // The rectangle is read while the window still exists and is turned from screen into sheet
  // coordinates, so it compares directly with the 3 and 40 set earlier.
  ui::WhenIdle([&] {
    ::GetWindowRect(::GetDlgItem(sheet.m_hWnd, 0x3020), &tab);
    ::MapWindowPoints(nullptr, sheet.m_hWnd, reinterpret_cast<POINT*>(&tab), 2);
    ui::Click(::GetDlgItem(sheet.m_hWnd, IDCANCEL));
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(sheet.calls, 1);
  EXPECT_TRUE(sheet.attached);
  EXPECT_EQ(sheet.controls, 5);
  // The initialisation kept the place given to the tab control and sized it to the page.
  EXPECT_EQ(tab.left, 3);
  EXPECT_EQ(tab.top, 40);
  EXPECT_GT(tab.bottom - tab.top, 32);
  EXPECT_EQ(page.set_active, 1);
}

}  // namespace

TEST_F(PropertySheets, APagesEndDialogEndsItsModalSheetWithItsCode) {
  CPropertySheet sheet("Wizard");
  CSecondPage page;
  sheet.AddPage(&page);
  bool sheet_shown = false;
  ui::WhenIdle([&] {
    sheet_shown = ::IsWindowVisible(sheet.m_hWnd) != FALSE;
    // The page passes its code to the sheet around it, so DoModal returns 1234 rather than a
    // button's id.
    page.EndDialog(1234);
  });
  EXPECT_EQ(sheet.DoModal(), 1234);
  EXPECT_TRUE(sheet_shown);
  EXPECT_EQ(sheet.m_hWnd, nullptr);
}

namespace {

// A sheet that ends its own modal run while it initialises.
class CEndingSheet : public CPropertySheet {
 public:
  CEndingSheet() : CPropertySheet("Wizard") {}
  BOOL OnInitDialog() override {
    // The base initialisation finishes before the run is ended, and its result is still what the
    // caller gets.
    const BOOL result = CPropertySheet::OnInitDialog();
    EndDialog(0);
    return result;
  }
};

}  // namespace

TEST_F(PropertySheets, AnEndDialogDuringInitialisationEndsTheModalRunBeforeItsLoop) {
  CEndingSheet sheet;
  CSecondPage page;
  sheet.AddPage(&page);
  // No idle step is queued, so if the loop did start, nothing here would close the sheet.
  EXPECT_EQ(sheet.DoModal(), 0);
  EXPECT_EQ(sheet.m_hWnd, nullptr);
  EXPECT_FALSE(ui::Stalled());
}

TEST_F(PropertySheets, APagesEndDialogLeavesAModelessSheetOpen) {
  CPropertySheet sheet("Wizard");
  CSecondPage page;
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create());
  ASSERT_NE(page.m_hWnd, nullptr);
  // A modeless sheet has no modal run to end, so the call leaves the window alone and the test
  // must destroy it itself.
  page.EndDialog(7);
  EXPECT_TRUE(::IsWindow(sheet.m_hWnd));
  sheet.DestroyWindow();
}
