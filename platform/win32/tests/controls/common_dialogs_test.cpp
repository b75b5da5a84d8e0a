// The common and shell dialogs, answered as a person would: ChooseColor with a hook,
// GetOpenFileName in the Explorer style and from the caller's own template, GetSaveFileName's
// overwrite question, and SHBrowseForFolder with its callback.
#include "commdlg.h"
#include "controls_test_support.h"
#include "shlobj.h"

using namespace controls_test;
using platform::ui::WhenIdle;

namespace {

// Each test fills in a dialog's structure, queues its user actions with WhenIdle and then makes
// the modal call, which returns only when those actions end the dialog. The queued steps find the
// dialog through GetActiveWindow and check it from inside; the test checks the returned structure,
// buffers and CommDlgExtendedError afterwards. Hook and BrowseCallback are plain functions that
// cannot capture, so they report through HookMessages, g_hook_init and BrowseMessages. That state
// outlives a test and has to be reset before a run that reads it.
class CommonDialogsTest : public ControlsTest {
 protected:
  // CREATE_ALWAYS empties a file that is already there. A failed ASSERT leaves only this helper:
  // the failure is recorded, but the calling test runs on.
  void MakeFile(const std::string& path) {
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE) << path;
    CloseHandle(f);
  }
};

std::vector<UINT>& HookMessages() {
  static std::vector<UINT> messages;
  return messages;
}
LPARAM g_hook_init = 0;

// Returning 0 leaves every message to the dialog's own handling, so the hook observes without
// changing behaviour. WM_INITDIALOG's lparam is kept because the common dialogs pass the address
// of the caller's structure there.
UINT_PTR CALLBACK Hook(HWND, UINT msg, WPARAM, LPARAM lparam) {
  HookMessages().push_back(msg);
  if (msg == WM_INITDIALOG) g_hook_init = lparam;
  return 0;
}

TEST_F(CommonDialogsTest, ChooseColorWithAHook) {
  COLORREF custom[16] = {};
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof(cc);
  cc.rgbResult = RGB(10, 20, 30);
  cc.lpCustColors = custom;
  // CC_RGBINIT makes rgbResult the starting colour, which is why the green field reads 20 when the
  // dialog opens.
  cc.Flags = CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT | CC_ENABLEHOOK;
  cc.lpfnHook = Hook;
  g_hook_init = 0;
  std::filesystem::path picture = machine_.root() / "color.png";
  // Queued before ChooseColorA because that call blocks. The step runs inside it, so the reference
  // to the local picture is still valid.
  WhenIdle([&picture] {
    HWND dlg = GetActiveWindow();
    EXPECT_EQ(GetDlgItemInt(dlg, COLOR_GREEN, nullptr, FALSE), 20u);
    EXPECT_TRUE(platform::ui::SaveWindowPicture(dlg, picture));
    SetDlgItemInt(dlg, COLOR_RED, 200, FALSE);
    SetDlgItemInt(dlg, COLOR_BLUE, 999, FALSE);  // held to 255
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(ChooseColorA(&cc));
  // Red was typed as 200, green was left at 20, and blue went from 999 down to 255.
  EXPECT_EQ(cc.rgbResult, RGB(200, 20, 255));
  EXPECT_EQ(g_hook_init, reinterpret_cast<LPARAM>(&cc));
  EXPECT_TRUE(std::filesystem::exists(picture));
  // A wrong structure size must be refused before any dialog opens, so no step is queued to close
  // one.
  cc.lStructSize = 12;
  EXPECT_FALSE(ChooseColorA(&cc));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
}

TEST_F(CommonDialogsTest, ExplorerStyleOpenListsTheFolderAndReturnsTheChoice) {
  CreateDirectoryA("C:\\Data", nullptr);
  MakeFile("C:\\Data\\report.txt");
  MakeFile("C:\\Data\\photo.bmp");
  char file[MAX_PATH] = "";
  char title[MAX_PATH] = "";
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof(ofn);
  // The filter is a list of label and pattern pairs ended by an empty string. The written final \0
  // plus the literal's own terminator make that double null.
  ofn.lpstrFilter = "Text files\0*.txt\0All files\0*.*\0";
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof(file);
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = sizeof(title);
  ofn.lpstrInitialDir = "C:\\Data";
  ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  WhenIdle([] {
    HWND dlg = GetActiveWindow();
    EXPECT_EQ(SendDlgItemMessageA(dlg, lst1, LB_GETCOUNT, 0, 0), 1);  // only *.txt
    SetDlgItemTextA(dlg, edt1, "missing.txt");
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);  // a box, and the dialog stays
    EXPECT_TRUE(IsWindow(dlg));
    SetDlgItemTextA(dlg, edt1, "report.txt");
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(GetOpenFileNameA(&ofn));
  EXPECT_STREQ(file, "C:\\Data\\report.txt");
  EXPECT_STREQ(title, "report.txt");
  // Both values are indexes into the full path: "C:\Data\" takes 0 to 7, so the name starts at 8;
  // "report" fills 8 to 13, the dot is 14 and "txt" starts at 15.
  EXPECT_EQ(ofn.nFileOffset, 8);
  EXPECT_EQ(ofn.nFileExtension, 15);
  ASSERT_EQ(platform::ui::MessageBoxes().size(), 1u);
  EXPECT_NE(platform::ui::MessageBoxes()[0].text.find("File not found."), std::string::npos);
  // Cancel gives FALSE with no error.
  WhenIdle([] { SendMessageA(GetActiveWindow(), WM_COMMAND, IDCANCEL, 0); });
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  // A buffer too small for the choice.
  char tiny[5] = "";
  ofn.lpstrFile = tiny;
  // The path needs 18 characters and a terminator, far more than these 5 bytes, so the call fails
  // although the file exists and was accepted by name.
  ofn.nMaxFile = sizeof(tiny);
  WhenIdle([] {
    HWND dlg = GetActiveWindow();
    SetDlgItemTextA(dlg, edt1, "report.txt");
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
}

TEST_F(CommonDialogsTest, OldStyleDialogFromTheCallersTemplateWithAHook) {
  CreateDirectoryA("C:\\Data", nullptr);
  MakeFile("C:\\Data\\a.ini");
  CreateDirectoryA("C:\\Data\\Sub", nullptr);
  // Static because the finder below is a lambda without captures and hands out pointers into this
  // template. The built flag keeps a repeated run in the same process from adding the items twice.
  static TemplateBuilder t(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 200, 120, "Pick");
  static bool built = false;
  if (!built) {
    t.Item(0x81, "", edt1, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 5, 5, 100, 12)
        .Item(0x83, "", lst1, WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, 5, 20, 80, 60)
        .Item(0x83, "", lst2, WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, 90, 20, 80, 60)
        .Item(0x85, "", cmb1, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 5, 85, 80, 50)
        .Item(0x85, "", cmb2, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 90, 85, 80, 50)
        .Item(0x80, "OK", IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 140, 100, 50, 14);
    built = true;
  }
  platform::dialogs::SetTemplateFinder([](HINSTANCE, LPCSTR name, const void** data, size_t* size) {
    // IS_INTRESOURCE has to come first: a name can be an integer id stored in the pointer, which
    // lstrcmpiA would try to read as a string.
    if (IS_INTRESOURCE(name) || lstrcmpiA(name, "OLDOPEN") != 0) return false;
    *data = t.get();
    *size = t.size();
    return true;
  });
  char file[MAX_PATH] = "";
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.lpstrFilter = "Settings\0*.ini\0";
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof(file);
  ofn.lpstrInitialDir = "C:\\Data";
  ofn.Flags = OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_FILEMUSTEXIST;
  ofn.lpTemplateName = "OLDOPEN";
  ofn.lpfnHook = Hook;
  HookMessages().clear();
  g_hook_init = 0;
  WhenIdle([] {
    HWND dlg = GetActiveWindow();
    char text[32] = {};
    GetWindowTextA(dlg, text, sizeof(text));
    EXPECT_STREQ(text, "Pick");
    // One row in each list: a.ini in the files, Sub in the folders, the single filter pair, and
    // one drive.
    EXPECT_EQ(SendDlgItemMessageA(dlg, lst1, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendDlgItemMessageA(dlg, lst2, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendDlgItemMessageA(dlg, cmb1, CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendDlgItemMessageA(dlg, cmb2, CB_GETCOUNT, 0, 0), 1);
    // LB_SETCURSEL sends no notification, so the selection is set first and the double click is
    // then sent by hand. It accepts the file without OK being pressed.
    SendDlgItemMessageA(dlg, lst1, LB_SETCURSEL, 0, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(lst1, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(GetDlgItem(dlg, lst1)));
  });
  EXPECT_TRUE(GetOpenFileNameA(&ofn));
  EXPECT_STREQ(file, "C:\\Data\\a.ini");
  ASSERT_FALSE(HookMessages().empty());
  EXPECT_EQ(HookMessages()[0], static_cast<UINT>(WM_INITDIALOG));
  EXPECT_EQ(g_hook_init, reinterpret_cast<LPARAM>(&ofn));
  // A template that no module has.
  ofn.lpTemplateName = "NOSUCH";
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_FINDRESFAILURE));
  // The finder is global to the dialogs, so it is removed here to keep later tests from getting
  // this template.
  platform::dialogs::SetTemplateFinder(nullptr);
}

TEST_F(CommonDialogsTest, SaveAsAsksBeforeReplacingAFile) {
  CreateDirectoryA("C:\\Data", nullptr);
  MakeFile("C:\\Data\\old.log");
  char file[MAX_PATH] = "C:\\Data\\old.log";
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof(file);
  ofn.Flags = OFN_OVERWRITEPROMPT;
  // The answers are used in the order queued: the first OK meets No and the second meets Yes,
  // which gives the two boxes counted at the end.
  platform::ui::AnswerMessageBox(IDNO);
  platform::ui::AnswerMessageBox(IDYES);
  WhenIdle([] {
    HWND dlg = GetActiveWindow();
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);  // No: stays
    EXPECT_TRUE(IsWindow(dlg));
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);  // Yes
  });
  EXPECT_TRUE(GetSaveFileNameA(&ofn));
  EXPECT_STREQ(file, "C:\\Data\\old.log");
  EXPECT_EQ(platform::ui::MessageBoxes().size(), 2u);
}

std::vector<UINT>& BrowseMessages() {
  static std::vector<UINT> messages;
  return messages;
}

int CALLBACK BrowseCallback(HWND dlg, UINT msg, LPARAM lparam, LPARAM data) {
  BrowseMessages().push_back(msg);
  // TRUE says that data is a path string; FALSE would mean an item list. The selection made here
  // is what brings BFFM_SELCHANGED back into this same callback.
  if (msg == BFFM_INITIALIZED) SendMessageA(dlg, BFFM_SETSELECTIONA, TRUE, data);
  // Only for this message is lparam read as an item list. BFFM_VALIDATEFAILEDA passes the typed
  // text instead, so the conversion must stay inside this branch.
  if (msg == BFFM_SELCHANGED) {
    char path[MAX_PATH] = {};
    EXPECT_TRUE(SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(lparam), path));
    EXPECT_STREQ(path, reinterpret_cast<const char*>(data));
  }
  return 0;
}

TEST_F(CommonDialogsTest, BrowseForFolderWithItsCallback) {
  CreateDirectoryA("C:\\Data", nullptr);
  BrowseMessages().clear();
  char display[MAX_PATH] = {};
  BROWSEINFOA bi{};
  bi.pszDisplayName = display;
  bi.lpszTitle = "Choose where to save";
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_VALIDATE;
  bi.lpfn = BrowseCallback;
  bi.lParam = reinterpret_cast<LPARAM>("C:\\Data");
  std::filesystem::path picture = machine_.root() / "browse.png";
  WhenIdle([&picture] {
    HWND dlg = GetActiveWindow();
    EXPECT_TRUE(platform::ui::SaveWindowPicture(dlg, picture));
    platform::ui::PressKey(VK_RETURN);
  });
  LPITEMIDLIST list = SHBrowseForFolderA(&bi);
  ASSERT_NE(list, nullptr);
  char path[MAX_PATH] = {};
  EXPECT_TRUE(SHGetPathFromIDListA(list, path));
  EXPECT_STREQ(path, "C:\\Data");
  EXPECT_STREQ(display, "Data");
  // The returned item list belongs to the caller and came from the shell's task allocator, so it
  // is freed with CoTaskMemFree once the path has been read.
  CoTaskMemFree(list);
  // Exactly two messages: a folder that exists passes BIF_VALIDATE without a validation call.
  EXPECT_EQ(BrowseMessages(), (std::vector<UINT>{BFFM_INITIALIZED, BFFM_SELCHANGED}));
  EXPECT_TRUE(std::filesystem::exists(picture));
  // A folder that does not exist: the callback's 0 ends the dialog with nothing.
  bi.lParam = reinterpret_cast<LPARAM>("C:\\Nowhere");
  BrowseMessages().clear();
  WhenIdle([] { SendMessageA(GetActiveWindow(), WM_COMMAND, IDOK, 0); });
  EXPECT_EQ(SHBrowseForFolderA(&bi), nullptr);
  EXPECT_EQ(BrowseMessages().back(), static_cast<UINT>(BFFM_VALIDATEFAILEDA));
  EXPECT_EQ(SHBrowseForFolderA(nullptr), nullptr);
}

}  // namespace
