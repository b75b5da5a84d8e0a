// The fax error dialog by its type, its help, and the fax CD request's test of the disc.
#include "assistant/backend/fax_dialogs.h"

#include "backend_fixture.h"
#include "platform/records/help_record.h"
#include "platform/testing/faults.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::Settings;
namespace ui = platform::ui;

CString Load(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// The zeroed buffer makes a missing control read as an empty string, and a longer text is cut at
// 511 characters.
std::string Text(HWND window) {
  char text[512] = {};
  ::GetWindowTextA(window, text, sizeof text);
  return text;
}

// The notification goes straight to the dialog, so it is sent even when the button itself is
// disabled.
void Press(HWND dialog, int id) {
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// The dialog that the run shows, once it is up.
HWND ActiveDialog() {
  // FaxCDCheck makes its dialog itself and returns just a number, so the test has no dialog object
  // to ask for the window.
  return ::GetActiveWindow();
}

TEST_F(BackendTest, TheFaxErrorSaysWhatFailedAndOpensItsHelpTopic) {
  // Type 2 has its own title, text and topic; types 1 and 7 share the other set, so an unlisted
  // type such as 7 falls back to that of type 1.
  const struct {
    int type;
    UINT title;
    UINT text;
    std::uint64_t topic;
  } cases[] = {{2, IDS_BACKEND_FAX_ERROR_TITLE2, IDS_BACKEND_FAX_ERROR_TEXT2, 621},
               {1, IDS_BACKEND_FAX_ERROR_TITLE, IDS_BACKEND_FAX_ERROR_TEXT, 622},
               {7, IDS_BACKEND_FAX_ERROR_TITLE, IDS_BACKEND_FAX_ERROR_TEXT, 622}};
  for (const auto& c : cases) {
    std::unique_ptr<CDialog> dialog(SubWindowCreators().FaxErrorDlg());
    SubWindowCreators().SetFaxErrorType(dialog.get(), c.type);
    // Filled while the dialog runs and compared afterwards, because the controls are gone once
    // DoModal returns.
    std::string title, text;
    bool help_enabled = false;
    // Queued before DoModal, which blocks. The callback has to close the dialog, or the call below
    // would not return.
    ui::WhenIdle([&] {
      HWND window = dialog->m_hWnd;
      title = Text(window);
      text = Text(::GetDlgItem(window, IDC_BACKEND_FAX_ERROR_TEXT));
      help_enabled = ::IsWindowEnabled(::GetDlgItem(window, IDC_BACKEND_HELP)) != 0;
      Press(window, IDC_BACKEND_HELP);
      Press(window, IDC_BACKEND_CANCEL);
    });
    // The cancel button ends this dialog with 1, not with IDCANCEL.
    EXPECT_EQ(dialog->DoModal(), 1) << c.type;
    EXPECT_EQ(title, std::string(Load(c.title))) << c.type;
    EXPECT_EQ(text, std::string(Load(c.text))) << c.type;
    EXPECT_TRUE(help_enabled);
    const auto calls = platform::help::Read();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().api, "HtmlHelpA");
    EXPECT_EQ(calls.back().window, 0u);
    EXPECT_EQ(calls.back().command, 15u);
    EXPECT_EQ(calls.back().data, c.topic);
    EXPECT_NE(calls.back().file.find("zarnlpa.chm"), std::string::npos);
  }
  // The trace keeps the type as it was set, even though 7 is shown with the texts of type 1.
  EXPECT_TRUE(TraceHas({"FaxErrorDlg()", "m_FaxErrorType == ", "7"}));
}

class NoHelpTest : public BackendTest {
 protected:
  NoHelpTest() : BackendTest(Settings("zarnjswr_no_chm")) {}
};

TEST_F(NoHelpTest, WithoutHelpFilesTheFaxErrorsHelpCannotBePressed) {
  CFaxErrorDlg dialog;
  // Starts as true, so a callback that did not run would fail the test.
  bool help_enabled = true;
  ui::WhenIdle([&] {
    help_enabled = ::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, IDC_BACKEND_HELP)) != 0;
    // Pressed although disabled: the handler itself must open no help, which the empty record
    // below shows.
    Press(dialog.m_hWnd, IDC_BACKEND_HELP);
    Press(dialog.m_hWnd, IDC_BACKEND_CANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_FALSE(help_enabled);
  EXPECT_TRUE(platform::help::Read().empty());
}

class FaxCDTest : public BackendTest {
 protected:
  // D: is the CD drive and C: a fixed one, so the tests can tell a wrong kind of drive from a
  // missing marker file.
  FaxCDTest() : BackendTest(Settings("zarnjswr", "[Drives]\nC=fixed\nD=cdrom\n")) {
    std::strcpy(g_szCDRoot, "D:\\");
    std::strcpy(g_szApp1LangFolder, "D:\\fax\\English\\");
  }
  // One run of the request, ended by OK or by Escape.
  static int Run(bool ok) {
    ui::WhenIdle([ok] {
      HWND dialog = ActiveDialog();
      if (ok)
        Press(dialog, IDC_BACKEND_CD_OK);
      else
        ui::PressKey(VK_ESCAPE);
    });
    return SubWindowCreators().FaxCDCheck();
  }
};

// The result outlives a run: Escape gives 0 while the last test failed, even with the marker
// already there, and 1 once an OK has found it.
TEST_F(FaxCDTest, OnlyOkTestsTheDiscAndEscapeKeepsTheLastResult) {
  EXPECT_EQ(Run(false), 0);
  EXPECT_EQ(Run(true), 0);  // no marker yet
  WriteFile("D:\\fax\\English\\qvxfax.id", "");
  EXPECT_EQ(Run(false), 0);
  EXPECT_EQ(Run(true), 1);
  EXPECT_EQ(Run(false), 1);
}

TEST_F(FaxCDTest, ADriveWithoutADiscOrNotACdDriveFailsTheTest) {
  // The marker is in place from the start, so a 0 below comes from the drive and not from a
  // missing file.
  WriteFile("D:\\fax\\English\\qvxfax.id", "");
  {
    platform::FaultScope no_disc("GetVolumeInformationA", 1, ERROR_NOT_READY);
    EXPECT_EQ(Run(true), 0);
  }
  // Later looks at the drive fail without asking: the critical errors are the program's.
  EXPECT_EQ(::SetErrorMode(0), UINT{SEM_FAILCRITICALERRORS});
  // Root and language folder both move to C:, where the marker exists too; what is left to fail is
  // the kind of drive.
  WriteFile("C:\\fax\\English\\qvxfax.id", "");
  std::strcpy(g_szCDRoot, "C:\\");
  std::strcpy(g_szApp1LangFolder, "C:\\fax\\English\\");
  EXPECT_EQ(Run(true), 0);
  EXPECT_TRUE(ui::MessageBoxes().empty());
}

TEST_F(BackendTest, TheCdRequestEndsWithOkOrCancel) {
  for (bool ok : {true, false}) {
    CDConfirmation dialog;
    std::string text;
    ui::WhenIdle([&] {
      text = Text(::GetDlgItem(dialog.m_hWnd, IDC_BACKEND_CD_TEXT));
      if (ok)
        Press(dialog.m_hWnd, IDC_BACKEND_CD_OK);
      else
        ui::PressKey(VK_ESCAPE);
    });
    // OK ends the dialog with 1 and Escape with IDCANCEL, so a caller can tell them apart.
    EXPECT_EQ(dialog.DoModal(), ok ? 1 : IDCANCEL);
    EXPECT_EQ(text, "Insert the printer's CD into the drive, then click OK.");
  }
}

}  // namespace
