// CCleanAndTestWizardSheet: the cleaning and test wizard. Its first page prints the cleaning
// page for the installed cartridges; the second shows the picture of those cartridges and
// offers one more cleaning, which the third follows.
#pragma once

#include "assistant/maintenance/ink_carrier.h"
#include "assistant/maintenance/qwa_page.h"
#include "assistant/maintenance/qwa_wizard_sheet.h"
#include "utilities/palette256.h"

// The cleaning file, usage items and picture of a carrier state.
struct CleaningChoice {
  // The string setting that names the cleaning file; null: "dummyfile.out" is sent.
  const char* file_setting = nullptr;
  // The usage items, in their order; 0 ends the list.
  WORD items[2] = {0, 0};
  // The picture of pages 2 and 3.
  UINT picture = 0;
};
CleaningChoice CleaningChoiceFor(int nCarrierState, DWORD dwInkStyle);

// What the three pages share: their heading, buttons, pictures and the cleaning itself.
class CCleanAndTestPageBase : public CQWAPage {
 public:
  explicit CCleanAndTestPageBase(UINT nIDTemplate);
  ~CCleanAndTestPageBase() override;

  InkCarrier m_InkCarrier;
  CTransStaticBmp m_Picture;
  CTransStaticBmp m_SidePicture;
  transbkstatic m_Heading;
  transbkstatic m_Steps[5];

 protected:
  // The frame's readiness check, which also takes the ink record of the fresh status into the
  // window's copy so that the cartridges are classified as the printer reports them now.
  int IsPrinterReadyForCleaning();
  // Classifies the carrier, sends its cleaning file and records its usage items.
  void SendCleaningPage();
  // A modal sheet's index, or the page moves to it when the page is in a wizard sheet.
  void ShowPage(int nIndex);
  // Sets up a heading, bold, in the cleaning pages' size.
  static void InitHeading(transbkstatic& heading);
  // The instruction lines of pages 2 and 3, with the third line given.
  void InitSteps(UINT nThirdText);
  void InitPicture(UINT nPicture);
  static void InitButton(CGUIButton& button, UINT nTextId);
};

class CCleanAndTestCartPage1 : public CCleanAndTestPageBase {
  DECLARE_DYNCREATE(CCleanAndTestCartPage1)
 public:
  CCleanAndTestCartPage1();
  ~CCleanAndTestCartPage1() override;

  CGUIButton m_PrintButton;
  CGUIButton m_CancelButton;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Text3;
  transbkstatic m_Note;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnPrint();
  afx_msg void OnCancelCleaning();
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()
};

class CCleanAndTestCartPage2 : public CCleanAndTestPageBase {
  DECLARE_DYNCREATE(CCleanAndTestCartPage2)
 public:
  CCleanAndTestCartPage2();
  ~CCleanAndTestCartPage2() override;

  CGUIButton m_FinishButton;
  CGUIButton m_AgainButton;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnCleanAgain();
  afx_msg void OnFinish();
  DECLARE_MESSAGE_MAP()
};

class CCleanAndTestCartPage3 : public CCleanAndTestPageBase {
  DECLARE_DYNCREATE(CCleanAndTestCartPage3)
 public:
  CCleanAndTestCartPage3();
  ~CCleanAndTestCartPage3() override;

  CGUIButton m_FinishButton;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnFinish();
  DECLARE_MESSAGE_MAP()
};

class CCleanAndTestWizardSheet : public CQWAWizardSheet {
 public:
  explicit CCleanAndTestWizardSheet(CWnd* pParentWnd = nullptr);
  ~CCleanAndTestWizardSheet() override;

  CCleanAndTestCartPage1* m_pPage1 = nullptr;
  CCleanAndTestCartPage2* m_pPage2 = nullptr;
  CCleanAndTestCartPage3* m_pPage3 = nullptr;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override { CWizardSheet::DoDataExchange(pDX); }
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

  CPalette256 m_Palette;
  bool m_bTopmostPending = false;
};
