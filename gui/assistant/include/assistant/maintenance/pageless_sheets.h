// CCartWizardSheet and CInkWizardSheet: the cartridge and ink sheets of ink-tank printers,
// wizard frames with their own palette and caption and no page; and CJobCancelledDlg, the
// notice that a waiting print job was cancelled.
#pragma once

#include "afxwin.h"
#include "assistant/maintenance/qwa_frame.h"
#include "utilities/palette256.h"
#include "utilities/wizard_sheet.h"

// What the two page-less sheets share: the palette messages, the white brush and the caption.
class CPagelessSheet : public CWizardSheet {
 public:
  CPagelessSheet(UINT nCaptionId, CWnd* pParentWnd);
  ~CPagelessSheet() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override { CWizardSheet::DoDataExchange(pDX); }
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnSysColorChange() {}
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnQueryNewPalette();
  DECLARE_MESSAGE_MAP()

  CPalette256 m_Palette;
  UINT m_nCaptionId;
};

class CCartWizardSheet : public CPagelessSheet {
 public:
  explicit CCartWizardSheet(CWnd* pParentWnd = nullptr);
  ~CCartWizardSheet() override;
};

class CInkWizardSheet : public CPagelessSheet {
 public:
  explicit CInkWizardSheet(CWnd* pParentWnd = nullptr);
  ~CInkWizardSheet() override;
};

class CJobCancelledDlg : public CDialog {
 public:
  explicit CJobCancelledDlg(CWnd* pParentWnd = nullptr);
  ~CJobCancelledDlg() override;

  // Shows the notice modally and clears the assistant window's cancelled-job flag.
  static void ShowNotice();

  COwnButton m_CloseButton;
  CTransStaticBmp m_TopPicture;
  CTransStaticBmp m_Picture;
  transbkstatic m_Heading;
  transbkstatic m_Text;
  transbkstatic m_SecondText;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg void OnSysColorChange() {}
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnQueryNewPalette();
  afx_msg void OnCloseButton();
  DECLARE_MESSAGE_MAP()

  CQWAFrame m_Frame{*this};
};
