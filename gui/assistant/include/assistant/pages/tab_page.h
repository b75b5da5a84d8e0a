// CQWATabPage: the frame of the assistant window's six tab pages: the white background the
// page's controls are drawn over, the palette, the ink display bound to the window's current
// ink record, the four navigation buttons in their two layouts, the keyboard filter, F1 and
// the one-time drawing of the window's set-up. A page adds its controls and their order.
#pragma once

#include <array>

#include "afxdlgs.h"
#include "assistant/maintenance/qwa_page.h"
#include "utilities/gui_button.h"
#include "utilities/ink_display.h"

class CQWATabDlg;

// The four navigation buttons of a page by their roles; 0 for a page without them.
struct NavigationIds {
  int close = 0;
  int help = 0;
  int apply = 0;
  int restore = 0;
};

class CQWATabPage : public CQWAPage {
  DECLARE_DYNAMIC(CQWATabPage)
 public:
  CQWATabPage(UINT nIDTemplate, NavigationIds nav, std::array<int, 4> tank_ids);
  ~CQWATabPage() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // The set-up's one drawing of the page's owner-drawn controls (pages 1 to 5).
  virtual void InitControls();

  // The page's ink display; the window re-attaches it when the ink levels change.
  CGUIInkDisplay m_InkDisplay;
  std::array<CGUIInkTank, 4> m_Tanks;
  CGUIButton m_CloseButton;
  CGUIButton m_HelpButton;
  CGUIButton m_ApplyButton;
  CGUIButton m_RestoreButton;
  // The assistant's folder, with its trailing backslash.
  CString m_strModuleFolder;

  // The window, while there is one.
  static CQWATabDlg* Window();
  // Whether the seller's layout of the navigation buttons is in force.
  static bool SellerLayout();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Binds the control of that id when the template has it: a template without it leaves the
  // member without a window, which draws nothing.
  void Bind(CDataExchange* pDX, int nId, CWnd& control);
  // The navigation buttons' pictures, texts and layout.
  void InitNavigationButtons();
  // The layout's choice at a repaint: shows and draws what it shows.
  void DrawNavigationButtons(CDC* pDC);
  // The page's own pictures, links and texts of the set-up.
  virtual void InitPageControls() {}
  // What a page draws, in its order, before its navigation buttons.
  virtual void DrawPage(CDC* pDC);
  BOOL DrawsNavigation() const { return m_Nav.help != 0; }

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  afx_msg void OnSysColorChange();
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

  NavigationIds m_Nav;
  std::array<int, 4> m_TankIds;
  bool m_bControlsInitialized = false;
};
