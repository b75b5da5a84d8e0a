// CDialog: the modal run in the class library's loop, data exchange in both directions,
// owner-drawn buttons painting through their own DrawItem, PreTranslateMessage, and the
// dialogs that can't be made.
#include <gtest/gtest.h>

#include <string>

#include "afxwin.h"
#include "platform/testing/ui_testing.h"
#include "test_resources.h"
#include "ui_test_fixture.h"

namespace ui = platform::ui;

namespace {

class CDrawnButton : public CButton {
 public:
  int drawn = 0;
  UINT drawn_id = 0;
  // Reached when the parent passes its draw request back to the control's object. The CDC from
  // FromHandle is a temporary wrapper round the caller's device context, so it is used at once and
  // not kept.
  void DrawItem(LPDRAWITEMSTRUCT dis) override {
    ++drawn;
    drawn_id = dis->CtlID;
    CDC* dc = CDC::FromHandle(dis->hDC);
    dc->FillSolidRect(&dis->rcItem, RGB(200, 0, 0));
  }
};

class CSampleDialog : public CDialog {
 public:
  CSampleDialog() : CDialog(IDD_SAMPLE) {}
  CString m_strName;
  CDrawnButton m_drawn;

 protected:
  // The same function serves both directions, with pDX saying which: m_strName goes to the control
  // when the dialog opens and comes back on OK. DDX_Control binds the button on the first pass,
  // which is needed for its DrawItem to run.
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DRAWN, m_drawn);
    DDX_Text(pDX, IDC_NAME, m_strName);
  }
};

class Dialogs : public mfc_test::UiTest {};

TEST_F(Dialogs, DoModalExchangesTheTypedTextAndPaintsTheOwnerDrawnButton) {
  CSampleDialog dlg;
  dlg.m_strName = "start";
  std::string shown;
  // Queued before DoModal, which blocks until the dialog ends. The shown text is read before
  // typing, so it proves that the member reached the control.
  ui::WhenIdle([&] {
    shown = CString([&] {
              CString s;
              dlg.GetDlgItemText(IDC_NAME, s);
              return s;
            }())
                .GetString();
    ::SetFocus(::GetDlgItem(dlg.m_hWnd, IDC_NAME));
    ::SendDlgItemMessageA(dlg.m_hWnd, IDC_NAME, EM_SETSEL, 0, -1);
    // The whole text has just been selected, so the typing replaces "start" and does not add to
    // it.
    ui::TypeText("Hello");
  });
  ui::WhenIdle([&] { ui::Click(::GetDlgItem(dlg.m_hWnd, IDOK)); });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(shown, "start");  // UpdateData(FALSE) at OnInitDialog
  EXPECT_EQ(dlg.m_strName, "Hello");
  EXPECT_GE(dlg.m_drawn.drawn, 1);
  EXPECT_EQ(dlg.m_drawn.drawn_id, static_cast<UINT>(IDC_DRAWN));
  EXPECT_FALSE(ui::Stalled());
  EXPECT_EQ(dlg.m_hWnd, nullptr);
  EXPECT_EQ(dlg.m_drawn.m_hWnd, nullptr);
}

TEST_F(Dialogs, CancelLeavesTheMembersAlone) {
  CSampleDialog dlg;
  dlg.m_strName = "kept";
  // The text in the dialog changes, but Cancel ends it without the exchange that copies controls
  // to members, so "kept" stays.
  ui::WhenIdle([&] { ui::TypeText("changed"); });
  ui::WhenIdle([&] { ui::Click(::GetDlgItem(dlg.m_hWnd, IDCANCEL)); });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_strName, "kept");
}

class CEnterDialog : public CDialog {
 public:
  CEnterDialog() : CDialog(IDD_ENTER) {}
  int other_clicks = 0;
  // The message is changed before the base class sees it, since the base handles dialog keys and
  // would take Enter as the default button. Key down, key up and character are all turned into a
  // space, so the focused button gets a consistent press.
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) && pMsg->wParam == VK_RETURN)
      pMsg->wParam = VK_SPACE;
    if (pMsg->message == WM_CHAR && pMsg->wParam == '\r') pMsg->wParam = ' ';
    return CDialog::PreTranslateMessage(pMsg);
  }

 protected:
  afx_msg void OnOther() { ++other_clicks; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CEnterDialog, CDialog)
ON_BN_CLICKED(IDC_OTHER, OnOther)
END_MESSAGE_MAP()

TEST_F(Dialogs, PreTranslateMessageTurningEnterIntoSpacePressesTheFocusedButton) {
  CEnterDialog dlg;
  int focused_id = 0;
  ui::WhenIdle([&] {
    focused_id = ::GetDlgCtrlID(::GetFocus());
    ui::PressKey(VK_RETURN);
  });
  // Escape is queued second and closes the dialog with IDCANCEL, so the click count is read after
  // the Enter has been handled.
  ui::WhenIdle([&] { ui::PressKey(VK_ESCAPE); });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(focused_id, IDC_OTHER) << "the first tab stop has the focus";
  EXPECT_EQ(dlg.other_clicks, 1);
}

TEST_F(Dialogs, AMissingTemplateFailsDoModalAndCreate) {
  CDialog modal(9999);
  // A template that can't be found gives -1, which keeps the failure apart from IDOK and IDCANCEL.
  // The default-constructed dialog further down names no template at all and gets the same answer.
  EXPECT_EQ(modal.DoModal(), -1);
  CDialog modeless;
  EXPECT_FALSE(modeless.Create(9999));
  EXPECT_EQ(modeless.m_hWnd, nullptr);
  CDialog unnamed;
  EXPECT_EQ(unnamed.DoModal(), -1);
}

class CMissingControlDialog : public CDialog {
 public:
  CMissingControlDialog() : CDialog(IDD_BROKEN) {}
  CButton m_missing;

 protected:
  // Control 4444 is not on the template, so DDX_Control raises an exception during the first
  // exchange. The library shows its message and ends the dialog, which DoModal reports as -1.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 4444, m_missing); }
};

TEST_F(Dialogs, DataExchangeWithAMissingControlShowsTheFailureAndEndsTheDialog) {
  CMissingControlDialog dlg;
  EXPECT_EQ(dlg.DoModal(), -1);
  auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "An unsupported operation was attempted.");
  EXPECT_EQ(dlg.m_missing.m_hWnd, nullptr);
}

TEST_F(Dialogs, ModelessDialogLivesUntilDestroyed) {
  CSampleDialog dlg;
  dlg.m_strName = "modeless";
  // Create runs the first exchange too, so the name is in the control on return without a modal
  // loop. Later changes reach the member only through UpdateData(TRUE).
  ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
  EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);
  CString text;
  dlg.GetDlgItemText(IDC_NAME, text);
  EXPECT_EQ(text, "modeless");
  ::SetDlgItemTextA(dlg.m_hWnd, IDC_NAME, "typed");
  EXPECT_TRUE(dlg.UpdateData(TRUE));
  EXPECT_EQ(dlg.m_strName, "typed");
  EXPECT_TRUE(dlg.DestroyWindow());
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(Dialogs, MessageBoxByIdLoadsTheStringFromTheResourceModule) {
  // Queued first because AfxMessageBox blocks until it is answered.
  ui::AnswerMessageBox(IDOK);
  EXPECT_EQ(AfxMessageBox(IDS_GREETING), IDOK);
  auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Hello from the string table");
  // No type was passed, so the exclamation icon is the library's default. The mask leaves out the
  // button bits.
  EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
  CString s;
  EXPECT_FALSE(s.LoadString(4321));
}

}  // namespace
