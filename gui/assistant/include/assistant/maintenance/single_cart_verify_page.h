// CSingleCartVerifcaionPage2: the verification wizard's page for a printer of one cartridge.
// It shows the product's default cartridge for the plain kinds the printer reports and a note
// by the carrier's state, and keeps Next grey while no usable cartridge is stated.
#pragma once

#include "assistant/maintenance/cart_slot_page.h"
#include "assistant/maintenance/ink_carrier.h"

class CSingleCartVerifcaionPage2 : public CCartSlotPage {
  DECLARE_DYNCREATE(CSingleCartVerifcaionPage2)
 public:
  CSingleCartVerifcaionPage2();
  ~CSingleCartVerifcaionPage2() override;

  // Next can be pressed only while a usable cartridge is stated.
  void UpdateNextButton();

  InkCarrier m_InkCarrier;

 protected:
  BOOL OnInitDialog() override;
  std::span<const CartName> OfferedTypes() const override;
  int NoSelectionID() const override;
  void ShowCartridgePicture(int nSlot, int nCartID) override;
  bool DefaultNew() const override;
  void AfterTypeChange() override { UpdateNextButton(); }

  void SetupCartridgeControls();

  afx_msg void OnNextbutton();
  DECLARE_MESSAGE_MAP()
};
