// What the tests of the cleaning, calibration, roller, notice and supplies windows share: a
// machine whose settings variant a test names, pressing a control, a control's text, the
// picture a picture control carries, the strings of the resource DLL and the windows' pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "afxwin.h"
#include "maintenance_machine.h"
#include "utilities/trans_static_bmp.h"

namespace maintenance_testing {

namespace ui = platform::ui;

// Sends a control's click to its window, as the control's notification does.
inline void Click(HWND window, int id) {
  ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}

inline std::string ControlText(HWND window, int id) {
  char text[512] = {};
  ::GetWindowTextA(::GetDlgItem(window, id), text, sizeof text);
  return text;
}

inline std::string WindowText(HWND window) {
  char text[512] = {};
  ::GetWindowTextA(window, text, sizeof text);
  return text;
}

inline bool Visible(HWND window, int id) {
  return (::GetWindowLongA(::GetDlgItem(window, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

// The text of a string of the current resource module.
inline std::string ResourceString(UINT id) {
  CString text;
  text.LoadString(id);
  return std::string(text);
}

// The bitmap a picture control was set up with.
struct PictureIdReader : CTransStaticBmp {
  static UINT Of(const CTransStaticBmp& picture) {
    constexpr UINT CTransStaticBmp::*id = &PictureIdReader::m_nBitmapId;
    return picture.*id;
  }
};

// Saves the window as it looks, for a person to see, beside the frame's pictures.
inline void SavePicture(HWND window, const std::string& name) {
  std::filesystem::create_directories(QVX_FRAME_PICTURES);
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  ui::RunUntilIdle();
  EXPECT_TRUE(ui::SaveWindowPicture(window, std::filesystem::path(QVX_FRAME_PICTURES) / name))
      << name;
}

inline bool Traced(const std::string& text) {
  for (const std::string& line : MaintenanceMachine::Trace())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

inline MachineParts WithSettings(const std::string& settings) {
  MachineParts parts;
  parts.settings = settings;
  return parts;
}

// A test on a machine of the settings variant given, with a guard against loops left waiting.
class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(const MachineParts& parts = {}) : machine_(parts) {
    ui::SetStallLimit(std::chrono::milliseconds(3000));
  }
  ~WindowTest() override {
    if (ui::Stalled()) ui::RunUntilIdle();
    ui::SetStallLimit(std::chrono::milliseconds(0));
    AfxDeleteTempMaps();
  }
  MaintenanceHost& host() { return machine_.host(); }

  MaintenanceMachine machine_;
};

}  // namespace maintenance_testing
