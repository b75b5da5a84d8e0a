// The home and troubleshooting pages as the window opens and updates them: status, paper and
// cartridge texts, topic links and their help topics, the alert classes, the status update's
// redraws and the printer's diagnostic codes.
#include <gtest/gtest.h>

#include <filesystem>

#include "assistant/diagnostic_steps.h"
#include "assistant/qwa_tab_sheet.h"
#include "assistant/resource_ids.h"
#include "assistant_machine.h"
#include "control_state.h"
#include "platform/records/launch_record.h"

namespace assistant_testing {
namespace {

namespace ui = platform::ui;

std::string Resource(UINT id) {
  CString text;
  text.LoadString(id);
  return std::string(text);
}

class PagesTest : public ::testing::Test {
 protected:
  explicit PagesTest(const std::string& settings = "zarnjswr")
      : machine_(MachineParts{settings, "zarnlres", "zarnlbmp", ""}) {}
  void SetUp() override { ui::SetStallLimit(std::chrono::milliseconds(4000)); }
  void TearDown() override { ui::SetStallLimit(std::chrono::milliseconds(0)); }

  CQWATabDlg* Open(int topic = 100) {
    window_ = OpenAssistantWindow(host_, topic);
    ui::RunUntilIdle();
    return window_;
  }
  CQWAHomePage& Home() { return *window_->HomePage(); }
  CQWATroubleshootingPage& Troubleshooting() { return *window_->TroubleshootingPage(); }
  void Alert(std::initializer_list<BYTE> bytes) {
    int n = 0;
    for (BYTE b : bytes) host_.bytes[n++] = b;
    host_.error.iAlertStatusByteCount = n;
  }
  // An update as the host's status export gives it.
  void Update(int status) {
    host_.status.iStatus = status;
    window_->SavePreviousStatus();
    window_->OnUpdate(900, &host_.status);
  }

  AssistantMachine machine_;
  HostStatus host_;
  CQWATabDlg* window_ = nullptr;
};

// ---- Home page texts ----------------------------------------------------------------------

TEST_F(PagesTest, TheHomeStatusLineFollowsTheStatusAndItsDetailTheAlert) {
  const struct {
    int status;
    UINT line;
    bool detail;
  } cases[] = {{1, IDS_STATUS_1, false},      {4, IDS_STATUS_4, true},
               {9, IDS_STATUS_9, true},       {7, IDS_STATUS_7, false},
               {11, IDS_STATUS_OTHER, false}, {0, IDS_STATUS_OTHER, false}};
  for (const auto& c : cases) {
    host_.status.iStatus = c.status;
    Alert({0x80, 0x02});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(WindowText(Home().m_StatusLine), Resource(c.line)) << c.status;
    EXPECT_EQ(Home().m_bShowStatusDetail, c.detail ? 1 : 0) << c.status;
    if (c.detail) EXPECT_EQ(WindowText(Home().m_StatusDetail), Resource(IDS_ALERT_6365));
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

TEST_F(PagesTest, APrinterWithoutConnectionShowsItsOwnLineAndTheTrayTexts) {
  host_.port.iPortType = 9;
  host_.status.iStatus = 1;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(WindowText(Home().m_StatusLine), Resource(IDS_STATUS_PORT9));
  EXPECT_EQ(WindowText(Home().m_PaperLine2), Resource(IDS_PAPER_NA));
  EXPECT_EQ(WindowText(Troubleshooting().m_StatusText), Resource(IDS_STATUS_PORT9));
  // Only the first topic link, and it opens the connection topic.
  EXPECT_TRUE(Visible(Troubleshooting().m_TopicLinks[0]));
  EXPECT_EQ(WindowText(Troubleshooting().m_TopicLinks[0]), Resource(IDS_TS_TOPIC_6496));
  EXPECT_FALSE(Visible(Troubleshooting().m_TopicLinks[1]));
  EXPECT_FALSE(Visible(Troubleshooting().m_TopicLinks[2]));
  EXPECT_EQ(Troubleshooting().TopicOfLink(IDC_TS_TOPIC1), 519);

  // The port's texts are written once however many updates stay on it.
  Home().m_StatusLine.SetWindowText("kept");
  Update(1);
  EXPECT_EQ(WindowText(Home().m_StatusLine), "kept");
}

TEST_F(PagesTest, TheSingleTrayLineFollowsTheSensedPaperAndAValueWithoutTextKeepsIt) {
  host_.status.iMedia = 1;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(WindowText(Home().m_PaperLine2), Resource(IDS_MEDIA_1));
  EXPECT_FALSE(Visible(Home().m_PaperLine1));
  host_.status.iMedia = 6;
  Update(1);
  EXPECT_EQ(WindowText(Home().m_PaperLine2), Resource(IDS_MEDIA_1));
  host_.status.iMedia = 255;
  Update(1);
  EXPECT_EQ(WindowText(Home().m_PaperLine2), Resource(IDS_MEDIA_255));
  // Without bidirectional communication nothing is sensed.
  window_->m_bBidiEnabled = 0;
  host_.status.iMedia = 7;
  Update(1);
  EXPECT_EQ(WindowText(Home().m_PaperLine2), Resource(IDS_PAPER_NA));
}

class DualTrayTest : public PagesTest {
 protected:
  DualTrayTest() : PagesTest("zarnjswr_qwa_dualtray") {}
};

TEST_F(DualTrayTest, EachTrayHasItsLineAndAValueWithoutTextKeepsIt) {
  host_.status.iMedia = 6;
  host_.status.iMedia2 = 1;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(WindowText(Home().m_PaperLine1), Resource(IDS_PAPER_LINE1_DUAL));
  EXPECT_EQ(WindowText(Home().m_PaperLine2), Resource(IDS_MEDIA2_1));
}

class NoPaperTest : public PagesTest {
 protected:
  NoPaperTest() : PagesTest("zarnjswr_qwa_no_paper") {}
};

TEST_F(NoPaperTest, WithoutSensedPaperThePaperLinesAreHiddenButThePortStillGivesTrayTexts) {
  host_.port.iPortType = 9;
  host_.status.iStatus = 1;
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(Visible(Home().m_PaperLabel));
  EXPECT_EQ(WindowText(Home().m_StatusLine), Resource(IDS_STATUS_PORT9));
  EXPECT_EQ(WindowText(Home().m_PaperLine2), Resource(IDS_PAPER_NA));
}

// ---- Home page cartridges ------------------------------------------------------------------

TEST_F(PagesTest, ACartridgeInTheWrongPlaceIsShownInvalidWithoutAReport) {
  host_.ink.InkStyle = 2;
  host_.ink.iLogCartID1 = host_.ink.iPhysCartID1 = 0x30;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(window_->m_InkInfo.iLogCartID1, 0x10);
  EXPECT_EQ(WindowText(Home().m_Cart1Caption), Resource(IDS_CART_INVALID));
  EXPECT_FALSE(AssistantMachine::Traced(std::string(55, '!')));
  // The product's print heads of format 2 swap the two places.
  EXPECT_EQ(Home().m_Cart1Picture.GetDlgCtrlID(), IDC_HOME_CART_B);
  EXPECT_EQ(Home().m_Cart1Caption.GetDlgCtrlID(), IDC_HOME_CAPTION_B);
  EXPECT_EQ(WindowText(Home().m_Cart2Caption), Resource(IDS_CART_BLACK));
}

TEST_F(PagesTest, AnUnknownCartridgeIdIsReportedBetweenBars) {
  host_.ink.iLogCartID1 = 0x81;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(WindowText(Home().m_Cart1Caption), Resource(IDS_CART_INVALID));
  const auto trace = AssistantMachine::Trace();
  const std::string report =
      "(OnInitDialog 1) The Cartridge ID handed to the QWA is invalid for LogCartID1:  81";
  const auto at = std::find(trace.begin(), trace.end(), report);
  ASSERT_NE(at, trace.end());
  ASSERT_TRUE(at != trace.begin() && at + 1 != trace.end());
  EXPECT_EQ(*(at - 1), std::string(55, '!'));
  EXPECT_EQ(*(at + 1), std::string(55, '!'));
}

TEST_F(PagesTest, AnInkStyleWithoutCartridgeChecksOnlyWarns) {
  for (int style : {0, 5}) {
    host_.ink.InkStyle = style;
    AssistantMachine::ClearTrace();
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(AssistantMachine::Traced("----Warning! Invalid InkStyle!----")) << style;
    EXPECT_NE(window_->TabSheet()->m_pInkCartridgePage, nullptr);
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

class CartOverrideTest : public PagesTest {
 protected:
  CartOverrideTest() : PagesTest("zarnjswr_qwa_cart_override") {}
};

TEST_F(CartOverrideTest, TankPicturesTakeTheCartridgesPlaces) {
  ASSERT_NE(Open(), nullptr);
  const int expected[4] = {IDC_TANK_2024, IDC_TANK_2023, IDC_TANK_2027, IDC_TANK_2028};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Home().m_Tanks[size_t(i)].GetDlgCtrlID(), expected[i]);
  Home().Invalidate(TRUE);
  ui::PaintAll();
  EXPECT_FALSE(Visible(Home().m_Cart1Caption));
  EXPECT_FALSE(Visible(Home().m_Cart2Caption));
}

// ---- Troubleshooting page -----------------------------------------------------------------

TEST_F(PagesTest, TheAlertClassChoosesTheTroubleshootingTextsAndTopics) {
  const struct {
    int status;
    std::vector<BYTE> bytes;
    UINT text;
    UINT link1, link2;
    int topic1, topic2;
  } cases[] = {
      {4, {0x80, 0x02}, IDS_ALERT_6365, IDS_TS_TOPIC_6494, 0, 518, 0},
      {9, {0x20, 0x41}, IDS_ALERT_6369, IDS_TS_TOPIC_38, IDS_TS_TOPIC_6497, 512, 602},
      {4, {0x80, 0x03, 0x00}, IDS_STATUS_7, IDS_TS_TOPIC_6491, IDS_TS_TOPIC_6492, 515, 516},
      // A count of 0 matches the first pattern.
      {4, {}, IDS_STATUS_7, IDS_TS_TOPIC_6491, IDS_TS_TOPIC_6492, 515, 516},
      // Bytes past the pattern's own compare as zero.
      {4,
       {0x80, 0x02, 0x00, 0x00, 0x07},
       IDS_ALERT_OTHER,
       IDS_TS_TOPIC_38,
       IDS_TS_TOPIC_39,
       512,
       513},
  };
  ASSERT_NE(Open(102), nullptr);
  for (const auto& c : cases) {
    for (size_t i = 0; i < c.bytes.size(); ++i) host_.bytes[i] = c.bytes[i];
    host_.error.iAlertStatusByteCount = static_cast<int>(c.bytes.size());
    Update(c.status);
    CQWATroubleshootingPage& page = Troubleshooting();
    EXPECT_EQ(WindowText(page.m_StatusText), Resource(c.text)) << c.bytes.size();
    EXPECT_EQ(WindowText(page.m_TopicLinks[0]), Resource(c.link1));
    EXPECT_EQ(Visible(page.m_TopicLinks[1]), c.link2 != 0);
    if (c.link2) EXPECT_EQ(WindowText(page.m_TopicLinks[1]), Resource(c.link2));
    EXPECT_EQ(page.TopicOfLink(IDC_TS_TOPIC1), c.topic1);
    if (c.topic2) EXPECT_EQ(page.TopicOfLink(IDC_TS_TOPIC2), c.topic2);
  }
  std::filesystem::create_directories(QVX_WINDOW_PICTURES);
  ui::PaintAll();
  EXPECT_TRUE(ui::SaveWindowPicture(
      window_->m_hWnd, std::filesystem::path(QVX_WINDOW_PICTURES) / "troubleshooting_page.png"));
}

TEST_F(PagesTest, AStatusWithoutAnErrorRecordReadsAsNone) {
  host_.status.lpStatusError = nullptr;
  host_.status.iStatus = 4;
  ASSERT_NE(Open(102), nullptr);
  EXPECT_EQ(WindowText(Troubleshooting().m_StatusText), "");
  EXPECT_EQ(WindowText(Home().m_StatusDetail), "");
  for (auto& link : Troubleshooting().m_TopicLinks) EXPECT_FALSE(Visible(link));
  EXPECT_EQ(window_->GetStatusDetailText(nullptr), "");
}

TEST_F(PagesTest, TheHelpFileLinkStartsTheViewerDetachedAndRecordsItsUse) {
  ASSERT_NE(Open(102), nullptr);
  const size_t before = platform::launches::Read().size();
  Troubleshooting().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TS_HELP_FILE, BN_CLICKED), 0);
  const auto launches = platform::launches::Read();
  ASSERT_EQ(launches.size(), before + 1);
  const auto& launch = launches.back();
  char windows[MAX_PATH] = {};
  ::GetWindowsDirectoryA(windows, sizeof windows);
  EXPECT_EQ(launch.command_line, std::string(windows) + "\\hh.exe " +
                                     std::string(Troubleshooting().m_strDllFolder) + "zarnlpa.chm");
  EXPECT_TRUE(launch.flags & DETACHED_PROCESS);
  EXPECT_EQ(launch.show, SW_SHOW);
}

TEST_F(PagesTest, AltOneShowsTheDiagnosticCodesOnlyWhereTheProductHasThem) {
  ASSERT_NE(Open(102), nullptr);
  ui::AnswerMessageBox(IDOK);
  MSG key{Troubleshooting().m_hWnd, WM_SYSKEYDOWN, '1', 1 << 29, 0, {}};
  EXPECT_TRUE(Troubleshooting().PreTranslateMessage(&key));
  ASSERT_EQ(ui::MessageBoxes().size(), 1u);
  EXPECT_EQ(ui::MessageBoxes()[0].caption, kPrinter);
}

class OneCartridgeTest : public PagesTest {
 protected:
  OneCartridgeTest() : PagesTest("zarnjswr_qwa_one_cart") {}
};

TEST_F(OneCartridgeTest, AltOneIsPassedOnAndTheCodesHaveNoFifthLine) {
  ASSERT_NE(Open(102), nullptr);
  MSG key{Troubleshooting().m_hWnd, WM_SYSKEYDOWN, '1', 1 << 29, 0, {}};
  Troubleshooting().PreTranslateMessage(&key);
  EXPECT_TRUE(ui::MessageBoxes().empty());
  window_->m_InkInfo.iCart1UID = 0x12345678;
  EXPECT_EQ(std::string(PrinterDiagnosticText()), "1.  0000 0000 0000\n2.  0022 1505 3170");
}

class OneCartridgeDiagnosticsTest : public PagesTest {
 protected:
  OneCartridgeDiagnosticsTest() : PagesTest("zarnjswr_qwa_one_cart_diag") {}
};

TEST_F(OneCartridgeDiagnosticsTest, TheCodesAreLinesOneTwoAndFive) {
  ASSERT_NE(Open(102), nullptr);
  window_->m_InkInfo.iCart1UID = 0x12345678;
  const BYTE diag[5] = {0x01, 0x23, 0x45, 0x67, 0x89};
  std::memcpy(window_->m_InfoStruct.iPrinterDiag, diag, sizeof diag);
  EXPECT_EQ(std::string(PrinterDiagnosticText()),
            "1.  0000 0000 0000\n2.  0022 1505 3170\n5.  0443 2126 3611");
}

TEST(OctalGroups, CodesAreTwelveOctalDigitsInGroupsOfFour) {
  const struct {
    std::vector<BYTE> bytes;
    int reverse;
    const char* text;
  } cases[] = {
      {{0x78, 0x56, 0x34, 0x12}, 1, "0022 1505 3170"},
      {{0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0}, 0, "7777 7777 7777"},
      {{0xF0, 0, 0, 0, 0, 0}, 0, "0000 0000 0000"},
      {{0x01, 0x23, 0x45, 0x67, 0x89}, 0, "0443 2126 3611"},
      {{0xFF, 0xFF, 0xFF, 0xFF}, 1, "0377 7777 7777"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(FormatOctalGroups(c.bytes.data(), static_cast<int>(c.bytes.size()), 12, 4,
                                            c.reverse)),
              c.text);
  const BYTE bits[2] = {0xA5, 0x0F};
  EXPECT_EQ(ExtractBits(bits, 0, 3), 5u);
  EXPECT_EQ(ExtractBits(bits, 6, 4), 4u);
}

// ---- The status update ---------------------------------------------------------------------

TEST_F(PagesTest, AnUnchangedStatusRedrawsNoCartridge) {
  ASSERT_NE(Open(), nullptr);
  Home().m_Cart1Caption.SetWindowText("kept");
  Update(host_.status.iStatus);
  EXPECT_EQ(WindowText(Home().m_Cart1Caption), "kept");
  host_.ink.InkPercent1 = 40;
  Update(host_.status.iStatus);
  EXPECT_EQ(WindowText(Home().m_Cart1Caption), Resource(IDS_CART_COLOUR));
}

TEST_F(PagesTest, TwoCartridgesCompareTheIdWithTheSnapshotAndOneCartridgeWithBoth) {
  for (int style : {2, 3}) {
    host_.ink.InkStyle = style;
    host_.ink.iLogCartID1 = 0x51;
    ASSERT_NE(Open(), nullptr);
    // The shown record differs, the snapshot does not.
    window_->m_ShownInkInfo.iLogCartID1 = 0x52;
    Home().m_Cart1Caption.SetWindowText("kept");
    window_->SavePreviousStatus();
    window_->OnUpdate(900, &host_.status);
    EXPECT_EQ(WindowText(Home().m_Cart1Caption) == "kept", style == 2) << style;
    QWATerminateNow();
    ui::RunUntilIdle();
  }
}

TEST(AlertBytes, MatchingReadsNoMoreThanTheStoredBytes) {
  const BYTE code[3] = {0x80, 0x02, 0};
  const BYTE alert[4] = {0x80, 0x02, 0x00, 0x09};
  EXPECT_EQ(CQWATabDlg::MatchAlertBytes(code, alert, 2, 4), 1);
  EXPECT_EQ(CQWATabDlg::MatchAlertBytes(code, alert, 3, 4), 1);
  EXPECT_EQ(CQWATabDlg::MatchAlertBytes(code, alert, 4, 4), 0);
  EXPECT_EQ(CQWATabDlg::MatchAlertBytes(code, alert, 0, 4), 1);
  EXPECT_EQ(CQWATabDlg::MatchAlertBytes(code, alert, -1, 4), 1);
  EXPECT_EQ(CQWATabDlg::MatchAlertBytes(code, nullptr, 0, 0), 0);
  // Past the stored bytes the alert reads as zero.
  EXPECT_EQ(CQWATabDlg::MatchAlertBytes(code, alert, 8, 3), 1);
}

}  // namespace
}  // namespace assistant_testing

namespace assistant_testing {
namespace {

TEST_F(PagesTest, AHelpCommandLineThatWouldNotFitIsNotStarted) {
  ASSERT_NE(Open(102), nullptr);
  Troubleshooting().m_strDllFolder = CString('x', 250) + "\\";
  const size_t before = platform::launches::Read().size();
  Troubleshooting().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TS_HELP_FILE, BN_CLICKED), 0);
  EXPECT_EQ(platform::launches::Read().size(), before);
}

class SparseResourcesTest : public ::testing::Test {
 protected:
  AssistantMachine machine_{MachineParts{"zarnjswr", "zarnlres_sparse", "zarnlbmp", ""}};
  HostStatus host_;
};

TEST_F(SparseResourcesTest, MissingStringsAndPaletteLeaveTheWindowWhole) {
  CQWATabDlg* window = OpenAssistantWindow(host_, 100);
  ui::RunUntilIdle();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->TabSheet(), nullptr);
  EXPECT_EQ(window->TabSheet()->GetPageCount(), 6);
  ui::PaintAll();
}

}  // namespace
}  // namespace assistant_testing
