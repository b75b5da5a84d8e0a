// PopupDialog: the bubble of bubble help, a dialog whose background is a bubble picture and
// whose title and message are transparent texts (controls 5247, 5248 and 5349).
#pragma once

#include "afxwin.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class PopupDialog : public CDialog {
  DECLARE_DYNAMIC(PopupDialog)
 public:
  static constexpr UINT kTitleId = 5247;
  static constexpr UINT kMessageId = 5248;
  static constexpr UINT kBackgroundId = 5349;
  static constexpr UINT kNormalBubble = 5323;
  static constexpr UINT kLargeBubble = 5324;

  explicit PopupDialog(CWnd* pParent = nullptr);
  ~PopupDialog() override;

  // The template id must be given before the window is created.
  void SetResourceIds(UINT nTemplateId, UINT nId2, UINT nId3);
  void SetLarge(BOOL bLarge) { m_bLarge = bLarge; }
  void SetTitle(CString strTitle);
  void SetMessage(CString strMessage);
  BOOL OnInitDialog() override;
  // Draws the bubble picture; the message map's WM_ERASEBKGND handler calls it.
  virtual BOOL OnEraseBkgnd(CDC* pDC);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()

  transbkstatic m_title;
  transbkstatic m_message;
  CTransStaticBmp m_background;
  UINT m_nTemplateID = 0;
  UINT m_nResourceID2 = 0;
  BOOL m_bLarge = FALSE;
  UINT m_nResourceID3 = 0;
};
