// CQWAInkCartridgePage: page 3 for printers with cartridges: the ink levels and the cartridges'
// upkeep (install, test page, align, clean, rollers, supplies, print option flags), each
// behind a check that the printer can take the job now.
#pragma once

#include "assistant/pages/tab_page.h"
#include "utilities/gui_link.h"
#include "utilities/gui_url_link.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class CPrinterStateDlg;

class CQWAInkCartridgePage : public CQWATabPage {
  DECLARE_DYNCREATE(CQWAInkCartridgePage)
 public:
  CQWAInkCartridgePage();
  ~CQWAInkCartridgePage() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

  // The commands, also run by the window's topics.
  afx_msg void OnInstallCartridges();
  afx_msg void OnPrintTestPage();
  afx_msg void OnAlignCartridges();
  afx_msg void OnCleanPrintheads();
  afx_msg void OnPrintOptionFlags();
  afx_msg void OnCleanRollers();
  afx_msg void OnInkHelp();
  afx_msg void OnOrderSupplies();
  afx_msg void OnSuppliesLink();

  // 1 when the printer can take a maintenance job; 0 after the user was told why not (nothing
  // is told on network ports).
  int CanStartMaintenance();
  int CheckPrinterBeforeWizard();

  transbkstatic m_LinkCaption;
  transbkstatic m_Title;
  transbkstatic m_Text6196;
  transbkstatic m_Text6197;
  CGUIUrlLink m_SuppliesLink;
  CGUIWizardLink m_InstallLink;
  CGUIWizardLink m_TestPageLink;
  CGUIWizardLink m_AlignLink;
  CGUIWizardLink m_CleanLink;
  CGUIWizardLink m_PrintOptionsLink;
  CGUIWizardLink m_RollersLink;
  CGUIHelpLink m_HelpLink;
  CGUIHelpLink m_OrderLink;
  CTransStaticBmp m_Picture6013;
  CTransStaticBmp m_Picture6161;
  // The printer-state dialog while a check runs.
  CPrinterStateDlg* m_pPrinterStateDlg = nullptr;
  // 1 only while the install command runs: printer state 7 then lets it go on.
  int m_bStatus7Allowed = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitPageControls() override;
  void DrawPage(CDC* pDC) override;
  void DrawNavigationButtons(CDC* pDC);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  // Runs one printer-state check (status or connection) with a dialog of its own.
  int RunStateCheck(bool connection);
};
