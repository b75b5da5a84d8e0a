// The drive searches, the application location check and the program starts.
#include <cstring>

#include "backend_fixture.h"
#include "platform/testing/faults.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::MachineParts;
using backend_testing::Settings;

class SearchTest : public BackendTest {
 protected:
  SearchTest() : BackendTest(Settings("zarnjswr", "[Drives]\nC=fixed\nD=cdrom\nE=cdrom\n")) {}
};

TEST_F(SearchTest, SearchDirectoryJoinsRootAndNameAsTheyAre) {
  WriteFile("E:\\pubs\\guide.txt", "");
  const struct {
    const char* name;
    const char* root;
    BOOL found;
  } cases[] = {{"", "E:\\", FALSE},
               {"pubs\\guide.txt", "E:\\", TRUE},
               {"\\pubs", "E:", TRUE},
               {"pubs\\*.txt", "E:\\", TRUE}};
  for (const auto& c : cases)
    EXPECT_EQ(CInstallBackendWizardSheet::SearchDirectory(c.name, c.root), c.found)
        << c.root << "+" << c.name;
  EXPECT_TRUE(TraceHas({"nameOfFileOrDir is blank...return 0"}));
}

TEST_F(SearchTest, TheDriveScansStopAtTheDriveThatHoldsTheName) {
  WriteFile("E:\\qvxcd1.id", "");
  EXPECT_TRUE(CInstallBackendWizardSheet::SearchLogicalDrives("qvxcd1.id"));
  EXPECT_STREQ(g_szCDRoot, "E:\\");
  std::memset(g_szCDRoot, 0, sizeof g_szCDRoot);
  EXPECT_TRUE(CInstallBackendWizardSheet::SearchLogicalDrivesFixedBuffer("qvxcd1.id"));
  EXPECT_STREQ(g_szCDRoot, "E:\\");
  EXPECT_FALSE(CInstallBackendWizardSheet::SearchLogicalDrives("missing.id"));
  EXPECT_STREQ(g_szCDRoot, "E:\\");
}

TEST_F(SearchTest, AnUnreadableDriveListFindsNothing) {
  platform::FaultScope faults("GetLogicalDriveStringsA", -1, ERROR_ACCESS_DENIED);
  strcpy(g_szCDRoot, "Z:\\");
  EXPECT_FALSE(CInstallBackendWizardSheet::SearchLogicalDrives("qvxcd1.id"));
  EXPECT_FALSE(CInstallBackendWizardSheet::SearchLogicalDrivesFixedBuffer("qvxcd1.id"));
  EXPECT_STREQ(g_szCDRoot, "Z:\\");
}

class FloppyDrivesTest : public BackendTest {
 protected:
  FloppyDrivesTest()
      : BackendTest(Settings("zarnjswr", "[Drives]\nA=removable\nB=removable\nC=fixed\n")) {}
};

TEST_F(FloppyDrivesTest, TheFloppyDrivesAreNeverSearchedButTheLastStaysTheRoot) {
  WriteFile("A:\\qvxcd1.id", "");
  WriteFile("B:\\qvxcd1.id", "");
  // The walk leaves the last drive it passed as the root.
  EXPECT_FALSE(CInstallBackendWizardSheet::SearchLogicalDrives("qvxcd1.id"));
  EXPECT_STREQ(g_szCDRoot, "C:\\");
  std::memset(g_szCDRoot, 0, sizeof g_szCDRoot);
  EXPECT_FALSE(CInstallBackendWizardSheet::SearchLogicalDrivesFixedBuffer("qvxcd1.id"));
  EXPECT_STREQ(g_szCDRoot, "C:\\");
}

class ChineseTest : public BackendTest {
 protected:
  static MachineParts Parts() {
    MachineParts parts = Settings("zarnjswr_backend_chinese");
    parts.resources = "zarnlres_chinese";
    return parts;
  }
  ChineseTest() : BackendTest(Parts()) {}
};

TEST_F(ChineseTest, TheOcrApplicationSeeksTheOneChineseFolder) {
  strcpy(g_szCDRoot, "C:\\cd\\");
  WriteFile("C:\\cd\\ocr\\Chinese\\setup.exe", "");
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  g_bApp2LangOnCD = 0;
  strcpy(g_szCDRoot, "C:\\cd\\");
  EXPECT_EQ(sheet.CheckAppLocation("OcrApp", "ocr\\"), 1);
  EXPECT_EQ(g_bApp2LangOnCD, 1);
  EXPECT_EQ(g_bFoundAtPreloadOnly, 0);
}

TEST_F(BackendTest, APreloadLocationCountsAloneOrBesideTheCd) {
  WriteFile(SystemFolder() + "\\qvxpreld.ini",
            "[Quorvex Applications]\nPhotoApp=C:\\preload\\photo\\\nFaxApp=Default\n");
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  strcpy(g_szCDRoot, "C:\\cd\\");
  EXPECT_EQ(sheet.CheckAppLocation("PhotoApp", "photo\\"), 1);
  EXPECT_EQ(g_bFoundAtPreloadOnly, 1);
  EXPECT_STREQ(g_szPreloadAppPath, "C:\\preload\\photo\\");
  EXPECT_EQ(sheet.CheckAppLocation("FaxApp", "fax\\"), 0);  // the reader's default: no location
  WriteFile("C:\\cd\\photo\\English\\setup.exe", "");
  EXPECT_EQ(sheet.CheckAppLocation("PhotoApp", "photo\\"), 1);
  EXPECT_EQ(g_bFoundAtPreloadOnly, 0);
  EXPECT_EQ(sheet.CheckAppLocation("Unknown", "x\\"), 0);
}

class LaunchTest : public BackendTest {};

TEST_F(LaunchTest, AMissingProgramGivesMinusOneAtOnce) {
  char line[] = "C:\\nowhere\\missing.exe /x";
  EXPECT_EQ(CInstallBackendWizardSheet::LaunchProgram(line, TRUE), -1);
  EXPECT_TRUE(TraceHas({"CreateProcess() Return Code", "0"}));
}

TEST_F(LaunchTest, AWaitedProgramEndingWithACodeGivesOne) {
  InstallCompanion("C:\\tools\\ends3.exe");
  SetCompanions("[ends3.exe]\nExitCode=3\nRunMs=300\n");
  char line[] = "C:\\tools\\ends3.exe /go";
  EXPECT_EQ(CInstallBackendWizardSheet::LaunchProgram(line, TRUE), 1);
  const auto trace = Trace();
  EXPECT_GE(std::count(trace.begin(), trace.end(), "waiting..."), 1);
  EXPECT_EQ(Starts(), std::vector<std::string>{"C:\\tools\\ends3.exe /go"});
}

TEST_F(LaunchTest, ACommandLineTooLongForItsBufferStartsNothing) {
  CInstallBackendWizardSheet::LaunchProgramFile(
      "C:\\tools\\x.exe " + CString(std::string(300, 'a').c_str()), FALSE);
  EXPECT_TRUE(Starts().empty());
}

TEST_F(LaunchTest, APeerToPeerInstallStartsTheHelperOnAnyPortOnce) {
  const std::string helper = SystemFolder() + "\\zarnihlp.exe";
  InstallCompanion(helper);
  host().m_PortInfo.iPortType = 9;
  SetHklmDword("SOFTWARE\\QuorvexInkjet\\CustomInstall\\zarn", "InstallType", 2);
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  sheet.LaunchInstallHelper();
  sheet.LaunchInstallHelper();
  const std::string expected =
      (helper.find(' ') == std::string::npos ? helper : "\"" + helper + "\"") + " /p2p Office";
  EXPECT_EQ(Starts(), std::vector<std::string>{expected});
}

class HelperInFolderTest : public BackendTest {
 protected:
  HelperInFolderTest() : BackendTest(Settings("zarnjswr_helper_in_folder")) {}
};

TEST_F(HelperInFolderTest, AHelperPathWithABlankIsQuotedWhole) {
  const std::string helper = SystemFolder() + "\\Share Helper\\zarnihlp.exe";
  InstallCompanion(helper);
  BuildSheet(400).LaunchInstallHelper();
  EXPECT_EQ(Starts(), std::vector<std::string>{"\"" + helper + "\" /share Office"});
}

class NoHelperNameTest : public BackendTest {
 protected:
  NoHelperNameTest() : BackendTest(Settings("zarnjswr_no_helper_name")) {}
};

TEST_F(NoHelperNameTest, WithoutAHelperNameTheLineIsTheSystemFolderAndTheParameter) {
  BuildSheet(400).LaunchInstallHelper();
  EXPECT_TRUE(TraceHas({"strProgFileExePath:", SystemFolder() + "\\ /share Office"}));
  EXPECT_TRUE(Starts().empty());
}

TEST_F(LaunchTest, AnInstallTypeOfOneKeepsTheHelperFromRunning) {
  SetHklmDword("SOFTWARE\\QuorvexInkjet\\CustomInstall\\zarn", "InstallType", 1);
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  sheet.LaunchInstallHelper();
  EXPECT_EQ(sheet.m_bRunInstallHelper, 0);
  sheet.LaunchInstallHelper();
  EXPECT_TRUE(Starts().empty());
}

}  // namespace
