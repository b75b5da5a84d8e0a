// InsetWind: a static drawn as a coloured band with a sunken edge and a white caption; given a
// message, it shows the bubble beside itself while it is highlighted or the pointer is over
// its border.
#pragma once

#include "afxwin.h"
#include "utilities/gui_font.h"
#include "utilities/popup_window.h"

class InsetWind : public CStatic {
  DECLARE_DYNAMIC(InsetWind)
 public:
  InsetWind() = default;
  ~InsetWind() override = default;

  void Initialize(CString strCaption, CString strTitle, CString strMessage);
  void Initialize(CString strCaption);
  void SetResourceIds(UINT nId1, UINT nId2, UINT nId3);
  void Highlight();
  void UnHighlight();
  void GrabMouse() { SetCapture(); }

  BOOL IsLarge() const { return m_bLarge; }
  BOOL IsInside() const { return m_bInside; }
  BOOL IsNormal() const { return m_bNormal; }
  PopupWindow& Bubble() { return m_bubble; }

 protected:
  // Outside the message map: a class built on this one routes the mouse to them.
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  BOOL HitTest(CPoint point);
  CRect Area();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

  BOOL m_bNormal = TRUE;
  BOOL m_bInside = FALSE;
  BOOL m_bLarge = FALSE;
  CString m_strMessage;
  CString m_strCaption;
  BOOL m_bHasBubble = FALSE;
  CGUIFont m_font;
  PopupWindow m_bubble;
};
