// The desktop icons by priority and by the preload file, and the document copies that never
// replace what is there.
#include "backend_fixture.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::DesktopFolder;
using backend_testing::MaintenanceMachine;
using backend_testing::Settings;

// The desktop's links, by name.
std::vector<std::string> DesktopLinks() {
  std::vector<std::string> names;
  const auto folder = backend_testing::MaintenanceMachine::Host(DesktopFolder());
  if (!std::filesystem::exists(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".lnk") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class AioIconTest : public BackendTest {
 protected:
  AioIconTest() : BackendTest(Settings("zarnjswr_psw_aio")) {}
};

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
}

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

TEST_F(BackendTest, APreloadValueOtherThanOneMakesNoIcon) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  for (const char* value : {"0", "", "Default", "yes"}) {
    sheet.m_strPreloadDesktopIcon1 = value;
    sheet.CreateDesktopIconForPreload();
  }
  EXPECT_TRUE(DesktopLinks().empty());
}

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
  std::strcpy(g_szCDRoot, "D:\\");
  WriteFile("D:\\pubs\\zarntele.ini", "from the CD");
  sheet.CopyPubFiles("zarntele.ini", FALSE, "TeleIniPath");
  EXPECT_EQ(ReadFile(destination_), "from the CD");
  WriteFile("D:\\pubs\\zarntele.ini", "newer");
  sheet.CopyPubFiles("zarntele.ini", FALSE, "TeleIniPath");
  EXPECT_EQ(ReadFile(destination_), "from the CD");
}

TEST_F(CopyTest, CopyPubFilesFallsBackToTheWebPackageAndThenThePreload) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  std::strcpy(g_szCDRoot, "D:\\");
  WriteFile(SystemFolder() + "\\qvxpreld.ini",
            "[Quorvex Applications]\nTeleIniPath=C:\\maker\\docs\n");
  WriteFile("C:\\maker\\docs\\zarntele.ini", "from the preload");
  sheet.CopyPubFiles("zarntele.ini", FALSE, "TeleIniPath");
  EXPECT_EQ(ReadFile(destination_), "from the preload");
  std::filesystem::remove(MaintenanceMachine::Host(destination_));
  SetHklm("SOFTWARE\\Quorvex\\WebPackage", "InstallRoot", "C:\\web");
  WriteFile("C:\\web\\pubs\\English\\zarntele.ini", "from the web package");
  sheet.CopyPubFiles("zarntele.ini", TRUE, "TeleIniPath");
  EXPECT_EQ(ReadFile(destination_), "from the web package");
}

TEST_F(CopyTest, TheParticipationFileIsReplacedAtEveryRun) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  std::strcpy(g_szCDRoot, "D:\\");
  WriteFile("D:\\pubs\\plova.xml", "<plova/>");
  char folder[MAX_PATH] = {};
  ::GetEnvironmentVariableA("ProgramFiles", folder, MAX_PATH);
  const std::string destination = std::string(folder) + "\\Quorvex\\Plova\\plova.xml";
  WriteFile(destination, "old");
  sheet.CopyPlovaFile();
  EXPECT_EQ(ReadFile(destination), "<plova/>");
}

class OwnGuideTest : public CopyTest {};

TEST_F(OwnGuideTest, TheCdGuideGoesIntoAFolderMadeForIt) {
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  std::strcpy(g_szCDRoot, "D:\\");
  WriteFile("D:\\pubs\\English\\guide.pdf", "the guide");
  sheet.CopyOwnUserGuide();
  EXPECT_EQ(ReadFile(ProgramFiles() + "\\Quorvex Guide\\guide.pdf"), "the guide");
}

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
