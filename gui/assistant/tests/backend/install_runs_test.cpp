// The companion applications' install runs and installers: the order of a run, the two CDs and
// their requests, the language records, the fax install check, the installed flags and the
// installers' command lines.
#include <cstring>
#include <functional>

#include "assistant/backend/fax_dialogs.h"
#include "assistant/backend/install_progress.h"
#include "backend_fixture.h"
#include "platform/testing/faults.h"
#include "setupapi.h"

namespace {

namespace ui = platform::ui;

using backend_testing::BackendTest;
using backend_testing::Settings;

const char kDrives[] = "[Drives]\nC=fixed\nD=cdrom\nF=fixed\nX=fixed\n";
const char kInstallKey[] = "SOFTWARE\\QuorvexInkjet\\zarn\\Install";
const char kInstallKey32[] = "SOFTWARE\\Wow6432Node\\QuorvexInkjet\\zarn\\Install";

std::string WindowText(HWND window) {
  char text[512] = {};
  ::GetWindowTextA(window, text, sizeof text);
  return text;
}

void Press(HWND dialog, int id) {
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// The installers of a CD: each application's path with its English folder and installer.
struct App {
  int n;
  const char* path;
  const char* name;
  const char* parameter;
};
constexpr App kApps[] = {{1, "fax\\", "faxsetup.exe", " /quiet"},
                         {2, "ocr\\", "setup.exe", " /lang:"},
                         {3, "photo\\", "photosetup.exe", " /s"},
                         {4, "centre\\", "centresetup.exe", " /s"},
                         {5, "media\\", "mediasetup.exe", " /s"}};

class AppsTest : public BackendTest {
 protected:
  explicit AppsTest(const std::string& settings = "zarnjswr_apps")
      : BackendTest(Settings(settings, kDrives)) {
    g_strDefaultLanguage = "English";
    std::strcpy(g_szCDRoot, "C:\\cd\\");
  }
  ~AppsTest() override {
    for (HWND combo : combos_) ::DestroyWindow(combo);
  }
  // A CD at `root` with the marker `marker` and the installers of `apps`.
  static void MakeCd(const std::string& root, const char* marker, std::initializer_list<int> apps) {
    WriteFile(root + marker, "");
    for (int n : apps) {
      const App& app = kApps[n - 1];
      if (n == 5)
        InstallCompanion(root + app.path + app.name);
      else
        InstallCompanion(root + app.path + "English\\" + app.name);
    }
  }
  static std::string CdLine(const std::string& root, int n) {
    const App& app = kApps[n - 1];
    if (n == 5) return root + app.path + app.name + app.parameter;
    return root + app.path + "English\\" + app.name + app.parameter;
  }
  // The applications started, by number, in order: known by their folders on the CD.
  static std::vector<int> Started() {
    std::vector<int> order;
    for (const std::string& line : Starts())
      for (const App& app : kApps)
        if (line.find(std::string("\\") + app.path) != std::string::npos) {
          order.push_back(app.n);
          break;
        }
    return order;
  }
  static void ChooseAll() {
    app1Install = app2Install = app3Install = app4Install = app5Install = 1;
  }
  // A language box of the page with one item, selected.
  void Choose(CComboBox& combo, const char* text) {
    combo.CreateEx(0, "ComboBox", "", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 200, nullptr,
                   nullptr);
    combos_.push_back(combo.m_hWnd);
    combo.SetCurSel(combo.AddString(text));
  }
  // A value below HKLM: its type and bytes; type 0 when missing.
  static std::pair<DWORD, std::string> HklmValue(const char* key, const char* name) {
    HKEY handle = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &handle) != ERROR_SUCCESS)
      return {0, ""};
    char data[64] = {};
    DWORD size = sizeof data, type = 0;
    const bool read = ::RegQueryValueExA(handle, name, nullptr, &type,
                                         reinterpret_cast<BYTE*>(data), &size) == ERROR_SUCCESS;
    ::RegCloseKey(handle);
    if (!read) return {0, ""};
    // A text's terminator, where the registry keeps one, is not part of it.
    std::string bytes(data, size);
    while (type == REG_SZ && !bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    return {type, bytes};
  }

  CSelectLanguage page_;
  std::vector<HWND> combos_;
};

// ---- The order of a run ----------------------------------------------------------------

struct OrderCase {
  const char* settings;
  std::vector<int> order;
};

class OrderTest : public AppsTest, public ::testing::WithParamInterface<OrderCase> {
 protected:
  OrderTest() : AppsTest(GetParam().settings) {}
};

TEST_P(OrderTest, ApplicationFiveGoesFirstLastOrNever) {
  MakeCd("C:\\cd\\", "qvxcd1.id", {1, 2, 3, 4, 5});
  ChooseAll();
  g_bAppFoundElsewhere = 1;
  page_.InstallBundledApplications();
  EXPECT_EQ(Started(), GetParam().order);
  EXPECT_TRUE(TraceHas({"Apps are Preload"}));
}

INSTANTIATE_TEST_SUITE_P(Runs, OrderTest,
                         ::testing::Values(OrderCase{"zarnjswr_apps", {1, 2, 3, 4, 5}},
                                           OrderCase{"zarnjswr_apps_first", {5, 1, 2, 3, 4}},
                                           OrderCase{"zarnjswr_apps_never5", {1, 2, 3, 4}}));

// ---- The CDs ---------------------------------------------------------------------------

TEST_F(AppsTest, EachCdInstallsItsOwnApplicationsAndTheRunCountsThem) {
  // Applications 1, 2 and 5 are on the first CD, 3 and 4 on the second, here beside it.
  MakeCd("C:\\cd\\", "qvxcd1.id", {1, 2, 5});
  MakeCd("C:\\cd\\", "qvxcd2.id", {3, 4});
  ChooseAll();
  g_bAppFoundOnCD = 1;
  EXPECT_EQ(page_.AreAppsInstalled(), 0);
  page_.InstallBundledApplications();
  EXPECT_EQ(page_.m_nAppsOnCD1, 4 | 8 | 0x40);
  EXPECT_EQ(page_.m_nAppsOnCD2, 0x10 | 0x20);
  EXPECT_EQ(Starts(), (std::vector<std::string>{CdLine("C:\\cd\\", 1), CdLine("C:\\cd\\", 2),
                                                CdLine("C:\\cd\\", 5), CdLine("C:\\cd\\", 3),
                                                CdLine("C:\\cd\\", 4)}));
  EXPECT_TRUE(TraceHas({"Second CD is present", "Install the apps on CD2"}));
  EXPECT_EQ(page_.AreAppsInstalled(), 1);
  // A second run starts only the forced application 1 again: the pages ask first.
  page_.InstallBundledApplications();
  EXPECT_EQ(Started(), (std::vector<int>{1, 2, 5, 3, 4, 1}));
}

// Runs `action` on the disk prompt at the first idle moment at which it is the active window:
// the pumps that wait for the first CD's installers go idle before the prompt is up.
void WhenThePromptIsUp(std::function<void(HWND)> action) {
  ui::WhenIdle([action] {
    HWND window = ::GetActiveWindow();
    char kind[16] = {};
    const HWND path = window ? ::GetDlgItem(window, 101) : nullptr;
    if (path && ::GetDlgItem(window, 100) && ::GetClassNameA(path, kind, sizeof kind) &&
        std::string(kind) == "Edit")
      action(window);
    else
      WhenThePromptIsUp(action);
  });
}

TEST_F(AppsTest, AMissingSecondCdIsAskedForAndItsPathBecomesTheCdRoot) {
  MakeCd("C:\\cd\\", "qvxcd1.id", {1, 2, 5});
  MakeCd("F:\\", "qvxcd2.id", {3, 4});
  ChooseAll();
  g_bAppFoundOnCD = 1;
  std::string text;
  bool browse = true, skip = true;
  WhenThePromptIsUp([&](HWND prompt) {
    text = WindowText(::GetDlgItem(prompt, 100));
    browse = ::GetDlgItem(prompt, 103) != nullptr;
    skip = ::GetDlgItem(prompt, 102) != nullptr;
    ::SetDlgItemTextA(prompt, 101, "F:\\");
    Press(prompt, IDOK);
  });
  page_.InstallBundledApplications();
  EXPECT_EQ(text, "Insert Quorvex Applications CD 2 into the drive, and then click OK.");
  EXPECT_FALSE(browse);
  EXPECT_FALSE(skip);
  EXPECT_STREQ(g_szCDRoot, "F:\\");
  EXPECT_TRUE(TraceHas({"SetupPromptForDisk returned DPROMPT_SUCCESS",
                        "The new drive letter is: ", "F:\\", "F:\\", "Install the apps on CD2"}));
  const auto starts = Starts();
  ASSERT_EQ(starts.size(), 5u);
  EXPECT_EQ(starts[3], CdLine("F:\\", 3));
  EXPECT_EQ(starts[4], CdLine("F:\\", 4));
}

TEST_F(AppsTest, ACancelledOrWrongSecondCdPromptInstallsNothingOfIt) {
  MakeCd("C:\\cd\\", "qvxcd1.id", {1, 2, 5});
  WriteFile("F:\\other.id", "");
  ChooseAll();
  g_bAppFoundOnCD = 1;
  HWND prompt = nullptr;
  bool told = false;
  WhenThePromptIsUp([&](HWND window) {
    prompt = window;
    // A path without the disc's marker keeps the prompt open, with a word why: the word why
    // answered, then the prompt cancelled.
    ui::WhenIdle([&] {
      told = ui::OpenMessageBox() != nullptr;
      if (told) Press(ui::OpenMessageBox(), IDOK);
      ui::WhenIdle([&] { Press(prompt, IDCANCEL); });
    });
    ::SetDlgItemTextA(prompt, 101, "F:\\");
    Press(prompt, IDOK);
  });
  page_.InstallBundledApplications();
  EXPECT_STREQ(g_szCDRoot, "C:\\cd\\");
  EXPECT_EQ(Started(), (std::vector<int>{1, 2, 5}));
  EXPECT_TRUE(TraceHas({"SetupPromptForDisk returned DPROMPT_CANCEL"}));
  EXPECT_TRUE(told);
  ASSERT_EQ(ui::MessageBoxes().size(), 1u);
  EXPECT_NE(ui::MessageBoxes()[0].text.find("qvxcd2.id"), std::string::npos);
  EXPECT_EQ(page_.AreAppsInstalled(), 0);
}

TEST_F(AppsTest, TheFirstCdInItsDriveIsAskedForUntilItIsThereOrTheRequestIsClosed) {
  std::strcpy(g_szCDRoot, "D:\\");
  MakeCd("D:\\", "other.id", {1, 2, 5});
  // The wrong disc: OK asks again; closing the request ends the wait with nothing installed.
  int requests = 0;
  ui::WhenIdle([&] {
    ++requests;
    Press(::GetActiveWindow(), IDC_BACKEND_CD_OK);
  });
  ui::WhenIdle([&] {
    ++requests;
    ui::PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(page_.IsCDInstalled("qvxcd1.id"), 0);
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(page_.m_pCDConfirmation, nullptr);
  EXPECT_TRUE(TraceHas({"Drive is CD_ROM DRIVE"}));
  EXPECT_TRUE(TraceHas({"CD in the Drive"}));
  EXPECT_TRUE(TraceHas({"Incorrect CD in the Drive"}));

  // An empty drive, then the right disc put in before OK.
  WriteFile("D:\\qvxcd1.id", "");
  platform::FaultScope no_disc("GetVolumeInformationA", 1, ERROR_NOT_READY);
  ui::WhenIdle([] { Press(::GetActiveWindow(), IDC_BACKEND_CD_OK); });
  EXPECT_EQ(page_.IsCDInstalled("qvxcd1.id"), 1);
  EXPECT_TRUE(TraceHas({"No CD in the Drive"}));
  EXPECT_TRUE(TraceHas({"Correct CD in the Drive"}));
  EXPECT_EQ(::SetErrorMode(0), UINT{SEM_FAILCRITICALERRORS});
}

TEST_F(AppsTest, ACdRootOffTheCdDriveIsLookedAtOnce) {
  EXPECT_EQ(page_.IsCDInstalled("qvxcd1.id"), 0);
  EXPECT_TRUE(TraceHas({"This is not CD_ROM DRIVE."}));
  g_bCDRootFromRegistry = 1;
  EXPECT_EQ(page_.IsCDInstalled("qvxcd1.id"), 1);
  EXPECT_EQ(page_.IsCDInstalled("qvxcd2.id"), 1);
  EXPECT_TRUE(ui::MessageBoxes().empty());
}

// ---- Installed flags -------------------------------------------------------------------

TEST_F(AppsTest, AnInstallerThatCannotStartDoesNotCountAndIsTriedAgain) {
  app2Install = 1;
  g_bAppFoundOnCD = 1;
  MakeCd("C:\\cd\\", "qvxcd1.id", {});
  EXPECT_EQ(page_.AreAppsInstalled(), 0);
  page_.InstallBundledApplications();
  EXPECT_EQ(g_bApp2Installed, 0);
  EXPECT_EQ(page_.AreAppsInstalled(), 0);
  // Put on the disc, it runs the next time; its exit code does not matter.
  MakeCd("C:\\cd\\", "qvxcd1.id", {2});
  SetCompanions("[setup.exe]\nExitCode=3\n");
  page_.InstallBundledApplications();
  EXPECT_EQ(g_bApp2Installed, 1);
  EXPECT_EQ(page_.AreAppsInstalled(), 1);
}

TEST_F(AppsTest, NothingToInstallCountsAsInstalled) {
  EXPECT_EQ(page_.AreAppsInstalled(), 1);
  EXPECT_TRUE(TraceHas({"bApp1Installed:1", "bApp2Installed:1", "bApp3Installed:1",
                        "bApp4Installed:1", "bApp5Installed:1", "bAppsInstalled:1"}));
  EXPECT_EQ(page_.CountAppsToInstall(), 1);  // application 1, forced
}

// ---- Language records ------------------------------------------------------------------

TEST_F(AppsTest, AnInstalledApplicationRecordsItsLanguageIdentifier) {
  MakeCd("C:\\cd\\", "qvxcd1.id", {2, 5});
  app2Install = app5Install = 1;
  g_bAppFoundOnCD = 1;
  page_.InstallBundledApplications();
  EXPECT_EQ(HklmValue(kInstallKey, "OCR"), std::make_pair(DWORD{REG_SZ}, std::string("1033")));
  // Application 5 also below the 32-bit view's root.
  EXPECT_EQ(HklmValue(kInstallKey, "media").second, "1033");
  EXPECT_EQ(HklmValue(kInstallKey32, "media").second, "1033");
  EXPECT_EQ(page_.m_bCreateInWow64, 0);
}

TEST_F(AppsTest, ALanguageWithoutIdentifierRecordsAnEmptyText) {
  page_.WriteLangIDToRegistry("Klingon", "OCR");
  EXPECT_EQ(HklmValue(kInstallKey, "OCR"), std::make_pair(DWORD{REG_SZ}, std::string()));
}

// ---- The fax install check -------------------------------------------------------------

class FaxCheckTest : public AppsTest {
 protected:
  FaxCheckTest() : AppsTest("zarnjswr_apps_aio") {}
};

TEST_F(FaxCheckTest, TheFaxComponentsResultDecidesTheErrorDialog) {
  const char kKey[] = "SOFTWARE\\Quorvex\\FaxComponent";
  const struct {
    long long stored;  // -1: no value
    int shown_type;    // 0: no dialog
  } cases[] = {{-1, 1}, {2, 2}, {5, 5}, {0, 0}};
  for (const auto& c : cases) {
    if (c.stored >= 0) SetHklmDword(kKey, "InstallResult", static_cast<DWORD>(c.stored));
    int shown = 0;
    if (c.shown_type != 0) {
      ui::WhenIdle([&] {
        shown = page_.m_pFaxErrorDlg ? page_.m_pFaxErrorDlg->m_FaxErrorType : -1;
        Press(::GetActiveWindow(), IDC_BACKEND_CANCEL);
      });
    }
    const auto before = Trace().size();
    page_.CheckFaxInstallError();
    EXPECT_EQ(shown, c.shown_type) << c.stored;
    const auto trace = Trace();
    const bool dialog = std::find(trace.begin() + static_cast<long>(before), trace.end(),
                                  "FaxErrorDlg()") != trace.end();
    EXPECT_EQ(dialog, c.shown_type != 0) << c.stored;
    EXPECT_EQ(page_.m_pFaxErrorDlg, nullptr);
  }
}

// ---- The installers' command lines -----------------------------------------------------

TEST_F(FaxCheckTest, TheAllInOneFaxInstallerTakesTheFaxSwitchesAndTheCheck) {
  MakeCd("C:\\cd\\", "qvxcd1.id", {});
  InstallCompanion("C:\\cd\\fax\\faxsetup.exe");
  SetHklmDword("SOFTWARE\\Quorvex\\FaxComponent", "InstallResult", 0);
  EXPECT_EQ(page_.InstallApp1(), 1);
  EXPECT_EQ(Starts(), std::vector<std::string>{"C:\\cd\\fax\\faxsetup.exe -s -a /quiet1033"});
  EXPECT_TRUE(TraceHas({"CSelectLanguage::InstallApp1()"}));
  EXPECT_TRUE(TraceHas({"CSelectLanguage::InstallApp1SpecialAIO()"}));
  EXPECT_TRUE(TraceHas({"CSelectLanguage::CheckFaxInstallError()"}));
}

class AioTest : public AppsTest {
 protected:
  AioTest() : AppsTest("zarnjswr_apps_aio_nofax") {}
};

TEST_F(AioTest, WithoutTheFaxComponentTheFaxInstallerEndsWithItsSwitch) {
  InstallCompanion("C:\\cd\\fax\\faxsetup.exe");
  EXPECT_EQ(page_.InstallApp1(), 1);
  EXPECT_EQ(Starts(), std::vector<std::string>{"C:\\cd\\fax\\faxsetup.exe /quiet1033 /z-s"});
  EXPECT_FALSE(TraceHas({"CSelectLanguage::CheckFaxInstallError()"}));
}

TEST_F(AioTest, TheTextRecognitionPackageGetsItsTransformAndInterfaceLanguage) {
  std::strcpy(g_szCDRoot, "X:\\apps\\");
  InstallCompanion("X:\\apps\\ocr\\setup.exe");
  Choose(page_.m_cmbApp2, "English");
  EXPECT_EQ(page_.InstallApp2(), 1);
  EXPECT_EQ(Starts(), std::vector<std::string>{"X:\\apps\\ocr\\setup.exe \"X:\\apps\\ocr\\\\\" "
                                               "\"/qn TRANSFORMS=1033.mst ABBYYUILANG=0 "
                                               "INSTALLLEVEL=100\""});
  EXPECT_TRUE(TraceHas({"InstallApp2SpecialAIO() 2"}));
  EXPECT_EQ(HklmValue(kInstallKey, "OCR").second, "1033");
}

TEST_F(AioTest, KoreanRunsItsInstallerThenItsBatchFileAndReportsTheInstaller) {
  InstallCompanion("C:\\cd\\ocr\\hangul\\hangulscan.exe");
  // The installer fails; its result, not the batch file's, is the application's.
  SetCompanions("[hangulscan.exe]\nExitCode=5\n");
  Choose(page_.m_cmbApp2, "Korean");
  std::string program_files;
  {
    HKEY key = nullptr;
    char folder[MAX_PATH] = {};
    DWORD size = sizeof folder;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", 0,
                              KEY_READ, &key),
              ERROR_SUCCESS);
    ::RegQueryValueExA(key, "ProgramFilesDir", nullptr, nullptr, reinterpret_cast<BYTE*>(folder),
                       &size);
    ::RegCloseKey(key);
    program_files = folder;
  }
  ASSERT_FALSE(program_files.empty());
  const std::string target = program_files + "\\QX-400";
  WriteFile(target + "\\hangul.bat",
            "@echo off\r\necho %1 %~2>\"" + target + "\\ran.txt\"\r\nexit /b 9\r\n");
  EXPECT_EQ(page_.InstallApp2(), 1);
  const auto starts = Starts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0], "C:\\cd\\ocr\\hangul\\hangulscan.exe /T:\"" + target + "\"");
  EXPECT_EQ(ReadFile(target + "\\ran.txt"), program_files.substr(0, 2) + " " + target + "\r\n");
  EXPECT_TRUE(TraceHas({"Launching HangulScan .exe file"}));
  EXPECT_TRUE(TraceHas({"Launching HangulScan .bat file"}));
  EXPECT_EQ(g_bApp2Installed, 1);
  EXPECT_EQ(HklmValue(kInstallKey, "OCR").second, "1042");
}

TEST_F(AioTest, KoreanWithoutItsInstallerStartsNothing) {
  Choose(page_.m_cmbApp2, "Korean");
  EXPECT_EQ(page_.InstallApp2(), 0);
  EXPECT_TRUE(Starts().empty());
  EXPECT_EQ(g_bApp2Installed, 0);
  EXPECT_EQ(g_bInstallingApp2, 0);
}

TEST_F(AppsTest, APreloadLocationStartsItsCommandUnchanged) {
  WriteFile(SystemFolder() + "\\qvxpreld.ini",
            "[Quorvex Applications]\nOcrApp=C:\\preload\\ocr\\setup.exe /oem\n");
  InstallCompanion("C:\\preload\\ocr\\setup.exe");
  EXPECT_EQ(page_.InstallApp2(), 1);
  EXPECT_EQ(Starts(), std::vector<std::string>{"C:\\preload\\ocr\\setup.exe /oem"});
  EXPECT_TRUE(TraceHas({"InstallApp2Simple() 1"}));
  EXPECT_EQ(HklmValue(kInstallKey, "OCR").first, 0u);  // nothing recorded
}

TEST_F(AppsTest, ACdRootWithABlankIsQuotedAndOneWithoutIsNot) {
  const struct {
    const char* root;
    std::string line;
  } cases[] = {{"C:\\cd\\", "C:\\cd\\ocr\\English\\setup.exe /lang:"},
               {"C:\\my cd\\", "\"C:\\my cd\\ocr\\English\\setup.exe\" /lang:"}};
  for (const auto& c : cases) {
    std::strcpy(g_szCDRoot, c.root);
    InstallCompanion(std::string(c.root) + "ocr\\English\\setup.exe");
    // A shorter path that a cut line would start.
    InstallCompanion("C:\\my.exe");
    const size_t before = Starts().size();
    EXPECT_EQ(page_.InstallApp2(), 1);
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), before + 1);
    EXPECT_EQ(starts.back(), c.line);
  }
}

TEST_F(AppsTest, ALanguageNameThatWouldLeaveItsFolderIsRefused) {
  InstallCompanion("C:\\cd\\ocr\\English\\setup.exe");
  InstallCompanion("C:\\setup.exe");
  Choose(page_.m_cmbApp2, "..\\..");
  EXPECT_EQ(page_.InstallApp2(), 1);
  // The plain variant falls back to the installed language.
  EXPECT_EQ(Starts(), std::vector<std::string>{"C:\\cd\\ocr\\English\\setup.exe /lang:"});
  EXPECT_TRUE(TraceHas({"Language folder refused:", "..\\.."}));
}

TEST_F(AppsTest, ACommandLineTooLongForItsBufferIsRefusedWhole) {
  std::string root = "C:\\" + std::string(250, 'a') + "\\";
  std::strcpy(g_szCDRoot, root.substr(0, kInstallPathSize - 1).c_str());
  EXPECT_EQ(page_.InstallApp2(), 0);
  EXPECT_TRUE(Starts().empty());
  EXPECT_TRUE(TraceHas({"Installer command line too long, refused:"}));
  EXPECT_EQ(g_bApp2Installed, 0);
}

TEST_F(AppsTest, NotImplementedVariantsStartNothing) {
  EXPECT_EQ(page_.InstallApp3SpecialPrinter(), 0);
  EXPECT_EQ(page_.InstallApp5SpecialAIO(), 0);
  EXPECT_TRUE(TraceHas(
      {"CSelectLanguage::InstallApp5SpecialAIO()", "!!!!!!Function not implemented!!!!!!!"}));
  EXPECT_TRUE(Starts().empty());
}

// ---- Application 1 asked for by its CD -------------------------------------------------

class UnforcedTest : public AppsTest {
 protected:
  UnforcedTest() : AppsTest("zarnjswr_apps_unforced") { std::strcpy(g_szCDRoot, "D:\\"); }
};

TEST_F(UnforcedTest, TheFaxCdIsAskedForUntilFoundAndClosingItStartsNothing) {
  InstallCompanion("D:\\fax\\English\\faxsetup.exe");
  // Closed at once: nothing started.
  ui::WhenIdle([] { ui::PressKey(VK_ESCAPE); });
  EXPECT_EQ(page_.InstallApp1Simple(), 0);
  EXPECT_TRUE(Starts().empty());
  EXPECT_STREQ(g_szApp1LangFolder, "D:\\fax\\English\\");
  // OK without the marker asks again; with it the installer starts.
  ui::WhenIdle([] { Press(::GetActiveWindow(), IDC_BACKEND_CD_OK); });
  ui::WhenIdle([] {
    WriteFile("D:\\fax\\English\\qvxfax.id", "");
    Press(::GetActiveWindow(), IDC_BACKEND_CD_OK);
  });
  EXPECT_EQ(page_.InstallApp1Simple(), 1);
  EXPECT_EQ(Starts(), std::vector<std::string>{"D:\\fax\\English\\faxsetup.exe /quiet"});
  EXPECT_STREQ(g_szApp1CmdLine, "D:\\fax\\English\\faxsetup.exe /quiet");
}

TEST_F(UnforcedTest, OneProgressDialogFollowsTheRunAndIsGoneAfter) {
  std::strcpy(g_szCDRoot, "C:\\cd\\");
  MakeCd("C:\\cd\\", "qvxcd1.id", {2});
  app2Install = 1;
  g_bAppFoundOnCD = 1;
  page_.InstallBundledApplications();
  EXPECT_EQ(page_.m_bUseProgressDlg, 1);
  EXPECT_EQ(page_.m_pProgressDlg, nullptr);
  EXPECT_EQ(g_bApp2Installed, 1);
  // Nothing left to install: no dialog at all.
  page_.InstallBundledApplications();
  EXPECT_EQ(page_.m_pProgressDlg, nullptr);
}

}  // namespace
