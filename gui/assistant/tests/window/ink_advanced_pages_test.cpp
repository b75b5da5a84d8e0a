// The ink cartridge, ink tanks and advanced pages as the window opens them: the maintenance
// gate and what each command starts, the disabled links of network and unconnected printers,
// the tanks page's busy check and test page, the advanced page's visibility rules, the
// bidirectional switch, the programs it starts, and a picture of each page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "assistant/exports.h"
#include "assistant/qwa_tab_sheet.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "assistant_machine.h"
#include "control_state.h"
#include "mfc/testing/dll_host.h"
#include "platform/records/gdi_printing.h"
#include "platform/records/launch_record.h"
#include "status_host/status_machine.h"
#include "usage_records.h"

namespace assistant_testing {
namespace {

namespace ui = platform::ui;

// The state dialogs are recognised by this exact title, which ends with the printer's name; a
// changed title would show up as missed steps.
constexpr const char* kStateTitle = "Quorvex Printer Assistant - Office";

std::string Resource(UINT id) {
  CString text;
  text.LoadString(id);
  return std::string(text);
}

// Reads the style bit of the control's own window, so it tells disabled from merely hidden. A
// control without a window answers false, which keeps such a control from passing as disabled.
bool Disabled(const CWnd& control) {
  return control.m_hWnd && (::GetWindowLongA(control.m_hWnd, GWL_STYLE) & WS_DISABLED);
}

// What the pages asked of the maintenance library; the stand-ins make nothing, so that a
// command that passed its gate ends at once.
struct Started {
  int cart_wizard = 0;
  int ink_wizard = 0;
  int clean_wizard = 0;
  int align_wizard = 0;
  int rollers = 0;
  int supplies = 0;
  std::vector<int> verify_modes;
  // Sums all counters and each recorded verification, so that one comparison with 0 proves that a
  // refused command started nothing at all.
  int total() const {
    return cart_wizard + ink_wizard + clean_wizard + align_wizard + rollers + supplies +
           static_cast<int>(verify_modes.size());
  }
};
// A function's static, because the creators set in SetUp capture nothing. SetUp empties it, and
// within one test the counts add up over several openings.
Started& Starts() {
  static Started started;
  return started;
}

class InkPagesTest : public ::testing::Test {
 protected:
  explicit InkPagesTest(const std::string& settings = "zarnjswr")
      : machine_(MachineParts{settings, "zarnlres", "zarnlbmp", ""}) {}
  void SetUp() override {
    saved_ = SubWindowCreators();
    Starts() = {};
    QWASubWindowCreators& creators = SubWindowCreators();
    // The comma first counts the call and then yields null, so a command that passed its gate
    // leaves a mark without a wizard having to be closed.
    creators.CartWizard = []() -> CWnd* { return ++Starts().cart_wizard, nullptr; };
    creators.InkWizard = []() -> CWnd* { return ++Starts().ink_wizard, nullptr; };
    creators.CleanWizard = []() -> CWnd* { return ++Starts().clean_wizard, nullptr; };
    creators.CartVerifySheet = [](int mode) -> CWnd* {
      Starts().verify_modes.push_back(mode);
      return nullptr;
    };
    creators.RunAlignWizard = []() { return ++Starts().align_wizard, 0; };
    creators.CleanRollersDlg = []() -> CDialog* { return ++Starts().rollers, nullptr; };
    creators.SuppliesContactDlg = []() -> CDialog* { return ++Starts().supplies, nullptr; };
    creators.CartChangePathDetermination = nullptr;
    // Printed documents are recorded outside the fixture, so those of an earlier test would be
    // counted without this.
    platform::gdi::ClearPrintedDocuments();
  }
  void TearDown() override { SubWindowCreators() = saved_; }

  CQWATabDlg* Open(int topic = 100) {
    window_ = OpenAssistantWindow(host_, topic);
    ui::RunUntilIdle();
    // Drops what the opening itself asked of the host, so Host::Codes() begins with the first
    // command of the test.
    Host::Clear();
    return window_;
  }
  CQWATabSheet& Sheet() { return *window_->TabSheet(); }
  static void Command(CWnd& page, int id) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  }
  // The printer-state dialogs the commands showed, each closed with its OK button.
  void ExpectStateDialogs(int count) {
    for (int i = 0; i < count; ++i)
      host_dll_.OnDialog(kStateTitle, [this](HWND box) {
        ++state_dialogs_;
        mfc_testing::DllHost::Click(box, IDOK);
      });
  }
  static std::string SavePicture(HWND hwnd, const std::string& name) {
    std::filesystem::create_directories(QVX_WINDOW_PICTURES);
    ui::PaintAll();
    const std::filesystem::path file = std::filesystem::path(QVX_WINDOW_PICTURES) / name;
    EXPECT_TRUE(ui::SaveWindowPicture(hwnd, file)) << file;
    return file.string();
  }

  mfc_testing::DllHost host_dll_;
  AssistantMachine machine_;
  HostStatus host_;
  CQWATabDlg* window_ = nullptr;
  // Holds the creators as they were before SetUp, so tests may replace further entries without
  // restoring them themselves.
  QWASubWindowCreators saved_;
  int state_dialogs_ = 0;
};

// ---- Ink cartridge page ---------------------------------------------------------------------

TEST_F(InkPagesTest, AnUnconnectedPrinterShowsTheStateDialogForEachMaintenanceAndStartsNothing) {
  host_.port.iPortType = 9;
  ASSERT_NE(Open(103), nullptr);
  CQWAInkCartridgePage& page = *Sheet().m_pInkCartridgePage;
  SavePicture(window_->m_hWnd, "ink_cartridge_page.png");
  ExpectStateDialogs(4);
  for (int id : {IDC_INK_INSTALL, IDC_INK_ALIGN, IDC_INK_CLEAN, IDC_INK_6076}) Command(page, id);
  EXPECT_EQ(state_dialogs_, 4);
  // No step left over means that each of the four commands showed its dialog, and the counter
  // above shows that each one was closed.
  EXPECT_EQ(host_dll_.MissedSteps(), 0);
  EXPECT_EQ(Starts().total(), 0);
  // The page must let go of the dialog's pointer after it closes, or a later command would work
  // with a dialog that is gone.
  EXPECT_EQ(page.m_pPrinterStateDlg, nullptr);
  EXPECT_EQ(page.m_bStatus7Allowed, 0);
}

TEST_F(InkPagesTest, WithoutTwoWayCommunicationOnPort1TheGatePassesWithoutAskingTheHost) {
  host_.port.iPortType = 1;
  ASSERT_NE(Open(103), nullptr);
  // Changed on the open window, after the set-up has run, so that just the gate of the two
  // commands sees it.
  window_->m_bBidiEnabled = 0;
  CQWAInkCartridgePage& page = *Sheet().m_pInkCartridgePage;
  Command(page, IDC_INK_CLEAN);
  Command(page, IDC_INK_ALIGN);
  EXPECT_EQ(Starts().clean_wizard, 1);
  EXPECT_EQ(Starts().align_wizard, 1);
  EXPECT_EQ(Host::Codes(), std::vector<int>{});
}

TEST_F(InkPagesTest, PrinterState7LetsOnlyTheInstallThroughAndTheSessionIsAskedForIt) {
  host_.port.iPortType = 3;
  ASSERT_NE(Open(103), nullptr);
  CQWAInkCartridgePage& page = *Sheet().m_pInkCartridgePage;
  // One queued answer serves the one status question of the install. The session is opened after
  // it, which the order of the codes below checks.
  Host::Statuses() = {7};
  Command(page, IDC_INK_INSTALL);
  EXPECT_EQ(Starts().verify_modes, std::vector<int>{1});
  EXPECT_EQ(Host::Codes(), (std::vector<int>{CBGetStatus, CBOpenSession}));
  // The permission for state 7 holds for one install command and must be back at 0, or the align
  // and clean commands below would pass as well.
  EXPECT_EQ(page.m_bStatus7Allowed, 0);

  ExpectStateDialogs(2);
  Host::Statuses() = {7, 7};
  Command(page, IDC_INK_ALIGN);
  Command(page, IDC_INK_CLEAN);
  EXPECT_EQ(state_dialogs_, 2);
  EXPECT_EQ(Starts().align_wizard + Starts().clean_wizard, 0);
}

TEST_F(InkPagesTest, ANetworkPrinterHasItsMaintenanceLinksDisabledAndTheirCommandsEndSilently) {
  host_.port.iPortType = 5;
  ASSERT_NE(Open(103), nullptr);
  CQWAInkCartridgePage& page = *Sheet().m_pInkCartridgePage;
  for (CWnd* link :
       {static_cast<CWnd*>(&page.m_InstallLink), static_cast<CWnd*>(&page.m_AlignLink),
        static_cast<CWnd*>(&page.m_CleanLink), static_cast<CWnd*>(&page.m_RollersLink)})
    EXPECT_TRUE(Disabled(*link)) << link->GetDlgCtrlID();
  EXPECT_FALSE(Disabled(page.m_TestPageLink));
  // These three end without a dialog or a message box, since their links are already disabled on a
  // network printer.
  for (int id : {IDC_INK_INSTALL, IDC_INK_ALIGN, IDC_INK_CLEAN}) Command(page, id);
  EXPECT_EQ(Starts().total(), 0);
  EXPECT_TRUE(ui::MessageBoxes().empty());
  // The rollers have no gate of their own off port 9.
  Command(page, IDC_INK_6076);
  EXPECT_EQ(Starts().rollers, 1);
}

TEST_F(InkPagesTest, InstallAndOrderSuppliesRecordTheirUsageAndOrderOpensTheContactDialog) {
  ASSERT_NE(Open(103), nullptr);
  CQWAInkCartridgePage& page = *Sheet().m_pInkCartridgePage;
  Command(page, IDC_INK_INSTALL);
  Command(page, IDC_INK_SUPPLIES);
  EXPECT_EQ(UsageItems(), (std::vector<std::string>{"sn1 0x6013", "sn1 0x6014"}));
  EXPECT_EQ(Starts().supplies, 1);
  // Held by the window while open: a second order opens nothing.
  CDialog held;
  window_->m_pSuppliesContactDlg = &held;
  Command(page, IDC_INK_SUPPLIES);
  EXPECT_EQ(Starts().supplies, 1);
  window_->m_pSuppliesContactDlg = nullptr;
}

TEST_F(InkPagesTest, AWizardTheWindowHoldsIsNotStartedAgain) {
  host_.port.iPortType = 3;
  ASSERT_NE(Open(103), nullptr);
  CQWAInkCartridgePage& page = *Sheet().m_pInkCartridgePage;
  CWnd open;
  // A wizard counts as open when it has a window, so the object gets a real one and not just a
  // non-null pointer.
  ASSERT_TRUE(open.CreateEx(0, "STATIC", "open", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  const struct {
    int command;
    CWnd* CQWATabDlg::*member;
  } cases[] = {
      {IDC_INK_INSTALL, &CQWATabDlg::m_pCartVerifySheet},
      {IDC_INK_ALIGN, &CQWATabDlg::m_pAlignWizard},
      {IDC_INK_CLEAN, &CQWATabDlg::m_pCleanWizard},
  };
  for (const auto& c : cases) {
    // The member pointer lets one loop cover three fields of the window. The field must still hold
    // the same object after the command and is then emptied, so the next command meets only its
    // own wizard.
    window_->*c.member = &open;
    Command(page, c.command);
    EXPECT_EQ(window_->*c.member, &open) << c.command;
    window_->*c.member = nullptr;
  }
  EXPECT_EQ(Starts().total(), 0);
}

TEST_F(InkPagesTest, TheStandardLayoutHidesThePrintOptionsAndShowsTheRollers) {
  ASSERT_NE(Open(103), nullptr);
  CQWAInkCartridgePage& page = *Sheet().m_pInkCartridgePage;
  ui::PaintAll();
  EXPECT_FALSE(Visible(page.m_PrintOptionsLink));
  EXPECT_TRUE(Visible(page.m_RollersLink));
  EXPECT_EQ(WindowText(page.m_LinkCaption), Resource(IDS_INK_LINK_CAPTION));
  EXPECT_EQ(WindowText(page.m_SuppliesLink), Resource(IDS_INK_WEB_LINK));
}

class PlainInkPagesTest : public InkPagesTest {
 protected:
  PlainInkPagesTest() : InkPagesTest("zarnjswr_qwa_ink_plain") {}
};

TEST_F(PlainInkPagesTest, WithoutRollerSupportTheRollersLinkStaysHiddenAtEveryPaint) {
  ASSERT_NE(Open(103), nullptr);
  CQWAInkCartridgePage& page = *Sheet().m_pInkCartridgePage;
  // Shown by hand to upset the state the page had set; the forced repaint below has to hide the
  // link again. Without this line the test would prove only the state after opening.
  page.m_RollersLink.ShowWindow(SW_SHOW);
  page.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  ui::PaintAll();
  EXPECT_FALSE(Visible(page.m_RollersLink));
}

// A product whose cartridges are stated by the user: the gate asks for status only.
class SpecifyInfoInkPagesTest : public InkPagesTest {
 protected:
  SpecifyInfoInkPagesTest() : InkPagesTest("zarnjswr_qwa_specify_info") {}
};

TEST_F(SpecifyInfoInkPagesTest, TheGateNeverOpensAPrinterSession) {
  host_.port.iPortType = 3;
  ASSERT_NE(Open(103), nullptr);
  CQWAInkCartridgePage& page = *Sheet().m_pInkCartridgePage;
  for (int id : {IDC_INK_INSTALL, IDC_INK_ALIGN, IDC_INK_CLEAN}) Command(page, id);
  // Three status questions and no CBOpenSession, where a standard product on the same port opens a
  // session for the install.
  EXPECT_EQ(Host::Codes(), (std::vector<int>{CBGetStatus, CBGetStatus, CBGetStatus}));
  EXPECT_EQ(Starts().verify_modes, std::vector<int>{1});
  EXPECT_EQ(Starts().align_wizard, 1);
  EXPECT_EQ(Starts().clean_wizard, 1);
}

class SellerInkPagesTest : public InkPagesTest {
 protected:
  SellerInkPagesTest() : InkPagesTest("zarnjswr_qwa_seller") {}
};

TEST_F(SellerInkPagesTest, APhotoCartridgeGreysThePrintOptionsLink) {
  for (int photo : {0, 0x70, 0x7F}) {
    // 0 keeps the host's default cartridge. It has to come first, because a value once stored in
    // host_ stays for the later rounds.
    if (photo) host_.ink.iLogCartID2 = photo;
    ASSERT_NE(Open(103), nullptr);
    CQWAInkCartridgePage& page = *Sheet().m_pInkCartridgePage;
    ui::PaintAll();
    EXPECT_TRUE(Visible(page.m_PrintOptionsLink)) << photo;
    // The link remains visible in all three rounds; just its enabled state changes, which is true
    // for 0 and false for 0x70 and 0x7F.
    EXPECT_EQ(page.m_PrintOptionsLink.IsWindowEnabled() != 0, photo == 0) << photo;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

// ---- Ink tanks page -------------------------------------------------------------------------

class InkTanksPageTest : public InkPagesTest {
 protected:
  void SetUp() override {
    InkPagesTest::SetUp();
    // Set before any window is opened, since the ink style decides that topic 103 shows the tanks
    // page. The base SetUp has to run first to replace the creators.
    host_.ink.InkStyle = 1;
  }
  CQWAInkTanksPage& Page() { return *Sheet().m_pInkTanksPage; }
};

TEST_F(InkTanksPageTest, TheTanksAreBoundFrom2025AndTheLinksCarryTheirTexts) {
  ASSERT_NE(Open(103), nullptr);
  ASSERT_NE(Sheet().m_pInkTanksPage, nullptr);
  const int ids[] = {IDC_TANK_2025, IDC_TANK_2026, IDC_TANK_2027, IDC_TANK_2028};
  // Checks each position, because the tanks are addressed by index: m_Tanks[0] must be control
  // 2025, and a shift by one would show each ink level on the wrong tank.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Page().m_Tanks[size_t(i)].GetDlgCtrlID(), ids[i]);
  EXPECT_EQ(WindowText(Page().m_Title), Resource(IDS_TANKS_TITLE));
  EXPECT_EQ(WindowText(Page().m_InkWizardLink), Resource(IDS_TANKS_INK_WIZARD));
  EXPECT_EQ(WindowText(Page().m_SuppliesLink), Resource(IDS_SUPPLIES_HEADING));
  SavePicture(window_->m_hWnd, "ink_tanks_page.png");
}

TEST_F(InkTanksPageTest, ABusyPrinterPrintsTheTestPageOnPort4AndIsRefusedWithABoxOnPort3) {
  host_.port.iPortType = 4;
  ASSERT_NE(Open(103), nullptr);
  // The printer reports state 2, busy, in both halves. On port 4 the page prints in spite of it,
  // while on port 3 the same state stops the test page.
  Host::Statuses() = {2};
  Command(Page(), IDC_INK_TEST_PAGE);
  EXPECT_TRUE(ui::MessageBoxes().empty());
  EXPECT_EQ(platform::gdi::PrintedDocuments().size(), 1u);
  QWATerminateNow();
  ui::RunUntilIdle();

  platform::gdi::ClearPrintedDocuments();
  host_.port.iPortType = 3;
  ASSERT_NE(Open(103), nullptr);
  Host::Statuses() = {2, 2};
  // The answer is queued before the command, because the box is modal and would otherwise wait
  // inside the call.
  ui::AnswerMessageBox(IDOK);
  Command(Page(), IDC_INK_TEST_PAGE);
  ASSERT_EQ(ui::MessageBoxes().size(), 1u);
  EXPECT_EQ(ui::MessageBoxes()[0].text, Resource(IDS_STATE_BUSY));
  EXPECT_EQ(ui::MessageBoxes()[0].caption, Resource(IDS_PRODUCT_TITLE) + " - Office");
  // Type 0 is MB_OK without an icon.
  EXPECT_EQ(ui::MessageBoxes()[0].type, 0u);
  EXPECT_TRUE(platform::gdi::PrintedDocuments().empty());
}

TEST_F(InkTanksPageTest, AnUnconnectedPrinterDisablesTheWizardLinksAndTheirCommandsDoNothing) {
  host_.port.iPortType = 9;
  ASSERT_NE(Open(103), nullptr);
  for (CWnd* link :
       {static_cast<CWnd*>(&Page().m_InstallLink), static_cast<CWnd*>(&Page().m_AlignLink),
        static_cast<CWnd*>(&Page().m_CleanLink), static_cast<CWnd*>(&Page().m_InkWizardLink)})
    EXPECT_TRUE(Disabled(*link)) << link->GetDlgCtrlID();
  for (int id : {IDC_INK_INSTALL, IDC_INK_ALIGN, IDC_INK_CLEAN, IDC_INK_6074}) Command(Page(), id);
  EXPECT_EQ(Starts().total(), 0);
  EXPECT_TRUE(ui::MessageBoxes().empty());
  // With the links disabled, the commands end before the gate, so the host is not even asked for
  // the status.
  EXPECT_EQ(Host::Codes(), std::vector<int>{});
}

TEST_F(InkTanksPageTest, AReadyPrinterOpensEachWizardAndTheInstallRecordsNoUsage) {
  host_.port.iPortType = 3;
  ASSERT_NE(Open(103), nullptr);
  Host::Statuses() = {1, 1, 1, 1};
  for (int id : {IDC_INK_INSTALL, IDC_INK_ALIGN, IDC_INK_CLEAN, IDC_INK_6074}) Command(Page(), id);
  EXPECT_EQ(Starts().cart_wizard, 1);
  EXPECT_EQ(Starts().align_wizard, 1);
  EXPECT_EQ(Starts().clean_wizard, 1);
  EXPECT_EQ(Starts().ink_wizard, 1);
  // The install on this page leaves no usage record, whereas the same command on the ink cartridge
  // page records 0x6013.
  EXPECT_EQ(UsageItems(), std::vector<std::string>{});
  // Without two-way communication on port 2 nothing is asked of the host.
  QWATerminateNow();
  ui::RunUntilIdle();
  host_.port.iPortType = 2;
  ASSERT_NE(Open(103), nullptr);
  window_->m_bBidiEnabled = 0;
  Command(Page(), IDC_INK_CLEAN);
  // 2 because the count from the first half is kept: one clean on port 3 and one now.
  EXPECT_EQ(Starts().clean_wizard, 2);
  EXPECT_EQ(Host::Codes(), std::vector<int>{});
}

TEST_F(InkTanksPageTest, EnterBecomesSpaceOnlyInKeyMessages) {
  ASSERT_NE(Open(103), nullptr);
  MSG key{Page().m_SoftwareLink.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  // The page changes the message in place, so the result is read from the structure and not from
  // the return value.
  Page().PreTranslateMessage(&key);
  EXPECT_EQ(key.wParam, static_cast<WPARAM>(VK_SPACE));
  // The same number in wParam, 13, is here the id of a timer. Changing it without looking at the
  // message type would turn it into another timer.
  MSG timer{Page().m_hWnd, WM_TIMER, VK_RETURN, 0, 0, {}};
  Page().PreTranslateMessage(&timer);
  EXPECT_EQ(timer.wParam, static_cast<WPARAM>(VK_RETURN));
}

// Every web link of the product overridden by the seller's own.
class OverriddenInkPagesTest : public InkPagesTest {
 protected:
  OverriddenInkPagesTest() : InkPagesTest("zarnjswr_all_overridden") {}
};

TEST_F(OverriddenInkPagesTest, TheOverriddenLinksAndTheirCaptionsAreHiddenOnEachPage) {
  ASSERT_NE(Open(103), nullptr);
  ui::PaintAll();
  EXPECT_FALSE(Visible(Sheet().m_pInkCartridgePage->m_SuppliesLink));
  EXPECT_FALSE(Visible(Sheet().m_pInkCartridgePage->m_LinkCaption));
  EXPECT_TRUE(Visible(Sheet().m_pInkCartridgePage->m_OrderLink));
  ASSERT_NE(Open(105), nullptr);
  ui::PaintAll();
  EXPECT_FALSE(Visible(Sheet().m_pAdvancedPage->m_SoftwareLink));
  EXPECT_FALSE(Visible(Sheet().m_pAdvancedPage->m_SoftwareCaption));
  // The window is ended before the ink style changes, so the next Open() builds it with the tanks
  // page.
  QWATerminateNow();
  ui::RunUntilIdle();
  host_.ink.InkStyle = 1;
  ASSERT_NE(Open(103), nullptr);
  ui::PaintAll();
  EXPECT_FALSE(Visible(Sheet().m_pInkTanksPage->m_SoftwareLink));
  EXPECT_FALSE(Visible(Sheet().m_pInkTanksPage->m_LinkCaption));
}

// ---- Advanced page --------------------------------------------------------------------------

class AdvancedPageTest : public InkPagesTest {
 protected:
  explicit AdvancedPageTest(const std::string& settings = "zarnjswr") : InkPagesTest(settings) {}
  CQWAAdvancedPage& Page() { return *Sheet().m_pAdvancedPage; }
  // A program on the machine that ends with `code`.
  static void WriteProgram(const std::string& windows_path, int code) {
    // The program is a shell script that does nothing but end with the given code, which is all
    // the callers look at. It needs the execute permission added below to be startable.
    AssistantMachine::WriteFile(windows_path, "#!/bin/sh\nexit " + std::to_string(code) + "\n");
    std::filesystem::permissions(AssistantMachine::Host(windows_path),
                                 std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
  }
};

TEST_F(AdvancedPageTest, Port3ChecksDisablesAndHidesTheSwitchAndHidesTheDOSButton) {
  host_.port.iPortType = 3;
  ASSERT_NE(Open(105), nullptr);
  ui::PaintAll();
  // Three separate properties: the box is checked, cannot be changed and is not shown. A check on
  // visibility alone would miss a wrong value behind the hidden control.
  EXPECT_EQ(Page().m_BidiCheck.GetCheck(), BST_CHECKED);
  EXPECT_FALSE(Page().m_BidiCheck.IsWindowEnabled());
  EXPECT_FALSE(Visible(Page().m_BidiCheck));
  EXPECT_FALSE(Visible(Page().m_DOSButton));
  EXPECT_FALSE(Visible(Page().m_DOSText));
  EXPECT_EQ(WindowText(Page().m_Title), Resource(IDS_ADV_TITLE));
}

// A parallel-port product: the switch is offered.
class ParallelAdvancedPageTest : public AdvancedPageTest {
 protected:
  ParallelAdvancedPageTest() : AdvancedPageTest("zarnjswr_psw_parallel") {}
};

TEST_F(ParallelAdvancedPageTest, CheckingTheSwitchWarnsAndOnlyOKLeavesAChangePending) {
  host_.port.iPortType = 1;
  ASSERT_NE(Open(105), nullptr);
  ASSERT_TRUE(Visible(Page().m_BidiCheck));
  EXPECT_EQ(Page().m_BidiCheck.GetCheck(), BST_UNCHECKED);
  SavePicture(window_->m_hWnd, "advanced_page.png");

  // SetCheck sends no click, so the box is first put into the state a user's click would leave,
  // and the command is sent after it.
  Page().m_BidiCheck.SetCheck(BST_CHECKED);
  ui::AnswerMessageBox(IDCANCEL);
  Command(Page(), IDC_ADV_BIDI);
  ASSERT_EQ(ui::MessageBoxes().size(), 1u);
  EXPECT_EQ(ui::MessageBoxes()[0].text, Resource(IDS_ADV_BIDI_WARNING));
  EXPECT_EQ(ui::MessageBoxes()[0].caption, Resource(IDS_ADV_BIDI_CAPTION));
  // 0x31 is MB_OKCANCEL (1) with MB_ICONWARNING (0x30).
  EXPECT_EQ(ui::MessageBoxes()[0].type, 0x31u);
  EXPECT_EQ(Page().m_BidiCheck.GetCheck(), BST_UNCHECKED);
  // The flag runs opposite to the box: 1 while it is unchecked, 0 once it is checked and
  // confirmed. Cancel restores both and leaves no change pending.
  EXPECT_EQ(window_->m_bBidiNew, 1);
  EXPECT_EQ(window_->m_bBidiChanged, 0);

  Page().m_BidiCheck.SetCheck(BST_CHECKED);
  ui::AnswerMessageBox(IDOK);
  Command(Page(), IDC_ADV_BIDI);
  EXPECT_EQ(Page().m_BidiCheck.GetCheck(), BST_CHECKED);
  EXPECT_EQ(window_->m_bBidiNew, 0);
  EXPECT_EQ(window_->m_bBidiChanged, 1);
  ui::PaintAll();
  // A pending change swaps the buttons: Apply and Restore appear and Close goes, which takes
  // effect with the paint before these lines.
  EXPECT_TRUE(Visible(Page().m_ApplyButton));
  EXPECT_TRUE(Visible(Page().m_RestoreButton));
  EXPECT_FALSE(Visible(Page().m_CloseButton));

  // Clearing it again asks nothing and leaves nothing pending.
  Page().m_BidiCheck.SetCheck(BST_UNCHECKED);
  Command(Page(), IDC_ADV_BIDI);
  // The total is still the two boxes from above, so clearing the switch asked nothing.
  EXPECT_EQ(ui::MessageBoxes().size(), 2u);
  EXPECT_EQ(window_->m_bBidiChanged, 0);
}

TEST_F(AdvancedPageTest, WithoutTheParticipationDLLTheButtonIsDisabled) {
  ASSERT_NE(Open(105), nullptr);
  EXPECT_EQ(Page().m_iParticipationLevel, 0);
  // Without the library the level is 0, which reads as not joined and leaves nothing for the
  // button to change.
  EXPECT_FALSE(Page().m_ParticipateButton.IsWindowEnabled());
  EXPECT_EQ(WindowText(Page().m_ParticipateText), Resource(IDS_ADV_NOT_JOINED));
}

TEST_F(AdvancedPageTest, TheApplicationLinkNeedsBothValuesAndStartsTheProgramQuoted) {
  const std::string key = "SOFTWARE\\VARO\\VAROPRINTER";
  // The path alone is stored first; with the name missing there is nothing complete to start, so
  // both link and heading stay hidden.
  AssistantMachine::SetText(key, "apath", "C:\\Seller App");
  ASSERT_NE(Open(105), nullptr);
  EXPECT_FALSE(Visible(Page().m_AppLink));
  EXPECT_FALSE(Visible(Page().m_AppHeading));
  QWATerminateNow();
  ui::RunUntilIdle();

  AssistantMachine::SetText(key, "aname", "seller.exe");
  WriteProgram("C:\\Seller App\\seller.exe", 0);
  ASSERT_NE(Open(105), nullptr);
  EXPECT_TRUE(Visible(Page().m_AppLink));
  const size_t before = platform::launches::Read().size();
  Command(Page(), IDC_ADV_APP_LINK);
  const auto launches = platform::launches::Read();
  ASSERT_EQ(launches.size(), before + 1);
  // The quotes are needed because of the space in "Seller App"; without them the line could be
  // taken as a program named "C:\Seller".
  EXPECT_EQ(launches.back().command_line, "\"C:\\Seller App\\seller.exe\"");
  EXPECT_TRUE(launches.back().flags & DETACHED_PROCESS);
}

TEST_F(AdvancedPageTest, LaunchProgramAnswersTheExitCodeOrMinusOne) {
  ASSERT_NE(Open(105), nullptr);
  WriteProgram("C:\\tools\\one.exe", 1);
  WriteProgram("C:\\tools\\zero.exe", 0);
  EXPECT_EQ(Page().LaunchProgram("C:\\tools\\one.exe", -1), 1);
  EXPECT_EQ(Page().LaunchProgram("C:\\tools\\zero.exe", -1), 0);
  // The same program that answered 1 answers -1 here: with a wait of 0 its end is not waited for,
  // so there is no exit code to report. -1 therefore covers both "not started" and "not ended in
  // time".
  EXPECT_EQ(Page().LaunchProgram("C:\\tools\\one.exe", 0), -1);
  EXPECT_EQ(Page().LaunchProgram("C:\\tools\\missing.exe", -1), -1);
  EXPECT_EQ(Page().LaunchProgram("", -1), -1);
}

TEST_F(AdvancedPageTest, AWebUpdateThatCannotStartRecordsItsUseAndLeavesTheWindowOpen) {
  ASSERT_NE(Open(105), nullptr);
  Command(Page(), IDC_ADV_WEB_UPDATE);
  // Both entries are written although the program is missing, so the use is recorded whatever
  // becomes of the start.
  EXPECT_EQ(UsageItems(), (std::vector<std::string>{"sn1 0x1005", "sn1 0x1006"}));
  EXPECT_EQ(theCQWATabDlg, window_);
}

TEST_F(AdvancedPageTest, TheWebUpdateClosesTheAssistantOnlyWhenItEndsWithCode1) {
  char system[MAX_PATH] = {};
  ::GetSystemDirectoryA(system, sizeof system);
  for (int code : {0, 1}) {
    ASSERT_NE(Open(105), nullptr);
    // The setting and the language name run together into one program name.
    const std::string command = "Web Update.exe" + Resource(IDS_BACKEND_LANGUAGE);
    WriteProgram(std::string(system) + "\\" + command, code);
    const size_t before = platform::launches::Read().size();
    Command(Page(), IDC_ADV_WEB_UPDATE);
    ui::RunUntilIdle();
    const auto launches = platform::launches::Read();
    ASSERT_EQ(launches.size(), before + 1) << code;
    EXPECT_EQ(launches.back().command_line, command);
    // Code 0 leaves the assistant open and code 1 closes it. The launch is expected in both
    // rounds, so a program that did not start cannot pass for code 0.
    EXPECT_EQ(theCQWATabDlg == nullptr, code == 1) << code;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

// With the participation programme's data retriever on the machine.
class ParticipationAdvancedPageTest : public AdvancedPageTest {
 protected:
  explicit ParticipationAdvancedPageTest(const std::string& settings = "zarnjswr")
      : AdvancedPageTest(settings) {
    status_host::BuiltModules built;
    built.outside_dir = QVX_OUTSIDE_DIR;
    std::string why;
    // Installed in the constructor so that the library is in place before any window opens. EXPECT
    // is used because gtest's ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(status_host::InstallStandIn(built, "participation_retriever",
                                            "C:\\WINDOWS\\system32\\zarnpart.dll", &why))
        << why;
  }
  // Has to run before Open(), as the page picks its text and button state from the level it finds
  // then.
  static void SetLevel(DWORD level) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex Stand-ins\\Participation", 0,
                                nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(key, "Level", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&level),
                     sizeof level);
    ::RegCloseKey(key);
  }
  // The levels the page handed to the retriever.
  static std::vector<std::string> LevelsSet() {
    // Keeps the lines that begin with "set" and cuts each before its result: a line
    // "set\tlevel=2\tresult..." becomes "set\tlevel=2". A line without a result is kept whole, and
    // a missing file gives an empty list.
    std::vector<std::string> sets;
    std::ifstream in(platform::MachineRoot() / "participation.txt");
    for (std::string line; std::getline(in, line);)
      if (line.rfind("set", 0) == 0) sets.push_back(line.substr(0, line.find("\tresult")));
    return sets;
  }
};

TEST_F(ParticipationAdvancedPageTest, TheLevelChoosesTheTextAndWhetherTheButtonWorks) {
  // The text and the button follow different rules: 3 reads as not joined but leaves the button
  // working, while 0 and the unknown 9 disable it.
  const struct {
    DWORD level;
    UINT text;
    bool enabled;
  } cases[] = {
      {2, IDS_ADV_JOINED, true},
      {3, IDS_ADV_NOT_JOINED, true},
      {0, IDS_ADV_NOT_JOINED, false},
      {9, IDS_ADV_NOT_JOINED, false},
  };
  for (const auto& c : cases) {
    SetLevel(c.level);
    ASSERT_NE(Open(105), nullptr);
    ui::PaintAll();
    EXPECT_EQ(WindowText(Page().m_ParticipateText), Resource(c.text)) << c.level;
    EXPECT_EQ(Page().m_ParticipateButton.IsWindowEnabled() != 0, c.enabled) << c.level;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

int& Reminders() {
  static int shown = 0;
  return shown;
}

TEST_F(ParticipationAdvancedPageTest, AfterTheReminderAJoinedPrinterStaysJoined) {
  Reminders() = 0;
  // Replaces an entry the base SetUp had already saved, so TearDown puts the original back.
  SubWindowCreators().PlovaReminderDlg = []() -> CDialog* { return ++Reminders(), nullptr; };
  SetLevel(2);
  ASSERT_NE(Open(105), nullptr);
  Command(Page(), IDC_ADV_PARTICIPATE);
  EXPECT_EQ(Reminders(), 1);
  // The level is handed over again with its old value 2, so seeing the reminder does not make a
  // joined printer leave.
  EXPECT_EQ(LevelsSet(), std::vector<std::string>{"set\tlevel=2"});
  EXPECT_EQ(WindowText(Page().m_ParticipateText), Resource(IDS_ADV_JOINED));
  EXPECT_TRUE(Page().m_ParticipateButton.IsWindowEnabled());
}

TEST_F(ParticipationAdvancedPageTest, ADeclinedPrinterGetsTheWizardAndAnOpenOneIsDeleted) {
  static int wizards = 0;
  // The counter is static so that the lambda can reach it without a capture, and it is reset here
  // in case the test runs more than once in a process.
  wizards = 0;
  SubWindowCreators().PlovaWizard = []() -> CWnd* { return ++wizards, nullptr; };
  SetLevel(3);
  ASSERT_NE(Open(105), nullptr);
  // Made with new because the page deletes a wizard that is already open before it asks for
  // another. The creator returns null, so the field ends as null.
  window_->m_pPlovaWizard = new CWnd;
  Command(Page(), IDC_ADV_PARTICIPATE);
  EXPECT_EQ(wizards, 1);
  EXPECT_EQ(window_->m_pPlovaWizard, nullptr);
  EXPECT_EQ(LevelsSet(), std::vector<std::string>{});
}

class SellerParticipationAdvancedPageTest : public ParticipationAdvancedPageTest {
 protected:
  SellerParticipationAdvancedPageTest() : ParticipationAdvancedPageTest("zarnjswr_qwa_seller") {}
};

TEST_F(SellerParticipationAdvancedPageTest, TheSellersTextStandsForEveryLevel) {
  // One level that enables the button and one that disables it: the text stays the seller's in
  // both, while the button still follows the level.
  for (DWORD level : {2, 0}) {
    SetLevel(level);
    ASSERT_NE(Open(105), nullptr);
    EXPECT_EQ(WindowText(Page().m_ParticipateText), Resource(IDS_ADV_PARTICIPATION_SELLER))
        << level;
    EXPECT_EQ(Page().m_ParticipateButton.IsWindowEnabled() != 0, level == 2) << level;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

}  // namespace
}  // namespace assistant_testing
