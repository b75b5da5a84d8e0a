// What the alignment wizard's tests share: a machine with a settings variant, the wizard made
// as its openers make it, its pages by class name, a control's text, a press of a button, and
// the pages' pictures for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assistant/maintenance/align_wizard_sheet.h"
#include "maintenance_machine.h"

namespace align_testing {

namespace ui = platform::ui;
using maintenance_testing::MachineParts;
using maintenance_testing::MaintenanceHost;
using maintenance_testing::MaintenanceMachine;

inline MachineParts Settings(const std::string& variant) {
  MachineParts parts;
  parts.settings = variant;
  return parts;
}

// Presses a window's button as its click does, from the message loop.
inline void Press(HWND window, int id) {
  ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}

inline std::string Text(HWND window, int id) {
  char text[512] = {};
  ::GetDlgItemTextA(window, id, text, sizeof text);
  return text;
}

inline std::string String(UINT id) {
  CString text;
  text.LoadString(id);
  return std::string(text);
}

inline bool Visible(HWND window, int id) {
  HWND control = ::GetDlgItem(window, id);
  return control && (::GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The class names of the sheet's pages, in their order.
inline std::vector<std::string> PageClasses(CPropertySheet& sheet) {
  std::vector<std::string> names;
  for (int i = 0; i < sheet.GetPageCount(); ++i)
    names.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
  return names;
}

inline bool Traced(const std::string& text) {
  for (const std::string& line : MaintenanceMachine::Trace())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// How many pixels of that colour the page shows over a control's place.
inline int CountColour(HWND page, int id, COLORREF colour) {
  ::InvalidateRect(page, nullptr, TRUE);
  ::UpdateWindow(page);
  RECT place{};
  ::GetWindowRect(::GetDlgItem(page, id), &place);
  ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&place), 2);
  HDC dc = ::GetDC(page);
  int count = 0;
  for (int y = place.top; y < place.bottom; ++y)
    for (int x = place.left; x < place.right; ++x) count += ::GetPixel(dc, x, y) == colour;
  ::ReleaseDC(page, dc);
  return count;
}

// Saves the window's picture beside the frame's, as "align_<name>.png".
inline void SavePicture(HWND window, const std::string& name) {
  std::filesystem::create_directories(QVX_FRAME_PICTURES);
  ui::RunUntilIdle();
  ::InvalidateRect(window, nullptr, TRUE);
  ::UpdateWindow(window);
  EXPECT_TRUE(ui::SaveWindowPicture(
      window, std::filesystem::path(QVX_FRAME_PICTURES) / ("align_" + name + ".png")))
      << name;
}

class AlignTest : public ::testing::Test {
 protected:
  explicit AlignTest(const MachineParts& parts = {}) : machine_(parts) {
    ui::SetStallLimit(std::chrono::milliseconds(3000));
  }
  ~AlignTest() override {
    sheet_.reset();
    if (ui::Stalled()) ui::RunUntilIdle();
    ui::SetStallLimit(std::chrono::milliseconds(0));
    AfxDeleteTempMaps();
  }
  MaintenanceHost& host() { return machine_.host(); }

  void SetCarts(DWORD ink_style, DWORD id1, DWORD id2) {
    host().m_InkInfo.InkStyle = ink_style;
    host().m_InkInfo.iLogCartID1 = id1;
    host().m_InkInfo.iLogCartID2 = id2;
  }
  // The wizard as the alignment topic opens it: modeless, shown, held by the window.
  CAlignWizardSheet& OpenModeless() {
    sheet_.reset(new CAlignWizardSheet(nullptr));
    host().m_pAlignWizard = sheet_.get();
    sheet_->NoTabs();
    sheet_->m_nWizardFlag = 0;
    EXPECT_TRUE(sheet_->Create(nullptr, WS_VISIBLE));
    ui::RunUntilIdle();
    return *sheet_;
  }
  // The wizard as the ink pages run it: modal; `during` runs once it is idle.
  int RunModal(const std::function<void(CAlignWizardSheet&)>& during) {
    sheet_.reset(new CAlignWizardSheet(nullptr));
    sheet_->NoTabs();
    CAlignWizardSheet& sheet = *sheet_;
    ui::WhenIdle([&] { during(sheet); });
    return static_cast<int>(sheet.DoModal());
  }
  HWND Page(CAlignWizardSheet& sheet) {
    CPropertyPage* page = sheet.GetActivePage();
    return page ? page->m_hWnd : nullptr;
  }

  MaintenanceMachine machine_;
  std::unique_ptr<CAlignWizardSheet> sheet_;
};

}  // namespace align_testing
