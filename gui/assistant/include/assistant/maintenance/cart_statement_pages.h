// The pages of the cartridge verification wizard on which the user states the installed
// cartridges: the two-cartridge page, the colour-sort page and the one-cartridge page. For now
// each is its template on the page frame.
#pragma once

#include "assistant/maintenance/qwa_page.h"

class CCartVerificationPage2 : public CQWAPage {
  DECLARE_DYNCREATE(CCartVerificationPage2)
 public:
  CCartVerificationPage2();

  // Opens the list of the cartridge a topic asked about (10 to 13); the page has none yet.
  void DropDownCombo(int nWhich);

 protected:
  BOOL OnInitDialog() override;
};

class CColorSortVerifcaionPage2 : public CQWAPage {
  DECLARE_DYNCREATE(CColorSortVerifcaionPage2)
 public:
  CColorSortVerifcaionPage2();

 protected:
  BOOL OnInitDialog() override;
};

class CSingleCartVerifcaionPage2 : public CQWAPage {
  DECLARE_DYNCREATE(CSingleCartVerifcaionPage2)
 public:
  CSingleCartVerifcaionPage2();

 protected:
  BOOL OnInitDialog() override;
};
