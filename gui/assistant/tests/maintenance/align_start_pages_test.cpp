// The alignment wizard's start pages, manual and automatic, end to end in their sheet: the ink
// style 1 command, the media line, Close with a pending alignment, the print, the automatic
// choice and the page after an automatic print.
#include <gtest/gtest.h>

#include "align_testing.h"
#include "assistant/maintenance/align_start_page.h"
#include "assistant/maintenance/auto_align_pages.h"
#include "assistant/resource_ids.h"

namespace {

using align_testing::AlignTest;
using align_testing::Press;
using align_testing::Settings;
using align_testing::String;
using align_testing::Text;
using align_testing::Visible;
namespace ui = platform::ui;

// Drives the wizard's start pages and the page after an automatic print by button presses, clicks
// and keys, then compares the host's recorded calls, ink and job flags and the sheet's active
// index. Cartridges are set before the sheet is made, because ink style and settings decide which
// page and texts appear. Press only posts its message, so a modeless test has to run the loop
// until idle before it looks at the outcome. A modal test acts from a callback queued before
// DoModal and also checks the value DoModal returns.
const std::vector<BYTE> kCommand = {0xA5, 0x00, 0x0B, 0x40, 0xE0, 0x81, 0x00,
                                    0x01, 0x00, 0x01, 0x05, 0x16, 0x01, 0x00};

// ---- The manual start page -------------------------------------------------------------

TEST_F(AlignTest, InkStyle1SendsItsCommandWhenTheStartPageOpensAndOtherStylesNothing) {
  SetCarts(1, 0x50, 0x30);
  OpenModeless();
  // An assertion rather than an expectation, because the next lines index the first call and must
  // not run on an empty list.
  ASSERT_EQ(host().m_Calls.size(), 1u);
  EXPECT_EQ(host().m_Calls[0].code, CBSendBytes);
  EXPECT_EQ(host().m_Calls[0].b, 14u);
  EXPECT_EQ(host().m_Calls[0].bytes, kCommand);
  for (DWORD ink_style : {2, 3, 4}) {
    // The host's list keeps growing, so the call from the opening before has to go. OpenModeless
    // deletes the previous sheet after this point, so the empty list below also shows that
    // dropping a sheet without closing it sends nothing.
    host().m_Calls.clear();
    SetCarts(ink_style, 0x50, 0x30);
    OpenModeless();
    EXPECT_TRUE(host().m_Calls.empty()) << ink_style;
  }
}

TEST_F(AlignTest, TheStartPageShowsTheTextsOfItsInkStyle) {
  const struct {
    DWORD ink_style;
    UINT heading;
    UINT text;
  } cases[] = {{1, IDS_ALIGN_START_HEADING_INK1, IDS_ALIGN_START_TEXT3_INK1},
               {2, IDS_ALIGN_START_HEADING, IDS_ALIGN_START_TEXT3}};
  for (const auto& c : cases) {
    SetCarts(c.ink_style, 0x50, 0x30);
    // Each opening replaces the sheet held by the fixture, so the page handle is fetched again in
    // every round.
    HWND page = Page(OpenModeless());
    EXPECT_EQ(Text(page, IDC_ALIGN_HEADING), String(c.heading));
    EXPECT_EQ(Text(page, IDC_ALIGN_TEXT3), String(c.text));
    EXPECT_EQ(Text(page, IDC_ALIGN_TITLE), String(IDS_ALIGN_START_TITLE));
    EXPECT_EQ(Text(page, IDC_ALIGN_TEXT1), String(IDS_ALIGN_START_TEXT1));
  }
}

struct MediaCase {
  const char* settings;
  int media;
  bool shown;
};

class MediaLineTest : public AlignTest, public ::testing::WithParamInterface<MediaCase> {
 protected:
  // The variant has to reach the base constructor, because the machine is built there, before the
  // test body runs. GoogleTest sets the parameter before it creates the fixture, so GetParam can
  // be used here.
  MediaLineTest() : AlignTest(Settings(GetParam().settings)) {}
};

TEST_P(MediaLineTest, TheMediaLineFollowsTheQualitySwitchAndThePaperSensed) {
  SetCarts(2, 0x50, 0x30);
  host().m_InfoStruct.iMedia = GetParam().media;
  HWND page = Page(OpenModeless());
  // Visible reads the control's own style bit, so the answer does not depend on whether the
  // windows around it are shown.
  EXPECT_EQ(Visible(page, IDC_ALIGN_MEDIA_TEXT), GetParam().shown);
}

// The variants can overrule the paper value in both directions: 3 shows the line under the plain
// settings but not with media2, and 0 hides it there but shows it with media0. The last row checks
// the line with the automatic alignment settings.
INSTANTIATE_TEST_SUITE_P(Cases, MediaLineTest,
                         ::testing::Values(MediaCase{"zarnjswr", 0, false},
                                           MediaCase{"zarnjswr", 3, true},
                                           MediaCase{"zarnjswr_qwa_media2", 3, false},
                                           MediaCase{"zarnjswr_qwa_media0", 0, true},
                                           MediaCase{"zarnjswr_qwa_autoalign", 3, true}));

TEST_F(AlignTest, CloseWithAnOptionalAlignmentClearsItAndTellsThePrinterBeforeTheSessionCloses) {
  SetCarts(2, 0x50, 0x30);
  // The value 2 marks an alignment as optional, which Close may clear. The value 1, used in the
  // next test, forces it.
  host().m_InkInfo.iCart1AlignRequired = 2;
  host().m_InkInfo.iCart2AlignRequired = 2;
  // A job has to be waiting, or the later check that none was cancelled would prove nothing.
  host().m_bPrinterJobActive = 1;
  EXPECT_EQ(RunModal([&](CAlignWizardSheet& sheet) { Press(Page(sheet), IDC_CLOSE); }), 0);
  EXPECT_EQ(host().m_InkInfo.iCart1AlignRequired, 0u);
  EXPECT_EQ(host().m_InkInfo.iCart2AlignRequired, 0u);
  EXPECT_EQ(host().Codes(),
            (std::vector<int>{CBResetChangeCount, CBCloseSession, CBNotifyQWAClosed}));
  INKINFO sent{};
  // The size is checked before the copy, so that memcpy cannot read past the recorded bytes.
  ASSERT_EQ(host().m_Calls[0].bytes.size(), sizeof sent);
  std::memcpy(&sent, host().m_Calls[0].bytes.data(), sizeof sent);
  // The ink data sent along already holds the cleared flag, so the page must clear it before it
  // makes the call.
  EXPECT_EQ(sent.iCart1AlignRequired, 0u);
  // This page never cancels a waiting job.
  EXPECT_EQ(host().m_bJobCancelled, 0);
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerAlignWizard});
  EXPECT_TRUE(align_testing::Traced("CAlignementPage1::OnClose()...CBCloseSession"));
}

TEST_F(AlignTest, AForcedAlignmentHidesCloseButTheWindowsCloseStillEndsTheWizard) {
  SetCarts(2, 0x50, 0x30);
  // One forced cartridge is enough to hide Close.
  host().m_InkInfo.iCart2AlignRequired = 1;
  EXPECT_EQ(RunModal([&](CAlignWizardSheet& sheet) {
              EXPECT_FALSE(Visible(Page(sheet), IDC_CLOSE));
              ::PostMessageA(Page(sheet), WM_CLOSE, 0, 0);
            }),
            0);
  // Compared with the optional case, CBResetChangeCount is missing and the flag keeps its 1, so
  // the alignment stays pending after the window is closed.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBCloseSession, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_InkInfo.iCart2AlignRequired, 1u);
}

TEST_F(AlignTest, PrintMovesToTheValuePageAndARefusedPrintLeavesTheStartPage) {
  SetCarts(2, 0x50, 0x30);
  CAlignWizardSheet& sheet = OpenModeless();
  align_testing::SavePicture(sheet.m_hWnd, "start");
  // An answer of 0 refuses the session, so the first press must leave the sheet on page 0. With 1
  // the same press goes through.
  host().m_nOpenSessionAnswer = 0;
  Press(Page(sheet), IDC_PRINT);
  ui::RunUntilIdle();
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  host().m_nOpenSessionAnswer = 1;
  host().m_Calls.clear();
  Press(Page(sheet), IDC_PRINT);
  ui::RunUntilIdle();
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBOpenSession, CBGetStatus}));
  // This list is not cleared between the two presses, so its single entry also proves that the
  // refused press printed nothing.
  EXPECT_EQ(host().m_AlignmentPrints, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_TRUE(align_testing::Traced("CAlignementPage1::OnPrintButton()"));
}

TEST_F(AlignTest, TheStartPageSwallowsAltF4AndCtrlTab) {
  SetCarts(2, 0x50, 0x30);
  CAlignWizardSheet& sheet = OpenModeless();
  // The page gets the focus again for each pair, so that the key goes to it. Alt+F4 would show up
  // as a lost window and Ctrl+Tab as a changed index, hence the two checks.
  for (auto [key, modifiers] : {std::pair{VK_F4, ui::kAlt}, std::pair{VK_TAB, ui::kControl}}) {
    ::SetFocus(Page(sheet));
    ui::PressKey(key, modifiers);
    ui::RunUntilIdle();
    EXPECT_TRUE(sheet.m_hWnd && ::IsWindow(sheet.m_hWnd)) << key;
    EXPECT_EQ(sheet.GetActiveIndex(), 0) << key;
  }
  EXPECT_TRUE(host().m_Calls.empty());
}

// ---- The automatic pages -----------------------------------------------------------------

class AutoAlignTest : public AlignTest {
 protected:
  explicit AutoAlignTest(const char* settings = "zarnjswr_qwa_autoalign")
      : AlignTest(Settings(settings)) {
    // The base constructor has finished by now, so the host exists, and the cartridges are in
    // place before a test opens the sheet.
    SetCarts(2, 0x50, 0x30);
  }
};

TEST_F(AutoAlignTest, TheChoiceStartsAutomaticAndPrintAsksForWhatIsChosen) {
  CAlignWizardSheet& sheet = OpenModeless();
  HWND page = Page(sheet);
  align_testing::SavePicture(sheet.m_hWnd, "auto_start");
  EXPECT_EQ(::IsDlgButtonChecked(page, IDC_AUTO_CHOICE), BST_CHECKED);
  for (int id : {IDC_AUTO_CHOICE, IDC_MANUAL_CHOICE, IDC_AUTO_CHOICE_TEXT, IDC_MANUAL_CHOICE_TEXT})
    EXPECT_TRUE(Visible(page, id)) << id;
  EXPECT_EQ(Text(page, IDC_MANUAL_CHOICE), String(IDS_MANUAL_CHOICE));
  // Manual: the page of the type printed, here the photo page at 4.
  ui::Click(::GetDlgItem(page, IDC_MANUAL_CHOICE));
  ui::RunUntilIdle();
  EXPECT_EQ(::IsDlgButtonChecked(page, IDC_AUTO_CHOICE), BST_UNCHECKED);
  // The queued answer names the page that follows: 4 here leads to index 4, and 1 in the
  // automatic-only test leads to index 1.
  host().m_Alignments.push_back({4, false});
  Press(page, IDC_PRINT);
  ui::RunUntilIdle();
  // The second number follows the choice: 0 with manual selected, 1 in the automatic-only test.
  // The manual start page asks with {0, 0} instead.
  EXPECT_EQ(host().m_AlignmentPrints, (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_EQ(sheet.GetActiveIndex(), 4);
  EXPECT_TRUE(align_testing::Traced("CAutoAlignementPage1::OnPrintButton()"));
}

TEST_F(AutoAlignTest, APrinterNotReadyStopsTheAutomaticPrint) {
  CAlignWizardSheet& sheet = OpenModeless();
  // Queued after opening, so that the print's own status check is the one to receive it. Status 3
  // leads to the error message and no print.
  host().m_Statuses.push_back({3, {}});
  Press(Page(sheet), IDC_PRINT);
  ui::RunUntilIdle();
  EXPECT_TRUE(host().m_AlignmentPrints.empty());
  EXPECT_EQ(host().m_StateMessages, std::vector<UINT>{IDS_STATE_ERROR});
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
}

TEST_F(AutoAlignTest, ClosingTheChoicePageClearsAnOptionalAlignmentAndForgetsTheWizard) {
  host().m_InkInfo.iCart1AlignRequired = 2;
  CAlignWizardSheet& sheet = OpenModeless();
  Press(Page(sheet), IDC_CLOSE);
  ui::RunUntilIdle();
  // The fixture still owns the sheet object after its window is gone, so reading its handle here
  // is valid. The handle is tested first because it may already be null.
  EXPECT_FALSE(sheet.m_hWnd && ::IsWindow(sheet.m_hWnd));
  EXPECT_EQ(host().m_pAlignWizard, nullptr);
  EXPECT_EQ(host().Codes(),
            (std::vector<int>{CBResetChangeCount, CBCloseSession, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_InkInfo.iCart1AlignRequired, 0u);
}

TEST_F(AutoAlignTest, TheDonePageShowsThePrintedPageAndOnlyItsCloseCancelsAJob) {
  host().m_nAlignPageBitmap = IDB_ALIGN_PAGE_AUTO_KCM;
  const struct {
    int button;
    int result;
    int cancelled;
  } cases[] = {{IDC_NEXT, 1, 0}, {IDC_CLOSE, 0, 1}};
  for (const auto& c : cases) {
    // Both rounds share one host, so the job, the cancel mark and the calls are set afresh.
    // Otherwise a cancel in one round would count in the next.
    host().m_bPrinterJobActive = 1;
    host().m_bJobCancelled = 0;
    host().m_Calls.clear();
    const int result = RunModal([&](CAlignWizardSheet& sheet) {
      sheet.ShowPageNumber(1);
      ui::RunUntilIdle();
      auto* done = dynamic_cast<CAutoAlignementPage2*>(sheet.GetActivePage());
      ASSERT_NE(done, nullptr);
      // The printed page's picture carries its own ink colour.
      EXPECT_GT(align_testing::CountColour(done->m_hWnd, IDC_ALIGN_PICTURE, RGB(200, 0, 120)), 50);
      if (c.button == IDC_NEXT) align_testing::SavePicture(sheet.m_hWnd, "auto_done");
      // The close round sends WM_CLOSE to the page instead of pressing a button. On this page that
      // cancels the waiting job, while on the cartridge value page the same message leaves it
      // alone.
      if (c.button == IDC_CLOSE)
        ::PostMessageA(done->m_hWnd, WM_CLOSE, 0, 0);
      else
        Press(done->m_hWnd, c.button);
    });
    EXPECT_EQ(result, c.result) << c.button;
    EXPECT_EQ(host().m_bJobCancelled, c.cancelled) << c.button;
  }
}

class AutoAlignOnlyTest : public AutoAlignTest {
 protected:
  AutoAlignOnlyTest() : AutoAlignTest("zarnjswr_qwa_autoalign_only") {}
};

TEST_F(AutoAlignOnlyTest, OnlyTheAutomaticChoiceIsLeftAndPrintAsksForIt) {
  CAlignWizardSheet& sheet = OpenModeless();
  HWND page = Page(sheet);
  for (int id : {IDC_AUTO_CHOICE, IDC_MANUAL_CHOICE, IDC_AUTO_CHOICE_TEXT, IDC_MANUAL_CHOICE_TEXT})
    EXPECT_FALSE(Visible(page, id)) << id;
  host().m_Alignments.push_back({1, false});
  Press(page, IDC_PRINT);
  ui::RunUntilIdle();
  EXPECT_EQ(host().m_AlignmentPrints, (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
}

TEST_F(AutoAlignTest, AltF4IsSwallowedOnTheChoicePageOnly) {
  CAlignWizardSheet& sheet = OpenModeless();
  const auto swallowed = [&](int index) {
    sheet.ShowPageNumber(index);
    ui::RunUntilIdle();
    auto* page = dynamic_cast<CQWAPage*>(sheet.GetActivePage());
    ::SetFocus(page->m_hWnd);
    // Alt is held down through the keyboard state, because the message built by hand below has a
    // zero lParam and so says nothing about Alt.
    ui::KeyDown(VK_MENU);
    ui::RunUntilIdle();
    MSG msg{page->m_hWnd, WM_SYSKEYDOWN, VK_F4, 0, 0, {}};
    // The filter is called directly and the message is never dispatched, so an Alt+F4 that passes
    // on page 1 does not close the sheet.
    const BOOL result = CQWAFrame::FilterKeys(&msg, page->KeyRules());
    // Alt is released before returning, or it would still be down for the second call.
    ui::KeyUp(VK_MENU);
    ui::RunUntilIdle();
    return result;
  };
  EXPECT_TRUE(swallowed(0));
  // This call leaves page 1 active, and the last expectation reads that page's rules, so the order
  // of the two calls matters.
  EXPECT_FALSE(swallowed(1));
  // Both swallow the page keys and turn Return into Space.
  EXPECT_EQ(dynamic_cast<CQWAPage*>(sheet.GetActivePage())->KeyRules(),
            CQWAFrame::kSwallowPageKeys | CQWAFrame::kReturnAsSpace);
}

}  // namespace
