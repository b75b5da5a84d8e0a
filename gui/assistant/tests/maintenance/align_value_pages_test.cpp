// The alignment wizard's value and scan-back pages end to end in their sheet: start values,
// the correction of a box that is left, Next and Finish with what they store and send, the
// closes, and the scan-back page's flag and printer checks.
#include <gtest/gtest.h>

#include "align_testing.h"
#include "assistant/maintenance/align_value_pages.h"
#include "assistant/resource_ids.h"

namespace {

using align_testing::AlignTest;
using align_testing::Press;
using align_testing::Settings;
using align_testing::String;
using align_testing::Text;
namespace ui = platform::ui;

// Fills in the wizard's value boxes, leaves or confirms them, and compares what the page shows
// with what reaches the host's ALIGNINFO and its list of calls. Tests mostly jump to a page with
// ShowPageNumber instead of printing first, so their call lists hold no session opening. Leaving a
// box corrects it in place, whereas Next refuses a bad box, so the two paths are tested apart.
// Several box numbers differ from the field numbers they fill, and the expected field lists spell
// out that mapping. The scan-back tests also follow a global flag that outlives a single sheet.
void Type(HWND page, int id, const char* text) {
  ::SetDlgItemTextA(page, id, text);
}

// Gives the box the focus and takes it away again, as tabbing out of it does.
void Leave(HWND page, int id) {
  ::SetFocus(::GetDlgItem(page, id));
  // The loop runs after each focus change, so anything the page posts in answer is done before the
  // next step, and the corrected text is in place when Leave returns.
  ui::RunUntilIdle();
  ::SetFocus(page);
  ui::RunUntilIdle();
}

ALIGNINFO SentAlignment(const maintenance_host::HostCall& call) {
  ALIGNINFO sent{};
  EXPECT_EQ(call.bytes.size(), sizeof sent);
  // EXPECT does not stop the function, and ASSERT cannot be used where a value is returned, so the
  // size is tested again here. A call of the wrong size reports a failure and yields all zeros
  // instead of a read out of bounds.
  if (call.bytes.size() == sizeof sent) std::memcpy(&sent, call.bytes.data(), sizeof sent);
  return sent;
}

// Lines the eleven values up so that whole alignments compare in one step, with iAlign1 at index 0
// and iAlign11 at index 10. The alignment type is not among them and needs its own check.
std::vector<DWORD> Fields(const ALIGNINFO& a) {
  return {a.iAlign1, a.iAlign2, a.iAlign3, a.iAlign4,  a.iAlign5, a.iAlign6,
          a.iAlign7, a.iAlign8, a.iAlign9, a.iAlign10, a.iAlign11};
}

// ---- Start values ------------------------------------------------------------------------

TEST_F(AlignTest, StartValuesOutsideABoxsRangeFallBackToItsDefault) {
  ALIGNINFO& saved = host().m_AlignInfo;
  // The first two boxes allow 0 to 14, so 15 is just too high and the box starts at 7. The -3
  // becomes a huge unsigned number in its field and also gives 7, not the 0 that a typed negative
  // number is corrected to.
  saved.iAlign1 = 15;
  saved.iAlign2 = static_cast<DWORD>(-3);
  // Boxes 3 and 4 start from iAlign5 and iAlign6, not from iAlign3 and iAlign4. Their range ends
  // at 20, so 21 falls back to 10 while 20 is kept.
  saved.iAlign5 = 21;
  saved.iAlign6 = 20;
  SetCarts(2, 0x50, 0x30);
  CAlignWizardSheet& sheet = OpenModeless();
  sheet.ShowPageNumber(1);
  ui::RunUntilIdle();
  HWND page = Page(sheet);
  EXPECT_EQ(Text(page, IDC_ALIGN_BOX1), "7");
  EXPECT_EQ(Text(page, IDC_ALIGN_BOX2), "7");
  EXPECT_EQ(Text(page, IDC_ALIGN_BOX3), "10");
  EXPECT_EQ(Text(page, IDC_ALIGN_BOX4), "20");
  // The two-character limit and the spin ranges.
  EXPECT_EQ(::SendDlgItemMessageA(page, IDC_ALIGN_BOX1, EM_GETLIMITTEXT, 0, 0), 2);
  // The message returns the upper limit in the low word and the lower limit in the high word, so
  // this stands for 0 to 20.
  EXPECT_EQ(::SendDlgItemMessageA(page, IDC_ALIGN_SPIN3, UDM_GETRANGE, 0, 0), MAKELONG(20, 0));
  align_testing::SavePicture(sheet.m_hWnd, "cart");
}

TEST_F(AlignTest, TheInkStyle1PagesTakeTheirStartsFromTheirOwnFields) {
  ALIGNINFO& saved = host().m_AlignInfo;
  // On the first page 31 is one above the range and becomes 15, while 30 is the highest value
  // kept.
  saved.iAlign7 = 31;
  saved.iAlign8 = 30;
  // A 0 lies below this box's range, so box 6 shows its default of 10. On the cartridge page 0
  // would be a valid value.
  saved.iAlign4 = 0;  // the second page's box starts at 1
  // The second page's box 3 reads iAlign1, so the 20 set here is expected there and not on the
  // first page.
  saved.iAlign1 = 20;
  SetCarts(1, 0x50, 0x30);
  CAlignWizardSheet& sheet = OpenModeless();
  sheet.ShowPageNumber(1);
  ui::RunUntilIdle();
  EXPECT_EQ(Text(Page(sheet), IDC_ALIGN_BOX1), "15");
  EXPECT_EQ(Text(Page(sheet), IDC_ALIGN_BOX2), "30");
  align_testing::SavePicture(sheet.m_hWnd, "ink1_first");
  sheet.ShowPageNumber(2);
  ui::RunUntilIdle();
  EXPECT_EQ(Text(Page(sheet), IDC_ALIGN_BOX3), "20");
  EXPECT_EQ(Text(Page(sheet), IDC_ALIGN_BOX6), "10");
  align_testing::SavePicture(sheet.m_hWnd, "ink1_second");
}

// ---- Correcting a box that is left ----------------------------------------------------

struct BoxCase {
  DWORD ink_style;  // 2: the black and colour page; 1: the first page of ink style 1
  int box;
  const char* typed;
  const char* shown;
};

class BoxCorrectionTest : public AlignTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxCorrectionTest, ALeftBoxIsCorrectedToItsRange) {
  const BoxCase& c = GetParam();
  SetCarts(c.ink_style, 0x50, 0x30);
  CAlignWizardSheet& sheet = OpenModeless();
  sheet.ShowPageNumber(1);
  ui::RunUntilIdle();
  HWND page = Page(sheet);
  Type(page, c.box, c.typed);
  Leave(page, c.box);
  EXPECT_EQ(Text(page, c.box), c.shown);
}

// An empty box gets its default, a number outside the range moves to the nearer limit, and 00 is
// rewritten as 0. Text that is no whole number, such as ab or 1a, stays as typed, and Next is what
// refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxCorrectionTest,
    ::testing::Values(BoxCase{2, IDC_ALIGN_BOX1, "", "7"}, BoxCase{2, IDC_ALIGN_BOX3, "", "10"},
                      BoxCase{2, IDC_ALIGN_BOX1, "00", "0"}, BoxCase{2, IDC_ALIGN_BOX1, "99", "14"},
                      BoxCase{2, IDC_ALIGN_BOX4, "99", "20"}, BoxCase{2, IDC_ALIGN_BOX2, "-5", "0"},
                      BoxCase{2, IDC_ALIGN_BOX1, "ab", "ab"},
                      BoxCase{2, IDC_ALIGN_BOX1, "1a", "1a"}, BoxCase{2, IDC_ALIGN_BOX1, "9", "9"},
                      BoxCase{1, IDC_ALIGN_BOX5, "99", "30"},
                      BoxCase{1, IDC_ALIGN_BOX1, "", "15"}));

TEST_F(AlignTest, LeavingABoxRefillsTheEmptyBoxesAfterItOnly) {
  SetCarts(2, 0x50, 0x30);
  CAlignWizardSheet& sheet = OpenModeless();
  sheet.ShowPageNumber(1);
  ui::RunUntilIdle();
  HWND page = Page(sheet);
  ::SetFocus(::GetDlgItem(page, IDC_ALIGN_BOX4));
  ui::RunUntilIdle();
  // The boxes are emptied only once box 4 has the focus. Emptied earlier, a box losing the focus
  // on the way there could be refilled and spoil the check.
  for (int id : {IDC_ALIGN_BOX1, IDC_ALIGN_BOX2, IDC_ALIGN_BOX3, IDC_ALIGN_BOX4})
    Type(page, id, "");
  ::SetFocus(page);
  ui::RunUntilIdle();
  EXPECT_EQ(Text(page, IDC_ALIGN_BOX4), "10");
  EXPECT_EQ(Text(page, IDC_ALIGN_BOX1), "");
  // Leaving the first box refills it and every later empty box at once.
  Type(page, IDC_ALIGN_BOX4, "");
  page = Page(sheet);
  // The notification is sent straight to the page, so no real focus change takes part. SendMessage
  // returns after it has been handled, which is why the loop need not run before the checks.
  sheet.GetActivePage()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALIGN_BOX1, EN_KILLFOCUS),
                                     reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_ALIGN_BOX1)));
  EXPECT_EQ(Text(page, IDC_ALIGN_BOX1), "7");
  EXPECT_EQ(Text(page, IDC_ALIGN_BOX2), "7");
  EXPECT_EQ(Text(page, IDC_ALIGN_BOX3), "10");
  EXPECT_EQ(Text(page, IDC_ALIGN_BOX4), "10");
}

// ---- Next and Finish --------------------------------------------------------------------

TEST_F(AlignTest, AManualAlignmentOfTwoCartridgesSendsTheNumbersOnceAndEndsTheWizard) {
  SetCarts(2, 0x50, 0x30);
  // A type other than 0 is set beforehand, so the later check can tell that finishing the
  // alignment leaves it alone.
  host().m_AlignInfo.iAlignmentType = 2;
  const int result = RunModal([&](CAlignWizardSheet& sheet) {
    Press(Page(sheet), IDC_PRINT);
    // A second callback is needed because the value page appears only after the posted print press
    // has been handled.
    ui::WhenIdle([&] {
      HWND page = Page(sheet);
      ASSERT_EQ(sheet.GetActiveIndex(), 1);
      const char* numbers[] = {"3", "4", "12", "18"};
      const int boxes[] = {IDC_ALIGN_BOX1, IDC_ALIGN_BOX2, IDC_ALIGN_BOX3, IDC_ALIGN_BOX4};
      for (int i = 0; i < 4; ++i) Type(page, boxes[i], numbers[i]);
      Press(page, IDC_NEXT);
    });
  });
  EXPECT_EQ(result, 1);
  // One status request belongs to Print and the other to Next. The session opened by Print is
  // closed once, after the alignment is sent.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBOpenSession, CBGetStatus, CBGetStatus,
                                              CBSendAlignment, CBCloseSession, CBNotifyQWAClosed}));
  // The last two boxes are each stored twice: 12 goes to iAlign3 and iAlign5, and 18 to iAlign4
  // and iAlign6.
  const std::vector<DWORD> expected = {3, 4, 12, 18, 12, 18, 0, 0, 0, 0, 0};
  EXPECT_EQ(Fields(host().m_AlignInfo), expected);
  EXPECT_EQ(host().m_AlignInfo.iAlignmentType, 2u);
  EXPECT_EQ(Fields(SentAlignment(host().m_Calls[3])), expected);
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerAlignWizard});
}

struct BadNextCase {
  const char* typed;
  const char* message;
};

class BadNextTest : public AlignTest, public ::testing::WithParamInterface<BadNextCase> {};

TEST_P(BadNextTest, ABoxThatIsNoNumberInRangeKeepsThePageAndSendsNothing) {
  SetCarts(2, 0x50, 0x30);
  CAlignWizardSheet& sheet = OpenModeless();
  sheet.ShowPageNumber(1);
  ui::RunUntilIdle();
  HWND page = Page(sheet);
  Type(page, IDC_ALIGN_BOX2, GetParam().typed);
  // Press posts the command without moving the focus, so the box is not corrected first and Next
  // sees the text as typed.
  Press(page, IDC_NEXT);
  ui::RunUntilIdle();
  // The single call shows that the printer is asked before the boxes are checked, and that a bad
  // box then stops everything else.
  EXPECT_EQ(host().Codes(), std::vector<int>{CBGetStatus});
  EXPECT_TRUE(sheet.m_hWnd && ::IsWindow(sheet.m_hWnd));
  const auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, GetParam().message);
  // The field keeps its 0, so neither the typed text nor the box's default was stored.
  EXPECT_EQ(host().m_AlignInfo.iAlign2, 0u);
}

// The values 15 and -5 would be corrected to 14 and 0 on leaving the box, but Next rejects them
// and names the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadNextTest,
    ::testing::Values(BadNextCase{"ab", "Please enter an integer."},
                      BadNextCase{"1a", "Please enter an integer."},
                      BadNextCase{"", "Please enter an integer."},
                      BadNextCase{"15", "Please enter an integer between 0 and 14."},
                      BadNextCase{"-5", "Please enter an integer between 0 and 14."}));

TEST_F(AlignTest, APrinterNotReadyAtNextStoresAndSendsNothing) {
  SetCarts(2, 0x50, 0x30);
  CAlignWizardSheet& sheet = OpenModeless();
  sheet.ShowPageNumber(1);
  ui::RunUntilIdle();
  // Status 8 is answered with the offline message. The 3 typed below is a valid value, so only the
  // printer's state can keep it from being stored.
  host().m_Statuses.push_back({8, {}});
  Type(Page(sheet), IDC_ALIGN_BOX1, "3");
  Press(Page(sheet), IDC_NEXT);
  ui::RunUntilIdle();
  EXPECT_EQ(host().Codes(), std::vector<int>{CBGetStatus});
  EXPECT_EQ(host().m_StateMessages, std::vector<UINT>{IDS_STATE_OFFLINE});
  EXPECT_EQ(host().m_AlignInfo.iAlign1, 0u);
}

TEST_F(AlignTest, ThePhotoPageWritesItsOwnFields) {
  // The 0x70 in position 1 brings up the photo page in place of the black and colour page.
  SetCarts(2, 0x70, 0x30);
  const int result = RunModal([&](CAlignWizardSheet& sheet) {
    sheet.ShowPageNumber(1);
    ui::RunUntilIdle();
    align_testing::SavePicture(sheet.m_hWnd, "photo");
    HWND page = Page(sheet);
    const int boxes[] = {IDC_ALIGN_BOX1, IDC_ALIGN_BOX2, IDC_ALIGN_BOX3, IDC_ALIGN_BOX4};
    const char* numbers[] = {"1", "2", "19", "20"};
    for (int i = 0; i < 4; ++i) Type(page, boxes[i], numbers[i]);
    Press(page, IDC_NEXT);
  });
  EXPECT_EQ(result, 1);
  // The four boxes land in iAlign7 to iAlign10. The fields that the cartridge page writes must
  // stay 0.
  EXPECT_EQ(Fields(host().m_AlignInfo), (std::vector<DWORD>{0, 0, 0, 0, 0, 0, 1, 2, 19, 20, 0}));
}

TEST_F(AlignTest, TheInkStyle1PairSendsOnceFromItsSecondPageWithTheValuesOfBoth) {
  SetCarts(1, 0x50, 0x30);
  const int result = RunModal([&](CAlignWizardSheet& sheet) {
    sheet.ShowPageNumber(1);
    ui::RunUntilIdle();
    HWND first = Page(sheet);
    const int first_boxes[] = {IDC_ALIGN_BOX1, IDC_ALIGN_BOX2, IDC_ALIGN_BOX3, IDC_ALIGN_BOX4,
                               IDC_ALIGN_BOX5};
    // Types 21 to 25, numbers that the second page's 1 to 6 cannot be mistaken for, so a field
    // written by the wrong page would show up.
    for (int i = 0; i < 5; ++i) Type(first, first_boxes[i], std::to_string(21 + i).c_str());
    Press(first, IDC_NEXT);
    ui::WhenIdle([&] {
      EXPECT_EQ(sheet.GetActiveIndex(), 2);
      // The first page asks for the status and moves on. No CBSendAlignment may appear before
      // Finish.
      EXPECT_EQ(host().Codes(), (std::vector<int>{CBSendBytes, CBGetStatus}));
      HWND second = Page(sheet);
      // The second page's boxes are numbered from 3 to 8 but fill iAlign1 to iAlign6.
      const int second_boxes[] = {IDC_ALIGN_BOX3, IDC_ALIGN_BOX4, IDC_ALIGN_BOX5,
                                  IDC_ALIGN_BOX6, IDC_ALIGN_BOX7, IDC_ALIGN_BOX8};
      for (int i = 0; i < 6; ++i) Type(second, second_boxes[i], std::to_string(1 + i).c_str());
      Press(second, IDC_FINISH);
    });
  });
  // Finish ends the wizard with 0 although the alignment was sent, while Next on the one-page
  // alignments ends it with 1. A result of 0 therefore does not mean that nothing was sent.
  EXPECT_EQ(result, 0);
  // There is one status request for both pages, made by the first. Finish sends without asking
  // again.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBSendBytes, CBGetStatus, CBSendAlignment,
                                              CBCloseSession, CBNotifyQWAClosed}));
  const std::vector<DWORD> expected = {1, 2, 3, 4, 5, 6, 21, 22, 23, 24, 25};
  EXPECT_EQ(Fields(host().m_AlignInfo), expected);
  const ALIGNINFO sent = SentAlignment(host().m_Calls[2]);
  EXPECT_EQ(Fields(sent), expected);
  EXPECT_EQ(sent.iAlignmentType, 1u);
}

TEST_F(AlignTest, ClosingTheSecondInkStyle1PageSendsNothingThoughTheFirstStoredItsValues) {
  SetCarts(1, 0x50, 0x30);
  RunModal([&](CAlignWizardSheet& sheet) {
    sheet.ShowPageNumber(1);
    ui::RunUntilIdle();
    Type(Page(sheet), IDC_ALIGN_BOX1, "29");
    Press(Page(sheet), IDC_NEXT);
    ui::WhenIdle([&] { Press(Page(sheet), IDC_CLOSE); });
  });
  // Next on the first page writes straight into the host's alignment, and Close does not take it
  // back: the 29 stays although nothing was sent.
  EXPECT_EQ(host().m_AlignInfo.iAlign7, 29u);
  EXPECT_EQ(host().Codes(),
            (std::vector<int>{CBSendBytes, CBGetStatus, CBCloseSession, CBNotifyQWAClosed}));
}

TEST_F(AlignTest, CloseOnTheCartridgePageCancelsAWaitingJobAndTheWindowsCloseDoesNot) {
  // Both ways of closing return 0, so the cancel mark is what tells them apart. It is reset in
  // each round because the host is shared.
  const struct {
    bool button;
    int cancelled;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& c : cases) {
    SetCarts(2, 0x50, 0x30);
    host().m_bPrinterJobActive = 1;
    host().m_bJobCancelled = 0;
    const int result = RunModal([&](CAlignWizardSheet& sheet) {
      sheet.ShowPageNumber(1);
      ui::RunUntilIdle();
      if (c.button)
        Press(Page(sheet), IDC_CLOSE);
      else
        ::PostMessageA(Page(sheet), WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(host().m_bJobCancelled, c.cancelled) << c.button;
  }
}

// ---- The one-cartridge page --------------------------------------------------------------

struct SingleCase {
  DWORD ink_style;
  DWORD id1;
  DWORD id2;
  DWORD saved3;
  DWORD saved4;
  const char* start;
  COLORREF picture;   // the ink of the cartridge picture shown
  bool black_fields;  // the value goes to iAlign3 and iAlign5, else iAlign4 and iAlign6
};

class SinglePageTest : public AlignTest, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(SinglePageTest, TheCartridgesChooseTheStartThePictureAndTheFieldsWritten) {
  const SingleCase& c = GetParam();
  SetCarts(c.ink_style, c.id1, c.id2);
  // Both fields are filled with different numbers, so the start shown in the box tells which of
  // the two was read.
  host().m_AlignInfo.iAlign3 = c.saved3;
  host().m_AlignInfo.iAlign4 = c.saved4;
  const int result = RunModal([&](CAlignWizardSheet& sheet) {
    sheet.ShowPageNumber(1);
    ui::RunUntilIdle();
    HWND page = Page(sheet);
    EXPECT_EQ(Text(page, IDC_ALIGN_BOX1), c.start);
    EXPECT_GT(align_testing::CountColour(page, IDC_ALIGN_PICTURE, c.picture), 50);
    if (c.ink_style == 2 && c.id2 == 0x20) align_testing::SavePicture(sheet.m_hWnd, "single");
    // The number 13 fits both the range up to 14 and the one up to 20, and no row starts with it,
    // so finding it in a field means that Next wrote it.
    Type(page, IDC_ALIGN_BOX1, "13");
    Press(page, IDC_NEXT);
  });
  EXPECT_EQ(result, 1);
  const ALIGNINFO& a = host().m_AlignInfo;
  EXPECT_EQ(c.black_fields ? a.iAlign3 : a.iAlign4, 13u);
  EXPECT_EQ(c.black_fields ? a.iAlign5 : a.iAlign6, 13u);
}

// CountColour matches pixels exactly, so these two values must equal the colours in the cartridge
// pictures.
constexpr COLORREF kColourCart = RGB(0, 150, 200);
constexpr COLORREF kBlackCart = RGB(40, 40, 40);

// A saved 18 is kept under ink style 2, but 21 under style 4 exceeds 20 and gives 10. Under style
// 3 the limit is 14, so a saved 15 gives 7. In the fourth row the start 9 comes from iAlign3, yet
// the typed value goes to iAlign4 and iAlign6.
INSTANTIATE_TEST_SUITE_P(
    Cases, SinglePageTest,
    ::testing::Values(
        // Two cartridges, position 2 empty: a colour cartridge left.
        SingleCase{2, 0x50, 0x20, 5, 18, "18", kColourCart, false},
        SingleCase{4, 0x50, 0x20, 5, 21, "10", kColourCart, false},
        // Two cartridges, position 1 empty: the black one left in position 2.
        SingleCase{2, 0x20, 0x30, 19, 2, "19", kBlackCart, true},
        // One cartridge: by position 1 for the start and picture, by position 2 for the fields.
        SingleCase{3, 0x30, 0x00, 9, 2, "9", kBlackCart, false},
        SingleCase{3, 0x50, 0x00, 9, 15, "7", kColourCart, false}));

TEST_F(AlignTest, TheOneCartridgeBoxOfInkStyle3StopsAbove14) {
  SetCarts(3, 0x30, 0x00);
  CAlignWizardSheet& sheet = OpenModeless();
  sheet.ShowPageNumber(1);
  ui::RunUntilIdle();
  HWND page = Page(sheet);
  Type(page, IDC_ALIGN_BOX1, "18");
  Leave(page, IDC_ALIGN_BOX1);
  EXPECT_EQ(Text(page, IDC_ALIGN_BOX1), "14");
}

class AlignNoHelpTest : public AlignTest {
 protected:
  AlignNoHelpTest() : AlignTest(Settings("zarnjswr_no_chm")) {}
};

TEST_F(AlignNoHelpTest, WithoutCompiledHelpTheValuePagesHelpIsDisabled) {
  // The two ids lead to different pages: 0x30 gives the two-cartridge page, and 0x20, an empty
  // position, the one-cartridge page. Help must be disabled on both.
  for (DWORD id2 : {0x30, 0x20}) {
    SetCarts(2, 0x50, id2);
    CAlignWizardSheet& sheet = OpenModeless();
    sheet.ShowPageNumber(1);
    ui::RunUntilIdle();
    HWND help = ::GetDlgItem(Page(sheet), IDC_HELP_BUTTON);
    EXPECT_TRUE(::GetWindowLongA(help, GWL_STYLE) & WS_DISABLED) << id2;
  }
}

// ---- The scan-back page ------------------------------------------------------------------

class ScanBackTest : public AlignTest {
 protected:
  ScanBackTest() : AlignTest(Settings("zarnjswr_psw_scan_align")) {
    SetCarts(2, 0x50, 0x30);
    host().m_PortInfo.iPortType = 3;
  }
};

TEST_F(ScanBackTest, ABusyPrinterKeepsThePageAndAReadyOneGoesBackToTheStart) {
  CAlignWizardSheet& sheet = OpenModeless();
  // The flag is global, so it has to be 0 before the scan-back page is shown. Opening the wizard
  // on its start page does not raise it.
  EXPECT_EQ(g_bScanBackAlignment, 0);
  sheet.ShowPageNumber(1);
  ui::RunUntilIdle();
  EXPECT_EQ(g_bScanBackAlignment, 1);
  align_testing::SavePicture(sheet.m_hWnd, "scan");
  // Status 2 means busy. Even Close is held back by it: the page stays and the flag remains 1.
  host().m_Statuses.push_back({2, {}});
  Press(Page(sheet), IDC_CLOSE);
  ui::RunUntilIdle();
  EXPECT_EQ(host().m_StateMessages, std::vector<UINT>{IDS_STATE_BUSY_SCANBACK});
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_EQ(g_bScanBackAlignment, 1);
  host().m_Statuses.push_back({0, {}});
  host().m_Calls.clear();
  Press(Page(sheet), IDC_NEXT);
  ui::RunUntilIdle();
  EXPECT_EQ(g_bScanBackAlignment, 0);
  // The session is closed without CBNotifyQWAClosed and no shutdown is recorded, because Next
  // returns to the start page and the wizard lives on.
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBGetStatus, CBCloseSession}));
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_TRUE(host().m_ShutDowns.empty());
}

TEST_F(ScanBackTest, CloseWithAReadyPrinterCancelsAWaitingJobAndEndsTheWizard) {
  host().m_bPrinterJobActive = 1;
  const int result = RunModal([&](CAlignWizardSheet& sheet) {
    sheet.ShowPageNumber(1);
    ui::RunUntilIdle();
    Press(Page(sheet), IDC_CLOSE);
  });
  EXPECT_EQ(result, 0);
  // Close asks for the status first, and the job is cancelled before the session closes. No status
  // was queued, so the host's default answer has to count as ready.
  EXPECT_EQ(host().Codes(),
            (std::vector<int>{CBGetStatus, CBCancelJob, CBCloseSession, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_bJobCancelled, 1);
  EXPECT_EQ(g_bScanBackAlignment, 0);
}

}  // namespace
