// The page and dialog frame on a test page in a wizard sheet and a test dialog: the end step on
// modal and modeless sheets, the keyboard rules, the palette, owner-draw routing, help, the
// printer-ready check and the bring-to-front step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "frame_windows.h"
#include "maintenance_machine.h"
#include "platform/records/launch_record.h"
#include "utilities/wizard_sheet.h"

namespace {

namespace ui = platform::ui;
using maintenance_testing::CFrameTestDialog;
using maintenance_testing::CFrameTestPage;
using maintenance_testing::MachineParts;
using maintenance_testing::MaintenanceHost;
using maintenance_testing::MaintenanceMachine;

// Presses a window's button as its click does.
void Press(HWND window, int id) {
  ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}

// Looks for the text anywhere within a trace line, so a test can leave out what stands before or
// after it. Text that runs over two lines is not found.
bool Traced(const std::string& text) {
  for (const std::string& line : MaintenanceMachine::Trace())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

class FrameTest : public ::testing::Test {
 protected:
  // The stall limit is set through a free function and not on the machine, so the destructor has
  // to put it back to zero.
  explicit FrameTest(const MachineParts& parts = {}) : machine_(parts) {
    ui::SetStallLimit(std::chrono::milliseconds(3000));
  }
  // This body runs before machine_ is destroyed, so messages left over from a stalled loop can
  // still be handled and the temporary window maps dropped while the machine exists.
  ~FrameTest() override {
    if (ui::Stalled()) ui::RunUntilIdle();
    ui::SetStallLimit(std::chrono::milliseconds(0));
    AfxDeleteTempMaps();
  }
  MaintenanceHost& host() { return machine_.host(); }

  MaintenanceMachine machine_;
};

// ---- End step ----------------------------------------------------------------------------

TEST_F(FrameTest, TheEndStepOfAModalWizardCancelsTheWaitingJobAndReturnsThePagesCode) {
  // With a job waiting, the end step cancels it first, sets the host's cancelled flag, and then
  // closes the session and notifies. The caller passed to the shut-down is the align wizard, and
  // DoModal returns the page's own code.
  CWizardSheet sheet;
  CFrameTestPage page;
  sheet.AddPage(&page);
  host().m_bPrinterJobActive = 1;
  host().m_pAlignWizard = &sheet;
  ui::WhenIdle([&] { Press(page.m_hWnd, IDC_NEXT); });
  EXPECT_EQ(sheet.DoModal(), maintenance_testing::kPageResult);
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBCancelJob, CBCloseSession, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_bJobCancelled, 1);
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerAlignWizard});
  EXPECT_TRUE(Traced("Shutting down QWA"));
}

TEST_F(FrameTest, WithoutAWaitingJobTheEndStepOnlyClosesTheSession) {
  CWizardSheet sheet;
  CFrameTestPage page;
  sheet.AddPage(&page);
  ui::WhenIdle([&] { Press(page.m_hWnd, IDC_NEXT); });
  EXPECT_EQ(sheet.DoModal(), maintenance_testing::kPageResult);
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBCloseSession, CBNotifyQWAClosed}));
  EXPECT_EQ(host().m_bJobCancelled, 0);
}

// The sheet lives on the stack, so the end step may destroy its window but must not delete the
// object.
TEST_F(FrameTest, TheEndStepOfAModelessWizardDestroysItsSheetAndForgetsIt) {
  CWizardSheet sheet;
  CFrameTestPage page;
  sheet.AddPage(&page);
  sheet.m_nWizardFlag = 0;
  ASSERT_TRUE(sheet.Create());
  host().m_pAlignWizard = &sheet;
  // The page is given the address of the host's pointer and not its value. That lets the end step
  // set the pointer to null without knowing which member holds the sheet.
  page.m_ppHeldSheet = &host().m_pAlignWizard;
  Press(page.m_hWnd, IDC_NEXT);
  ui::RunUntilIdle();
  EXPECT_FALSE(sheet.m_hWnd && ::IsWindow(sheet.m_hWnd));
  EXPECT_EQ(host().m_pAlignWizard, nullptr);
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerAlignWizard});
}

// The calibration dialog has no window here; a non-null pointer in the host is enough to count as
// open. The shut-down is asked for but not carried out, and CBNotifyQWAClosed is not sent, though
// the session is still closed.
TEST_F(FrameTest, AnotherOpenSubWindowKeepsTheAssistantOpen) {
  CWizardSheet sheet;
  CFrameTestPage page;
  sheet.AddPage(&page);
  CDialog calibration(IDD_FRAME_TEST_DIALOG);
  host().m_pCalibrationDlg = &calibration;
  ui::WhenIdle([&] { Press(page.m_hWnd, IDC_NEXT); });
  EXPECT_EQ(sheet.DoModal(), maintenance_testing::kPageResult);
  EXPECT_EQ(host().m_AskedShutDowns, std::vector<int>{kCallerAlignWizard});
  EXPECT_TRUE(host().m_ShutDowns.empty());
  EXPECT_EQ(host().Codes(), std::vector<int>{CBCloseSession});
}

TEST_F(FrameTest, APageOutsideAWizardSheetEndsNothing) {
  CPropertySheet sheet("Plain");
  CFrameTestPage page;
  sheet.AddPage(&page);
  host().m_bPrinterJobActive = 1;
  ui::WhenIdle([&] {
    // The press is expected to do nothing, so the test has to end the sheet itself. The inner call
    // waits until the posted click has been handled; ending at once could close the sheet before
    // the page saw it.
    Press(page.m_hWnd, IDC_NEXT);
    ui::WhenIdle([&] { sheet.EndDialog(IDCANCEL); });
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_TRUE(host().m_Calls.empty());
  EXPECT_TRUE(host().m_AskedShutDowns.empty());
  // A page that has no window at all.
  CFrameTestPage alone;
  // The handle is null, so PostMessageA puts the message in the thread's own queue and no window
  // receives it.
  Press(alone.m_hWnd, IDC_NEXT);
  ui::RunUntilIdle();
  EXPECT_TRUE(host().m_Calls.empty());
}

// The modal dialog just ends its run, without asking for a shut-down. The modeless one also clears
// the host's pointer and shuts the assistant down, so m_bModal must be set before the window is
// created.
TEST_F(FrameTest, TheDialogEndsItsModalRunOrItsWindowAndHeldPointer) {
  {
    CFrameTestDialog dialog;
    ui::WhenIdle([&] { Press(dialog.m_hWnd, IDC_CLOSE); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(host().m_AskedShutDowns.empty());
  }
  CFrameTestDialog dialog;
  dialog.m_bModal = FALSE;
  ASSERT_TRUE(dialog.Create(IDD_FRAME_TEST_DIALOG));
  host().m_pCalibrationDlg = &dialog;
  Press(dialog.m_hWnd, IDC_CLOSE);
  ui::RunUntilIdle();
  EXPECT_FALSE(dialog.m_hWnd && ::IsWindow(dialog.m_hWnd));
  EXPECT_EQ(host().m_pCalibrationDlg, nullptr);
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerCalibration});
}

// ---- Keyboard ----------------------------------------------------------------------------

struct KeyRun {
  // Stays -1 if the inner step never ran, which keeps a run that ended early apart from one that
  // stayed on page 0.
  int page_after = -1;
  bool sheet_open = false;
  int own_clicks = 0;
  int finish_clicks = 0;
};

// Runs a two-page modal wizard, gives the owner-drawn button the focus, presses the key and
// ends the run.
KeyRun PressOnPage(int rules, UINT key, unsigned modifiers) {
  // The outer step presses the key and the inner one reads the result after the key has been
  // handled. The click counters are read after DoModal, since the page objects outlive their
  // windows. The rules are set on the first page, which has the focus.
  CWizardSheet sheet;
  CFrameTestPage first, second;
  first.SetKeyRules(rules);
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  KeyRun run;
  ui::WhenIdle([&] {
    ::SetFocus(first.m_OwnButton.m_hWnd);
    ui::PressKey(key, modifiers);
    ui::WhenIdle([&] {
      run.page_after = sheet.GetActiveIndex();
      run.sheet_open = sheet.m_hWnd && ::IsWindowVisible(sheet.m_hWnd);
      // A key that closed the sheet has already ended the run; otherwise it has to be ended here
      // or DoModal would not return.
      if (run.sheet_open) sheet.EndDialog(IDCANCEL);
    });
  });
  sheet.DoModal();
  run.own_clicks = first.own_clicks;
  run.finish_clicks = first.finish_clicks;
  return run;
}

constexpr int kAllRules =
    CQWAFrame::kSwallowPageKeys | CQWAFrame::kSwallowAltF4 | CQWAFrame::kReturnAsSpace;

TEST_F(FrameTest, CtrlTabAndCtrlPageDownDoNotChangeThePage) {
  for (UINT key : {VK_TAB, VK_NEXT}) {
    EXPECT_EQ(PressOnPage(kAllRules, key, ui::kControl).page_after, 0) << key;
  }
  // The page keys are swallowed only while Ctrl is down.
  for (UINT key : {VK_TAB, VK_PRIOR, VK_NEXT}) {
    MSG msg{};
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    // The message looks the same with and without Ctrl, so the filter must read the keyboard
    // state. That is why the same MSG gives false first and true once the key is down.
    EXPECT_FALSE(CQWAFrame::FilterKeys(&msg, CQWAFrame::kSwallowPageKeys)) << key;
    ui::KeyDown(VK_CONTROL);
    EXPECT_TRUE(CQWAFrame::FilterKeys(&msg, CQWAFrame::kSwallowPageKeys)) << key;
    EXPECT_FALSE(CQWAFrame::FilterKeys(&msg, CQWAFrame::kSwallowAltF4)) << key;
    // The key is released and the queue emptied before the next pass, whose first check expects
    // Ctrl to be up.
    ui::KeyUp(VK_CONTROL);
    ui::RunUntilIdle();
  }
}

TEST_F(FrameTest, ReturnPressesTheFocusedButtonNeverTheDefaultOne) {
  const KeyRun run = PressOnPage(kAllRules, VK_RETURN, ui::kNone);
  EXPECT_EQ(run.own_clicks, 1);
  EXPECT_EQ(run.finish_clicks, 0);
  // The counterpart without rules: Return then goes to the default button, which shows that the
  // rule, and not the focus alone, sends it to the owner-drawn one.
  const KeyRun plain = PressOnPage(0, VK_RETURN, ui::kNone);
  EXPECT_EQ(plain.own_clicks, 0);
  EXPECT_EQ(plain.finish_clicks, 1);
}

// False means that the message goes on its way; the rule works by rewriting wParam from 13 to 32.
// In WM_TIMER or WM_COMMAND a 13 is a timer or command id, so it has to stay as it is.
TEST_F(FrameTest, ReturnBecomesSpaceOnlyInKeyboardMessages) {
  const struct {
    UINT message;
    WPARAM after;
  } cases[] = {{WM_KEYDOWN, VK_SPACE}, {WM_KEYUP, VK_SPACE},        {WM_CHAR, VK_SPACE},
               {WM_TIMER, VK_RETURN},  {WM_LBUTTONDOWN, VK_RETURN}, {WM_COMMAND, VK_RETURN}};
  for (const auto& c : cases) {
    MSG msg{};
    msg.message = c.message;
    msg.wParam = VK_RETURN;
    EXPECT_FALSE(CQWAFrame::FilterKeys(&msg, CQWAFrame::kReturnAsSpace)) << c.message;
    EXPECT_EQ(msg.wParam, c.after) << c.message;
  }
  EXPECT_FALSE(CQWAFrame::FilterKeys(nullptr, kAllRules));
}

// ---- Palette and drawing -------------------------------------------------------------------

class PaletteScreenTest : public FrameTest {
 protected:
  // Static because it is called for the base constructor's argument, before the fixture itself
  // exists.
  static MachineParts EightBitScreen() {
    MachineParts parts;
    parts.machine_ini = "[Computer]\nScreenBits=8\n";
    return parts;
  }
  PaletteScreenTest() : FrameTest(EightBitScreen()) {}
};

// Shows the page in a modeless wizard and lets its background be drawn.
struct ShownPage {
  // Invalidate with TRUE asks for the background to be erased, and UpdateWindow paints at once.
  // The erase has therefore happened by the time a test reads the page's counters.
  ShownPage() {
    sheet.AddPage(&page);
    sheet.m_nWizardFlag = 0;
    EXPECT_TRUE(sheet.Create());
    ui::RunUntilIdle();
    page.Invalidate(TRUE);
    page.UpdateWindow();
  }
  // The window goes first, while both objects are alive. The members are then destroyed in reverse
  // order, the page before the sheet, so a window still open at that point would refer to a page
  // that is gone.
  ~ShownPage() {
    if (sheet.m_hWnd) sheet.DestroyWindow();
  }
  CWizardSheet sheet;
  CFrameTestPage page;
};

TEST_F(FrameTest, AltF4IsSwallowedUnderTheSecondRule) {
  EXPECT_TRUE(PressOnPage(kAllRules, VK_F4, ui::kAlt).sheet_open);
  // F4 while Alt is down (the key state follows the messages a focused window takes), and Alt while
  // F4 is down; neither alone, nor under the other rules.
  ShownPage shown;
  ::SetFocus(shown.page.m_OwnButton.m_hWnd);
  for (UINT key : {VK_F4, VK_MENU}) {
    MSG msg{};
    msg.message = WM_SYSKEYDOWN;
    msg.wParam = key;
    EXPECT_FALSE(CQWAFrame::FilterKeys(&msg, CQWAFrame::kSwallowAltF4)) << key;
    // Holds down the other key of the pair: Alt while the message carries F4, and F4 while it
    // carries Alt. The same key is released below, so the next pass starts with neither held.
    ui::KeyDown(key == VK_F4 ? VK_MENU : VK_F4);
    ui::RunUntilIdle();
    EXPECT_TRUE(CQWAFrame::FilterKeys(&msg, CQWAFrame::kSwallowAltF4)) << key;
    EXPECT_FALSE(CQWAFrame::FilterKeys(&msg, CQWAFrame::kSwallowPageKeys)) << key;
    ui::KeyUp(key == VK_F4 ? VK_MENU : VK_F4);
    ui::RunUntilIdle();
  }
}

TEST_F(PaletteScreenTest, OnA256ColourScreenTheEraseSelectsThePaletteOfPicture6025) {
  ShownPage shown;
  // Checked with ASSERT because two null palettes would compare equal below and the test would
  // pass without a palette.
  ASSERT_NE(shown.page.Palette(), nullptr);
  EXPECT_GT(shown.page.erases, 0);
  EXPECT_EQ(shown.page.palette_in_erase, shown.page.Palette());
}

TEST_F(FrameTest, OnOtherScreensThePaletteIsNeverSelected) {
  ShownPage shown;
  EXPECT_GT(shown.page.erases, 0);
  EXPECT_NE(shown.page.palette_in_erase, shown.page.Palette());
}

// WM_PALETTECHANGED names in wParam the window that changed the palette. A page that repainted for
// its own change could set off the next one without end. The update region is emptied before each
// step, so GetUpdateRect reports what that message caused.
TEST_F(FrameTest, AnotherWindowsPaletteChangeRepaintsThePageItsOwnDoesNot) {
  ShownPage shown;
  HWND page = shown.page.m_hWnd;
  ::ValidateRect(page, nullptr);
  ::SendMessageA(page, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(page), 0);
  EXPECT_FALSE(::GetUpdateRect(page, nullptr, FALSE));
  ::SendMessageA(page, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(shown.sheet.m_hWnd), 0);
  EXPECT_TRUE(::GetUpdateRect(page, nullptr, FALSE));
  ::ValidateRect(page, nullptr);
  EXPECT_EQ(::SendMessageA(page, WM_QUERYNEWPALETTE, 0, 0), 1);
  EXPECT_TRUE(::GetUpdateRect(page, nullptr, FALSE));
}

// The item names the real button's window for all three ids, yet one drawing is expected, so the
// routing must go by the id. The message with a null item after the loop has to be tolerated and
// draw nothing.
TEST_F(FrameTest, OwnerDrawingReachesOnlyTheButtonOfThatId) {
  ShownPage shown;
  CFrameTestPage& page = shown.page;
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.hwndItem = page.m_OwnButton.m_hWnd;
  item.hDC = ::GetDC(page.m_OwnButton.m_hWnd);
  ::GetClientRect(item.hwndItem, &item.rcItem);
  // The button has already been drawn while the page was shown, so the test compares with this
  // count and not with zero.
  const int before = page.m_OwnButton.draws;
  for (UINT id : {0u, 0x99u, static_cast<UINT>(IDC_FRAME_OWN_BUTTON)}) {
    item.CtlID = id;
    ::SendMessageA(page.m_hWnd, WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&item));
  }
  ::SendMessageA(page.m_hWnd, WM_DRAWITEM, 0, 0);
  ::ReleaseDC(page.m_OwnButton.m_hWnd, item.hDC);
  EXPECT_EQ(page.m_OwnButton.draws, before + 1);
}

TEST_F(FrameTest, ThePagesControlsAreSetUpByTheFrame) {
  ShownPage shown;
  EXPECT_EQ(shown.page.spin_lower, 1);
  EXPECT_EQ(shown.page.spin_upper, 19);
  EXPECT_EQ(shown.page.number_limit, 2);
  EXPECT_EQ(shown.page.m_HelpButton.m_nNormalId, static_cast<UINT>(IDB_HELP));
  EXPECT_FALSE(shown.page.m_HelpButton.GetStyle() & WS_DISABLED);
  CString heading;
  shown.page.m_Heading.GetWindowText(heading);
  CString expected;
  expected.LoadString(IDS_STATE_BUSY);
  EXPECT_EQ(std::string(heading), std::string(expected));
}

TEST_F(FrameTest, ThePageIsWhiteWithItsPicturesDrawnOverIt) {
  ShownPage shown;
  HDC dc = ::GetDC(shown.page.m_hWnd);
  RECT client{};
  ::GetClientRect(shown.page.m_hWnd, &client);
  // The banner (the second button style's picture) at the top-left corner, white elsewhere.
  std::map<COLORREF, int> colours;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 70; ++x) ++colours[::GetPixel(dc, x, y)];
  // The area read is 70 by 30, or 2100 pixels. More than 1500 must have the banner's colour, which
  // leaves up to 599 for other parts of the picture.
  EXPECT_GT(colours[RGB(90, 150, 60)], 1500);
  EXPECT_EQ(::GetPixel(dc, client.right - 3, client.bottom / 2), RGB(255, 255, 255));
  ::ReleaseDC(shown.page.m_hWnd, dc);
  // The page as it looks, for a person to see.
  std::filesystem::create_directories(QVX_FRAME_PICTURES);
  EXPECT_TRUE(ui::SaveWindowPicture(shown.sheet.m_hWnd,
                                    std::filesystem::path(QVX_FRAME_PICTURES) / "frame_page.png"));
}

class SparseResourcesTest : public FrameTest {
 protected:
  static MachineParts Sparse() {
    MachineParts parts;
    // The 8-bit screen set below makes the erase take the palette path as well, so that path is
    // tried without its picture. The test passes if the page still erases and shows.
    parts.resources = "zarnlres_sparse";
    parts.bitmaps = "";
    parts.machine_ini = "[Computer]\nScreenBits=8\n";
    return parts;
  }
  SparseResourcesTest() : FrameTest(Sparse()) {}
};

TEST_F(SparseResourcesTest, MissingPicturesAndStringsLeaveThemEmpty) {
  ShownPage shown;
  EXPECT_GT(shown.page.erases, 0);
  EXPECT_TRUE(::IsWindowVisible(shown.page.m_hWnd));
}

// ---- Help ---------------------------------------------------------------------------------

TEST_F(FrameTest, HelpOpensThePagesTopicFromTheAssistantsFolder) {
  // Help starts another program, so the test reads the recorded launch. The command line joins the
  // viewer, the page's topic number and the help file in the driver folder, and the opened help is
  // recorded as an activity.
  ShownPage shown;
  Press(shown.page.m_hWnd, IDC_HELP_BUTTON);
  ui::RunUntilIdle();
  const auto starts = platform::launches::Read();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].command_line, "C:\\WINDOWS\\hh.exe  -mapid 7 " +
                                        std::string(maintenance_host::kDriverFolder) +
                                        "\\zarnlpa.chm");
  EXPECT_TRUE(Traced("ActivityTracker::WriteData(24597, 1, 1, SN1)"));
}

class NoHelpTest : public FrameTest {
 protected:
  static MachineParts NoChm() {
    MachineParts parts;
    parts.settings = "zarnjswr_no_chm";
    return parts;
  }
  NoHelpTest() : FrameTest(NoChm()) {}
};

// Without the help file the button both changes its picture and is disabled, so it cannot be
// pressed for a topic that could not open.
TEST_F(NoHelpTest, WithoutCompiledHelpTheHelpButtonShowsItsUnavailableLookAndIsDisabled) {
  ShownPage shown;
  EXPECT_EQ(shown.page.m_HelpButton.m_nNormalId, static_cast<UINT>(IDB_HELP_UNAVAILABLE));
  EXPECT_TRUE(shown.page.m_HelpButton.GetStyle() & WS_DISABLED);
}

// ---- Printer-ready check --------------------------------------------------------------------

struct ReadyCase {
  // The name also becomes part of the test's name, where GoogleTest accepts only letters, digits
  // and underscores and wants no duplicates.
  const char* name;
  int bidi;
  DWORD port;
  int queued_status;  // -1: the host answers nothing
  int scan_back;
  int ready;
  std::vector<int> codes;
  // String ids expected both as state messages and as real message boxes. Empty means the check
  // must stay silent.
  std::vector<UINT> boxes;
};
// GoogleTest finds this by argument type and uses it to print a failing case by name instead of as
// raw bytes.
void PrintTo(const ReadyCase& c, std::ostream* out) {
  *out << c.name;
}

// Without the two-way link, ports 1 and 2 count as ready unasked, even with a busy status queued,
// while port 3 is asked. An unanswered status counts as ready. Scanning back changes the message
// and not the result.
const ReadyCase kReadyCases[] = {
    {"BidiOffUsb", 0, 1, 4, 0, 1, {}, {}},
    {"BidiOffPort2", 0, 2, 4, 0, 1, {}, {}},
    {"BidiOffPort3AsksTheStatus", 0, 3, -1, 0, 1, {CBGetStatus}, {}},
    {"BidiOnNothingAnswered", 1, 1, -1, 0, 1, {CBGetStatus}, {}},
    {"Ready", 1, 1, 0, 0, 1, {CBGetStatus}, {}},
    {"Busy", 1, 1, 4, 0, 0, {CBGetStatus}, {IDS_STATE_BUSY}},
    {"BusyScanningBack", 1, 1, 2, 1, 0, {CBGetStatus}, {IDS_STATE_BUSY_SCANBACK}},
    {"Error", 1, 3, 3, 0, 0, {CBGetStatus}, {IDS_STATE_ERROR}},
};

class PrinterReady : public FrameTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(PrinterReady, AsksTheStatusWhenItMustAndShowsWhyNot) {
  const ReadyCase& c = GetParam();
  host().m_bBidiEnabled = c.bidi;
  host().m_PortInfo.iPortType = c.port;
  // A global and not part of the host, so every case sets it, including those that expect 0.
  g_bScanBackAlignment = c.scan_back;
  // For -1 the queue stays empty, which is how the host comes to answer nothing.
  if (c.queued_status >= 0) host().m_Statuses.push_back({c.queued_status, {}});
  EXPECT_EQ(CQWAFrame::IsPrinterReady(), c.ready);
  EXPECT_EQ(host().Codes(), c.codes);
  EXPECT_EQ(host().m_StateMessages, c.boxes);
  const auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), c.boxes.size());
  if (!boxes.empty()) {
    CString text;
    text.LoadString(c.boxes[0]);
    EXPECT_EQ(boxes[0].text, std::string(text));
    EXPECT_EQ(boxes[0].caption, "Office");
  }
}

INSTANTIATE_TEST_SUITE_P(Frame, PrinterReady, ::testing::ValuesIn(kReadyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After an answered status, lpInk points to a record other than m_InkInfo that holds the new ids.
// Code that keeps the address of m_InkInfo does not read through the same pointer as the status
// copy.
TEST_F(FrameTest, AStatusFromTheHostPointsTheStatusCopyAtTheHostsInk) {
  INKINFO ink{};
  ink.iLogCartID1 = 0x51;
  host().m_Statuses.push_back({0, ink});
  EXPECT_EQ(CQWAFrame::IsPrinterReady(), 1);
  ASSERT_NE(host().m_InfoStruct.lpInk, nullptr);
  EXPECT_NE(host().m_InfoStruct.lpInk, &host().m_InkInfo);
  EXPECT_EQ(host().m_InfoStruct.lpInk->iLogCartID1, 0x51u);
}

TEST_F(FrameTest, ACallbackThatReentersOrClosesTheAssistantEndsTheCheckSafely) {
  int nested = -1;
  host().m_OnCallback = [&](int code) {
    // Setting nested to 0 before the inner call stops the recursion: the inner check triggers this
    // hook again, which then returns at once.
    if (code != CBGetStatus || nested != -1) return;
    nested = 0;
    nested = CQWAFrame::IsPrinterReady();
  };
  // Traced through: the outer check asks, the hook starts the inner one, which takes status 4,
  // shows the busy message and returns 0. The outer check then takes status 0 and returns 1.
  host().m_Statuses.push_back({4, {}});
  host().m_Statuses.push_back({0, {}});
  // The inner check took the first status and saw the busy printer; the outer one the ready.
  EXPECT_EQ(CQWAFrame::IsPrinterReady(), 1);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(host().m_StateMessages, std::vector<UINT>{IDS_STATE_BUSY});

  CQWAServices* window = g_pQWATabDlg;
  // The assistant window disappears during the callback. The check must look at g_pQWATabDlg again
  // after the call and give 0. The pointer is put back afterwards, before the fixture is torn
  // down.
  host().m_OnCallback = [&](int) { g_pQWATabDlg = nullptr; };
  EXPECT_EQ(CQWAFrame::IsPrinterReady(), 0);
  g_pQWATabDlg = window;
  host().m_OnCallback = nullptr;
}

// ---- Bring to front -------------------------------------------------------------------------

TEST_F(FrameTest, TheWindowOpensTopMostAndLeavesTheTopMostBandAtItsErase) {
  // Both forms must give the same end state after one erase. The dialog notes its topmost state at
  // initialisation, because by the time of the checks the style has been removed and could not
  // show it.
  for (auto form : {CQWAFrame::kEveryErase, CQWAFrame::kOnce}) {
    CFrameTestDialog dialog;
    dialog.bring_to_front = form;
    dialog.m_bModal = FALSE;
    ASSERT_TRUE(dialog.Create(IDD_FRAME_TEST_DIALOG));
    dialog.ShowWindow(SW_SHOW);
    ui::RunUntilIdle();
    dialog.Invalidate(TRUE);
    dialog.UpdateWindow();
    EXPECT_TRUE(dialog.topmost_at_init) << form;
    EXPECT_FALSE(::GetWindowLongA(dialog.m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) << form;
    EXPECT_TRUE(::IsWindowVisible(dialog.m_hWnd)) << form;
    dialog.DestroyWindow();
  }
  // A dialog that does not ask to be brought to the front must not be topmost even while it opens.
  CFrameTestDialog plain;
  plain.m_bModal = FALSE;
  ASSERT_TRUE(plain.Create(IDD_FRAME_TEST_DIALOG));
  EXPECT_FALSE(plain.topmost_at_init);
  plain.DestroyWindow();
}

}  // namespace
