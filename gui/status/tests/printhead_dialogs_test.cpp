// The printhead, printing-failure and wrong-setup dialogs: the retry of a missing cartridge and
// the record it shows, the composed failure text, the close of a hot printhead's window by any
// path, the wrong printer's only cancel, and the wrong printhead's topics.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawn_pictures.h"
#include "frame_machine.h"
#include "status/printhead_dialogs.h"
#include "utilities/ink_display.h"

using frame_testing::FrameMachine;
using frame_testing::kCaption;
using frame_testing::RecordingCallback;
using frame_testing::ResourceString;
using frame_testing::Sent;
using frame_testing::SentCodes;
using mfc_testing::DllHost;

namespace {

TEST(PrintheadDialogsTest, RetryOnAMissingCartridgeAsksForTheErrorAndShowsThePhysicalCartridges) {
  const struct {
    int retry_continues;
    int result;
  } cases[] = {{1, RESULT_CONTINUE}, {0, REQUERY_ERROR}};
  for (const auto& c : cases) {
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink{};
    ink.iLogCartID1 = 1;
    ink.iLogCartID2 = 2;
    ink.iPhysCartID1 = 0x21;
    ink.iPhysCartID2 = 0x32;
    PrintheadMissingDlg missing;
    missing.Init(kCaption, &RecordingCallback, &port, 0, &ink, c.retry_continues);
    DWORD shown1 = 0, shown2 = 0;
    std::string title, message;
    DllHost host;
    host.OnDialog(kCaption, [&](HWND window) {
      shown1 = ink.iLogCartID1;
      shown2 = ink.iLogCartID2;
      title = DllHost::Text(window, 1023);
      message = DllHost::Text(window, 1024);
      DllHost::Click(window, 5017);
    });
    EXPECT_EQ(missing.DoModal(), IDOK);
    EXPECT_EQ(missing.GetResult(), c.result) << c.retry_continues;
    EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBQueryOtherError, 6}}));
    EXPECT_EQ(shown1, 0x21u);
    EXPECT_EQ(shown2, 0x32u);
    EXPECT_EQ(ink.iPhysCartID1, 0x21u);
    EXPECT_EQ(title, ResourceString(180));
    EXPECT_EQ(message, ResourceString(179));
    EXPECT_EQ(host.MissedSteps(), 0);
  }
}

// The missing-cartridge dialog with its tanks, and what a tank holds.
class Missing : public PrintheadMissingDlg {
 public:
  const CGUIInkTank& Tank(int i) const { return m_Tanks[i]; }
};
struct TankPeek : CGUIInkTank {
  // The picture the tank was given; 0 when it never was.
  static UINT Picture(const CGUIInkTank& tank) { return tank.*(&TankPeek::m_nBitmapId); }
};

constexpr int kTanks[4] = {5008, 5005, 5006, 5007};
// Picture series of the tanks' first bitmap set, and the picture of a level not known.
constexpr UINT kBlackEmpty = 191, kBlackFull = 203;
constexpr UINT kColourEmpty = 221, kColourFull = 233;
constexpr UINT kCyanEmpty = 134, kMagentaFull = 159, kYellowEmpty = 166;
constexpr UINT kUnknownLevel = CGUIInkTank::kUnknownLevelBmp;

// The tanks show the cartridges physically in the printer and their levels: two tanks for a
// printer of two cartridges (the first position's first), four for one of single inks; a level
// outside 0 to 100 or a cartridge the display does not know shows the unknown level; without
// a record nothing is laid out or drawn, without the bitmap DLL nothing is drawn, and the
// dialog still works.
TEST(PrintheadDialogsTest, AMissingCartridgesTanksShowThePhysicalCartridgesAndTheirLevels) {
  constexpr DWORD kBlack = 0x31, kColour = 0x51;
  struct Levels {
    LONG black, cyan, magenta, yellow;
  };
  const struct {
    const char* name;
    bool record;
    DWORD style;
    DWORD first, second;  // physical ids; the logical ones say otherwise
    Levels levels;
    UINT pictures[4];        // 0: hidden and given nothing
    bool bitmap_dll = true;  // without it the tanks' pictures are not found: nothing is drawn
  } cases[] = {
      {"two tanks", true, 2, kColour, kBlack, {100, 0, 40, 60}, {kColourEmpty, kBlackFull, 0, 0}},
      {"swapped", true, 2, kBlack, kColour, {0, 100, 100, 100}, {kBlackEmpty, kColourFull, 0, 0}},
      {"four tanks",
       true,
       1,
       kColour,
       kBlack,
       {100, 0, 100, 0},
       {kBlackFull, kCyanEmpty, kMagentaFull, kYellowEmpty}},
      {"above 100",
       true,
       2,
       kColour,
       kBlack,
       {150, 40, 40, 120},
       {kUnknownLevel, kUnknownLevel, 0, 0}},
      {"below 0", true, 2, kColour, kBlack, {-1, -5, 40, 40}, {kUnknownLevel, kUnknownLevel, 0, 0}},
      {"unknown cartridges",
       true,
       2,
       0x99,
       0xEE,
       {50, 50, 50, 50},
       {kUnknownLevel, kUnknownLevel, 0, 0}},
      {"no record", false, 0, 0, 0, {}, {0, 0, 0, 0}},
      {"no pictures",
       true,
       2,
       kColour,
       kBlack,
       {100, 0, 40, 60},
       {kColourEmpty, kBlackFull, 0, 0},
       false},
  };
  for (const auto& c : cases) {
    FrameMachine machine;
    std::optional<frame_testing::BitmapChain> bitmaps;
    if (c.bitmap_dll) bitmaps.emplace();
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink{};
    ink.InkStyle = c.style;
    ink.InkPercent1 = c.levels.black;
    ink.InkPercent2 = c.levels.cyan;
    ink.InkPercent3 = c.levels.magenta;
    ink.InkPercent4 = c.levels.yellow;
    ink.iPhysCartID1 = c.first;
    ink.iPhysCartID2 = c.second;
    ink.iLogCartID1 = c.second;
    ink.iLogCartID2 = c.first;
    Missing missing;
    missing.Init(kCaption, &RecordingCallback, &port, 0, c.record ? &ink : nullptr, 1);
    bool looked = false;
    DllHost host;
    host.OnDialog(kCaption, [&](HWND window) {
      looked = true;
      ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      platform::ui::RunUntilIdle();
      for (int i = 0; i < 4; ++i) {
        const std::string where = std::string(c.name) + " " + std::to_string(kTanks[i]);
        ASSERT_EQ(missing.Tank(i).m_hWnd, ::GetDlgItem(window, kTanks[i])) << where;
        EXPECT_EQ(TankPeek::Picture(missing.Tank(i)), c.pictures[i]) << where;
        const bool shown = c.pictures[i] != 0;
        if (c.record) {
          EXPECT_EQ(::IsWindowVisible(missing.Tank(i).m_hWnd) != 0, shown) << where;
        }
        EXPECT_TRUE(shown && c.bitmap_dll ? frame_testing::PictureAt(window, kTanks[i])
                                          : frame_testing::WhiteAt(window, kTanks[i]))
            << where;
      }
      DllHost::Click(window, 5017);
    });
    EXPECT_EQ(missing.DoModal(), IDOK) << c.name;
    EXPECT_TRUE(looked) << c.name;
    EXPECT_EQ(host.MissedSteps(), 0) << c.name;
    EXPECT_EQ(missing.GetResult(), RESULT_CONTINUE) << c.name;
    EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBQueryOtherError, 6}})) << c.name;
  }
}

TEST(PrintheadDialogsTest, APrintingFailureListsItsStepsEachOnALineOfItsOwn) {
  FrameMachine machine;
  const PORTINFO port = FrameMachine::Port();
  PrintingFailureDlg failure;
  ASSERT_TRUE(failure.Display(kCaption, &RecordingCallback, &port, 0));
  std::string steps;
  for (UINT id : {7u, 17u, 18u, 19u, 20u, 9u, 21u}) {
    ASSERT_FALSE(ResourceString(id).empty()) << id;
    steps += ResourceString(id) + "\n";
  }
  EXPECT_EQ(DllHost::Text(failure.m_hWnd, 1011), steps);
  EXPECT_EQ(DllHost::Text(failure.m_hWnd, 1017), ResourceString(16));
  EXPECT_EQ(DllHost::Text(failure.m_hWnd, 1010), ResourceString(6));
  failure.DestroyWindow();
}

// Only a printhead that is reseated gets words of its own, naming its cover when it has one.
TEST(PrintheadDialogsTest, AShortedPrintheadsStepsDependOnTheKindOfPrintheadAndItsCover) {
  const struct {
    const char* settings;
    UINT message;  // 0: the template's text
  } cases[] = {{"zarnjswr", 0},
               {"zarnjswr_psw_cover", 0},
               {"zarnjswr_psw_head", 5150},
               {"zarnjswr_psw_head_cover", 5166}};
  for (const auto& c : cases) {
    FrameMachine machine(c.settings);
    const PORTINFO port = FrameMachine::Port();
    PrintheadShortDlg shorted;
    ASSERT_TRUE(shorted.Display(kCaption, &RecordingCallback, &port, 0)) << c.settings;
    EXPECT_EQ(DllHost::Text(shorted.m_hWnd, 1011),
              c.message ? ResourceString(c.message) : "Switch the printer off and on again.")
        << c.settings;
    shorted.DestroyWindow();
  }
}

// The seller's low-ink warning leaves out why a hot printhead happened.
TEST(PrintheadDialogsTest, AHotPrintheadsWhyTextIsHiddenUnderTheSellersWarning) {
  const struct {
    const char* settings;
    bool visible;
  } cases[] = {{"zarnjswr", false}, {"zarnjswr_psw_stages", true}};
  for (const auto& c : cases) {
    FrameMachine machine(c.settings);
    const PORTINFO port = FrameMachine::Port();
    PrintheadThermalDlg thermal;
    ASSERT_TRUE(thermal.Display(kCaption, &RecordingCallback, &port, 0)) << c.settings;
    EXPECT_EQ(::IsWindowVisible(::GetDlgItem(thermal.m_hWnd, 1051)) != 0, c.visible) << c.settings;
    EXPECT_EQ(DllHost::Text(thermal.m_hWnd, 1051), ResourceString(96)) << c.settings;
    thermal.DestroyWindow();
  }
}

// Escape and the close box end a hot printhead's window as OK does: while its window is left
// behind, no later thermal alert could be shown.
TEST(PrintheadDialogsTest, EveryWayOfClosingAHotPrintheadsWindowDestroysItWithResultOne) {
  const struct {
    const char* way;
    std::function<void(HWND)> close;
  } cases[] = {
      {"OK", [](HWND window) { DllHost::Click(window, IDOK); }},
      {"Escape", [](HWND) { platform::ui::PressKey(VK_ESCAPE); }},
      {"close box", [](HWND window) { ::PostMessageA(window, WM_CLOSE, 0, 0); }},
  };
  for (const auto& c : cases) {
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    PrintheadThermalDlg thermal;
    ASSERT_TRUE(thermal.Display(kCaption, &RecordingCallback, &port, 0));
    EXPECT_EQ(DllHost::Text(thermal.m_hWnd, IDOK), ResourceString(111));
    ::SetActiveWindow(thermal.m_hWnd);
    ::SetFocus(thermal.m_hWnd);
    c.close(thermal.m_hWnd);
    platform::ui::RunUntilIdle();
    EXPECT_FALSE(thermal.IsDisplayed()) << c.way;
    EXPECT_EQ(thermal.GetResult(), RESULT_CONTINUE) << c.way;
    EXPECT_TRUE(SentCodes().empty()) << c.way;
    // Shown again, it gets a new window.
    ASSERT_TRUE(thermal.Display(kCaption, &RecordingCallback, &port, 0)) << c.way;
    EXPECT_TRUE(thermal.IsDisplayed()) << c.way;
    thermal.DestroyWindow();
  }
}

TEST(PrintheadDialogsTest, OnlyTheWrongPrintersOwnButtonCancelsThePrint) {
  const struct {
    const char* way;
    std::function<void(HWND)> close;
    int result;
    std::vector<Sent> sent;
  } cases[] = {
      {"Escape", [](HWND) { platform::ui::PressKey(VK_ESCAPE); }, RESULT_SHOWN, {}},
      {"button 3",
       [](HWND window) { DllHost::Click(window, 3); },
       RESULT_CANCEL,
       {{CBCancelPrint, 0}}},
  };
  for (const auto& c : cases) {
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    WrongPrinterDlg wrong;
    wrong.Init(kCaption, &RecordingCallback, &port, 0);
    DllHost host;
    host.OnDialog(kCaption, c.close);
    EXPECT_EQ(wrong.DoModal(), c.result == RESULT_CANCEL ? IDOK : IDCANCEL) << c.way;
    EXPECT_EQ(wrong.GetResult(), c.result) << c.way;
    EXPECT_EQ(SentCodes(), c.sent) << c.way;
    EXPECT_EQ(host.MissedSteps(), 0) << c.way;
  }
}

// Whether the dialog's window is asked to paint the place of a control, after the test armed
// the watch: seen in its paint message, before the painting validates the place.
struct PaintWatch {
  HWND dialog = nullptr;
  int control = 0;
  bool armed = false;
  bool seen = false;
  WNDPROC original = nullptr;
};
PaintWatch g_watch;

LRESULT CALLBACK WatchingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT && g_watch.armed) {
    RECT place{};
    ::GetWindowRect(::GetDlgItem(window, g_watch.control), &place);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    HRGN update = ::CreateRectRgn(0, 0, 0, 0);
    const int kind = ::GetUpdateRgn(window, update, FALSE);
    if (kind != NULLREGION && kind != ERROR && ::RectInRegion(update, &place)) g_watch.seen = true;
    ::DeleteObject(update);
  }
  return ::CallWindowProcA(g_watch.original, window, message, wparam, lparam);
}

TEST(PrintheadDialogsTest, TheWrongPrintheadsTopicsAskTheHostAndRepaintTheSecondButton) {
  const struct {
    int control;
    int topic;
  } cases[] = {{1007, 221}, {1056, 221}, {1008, 220}, {1055, 220}};
  for (const auto& c : cases) {
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    WrongPrintheadDlg wrong;
    wrong.Init(kCaption, &RecordingCallback, &port, 0);
    DllHost host;
    host.OnDialog(kCaption, [&](HWND window) {
      ::UpdateWindow(window);
      g_watch = PaintWatch{window, 1008};
      g_watch.original = reinterpret_cast<WNDPROC>(
          ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchingProc)));
      // Only what the dialog asks for after the host's answer counts.
      frame_testing::DuringCallback() = [](int) { g_watch.armed = true; };
      DllHost::Click(window, c.control);
      platform::ui::RunUntilIdle();
      frame_testing::DuringCallback() = nullptr;
      g_watch.armed = false;
      DllHost::Click(window, IDCANCEL);
    });
    EXPECT_EQ(wrong.DoModal(), IDOK);
    EXPECT_TRUE(g_watch.seen) << c.control;
    EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBShowTopic, c.topic}, {CBCancelPrint, 0}}))
        << c.control;
  }
}

TEST(PrintheadDialogsTest, APrintQualityUpdateGoesOnOrCancelsThePrintByItsButtonsWords) {
  const struct {
    const char* way;
    std::function<void(HWND)> close;
    int result;
    std::vector<Sent> sent;
  } cases[] = {
      {"go on", [](HWND window) { DllHost::Click(window, IDOK); }, RESULT_CONTINUE, {}},
      {"cancel",
       [](HWND window) { DllHost::Click(window, IDCANCEL); },
       RESULT_CANCEL,
       {{CBCancelPrint, 0}}},
      {"Escape",
       [](HWND) { platform::ui::PressKey(VK_ESCAPE); },
       RESULT_CANCEL,
       {{CBCancelPrint, 0}}},
  };
  for (const auto& c : cases) {
    FrameMachine machine;
    PrintQualityUpdateDlg update;
    update.Init(kCaption, &RecordingCallback, "Office");
    std::string go_on, cancel, title;
    DllHost host;
    host.OnDialog(kCaption, [&](HWND window) {
      go_on = DllHost::Text(window, IDOK);
      cancel = DllHost::Text(window, IDCANCEL);
      title = DllHost::Text(window, 1077);
      c.close(window);
    });
    EXPECT_EQ(update.DoModal(), IDOK) << c.way;
    EXPECT_EQ(update.GetResult(), c.result) << c.way;
    EXPECT_EQ(SentCodes(), c.sent) << c.way;
    EXPECT_EQ(go_on, ResourceString(267));
    EXPECT_EQ(cancel, ResourceString(133));
    EXPECT_EQ(title, ResourceString(1077));
    EXPECT_EQ(host.MissedSteps(), 0) << c.way;
  }
}

}  // namespace
