// CLink and its kinds: a link-style button, a small picture with a text beside it that both
// react to the mouse, the text changing colour under the pointer. CUrlLink opens a web address
// in the browser, CHelpLink a help topic of the application; CWizardLink adds nothing.
#pragma once

#include "afxwin.h"
#include "utilities/own_button.h"

class CLink : public COwnButton {
  DECLARE_DYNAMIC(CLink)
 public:
  CLink();
  ~CLink() override;

  void Initialize(UINT nUpId, UINT nHoverId, UINT nDownId, COLORREF crKey, COLORREF crText);
  void Initialize(UINT nUpId, UINT nDownId, COLORREF crKey, COLORREF crText);
  void Initialize(UINT nUpId, COLORREF crKey);
  void SetTextStart(int x) { m_nTextStart = x; }
  void SetTextAlignmentFlags(UINT nFormat) { m_nTextFormat = nFormat; }
  void SetLinkHoverColor(COLORREF cr) { m_crLinkHover = cr; }
  void SetLinkTextColor(COLORREF cr) { m_crLinkText = cr; }
  // Draws the picture and the halftone focus frame around the text.
  void SetRect(CDC* pDC, CRect rect, UINT nState);
  void CheckHover(CPoint point);
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

  static HCURSOR g_hLinkCursor;

 protected:
  static void SetDefaultCursor();
  void DisplayText(HDC hDC, CRect rect);

  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  DECLARE_MESSAGE_MAP()

  CRect m_rectFocus{0, 0, 0, 0};
  COLORREF m_crLinkHover = RGB(0, 0, 255);
  COLORREF m_crLinkText = 0;
  int m_nTextStart = 0;
  UINT m_nTextFormat = DT_SINGLELINE | DT_VCENTER;

 private:
  BOOL HitTest(CPoint point);
  BOOL CheckPointInText(CPoint point);
  // The text's box in client coordinates, by the alignment's two low bits.
  CRect TextBox();
  void DrawButton(CDC* pDC, CRect rect, UINT nState);
  // The picture for the current state; the rectangle shifted by the text offset when pressed.
  void DrawPicture(CDC* pDC, CRect& rect);
};

class CUrlLink : public CLink {
  DECLARE_DYNAMIC(CUrlLink)
 public:
  CUrlLink();
  ~CUrlLink() override;

  // Opens the seller's web site.
  void FollowLink(UINT);
  // The shell's open of the address, else the browser registered for web pages; the shell's
  // result either way.
  static HINSTANCE GotoURL(const char* pszUrl, int nShowCmd);
  static void ReportError(int nError);

 protected:
  static LONG GetRegKey(HKEY hKey, const char* pszSubKey, char* pszValue);
  DECLARE_MESSAGE_MAP()
};

class CHelpLink : public CLink {
  DECLARE_DYNAMIC(CHelpLink)
 public:
  CHelpLink();
  ~CHelpLink() override;

  // The application's help for the topic of resource `nId`.
  void FollowLink(UINT nId);
};

class CWizardLink : public CLink {
  DECLARE_DYNAMIC(CWizardLink)
 public:
  CWizardLink();
  ~CWizardLink() override;
};
