// CGUIButton: the picture button of the dialogs. Its look is a set of transparent bitmaps
// (normal, hover, pressed, disabled) with the window text over them, drawn by the parent's
// background pass through DrawButton; its own window only handles the mouse, from the opaque
// pixels of the normal picture, and asks the parent to repaint its rectangle.
#pragma once

#include "afxwin.h"
#include "utilities/gui_font.h"
#include "utilities/palette256.h"
#include "utilities/transparent_bmp.h"

class CGUIButton : public CStatic {
  DECLARE_DYNAMIC(CGUIButton)
 public:
  CGUIButton();
  ~CGUIButton() override;

  void Initialize(UINT nNormalId, UINT nPressedId, DWORD dwKeyColor, COLORREF crText);
  void Initialize(HINSTANCE hModule, UINT nNormalId, UINT nPressedId, DWORD dwKeyColor,
                  COLORREF crText);
  void Initialize(UINT nNormalId, UINT nHoverId, UINT nPressedId, DWORD dwKeyColor,
                  COLORREF crText);
  void Initialize(UINT nNormalId, DWORD dwKeyColor);
  void InitializeNoStretch(UINT nNormalId, UINT nHoverId, UINT nPressedId, DWORD dwKeyColor,
                           COLORREF crText);
  void InitializeNoStretch(UINT nNormalId, DWORD dwKeyColor);
  void InitializeNoStretch(UINT nNormalId, UINT nPressedId, DWORD dwKeyColor, COLORREF crText);
  void SetDisabledBitmap(UINT nId, DWORD dwKeyColor);

  void DrawButton(CDC* pDC);
  // The same, the image first capturing the background, and the disabled state taken from the
  // last owner-draw state.
  void DrawButton(CPaintDC* pDC);
  BOOL HitTest(CPoint point);

  void SetTextSize(int nTenthsOfPoint) { m_Font.SetHeight(nTenthsOfPoint); }
  void SetTextBold() { m_Font.SetBold(1); }
  void SetTextUnderline() { m_Font.SetUnderline(1); }
  void SetTextRect(const RECT& rect) { m_rcText = rect; }
  RECT GetTextRect() const { return m_rcText; }
  void SetTextOffset(int dx, int dy) {
    m_nTextOffsetX = dx;
    m_nTextOffsetY = dy;
  }
  void SetOverlap(int nOverlap);
  void SetMapSystemColors(int nOn);
  void SetSaveBmp() { m_bSaveBackground = TRUE; }
  void EnableCursorMorph(int nOn) { m_bHandCursor = nOn != 0; }
  void MorphCursor();
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

  static HCURSOR g_hLinkCursor;

 protected:
  // Invalidates the button rectangle in the parent, with erasing.
  void Repaint();
  // The pressed look, repainted when it changes.
  void SetPressedLook(BOOL bPressed);
  // The mouse capture, taken when not held yet.
  void TakeCapture();
  // A press on the picture: the pressed look, the capture, then the control's own handling.
  void Press();
  // Button rectangle: the window rectangle in the parent's client coordinates.
  void MeasureButton();
  HRGN LoadImage(CTransparentBmp*& image, HINSTANCE hModule, UINT nId, DWORD dwKeyColor,
                 CRect* pRect, bool saving);
  void DrawImage(CDC* pDC, bool disabled);
  void DrawButtonText(CDC* pDC, bool disabled);
  void HoverCheck(CPoint point);

  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return FALSE; }
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg LRESULT OnBtnSetState(WPARAM wParam, LPARAM lParam);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  DECLARE_MESSAGE_MAP()

  BOOL m_bFocus = FALSE;
  int m_nTextOffsetX = 2;
  int m_nTextOffsetY = 2;
  CGUIFont m_Font;
  CRect m_rcButton{0, 0, 0, 0};
  RECT m_rcText{};
  COLORREF m_crText = 0;
  CTransparentBmp* m_pNormal = nullptr;
  CTransparentBmp* m_pHover = nullptr;
  CTransparentBmp* m_pPressed = nullptr;
  CTransparentBmp* m_pDisabled = nullptr;
  UINT m_nNormalId = 0;
  UINT m_nHoverId = 0;
  UINT m_nPressedId = 0;
  BOOL m_bHover = FALSE;
  BOOL m_bCaptured = FALSE;
  BOOL m_bPressed = FALSE;
  BOOL m_bHasDisabled = FALSE;
  BOOL m_bSaveBackground = FALSE;
  HRGN m_hRgn = nullptr;  // the hit region: the normal picture's, owned by it
  HRGN m_hHoverRgn = nullptr;
  HRGN m_hPressedRgn = nullptr;
  HRGN m_hDisabledRgn = nullptr;
  CPalette256 m_Palette;
  UINT m_nLastState = 0;
  BOOL m_bHandCursor = FALSE;
};
