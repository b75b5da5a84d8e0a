// Command user interface and help: ON_UPDATE_COMMAND_UI handlers set a modal dialog's controls
// at the loop's idle time (WM_KICKIDLE, UpdateDialogControls; a sheet passes it to its active
// page), a control's own reflected handler comes first, and WM_HELP reaches the window's
// ON_WM_HELPINFO, then its parents.
#include <gtest/gtest.h>

#include <vector>

#include "afxdlgs.h"
#include "platform/testing/ui_testing.h"
#include "test_resources.h"
#include "ui_test_fixture.h"

namespace ui = platform::ui;

namespace {

class CmdUi : public mfc_test::UiTest {};

// Keeps its own text and enabling, whatever its parent has for it.
class CSelfButton : public CButton {
 protected:
  afx_msg void OnUpdateSelf(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText("Self");
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSelfButton, CButton)
ON_UPDATE_COMMAND_UI_REFLECT(OnUpdateSelf)
END_MESSAGE_MAP()

class CUpdateDialog : public CDialog {
 public:
  // With bind_self the button IDC_ORPHAN gets an object with its own update handler; otherwise
  // nothing handles it.
  explicit CUpdateDialog(bool bind_self = false) : CDialog(IDD_UPDATE), bind_self_(bind_self) {}
  int applies = 0;
  // The idle count that came with each WM_KICKIDLE, in order of arrival.
  std::vector<LPARAM> kicks;
  CSelfButton m_self;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // Data exchange runs while the dialog is being set up, so the button is attached before the
    // first idle time.
    if (bind_self_) DDX_Control(pDX, IDC_ORPHAN, m_self);
  }
  afx_msg LRESULT OnKickIdle(WPARAM, LPARAM count) {
    kicks.push_back(count);
    // TRUE asks for buttons without a command handler to be disabled, which the orphan button
    // relies on.
    UpdateDialogControls(this, TRUE);
    // FALSE ends this idle time; the modal loop sends the next WM_KICKIDLE only after another
    // message has come.
    return FALSE;
  }
  afx_msg void OnApply() { ++applies; }
  afx_msg void OnUpdateApply(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetDlgItem(IDC_NAME)->GetWindowTextLength() > 0);
  }
  afx_msg void OnUpdateCheck(CCmdUI* pCmdUI) { pCmdUI->SetCheck(applies > 0 ? 1 : 0); }
  afx_msg void OnUpdateStatus(CCmdUI* pCmdUI) {
    CString text;
    text.Format("%d applied", applies);
    pCmdUI->SetText(text);
  }
  DECLARE_MESSAGE_MAP()

 private:
  bool bind_self_;
};
BEGIN_MESSAGE_MAP(CUpdateDialog, CDialog)
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
ON_BN_CLICKED(IDC_APPLY, OnApply)
ON_UPDATE_COMMAND_UI(IDC_APPLY, OnUpdateApply)
ON_UPDATE_COMMAND_UI(IDC_CHECK, OnUpdateCheck)
ON_UPDATE_COMMAND_UI(IDC_STATUS, OnUpdateStatus)
END_MESSAGE_MAP()

CString TextOf(HWND dlg, int id) {
  char text[64] = {};
  ::GetDlgItemTextA(dlg, id, text, sizeof text);
  return text;
}

TEST_F(CmdUi, IdleTimeUpdatesTheControlsFromTheHandlers) {
  CUpdateDialog dlg;
  struct Seen {
    BOOL apply, orphan, automatic, ok, edit;
    UINT checked;
    CString status;
  };
  // Takes all the states at one moment, so that they can be checked after the dialog has gone.
  auto look = [&dlg] {
    HWND h = dlg.m_hWnd;
    return Seen{::IsWindowEnabled(::GetDlgItem(h, IDC_APPLY)),
                ::IsWindowEnabled(::GetDlgItem(h, IDC_ORPHAN)),
                ::IsWindowEnabled(::GetDlgItem(h, IDC_AUTO)),
                ::IsWindowEnabled(::GetDlgItem(h, IDOK)),
                ::IsWindowEnabled(::GetDlgItem(h, IDC_NAME)),
                ::IsDlgButtonChecked(h, IDC_CHECK),
                TextOf(h, IDC_STATUS)};
  };
  Seen first{}, typed{}, applied{};
  // DoModal does not return until the dialog closes, so the steps are queued first. Each one looks
  // at what the last idle time left, then makes the input that leads to the next.
  ui::WhenIdle([&] {
    first = look();
    ::SetFocus(::GetDlgItem(dlg.m_hWnd, IDC_NAME));
    ui::TypeText("x");
  });
  ui::WhenIdle([&] {
    typed = look();
    ui::Click(::GetDlgItem(dlg.m_hWnd, IDC_APPLY));
  });
  // By now the click has raised applies to 1, and the idle time after it has set the check box and
  // the status text. Cancel then lets DoModal return.
  ui::WhenIdle([&] {
    applied = look();
    ui::Click(::GetDlgItem(dlg.m_hWnd, IDCANCEL));
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FALSE(ui::Stalled());

  EXPECT_FALSE(first.apply) << "nothing typed yet";
  EXPECT_FALSE(first.orphan) << "a push button nobody handles goes grey";
  EXPECT_TRUE(first.automatic) << "an automatic check box stays as it is";
  EXPECT_TRUE(first.ok) << "OK has its command handler";
  EXPECT_TRUE(first.edit) << "no button, never disabled";
  EXPECT_EQ(first.checked, 0u);
  EXPECT_EQ(first.status, "0 applied");

  EXPECT_TRUE(typed.apply) << "updated at the idle time after the typing";
  EXPECT_EQ(dlg.applies, 1);
  EXPECT_EQ(applied.checked, 1u);
  EXPECT_EQ(applied.status, "1 applied");

  ASSERT_FALSE(dlg.kicks.empty());
  // A message that is not a paint, timer or null message sets the loop's count back to 0.
  EXPECT_EQ(dlg.kicks.front(), 0) << "each idle time counts from 0";
  EXPECT_GE(dlg.kicks.size(), 3u) << "one idle time at least after each action";
}

TEST_F(CmdUi, AControlsOwnReflectedHandlerComesBeforeTheParents) {
  CUpdateDialog dlg(true);
  BOOL enabled = FALSE;
  CString text;
  ui::WhenIdle([&] {
    // The parent has no update handler for this id and would grey the button, so an enabled button
    // shows that its own handler answered first.
    enabled = ::IsWindowEnabled(::GetDlgItem(dlg.m_hWnd, IDC_ORPHAN));
    text = TextOf(dlg.m_hWnd, IDC_ORPHAN);
    ui::Click(::GetDlgItem(dlg.m_hWnd, IDCANCEL));
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(text, "Self");
}

TEST_F(CmdUi, DisablingTheFocusedControlMovesTheFocusOn) {
  CUpdateDialog dlg;
  // A modeless dialog has no modal loop to send WM_KICKIDLE, so the test calls
  // UpdateDialogControls itself.
  ASSERT_TRUE(dlg.Create(IDD_UPDATE));
  HWND orphan = ::GetDlgItem(dlg.m_hWnd, IDC_ORPHAN);
  ::SetFocus(orphan);
  // Makes sure that the button really has the focus; otherwise the check that it moved away would
  // prove nothing.
  ASSERT_EQ(::GetFocus(), orphan);
  dlg.UpdateDialogControls(&dlg, TRUE);
  EXPECT_FALSE(::IsWindowEnabled(orphan));
  EXPECT_NE(::GetFocus(), orphan);
  // The focus has to land on another control of the dialog, not merely leave the button.
  EXPECT_TRUE(::IsChild(dlg.m_hWnd, ::GetFocus()));
  // Without bDisableIfNoHndler nothing goes grey by itself.
  ::EnableWindow(orphan, TRUE);
  dlg.UpdateDialogControls(&dlg, FALSE);
  EXPECT_TRUE(::IsWindowEnabled(orphan));
  dlg.DestroyWindow();
}

class CKickedPage : public CPropertyPage {
 public:
  explicit CKickedPage(UINT id) : CPropertyPage(id) {}
  int kicks = 0;

 protected:
  afx_msg LRESULT OnKickIdle(WPARAM, LPARAM) {
    // Only the page's own count shows which page the sheet passed the idle message to.
    ++kicks;
    return FALSE;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CKickedPage, CPropertyPage)
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

TEST_F(CmdUi, AModalSheetsIdleTimeGoesToItsActivePage) {
  CPropertySheet sheet("Kicks");
  CKickedPage one(IDD_PAGE_ONE), two(IDD_PAGE_TWO);
  sheet.AddPage(&one);
  sheet.AddPage(&two);
  // Starting at -1 tells a step that never ran from a page that was never kicked, which gives 0.
  int before = -1, after = -1;
  ui::WhenIdle([&] {
    // Read before the switch: the second page has had no idle message while the first was active.
    before = two.kicks;
    sheet.SetActivePage(1);
    ui::MoveMouse(sheet.m_hWnd, 5, 5);  // a message, so that the loop goes idle once more
  });
  ui::WhenIdle([&] {
    after = two.kicks;
    ui::Click(::GetDlgItem(sheet.m_hWnd, IDCANCEL));
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_GE(one.kicks, 1) << "the first page was active at the first idle time";
  EXPECT_EQ(before, 0);
  EXPECT_GE(after, 1);
}

// ---- Help ---------------------------------------------------------------------------------------

class CHelpEdit : public CEdit {
 public:
  bool pass_on = true;
  int helped = 0;

 protected:
  afx_msg BOOL OnHelpInfo(HELPINFO* info) {
    ++helped;
    // The base version passes the help request on to the parent; returning TRUE keeps it at the
    // control.
    return pass_on ? CEdit::OnHelpInfo(info) : TRUE;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CHelpEdit, CEdit)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

class CHelpDialog : public CDialog {
 public:
  CHelpDialog() : CDialog(IDD_UPDATE) {}
  CHelpEdit m_edit;
  // Ids and window handles are recorded for each request, so a test can tell which control the
  // help was for even though the parent answers.
  std::vector<int> control_ids;
  std::vector<HWND> items;
  BOOL base_result = FALSE;
  bool call_base = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_NAME, m_edit); }
  afx_msg BOOL OnHelpInfo(HELPINFO* info) {
    control_ids.push_back(info->iCtrlId);
    items.push_back(static_cast<HWND>(info->hItemHandle));
    // The base result is kept as well as returned, because the test checks what the base class
    // answered.
    if (call_base) return base_result = CDialog::OnHelpInfo(info);
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CHelpDialog, CDialog)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

class CMainDialog : public CDialog {
 public:
  CMainDialog() : CDialog(IDD_HOST) {}
  int help_commands = 0;

 protected:
  afx_msg void OnHelp() { ++help_commands; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMainDialog, CDialog)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

TEST_F(CmdUi, F1ReachesTheControlThenItsParent) {
  CHelpDialog dlg;
  ASSERT_TRUE(dlg.Create(IDD_UPDATE));
  dlg.ShowWindow(SW_SHOW);
  HWND edit = dlg.m_edit.m_hWnd;
  ::SetFocus(edit);
  ui::PressKey(VK_F1);
  ui::RunUntilIdle();
  EXPECT_EQ(dlg.m_edit.helped, 1);
  ASSERT_EQ(dlg.control_ids.size(), 1u) << "the control's base passed WM_HELP to its parent";
  // The request still names the edit control after it has moved up to the dialog.
  EXPECT_EQ(dlg.control_ids[0], IDC_NAME);
  EXPECT_EQ(dlg.items[0], edit);

  dlg.m_edit.pass_on = false;
  ui::PressKey(VK_F1);
  ui::RunUntilIdle();
  EXPECT_EQ(dlg.m_edit.helped, 2);
  // The size stays at 1 because the edit control answered the second F1 itself.
  EXPECT_EQ(dlg.control_ids.size(), 1u) << "a handler that answers keeps it";

  // A control without a handler of its own passes it up as DefWindowProc does.
  ::SetFocus(::GetDlgItem(dlg.m_hWnd, IDC_APPLY));
  ui::PressKey(VK_F1);
  ui::RunUntilIdle();
  ASSERT_EQ(dlg.control_ids.size(), 2u);
  // The button has no object here, yet the dialog is still told that the help was for the button.
  EXPECT_EQ(dlg.control_ids[1], IDC_APPLY);
  dlg.DestroyWindow();
}

TEST_F(CmdUi, ATopLevelWindowsBaseHelpAsksTheMainWindow) {
  CWinApp app("Help test");
  CMainDialog main;
  ASSERT_TRUE(main.Create(IDD_HOST));
  CHelpDialog dlg;
  // Makes the dialog hand the request to the base class, whose answer depends on the application's
  // main window.
  dlg.call_base = true;
  ASSERT_TRUE(dlg.Create(IDD_UPDATE));

  // Set to null explicitly, so the first request is made without a main window.
  app.m_pMainWnd = nullptr;
  HELPINFO info{};
  info.cbSize = sizeof info;
  info.iContextType = HELPINFO_WINDOW;
  info.hItemHandle = dlg.m_hWnd;
  // SendMessage returns after the handler has run, so base_result can be read at once.
  dlg.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_FALSE(dlg.base_result) << "no main window: the default handling";

  app.m_pMainWnd = &main;
  dlg.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  // The same request now succeeds, because the main window has a handler for ID_HELP.
  EXPECT_TRUE(dlg.base_result);
  EXPECT_EQ(main.help_commands, 1) << "ID_HELP to the main window";

  // Cleared before the window is destroyed, so the application does not keep pointing at it.
  app.m_pMainWnd = nullptr;
  dlg.DestroyWindow();
  main.DestroyWindow();
}

}  // namespace
