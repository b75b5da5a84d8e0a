// CUpdDialog: what the six windows of the web update share: the painted frame (white client
// composed off-screen, the palette from picture 7000, the owner-drawn buttons), the title font,
// the Alt mnemonics read from two button captions, and the results 1 on OK and 0 on Cancel.
#pragma once

#include <initializer_list>
#include <vector>

#include "afxwin.h"
#include "update/exports.h"
#include "update/resource_ids.h"
#include "update/upd_button.h"
#include "utilities/palette256.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

namespace upd_frame {

// The transparent key of the pictures and buttons.
inline constexpr COLORREF kKeyColour = RGB(0, 255, 0);

}  // namespace upd_frame

class CUpdDialog : public CDialog {
 public:
  explicit CUpdDialog(UINT nIDTemplate);
  ~CUpdDialog() override;

  // Kept for the callbacks that the dialog raises; set before each display.
  void SetHostCallback(UpdHostCallback pfnCallback) { m_pfnHostCallback = pfnCallback; }
  UpdHostCallback HostCallback() const { return m_pfnHostCallback; }

  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Every message of the DLL's windows runs in the DLL's module state (its resources, its
  // thread object), also when the host's own loop dispatches it.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The mnemonics of the first and second mnemonic button (0 when unused).
  char m_szMnemonics[2] = {};

 protected:
  // Binds a control when the template has it (a control it lacks stays unbound and unused).
  void Bind(CDataExchange* pDX, int nId, CWnd& control);
  void InitPicture(CTransStaticBmp& picture, UINT nBitmapId, CTransStaticBmp::Position position);
  // A bitmap button with its two pictures, the key colour and text colour 0; its caption stays.
  void InitButton(CUpdButton& button, UINT nNormalId, UINT nPressedId);
  // A title text: bold, ten times the points of string 8005.
  static void InitTitle(transbkstatic& title);
  // Fills the mnemonic slots from the captions of these buttons, in turn; a mnemonic then acts
  // as a click on the button whose caption gave it.
  void ReadMnemonics(std::initializer_list<int> buttonIds);
  void CreatePalette() { m_Palette.CreatePalette256(IDB_UPD_BACKGROUND); }
  // Invalidates a control's place in the window, with erasing.
  void RepaintControl(int nId);
  // The control's window rectangle in client coordinates (left and right swapped under a
  // right-to-left layout).
  CRect ControlRect(int nId) const;

  // What the background pass draws after the white fill, in the window's order.
  virtual void DrawControls(CDC* pDC) = 0;
  // The button a mnemonic slot was read from runs its command.
  virtual void OnMnemonic(int nSlot);
  // Whether WM_DRAWITEM goes to the bitmap buttons (the notice leaves it to the class library).
  bool m_bRouteDrawItem = true;

  void OnOK() override { EndDialog(1); }
  void OnCancel() override { EndDialog(0); }

  // The colour of a control the background pass does not draw: the class library's.
  virtual HBRUSH ControlBrush(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  }

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  // The places of the pictures and buttons are left to the background pass (a hollow brush).
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg void OnSysColorChange();
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnQueryNewPalette();
  DECLARE_MESSAGE_MAP()

  UpdHostCallback m_pfnHostCallback = nullptr;
  CPalette256 m_Palette;

 private:
  void RealizePalette();

  std::vector<CGUIButton*> m_Buttons;
  std::vector<CWnd*> m_Drawn;
  int m_nMnemonicButtons[2] = {};
};
