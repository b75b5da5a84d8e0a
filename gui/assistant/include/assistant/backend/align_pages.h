// The alignment pages of the install back-end: the user reads numbers off the printed
// alignment sheet into two-character boxes, and Next writes them into the assistant's alignment
// record, sends it and moves the wizard on. CBackendAlignPage holds what the five pages share;
// each page gives its boxes, its picture and where its values go.
#pragma once

#include <vector>

#include "assistant/backend/backend_page.h"
#include "assistant/resource_ids.h"
#include "utilities/status_records.h"
#include "utilities/trans_static_bmp.h"
#include "utilities/wizard_sheet.h"

class CBackendAlignPage : public CBackendPage {
  DECLARE_DYNAMIC(CBackendAlignPage)
 public:
  // One number box: its control and spin, its range and default.
  struct Box {
    int nBox;
    int nSpin;
    int nMin;
    int nMax;
    int nDefault;
  };

  CBackendAlignPage(UINT nIDTemplate, std::vector<Box> boxes);
  ~CBackendAlignPage() override;

  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  int CheckPrinterReady();
  // Corrects the box at `nPosition` and every box after it.
  void ValidateEdit(int nPosition);

  int m_bVaroStyle = 0;
  int m_nValues[5] = {};
  std::vector<Box> m_Boxes;

  CBackendButton m_NextButton;
  CBackendButton m_CancelButton;
  CBackendButton m_BackButton;
  CGUIButton m_HelpButton;
  CTransStaticBmp m_Picture;
  CTransStaticBmp m_BannerSide;
  CTransStaticBmp m_BannerTop;
  CTransStaticBmp m_BannerLogo;
  CTransStaticBmp m_BannerCart;
  transbkstatic m_Steps[5];
  transbkstatic m_Title;
  transbkstatic m_TextRead;
  transbkstatic m_TextType;
  transbkstatic m_TextHelp;
  transbkstatic m_TextNote;
  CEdit m_BoxEdits[5];

 protected:
  // The page's own look and values.
  virtual UINT PictureId() = 0;
  // The values into the alignment record (and what else the page changes there).
  virtual void StoreValues(ALIGNINFO& align) = 0;
  // Whether the values may be sent.
  virtual bool ValuesInRange();
  // The Hebrew and Arabic test by the language table's names (two-cartridge pages), or by the
  // names themselves.
  virtual bool RightToLeft() { return RightToLeftLanguage(); }
  virtual bool HasHelp() { return true; }
  // Whether the Cancel button's disabling also needs the language page.
  virtual bool CancelNeedsLanguagePage() { return true; }
  // Whether Next's caption takes the height string.
  virtual bool NextTextSized();
  // After the record was sent (the one-cartridge page closes the session).
  virtual void AfterSend() {}
  // Moves the wizard on after the record was sent.
  virtual void MoveOn();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg void OnNextButton();
  afx_msg void OnBackButton();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()

  CWizardSheet* Wizard() const;
  // The box values from the record's fields; a field above its box's range takes the default.
  void TakeInitial(const std::vector<DWORD>& fields);
  static ALIGNINFO* Alignment();
};

class CInstallBackendCartPage2 : public CBackendAlignPage {
  DECLARE_DYNCREATE(CInstallBackendCartPage2)
 public:
  CInstallBackendCartPage2();

 protected:
  UINT PictureId() override;
  void StoreValues(ALIGNINFO& align) override;
  bool RightToLeft() override;
  bool CancelNeedsLanguagePage() override { return false; }
};

class CInstallBackendPage2 : public CBackendAlignPage {
  DECLARE_DYNCREATE(CInstallBackendPage2)
 public:
  CInstallBackendPage2();

 protected:
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;
  UINT PictureId() override;
  void StoreValues(ALIGNINFO& align) override;
  bool ValuesInRange() override { return true; }
  bool RightToLeft() override;
  bool HasHelp() override { return false; }
};

class CInstallBackendPhotoCartPage2 : public CBackendAlignPage {
  DECLARE_DYNCREATE(CInstallBackendPhotoCartPage2)
 public:
  CInstallBackendPhotoCartPage2();

 protected:
  UINT PictureId() override;
  void StoreValues(ALIGNINFO& align) override;
  bool NextTextSized() override;
};

class CInstallBackendSingleCartPage2 : public CBackendAlignPage {
  DECLARE_DYNCREATE(CInstallBackendSingleCartPage2)
 public:
  CInstallBackendSingleCartPage2();

 protected:
  BOOL OnInitDialog() override;
  UINT PictureId() override;
  void StoreValues(ALIGNINFO& align) override;
  bool ValuesInRange() override;
  void AfterSend() override;

 private:
  static bool TwoCartridgeStyle();
};

class CInstallBackendScanCartPage2 : public CBackendAlignPage {
  DECLARE_DYNCREATE(CInstallBackendScanCartPage2)
 public:
  CInstallBackendScanCartPage2();

  transbkstatic m_ScanTexts[3];

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  UINT PictureId() override { return IDB_BACKEND_SHEET_SCAN; }
  void StoreValues(ALIGNINFO&) override {}
  bool NextTextSized() override;
  bool CancelNeedsLanguagePage() override { return false; }
  void MoveOn() override;
  afx_msg void OnNextButton();
  afx_msg void OnBackButton();
  DECLARE_MESSAGE_MAP()
};
