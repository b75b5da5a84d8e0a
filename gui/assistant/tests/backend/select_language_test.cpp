// The language page: which applications it offers and how, the language boxes from the CD or
// the fixed list, the Next rule, its Next, and its look.
#include "backend_fixture.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::Settings;
namespace ui = platform::ui;

constexpr int kLanguagePage = 2;

CString Load(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

class SelectLanguageTest : public BackendTest {
 protected:
  SelectLanguageTest()
      : BackendTest(Settings("zarnjswr_backend_auto", "[Drives]\nC=fixed\nD=cdrom\n")) {
    WriteFile("D:\\qvxcd1.id", "");
    host().m_bPromptInstallAlignment = 1;
  }
  // Application folders of the CD below its path, each with its language folders.
  static void Languages(const std::string& path, const std::vector<UINT>& folders) {
    for (UINT folder : folders)
      WriteFile("D:\\" + path + "\\" + std::string(Load(folder)) + "\\setup.exe", "");
  }
  CSelectLanguage& ShownPage(int nTopic = 400) {
    CInstallBackendWizardSheet& sheet = MakeSheet(nTopic);
    if (before_show_) before_show_();
    sheet.ShowPageNumber(kLanguagePage);
    auto* page = dynamic_cast<CSelectLanguage*>(sheet.GetActivePage());
    if (!page) throw std::runtime_error("the sheet shows no language page");
    return *page;
  }
  static void Click(CWnd& page, CWnd& control) {
    page.SendMessage(WM_COMMAND, MAKEWPARAM(control.GetDlgCtrlID(), BN_CLICKED),
                     reinterpret_cast<LPARAM>(control.m_hWnd));
  }
  // A language chosen in a box as the user does: the selection and its notice.
  static void Choose(CWnd& page, CComboBox& combo, int index) {
    combo.SetCurSel(index);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(combo.GetDlgCtrlID(), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo.m_hWnd));
  }
  static bool Enabled(CWnd& control) { return (control.GetStyle() & WS_DISABLED) == 0; }
  static std::string Text(CWnd& control) {
    CString text;
    control.GetWindowText(text);
    return std::string(text);
  }
  static std::vector<std::string> Entries(CComboBox& combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo.GetCount(); ++i) {
      CString text;
      combo.GetLBText(i, text);
      entries.push_back(std::string(text));
    }
    return entries;
  }
  // What the test changes between the sheet's decisions and the page's set-up.
  std::function<void()> before_show_;
};

TEST_F(SelectLanguageTest, EachOfferedApplicationShowsTheLanguagesOfItsCdFolder) {
  // The fax program in the installed language needs no choice; the others are on the CD in
  // other languages only.
  Languages("fax", {10015, 10012});
  Languages("ocr", {10012, 10013, 10004});
  Languages("photo", {10013});
  Languages("centre", {10002});
  CSelectLanguage& page = ShownPage();
  ASSERT_EQ(app1Install + app2Install + app3Install + app4Install, 4);
  EXPECT_EQ(g_bApp1NoChoice, 1);
  EXPECT_FALSE(page.m_cmbApp1.IsWindowVisible());
  EXPECT_FALSE(page.m_stcApp1.IsWindowVisible());
  EXPECT_TRUE(page.m_chkApp1.IsWindowVisible());
  EXPECT_EQ(page.m_chkApp1.GetCheck(), BST_CHECKED);
  // The text-recognition folder name is not the picture shelf's: Portuguese shows as Brazilian.
  auto ocr = Entries(page.m_cmbApp2);
  std::sort(ocr.begin(), ocr.end());
  std::vector<std::string> expected = {std::string(Load(10033)), std::string(Load(10034)),
                                       std::string(Load(10048))};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ocr, expected);
  EXPECT_EQ(Entries(page.m_cmbApp3), std::vector<std::string>{std::string(Load(10034))});
  EXPECT_EQ(Entries(page.m_cmbApp4), std::vector<std::string>{std::string(Load(10023))});
  // Nothing in the installed language: no box has a choice, so Next waits.
  EXPECT_FALSE(Enabled(page.m_btnNext));
  // The printer without a scanner names its applications in its own words.
  EXPECT_EQ(Text(page.m_stcApp2), std::string(Load(IDS_BACKEND_APP2_NAME)));
  EXPECT_EQ(Text(page.m_stcInstructions), std::string(Load(IDS_BACKEND_LANG_TEXT_PRINTER)));

  for (CComboBox* combo : {&page.m_cmbApp2, &page.m_cmbApp3}) {
    Choose(page, *combo, 0);
    EXPECT_FALSE(Enabled(page.m_btnNext));
  }
  Choose(page, page.m_cmbApp4, 0);
  EXPECT_TRUE(Enabled(page.m_btnNext));

  ui::PaintAll();
  std::filesystem::create_directories(QVX_BACKEND_PICTURES);
  EXPECT_TRUE(ui::SaveWindowPicture(
      sheet_->m_hWnd, std::filesystem::path(QVX_BACKEND_PICTURES) / "language_page.png"));
}

TEST_F(SelectLanguageTest, NothingOfferedHidesEveryChoiceAndLeavesNextEnabled) {
  Languages("photo", {10012});
  before_show_ = [] { app1Install = app2Install = app3Install = app4Install = app5Install = 0; };
  CSelectLanguage& page = ShownPage();
  for (CWnd* control : std::initializer_list<CWnd*>{
           &page.m_chkApp1, &page.m_stcApp1, &page.m_cmbApp1, &page.m_stcApp2, &page.m_cmbApp2,
           &page.m_stcApp3, &page.m_cmbApp3, &page.m_stcApp4, &page.m_cmbApp4})
    EXPECT_FALSE(control->IsWindowVisible()) << control->GetDlgCtrlID();
  EXPECT_EQ(g_bApp1NoChoice + g_bApp2NoChoice + g_bApp3NoChoice + g_bApp4NoChoice, 4);
  EXPECT_TRUE(Enabled(page.m_btnNext));
}

TEST_F(SelectLanguageTest, PortsWithoutTextRecognitionHideItsChoice) {
  Languages("ocr", {10012});
  for (int port : {6, 3}) {
    host().m_PortInfo.iPortType = port;
    CSelectLanguage& page = ShownPage();
    ASSERT_EQ(app2Install, 1);
    EXPECT_EQ(page.m_cmbApp2.IsWindowVisible() != 0, port == 3) << port;
    EXPECT_EQ(g_bApp2NoChoice, port == 3 ? 0 : 1) << port;
    EXPECT_EQ(Enabled(page.m_btnNext), port != 3) << port;
    sheet_.reset();
    ResetInstallState();
  }
}

TEST_F(SelectLanguageTest, LeavingTheFaxProgramOutNeedsNoChoiceOfItsLanguage) {
  Languages("fax", {10012, 10013});
  CSelectLanguage& page = ShownPage();
  ASSERT_EQ(page.m_cmbApp1.GetCount(), 2);
  EXPECT_EQ(page.m_cmbApp1.GetCurSel(), CB_ERR);
  EXPECT_FALSE(Enabled(page.m_btnNext));
  page.m_chkApp1.SetCheck(BST_UNCHECKED);
  Click(page, page.m_chkApp1);
  EXPECT_TRUE(Enabled(page.m_btnNext));
  page.m_chkApp1.SetCheck(BST_CHECKED);
  Click(page, page.m_chkApp1);
  EXPECT_FALSE(Enabled(page.m_btnNext));
  // A Next that is disabled does nothing.
  Click(page, page.m_btnNext);
  EXPECT_EQ(sheet_->GetActiveIndex(), kLanguagePage);
  EXPECT_TRUE(Enabled(page.m_cmbApp1));
}

TEST_F(SelectLanguageTest, TheFaxProgramsPreloadChoiceNamesOrHidesItsBox) {
  const struct {
    const char* value;  // nullptr: no preload value
    bool box_shown;
    const char* caption;  // nullptr: the template's
    bool label_shown;
  } cases[] = {{nullptr, true, nullptr, true},
               {"Default", true, nullptr, true},
               {"NULL", false, nullptr, true},
               {"Install the fax suite", true, "Install the fax suite", false}};
  Languages("fax", {10012});
  for (const auto& c : cases) {
    const std::string preload =
        c.value ? std::string("[Quorvex Applications]\nProgram1Select=") + c.value + "\n" : "";
    WriteFile(SystemFolder() + "\\" + std::string(QWAStringSetting("IDO_PLC_FILENAME")), preload);
    CSelectLanguage& page = ShownPage();
    EXPECT_EQ(page.m_chkApp1.IsWindowVisible() != 0, c.box_shown) << c.value;
    EXPECT_EQ(page.m_chkApp1.GetCheck(), BST_CHECKED) << c.value;
    EXPECT_EQ(Text(page.m_chkApp1), c.caption ? c.caption : "Install the fax program") << c.value;
    EXPECT_EQ(page.m_stcApp1.IsWindowVisible() != 0, c.label_shown) << c.value;
    sheet_.reset();
    ResetInstallState();
  }
}

TEST_F(SelectLanguageTest, NextRunsTheHelperAndShowsTheFinalPages) {
  Languages("photo", {10012});
  const std::string helper = SystemFolder() + "\\zarnihlp.exe";
  InstallCompanion(helper);
  CSelectLanguage& page = ShownPage();
  Choose(page, page.m_cmbApp3, 0);
  ASSERT_TRUE(Enabled(page.m_btnNext));
  Click(page, page.m_btnNext);
  EXPECT_FALSE(Enabled(page.m_chkApp1));
  EXPECT_FALSE(Enabled(page.m_cmbApp3));
  EXPECT_EQ(sheet_->GetActiveIndex(), 3);
  EXPECT_TRUE(sheet_->IsWindowVisible());
  const std::string quoted = helper.find(' ') == std::string::npos ? helper : "\"" + helper + "\"";
  EXPECT_EQ(Starts(), std::vector<std::string>{quoted + " /share Office"});
  EXPECT_TRUE(host().m_ShutDowns.empty());
}

TEST_F(SelectLanguageTest, NextOfTheApplicationsTopicClosesTheAssistantOnThePage) {
  Languages("photo", {10012});
  CSelectLanguage& page = ShownPage();
  Choose(page, page.m_cmbApp3, 0);
  bAppInstall420 = 1;
  Click(page, page.m_btnNext);
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerBackEnd});
  EXPECT_EQ(sheet_->GetActiveIndex(), kLanguagePage);
  EXPECT_TRUE(Starts().empty());
}

TEST_F(SelectLanguageTest, TheInstallListsPageOffersTheFixedListWithoutReadingTheCd) {
  Languages("photo", {10012});
  CSelectLanguage& page = ShownPage(410);
  ASSERT_EQ(page.m_bFixedLanguageList, 1);
  const UINT fixed[] = {10041, 10040, 10039, 10038, 10037, 10035, 10034, 10033, 10030,
                        10029, 10027, 10026, 10025, 10024, 10023, 10022, 10036, 10059,
                        10060, 10058, 10050, 10049, 10048, 10047, 10062};
  std::vector<std::string> expected;
  for (UINT id : fixed) expected.push_back(std::string(Load(id)));
  for (CComboBox* combo : {&page.m_cmbApp1, &page.m_cmbApp2, &page.m_cmbApp3, &page.m_cmbApp4}) {
    EXPECT_TRUE(combo->IsWindowVisible()) << combo->GetDlgCtrlID();
    EXPECT_EQ(Entries(*combo), expected) << combo->GetDlgCtrlID();
    EXPECT_EQ(combo->GetCurSel(), 0) << combo->GetDlgCtrlID();
  }
  EXPECT_TRUE(page.m_chkApp1.IsWindowVisible());
}

}  // namespace
