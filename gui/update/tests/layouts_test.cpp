// Every template of the resource DLL holds the controls its window binds, with the kind the
// window takes it as; the DLL's own script holds only its unused template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "update_machine.h"

namespace {

using update_testing::UpdateMachine;

// Checks the resources by themselves, without UpdInit or the window classes. The resource DLL is
// loaded directly, each template is turned into a real dialog under this procedure, which handles
// no message, and the controls are then looked up by id and compared by window class. A missing or
// wrongly typed control is thus found here, before a window tries to bind it. The second test
// looks at the other side: which templates the web update DLL itself carries.
INT_PTR CALLBACK PlainDialog(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// The buffer starts zeroed, so a control that does not exist gives an empty name. Callers may
// therefore pass the result of GetDlgItem unchecked and still get a failed comparison.
std::string ClassOf(HWND control) {
  char name[64] = {};
  ::GetClassNameA(control, name, sizeof name);
  return name;
}

TEST(UpdateLayoutsTest, EachTemplateHoldsTheControlsOfItsWindow) {
  UpdateMachine machine;
  // Loaded by full path from the driver folder, where UpdateMachine installs it.
  HMODULE resources =
      ::LoadLibraryA((std::string(utilities_testing::kDriverFolder) + "\\zarnwres.dll").c_str());
  ASSERT_NE(resources, nullptr);
  // One row per window. The ids that act as buttons, IDOK and IDCANCEL among them, stand under the
  // statics: a template that made one a real Button would still hold the id but fail on the class.
  const struct {
    const char* window;
    int template_id;
    std::vector<int> statics;
    std::vector<int> edits;
  } layouts[] = {
      {"CWebUpdateDlg",
       IDD_WEB_UPDATE,
       {IDOK, IDCANCEL, IDC_UPD_PROXY_BUTTON, IDC_UPD_MAIN_HELP, IDC_UPD_BACKGROUND,
        IDC_UPD_MAIN_PICTURE, IDC_UPD_LOGO, IDC_UPD_MAIN_TITLE, IDC_UPD_MAIN_TEXT3,
        IDC_UPD_MAIN_TEXT, IDC_UPD_MAIN_TEXT2, IDC_UPD_MAIN_HELP_LABEL, IDC_UPD_PROXY_LABEL},
       {}},
      {"CProxySettingsDlg",
       IDD_PROXY_SETTINGS,
       {IDOK, IDCANCEL, IDC_UPD_PROXY_HELP, IDC_UPD_BACKGROUND, IDC_UPD_PROXY_TITLE,
        IDC_UPD_PROXY_TEXT, IDC_UPD_PROXY_TEXT2, IDC_UPD_PROXY_TEXT3, IDC_UPD_PROXY_HELP_LABEL},
       {IDC_UPD_PROXY_HOST, IDC_UPD_PROXY_PORT}},
      {"CUpdateNoticeDlg", IDD_UPDATE_NOTICE, {IDCANCEL, IDC_UPD_PICTURE, IDC_UPD_NOTICE_TEXT}, {}},
      {"CUpdateConfirmDlg",
       IDD_UPDATE_CONFIRM,
       {IDOK, IDCANCEL, IDC_UPD_BACKGROUND, IDC_UPD_BANNER, IDC_UPD_TITLE, IDC_UPD_CONFIRM_TEXT,
        IDC_UPD_CONFIRM_BOLD1, IDC_UPD_CONFIRM_BOLD2},
       {}},
      {"CUpdateProgressDlg",
       IDD_UPDATE_PROGRESS,
       {IDCANCEL, IDC_UPD_BACKGROUND, IDC_UPD_BANNER, IDC_UPD_PROGRESS_PICTURE, IDC_UPD_PICTURE,
        IDC_UPD_TITLE, IDC_UPD_PROGRESS_HEADING, IDC_UPD_STATUS_LINE, IDC_UPD_FILE_LINE,
        IDC_UPD_TIME_LINE, IDC_UPD_STATUS_AREA},
       {}},
      {"CCancelDownloadDlg",
       IDD_CANCEL_DOWNLOAD,
       {IDOK, IDCANCEL, IDC_UPD_PICTURE, IDC_UPD_CANCEL_QUESTION},
       {}},
  };
  for (const auto& layout : layouts) {
    // The dialog has no owner and is never shown by the test. Creation gives null when the
    // template is absent or one of its control classes is unknown.
    HWND dialog = ::CreateDialogParamA(resources, MAKEINTRESOURCEA(layout.template_id), nullptr,
                                       &PlainDialog, 0);
    ASSERT_NE(dialog, nullptr) << layout.window;
    for (int id : layout.statics) {
      HWND control = ::GetDlgItem(dialog, id);
      EXPECT_NE(control, nullptr) << layout.window << " lacks " << id;
      // Guarded so that a missing control is reported once and not a second time for its class.
      if (control) EXPECT_EQ(ClassOf(control), "Static") << layout.window << " " << id;
    }
    for (int id : layout.edits) {
      HWND control = ::GetDlgItem(dialog, id);
      EXPECT_NE(control, nullptr) << layout.window << " lacks " << id;
      if (control) EXPECT_EQ(ClassOf(control), "Edit") << layout.window << " " << id;
    }
    ::DestroyWindow(dialog);
  }
  // The progress window's bar and animation.
  HWND progress = ::CreateDialogParamA(resources, MAKEINTRESOURCEA(IDD_UPDATE_PROGRESS), nullptr,
                                       &PlainDialog, 0);
  // The loop has destroyed its copy of this dialog, so it is made again for the two controls that
  // are neither Static nor Edit.
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(ClassOf(::GetDlgItem(progress, IDC_UPD_PROGRESS_BAR)), "msctls_progress32");
  EXPECT_EQ(ClassOf(::GetDlgItem(progress, IDC_UPD_ANIMATION)), "SysAnimate32");
  ::DestroyWindow(progress);
  // The clips and the pictures.
  for (int clip : {IDR_UPD_CLIP_DOWNLOAD, IDR_UPD_CLIP_INSTALL})
    EXPECT_NE(::FindResourceA(resources, MAKEINTRESOURCEA(clip), "AVI"), nullptr) << clip;
  // The same system path under which UpdateMachine installs the bitmap DLL.
  HMODULE bitmaps = ::LoadLibraryA("C:\\WINDOWS\\system32\\zarnwbmp.dll");
  ASSERT_NE(bitmaps, nullptr);
  for (int picture : {7000, 7001, 7002, 7003, 7007, 7008, 7009, 7010, 7011, 7012, 7013, 7014})
    EXPECT_NE(::FindResourceA(bitmaps, MAKEINTRESOURCEA(picture), RT_BITMAP), nullptr) << picture;
  ::FreeLibrary(bitmaps);
  ::FreeLibrary(resources);
}

TEST(UpdateLayoutsTest, TheDllsOwnScriptHoldsOnlyItsUnusedTemplate) {
  UpdateMachine machine;
  // FindResourceA searches only the module it is given. The six templates missing here are those
  // of the table above, so the windows depend on the resource DLL being loaded.
  EXPECT_NE(
      ::FindResourceA(machine.update(), MAKEINTRESOURCEA(IDD_UPDATESUCCESSFULLDLG), RT_DIALOG),
      nullptr);
  for (int id : {IDD_WEB_UPDATE, IDD_CANCEL_DOWNLOAD, IDD_PROXY_SETTINGS, IDD_UPDATE_CONFIRM,
                 IDD_UPDATE_PROGRESS, IDD_UPDATE_NOTICE})
    EXPECT_EQ(::FindResourceA(machine.update(), MAKEINTRESOURCEA(id), RT_DIALOG), nullptr) << id;
}

}  // namespace
