// The companion applications over the test's installation discs: what the language page lists
// of each application's folders, and a run over both discs in the languages chosen.
#include "installation_discs.h"

#include <algorithm>
#include <cstring>

#include "assistant/backend/language_table.h"
#include "setupapi.h"

namespace {

using backend_testing::InstallationDiscsTest;
using backend_testing::Settings;
namespace ui = platform::ui;

const char kDrives[] = "[Drives]\nC=fixed\nD=cdrom\nF=fixed\n";

CString Load(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

class DiscsTest : public InstallationDiscsTest {
 protected:
  explicit DiscsTest(const std::string& settings = "zarnjswr_apps")
      : InstallationDiscsTest(Settings(settings, kDrives)) {
    g_strDefaultLanguage = "English";
    std::strcpy(g_szCDRoot, "C:\\cd\\");
    WriteDisc("C:\\cd\\", "qvxcd1.id", {1, 2, 5});
    WriteDisc("F:\\", "qvxcd2.id", {3, 4});
  }
  ~DiscsTest() override {
    for (CComboBox* combo :
         {&page_.m_cmbApp1, &page_.m_cmbApp2, &page_.m_cmbApp3, &page_.m_cmbApp4})
      if (combo->m_hWnd) combo->DestroyWindow();
  }
  static void CreateList(CComboBox& combo) {
    combo.CreateEx(0, "ComboBox", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 200, nullptr,
                   nullptr);
  }
  static std::vector<std::string> Entries(CComboBox& combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo.GetCount(); ++i) {
      CString text;
      combo.GetLBText(i, text);
      entries.push_back(std::string(text));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }
  CComboBox& List(int n) {
    CComboBox* const combos[] = {&page_.m_cmbApp1, &page_.m_cmbApp2, &page_.m_cmbApp3,
                                 &page_.m_cmbApp4};
    return *combos[n - 1];
  }

  CSelectLanguage page_;
};

TEST_F(DiscsTest, EachApplicationListsItsLanguageFoldersButNotItsHiddenCompressedOrFileEntries) {
  std::vector<std::string> expected = {std::string(Load(10036)), std::string(Load(10033))};
  std::sort(expected.begin(), expected.end());
  for (int n = 1; n <= 4; ++n) {
    const std::string root = n <= 2 ? "C:\\cd\\" : "F:\\";
    CComboBox& combo = List(n);
    CreateList(combo);
    page_.SearchDirectoryAndAddCombo(combo, (root + kApps[n - 1].path).c_str(), 0);
    EXPECT_EQ(Entries(combo), expected) << "application " << n;
    // The installed language is chosen where the disc has it.
    CString selected;
    combo.GetLBText(combo.GetCurSel(), selected);
    EXPECT_EQ(std::string(selected), std::string(Load(10036))) << "application " << n;
  }
}

TEST_F(DiscsTest, ARunOverBothDiscsStartsEachInstallerOfTheLanguageChosen) {
  // German chosen in every list; application 1 takes the installed language's folder that
  // its disc holds whatever its list says.
  for (int n = 1; n <= 4; ++n) {
    CComboBox& combo = List(n);
    CreateList(combo);
    combo.SetCurSel(combo.AddString(Load(10033)));
  }
  app1Install = app2Install = app3Install = app4Install = app5Install = 1;
  g_bAppFoundOnCD = 1;
  ui::WhenIdle([] {
    HWND prompt = ::GetActiveWindow();
    ::SetDlgItemTextA(prompt, 101, "F:\\");
    ::SendMessageA(prompt, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(prompt, IDOK)));
  });
  page_.InstallBundledApplications();
  EXPECT_EQ(Starts(), (std::vector<std::string>{
                          DiscLine("C:\\cd\\", 1, "English"), DiscLine("C:\\cd\\", 2, "German"),
                          DiscLine("C:\\cd\\", 5, ""), DiscLine("F:\\", 3, "German"),
                          DiscLine("F:\\", 4, "German")}));
  EXPECT_EQ(page_.AreAppsInstalled(), 1);
}

class DiscsAioTest : public DiscsTest {
 protected:
  DiscsAioTest() : DiscsTest("zarnjswr_apps_aio_nofax") {}
};

TEST_F(DiscsAioTest, KoreanRunsTheDiscsKoreanInstallerThenItsBatchFile) {
  char program_files[MAX_PATH] = {};
  DWORD size = sizeof program_files;
  HKEY key = nullptr;
  ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", 0,
                            KEY_READ, &key),
            ERROR_SUCCESS);
  ::RegQueryValueExA(key, "ProgramFilesDir", nullptr, nullptr,
                     reinterpret_cast<BYTE*>(program_files), &size);
  ::RegCloseKey(key);
  const std::string target = std::string(program_files) + "\\QX-400";
  WriteKoreanBatch(target);
  // A disc with the installed language's folder would install the text recognition in that
  // language whatever the list says: this one has none.
  ASSERT_TRUE(::DeleteFileA("C:\\cd\\ocr\\English\\setup.exe"));
  ASSERT_TRUE(::RemoveDirectoryA("C:\\cd\\ocr\\English"));
  CreateList(page_.m_cmbApp2);
  page_.m_cmbApp2.SetCurSel(page_.m_cmbApp2.AddString("Korean"));
  EXPECT_EQ(page_.InstallApp2(), 1);
  ASSERT_EQ(Starts().size(), 2u);
  EXPECT_EQ(Starts()[0], "C:\\cd\\ocr\\hangul\\hangulscan.exe /T:\"" + target + "\"");
  EXPECT_EQ(ReadFile(target + "\\ran.txt"),
            std::string(program_files).substr(0, 2) + " " + target + "\r\n");
  EXPECT_EQ(g_bApp2Installed, 1);
}

}  // namespace
