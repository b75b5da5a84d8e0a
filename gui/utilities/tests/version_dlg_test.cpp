// The about box: the product version from the driver's version INI or the utilities DLL, the
// component files' versions, the details shown and hidden, and the web-update start.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "controls_machine.h"
#include "platform/records/launch_record.h"
#include "platform/version_record.h"
#include "utilities/version_dlg.h"

namespace {

using controls_testing::ControlsTest;
using controls_testing::kDriverFolder;
using usage_testing::UsageMachine;

constexpr const char* kSystemFolder = "C:\\WINDOWS\\system32";
// The fallback the dialog is expected to show when the version INI gives no product version.
// Control 8012 shows it whatever the INI says.
constexpr const char* kUtilitiesVersion = "5.1.0.12";

class VersionDlgTest : public ControlsTest {
 protected:
  VersionDlgTest() {
    resources_ = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnures.dll").c_str());
    EXPECT_NE(resources_, nullptr);
    // MFC searches the chained modules for resources, so the dialog template can be found in this
    // DLL rather than in the test program.
    chain_ = std::make_unique<CDynLinkLibrary>(resources_, resources_);
    UsageMachine::Install("data_recorder", usage_testing::kPortalLibrary);
    UsageMachine::WriteFile(std::string(kDriverFolder) + "\\" + usage_testing::kRecorderFile);
  }
  // The order matters: the window goes before its C++ object, pending messages are run off, and
  // the chain entry, which refers to the module, goes before the module is freed.
  ~VersionDlgTest() override {
    if (dialog_) dialog_->DestroyWindow();
    dialog_.reset();
    platform::ui::RunUntilIdle();
    chain_.reset();
    if (resources_) ::FreeLibrary(resources_);
  }
  // Makes a fresh dialog in place of any earlier one, so a test that opens several destroys the
  // old window first. The serial is given before creation and turns up again as the first field of
  // the usage record.
  void Open() {
    dialog_ = std::make_unique<VersionDlg>();
    char serial[] = "SN42";
    dialog_->Init(serial);
    ASSERT_TRUE(dialog_->Create(VersionDlg::kTemplateId, nullptr));
  }
  std::string TextOf(UINT id) {
    char text[256] = {};
    ::GetDlgItemTextA(dialog_->m_hWnd, static_cast<int>(id), text, sizeof text);
    return text;
  }
  // Reads the control's own style bit. IsWindowVisible would also require the dialog itself to be
  // visible, and Open does not call ShowWindow.
  bool Shown(UINT id) {
    return (::GetWindowLongA(::GetDlgItem(dialog_->m_hWnd, static_cast<int>(id)), GWL_STYLE) &
            WS_VISIBLE) != 0;
  }
  // Sends the notification a real button click would send to its parent. SendMessage returns after
  // the handler has run, so a test can check the effects at once.
  void Click(UINT id) {
    dialog_->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                         reinterpret_cast<LPARAM>(::GetDlgItem(dialog_->m_hWnd, id)));
  }
  static void WithVersion(const std::string& windows_path, std::array<WORD, 4> version) {
    UsageMachine::WriteFile(windows_path, "component");
    platform::version::VersionRecord record;
    record.file_version = version;
    ASSERT_EQ(platform::version::SetFileRecord(windows_path, record), 0u) << windows_path;
  }

  HMODULE resources_ = nullptr;
  std::unique_ptr<CDynLinkLibrary> chain_;
  std::unique_ptr<VersionDlg> dialog_;
};

TEST_F(VersionDlgTest, TheProductVersionIsTheDriversOrElseTheUtilitiesDlls) {
  const struct {
    const char* ini;  // nullptr: no version INI
    const char* shown;
  } cases[] = {
      {"[Version]\nProductVersion=1.2.3\n", "1.2.3"},
      {"[Version]\nOther=1.2.3\n", kUtilitiesVersion},
      {"[Version]\nProductVersion=\n", kUtilitiesVersion},
      {nullptr, kUtilitiesVersion},
  };
  const std::string ini = std::string(kDriverFolder) + "\\zarnver.ini";
  for (const auto& c : cases) {
    // Clears the previous case's INI, so that the null case really runs without one. Removing a
    // file that is not there is no error.
    std::filesystem::remove(UsageMachine::Host(ini));
    if (c.ini) UsageMachine::WriteFile(ini, c.ini);
    Open();
    EXPECT_EQ(TextOf(VersionDlg::kProductVersionId), c.shown) << (c.ini ? c.ini : "none");
    EXPECT_EQ(TextOf(8012), kUtilitiesVersion);
    dialog_->DestroyWindow();
  }
}

TEST_F(VersionDlgTest, ComponentVersionsAreReadWhereEachFileLives) {
  // The two files carry different versions, so a control that read the wrong file would show the
  // wrong number.
  WithVersion(std::string(kSystemFolder) + "\\spool\\prtprocs\\x64\\zarnpp.dll", {3, 2, 1, 0});
  WithVersion(std::string(kSystemFolder) + "\\zarnbrn.dll", {4, 0, 0, 7});
  UsageMachine::WriteFile(std::string(kDriverFolder) + "\\zarnpswx.dll", "no version data");
  Open();
  EXPECT_EQ(TextOf(8010), "3.2.1.0");
  EXPECT_EQ(TextOf(8016), "3.2.1.0");
  EXPECT_EQ(TextOf(8014), "4.0.0.7");
  EXPECT_EQ(TextOf(8018), "Unknown");  // a file without version data
  EXPECT_EQ(TextOf(8021), "Unknown");  // a file that is not there
  EXPECT_EQ(TextOf(8020), "Printing core:");
  EXPECT_EQ(TextOf(8019), "Copyright (C) Quorvex. All rights reserved.");
}

// Controls 8009 and 8021 stand for the group. The second click shows that DetailsShown is a state
// that returns to 0, and that the button's caption follows it.
TEST_F(VersionDlgTest, DetailsShowAndHideTheDetailGroup) {
  Open();
  EXPECT_FALSE(Shown(8009));
  EXPECT_FALSE(Shown(8021));
  EXPECT_EQ(dialog_->DetailsShown(), 0);
  Click(VersionDlg::kDetailsId);
  EXPECT_TRUE(Shown(8009));
  EXPECT_TRUE(Shown(8021));
  EXPECT_EQ(dialog_->DetailsShown(), 1);
  EXPECT_EQ(TextOf(VersionDlg::kDetailsId), "<< &Details");
  Click(VersionDlg::kDetailsId);
  EXPECT_FALSE(Shown(8009));
  EXPECT_EQ(dialog_->DetailsShown(), 0);
  EXPECT_EQ(TextOf(VersionDlg::kDetailsId), "&Details >>");
}

TEST_F(VersionDlgTest, TheBannerIsDrawnInPlaceWithItsKeyLeftOut) {
  Open();
  dialog_->ShowWindow(SW_SHOW);
  // The pixels are read back below, so the painting has to be done first.
  platform::ui::PaintAll();
  CRect place;
  ::GetWindowRect(::GetDlgItem(dialog_->m_hWnd, 8022), &place);
  dialog_->ScreenToClient(&place);
  // Samples a point given in eighths of the control's size: at(1, 2) lies an eighth of the width
  // from the left and a quarter of the height down.
  const auto at = [&](int x_eighths, int y_eighths) {
    return controls_testing::PixelOf(dialog_->m_hWnd, place.left + place.Width() * x_eighths / 8,
                                     place.top + place.Height() * y_eighths / 8);
  };
  // The banner is stretched over the control's place: its blue band, darker to the left, and
  // its white title bar across the middle.
  const COLORREF left = at(1, 2), right = at(7, 2);
  // The colour bytes are promoted to int, so adding 80 cannot wrap round.
  EXPECT_GT(GetBValue(left), GetRValue(left) + 80);
  EXPECT_GT(GetBValue(right), GetBValue(left));
  EXPECT_EQ(at(4, 4), RGB(255, 255, 255));
  // Its top rows are the key colour: the dialog shows through.
  EXPECT_NE(controls_testing::PixelOf(dialog_->m_hWnd, place.left + place.Width() / 2, place.top),
            controls_testing::kKey);
}

TEST_F(VersionDlgTest, WebUpdateRecordsItsUseAndStartsTheProgramAsOneQuotedPath) {
  const std::string program = std::string(kDriverFolder) + "\\Web Update.exe";
  UsageMachine::WriteProgram(program);
  // Starts from an empty record, so the single entry expected below can only come from this click.
  std::filesystem::remove(platform::launches::RecordPath());
  Open();
  Click(VersionDlg::kWebUpdateId);
  const auto starts = platform::launches::Read();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program, program);
  EXPECT_EQ(starts[0].command_line, "\"" + program + "\"english");
  // Masks out the one flag of interest; other creation flags may be set or not.
  EXPECT_EQ(starts[0].flags & DETACHED_PROCESS, static_cast<DWORD>(DETACHED_PROCESS));
  const auto items = UsageMachine::Record("data_recorder_items.txt");
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0], "SN42\t0x1005\t1\t1");
}

TEST_F(VersionDlgTest, AMissingWebUpdateProgramStartsNothingAndReportsNothing) {
  std::filesystem::remove(platform::launches::RecordPath());
  Open();
  Click(VersionDlg::kWebUpdateId);
  EXPECT_TRUE(platform::launches::Read().empty());
  EXPECT_TRUE(::IsWindow(dialog_->m_hWnd));
}

TEST_F(VersionDlgTest, LegalOpensTheNoticeBesideTheUtilitiesDll) {
  constexpr const char* kViewer = "C:\\v\\v.exe";
  UsageMachine::WriteProgram(kViewer);
  const std::string notice = std::string(kDriverFolder) + "\\zarnlgl.txt";
  UsageMachine::WriteFile(notice, "notice");
  // Builds the shell's association in two steps: the extension names a class, and the class's open
  // command names the viewer, with "%1" standing for the file.
  ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, ".txt", REG_SZ, "QxNotice", 0), ERROR_SUCCESS);
  const std::string command = std::string(kViewer) + " \"%1\"";
  ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, "QxNotice\\shell\\open\\command", REG_SZ,
                           command.c_str(), 0),
            ERROR_SUCCESS);
  std::filesystem::remove(platform::launches::RecordPath());
  Open();
  Click(VersionDlg::kLegalId);
  const auto starts = platform::launches::Read();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program, kViewer);
  // Only the notice's path is looked for, so its quoting in the command line is left open.
  EXPECT_NE(starts[0].command_line.find(notice), std::string::npos) << starts[0].command_line;
}

// Needs no machine or dialog, as the function is static. Arguments are appended as given, so " -q"
// brings its own separating blank and an empty string adds nothing after the closing quote.
TEST(VersionDlgCommandLine, APathWithABlankIsQuoted) {
  const struct {
    const char* program;
    const char* arguments;
    const char* line;
  } cases[] = {
      {"C:\\d\\update.exe", " -q", "C:\\d\\update.exe -q"},
      {"C:\\d\\Web Update.exe", " -q", "\"C:\\d\\Web Update.exe\" -q"},
      {"C:\\Program Files\\u.exe", "", "\"C:\\Program Files\\u.exe\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(VersionDlg::WebUpdateCommandLine(c.program, c.arguments)), c.line);
}

}  // namespace
