// CCartVerificationPage2: the verification wizard's page for a printer of two cartridges, on
// which the user states the type of each cartridge and whether it is new. Next hands the
// statement to the host, aligns new cartridges where asked and ends the wizard.
#pragma once

#include "assistant/maintenance/ink_carrier.h"
#include "assistant/maintenance/qwa_page.h"
#include "utilities/ink_display.h"
#include "utilities/qvx_combo_box.h"

class CCartVerificationPage2 : public CQWAPage {
  DECLARE_DYNCREATE(CCartVerificationPage2)
 public:
  // The slot argument of the operations: kSlotCart1 is the left (colour) cartridge in carrier
  // position 0, kSlotCart2 the right one in position 1.
  enum Slot { kSlotCart2 = 1, kSlotCart1 = 2 };
  // What InitializeCartString does with the offered types.
  enum Action { kCount = 1, kFill = 2, kLabel = 3 };

  CCartVerificationPage2();
  ~CCartVerificationPage2() override;

  // Gives one list the focus and opens it: 10 the left type list, 11 the left old/new list,
  // 12 the right type list, 13 the right old/new list; any other code does nothing.
  void DropDownCombo(int nCode);

  void SetupCartridgeControls();
  void SetupCartridgeSlot(int nSlot, int nCartID);
  void ShowCartridgePicture(int nSlot, int nCartID);
  // Walks the slot's offered types: counts them, fills the type list (selecting the id's
  // entry) or sets the fallback text; the number of offered types.
  int InitializeCartString(int nSlot, int nCartID, int nAction);
  void InitalizeOldNewComboDefaults(int nSlot);
  // The id the slot's type list states; 0x20 without a selection or a match.
  int GetChosenCartID(int nSlot);
  // Sets the Next button's look from the statement; 1.
  int TestCartComboValidity();

  CQvxComboBox m_CartTypeCombo2;
  CQvxComboBox m_CartTypeCombo1;
  CQvxComboBox m_OldNewCombo2;
  CQvxComboBox m_OldNewCombo1;
  CGUIButton m_NextButton;
  CTransStaticBmp m_TopPicture;
  CTransStaticBmp m_NewCartPicture;
  CTransStaticBmp m_PromptMarker1;
  CTransStaticBmp m_PromptMarker2;
  CTransStaticBmp m_PromptPictureB;
  CTransStaticBmp m_PromptPictureA;
  CTransStaticBmp m_CartPicture2;
  CTransStaticBmp m_CartPicture1;
  transbkstatic m_NewCartNote;
  transbkstatic m_Title;
  transbkstatic m_Continuation;
  transbkstatic m_Prompt2;
  transbkstatic m_Prompt1;
  transbkstatic m_OldNewLabel2;
  transbkstatic m_OldNewLabel1;
  transbkstatic m_Fallback1;
  transbkstatic m_Fallback2;
  BYTE m_bShowPrompt2 = 0;
  BYTE m_bShowPrompt1 = 0;
  BYTE m_bShowCartPicture1 = 0;
  BYTE m_bShowCartPicture2 = 0;
  BYTE m_bInkTankActive1 = 0;
  BYTE m_bInkTankActive2 = 0;
  BYTE m_bShowTypeList2 = 0;
  BYTE m_bShowTypeList1 = 0;
  int m_iStatusPhysCartID1 = 0;
  int m_iStatusPhysCartID2 = 0;
  CGUIInkDisplay m_InkDisplay1;
  CGUIInkDisplay m_InkDisplay2;
  CGUIInkTank m_InkTank1;
  CGUIInkTank m_InkTank2;
  InkCarrier m_InkCarrier;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnNextbutton();
  afx_msg void OnOldNewSelChange1();
  afx_msg void OnOldNewSelChange2();
  afx_msg void OnCartTypeSelChange1();
  afx_msg void OnCartTypeSelChange2();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

 private:
  void DrawState(CDC* pDC);
  // The new-cartridge note, picture and Next text, from the old/new lists.
  void ShowNewCartState();
  void SetPrompts(const bool reasons[2][4]);
  void OnOldNewSelChange(int nSlot);
  void OnCartTypeSelChange(int nSlot);
  bool NewStated() const;
};
