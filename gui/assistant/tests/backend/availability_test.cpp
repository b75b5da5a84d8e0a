// Companion application availability: the CD root, the consumed custom-install value, the
// install flags and whether the language page is needed.
#include "backend_fixture.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::Settings;

constexpr char kCdRootKey[] = "SOFTWARE\\Quorvex\\zarn\\Product\\";
constexpr char kCustomKey[] = "SOFTWARE\\QuorvexInkjet\\CustomInstall\\zarn";

// These tests mostly use BuildSheet, without a window: the sheet's constructor does the searching
// and leaves its findings in global variables, which the tests then read.
class AvailabilityTest : public BackendTest {
 protected:
  explicit AvailabilityTest(const backend_testing::MachineParts& parts = {}) : BackendTest(parts) {}
};

TEST_F(AvailabilityTest, ACdRootWithoutItsBackslashGetsOne) {
  // The first value lacks the backslash and gains one; the second has it already and must not get
  // another.
  const struct {
    const char* value;
    const char* root;
  } cases[] = {{"E:", "E:\\"}, {"F:\\", "F:\\"}};
  for (const auto& c : cases) {
    SetHklm(kCdRootKey, "CdRoot", c.value);
    BuildSheet(400);
    EXPECT_STREQ(g_szCDRoot, c.root);
    EXPECT_EQ(g_bCDRootFromRegistry, 1);
    // BuildSheet constructs the new sheet before it lets go of the old one. Dropping the old one
    // here keeps two sheets from existing at once in the next round.
    sheet_.reset();
  }
}

TEST_F(AvailabilityTest, ACdRootTooLongForItsBufferIsRefusedWhole) {
  // 300 characters are more than MAX_PATH (260) holds.
  SetHklm(kCdRootKey, "CdRoot", std::string(300, 'x'));
  BuildSheet(400);
  EXPECT_EQ(g_bCDRootFromRegistry, 0);
  // A shortened copy would begin with the same letters, so the root must not start with them. An
  // empty root or one found elsewhere passes.
  EXPECT_NE(std::string(g_szCDRoot).find("xxx"), 0u);
}

TEST_F(AvailabilityTest, TheCustomInstallValueNarrowsTheFlagsAndIsConsumed) {
  // 0x14 has the bits 0x04 and 0x10 set and 0x08 clear. The second and fourth applications stay on
  // and the third is switched off.
  SetHklmDword(kCustomKey, "InstallSoftware", 0x14);
  CInstallBackendWizardSheet& sheet = BuildSheet(400);
  EXPECT_EQ(app2Install, 1);
  EXPECT_EQ(app3Install, 0);
  EXPECT_EQ(app4Install, 1);
  // The constructor has read the value and removed it, so asking again gives 0xFFFFFFFF, the
  // answer for a value that is not there.
  EXPECT_FALSE(HklmValueExists(kCustomKey, "InstallSoftware"));
  EXPECT_EQ(sheet.GetCustomInstallRegValue("InstallSoftware"), 0xFFFFFFFFu);
}

TEST_F(AvailabilityTest, TheApplicationsTopicInstallsNeitherTheFirstNorTheFifthByTheValue) {
  const struct {
    bool value;
    int installed;
  } cases[] = {{true, 0}, {false, 1}};
  for (const auto& c : cases) {
    CInstallBackendWizardSheet& sheet = BuildSheet(420);
    // Written after the sheet is built, so that ResetInstallAppFlags below is the one to find it
    // and the constructor cannot have consumed it first.
    if (c.value) SetHklmDword(kCustomKey, "InstallSoftware", 0x3C);
    bAppInstall420 = 1;
    // Both flags start at 1, so a 0 afterwards shows that the call cleared them. Without the value
    // they keep their 1.
    app1Install = 1;
    app5Install = 1;
    sheet.ResetInstallAppFlags();
    EXPECT_EQ(app1Install, c.installed) << c.value;
    EXPECT_EQ(app5Install, c.installed) << c.value;
    // The sheet goes before the state is reset, the same order as in the fixture's destructor.
    sheet_.reset();
    ResetInstallState();
  }
}

TEST_F(AvailabilityTest, NoCdAndNoPreloadLeaveOutTheLanguagePage) {
  BuildSheet(400);
  EXPECT_EQ(skipDialog, 1);
  EXPECT_EQ(g_bAppFoundOnCD, 0);
  EXPECT_EQ(g_bLanguagePageAdded, 0);
}

class CdAvailabilityTest : public AvailabilityTest {
 protected:
  // The marker file in the root of D: makes the drive count as the product's CD; the test below
  // then finds "D:\" as the root.
  explicit CdAvailabilityTest(const std::string& settings = "zarnjswr")
      : AvailabilityTest(Settings(settings, "[Drives]\nC=fixed\nD=cdrom\n")) {
    WriteFile("D:\\qvxcd1.id", "");
  }
  // An application on the CD without a folder for the installed language: the user is to
  // choose one of its languages.
  static void OnCd(const std::string& folder) {
    // An empty file will do, since the search looks at whether it is there and not at what it
    // holds.
    WriteFile("D:\\" + folder + "\\German\\setup.exe", "");
  }
};

TEST_F(CdAvailabilityTest, AnApplicationOnTheCdWithoutTheInstalledLanguageAsksForTheLanguagePage) {
  OnCd("photo");
  BuildSheet(400);
  EXPECT_STREQ(g_szCDRoot, "D:\\");
  EXPECT_EQ(g_bAppFoundOnCD, 1);
  EXPECT_EQ(app3Install, 1);
  EXPECT_EQ(g_bApp3LangOnCD, 0);
  EXPECT_EQ(skipDialog, 0);
  EXPECT_EQ(g_bLanguagePageAdded, 1);
}

TEST_F(CdAvailabilityTest, AnApplicationWithTheInstalledLanguageOnTheCdNeedsNoChoice) {
  // Only the English folder exists here. Compared with the German one above, the application is
  // again to be installed, but its language is found and the choice falls away.
  WriteFile("D:\\photo\\English\\setup.exe", "");
  BuildSheet(400);
  EXPECT_EQ(app3Install, 1);
  EXPECT_EQ(g_bApp3LangOnCD, 1);
  EXPECT_EQ(skipDialog, 1);
}

class PeltraTest : public CdAvailabilityTest {
 protected:
  PeltraTest() : CdAvailabilityTest("zarnjswr_backend_peltra") {}
};

TEST_F(PeltraTest, APeltraInstallTakesNothingFromTheCdAndNeedsNoLanguagePage) {
  // The same file that switches the third application on for the plain product leaves it off under
  // these settings.
  OnCd("photo");
  BuildSheet(400);
  EXPECT_EQ(app3Install, 0);
  EXPECT_EQ(skipDialog, 1);
}

}  // namespace
