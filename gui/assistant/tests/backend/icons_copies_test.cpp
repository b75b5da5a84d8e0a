// The desktop icons by priority and by the preload file, and the document copies that never
// replace what is there.
#include "backend_fixture.h"
#include "platform/text.h"
#include "shobjidl.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::DesktopFolder;
using backend_testing::MaintenanceMachine;
using backend_testing::Settings;
using backend_testing::ShellFolder;

// The links of a folder, by name.
std::vector<std::string> LinksIn(const std::string& windows_folder) {
  std::vector<std::string> names;
  const auto folder = backend_testing::MaintenanceMachine::Host(windows_folder);
  // The directory iterator would throw on a missing folder; a folder that was not made counts as
  // one without links.
  if (!std::filesystem::exists(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".lnk") names.push_back(entry.path().stem().string());
  // The order of a directory walk is unspecified, so the names are sorted to compare with a fixed
  // list. Expected lists must be in the same order.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> DesktopLinks() {
  return LinksIn(DesktopFolder());
}

// The target of a link, as the shell link object loads it back ("" when it does not load).
std::string LinkTarget(const std::string& path) {
  // Stays empty when a step fails, so a broken link shows up as a wrong target in the comparison.
  std::string target;
  ::CoInitialize(nullptr);
  // Both pointers start as null, so the clean-up below releases just the interfaces that were
  // obtained, whichever call failed.
  IShellLinkA* shell_link = nullptr;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&shell_link))) &&
      SUCCEEDED(shell_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    // IPersistFile takes a wide path, so the ANSI path is converted by way of UTF-8.
    const std::u16string wide = platform::Utf8ToUtf16(platform::AnsiToUtf8(path));
    char text[MAX_PATH] = {};
    // The raw path is the target as stored in the link, without expanding environment variables.
    if (SUCCEEDED(file->Load(reinterpret_cast<LPCOLESTR>(wide.c_str()), STGM_READ)) &&
        SUCCEEDED(shell_link->GetPath(text, sizeof text, nullptr, SLGP_RAWPATH)))
      target = text;
  }
  // The interfaces are released before CoUninitialize, after which they must not be used.
  if (file) file->Release();
  if (shell_link) shell_link->Release();
  ::CoUninitialize();
  return target;
}

// Every link below the all-users Programs folder, by its path there.
std::vector<std::string> ProgramsLinks() {
  // Subfolders are walked too, and a name keeps its folder: a link User Guide.lnk in the group
  // Quorvex Guide becomes "Quorvex Guide/User Guide".
  std::vector<std::string> names;
  const auto folder = backend_testing::MaintenanceMachine::Host(ShellFolder("Common Programs"));
  if (!std::filesystem::exists(folder)) return names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".lnk")
      names.push_back(std::filesystem::relative(entry.path(), folder).replace_extension().string());
  std::sort(names.begin(), names.end());
  return names;
}

class AioIconTest : public BackendTest {
 protected:
  AioIconTest() : BackendTest(Settings("zarnjswr_psw_aio")) {}
};

// The model supports both programs. Startdeck is passed over because its installed flag is 0, so
// the icon goes to the all-in-one centre, and no second one is made.
TEST_F(AioIconTest, TheFirstSupportedAndPresentProgramGetsTheOneIcon) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  sheet.m_bStartdeckInstalled = 0;  // supported, but missing
  sheet.m_bAIOInstalled = 1;
  sheet.CreateDesktopIcon();
  EXPECT_EQ(DesktopLinks(), std::vector<std::string>{"Quorvex All-in-One Centre"});
}

TEST_F(BackendTest, WithNothingPresentTheSolutionCentreGetsTheIcon) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  sheet.CreateDesktopIcon();
  EXPECT_EQ(DesktopLinks(), std::vector<std::string>{"Quorvex Solution Centre"});
  EXPECT_TRUE(TraceHas({"CreateDesktopIconForVSK()"}));
  // The link is read back through the shell, so this checks the stored target and not just that a
  // file of the right name exists.
  EXPECT_EQ(LinkTarget(DesktopFolder() + "\\Quorvex Solution Centre.lnk"),
            SystemFolder() + "\\spool\\drivers\\x64\\3\\zarnlpa.exe");
}

// Startdeck is installed and its preload value is 1, but its box was offered and left clear, so it
// gets no icon. The other two were not offered, and their preload value of 1 makes theirs.
TEST_F(BackendTest, AnOfferedBoxDecidesItsIconAndThePreloadTheOthers) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  sheet.m_bAIOInstalled = 1;
  sheet.m_nIconFlags = 1;  // the Startdeck box
  sheet.m_strPreloadDesktopIcon1 = "1";
  sheet.m_strPreloadDesktopIcon2 = "1";
  sheet.m_strPreloadDesktopIcon3 = "1";
  sheet.m_bStartdeckInstalled = 1;
  sheet.m_bPlaceIcon = 0;
  sheet.CreateDesktopIconForPreload();
  EXPECT_EQ(DesktopLinks(),
            (std::vector<std::string>{"Quorvex All-in-One Centre", "Quorvex Solution Centre"}));
  EXPECT_TRUE(TraceHas({"Sdeck checkbox was UNCHECKED"}));
}

TEST_F(BackendTest, APreloadOneMakesTheIconsOfInstalledProgramsOnlyButTheSolutionCentreAlways) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  sheet.m_bAIOInstalled = 0;
  sheet.m_bStartdeckInstalled = 0;
  sheet.m_bSnapwellInstalled = 0;
  // No box was offered, so the preload values alone decide.
  sheet.m_nIconFlags = 0;
  // All four values ask for an icon and none of the three programs is installed. The Solution
  // Centre's icon does not depend on an installed flag and is made all the same.
  for (CString* preload : {&sheet.m_strPreloadDesktopIcon1, &sheet.m_strPreloadDesktopIcon2,
                           &sheet.m_strPreloadDesktopIcon3, &sheet.m_strPreloadDesktopIcon4})
    *preload = "1";
  sheet.CreateDesktopIconForPreload();
  EXPECT_EQ(DesktopLinks(), std::vector<std::string>{"Quorvex Solution Centre"});
}

TEST_F(BackendTest, AnOfferedTickedBoxMakesItsIconWhateverThePreloadSays) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  sheet.m_nIconFlags = 2;  // the all-in-one centre's box
  sheet.m_bPlaceIcon = 1;
  // The preload value says no and loses to the ticked box.
  sheet.m_strPreloadDesktopIcon2 = "0";
  sheet.CreateDesktopIconForPreload();
  EXPECT_EQ(DesktopLinks(), std::vector<std::string>{"Quorvex All-in-One Centre"});
  EXPECT_TRUE(TraceHas({"AIOC checkbox was CHECKED"}));
}

TEST_F(BackendTest, APreloadValueOtherThanOneMakesNoIcon) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  // The desktop is not emptied between the values. An icon made by one of them would still be
  // there at the single check after the loop.
  for (const char* value : {"0", "", "Default", "yes"}) {
    sheet.m_strPreloadDesktopIcon1 = value;
    sheet.CreateDesktopIconForPreload();
  }
  EXPECT_TRUE(DesktopLinks().empty());
}

TEST_F(BackendTest, WithoutTheProgramGroupSwitchOnlyTheDesktopGetsTheAssistant) {
  BuildSheet(400).CreateProgramGroupIcon();
  EXPECT_EQ(DesktopLinks(), std::vector<std::string>{"Quorvex Solution Centre"});
  EXPECT_TRUE(ProgramsLinks().empty());
}

TEST_F(BackendTest, TheUserGuideLinkNeedsTheGuideAndItsInstall) {
  // The case that makes the link comes last, because the loop does not remove links: one made
  // earlier would still be found by the cases after it.
  const struct {
    bool present;
    int doc_install;
    bool linked;
  } cases[] = {{false, 1, false}, {true, 0, false}, {true, 1, true}};
  // The setup made the group's folder; the link does not make it.
  std::filesystem::create_directories(
      MaintenanceMachine::Host(ShellFolder("Common Programs") + "\\Quorvex Guide"));
  for (const auto& c : cases) {
    const std::string guide = ProgramFiles() + "\\Quorvex Guide\\guide.pdf";
    // Takes away the guide of an earlier case, so that present alone decides whether the file
    // exists.
    std::filesystem::remove(MaintenanceMachine::Host(guide));
    if (c.present) WriteFile(guide, "the guide");
    bDocInstall = c.doc_install;
    BuildSheet(400).CreateUserGuideShortcut();
    // Drops the sheet, so the next case builds its own after the file and the global have been
    // set.
    sheet_.reset();
    EXPECT_EQ(ProgramsLinks(), c.linked ? std::vector<std::string>{"Quorvex Guide/User Guide"}
                                        : std::vector<std::string>{})
        << c.present << c.doc_install;
  }
}

// The destination lies in the printer driver folder and does not exist at the start. D: is a CD
// drive whose files each test writes itself.
class CopyTest : public BackendTest {
 protected:
  CopyTest() : BackendTest(Settings("zarnjswr", "[Drives]\nC=fixed\nD=cdrom\n")) {
    std::strcpy(g_szCDRoot, "D:\\");
    destination_ = SystemFolder() + "\\spool\\drivers\\x64\\3\\zarntele.ini";
  }
  std::string destination_;
};

TEST_F(CopyTest, CopyPubFilesTakesTheCdCopyAndNeverReplacesADestination) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  // Set again after the sheet is built, so that the copy works from D: whatever building the sheet
  // left in this global.
  std::strcpy(g_szCDRoot, "D:\\");
  WriteFile("D:\\pubs\\zarntele.ini", "from the CD");
  // With FALSE the file is taken from pubs itself; with TRUE, as in the next test, from the
  // language folder below it.
  sheet.CopyPubFiles("zarntele.ini", FALSE, "TeleIniPath");
  EXPECT_EQ(ReadFile(destination_), "from the CD");
  // The source changes and the first text must survive, so a file already at the destination wins
  // over a newer one on the CD.
  WriteFile("D:\\pubs\\zarntele.ini", "newer");
  sheet.CopyPubFiles("zarntele.ini", FALSE, "TeleIniPath");
  EXPECT_EQ(ReadFile(destination_), "from the CD");
}

// The CD has no such file in either step. Without a web package root the preload's folder supplies
// it; once the root is set, the package wins, although the preload copy is still there.
TEST_F(CopyTest, CopyPubFilesFallsBackToTheWebPackageAndThenThePreload) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  std::strcpy(g_szCDRoot, "D:\\");
  WriteFile(SystemFolder() + "\\qvxpreld.ini",
            "[Quorvex Applications]\nTeleIniPath=C:\\maker\\docs\n");
  WriteFile("C:\\maker\\docs\\zarntele.ini", "from the preload");
  sheet.CopyPubFiles("zarntele.ini", FALSE, "TeleIniPath");
  EXPECT_EQ(ReadFile(destination_), "from the preload");
  // The destination has to go first, because the second copy would otherwise leave the existing
  // file alone.
  std::filesystem::remove(MaintenanceMachine::Host(destination_));
  SetHklm("SOFTWARE\\Quorvex\\WebPackage", "InstallRoot", "C:\\web");
  WriteFile("C:\\web\\pubs\\English\\zarntele.ini", "from the web package");
  sheet.CopyPubFiles("zarntele.ini", TRUE, "TeleIniPath");
  EXPECT_EQ(ReadFile(destination_), "from the web package");
}

TEST_F(CopyTest, AWebPackageRootIsTakenEvenWithoutTheFileAndThePreloadIsNotAsked) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  std::strcpy(g_szCDRoot, "D:\\");
  WriteFile(SystemFolder() + "\\qvxpreld.ini",
            "[Quorvex Applications]\nTeleIniPath=C:\\maker\\docs\n");
  WriteFile("C:\\maker\\docs\\zarntele.ini", "from the preload");
  // This root ends in a backslash and the one above does not; both must give a path with a single
  // separator, here C:\web\pubs\zarntele.ini.
  SetHklm("SOFTWARE\\Quorvex\\WebPackage", "InstallRoot", "C:\\web\\");
  sheet.CopyPubFiles("zarntele.ini", FALSE, "TeleIniPath");
  // The root alone settles the source. The file is not below it, and the good copy named by the
  // preload is not used instead.
  EXPECT_EQ(ReadFile(destination_), "<missing>");
  EXPECT_TRUE(
      TraceHas({"strFileCopyPath == (Webpack install case)", "C:\\web\\pubs\\zarntele.ini"}));
}

TEST_F(CopyTest, TheParticipationFileIsReplacedAtEveryRun) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  std::strcpy(g_szCDRoot, "D:\\");
  WriteFile("D:\\pubs\\plova.xml", "<plova/>");
  char folder[MAX_PATH] = {};
  ::GetEnvironmentVariableA("ProgramFiles", folder, MAX_PATH);
  const std::string destination = std::string(folder) + "\\Quorvex\\Plova\\plova.xml";
  // An older file is already in place, which CopyPubFiles would have kept; this copy overwrites
  // it.
  WriteFile(destination, "old");
  sheet.CopyPlovaFile();
  EXPECT_EQ(ReadFile(destination), "<plova/>");
}

TEST_F(CopyTest, WithoutTheProgramFilesVariableTheParticipationFileGoesBelowTheRegistrysFolder) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  std::strcpy(g_szCDRoot, "D:\\");
  WriteFile("D:\\pubs\\plova.xml", "<plova/>");
  // The variable belongs to the whole process, so it is saved here and put back right after the
  // copy for the tests that follow.
  char saved[MAX_PATH] = {};
  ::GetEnvironmentVariableA("ProgramFiles", saved, MAX_PATH);
  // The setup made the programme's folder below the registry's Program Files.
  const std::string folder = std::string(sheet.GetProgramFilesDir()) + "\\Quorvex\\Plova";
  std::filesystem::create_directories(MaintenanceMachine::Host(folder));
  ::SetEnvironmentVariableA("ProgramFiles", nullptr);
  sheet.CopyPlovaFile();
  ::SetEnvironmentVariableA("ProgramFiles", saved);
  EXPECT_TRUE(TraceHas({"CopyPlovaFile: getenv() does not work."}));
  EXPECT_EQ(ReadFile(folder + "\\plova.xml"), "<plova/>");
}

// Adds nothing to the copy fixture; it gives the guide's tests a suite name of their own.
class OwnGuideTest : public CopyTest {};

// Unlike the link test above, nothing here makes the Quorvex Guide folder, so the copy has to
// create it before it writes.
TEST_F(OwnGuideTest, TheCdGuideGoesIntoAFolderMadeForIt) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  std::strcpy(g_szCDRoot, "D:\\");
  WriteFile("D:\\pubs\\English\\guide.pdf", "the guide");
  sheet.CopyOwnUserGuide();
  EXPECT_EQ(ReadFile(ProgramFiles() + "\\Quorvex Guide\\guide.pdf"), "the guide");
}

// The value Default is taken as a path that leads nowhere. Being set is enough to end the search,
// so the guide waiting on the CD stays uncopied.
TEST_F(OwnGuideTest, APreloadValueNamingNothingCopiesNothingAndTriesNoCd) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  std::strcpy(g_szCDRoot, "D:\\");
  WriteFile("D:\\pubs\\English\\guide.pdf", "the guide");
  WriteFile(SystemFolder() + "\\qvxpreld.ini", "[Quorvex Preload]\nUserGuidePath=Default\n");
  sheet.CopyOwnUserGuide();
  EXPECT_EQ(ReadFile(ProgramFiles() + "\\Quorvex Guide\\guide.pdf"), "<missing>");
  EXPECT_TRUE(TraceHas({"Preload  file found"}));
}

}  // namespace
