// PopupWindow: owns the bubble (a PopupDialog made at its first show, in the normal or the
// large form), gives it the picture's shape, places it beside a control and shows or hides
// it; the product's "EnableBubbleHelp" decides whether showing it takes the activation.
#pragma once

#include "afxwin.h"
#include "utilities/popup_dialog.h"
#include "utilities/transparent_bmp.h"

class PopupWindow : public CObject {
  DECLARE_DYNAMIC(PopupWindow)
 public:
  static constexpr UINT kNormalTemplate = 5285;
  static constexpr UINT kLargeTemplate = 5354;

  PopupWindow() = default;
  ~PopupWindow() override;

  void SetResourceIds(UINT nId1, UINT nId2, UINT nId3);
  void SetMessage(CString strMessage);
  void SetTitle(CString strTitle);
  // Keeps the corner 10 left of and 6 above the rectangle's top-left corner.
  void SetPosition(RECT* pRect);
  int ShowWindow(int nShow, CWnd* pParent, int nLarge);
  void DestroyWindow();

  PopupDialog* GetDialog() const { return m_pDialog; }

 protected:
  PopupDialog* m_pDialog = nullptr;
  CTransparentBmp m_bmpShape;
  HRGN m_hRgnShape = nullptr;
  UINT m_nResourceID1 = 0;
  UINT m_nResourceID2 = 0;
  UINT m_nResourceID3 = 0;
  int m_nLeft = 0;
  int m_nTop = 0;
  int m_nRight = 0;
  int m_nBottom = 0;
  CString m_strMessage;
  CString m_strTitle;
};
