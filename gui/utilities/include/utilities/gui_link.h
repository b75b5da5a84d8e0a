// CGUILink: the text link of the dialogs, a small picture followed by a line or paragraph of
// text, all of it sensitive to the mouse, with a hover colour, the hand cursor and a focus
// rectangle around the text. CGUIHelpLink opens a topic of the host's help; CGUIWizardLink
// marks a link whose dialog starts a wizard. Drawn by the parent like the picture button.
#pragma once

#include "afxwin.h"
#include "utilities/gui_button.h"

class CGUILink : public CGUIButton {
  DECLARE_DYNAMIC(CGUILink)
 public:
  CGUILink();
  ~CGUILink() override;

  void Initialize(UINT nNormalId, UINT nHoverId, UINT nPressedId, DWORD dwKeyColor,
                  COLORREF crText);
  void Initialize(UINT nNormalId, UINT nPressedId, DWORD dwKeyColor, COLORREF crText);
  void Initialize(UINT nNormalId, DWORD dwKeyColor);
  void SetDisabledBitmap(UINT nId, DWORD dwKeyColor, COLORREF crDisabledText);
  void SetLinkTextColor(COLORREF crColor) { m_crLinkText = crColor; }
  void SetLinkHoverColor(COLORREF crColor) { m_crHover = crColor; }
  // Relative to the link's top-left corner.
  void SetTextStart(int x, int y);
  void SetTextAlignmentFlags(UINT nFlags) { m_nAlignment = nFlags; }
  void OffsetTopLeft(int dx, int dy);
  // Takes the height and the boldness of `pFont`; the face and the rest stay.
  void SetFont(CGUIFont* pFont);
  CSize GetBitmapDimension();
  void DrawButton(CDC* pDC);
  void DrawButton1(CDC* pDC);
  void KillMouseTracking();
  void CheckHover(CPoint point);
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  static void SetDefaultCursor();
  void SetRect(CDC* pDC, CRect rect, UINT nFlags);
  void FollowLink(UINT nId);

  static HCURSOR g_hLinkCursor;

 protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return FALSE; }
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  RECT m_rcTextHit{};
  COLORREF m_crHover = 0xFF0000;
  COLORREF m_crLinkText = 0;
  COLORREF m_crDisabledText = 0xA0A0A0;
  int m_nTextStartX = 0;
  int m_nTextStartY = 0;
  UINT m_nAlignment = DT_VCENTER | DT_SINGLELINE;
  BOOL m_bLinkFocus = FALSE;
  BOOL m_bTracking = FALSE;

 private:
  BOOL HitTest(CPoint point);
  BOOL CheckPointInText(CPoint point);
  void DrawLinkImage(CDC* pDC);
  void DisplayText(CDC* pDC);
  void DisplayText1(CDC* pDC);
  RECT ImageBox() const;
};

class CGUIHelpLink : public CGUILink {
  DECLARE_DYNAMIC(CGUIHelpLink)
 public:
  CGUIHelpLink() = default;
  ~CGUIHelpLink() override = default;
  // Shows the host application's help for the command `nHelpId`.
  void FollowLink(UINT nHelpId);
};

class CGUIWizardLink : public CGUILink {
  DECLARE_DYNAMIC(CGUIWizardLink)
 public:
  CGUIWizardLink() = default;
  ~CGUIWizardLink() override = default;
  void FollowLink() {}
};
