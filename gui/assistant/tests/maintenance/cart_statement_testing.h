// What the tests of the cartridge statement pages share: a list chosen as the user chooses it,
// the record the host was handed with CBInstallCarts, and the ink level a gauge shows.
#pragma once

#include <cstring>
#include <string>

#include "afxwin.h"
#include "maintenance_machine.h"
#include "utilities/ink_display.h"

namespace cart_statement_testing {

namespace ui = platform::ui;

// Chooses an entry of a list, with the selection notice the list sends its parent.
inline void Choose(CComboBox& list, int nEntry) {
  list.SetCurSel(nEntry);
  ::SendMessageA(::GetParent(list.m_hWnd), WM_COMMAND,
                 MAKEWPARAM(list.GetDlgCtrlID(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list.m_hWnd));
  ui::RunUntilIdle();
}

inline void ChooseText(CComboBox& list, const std::string& text) {
  const int entry = list.FindStringExact(-1, text.c_str());
  ASSERT_NE(entry, CB_ERR) << text;
  Choose(list, entry);
}

inline std::string Selected(CComboBox& list) {
  CString text;
  if (list.GetCurSel() != CB_ERR) list.GetLBText(list.GetCurSel(), text);
  return std::string(text);
}

inline bool Disabled(CWnd& control) {
  return (control.GetStyle() & WS_DISABLED) != 0;
}

// The INKINFO record the last CBInstallCarts carried.
inline bool SentRecord(maintenance_testing::MaintenanceHost& host, INKINFO* record) {
  for (auto it = host.m_Calls.rbegin(); it != host.m_Calls.rend(); ++it) {
    if (it->code != CBInstallCarts) continue;
    if (it->bytes.size() < sizeof(INKINFO)) return false;
    std::memcpy(record, it->bytes.data(), sizeof(INKINFO));
    return true;
  }
  return false;
}

// The level a gauge was last given.
struct TankLevelReader : CGUIInkTank {
  static int Of(const CGUIInkTank& tank) {
    constexpr int CGUIInkTank::*level = &TankLevelReader::m_iInkPercent;
    return tank.*level;
  }
};

}  // namespace cart_statement_testing
