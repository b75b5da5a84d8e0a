// CAlignementPage1: the manual alignment wizard's first page. It explains the alignment,
// prints the alignment page and moves to the page for what was printed; Close ends the wizard.
#pragma once

#include "assistant/maintenance/align_intro.h"
#include "assistant/maintenance/qwa_page.h"

class CAlignementPage1 : public CQWAPage {
  DECLARE_DYNCREATE(CAlignementPage1)
 public:
  CAlignementPage1();

  CAlignIntro m_Intro;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnPrintButton();
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()
};
