// The colour and file dialogs of the class library: the object is the system dialog's window
// while it runs (its message map and OnInitDialog apply), the answers come back in m_cc and
// m_ofn, and an old-style template of the caller's resources with a derived class's own map.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "afxdlgs.h"
#include "platform/testing/ui_testing.h"
#include "test_resources.h"
#include "ui_test_fixture.h"

namespace ui = platform::ui;

namespace {

class CommonDialogs : public mfc_test::UiTest {
 protected:
  // A fatal assertion can be used only in a function returning void, and it leaves just this
  // helper, not the test that called it.
  void MakeFile(const std::string& path) {
    HANDLE f = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE) << path;
    ::CloseHandle(f);
  }
};

class CWatchedColorDialog : public CColorDialog {
 public:
  using CColorDialog::CColorDialog;
  bool initialised = false;
  // Keeps the handle after the dialog has ended, when m_hWnd is null again, so the test can check
  // that the handle map has forgotten it.
  HWND seen = nullptr;
  BOOL OnInitDialog() override {
    initialised = true;
    seen = m_hWnd;
    return CColorDialog::OnInitDialog();
  }
};

TEST_F(CommonDialogs, ColorDialogStartsAtTheColourAndAnswersTheChosenOne) {
  CWatchedColorDialog dlg(RGB(10, 20, 30), CC_FULLOPEN | CC_ANYCOLOR);
  EXPECT_EQ(dlg.m_cc.Flags & (CC_RGBINIT | CC_ENABLEHOOK | CC_FULLOPEN),
            static_cast<DWORD>(CC_RGBINIT | CC_ENABLEHOOK | CC_FULLOPEN));
  EXPECT_EQ(dlg.m_cc.lpCustColors, CColorDialog::GetSavedCustomColors());
  UINT green = 0;
  bool permanent = false;
  // DoModal does not return until the dialog ends, so the steps are queued beforehand and run
  // inside its loop. The captured locals outlive them because DoModal returns within the same
  // test.
  ui::WhenIdle([&] {
    HWND box = ::GetActiveWindow();
    permanent = CWnd::FromHandlePermanent(box) == &dlg;
    // Read before SetCurrentColor, so the 20 expected below comes from the starting colour and not
    // from the new one.
    green = ::GetDlgItemInt(box, COLOR_GREEN, nullptr, FALSE);
    dlg.SetCurrentColor(RGB(200, 100, 50));
    ::SendMessageA(box, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(dlg.initialised);
  EXPECT_TRUE(permanent) << "the object is the dialog's window while it runs";
  EXPECT_EQ(green, 20u);
  EXPECT_EQ(dlg.GetColor(), RGB(200, 100, 50));
  EXPECT_EQ(dlg.m_hWnd, nullptr) << "let go when the dialog ended";
  EXPECT_EQ(CWnd::FromHandlePermanent(dlg.seen), nullptr);
}

TEST_F(CommonDialogs, ColorDialogCancelledOrWithoutAStartColour) {
  CColorDialog dlg;
  EXPECT_EQ(dlg.m_cc.Flags & CC_RGBINIT, 0u) << "black is no start colour";
  ui::WhenIdle([] { ::SendMessageA(::GetActiveWindow(), WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FALSE(ui::Stalled());

  CColorDialog broken;
  // A wrong structure size makes the system refuse the dialog before it appears. DoModal answers
  // IDCANCEL just as for a user's cancel, so CommDlgExtendedError is what tells the two apart.
  broken.m_cc.lStructSize = 12;
  EXPECT_EQ(broken.DoModal(), IDCANCEL);
  EXPECT_EQ(::CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
}

TEST_F(CommonDialogs, OpenDialogFiltersAndGivesThePathInItsParts) {
  ::CreateDirectoryA("C:\\Data", nullptr);
  MakeFile("C:\\Data\\report.txt");
  MakeFile("C:\\Data\\photo.bmp");
  // The filter is given with bars between its parts, but the system wants each part ended by a
  // null. The walk below steps over one string at a time and should meet two name and pattern
  // pairs, then the empty string.
  CFileDialog dlg(TRUE, "txt", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                  "Text files (*.txt)|*.txt|All files (*.*)|*.*||");
  dlg.m_ofn.lpstrInitialDir = "C:\\Data";
  const char* filter = dlg.m_ofn.lpstrFilter;
  ASSERT_NE(filter, nullptr);
  EXPECT_STREQ(filter, "Text files (*.txt)");
  filter += std::strlen(filter) + 1;
  EXPECT_STREQ(filter, "*.txt");
  filter += std::strlen(filter) + 1;
  EXPECT_STREQ(filter, "All files (*.*)");
  filter += std::strlen(filter) + 1;
  EXPECT_STREQ(filter, "*.*");
  filter += std::strlen(filter) + 1;
  EXPECT_EQ(*filter, 0) << "the list ends with an empty string";

  LRESULT listed = -1;
  ui::WhenIdle([&] {
    HWND box = ::GetActiveWindow();
    // Counted while the dialog is open. The folder holds a .txt and a .bmp file and the first
    // filter is active, so one name is listed.
    listed = ::SendDlgItemMessageA(box, FILE_LST1, LB_GETCOUNT, 0, 0);
    ::SetDlgItemTextA(box, FILE_EDT1, "report");
    ::SendMessageA(box, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(listed, 1) << "only the text files";
  EXPECT_EQ(dlg.GetPathName(), "C:\\Data\\report.txt") << "the default extension joined";
  EXPECT_EQ(dlg.GetFileName(), "report.txt");
  EXPECT_EQ(dlg.GetFileExt(), "txt");
  EXPECT_EQ(dlg.GetFileTitle(), "report");
  // With a single file chosen the walk gives one path, and pos is null straight after it.
  POSITION pos = dlg.GetStartPosition();
  ASSERT_NE(pos, nullptr);
  EXPECT_EQ(dlg.GetNextPathName(pos), "C:\\Data\\report.txt");
  EXPECT_EQ(pos, nullptr);
}

TEST_F(CommonDialogs, SaveDialogAsksBeforeReplacingAndCancelKeepsNothing) {
  ::CreateDirectoryA("C:\\Data", nullptr);
  MakeFile("C:\\Data\\old.txt");
  CFileDialog dlg(FALSE, nullptr, "C:\\Data\\old.txt");
  EXPECT_TRUE(dlg.m_ofn.Flags & OFN_OVERWRITEPROMPT);
  // The answer has to be queued before the dialog runs, because the question box opens inside the
  // handling of OK and would otherwise have nobody to close it. After No the file dialog is still
  // open, so the Cancel that follows is what ends it.
  ui::AnswerMessageBox(IDNO);
  ui::WhenIdle([] {
    // The question box runs inside the OK and takes the queued No.
    HWND box = ::GetActiveWindow();
    ::SendMessageA(box, WM_COMMAND, IDOK, 0);
    ::SendMessageA(box, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FALSE(ui::Stalled());
  auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("already exists"), std::string::npos);
}

TEST_F(CommonDialogs, MultipleSelectionWalksTheFolderAndEachName) {
  // No dialog is shown. The buffer is filled by hand in the form a multiple selection comes back
  // in: the folder, each name, then an empty string. The array's size counts the literal's own
  // closing null, which supplies that last empty string.
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_EXPLORER);
  static const char chosen[] = "C:\\Data\0one.txt\0two.txt\0";
  std::memcpy(dlg.m_ofn.lpstrFile, chosen, sizeof chosen);
  std::vector<CString> paths;
  for (POSITION pos = dlg.GetStartPosition(); pos;) paths.push_back(dlg.GetNextPathName(pos));
  EXPECT_EQ(paths, (std::vector<CString>{"C:\\Data\\one.txt", "C:\\Data\\two.txt"}));
  dlg.m_ofn.lpstrFile[0] = 0;
  EXPECT_EQ(dlg.GetStartPosition(), nullptr);
}

// A folder picker over the file dialog, as the assistant's is: the old-style template of the
// resource module with a button of its own, answered through its own message map.
class CFolderPick : public CFileDialog {
 public:
  CFolderPick() : CFileDialog(TRUE) {}
  CString m_strPicked;
  // Sets up m_ofn again after the base constructor has filled it. The older structure size goes
  // with the old-style template, and the path is written to m_buffer, a member, so it is still
  // there for GetPathName after DoModal returns.
  INT_PTR Run(CWnd* owner, LPCSTR title) {
    m_ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    m_ofn.hwndOwner = AfxHwndOf(owner);
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.lpstrFilter = nullptr;
    m_ofn.lpstrFile = m_buffer;
    m_ofn.nMaxFile = sizeof m_buffer;
    m_ofn.lpstrTitle = title;
    // A plain assignment, so flags left by the constructor are dropped. OFN_ENABLEHOOK has to be
    // named again, as the hook is how the object becomes the dialog's window and its message map
    // gets the button click.
    m_ofn.Flags =
        OFN_HIDEREADONLY | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_NOVALIDATE | OFN_PATHMUSTEXIST;
    m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD_OLD_FILE);
    return DoModal();
  }

 protected:
  // The folder is read from the dialog's static text. A file name is then put in the edit field so
  // that OK has something to accept, and OFN_NOVALIDATE lets it through.
  afx_msg void OnPickHere() {
    GetDlgItemText(FILE_STC1, m_strPicked);
    ::SetDlgItemTextA(m_hWnd, FILE_EDT1, "picked.txt");
  }
  char m_buffer[261] = {};
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CFolderPick, CFileDialog)
ON_BN_CLICKED(IDC_PICK_HERE, OnPickHere)
END_MESSAGE_MAP()

TEST_F(CommonDialogs, AnOldStyleTemplateOfTheResourcesRunsWithTheDerivedMap) {
  ::CreateDirectoryA("C:\\Data", nullptr);
  ::SetCurrentDirectoryA("C:\\Data");
  CDialog owner;
  ASSERT_TRUE(owner.Create(IDD_HOST));
  CFolderPick pick;
  std::string caption;
  HWND owned_by = nullptr;
  // The two queued actions depend on their order: the pick button fills in the name, and the OK
  // click queued after it accepts that name. The caption and owner are read here because the
  // window is gone once Run returns.
  ui::WhenIdle([&] {
    HWND box = ::GetActiveWindow();
    char text[64] = {};
    ::GetWindowTextA(box, text, sizeof text);
    caption = text;
    owned_by = ::GetWindow(box, GW_OWNER);
    ui::Click(::GetDlgItem(box, IDC_PICK_HERE));
  });
  ui::WhenIdle([] { ui::Click(::GetDlgItem(::GetActiveWindow(), IDOK)); });
  EXPECT_EQ(pick.Run(&owner, "Choose the folder"), IDOK);
  EXPECT_EQ(caption, "Choose the folder");
  EXPECT_EQ(owned_by, owner.m_hWnd) << "the owner given stays";
  EXPECT_EQ(pick.m_strPicked, "C:\\Data");
  EXPECT_EQ(pick.GetPathName(), "C:\\Data\\picked.txt");
  owner.DestroyWindow();
}

}  // namespace
