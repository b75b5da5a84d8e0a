// The four ink tanks of the status window's templates, bound and laid out over an ink record by
// the dialogs that show them.
#pragma once

#include "afxwin.h"
#include "status/resource_ids.h"
#include "utilities/ink_display.h"

namespace ink_tanks {

// The tanks' control ids, in the order the ink display takes them.
inline constexpr int kTankControls[4] = {IDC_TANK_1, IDC_TANK_2, IDC_TANK_3, IDC_TANK_4};

// Binds the tanks the template has; a missing one stays without a window.
inline void BindTanks(CDialog& dialog, CDataExchange* pDX, CGUIInkTank (&tanks)[4]) {
  for (int i = 0; i < 4; ++i)
    if (::GetDlgItem(dialog.m_hWnd, kTankControls[i])) DDX_Control(pDX, kTankControls[i], tanks[i]);
}

// The display over `ink` (its pictures from the resource chain) with every tank of bitmap set 1.
inline void InitializeTanks(CGUIInkDisplay& display, INKINFO* ink, CGUIInkTank (&tanks)[4]) {
  display.SetInkInfo(ink, nullptr);
  auto tank = [&tanks](int i) { return tanks[i].m_hWnd ? &tanks[i] : nullptr; };
  display.InitializeInkTanks(tank(0), CGUIInkTank::BMP_SET1, tank(1), CGUIInkTank::BMP_SET1,
                             tank(2), CGUIInkTank::BMP_SET1, tank(3), CGUIInkTank::BMP_SET1);
}

}  // namespace ink_tanks
