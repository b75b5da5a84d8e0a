// The alignment pages: the boxes' first values and their correction, what Next sends, the
// one-cartridge and scan-back pages.
#include <cstring>

#include "backend_fixture.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::Settings;

class AlignPageTest : public BackendTest {
 protected:
  explicit AlignPageTest(const std::string& settings = "zarnjswr")
      : BackendTest(Settings(settings)) {
    host().m_bPromptInstallAlignment = 1;
  }
  // The sheet of topic 400 on its alignment page.
  template <class Page>
  Page& ShownPage() {
    CInstallBackendWizardSheet& sheet = MakeSheet(400);
    sheet.ShowPageNumber(1);
    auto* page = dynamic_cast<Page*>(sheet.GetActivePage());
    EXPECT_NE(page, nullptr);
    return *page;
  }
  static std::string Text(CWnd& control) {
    CString text;
    control.GetWindowText(text);
    return std::string(text);
  }
  static void Leave(CBackendAlignPage& page, int box) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(box, EN_KILLFOCUS),
                     reinterpret_cast<LPARAM>(page.GetDlgItem(box)->m_hWnd));
  }
  static void Next(CBackendAlignPage& page) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BACKEND_NEXT, BN_CLICKED),
                     reinterpret_cast<LPARAM>(page.m_NextButton.m_hWnd));
  }
  // The alignment records sent.
  std::vector<ALIGNINFO> Sent() {
    std::vector<ALIGNINFO> records;
    for (const auto& call : host().m_Calls)
      if (call.code == CBSendAlignment && call.bytes.size() == sizeof(ALIGNINFO)) {
        ALIGNINFO align{};
        std::memcpy(&align, call.bytes.data(), sizeof align);
        records.push_back(align);
      }
    return records;
  }
};

TEST_F(AlignPageTest, AStoredFieldOutsideItsBoxTakesTheDefault) {
  const struct {
    DWORD stored;
    const char* shown;
  } cases[] = {{15, "7"}, {0xFFFFFFFF, "7"}, {14, "14"}};
  for (const auto& c : cases) {
    host().m_AlignInfo.iAlign1 = c.stored;
    auto& page = ShownPage<CInstallBackendCartPage2>();
    EXPECT_EQ(Text(page.m_BoxEdits[0]), c.shown) << c.stored;
    sheet_.reset();
  }
}

TEST_F(AlignPageTest, LeavingABoxCorrectsItAndTheBoxesAfterIt) {
  auto& page = ShownPage<CInstallBackendCartPage2>();
  for (auto& box : page.m_BoxEdits) box.SetWindowText("");
  Leave(page, IDC_BACKEND_BOX4);
  EXPECT_EQ(Text(page.m_BoxEdits[0]), "");
  EXPECT_EQ(Text(page.m_BoxEdits[3]), "10");
  EXPECT_EQ(Text(page.m_BoxEdits[4]), "2");
  Leave(page, IDC_BACKEND_BOX1);
  EXPECT_EQ(Text(page.m_BoxEdits[0]), "7");
  EXPECT_EQ(Text(page.m_BoxEdits[1]), "7");
  EXPECT_EQ(Text(page.m_BoxEdits[2]), "10");
  page.m_BoxEdits[2].SetWindowText("25");
  page.m_BoxEdits[1].SetWindowText("00");
  Leave(page, IDC_BACKEND_BOX2);
  EXPECT_EQ(Text(page.m_BoxEdits[1]), "0");
  EXPECT_EQ(Text(page.m_BoxEdits[2]), "20");
}

TEST_F(AlignPageTest, NextSendsTheValuesIntoTheirFieldsAndLeavesTheRest) {
  host().m_AlignInfo.iAlign7 = 9;
  host().m_AlignInfo.iAlignmentType = 2;
  auto& page = ShownPage<CInstallBackendCartPage2>();
  const char* values[] = {"3", "4", "12", "13", "1"};
  for (int i = 0; i < 5; ++i) page.m_BoxEdits[i].SetWindowText(values[i]);
  host().m_Calls.clear();
  Next(page);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].iAlign1, 3u);
  EXPECT_EQ(sent[0].iAlign2, 4u);
  EXPECT_EQ(sent[0].iAlign3, 12u);
  EXPECT_EQ(sent[0].iAlign5, 12u);
  EXPECT_EQ(sent[0].iAlign4, 13u);
  EXPECT_EQ(sent[0].iAlign6, 13u);
  EXPECT_EQ(sent[0].iAlign12, 1u);
  EXPECT_EQ(sent[0].iAlign7, 9u);
  EXPECT_EQ(sent[0].iAlignmentType, 2u);
  // Nothing to install, no language page: the page after the alignment.
  EXPECT_EQ(sheet_->GetActiveIndex(), 2);
}

TEST_F(AlignPageTest, AValueOutOfRangeAtNextIsRefusedAndNothingIsSent) {
  auto& page = ShownPage<CInstallBackendCartPage2>();
  page.m_BoxEdits[2].SetWindowText("25");
  host().m_Calls.clear();
  platform::ui::AnswerMessageBox(IDOK);
  Next(page);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(platform::ui::MessageBoxes().size(), 1u);
  EXPECT_EQ(sheet_->GetActiveIndex(), 1);
}

TEST_F(AlignPageTest, TheInkStyle1PageZeroesTheOtherFieldsAndSetsTheStyle) {
  host().m_InkInfo.InkStyle = 1;
  host().m_AlignInfo.iAlign1 = 5;
  host().m_AlignInfo.iAlign17 = 5;
  host().m_AlignInfo.iAlign7 = 40;  // beyond its box: the default
  auto& page = ShownPage<CInstallBackendPage2>();
  host().m_Calls.clear();
  Next(page);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].iAlign1, 0u);
  EXPECT_EQ(sent[0].iAlign17, 0u);
  EXPECT_EQ(sent[0].iAlign7, 15u);
  EXPECT_EQ(host().m_InkInfo.InkStyle, 1u);
}

TEST_F(AlignPageTest, TheOneCartridgePageSendsThenClosesTheSession) {
  host().m_InkInfo.iLogCartID1 = 0x20;  // no cartridge in position 1
  auto& page = ShownPage<CInstallBackendSingleCartPage2>();
  page.m_BoxEdits[0].SetWindowText("18");
  host().m_Calls.clear();
  Next(page);
  const auto codes = host().Codes();
  const auto send = std::find(codes.begin(), codes.end(), CBSendAlignment);
  ASSERT_NE(send, codes.end());
  ASSERT_NE(send + 1, codes.end());
  EXPECT_EQ(*(send + 1), CBCloseSession);
}

TEST_F(AlignPageTest, InkStyle3KeepsAValueAbove14AndSendsNothing) {
  host().m_InkInfo.InkStyle = 3;
  auto& page = ShownPage<CInstallBackendSingleCartPage2>();
  page.m_BoxEdits[0].SetWindowText("15");
  host().m_Calls.clear();
  platform::ui::AnswerMessageBox(IDOK);
  Next(page);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(sheet_->GetActiveIndex(), 1);
}

class ScanPageTest : public AlignPageTest {
 protected:
  ScanPageTest() : AlignPageTest("zarnjswr_psw_scan_align") {}
};

TEST_F(ScanPageTest, TheScanBackFlagHoldsUntilNextOrBackPassTheCheck) {
  auto& page = ShownPage<CInstallBackendScanCartPage2>();
  EXPECT_EQ(g_bScanBackAlignment, 1);
  host().m_PortInfo.iPortType = 9;
  page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BACKEND_BACK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(page.m_BackButton.m_hWnd));
  EXPECT_EQ(g_bScanBackAlignment, 1);
  EXPECT_EQ(sheet_->GetActiveIndex(), 1);
  host().m_PortInfo.iPortType = 3;
  host().m_Calls.clear();
  Next(page);
  EXPECT_EQ(g_bScanBackAlignment, 0);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(sheet_->GetActiveIndex(), 2);
  g_bScanBackAlignment = 0;
}

TEST_F(AlignPageTest, TheAlignmentPageAsItLooks) {
  ShownPage<CInstallBackendCartPage2>();
  platform::ui::PaintAll();
  std::filesystem::create_directories(QVX_BACKEND_PICTURES);
  EXPECT_TRUE(platform::ui::SaveWindowPicture(
      sheet_->m_hWnd, std::filesystem::path(QVX_BACKEND_PICTURES) / "alignment_page.png"));
}

TEST_F(ScanPageTest, TheScanPageAsItLooks) {
  ShownPage<CInstallBackendScanCartPage2>();
  platform::ui::PaintAll();
  std::filesystem::create_directories(QVX_BACKEND_PICTURES);
  EXPECT_TRUE(platform::ui::SaveWindowPicture(
      sheet_->m_hWnd, std::filesystem::path(QVX_BACKEND_PICTURES) / "scan_page.png"));
  g_bScanBackAlignment = 0;
}

}  // namespace
