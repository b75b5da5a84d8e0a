// The no-communication dialog's advice by the kind of port, the help it offers there, and the
// switch for bidirectional communication that it opens, stored per printer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "frame_machine.h"
#include "platform/records/launch_record.h"
#include "platform/testing/ui_testing.h"
#include "status/alert_dialogs.h"
#include "utilities/registry.h"

using frame_testing::FrameMachine;
using frame_testing::kCaption;
using frame_testing::RecordingCallback;
using frame_testing::Sent;
using frame_testing::SentCodes;
using mfc_testing::DllHost;

namespace {

constexpr const char* kPrinter = "Office";

std::string Strings(std::vector<UINT> ids) {
  std::string joined;
  for (size_t i = 0; i < ids.size(); ++i) {
    CString text;
    EXPECT_TRUE(text.LoadString(ids[i])) << ids[i];
    EXPECT_FALSE(text.IsEmpty()) << ids[i];
    if (i) joined += "\n";
    joined += static_cast<const char*>(text);
  }
  return joined;
}

bool Visible(HWND dialog, int control) {
  return ::IsWindowVisible(::GetDlgItem(dialog, control)) != 0;
}

// "Bidi" of the printer's "QWA" key; -1 when it is missing.
long long StoredBidi() {
  CRegistry registry;
  registry.SetFriendlyName(kPrinter);
  if (!registry.Open(nullptr, "QWA", 0, KEY_READ)) return -1;
  DWORD value = 0;
  DWORD size = sizeof value;
  char name[] = "Bidi";
  try {
    registry.Read(reinterpret_cast<BYTE*>(&value), &size, nullptr, name);
  } catch (CRegistryException* e) {
    e->Delete();
    return -1;
  }
  return value;
}

bool Checked(HWND dialog) {
  return ::SendMessageA(::GetDlgItem(dialog, 5032), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

TEST(CommunicationDialogsTest,
     NoCommunicationAdviceAndHelpFollowThePortAndWhetherBidiHelpIsAllowed) {
  const struct {
    DWORD port_type;
    int allowed;
    bool network;
    bool second_topic;  // button 5030 and text 1053
    bool bidi_help;     // button 5029 and text 1052
  } cases[] = {
      {1, 0, false, true, false},  {1, 1, false, true, true},   {2, 1, false, true, true},
      {3, 1, false, false, false}, {4, 1, false, false, false}, {6, 1, true, false, false},
      {10, 1, true, false, false}, {8, 1, false, false, false}, {11, 1, false, false, false},
      {0, 1, false, false, false},
  };
  for (const auto& c : cases) {
    FrameMachine machine;
    PORTINFO port = FrameMachine::Port();
    port.iPortType = c.port_type;
    NoCommunicationDlg dialog;
    dialog.Init(kCaption, &RecordingCallback, &port, 0, kPrinter, c.allowed);
    bool looked = false;
    DllHost host;
    host.OnDialog(kCaption, [&](HWND window) {
      looked = true;
      const std::string where = std::to_string(c.port_type) + "/" + std::to_string(c.allowed);
      const struct {
        int control;
        std::vector<UINT> network, other;
      } texts[] = {{1032, {5122}, {222}},
                   {1033, {5124}, {223}},
                   {1034, {5125, 5301}, {5300, 225}},
                   {1035, {5123}, {5298, 224}}};
      for (const auto& t : texts)
        EXPECT_EQ(DllHost::Text(::GetDlgItem(window, t.control)),
                  Strings(c.network ? t.network : t.other))
            << where << " " << t.control;
      for (int control : {5128, 5129}) EXPECT_EQ(Visible(window, control), c.network) << where;
      if (c.network) {
        EXPECT_EQ(DllHost::Text(::GetDlgItem(window, 5128)), Strings({5126})) << where;
        EXPECT_EQ(DllHost::Text(::GetDlgItem(window, 5129)), Strings({5127})) << where;
      }
      for (int control : {5030, 1053})
        EXPECT_EQ(Visible(window, control), c.second_topic) << where << " " << control;
      for (int control : {5029, 1052})
        EXPECT_EQ(Visible(window, control), c.bidi_help) << where << " " << control;
      EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, IDOK)) << where;
      if (c.second_topic) {
        DllHost::Click(window, 1053);
        platform::ui::RunUntilIdle();
        const auto starts = platform::launches::Read();
        ASSERT_EQ(starts.size(), 1u) << where;
        EXPECT_NE(starts.back().command_line.find("-mapid 512 "), std::string::npos) << where;
      }
      DllHost::Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(looked);
    EXPECT_EQ(host.MissedSteps(), 0);
    EXPECT_EQ(dialog.GetResult(), 12);
    EXPECT_TRUE(SentCodes().empty());
  }
}

// The shown and enabled window of the dialogs' caption that holds `control`.
HWND WindowHolding(int control) {
  for (HWND window = ::FindWindowExA(nullptr, nullptr, nullptr, kCaption); window;
       window = ::FindWindowExA(nullptr, window, nullptr, kCaption)) {
    if (::IsWindowVisible(window) && ::IsWindowEnabled(window) && ::GetDlgItem(window, control))
      return window;
  }
  return nullptr;
}

// Runs `action` at the first idle time at which that window is there.
void WhenShownHolding(int control, std::function<void(HWND)> action,
                      std::chrono::steady_clock::time_point deadline =
                          std::chrono::steady_clock::now() + std::chrono::seconds(2)) {
  platform::ui::WhenIdle([control, action = std::move(action), deadline] {
    if (HWND window = WindowHolding(control)) {
      action(window);
    } else if (std::chrono::steady_clock::now() < deadline) {
      WhenShownHolding(control, action, deadline);
    } else {
      ADD_FAILURE() << "no window with control " << control;
    }
  });
}

TEST(CommunicationDialogsTest, TheBidiSwitchStartsOnAndIsStoredOnlyOnOk) {
  FrameMachine machine;
  const PORTINFO port = FrameMachine::Port();
  NoCommunicationDlg dialog;
  dialog.Init(kCaption, &RecordingCallback, &port, 0, kPrinter, 1);
  ASSERT_EQ(StoredBidi(), -1);
  // Each run of the switch's dialog from the no-communication dialog: the box as shown, whether
  // it is clicked, how the dialog ends, and what is stored after it.
  struct Run {
    bool shown_checked;
    bool click_box;
    int end;
    long long stored;
  };
  const std::vector<Run> runs = {
      {true, false, IDCANCEL, 1},  // created as 1 (and checked); Cancel keeps it
      {true, true, IDCANCEL, 1},   // unchecked, but cancelled: nothing stored
      {true, true, IDOK, 0},       // unchecked and OK
      {false, false, IDOK, 0},     // shown unchecked the next time
      {false, true, IDOK, 1},
  };
  struct Seen {
    bool shown_checked = false;
    bool after_click = false;
    long long stored = 0;
  };
  std::vector<Seen> seen(runs.size());
  DllHost host;
  std::function<void(size_t, HWND)> no_communication;
  const auto bidi = [&](size_t i, HWND window) {
    seen[i].shown_checked = Checked(window);
    seen[i].after_click = seen[i].shown_checked;
    if (runs[i].click_box) {
      ::SendMessageA(::GetDlgItem(window, 5032), BM_CLICK, 0, 0);
      platform::ui::RunUntilIdle();
      seen[i].after_click = Checked(window);
    }
    WhenShownHolding(5029, [&, i](HWND next) { no_communication(i + 1, next); });
    // A click at the button's place: the switch's dialog stays above its owner.
    DllHost::Click(window, runs[i].end);
  };
  no_communication = [&](size_t i, HWND window) {
    if (i > 0) seen[i - 1].stored = StoredBidi();
    if (i == runs.size()) {
      DllHost::Click(window, IDCANCEL);
      return;
    }
    WhenShownHolding(5032, [&, i](HWND next) { bidi(i, next); });
    DllHost::Click(window, 5029);
  };
  host.OnDialog(kCaption, [&](HWND window) { no_communication(0, window); });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(seen[i].shown_checked, runs[i].shown_checked) << i;
    EXPECT_EQ(seen[i].after_click, runs[i].shown_checked != runs[i].click_box) << i;
    EXPECT_EQ(seen[i].stored, runs[i].stored) << i;
  }
  // The switch's dialog sends nothing; the no-communication dialog stayed until cancelled.
  EXPECT_EQ(dialog.GetResult(), 2);
  EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCancelPrint, 0}}));
}

// The fax alert: its title and message, the template's second line kept out of sight however
// often it is shown, and its close, which cancels nothing (the print was cancelled before it
// opened) and tells the host when no alert is left.
TEST(CommunicationDialogsTest, TheFaxAlertShowsItsTitleAndMessageOnlyAndEndsWithTheAlert) {
  const struct {
    const char* way;
    int control;  // the close button or Escape
  } cases[] = {{"close button", 3}, {"escape", IDCANCEL}};
  for (const auto& c : cases) {
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    FaxQueueDlg fax;
    // Shown again after each close: the object stays with the controller.
    for (int shown = 0; shown < 2; ++shown) {
      const std::string where = std::string(c.way) + " " + std::to_string(shown);
      SentCodes().clear();
      ASSERT_TRUE(fax.Display(kCaption, &RecordingCallback, &port, 0)) << where;
      HWND window = fax.m_hWnd;
      EXPECT_EQ(fax.GetResult(), 1) << where;
      EXPECT_EQ(DllHost::Text(window, 5019), Strings({241})) << where;
      EXPECT_EQ(DllHost::Text(window, 5021), Strings({242})) << where;
      ASSERT_NE(::GetDlgItem(window, 5020), nullptr) << where;
      ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      platform::ui::RunUntilIdle();
      EXPECT_FALSE(Visible(window, 5020)) << where;
      EXPECT_TRUE(Visible(window, 5021)) << where;
      if (c.control == IDCANCEL)
        ::SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
      else
        DllHost::Click(window, c.control);
      platform::ui::RunUntilIdle();
      EXPECT_FALSE(fax.IsDisplayed()) << where;
      EXPECT_EQ(fax.GetResult(), 2) << where;
      EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBAlertDone, 0}})) << where;
    }
  }
}

}  // namespace
