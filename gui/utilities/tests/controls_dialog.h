// The test dialog of the shared controls: a modeless dialog from zarncbmp.dll's template whose
// background pass, as the alert dialogs' do, fills its client area through an off-screen
// context and then lets the test draw its controls into it; it keeps the commands it gets.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "afxwin.h"
#include "platform/testing/ui_testing.h"
#include "utilities/mem_dc.h"

namespace controls_testing {

struct Command {
  UINT id;
  UINT code;
};

class ControlsDialog : public CDialog {
 public:
  // The background colour of the dialog's client area.
  static constexpr COLORREF kBackground = RGB(250, 240, 200);

  explicit ControlsDialog(std::function<void(CDC*)> draw = nullptr,
                          std::function<void(ControlsDialog*)> bind = nullptr)
      : draw_(std::move(draw)), bind_(std::move(bind)) {}
  ~ControlsDialog() override {
    if (m_hWnd) DestroyWindow();
  }

  BOOL Open(UINT template_id) { return Create(template_id, nullptr); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (bind_) bind_(this);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.push_back(Command{LOWORD(wParam), HIWORD(wParam)});
    return CDialog::OnCommand(wParam, lParam);
  }
  // Paints what is pending, as the message loop does.
  void Paint() {
    ::UpdateWindow(m_hWnd);
    platform::ui::RunUntilIdle();
  }
  POINT ScreenPointOf(UINT id, int x, int y) {
    return platform::ui::ScreenPoint(::GetDlgItem(m_hWnd, id), x, y);
  }

  std::vector<Command> commands;
  // The caption grabs posted to the dialog (WM_NCLBUTTONDOWN with HTCAPTION): their points.
  std::vector<POINT> caption_grabs;

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    CMemDC dc(pDC);
    dc->FillSolidRect(client, kBackground);
    if (draw_) draw_(dc);
    return TRUE;
  }
  // Kept instead of starting a move: a test has no one to move the dialog.
  afx_msg LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam) {
    if (wParam == HTCAPTION)
      caption_grabs.push_back(POINT{GET_X_LPARAM_AFX(lParam), GET_Y_LPARAM_AFX(lParam)});
    return 0;
  }
  // The controls' own painting leaves the background pass's picture, as on the alert dialogs.
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  }
  DECLARE_MESSAGE_MAP()

 private:
  std::function<void(CDC*)> draw_;
  std::function<void(ControlsDialog*)> bind_;
};

}  // namespace controls_testing
