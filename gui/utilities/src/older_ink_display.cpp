// InkDisplay: binding the tanks by ink style and giving each its class and level.
#include "utilities/older_ink_display.h"

#include "utilities/ink_display.h"

IMPLEMENT_DYNAMIC(InkDisplay, CObject)

namespace {
constexpr DWORD kMissing = 0x20;
}

InkDisplay::InkDisplay() = default;

InkDisplay::~InkDisplay() = default;

int InkDisplay::CheckCartridgeID(DWORD id) {
  if (id == 0x50 || id == 0x52) return InkTank::kColour;
  if (id == 0x70) return InkTank::kPhoto;
  return InkTank::kBlack;
}

void InkDisplay::InitializeInkTanks(InkTank* pTank0, InkTank::BmpType set0, InkTank* pTank1,
                                    InkTank::BmpType set1, InkTank* pTank2, InkTank::BmpType set2,
                                    InkTank* pTank3, InkTank::BmpType set3) {
  InkTank* tanks[4] = {pTank0, pTank1, pTank2, pTank3};
  const InkTank::BmpType sets[4] = {set0, set1, set2, set3};
  for (int i = 0; i < 4; ++i) {
    m_pTanks[i] = tanks[i];
    if (tanks[i]) tanks[i]->SetBmpType(sets[i]);
  }
  auto hide = [this](int from) {
    for (int i = from; i < 4; ++i)
      if (m_pTanks[i] && ::IsWindow(m_pTanks[i]->m_hWnd)) m_pTanks[i]->ShowWindow(SW_HIDE);
  };
  const DWORD style = m_pInkInfo ? m_pInkInfo->InkStyle : 0;
  if (style == 1) {
    m_nTankCount = 4;
  } else if (style == 2 || style == 4) {
    m_nTankCount = 2;
    hide(2);
  } else {
    m_nTankCount = 1;
    hide(1);
  }
  DetermineInkDisplay();
}

void InkDisplay::InitializeInkTanks(InkTank* pTank0, InkTank::BmpType set0, InkTank* pTank1,
                                    InkTank::BmpType set1) {
  m_pTanks[0] = pTank0;
  m_pTanks[1] = pTank1;
  if (pTank0) pTank0->SetBmpType(set0);
  if (pTank1) pTank1->SetBmpType(set1);
  m_nTankCount = 2;
  DetermineInkDisplay();
}

void InkDisplay::InitializeInkTanks(InkTank* pTank, InkTank::BmpType set) {
  m_pTanks[0] = pTank;
  if (pTank) pTank->SetBmpType(set);
  m_nTankCount = 1;
  DetermineInkDisplay();
}

void InkDisplay::UpdateInkLevels(INKINFO* pInkInfo) {
  m_pInkInfo = pInkInfo;
  DetermineInkDisplay();
}

void InkDisplay::UpdateInkTank(InkTank::InkColor color, int nPercent, int nIndex) {
  if (nIndex < 0 || nIndex > 3 || !m_pTanks[nIndex]) return;
  m_pTanks[nIndex]->SetColor(color);
  m_pTanks[nIndex]->SetInkPercent(nPercent);
}

void InkDisplay::SetBmpType(InkTank::BmpType set) {
  for (int i = 0; i < m_nTankCount && i < 4; ++i)
    if (m_pTanks[i]) m_pTanks[i]->SetBmpType(set);
}

void InkDisplay::DetermineInkDisplay() {
  // Without a record there is nothing to show.
  if (!m_pInkInfo) return;
  const INKINFO& r = *m_pInkInfo;
  switch (m_nTankCount) {
    case 1:
      InitTank(0, CheckCartridgeID(r.iLogCartID1));
      break;
    case 2:
      InitTank(0, CheckCartridgeID(r.iLogCartID1));
      InitTank(1, CheckCartridgeID(r.iLogCartID2));
      break;
    case 4: {
      const LONG levels[4] = {r.iPhysCartID2 == kMissing ? -1 : r.InkPercent1, r.InkPercent2,
                              r.InkPercent3, r.InkPercent4};
      for (int i = 0; i < 4; ++i)
        if (m_pTanks[i]) {
          m_pTanks[i]->SetColor(static_cast<InkTank::InkColor>(i));
          m_pTanks[i]->SetInkPercent(levels[i]);
        }
      break;
    }
    default:
      break;
  }
}

void InkDisplay::InitTank(int nSlot, int nClass) {
  InkTank* tank = m_pTanks[nSlot];
  if (!tank || !m_pInkInfo) return;
  const INKINFO& r = *m_pInkInfo;
  int level = 0;
  switch (nClass) {
    case InkTank::kBlack:
      level = r.iPhysCartID2 == kMissing ? -1 : r.InkPercent1;
      break;
    case InkTank::kInk1:
      level = r.InkPercent2;
      break;
    case InkTank::kInk2:
      level = r.InkPercent3;
      break;
    case InkTank::kInk3:
      level = r.InkPercent4;
      break;
    case InkTank::kColour:
      level = r.iPhysCartID1 == kMissing
                  ? -1
                  : CGUIInkDisplay::CombinedLevel(r.InkPercent2, r.InkPercent3, r.InkPercent4);
      break;
    case InkTank::kPhoto:
      level = r.iPhysCartID2 == kMissing
                  ? -1
                  : CGUIInkDisplay::CombinedLevel(r.InkPercent5, r.InkPercent6, r.InkPercent7);
      break;
    default:
      return;
  }
  tank->SetColor(static_cast<InkTank::InkColor>(nClass));
  tank->SetInkPercent(level);
}
