// What the tests of the cartridge statement pages share: the machine and wizard fixture, a list
// chosen as the user chooses it, the record the host was handed with CBInstallCarts, and the ink
// level a gauge shows.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afxwin.h"
#include "align_testing.h"
#include "assistant/maintenance/cart_verification_sheet.h"
#include "maintenance_machine.h"
#include "utilities/ink_display.h"

namespace cart_statement_testing {

namespace ui = platform::ui;

// The ink level the pages state for a cartridge just installed.
inline constexpr LONG kNewInk = 376608;

inline maintenance_testing::MachineParts Parts(const char* settings,
                                               const char* resources = "zarnlres") {
  maintenance_testing::MachineParts parts;
  parts.settings = settings;
  parts.resources = resources;
  return parts;
}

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

// A machine whose first cartridge is a colour one (levels 60 and 50) and the statement wizard
// a test opens on it; the wizard is closed and the stall limit lifted after each test.
class StatementPageTest : public ::testing::Test {
 protected:
  explicit StatementPageTest(const maintenance_testing::MachineParts& parts) : machine_(parts) {
    ui::SetStallLimit(std::chrono::milliseconds(3000));
    INKINFO& ink = host().m_InkInfo;
    ink.iLogCartID1 = ink.iPhysCartID1 = 0x50;
    ink.InkPercent1 = 60;
    ink.InkPercent2 = ink.InkPercent3 = ink.InkPercent4 = 50;
  }
  ~StatementPageTest() override {
    if (IsOpen()) sheet_->DestroyWindow();
    sheet_.reset();
    host().m_pCartVerifySheet = nullptr;
    if (ui::Stalled()) ui::RunUntilIdle();
    ui::SetStallLimit(std::chrono::milliseconds(0));
    AfxDeleteTempMaps();
  }
  maintenance_testing::MaintenanceHost& host() { return machine_.host(); }
  INKINFO& ink() { return host().m_InkInfo; }
  bool IsOpen() const { return sheet_ && sheet_->m_hWnd && ::IsWindow(sheet_->m_hWnd); }
  bool SentRecord(INKINFO* record) { return cart_statement_testing::SentRecord(host(), record); }

  // A new wizard of the mode, modeless and without tabs, made the host's verification sheet.
  CCartVerificationSheet& NewSheet(int nMode) {
    sheet_ = std::make_unique<CCartVerificationSheet>(nMode);
    sheet_->NoTabs();
    sheet_->m_nWizardFlag = 0;
    host().m_pCartVerifySheet = sheet_.get();
    return *sheet_;
  }
  void ShowSheet() {
    EXPECT_TRUE(sheet_->Create(nullptr, WS_VISIBLE));
    ui::RunUntilIdle();
  }
  // A paint pass settles what the page shows and hides.
  void PaintSheet() {
    ::RedrawWindow(sheet_->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    ui::RunUntilIdle();
  }
  // Closes the alignment wizard and the job-cancelled notice when they come up while the wizard
  // is open, telling `aligned` and `noticed` first.
  void WatchModalWindows(std::function<void()> aligned, std::function<void()> noticed) {
    watch_ = [this, aligned, noticed] {
      HWND active = ::GetActiveWindow();
      CWnd* window = CWnd::FromHandlePermanent(active);
      if (auto* align = dynamic_cast<CAlignWizardSheet*>(window)) {
        aligned();
        calls_at_alignment_ = host().Codes();
        align_testing::Press(align->GetActivePage()->m_hWnd, IDC_CLOSE);
      } else if (active && (!sheet_ || active != sheet_->m_hWnd) &&
                 !dynamic_cast<CWizardSheet*>(window) && active != host().m_hWnd) {
        noticed();
        ::SetFocus(::GetDlgItem(active, IDC_NOTICE_CLOSE));
        ui::PressKey(VK_RETURN);
      }
      // The watch ends with the wizard.
      if (IsOpen()) ui::WhenIdle(watch_);
    };
    ui::WhenIdle(watch_);
  }

  maintenance_testing::MaintenanceMachine machine_;
  std::unique_ptr<CCartVerificationSheet> sheet_;
  std::function<void()> watch_;
  std::vector<int> calls_at_alignment_;
};

}  // namespace cart_statement_testing
