// COwnButton: the owner-drawn push button of the assistant's dialogs, painted from up to four
// transparent pictures (up, hover, down, disabled) with its window text centred over them. The
// opaque pixels of the up picture are where it reacts to the mouse; the click is the button's
// own, at the release.
#pragma once

#include "afxwin.h"
#include "utilities/transparent_bmp.h"

class COwnButton : public CButton {
  DECLARE_DYNAMIC(COwnButton)
 public:
  COwnButton();
  ~COwnButton() override;

  void Initialize(UINT nUpId, UINT nHoverId, UINT nDownId, COLORREF crKey, COLORREF crText);
  void Initialize(UINT nUpId, UINT nDownId, COLORREF crKey, COLORREF crText);
  void Initialize(UINT nUpId, COLORREF crKey);
  void InitializeNoStretch(UINT nUpId, UINT nHoverId, UINT nDownId, COLORREF crKey,
                           COLORREF crText);
  void InitializeNoStretch(UINT nUpId, UINT nDownId, COLORREF crKey, COLORREF crText);
  void InitializeNoStretch(UINT nUpId, COLORREF crKey);
  void SetDisabledBitmap(UINT nId, COLORREF crKey);

  void SetTextBold();
  void SetTextSize(int nTenthsOfPoint);
  void SetTextUnderline();
  void SetTextOffset(int x, int y) {
    m_nTextOffsetX = x;
    m_nTextOffsetY = y;
  }
  void ChangeTextColor(HDC hDC, COLORREF crText) { ::SetTextColor(hDC, crText); }
  void LowerButton();
  void RaiseButton();
  // Takes the pictures' backgrounds, once, at the first drawing at which nothing covers the
  // button.
  void SetBacks();
  // Whether only the button and its parent show at the corners and edge middles of the
  // window rectangle (screen coordinates).
  void CheckTransRec(CRect* pRect);

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL HitTest(CPoint point);
  void CheckHover(CPoint point);
  void DisplayText(HDC hDC, CRect rect);
  void DrawButton(CDC* pDC, CRect rect, UINT nState);
  // The window rectangle in client coordinates, left and right swapped when mirrored.
  CRect ClientWindowRect();
  void TakeCapture();
  void DropCapture();
  void Repaint() { Invalidate(); }
  // The pressed look, repainted when it changes.
  void SetPressed(BOOL bPressed);
  // A press on the shape: the pressed look, the capture, then the button's own handling.
  void Press();

  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return FALSE; }
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

  int m_nTextOffsetX = 2;
  int m_nTextOffsetY = 2;
  HFONT m_hFont;
  CRect m_rectButton{0, 0, 0, 0};
  COLORREF m_crText = 0;
  CTransparentBmp* m_pBmpUp = nullptr;
  CTransparentBmp* m_pBmpHover = nullptr;
  CTransparentBmp* m_pBmpDown = nullptr;
  CTransparentBmp* m_pBmpDisabled = nullptr;
  UINT m_nBmpUpID = 0;
  UINT m_nBmpHoverID = 0;
  UINT m_nBmpDownID = 0;
  BOOL m_bHover = FALSE;
  BOOL m_bCaptured = FALSE;
  BOOL m_bPressed = FALSE;
  BOOL m_bBacksTaken = FALSE;
  HRGN m_hRgnUp = nullptr;
  HRGN m_hRgnHover = nullptr;
  HRGN m_hRgnDown = nullptr;
  HRGN m_hRgnDisabled = nullptr;
  BOOL m_bUncovered = FALSE;
  BOOL m_bDisabledBitmap = FALSE;

 private:
  // Loads one picture into `image`, replacing the one it held, and returns its region.
  HRGN Load(CTransparentBmp*& image, UINT nId, COLORREF crKey, bool stretch);
  void Prepare(bool stretch);
  // The initialisations: the pictures at the window's size (stretch) or at their own.
  void LoadThree(UINT nUpId, UINT nHoverId, UINT nDownId, COLORREF crKey, COLORREF crText,
                 bool stretch);
  void LoadTwo(UINT nUpId, UINT nDownId, COLORREF crKey, COLORREF crText, bool stretch);
  void LoadOne(UINT nUpId, COLORREF crKey, bool stretch);
  // Reads the font's description, lets `change` edit it and makes a point font of it.
  template <typename Change>
  void Restyle(Change change);
};
