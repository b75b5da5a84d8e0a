// The alignment wizard sheet: its page sets from the settings and cartridges, its look, and
// the print step with its refusals.
#include <gtest/gtest.h>

#include "align_testing.h"
#include "assistant/resource_ids.h"

namespace {

using align_testing::AlignTest;
using align_testing::MachineParts;
using align_testing::PageClasses;
using align_testing::Settings;
using align_testing::String;
namespace ui = platform::ui;

using Pages = std::vector<std::string>;

// The order counts, since page lists are compared entry by entry. The two automatic pages lead,
// followed by the cartridge pages.
const Pages kAutomatic = {"CAutoAlignementPage1", "CAutoAlignementPage2", "CAlignementCartPage2",
                          "CAlignementSingleCartPage2", "CAlignementPhotoCartPage2"};
// With scanning, one scan page stands in place of the two-cartridge and the single-cartridge
// pages, while the photo page stays.
const Pages kAutomaticScan = {"CAutoAlignementPage1", "CAutoAlignementPage2",
                              "CAlignmentScanCartPage2", "CAlignementPhotoCartPage2"};

// The settings name is used when the fixture is built, the ink style and the two cartridge ids
// later in the test body.
struct PageSetCase {
  const char* settings;
  DWORD ink_style;
  DWORD id1;
  DWORD id2;
  Pages pages;
};

class PageSetTest : public AlignTest, public ::testing::WithParamInterface<PageSetCase> {
 protected:
  // GetParam is static and the parameter is set before the fixture is built, so it can be used
  // here to choose the settings before the base class starts.
  PageSetTest() : AlignTest(Settings(GetParam().settings)) {}
};

TEST_P(PageSetTest, TheSheetHoldsThePagesOfItsSettingsAndCartridges) {
  const PageSetCase& c = GetParam();
  // The cartridges must be set before the sheet is constructed, because the page list is read
  // straight afterwards, without creating a window.
  SetCarts(c.ink_style, c.id1, c.id2);
  CAlignWizardSheet sheet;
  EXPECT_EQ(PageClasses(sheet), c.pages);
  const bool warned = align_testing::Traced("----Warning! Invalid InkStyle!----");
  // The warning and an empty sheet go together: it must appear when there are no pages and must
  // not appear when there are some.
  EXPECT_EQ(warned, c.pages.empty());
}

// In the manual rows the photo page comes before the others: with scanning, 0x70 still gives the
// photo page, while 0x20 and 0x30 both give the scan page. Without scanning, style 2 takes the
// single page for a second id of 0x20 and the two-cartridge page for 0x30. Style 5 has no manual
// pages but gets the full automatic set.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageSetTest,
    ::testing::Values(
        // Automatic alignment: whatever the cartridges, the automatic pages first.
        PageSetCase{"zarnjswr_qwa_autoalign", 2, 0x50, 0x30, kAutomatic},
        PageSetCase{"zarnjswr_qwa_autoalign", 5, 0x50, 0x30, kAutomatic},
        PageSetCase{"zarnjswr_qwa_autoalign_scan", 2, 0x50, 0x30, kAutomaticScan},
        // Manual alignment by ink style and cartridges.
        PageSetCase{"zarnjswr",
                    1,
                    0x50,
                    0x30,
                    {"CAlignementPage1", "CAlignementPage2", "CAlignementPage3"}},
        PageSetCase{"zarnjswr", 2, 0x50, 0x20, {"CAlignementPage1", "CAlignementSingleCartPage2"}},
        PageSetCase{"zarnjswr", 4, 0x20, 0x30, {"CAlignementPage1", "CAlignementSingleCartPage2"}},
        PageSetCase{"zarnjswr", 2, 0x70, 0x30, {"CAlignementPage1", "CAlignementPhotoCartPage2"}},
        PageSetCase{"zarnjswr", 2, 0x50, 0x7F, {"CAlignementPage1", "CAlignementPhotoCartPage2"}},
        PageSetCase{"zarnjswr", 2, 0x50, 0x30, {"CAlignementPage1", "CAlignementCartPage2"}},
        PageSetCase{"zarnjswr", 3, 0x30, 0x20, {"CAlignementPage1", "CAlignementSingleCartPage2"}},
        PageSetCase{"zarnjswr_psw_scan_align",
                    2,
                    0x70,
                    0x30,
                    {"CAlignementPage1", "CAlignementPhotoCartPage2"}},
        PageSetCase{"zarnjswr_psw_scan_align",
                    2,
                    0x50,
                    0x30,
                    {"CAlignementPage1", "CAlignmentScanCartPage2"}},
        PageSetCase{"zarnjswr_psw_scan_align",
                    2,
                    0x50,
                    0x20,
                    {"CAlignementPage1", "CAlignmentScanCartPage2"}},
        PageSetCase{"zarnjswr_psw_scan_align",
                    3,
                    0x30,
                    0x20,
                    {"CAlignementPage1", "CAlignmentScanCartPage2"}},
        // Ink styles no table knows.
        PageSetCase{"zarnjswr", 0, 0x50, 0x30, {}}, PageSetCase{"zarnjswr", 5, 0x50, 0x30, {}},
        PageSetCase{"zarnjswr", 0x99, 0x99, 0, {}}));

// ---- The sheet's window ----------------------------------------------------------------

TEST_F(AlignTest, TheSheetHasNoSystemMenuItsOwnTaskBarButtonAndItsInkStylesTitle) {
  SetCarts(2, 0x50, 0x30);
  CAlignWizardSheet& sheet = OpenModeless();
  ASSERT_TRUE(::IsWindow(sheet.m_hWnd));
  // Without WS_SYSMENU the title bar has no close box either, so the sheet is left through its
  // pages.
  EXPECT_FALSE(sheet.GetStyle() & WS_SYSMENU);
  // WS_EX_APPWINDOW puts a top-level window on the task bar even when it has an owner.
  EXPECT_TRUE(sheet.GetExStyle() & WS_EX_APPWINDOW);
  CString title;
  sheet.GetWindowText(title);
  EXPECT_EQ(std::string(title), String(IDS_ALIGN_TITLE_TWO_CARTS));
}

TEST_F(AlignTest, TheTitleFollowsTheInkStyle) {
  const struct {
    DWORD ink_style;
    UINT title;
  } cases[] = {
      {1, IDS_ALIGN_TITLE_INK1}, {3, IDS_ALIGN_TITLE_ONE_CART}, {4, IDS_ALIGN_TITLE_TWO_CARTS}};
  // A new sheet is opened for each ink style. Style 4 shares the two-cartridge title with style 2,
  // which the test above checks.
  for (const auto& c : cases) {
    SetCarts(c.ink_style, 0x50, 0x30);
    CAlignWizardSheet& sheet = OpenModeless();
    CString title;
    sheet.GetWindowText(title);
    EXPECT_EQ(std::string(title), String(c.title)) << c.ink_style;
  }
}

TEST_F(AlignTest, AnInkStyleNoTableKnowsGivesAnEmptySheetWithAnEmptyTitle) {
  SetCarts(5, 0x50, 0x30);
  // The sheet is set up by hand here because it has no pages and Create may fail. Either outcome
  // is accepted, and the title is checked only when there is a window.
  sheet_.reset(new CAlignWizardSheet(nullptr));
  sheet_->NoTabs();
  sheet_->m_nWizardFlag = 0;
  EXPECT_EQ(sheet_->GetPageCount(), 0);
  if (sheet_->Create(nullptr, WS_VISIBLE)) {
    CString title;
    sheet_->GetWindowText(title);
    EXPECT_EQ(std::string(title), "");
  }
}

TEST_F(AlignTest, TheSheetIsTopMostAfterItsSetUpAndNoLongerAfterItsFirstErase) {
  SetCarts(2, 0x50, 0x30);
  sheet_.reset(new CAlignWizardSheet(nullptr));
  sheet_->NoTabs();
  sheet_->m_nWizardFlag = 0;
  // No messages are run between Create and the next two checks, since the first erase ends the
  // state they look for.
  ASSERT_TRUE(sheet_->Create(nullptr, WS_VISIBLE));
  EXPECT_EQ(sheet_->m_bBringToFront, 1);
  EXPECT_TRUE(sheet_->GetExStyle() & WS_EX_TOPMOST);
  ui::RunUntilIdle();
  // TRUE asks for the background to be erased, and UpdateWindow then paints at once, so the erase
  // has happened before the flag is read.
  sheet_->Invalidate(TRUE);
  sheet_->UpdateWindow();
  EXPECT_EQ(sheet_->m_bBringToFront, 0);
  EXPECT_FALSE(sheet_->GetExStyle() & WS_EX_TOPMOST);
}

// ---- Printing ----------------------------------------------------------------------------

TEST_F(AlignTest, ARefusedSessionPrintsNothingAndShowsOnlyAStateTheCheckReports) {
  SetCarts(2, 0x50, 0x30);
  CAlignWizardSheet& sheet = OpenModeless();
  // The session is refused, yet the status is still asked for. With no status queued nothing is
  // shown; the second attempt is given status 8 and shows the offline message.
  host().m_nOpenSessionAnswer = 0;
  EXPECT_EQ(sheet.PrintTheAlignment(0, 0), 0);
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBOpenSession, CBGetStatus}));
  EXPECT_TRUE(host().m_StateMessages.empty());
  host().m_Statuses.push_back({8, {}});
  EXPECT_EQ(sheet.PrintTheAlignment(1, 1), 0);
  EXPECT_EQ(host().m_StateMessages, std::vector<UINT>{IDS_STATE_OFFLINE});
  // This covers both attempts, the manual and the automatic one.
  EXPECT_TRUE(host().m_AlignmentPrints.empty());
}

class UnconfirmedTest : public AlignTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The parameter is the name of the settings, so each wording runs on a machine of its own.
  UnconfirmedTest() : AlignTest(Settings(GetParam())) {}
};

TEST_P(UnconfirmedTest, AChangedCartridgeNotConfirmedRefusesThePrintWithAWarning) {
  // The seller's settings change only the warning's text. The caption, the icon and the refusal
  // are the same for both.
  const bool seller = std::string(GetParam()) == "zarnjswr_qwa_seller";
  SetCarts(2, 0x50, 0x30);
  // One changed cartridge in the second position is enough to refuse with ink style 2.
  host().m_InkInfo.iChangedCartCount2 = 1;
  CAlignWizardSheet& sheet = OpenModeless();
  EXPECT_EQ(sheet.PrintTheAlignment(0, 0), 0);
  EXPECT_TRUE(host().m_AlignmentPrints.empty());
  const auto boxes = ui::MessageBoxes();
  // The test stops here unless there is exactly one box, as the lines below read the first.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            String(seller ? IDS_ALIGN_CART_UNCONFIRMED_SELLER : IDS_ALIGN_CART_UNCONFIRMED));
  EXPECT_EQ(boxes[0].caption, String(IDS_ALIGN_CART_UNCONFIRMED_CAPTION));
  // The type is the icon alone, and MB_OK is 0, so the box has just an OK button.
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
  // The session stays open for the pages to close.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBOpenSession, CBGetStatus}));
}

INSTANTIATE_TEST_SUITE_P(Wordings, UnconfirmedTest,
                         ::testing::Values("zarnjswr", "zarnjswr_qwa_seller"));

TEST_F(AlignTest, TheChangeCountsRefuseByInkStyleAndPosition) {
  // Styles 2 and 4 look at both positions between them, as the rows and the test above show: 2
  // refuses for either count and 4 for the second. Style 3 refuses for the first count but not for
  // the second, and styles 1 and 5 don't refuse even with both set.
  const struct {
    DWORD ink_style;
    DWORD count1;
    DWORD count2;
    int refused;
  } cases[] = {{2, 1, 0, 1}, {4, 0, 3, 1}, {3, 1, 0, 1}, {3, 0, 1, 0},
               {1, 1, 1, 0}, {2, 0, 0, 0}, {5, 1, 1, 0}};
  for (const auto& c : cases) {
    SetCarts(c.ink_style, 0x50, 0x30);
    host().m_InkInfo.iChangedCartCount1 = c.count1;
    host().m_InkInfo.iChangedCartCount2 = c.count2;
    // The boxes are cleared on each pass because refused also serves as the number of boxes
    // expected, 1 or 0.
    ui::ClearMessageBoxes();
    // The check works on a sheet that has no window yet.
    CAlignWizardSheet sheet;
    EXPECT_EQ(sheet.IsCartChangeUnconfirmed(), c.refused) << c.ink_style << c.count1 << c.count2;
    EXPECT_EQ(ui::MessageBoxes().size(), static_cast<size_t>(c.refused));
  }
}

TEST_F(AlignTest, TheManualPrintShowsTheOneValuePageWhateverTypeWasPrinted) {
  for (int type : {2, 3, 4}) {
    SetCarts(2, 0x50, 0x30);
    CAlignWizardSheet& sheet = OpenModeless();
    // The type the host reports is queued before the print. The manual sheet answers 1 for each of
    // the three types.
    host().m_Alignments.push_back({type, false});
    EXPECT_EQ(sheet.PrintTheAlignment(0, 0), 1) << type;
  }
  // The host is not cleared between passes, so the list holds one entry for each of the three
  // prints.
  EXPECT_EQ(host().m_AlignmentPrints, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {0, 0}}));
}

class TrustedAutoTest : public AlignTest {
 protected:
  // These settings combine automatic alignment with accepting changed cartridges, so the print
  // gets past the point where other settings would stop with a warning.
  TrustedAutoTest() : AlignTest(Settings("zarnjswr_qwa_autoalign_trusted")) {}
};

TEST_F(TrustedAutoTest, AWaitingJobIsCancelledEvenWhenTheAutomaticCheckThenRefuses) {
  SetCarts(2, 0x50, 0x30);
  host().m_InkInfo.iChangedCartCount1 = 1;  // trusted: no refusal for it
  CAlignWizardSheet& sheet = OpenModeless();
  // The waiting job and the busy status are both set, to show the order: the job is cancelled
  // first, and the refusal comes after it.
  host().m_bPrinterJobActive = 1;
  host().m_Statuses.push_back({2, {}});
  EXPECT_EQ(sheet.PrintTheAlignment(1, 1), 0);
  // Cancelling is not undone by the refusal, so the cancel code stands in the list although
  // nothing was printed.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBOpenSession, CBGetStatus, CBCancelJob}));
  EXPECT_EQ(host().m_bJobCancelled, 1);
  EXPECT_EQ(host().m_StateMessages, std::vector<UINT>{IDS_STATE_BUSY});
  EXPECT_TRUE(host().m_AlignmentPrints.empty());
  // A ready printer: printed, and the automatic sheet shows the page of the type.
  host().m_Statuses.push_back({0, {}});
  // Type 4 comes back unchanged from the automatic sheet, whereas the manual sheet answers 1 for
  // the same type.
  host().m_Alignments.push_back({4, false});
  EXPECT_EQ(sheet.PrintTheAlignment(1, 0), 4);
}

TEST_F(AlignTest, AHostThatClosesTheAssistantFromItsCallbackStopsThePrint) {
  SetCarts(2, 0x50, 0x30);
  CAlignWizardSheet& sheet = OpenModeless();
  // The pointer is kept so that it can be put back before the fixture is taken down.
  CQWAServices* window = g_pQWATabDlg;
  // The global goes null in the middle of PrintTheAlignment, inside the first callback. The sheet
  // therefore has to look at it again after the call and can't rely on a check made before.
  host().m_OnCallback = [](int code) {
    if (code == CBOpenSession) g_pQWATabDlg = nullptr;
  };
  EXPECT_EQ(sheet.PrintTheAlignment(0, 0), 0);
  g_pQWATabDlg = window;
  // Even a refused session is followed by a status query. Its absence here shows that the print
  // stopped right after the callback.
  EXPECT_EQ(host().Codes(), std::vector<int>{CBOpenSession});
}

// ---- The openers ---------------------------------------------------------------------

TEST_F(AlignTest, TheModelessOpenerHoldsTheShownSheetInTheAlignmentSlot) {
  SetCarts(2, 0x50, 0x30);
  CWnd* opened = OpenAlignWizard();
  ASSERT_NE(opened, nullptr);
  // The slot and the return value must be the same object, so there is one sheet and not two.
  EXPECT_EQ(host().m_pAlignWizard, opened);
  EXPECT_TRUE(::IsWindowVisible(opened->m_hWnd));
  auto* sheet = dynamic_cast<CAlignWizardSheet*>(opened);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->m_nWizardFlag, 0);
  EXPECT_TRUE(sheet->m_bNoTabs);
  // The slot is emptied before the sheet is deleted, so the host is not left pointing at a deleted
  // object.
  host().m_pAlignWizard = nullptr;
  delete sheet;
}

TEST_F(AlignTest, TheModalOpenerRunsTheSheetToItsPagesResult) {
  SetCarts(2, 0x50, 0x30);
  // The work is registered first because RunAlignWizard does not return until the sheet has ended.
  ui::WhenIdle([] {
    HWND sheet = ::GetForegroundWindow();
    // FromHandlePermanent finds only the object that already belongs to the window. A temporary
    // wrapper would be a plain CWnd and would fail the downcast.
    CWizardSheet* wizard = DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(sheet));
    // A failure returns from this function only. Close would then not be pressed and the sheet
    // would stay open.
    ASSERT_NE(wizard, nullptr);
    align_testing::Press(wizard->GetActivePage()->m_hWnd, IDC_CLOSE);
  });
  EXPECT_EQ(RunAlignWizard(), 0);
  // One entry is expected, so closing through the page reports the shutdown a single time, with
  // the alignment wizard as its caller.
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerAlignWizard});
}

}  // namespace
