// CQWAInkTanksPage: page 3 for printers with four separate ink tanks: the ink levels, their
// upkeep (install, test page, align, clean, ink wizard), help, supplies and the software link.
// No navigation buttons; its keys may switch pages.
#pragma once

#include "assistant/pages/tab_page.h"
#include "utilities/gui_link.h"
#include "utilities/gui_url_link.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class CQWAInkTanksPage : public CQWATabPage {
  DECLARE_DYNCREATE(CQWAInkTanksPage)
 public:
  CQWAInkTanksPage();
  ~CQWAInkTanksPage() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The commands, also run by the window's topics.
  afx_msg void OnInstallCartridges();
  afx_msg void OnPrintTestPage();
  afx_msg void OnAlignCartridges();
  afx_msg void OnCleanPrintheads();
  afx_msg void OnInkWizard();
  afx_msg void OnInkHelp();
  afx_msg void OnOrderSupplies();
  afx_msg void OnSoftwareLink();

  // 1 when the printer is ready for a job; 0 after a message said it is busy.
  int CheckPrinterReady();

  transbkstatic m_LinkCaption;
  transbkstatic m_Title;
  CGUIUrlLink m_SoftwareLink;
  CGUIWizardLink m_InstallLink;
  CGUIWizardLink m_TestPageLink;
  CGUIWizardLink m_AlignLink;
  CGUIWizardLink m_CleanLink;
  CGUIWizardLink m_InkWizardLink;
  CGUIHelpLink m_HelpLink;
  CGUIHelpLink m_SuppliesLink;
  CTransStaticBmp m_Picture6013;
  // The pictures 6014, 6048, 6049, 6029, 6031 and 6032.
  CTransStaticBmp m_Pictures[6];

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitPageControls() override;
  void DrawPage(CDC* pDC) override;
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  DECLARE_MESSAGE_MAP()

 private:
  // The wizard commands' gate: not on a network or unconnected port, and the printer ready.
  bool MayStartWizard();
};
