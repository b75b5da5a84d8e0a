// CColorSortVerifcaionPage2: the verification wizard's page of the colour sort, for a printer
// whose one slot takes a black or a colour cartridge. Next hands the stated cartridge to the
// host, refuses one of the kind the topic did not expect, aligns a new one and ends the wizard.
#pragma once

#include "assistant/maintenance/cart_slot_page.h"

class CColorSortVerifcaionPage2 : public CCartSlotPage {
  DECLARE_DYNCREATE(CColorSortVerifcaionPage2)
 public:
  CColorSortVerifcaionPage2();
  ~CColorSortVerifcaionPage2() override;

 protected:
  BOOL OnInitDialog() override;
  std::span<const CartName> OfferedTypes() const override;
  int NoSelectionID() const override;
  void ShowCartridgePicture(int nSlot, int nCartID) override;

  void SetupCartridgeControls();

  afx_msg void OnNextbutton();
  DECLARE_MESSAGE_MAP()
};
