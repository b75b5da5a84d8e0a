// The wizard sheet: page moves by index, the system menu, the right-to-left styles, the
// removed standard buttons and tab strip, and the two layouts of its initialisation.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls_machine.h"
#include "utilities/wizard_sheet.h"

namespace {

using controls_testing::ControlsTest;
using controls_testing::UsageMachine;

constexpr int kChanged = CWizardSheet::kPageChanged;
constexpr int kNoPage = CWizardSheet::kNoSuchPage;

// A derived wizard, as the assistant's are: it sets its flags before the base initialisation.
class ProbeSheet : public CWizardSheet {
 public:
  using CWizardSheet::CWizardSheet;
  BOOL OnInitDialog() override {
    ++init_calls;
    m_bSysMenu = keep_menu;
    return CWizardSheet::OnInitDialog();
  }
  int init_calls = 0;
  BOOL keep_menu = FALSE;
};

class WizardSheetTest : public ControlsTest {
 protected:
  ~WizardSheetTest() override {
    if (sheet_ && sheet_->m_hWnd) sheet_->DestroyWindow();
    sheet_.reset();
    pages_.clear();
    platform::ui::RunUntilIdle();
  }
  ProbeSheet& Make(int pages, CRect* rect = nullptr) {
    sheet_ = rect ? std::make_unique<ProbeSheet>(*rect, nullptr) : std::make_unique<ProbeSheet>();
    for (int i = 0; i < pages; ++i) {
      pages_.push_back(std::make_unique<CPropertyPage>(IDD_WIZARD_PAGE));
      sheet_->AddPage(pages_.back().get());
    }
    return *sheet_;
  }
  void Create() {
    ASSERT_TRUE(sheet_->Create());
    platform::ui::RunUntilIdle();
  }
  HWND Item(int id) const { return ::GetDlgItem(sheet_->m_hWnd, id); }
  CRect ClientRectOf(HWND child) const {
    CRect r;
    ::GetWindowRect(child, &r);
    ::ScreenToClient(sheet_->m_hWnd, reinterpret_cast<POINT*>(&r.left));
    ::ScreenToClient(sheet_->m_hWnd, reinterpret_cast<POINT*>(&r.right));
    return r;
  }

  std::unique_ptr<ProbeSheet> sheet_;
  std::vector<std::unique_ptr<CPropertyPage>> pages_;
};

TEST_F(WizardSheetTest, OnePageHasNowhereToGo) {
  Make(1);
  Create();
  EXPECT_EQ(sheet_->init_calls, 1) << "the sheet's WM_INITDIALOG reaches the object";
  EXPECT_EQ(sheet_->MoveForwardPage(), kNoPage);
  EXPECT_EQ(sheet_->MoveBackPage(), kNoPage);
  EXPECT_EQ(sheet_->ShowPageNumber(0), kChanged);
  EXPECT_EQ(sheet_->ShowPageNumber(1), kNoPage);
  EXPECT_EQ(sheet_->ShowPageNumber(-1), kNoPage);
  EXPECT_EQ(sheet_->GetCurrentPage(), 0);
  EXPECT_EQ(sheet_->GetTotalPages(), 1);
}

TEST_F(WizardSheetTest, PagesMoveForwardBackAndByNumber) {
  Make(3);
  Create();
  EXPECT_EQ(sheet_->MoveBackPage(), kNoPage);
  EXPECT_EQ(sheet_->MoveForwardPage(), kChanged);
  EXPECT_EQ(sheet_->GetCurrentPage(), 1);
  EXPECT_EQ(sheet_->MoveForwardPage(), kChanged);
  EXPECT_EQ(sheet_->MoveForwardPage(), kNoPage);
  EXPECT_EQ(sheet_->GetCurrentPage(), 2);
  EXPECT_EQ(sheet_->ShowPageNumber(0), kChanged);
  EXPECT_EQ(sheet_->GetCurrentPage(), 0);
  EXPECT_EQ(sheet_->ShowPageNumber(3), kNoPage);
  EXPECT_EQ(sheet_->GetCurrentPage(), 0);
}

TEST_F(WizardSheetTest, TheStandardButtonsEndHiddenAndDisabledAndTheMenuGoes) {
  Make(1).NoTabs();
  Create();
  for (int id : {IDOK, IDCANCEL, 0x3021, IDHELP}) {
    ASSERT_NE(Item(id), nullptr) << id;
    EXPECT_FALSE(::IsWindowVisible(Item(id))) << id;
    EXPECT_FALSE(::IsWindowEnabled(Item(id))) << id;
  }
  EXPECT_FALSE(sheet_->GetStyle() & WS_SYSMENU);
  EXPECT_FALSE(::IsWindowVisible(Item(0x3020)));
  EXPECT_FALSE(::IsWindowEnabled(Item(0x3020)));
  EXPECT_FALSE(sheet_->GetExStyle() & (WS_EX_RTLREADING | WS_EX_RIGHT));
}

TEST_F(WizardSheetTest, ASheetThatKeepsItsMenuHasIt) {
  Make(1).keep_menu = TRUE;
  Create();
  EXPECT_TRUE(sheet_->GetStyle() & WS_SYSMENU);
  EXPECT_TRUE(::IsWindowVisible(Item(0x3020))) << "tabs stay without NoTabs";
}

TEST_F(WizardSheetTest, TheSecondLayoutStartsThePageAtTheClientOrigin) {
  Make(2);
  Create();
  // The tab strip and the tab control's upper border are out of sight above the client area.
  // (The sheet's own initialisation then sizes the tab control to the pages where it stands.)
  const CRect tab = ClientRectOf(Item(0x3020));
  EXPECT_LT(tab.top, 0);
  EXPECT_LT(tab.left, 0);
}

TEST_F(WizardSheetTest, TheFirstLayoutPlacesTheTabStripAndTheSheet) {
  CRect page(100, 80, 150, 200);  // narrower than the tab strip
  Make(1, &page).SetDistanceFromTop(12);
  Create();
  const CRect tab = ClientRectOf(Item(0x3020));
  // The sheet's own initialisation keeps this place and sizes the tab control to the pages.
  EXPECT_EQ(tab.left, 0);
  EXPECT_EQ(tab.top, 12);
  CRect window;
  sheet_->GetWindowRect(&window);
  EXPECT_EQ(window.left, 96);
  EXPECT_EQ(window.top, 58);
  EXPECT_EQ(window.Width(), 150 - 32);
  EXPECT_EQ(window.Height(), 200);
}

class RtlWizardSheetTest : public WizardSheetTest {
 protected:
  RtlWizardSheetTest() { UsageMachine::Install("zarnjswr_hebrew", "zarnjswr.dll"); }
};

TEST_F(RtlWizardSheetTest, ARightToLeftDriverLanguageReadsRightToLeft) {
  Make(1);
  Create();
  EXPECT_EQ(sheet_->GetExStyle() & (WS_EX_RTLREADING | WS_EX_RIGHT),
            DWORD{WS_EX_RTLREADING | WS_EX_RIGHT});
}

}  // namespace
