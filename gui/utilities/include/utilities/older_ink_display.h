// InkDisplay: the earlier model of the ink display, binding one, two or four tanks and giving
// each its cartridge class and level from the ink record.
#pragma once

#include "afxwin.h"
#include "utilities/older_ink_tank.h"
#include "utilities/status_records.h"

class InkDisplay : public CObject {
  DECLARE_DYNAMIC(InkDisplay)
 public:
  InkDisplay();
  ~InkDisplay() override;

  void SetInkInfo(INKINFO* pInkInfo) { m_pInkInfo = pInkInfo; }
  void InitializeInkTanks(InkTank* pTank0, InkTank::BmpType set0, InkTank* pTank1,
                          InkTank::BmpType set1, InkTank* pTank2, InkTank::BmpType set2,
                          InkTank* pTank3, InkTank::BmpType set3);
  void InitializeInkTanks(InkTank* pTank0, InkTank::BmpType set0, InkTank* pTank1,
                          InkTank::BmpType set1);
  void InitializeInkTanks(InkTank* pTank, InkTank::BmpType set);
  void UpdateInkLevels(INKINFO* pInkInfo);
  void UpdateInkTank(InkTank::InkColor color, int nPercent, int nIndex);
  void SetBmpType(InkTank::BmpType set);

 protected:
  InkTank* m_pTanks[4] = {};
  INKINFO* m_pInkInfo = nullptr;
  int m_nTankCount = 0;

 private:
  // Missing and unknown cartridges are black here.
  static int CheckCartridgeID(DWORD id);
  void DetermineInkDisplay();
  void InitTank(int nSlot, int nClass);
};
