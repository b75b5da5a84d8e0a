// The ink reorder dialog: the low-ink message by levels and thresholds, what opening records
// and stores, its title, the keys it keeps from the dialog, and the supplies page without a
// window.
#include <gtest/gtest.h>

#include <algorithm>

#include "assistant/maintenance/cleaning_supplies_creators.h"
#include "assistant/maintenance/ink_reorder_dlg.h"
#include "assistant/resource_ids.h"
#include "status_host/status_machine.h"
#include "window_testing.h"

namespace {

using namespace maintenance_testing;

// A level equal to a threshold counts as reached: with 5 and 20, black at 5 gives IDS_LOWINK_K, 20
// gives the warning and 21 gives nothing. In a pair, one level at the lower threshold is enough
// for the stronger message if the other is within the higher one, as 3 and 15 show.
TEST(LowInkMessage, TheFirstRowThatHoldsChoosesTheMessage) {
  const LowInkThresholds both{5, 20};
  const struct {
    int black, colour, second;
    LowInkThresholds thresholds;
    UINT message;
  } cases[] = {
      {3, 15, 100, both, IDS_LOWINK_K_AND_C},
      {15, 3, 100, both, IDS_LOWINK_K_AND_C},
      {4, 5, 100, both, IDS_LOWINK_K_AND_C},
      {50, 4, 10, both, IDS_LOWINK_S_AND_C},
      {18, 19, 100, both, IDS_LOWINK_K_AND_C_WARN},
      {50, 19, 20, both, IDS_LOWINK_S_AND_C_WARN},
      {5, 50, 100, both, IDS_LOWINK_K},
      {100, 100, 4, both, IDS_LOWINK_S},
      {100, 2, 100, both, IDS_LOWINK_C},
      {20, 100, 100, both, IDS_LOWINK_K_WARN},
      {100, 100, 20, both, IDS_LOWINK_S_WARN},
      {100, 20, 100, both, IDS_LOWINK_C_WARN},
      {21, 21, 21, both, 0},
      // A level outside 0 to 100 counts as full.
      {-1, 15, 101, both, IDS_LOWINK_C_WARN},
      {255, 255, 255, both, 0},
      // A threshold that could not be read matches no level; the other still applies.
      {3, 15, 100, {std::nullopt, 20}, IDS_LOWINK_K_AND_C_WARN},
      {3, 15, 100, {5, std::nullopt}, IDS_LOWINK_K},
      {0, 0, 0, {}, 0},
  };
  // The three levels are printed on failure because the rows have no names.
  for (const auto& c : cases)
    EXPECT_EQ(LowInkMessageFor(c.black, c.colour, c.second, c.thresholds), c.message)
        << c.black << " " << c.colour << " " << c.second;
}

// Reads a text value under the model's key. A missing key and a missing or non-text value give
// different marks, so a failed comparison shows which it was.
std::string ModelValue(const char* name) {
  HKEY key = nullptr;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, status_host::kModelKey, 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return "<no key>";
  char text[64] = {};
  // One byte less than the buffer is offered, so the last byte stays zero and the text is
  // terminated even if the stored value is not.
  DWORD size = sizeof text - 1;
  DWORD type = 0;
  const LONG read =
      ::RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
  ::RegCloseKey(key);
  return read == ERROR_SUCCESS && type == REG_SZ ? text : "<none>";
}

class ReorderTest : public WindowTest {
 protected:
  // The thresholds are in the registry before a test opens its dialog. The levels 3 and 15 are the
  // ones the tests expect for black and colour; 40 and 60 differ from them, so a level read from
  // the wrong field would show in the usage records.
  ReorderTest() {
    EXPECT_TRUE(status_host::WriteModelThresholds(5, 20, 10));
    INKINFO& ink = host().m_InkInfo;
    ink.InkPercent1 = 3;
    ink.InkPercent2 = 40;
    ink.InkPercent3 = 15;
    ink.InkPercent4 = 60;
    ink.InkPercent5 = ink.InkPercent6 = ink.InkPercent7 = 100;
  }
};

TEST_F(ReorderTest, OpeningRecordsTheLevelsStoresTheTagAndShowsTheMessageInRed) {
  CInkReorderDlg dialog(nullptr);
  host().m_pInkReorderDlg = &dialog;
  bool open_after_keys = false;
  // DoModal does not return until the dialog closes, so the checks are queued beforehand and run
  // inside its message loop, when the window and its controls exist.
  ui::WhenIdle([&] {
    HWND window = dialog.m_hWnd;
    EXPECT_EQ(WindowText(window), "Office" + ResourceString(IDS_INK_REORDER_TITLE));
    EXPECT_EQ(ControlText(window, IDC_LOW_INK_MESSAGE), ResourceString(IDS_LOWINK_K_AND_C));
    EXPECT_EQ(ControlText(window, IDC_SERVICE_TAG), "SN1");
    EXPECT_EQ(ControlText(window, IDC_REORDER_TANKS_LABEL),
              ResourceString(IDS_REORDER_TANKS_STYLE1));
    EXPECT_FALSE(::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    SavePicture(window, "ink_reorder.png");
    // Escape, Space and Return on the close button's neighbours never reach the dialog.
    ::SetFocus(::GetDlgItem(window, IDC_SERVICE_TAG));
    ui::PressKey(VK_ESCAPE);
    ui::PressKey(VK_SPACE);
    // The inner step waits until the two keys have been handled. Only then does the window's state
    // tell whether they closed it.
    ui::WhenIdle([&] {
      open_after_keys = ::IsWindowVisible(dialog.m_hWnd) != 0;
      ::SetFocus(dialog.m_CloseButton.m_hWnd);
      // With the focus on the close button, Return does close the dialog, and this is what lets
      // DoModal come back.
      ui::PressKey(VK_RETURN);
    });
  });
  EXPECT_EQ(dialog.DoModal(), 0);
  // The dialog is local to the test, so the host must not keep its address after the test ends.
  host().m_pInkReorderDlg = nullptr;
  EXPECT_TRUE(open_after_keys);
  EXPECT_EQ(ModelValue("ServiceTag"), "SN1");
  const std::vector<std::string> usage = {"ActivityTracker::WriteData(24602, 1, 1, SN1)",
                                          "ActivityTracker::WriteData(24603, 3, 0, SN1)",
                                          "ActivityTracker::WriteData(24604, 15, 0, SN1)",
                                          "ActivityTracker::WriteData(24605, 100, 0, SN1)"};
  std::vector<std::string> written;
  // The trace also holds other entries, so only the usage records are picked out. Comparing the
  // whole list then checks their order and that there are no further ones.
  for (const std::string& line : MaintenanceMachine::Trace())
    if (line.rfind("ActivityTracker::WriteData(", 0) == 0) written.push_back(line);
  EXPECT_EQ(written, usage);
}

TEST_F(ReorderTest, ALevelOutsideTheRangeIsRecordedAsZero) {
  // The two uses of a level treat -1 differently. For the message it counts as full, so colour at
  // 15 alone gives IDS_LOWINK_C_WARN; in the usage record it becomes 0.
  host().m_InkInfo.InkPercent1 = -1;
  CInkReorderDlg dialog(nullptr);
  ui::WhenIdle([&] {
    EXPECT_EQ(ControlText(dialog.m_hWnd, IDC_LOW_INK_MESSAGE), ResourceString(IDS_LOWINK_C_WARN));
    // Without this the modal loop would go on and DoModal would never return.
    dialog.EndDialog(0);
  });
  dialog.DoModal();
  EXPECT_TRUE(Traced("ActivityTracker::WriteData(24603, 0, 0, SN1)"));
}

TEST_F(ReorderTest, TheSuppliesPageOpensWithoutAWindowAndTheAssistantMayShutDown) {
  QWASubWindowCreators creators;
  FillCleaningSuppliesCreators(creators);
  // The creator makes the dialog object but no window, and the test owns it: it is deleted at the
  // end, after the host's pointer to it has been cleared.
  CDialog* dialog = creators.InkReorderDlg();
  host().m_pInkReorderDlg = dialog;
  creators.OpenSuppliesLink(dialog);
  EXPECT_EQ(dialog->m_hWnd, nullptr);
  EXPECT_EQ(host().m_AskedShutDowns, std::vector<int>{kCallerInkReorder});
  EXPECT_EQ(host().m_ShutDowns, std::vector<int>{kCallerInkReorder});
  // The page first, the shutdown after it.
  const auto trace = MaintenanceMachine::Trace();
  const auto page = std::find_if(trace.begin(), trace.end(), [](const std::string& line) {
    return line.find("func=supplies") != std::string::npos;
  });
  const auto shutdown = std::find(trace.begin(), trace.end(), "Shutting down QWA");
  EXPECT_NE(page, trace.end());
  // Both iterators point into the same copy of the trace, so the smaller one is the earlier entry.
  EXPECT_LT(page, shutdown);
  host().m_pInkReorderDlg = nullptr;
  delete dialog;
}

}  // namespace
