// The cleaning and test wizard: what each carrier sends and records and which picture follows,
// cleaning again, the ways out, the refusals before printing, and the page-less sheets and the
// job-cancelled notice.
#include <gtest/gtest.h>

#include "assistant/maintenance/clean_and_test_wizard.h"
#include "assistant/maintenance/cleaning_supplies_creators.h"
#include "assistant/maintenance/pageless_sheets.h"
#include "assistant/resource_ids.h"
#include "window_testing.h"

namespace {

using namespace maintenance_testing;
using maintenance_host::HostCall;

// The fixture loads these settings unless a derived one passes others. The printed file names
// expected below, such as qvxclcmy.prn, and the ramp lines on page two hold under them.
constexpr const char* kFormat1 = "zarnjswr_qwa_format1";

// Gives the logical and the physical cartridge of a side the same id, so the two never disagree in
// these tests. Style 2 with 0x50 and 0x30, for example, is later read as DUALHEAD_CMY_AND_K. The
// change counts are left alone, so a test that needs an unconfirmed change sets one itself.
void SetCarrier(INKINFO& ink, DWORD style, DWORD a, DWORD b) {
  ink.InkStyle = style;
  ink.iLogCartID1 = ink.iPhysCartID1 = a;
  ink.iLogCartID2 = ink.iPhysCartID2 = b;
}

// The wizard as the assistant window opens it for its topic: modeless, without tabs, held.
struct OpenWizard {
  // The sheet builds its pages in its constructor from the host's ink, so a test sets the carrier
  // before it makes this object. NoTabs and the zero wizard flag come before Create, which builds
  // the window from them. The host gets the pointer first too, as the end step works on it.
  explicit OpenWizard(MaintenanceHost& host) : host(host) {
    sheet = new CCleanAndTestWizardSheet(nullptr);
    sheet->NoTabs();
    sheet->m_nWizardFlag = 0;
    host.m_pCleanWizard = sheet;
    EXPECT_TRUE(sheet->Create(nullptr, WS_VISIBLE, 0));
    ui::RunUntilIdle();
  }
  // Finish and Cancel destroy the window but not the sheet object, which belongs to this struct.
  // The handle is therefore checked before the window is destroyed, and the object is deleted
  // either way.
  ~OpenWizard() {
    if (sheet->m_hWnd) sheet->DestroyWindow();
    delete sheet;
  }
  // Looks the window up on each call because a successful print moves the wizard to another page.
  // A handle kept from before the click would name the page that was left.
  HWND Page() { return sheet->GetActivePage() ? sheet->GetActivePage()->m_hWnd : nullptr; }
  MaintenanceHost& host;
  CCleanAndTestWizardSheet* sheet = nullptr;
};

class CleaningTest : public WindowTest {
 protected:
  // The ink and port records can still be changed in the test body, but the settings are fixed
  // here, when the machine is built. Other settings therefore need a derived fixture.
  explicit CleaningTest(const MachineParts& parts = WithSettings(kFormat1)) : WindowTest(parts) {}
};

// Walks the whole wizard within one printer session: the first print opens it, the second reuses
// it and Finish closes it. The call list is cleared between the steps, so each comparison covers
// one click.
TEST_F(CleaningTest, ColourAndBlackCleanTwiceAndFinish) {
  SetCarrier(host().m_InkInfo, 2, 0x50, 0x30);
  OpenWizard wizard(host());
  ASSERT_EQ(wizard.sheet->GetPageCount(), 3);
  EXPECT_EQ(WindowText(wizard.sheet->m_hWnd), ResourceString(IDS_CLEAN_TITLE));
  EXPECT_FALSE(wizard.sheet->GetStyle() & WS_SYSMENU);
  SavePicture(wizard.sheet->m_hWnd, "cleaning_page1.png");

  Click(wizard.Page(), IDC_PRINT);
  ui::RunUntilIdle();
  // The order matters: the status comes first, so that a printer that is not ready is refused
  // before a session is opened, and the file goes out last.
  const std::vector<HostCall> printed = {{CBGetStatus, 0, 0, {}, {}},
                                         {CBOpenSession, 0, 0, {}, {}},
                                         {CBSendFile, 2, 0, "qvxclcmy.prn", {}}};
  EXPECT_EQ(host().m_Calls, printed);
  // Both numbers are the items that CleaningChoiceFor lists for this carrier, and one record is
  // written for each of them.
  EXPECT_TRUE(Traced("ActivityTracker::WriteData(8238, 1, 1, SN1)"));
  EXPECT_TRUE(Traced("ActivityTracker::WriteData(12334, 1, 1, SN1)"));
  ASSERT_EQ(wizard.sheet->GetActiveIndex(), 1);
  EXPECT_EQ(wizard.sheet->m_pPage2->m_InkCarrier.m_CarrierState, DUALHEAD_CMY_AND_K);
  EXPECT_EQ(PictureIdReader::Of(wizard.sheet->m_pPage2->m_Picture), UINT{IDB_CLEAN_DUAL});
  // Five lines with the colour ramps of the demo product.
  for (int id : {IDC_STEP_TEXT2, IDC_STEP_TEXT4, IDC_STEP_TEXT5})
    EXPECT_TRUE(Visible(wizard.Page(), id)) << id;
  EXPECT_EQ(ControlText(wizard.Page(), IDC_STEP_TEXT1), ResourceString(IDS_CLEAN_RAMPS1));
  SavePicture(wizard.sheet->m_hWnd, "cleaning_page2.png");

  // On page two IDC_CLOSE prints the cleaning page again, while the same id on page one cancels
  // the wizard. What the click does depends on the page that is showing.
  host().m_Calls.clear();
  Click(wizard.Page(), IDC_CLOSE);
  ui::RunUntilIdle();
  // The status is asked anew before the repeat, but CBOpenSession is absent because the session of
  // the first print is still open.
  const std::vector<HostCall> again = {{CBGetStatus, 0, 0, {}, {}},
                                       {CBSendFile, 2, 0, "qvxclcmy.prn", {}}};
  EXPECT_EQ(host().m_Calls, again);
  ASSERT_EQ(wizard.sheet->GetActiveIndex(), 2);
  EXPECT_EQ(ControlText(wizard.Page(), IDC_STEP_TEXT3), ResourceString(IDS_CLEAN_DONE));
  SavePicture(wizard.sheet->m_hWnd, "cleaning_page3.png");

  host().m_Calls.clear();
  Click(wizard.Page(), IDC_FINISH);
  ui::RunUntilIdle();
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBCloseSession, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerCleanWizard});
  // The handle may be null or may be left over from the destroyed window, and both count as
  // closed.
  EXPECT_FALSE(wizard.sheet->m_hWnd && ::IsWindow(wizard.sheet->m_hWnd));
  // Finishing leaves the pointer to its opener.
  EXPECT_EQ(host().m_pCleanWizard, wizard.sheet);
}

// With style 3 the ids 0x00 and 0x30 give SINGLEHEAD_INVALID, which has no file setting and no
// items. The print still runs its three steps and the wizard still reaches page two, with the
// fallback picture.
TEST_F(CleaningTest, ACarrierWithoutACleaningPageSendsTheDummyFileAndRecordsNothing) {
  SetCarrier(host().m_InkInfo, 3, 0x00, 0x30);
  OpenWizard wizard(host());
  Click(wizard.Page(), IDC_PRINT);
  ui::RunUntilIdle();
  ASSERT_EQ(host().m_Calls.size(), 3u);
  EXPECT_EQ(host().m_Calls[2], (HostCall{CBSendFile, 2, 0, "dummyfile.out", {}}));
  EXPECT_EQ(wizard.sheet->m_pPage2->m_InkCarrier.m_CarrierState, SINGLEHEAD_INVALID);
  EXPECT_EQ(PictureIdReader::Of(wizard.sheet->m_pPage2->m_Picture), UINT{IDB_CLEAN_SINGLE_CMY});
  EXPECT_FALSE(Traced("ActivityTracker::WriteData("));
}

// Calls CleaningChoiceFor directly, without opening a window, so carriers that the wizard tests do
// not set up are covered too. A new carrier state needs a row here.
TEST_F(CleaningTest, EachCarrierHasItsFileItemsAndPicture) {
  struct Case {
    int state;
    DWORD style;
    // Name of the setting that holds the file, not the file itself. Null stands for a carrier
    // without one, for which the wizard sends dummyfile.out.
    const char* file;
    std::vector<WORD> items;
    UINT picture;
  } cases[] = {
      {DUALHEAD_CMY_AND_K, 2, "IDO_QWA_CLEANFILE_DUALHEAD_CMYCART", {8238, 12334}, IDB_CLEAN_DUAL},
      {DUALHEAD_K_AND_CMY, 2, "IDO_QWA_CLEANFILE_DUALHEAD_CMYCART", {8238, 12334}, IDB_CLEAN_DUAL},
      {DUALHEAD_CMY_AND_KCM,
       2,
       "IDO_QWA_CLEANFILE_DUALHEAD_KCMCART",
       {8238, 16430},
       IDB_CLEAN_PHOTO},
      {DUALHEAD_K_ONLY, 2, "IDO_QWA_CLEANFILE_DUALHEADSINGLE_KCART", {12334}, IDB_CLEAN_DUAL_K},
      {DUALHEAD_CMY_ONLY,
       4,
       "IDO_QWA_CLEANFILE_DUALHEADSINGLE_CMYCART",
       {8238},
       IDB_CLEAN_DUAL_CMY},
      {SINGLEHEAD_K, 3, "IDO_QWA_CLEANFILE_SINGLEHEAD_KCART", {12334}, IDB_CLEAN_SINGLE_K},
      {SINGLEHEAD_CMY, 3, "IDO_QWA_CLEANFILE_SINGLEHEAD_CMYCART", {8238}, IDB_CLEAN_SINGLE_CMY},
      {DUALHEAD_MISSING_AND_INVALID, 2, nullptr, {}, IDB_CLEAN_DUAL},
      {DUALHEAD_INVALID_ONLY, 4, nullptr, {}, IDB_CLEAN_DUAL},
      {SINGLEHEAD_INVALID, 3, nullptr, {}, IDB_CLEAN_SINGLE_CMY},
      {UNKNOWN, 5, nullptr, {}, IDB_CLEAN_SINGLE_CMY},
  };
  for (const Case& c : cases) {
    const CleaningChoice choice = CleaningChoiceFor(c.state, c.style);
    // Null is turned into an empty string on both sides, so a choice without a setting matches a
    // row without one and a failure prints readable text.
    EXPECT_STREQ(choice.file_setting ? choice.file_setting : "", c.file ? c.file : "") << c.state;
    // Zero marks an unused slot in the choice's items and is dropped. A choice that holds 8238 and
    // a zero thus compares equal to the row {8238}, while the order of the remaining items still
    // counts.
    std::vector<WORD> items;
    for (WORD item : choice.items)
      if (item) items.push_back(item);
    EXPECT_EQ(items, c.items) << c.state;
    EXPECT_EQ(choice.picture, c.picture) << c.state;
  }
}

// The ink style has to be 1 before the sheet is constructed, since that is when the pages are made
// or left out. Code that reaches for m_pPage1 must expect null on such a printer.
TEST_F(CleaningTest, AnInkTankPrinterGetsASheetWithoutPages) {
  host().m_InkInfo.InkStyle = 1;
  CCleanAndTestWizardSheet sheet(nullptr);
  EXPECT_EQ(sheet.GetPageCount(), 0);
  EXPECT_EQ(sheet.m_pPage1, nullptr);
}

// The refusal falls between opening the session and sending the file: CBOpenSession is in the list
// and CBSendFile is not. The message box belongs to the page, and the wizard stays on index 0.
TEST_F(CleaningTest, AnUnconfirmedCartridgeChangeStopsThePrintWithItsMessage) {
  SetCarrier(host().m_InkInfo, 2, 0x50, 0x30);
  host().m_InkInfo.iChangedCartCount2 = 1;
  OpenWizard wizard(host());
  Click(wizard.Page(), IDC_PRINT);
  ui::RunUntilIdle();
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBGetStatus, CBOpenSession}));
  const auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, ResourceString(IDS_CART_CHANGE_UNCONFIRMED));
  EXPECT_EQ(boxes[0].caption, ResourceString(IDS_CART_CHANGE_CAPTION));
  EXPECT_EQ(boxes[0].type, UINT{MB_OK | MB_ICONEXCLAMATION});
  EXPECT_EQ(boxes[0].owner, wizard.Page());
  EXPECT_EQ(wizard.sheet->GetActiveIndex(), 0);
}

// Two refusals at different steps. A session that does not open stops the print without a message
// box; a busy printer stops it one step earlier, with a message.
TEST_F(CleaningTest, NoSessionOrABusyPrinterLeavesTheFirstPage) {
  SetCarrier(host().m_InkInfo, 2, 0x50, 0x30);
  OpenWizard wizard(host());
  host().m_nOpenSessionAnswer = 0;
  Click(wizard.Page(), IDC_PRINT);
  ui::RunUntilIdle();
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBGetStatus, CBOpenSession}));
  EXPECT_TRUE(ui::MessageBoxes().empty());
  host().m_Calls.clear();
  // Status 4 is reported as busy. The session answer is still 0 from the first half, but it is not
  // reached, as the missing CBOpenSession shows.
  host().m_Statuses.push_back({4, host().m_InkInfo});
  Click(wizard.Page(), IDC_PRINT);
  ui::RunUntilIdle();
  EXPECT_EQ(host().Codes(), std::vector<int>{CBGetStatus});
  EXPECT_EQ(host().m_StateMessages, std::vector<UINT>{IDS_STATE_BUSY});
  EXPECT_EQ(wizard.sheet->GetActiveIndex(), 0);
}

// The wizard opens with 0x30 as the second cartridge, and the status queued afterwards reports
// 0x7F. The file must follow the later value, so qvxclkcm.prn is sent instead of qvxclcmy.prn, and
// the host's own ink record is updated as well.
TEST_F(CleaningTest, TheFreshStatusInkDecidesTheCleaningFile) {
  SetCarrier(host().m_InkInfo, 2, 0x50, 0x30);
  OpenWizard wizard(host());
  INKINFO photo = host().m_InkInfo;
  SetCarrier(photo, 2, 0x50, 0x7F);
  host().m_Statuses.push_back({0, photo});
  Click(wizard.Page(), IDC_PRINT);
  ui::RunUntilIdle();
  ASSERT_EQ(host().m_Calls.size(), 3u);
  EXPECT_EQ(host().m_Calls[2].file, "qvxclkcm.prn");
  EXPECT_EQ(host().m_InkInfo.iLogCartID2, 0x7Fu);
}

// With port type 2 and no two-way link the ready check passes without CBGetStatus, so the print
// goes by the ink the host already holds.
TEST_F(CleaningTest, WithoutBidiOnAParallelPortNothingIsAskedBeforePrinting) {
  SetCarrier(host().m_InkInfo, 2, 0x50, 0x30);
  host().m_bBidiEnabled = 0;
  host().m_PortInfo.iPortType = 2;
  OpenWizard wizard(host());
  Click(wizard.Page(), IDC_PRINT);
  ui::RunUntilIdle();
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBOpenSession, CBSendFile}));
}

// Cancelling on page one sets the host's pointer to null, whereas Finish leaves it. The session is
// closed and the assistant notified even though nothing was printed and no session was opened.
TEST_F(CleaningTest, CancelDestroysTheModelessWizardAndForgetsIt) {
  OpenWizard wizard(host());
  Click(wizard.Page(), IDC_CLOSE);
  ui::RunUntilIdle();
  EXPECT_FALSE(wizard.sheet->m_hWnd && ::IsWindow(wizard.sheet->m_hWnd));
  EXPECT_EQ(host().m_pCleanWizard, nullptr);
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBCloseSession, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerCleanWizard});
}

TEST_F(CleaningTest, AModalRunEndsWithZeroOnCancel) {
  CCleanAndTestWizardSheet sheet(nullptr);
  sheet.NoTabs();
  // Queued before DoModal because that call does not return until the wizard ends. The page is
  // looked up inside the lambda, when its window exists.
  ui::WhenIdle([&] { Click(sheet.GetActivePage()->m_hWnd, IDC_CLOSE); });
  // A modal cancel returns 0 here and not IDCANCEL, so a caller cannot compare the result with
  // that constant.
  EXPECT_EQ(sheet.DoModal(), 0);
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerCleanWizard});
}

class NoRampsTest : public CleaningTest {
 protected:
  NoRampsTest() : CleaningTest(WithSettings("zarnjswr_qwa_no_ramps")) {}
};

// Moves through the pages with SetActivePage, so the texts are checked without a print. Page two
// uses lines one and three and hides the rest; page three keeps the same closing text as with
// ramps.
TEST_F(NoRampsTest, WithoutRampsPagesTwoAndThreeShowTwoLines) {
  host().m_InkInfo.InkStyle = 3;
  OpenWizard wizard(host());
  wizard.sheet->SetActivePage(1);
  ui::RunUntilIdle();
  EXPECT_EQ(ControlText(wizard.Page(), IDC_STEP_TEXT1), ResourceString(IDS_CLEAN_PLAIN1));
  EXPECT_EQ(ControlText(wizard.Page(), IDC_STEP_TEXT3), ResourceString(IDS_CLEAN_PLAIN2));
  for (int id : {IDC_STEP_TEXT2, IDC_STEP_TEXT4, IDC_STEP_TEXT5})
    EXPECT_FALSE(Visible(wizard.Page(), id)) << id;
  wizard.sheet->SetActivePage(2);
  ui::RunUntilIdle();
  EXPECT_EQ(ControlText(wizard.Page(), IDC_STEP_TEXT3), ResourceString(IDS_CLEAN_DONE));
  EXPECT_FALSE(Visible(wizard.Page(), IDC_STEP_TEXT4));
}

// ---- The page-less sheets and the job-cancelled notice ---------------------------------------

TEST_F(CleaningTest, ThePagelessSheetsAreEmptyFramesWithTheirCaptions) {
  // The table holds plain function pointers, which FillCleaningSuppliesCreators sets. They are
  // checked for null before the call, since calling a null one would end the whole test run.
  QWASubWindowCreators creators;
  FillCleaningSuppliesCreators(creators);
  const struct {
    CWnd* (*make)();
    UINT caption;
  } sheets[] = {{creators.CartWizard, IDS_CART_SHEET_TITLE},
                {creators.InkWizard, IDS_INK_SHEET_TITLE}};
  for (const auto& s : sheets) {
    ASSERT_NE(s.make, nullptr);
    // The maker returns a CWnd pointer, and the cast relies on both makers creating a
    // CWizardSheet. The caller owns the result: it destroys the window first and then deletes the
    // object.
    auto* sheet = static_cast<CWizardSheet*>(s.make());
    sheet->NoTabs();
    sheet->m_nWizardFlag = 0;
    ASSERT_TRUE(sheet->Create(nullptr, WS_VISIBLE, 0));
    ui::RunUntilIdle();
    EXPECT_EQ(sheet->GetPageCount(), 0);
    EXPECT_EQ(WindowText(sheet->m_hWnd), ResourceString(s.caption));
    if (s.caption == IDS_CART_SHEET_TITLE) SavePicture(sheet->m_hWnd, "cartridge_sheet.png");
    sheet->DestroyWindow();
    delete sheet;
  }
}

TEST_F(CleaningTest, TheNoticeEndsOnReturnAndClearsTheCancelledJob) {
  host().m_bJobCancelled = 1;
  CJobCancelledDlg* shown = nullptr;
  // ShowNotice runs the dialog modally, so the checks and the key press are queued first and run
  // from its message loop, while the notice is the active window.
  ui::WhenIdle([&] {
    HWND notice = ::GetActiveWindow();
    EXPECT_EQ(WindowText(notice), ResourceString(IDS_JOB_CANCELLED));
    EXPECT_EQ(ControlText(notice, IDC_NOTICE_CLOSE), ResourceString(IDS_FINISH));
    EXPECT_EQ(ControlText(notice, IDC_STEP_TEXT2), ResourceString(IDS_JOB_CANCELLED_TEXT2));
    SavePicture(notice, "job_cancelled.png");
    ::SetFocus(::GetDlgItem(notice, IDC_NOTICE_CLOSE));
    ui::PressKey(VK_RETURN);
  });
  CJobCancelledDlg::ShowNotice();
  EXPECT_EQ(shown, nullptr);
  // The flag was 1 before the notice and must be 0 after it; otherwise the same cancelled job
  // could still count as unreported.
  EXPECT_EQ(host().m_bJobCancelled, 0);
  EXPECT_FALSE(ui::Stalled());
}

}  // namespace
