// The alert dialog frame as the dialogs show it: the title size, the end of a cancelled modal
// dialog, the topmost state until the first background painting, disabled help, the help
// viewer's command line, the re-alert step on the manual clock, and a teardown from inside a
// dialog's own handler.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "frame_machine.h"
#include "mmsystem.h"
#include "platform/paths.h"
#include "platform/records/launch_record.h"
#include "platform/records/sound_record.h"
#include "platform/testing/clock.h"
#include "status/alert_dialogs.h"
#include "status/psw_main_class.h"

using frame_testing::FrameMachine;
using frame_testing::kCaption;
using frame_testing::QueuedAnswers;
using frame_testing::RecordingCallback;
using frame_testing::Sent;
using frame_testing::SentCodes;
using mfc_testing::DllHost;

namespace {

// The style is asked of the window itself. GetWindowLongA answers 0 for a handle that is no
// window, so a destroyed dialog reads as not topmost, and a false says something only beside a
// check that the window is there.
bool Topmost(HWND window) {
  return (::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// A control id the dialog lacks gives a null handle and then a style of 0, which reads as enabled.
bool Disabled(HWND dialog, int control) {
  return (::GetWindowLongA(::GetDlgItem(dialog, control), GWL_STYLE) & WS_DISABLED) != 0;
}

int Plays(const std::string& wave) {
  int plays = 0;
  for (const auto& sound : platform::sound::Read()) plays += sound.sound == wave;
  return plays;
}

TEST(AlertFrameTest, TheTitleIsTenTimesTheNumberString8005BeginsWith) {
  const struct {
    const char* resources;
    // By the rule in the test's name, 120 stands for a string that begins with 12 and 90 for one
    // that begins with 9; 0 is the size when the string gives no number.
    int size;
  } cases[] = {{"zarnpres", 120}, {"zarnpres_title_9", 90}, {"zarnpres_title_empty", 0}};
  for (const auto& c : cases) {
    FrameMachine machine("zarnjswr", c.resources);
    const PORTINFO port = FrameMachine::Port();
    PaperJamDlg jam;
    ASSERT_TRUE(jam.Display(kCaption, &RecordingCallback, &port, 0)) << c.resources;
    EXPECT_EQ(jam.GetTitleSize(), c.size) << c.resources;
    EXPECT_EQ(DllHost::Text(jam.m_hWnd), kCaption);
    // The window is destroyed while the object is still whole. Left to the destructors, it would
    // go only when the derived part of the dialog no longer exists.
    jam.DestroyWindow();
  }
}

// A modal dialog of each family, made and given its arguments as the controller does.
struct ModalCase {
  const char* name;
  std::function<std::unique_ptr<AlertDialog>(const PORTINFO*, INKINFO*)> make;
  // The control clicked to cancel: IDCANCEL, which is 2, except for WrongPrinterDlg, where it is
  // 3. The expected result is 2 for both, so it does not echo the control's number.
  int cancel;
  const char* wave;  // played once as it opens, the sound switch being on; null for none
};

// Serves the dialogs whose Init takes just the caption, the callback, the port and the sound
// switch. The unnamed ink parameter is there so that an instance fits ModalCase::make; a dialog
// with another Init needs its own lambda in the table.
template <class Dialog>
std::unique_ptr<AlertDialog> Standard(const PORTINFO* port, INKINFO*) {
  auto dialog = std::make_unique<Dialog>();
  dialog->Init(kCaption, &RecordingCallback, port, 1);
  return dialog;
}

// DoModal does not return until the dialog has ended, so the click is handed to the host
// beforehand and runs from inside the dialog's message loop. Afterwards the test compares what the
// cancel left behind: the return value, the stored result, the codes sent to the callback and the
// recorded sounds.
TEST(AlertFrameTest, ACancelledModalDialogEndsWithIdokAndResultTwoAfterCancellingThePrint) {
  const ModalCase cases[] = {
      {"CoverOpenDlg", Standard<CoverOpenDlg>, IDCANCEL, "qvx_ntmg.wav"},
      {"GeneralErrorDlg", Standard<GeneralErrorDlg>, IDCANCEL, "qvx_prpb.wav"},
      {"PowerOffDlg", Standard<PowerOffDlg>, IDCANCEL, "qvx_ntmg.wav"},
      {"PrintheadChangedDlg", Standard<PrintheadChangedDlg>, IDCANCEL, "qvx_prpb.wav"},
      {"WrongPortDlg", Standard<WrongPortDlg>, IDCANCEL, "qvx_cmpb.wav"},
      {"WrongPrintheadDlg", Standard<WrongPrintheadDlg>, IDCANCEL, "qvx_prpb.wav"},
      {"WrongPrinterDlg", Standard<WrongPrinterDlg>, 3, "qvx_prpb.wav"},
      {"NoCommunicationDlg",
       [](const PORTINFO* port, INKINFO*) -> std::unique_ptr<AlertDialog> {
         auto dialog = std::make_unique<NoCommunicationDlg>();
         dialog->Init(kCaption, &RecordingCallback, port, 1, "Office", 0);
         return dialog;
       },
       IDCANCEL, "qvx_cmpb.wav"},
      {"Mismatch3DDlg",
       [](const PORTINFO*, INKINFO*) -> std::unique_ptr<AlertDialog> {
         auto dialog = std::make_unique<Mismatch3DDlg>();
         dialog->Init(kCaption, &RecordingCallback, 1);
         return dialog;
       },
       IDCANCEL, "qvx_ntmg.wav"},
      {"PhotoTrayWarningDlg",
       [](const PORTINFO*, INKINFO*) -> std::unique_ptr<AlertDialog> {
         auto dialog = std::make_unique<PhotoTrayWarningDlg>();
         dialog->Init(kCaption, &RecordingCallback, 1);
         return dialog;
       },
       IDCANCEL, nullptr},
      {"PrintQualityUpdateDlg",
       [](const PORTINFO*, INKINFO*) -> std::unique_ptr<AlertDialog> {
         auto dialog = std::make_unique<PrintQualityUpdateDlg>();
         dialog->Init(kCaption, &RecordingCallback, "Office");
         return dialog;
       },
       IDCANCEL, nullptr},
      {"PrintheadMissingDlg",
       [](const PORTINFO* port, INKINFO* ink) -> std::unique_ptr<AlertDialog> {
         auto dialog = std::make_unique<PrintheadMissingDlg>();
         dialog->Init(kCaption, &RecordingCallback, port, 1, ink, 0);
         return dialog;
       },
       IDCANCEL, "qvx_prpb.wav"},
      {"ReserveTankDlg",
       [](const PORTINFO* port, INKINFO* ink) -> std::unique_ptr<AlertDialog> {
         auto dialog = std::make_unique<ReserveTankDlg>();
         dialog->Init(kCaption, &RecordingCallback, ink, port, "Office", 5);
         return dialog;
       },
       IDCANCEL, nullptr},
  };
  for (const ModalCase& c : cases) {
    // Built anew for each dialog. The checks below expect exactly one sent code and at most one
    // sound, so anything carried over from the previous case would fail them.
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink{};
    ink.InkPercent1 = 50;
    ink.InkPercent2 = ink.InkPercent3 = ink.InkPercent4 = 50;
    std::unique_ptr<AlertDialog> dialog = c.make(&port, &ink);
    DllHost host;
    host.OnDialog(kCaption, [&c](HWND window) { DllHost::Click(window, c.cancel); });
    // IDOK comes back even though the dialog was cancelled. A caller that wants to know what the
    // user chose has to read GetResult.
    EXPECT_EQ(dialog->DoModal(), IDOK) << c.name;
    EXPECT_EQ(dialog->GetResult(), 2) << c.name;
    // Comparing the whole list also proves that no further code followed the cancel.
    EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCancelPrint, 0}})) << c.name;
    // A step that never ran would mean the dialog ended for some other reason than the click.
    EXPECT_EQ(host.MissedSteps(), 0) << c.name;
    int plays = 0;
    for (const auto& sound : platform::sound::Read()) {
      EXPECT_EQ(sound.sound, c.wave ? c.wave : "") << c.name;
      EXPECT_EQ(sound.flags, static_cast<DWORD>(SND_FILENAME | SND_ASYNC)) << c.name;
      ++plays;
    }
    EXPECT_EQ(plays, c.wave ? 1 : 0) << c.name;
  }
}

TEST(AlertFrameTest, EscapeCancelsAModalDialogAsItsCancelButtonDoes) {
  FrameMachine machine;
  const PORTINFO port = FrameMachine::Port();
  CoverOpenDlg cover;
  cover.Init(kCaption, &RecordingCallback, &port, 0);
  DllHost host;
  // A key goes to the window with the focus, so it is pressed from a step, when the dialog is up.
  // The dialog manager turns Escape into the IDCANCEL command, hence the same expected values as
  // for the button.
  host.OnDialog(kCaption, [](HWND) { platform::ui::PressKey(VK_ESCAPE); });
  EXPECT_EQ(cover.DoModal(), IDOK);
  EXPECT_EQ(cover.GetResult(), 2);
  EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCancelPrint, 0}}));
}

TEST(AlertFrameTest, ADialogIsTopmostUntilItsFirstBackgroundPaintingWhichDoesNotActivateIt) {
  FrameMachine machine;
  const PORTINFO port = FrameMachine::Port();
  PaperJamDlg jam;
  ASSERT_TRUE(jam.Display(kCaption, &RecordingCallback, &port, 0));
  // Read before the test lets any message run: a background painting in between would already have
  // dropped the style.
  EXPECT_TRUE(Topmost(jam.m_hWnd));
  // Another window takes the activation before the dialog paints.
  HWND other = ::CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                 nullptr, nullptr, nullptr);
  ::SetActiveWindow(other);
  ::RedrawWindow(jam.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
  // RDW_ERASENOW sends the background message during the RedrawWindow call itself, and RDW_ERASE
  // takes effect only together with RDW_INVALIDATE. The style can therefore be checked without
  // running the message loop.
  EXPECT_FALSE(Topmost(jam.m_hWnd));
  EXPECT_EQ(::GetActiveWindow(), other);
  EXPECT_TRUE(::IsWindowVisible(jam.m_hWnd));
  ::DestroyWindow(other);
  jam.DestroyWindow();
}

TEST(AlertFrameTest, WithoutCompiledHelpTheHelpControlsAreDisabledAndOpenNothing) {
  const struct {
    const char* settings;
    bool disabled;
  } cases[] = {{"zarnjswr", false}, {"zarnjswr_no_chm", true}};
  for (const auto& c : cases) {
    FrameMachine machine(c.settings);
    const PORTINFO port = FrameMachine::Port();
    PaperJamDlg jam;
    ASSERT_TRUE(jam.Display(kCaption, &RecordingCallback, &port, 0));
    for (int control : {1007, 1008, 1050})
      EXPECT_EQ(Disabled(jam.m_hWnd, control), c.disabled) << c.settings << " " << control;
    DllHost::Click(jam.m_hWnd, 1007);
    platform::ui::RunUntilIdle();
    // One comparison for both cases: with help the record must hold a start, without it the record
    // must be empty.
    EXPECT_EQ(platform::launches::Read().empty(), c.disabled) << c.settings;
    jam.DestroyWindow();
  }
}

TEST(AlertFrameTest, HelpStartsTheViewerOnTheTopicOfTheHelpFileBesideTheStatusWindow) {
  // A printer with banner help, so that the second help is shown.
  FrameMachine machine("zarnjswr_psw_jam_check");
  const PORTINFO port = FrameMachine::Port();
  PaperJamDlg jam;
  ASSERT_TRUE(jam.Display(kCaption, &RecordingCallback, &port, 0));
  const struct {
    int control;
    int topic;
  } cases[] = {{1007, 518}, {1050, 518}, {1008, 619}, {5039, 619}};
  // The launch record keeps growing through the loop, so each click must add exactly one entry: 1
  // after the first, 4 after the last. A click that starts nothing, or starts the viewer twice,
  // fails at its own control.
  size_t seen = 0;
  for (const auto& c : cases) {
    DllHost::Click(jam.m_hWnd, c.control);
    platform::ui::RunUntilIdle();
    const auto starts = platform::launches::Read();
    ASSERT_EQ(starts.size(), seen + 1) << c.control;
    // For control 1007 the line reads hh.exe, two spaces, -mapid 518 and the path of zarnpsw.chm
    // in the driver folder. It is compared as a whole, so the second space counts.
    EXPECT_EQ(starts.back().command_line, "C:\\WINDOWS\\hh.exe  -mapid " + std::to_string(c.topic) +
                                              " " + std::string(frame_testing::kDriverFolder) +
                                              "\\zarnpsw.chm")
        << c.control;
    ++seen;
  }
  EXPECT_TRUE(SentCodes().empty());
  jam.DestroyWindow();
}

// Looks at the dialog while the re-alert step dispatches what waits in the queue.
struct Probe {
  HWND dialog = nullptr;
  bool looked = false;
  // Starts as true, so that a probe that never ran cannot pass for a dialog seen hidden.
  bool visible = true;
  std::uint64_t tick = 0;
};
// Global because a window procedure is a plain function and cannot capture the test's locals. Each
// case assigns it before the click that leads to the probe message.
Probe g_probe;

// WM_APP is the signal to look. It is handled at the moment the re-alert step dispatches it, so
// the fields hold the dialog's state and the clock's time inside the pause. Everything else gets
// the default handling, which window creation needs.
LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_APP) {
    g_probe.looked = true;
    g_probe.visible = ::IsWindowVisible(g_probe.dialog) != 0;
    g_probe.tick = platform::clock::TickMs();
    return 0;
  }
  return ::DefWindowProcA(window, message, wparam, lparam);
}

TEST(AlertFrameTest, TheReAlertStepHidesTheDialogForTwoSecondsOfTheClockAndShowsItAgain) {
  const struct {
    int sound;
    int answer;
    bool again;    // hidden and shown again after 2000 ms
    bool visible;  // at the end
    int result;
    // The 2 of the first case is one play as the dialog opens and one as it comes back. With the
    // sound switch at 0 neither happens, and a dialog that does not come back stays at 1.
    int plays;  // of its wave file
  } cases[] = {
      {1, 0, true, true, 1, 2},     // the condition persists: back after the pause, with sound
      {0, 0, true, true, 1, 0},     // the same without sound
      {1, 1, false, false, 12, 1},  // gone: hidden for good, the controller asks again
      {1, 7, false, true, 1, 1},    // any other answer changes nothing
  };
  WNDCLASSA probe_class{};
  probe_class.lpfnWndProc = ProbeProc;
  probe_class.lpszClassName = "AlertFrameProbe";
  ::RegisterClassA(&probe_class);
  for (const auto& c : cases) {
    FrameMachine machine;
    platform::clock::ManualClock clock;
    HWND probe = ::CreateWindowExA(0, "AlertFrameProbe", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                   nullptr, nullptr);
    const PORTINFO port = FrameMachine::Port();
    CheckExitTrayDlg tray;
    ASSERT_TRUE(tray.Display(kCaption, &RecordingCallback, &port, c.sound));
    platform::ui::RunUntilIdle();
    g_probe = Probe{tray.m_hWnd};
    // Has to be queued before the click, since the callback is asked while the click is handled.
    QueuedAnswers().push_back(c.answer);
    // The host's answer leaves a message in the queue, which the step dispatches first.
    frame_testing::DuringCallback() = [probe](int) { ::PostMessageA(probe, WM_APP, 0, 0); };
    const std::uint64_t before = platform::clock::TickMs();
    DllHost::Click(tray.m_hWnd, IDOK);
    platform::ui::RunUntilIdle();
    EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCacheErrorExit, 0}})) << c.answer;
    if (c.again) {
      EXPECT_TRUE(g_probe.looked);
      EXPECT_FALSE(g_probe.visible) << "hidden while it waits";
      // The clock has not moved when the probe looks, so the dialog is hidden before any of the
      // pause has passed.
      EXPECT_EQ(g_probe.tick, before);
      EXPECT_GE(platform::clock::TickMs(), before + 2000);
      EXPECT_FALSE(Topmost(tray.m_hWnd));
    } else {
      EXPECT_LT(platform::clock::TickMs(), before + 2000) << c.answer;
    }
    EXPECT_EQ(::IsWindowVisible(tray.m_hWnd) != 0, c.visible) << c.answer;
    EXPECT_TRUE(tray.IsDisplayed()) << "a hidden window still counts";
    EXPECT_EQ(tray.GetResult(), c.result) << c.answer;
    EXPECT_EQ(Plays("qvx_ntmg.wav"), c.plays) << c.sound << " " << c.answer;
    // The hook outlives this turn and holds its probe handle, so it is cleared before that window
    // goes.
    frame_testing::DuringCallback() = nullptr;
    tray.DestroyWindow();
    ::DestroyWindow(probe);
  }
}

TEST(AlertFrameTest, ATeardownFromInsideADialogsHandlerKeepsTheObjectUntilTheHandlerReturned) {
  FrameMachine machine;
  const PORTINFO port = FrameMachine::Port();
  // Plain new, with no smart pointer: Discard takes the object over and DeleteDiscarded frees it
  // at the end, so an owner here would delete it a second time.
  auto* jam = new PaperJamDlg;
  ASSERT_TRUE(jam->Display(kCaption, &RecordingCallback, &port, 0));
  // Copied now, because the check after the teardown needs the old handle and a CWnd gives up
  // m_hWnd when its window is destroyed.
  HWND window = jam->m_hWnd;
  bool gone_at_once = false;
  // The host tears every dialog down while the dialog cancels the print.
  frame_testing::DuringCallback() = [&](int code) {
    // The callback runs a second time with CBAlertDone. Without this test the dialog would be
    // discarded again.
    if (code != CBCancelPrint) return;
    // Called while the dialog's own cancel handler is still on the stack. The window goes at once,
    // but the object must stay, since the handler carries on after the callback returns.
    AlertDialog::Discard(jam);
    gone_at_once = !::IsWindow(window);
  };
  DllHost::Click(window, IDCANCEL);
  platform::ui::RunUntilIdle();
  frame_testing::DuringCallback() = nullptr;
  EXPECT_TRUE(gone_at_once);
  // The handler went on after the teardown and told the host no alert is left.
  EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCancelPrint, 0}, {CBAlertDone, 0}}));
  // From here on jam is a dangling pointer. RunUntilIdle has returned by now, so the cancel
  // handler is no longer running.
  AlertDialog::DeleteDiscarded();
}

}  // namespace

namespace {

// Fits the dialogs whose Display takes the caption, the callback, the port and the sound switch,
// here off. Display's answer is not passed on; the test asks IsDisplayed instead.
template <class Dialog>
std::unique_ptr<AlertDialog> Shown(const PORTINFO* port, INKINFO*) {
  auto dialog = std::make_unique<Dialog>();
  dialog->Display(kCaption, &RecordingCallback, port, 0);
  return dialog;
}

// Each modeless dialog class opens from its template of the resource DLL with its caption and
// the first result the controller reads right after showing it.
TEST(AlertFrameTest, EveryModelessDialogOpensFromItsTemplateWithItsFirstResult) {
  using Show = std::function<std::unique_ptr<AlertDialog>(const PORTINFO*, INKINFO*)>;
  const struct {
    const char* name;
    Show show;
    int result;
    int title_size = 120;
  } cases[] = {
      {"FaxQueueDlg", Shown<FaxQueueDlg>, 1},
      {"CheckExitTrayDlg", Shown<CheckExitTrayDlg>, 1},
      {"RearDoorOpenDlg", Shown<RearDoorOpenDlg>, 1},
      {"CarrierStallDlg", Shown<CarrierStallDlg>, 0},
      {"PaperWidthDlg", Shown<PaperWidthDlg>, 0},
      {"PaperJamDlg", Shown<PaperJamDlg>, 0},
      {"PaperJam2Dlg", Shown<PaperJam2Dlg>, 0},
      {"PaperJam3Dlg", Shown<PaperJam3Dlg>, 0},
      {"LcnaDlg", Shown<LcnaDlg>, 0, 100},  // its title's size is string 8008's
      {"PrinterLockDlg", Shown<PrinterLockDlg>, 0},
      {"PrintheadThermalDlg", Shown<PrintheadThermalDlg>, 0},
      {"PrintheadShortDlg", Shown<PrintheadShortDlg>, 0},
      {"PrintingFailureDlg", Shown<PrintingFailureDlg>, 0},
      {"PaperOutDlg",
       [](const PORTINFO* port, INKINFO*) -> std::unique_ptr<AlertDialog> {
         auto dialog = std::make_unique<PaperOutDlg>();
         dialog->Display(kCaption, &RecordingCallback, port, 0, 0, 1);
         return dialog;
       },
       1},
      {"PaperOut2ndFeederDlg",
       [](const PORTINFO* port, INKINFO*) -> std::unique_ptr<AlertDialog> {
         auto dialog = std::make_unique<PaperOut2ndFeederDlg>();
         dialog->Display(kCaption, &RecordingCallback, port, 0, 1);
         return dialog;
       },
       0},
      {"InkLowDlg",
       [](const PORTINFO* port, INKINFO* ink) -> std::unique_ptr<AlertDialog> {
         auto dialog = std::make_unique<InkLowDlg>();
         dialog->Display(kCaption, &RecordingCallback, ink, port, 0, "Office", INK_K);
         return dialog;
       },
       0},
      {"InkOutDlg",
       [](const PORTINFO* port, INKINFO* ink) -> std::unique_ptr<AlertDialog> {
         auto dialog = std::make_unique<InkOutDlg>();
         dialog->Display(kCaption, &RecordingCallback, ink, port, "Office", 2);
         return dialog;
       },
       0},
  };
  for (const auto& c : cases) {
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink{};
    std::unique_ptr<AlertDialog> dialog = c.show(&port, &ink);
    ASSERT_TRUE(dialog->IsDisplayed()) << c.name;
    EXPECT_TRUE(::IsWindowVisible(dialog->m_hWnd)) << c.name;
    EXPECT_EQ(DllHost::Text(dialog->m_hWnd), kCaption) << c.name;
    EXPECT_EQ(dialog->GetResult(), c.result) << c.name;
    EXPECT_EQ(dialog->GetTitleSize(), c.title_size) << c.name;
    dialog->DestroyWindow();
  }
}

}  // namespace

namespace {

// A resource DLL without the dialogs' templates: no window comes up and nothing is sent, a
// modal run ends at once with the class library's failure and the result of no choice.
TEST(AlertFrameTest, WithoutItsTemplateADialogShowsNothing) {
  FrameMachine machine("zarnjswr", "zarnures");
  const PORTINFO port = FrameMachine::Port();
  PaperJamDlg jam;
  // The sound switch is on here. The zero plays counted at the end are thus due to the failed
  // opening and not to the switch.
  EXPECT_FALSE(jam.Display(kCaption, &RecordingCallback, &port, 1));
  EXPECT_FALSE(jam.IsDisplayed());
  CoverOpenDlg cover;
  cover.Init(kCaption, &RecordingCallback, &port, 1);
  EXPECT_EQ(cover.DoModal(), -1);
  EXPECT_EQ(cover.GetResult(), 0);
  EXPECT_TRUE(SentCodes().empty());
  EXPECT_EQ(Plays("qvx_pajm.wav") + Plays("qvx_ntmg.wav"), 0);
}

}  // namespace

namespace {

// A dialog whose drawing order names its title, which the background pass cannot draw.
class StrayDrawOrderDlg : public AlertDialog {
 public:
  // Layout runs before the base class is constructed and has to be static for that reason: it can
  // touch no member of the object.
  StrayDrawOrderDlg() : AlertDialog(Layout()) {}

 private:
  static AlertLayout Layout() {
    AlertLayout layout;
    layout.template_id = IDD_COVER_OPEN;
    layout.mode = AlertLayout::Modeless;
    layout.sound = AlertLayout::NoSound;
    layout.title_control = IDC_CONDITION_TITLE;
    layout.pictures = {{IDC_HEADER, IDB_HEADER, CTransStaticBmp::AtOrigin}};
    // IDC_HEADER is listed among the pictures and can be drawn. IDC_CONDITION_TITLE is known to
    // this layout as the title control alone, so the background pass finds nothing to draw for it.
    layout.draw_order = {IDC_HEADER, IDC_CONDITION_TITLE};
    return layout;
  }
};

// Gives the whole log, or an empty string when the path cannot be resolved or the file cannot be
// opened, since a stream that failed to open yields no characters. A missing log therefore shows
// up in the test as a failed search.
std::string TraceText() {
  platform::paths::Resolved resolved;
  if (platform::paths::Resolve("c:\\zarngui.log", &resolved) != 0) return "";
  std::ifstream in(resolved.host, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(AlertFrameTest, ADrawingOrderIdThatIsNeitherAPictureNorAButtonIsTracedNotSkippedSilently) {
  FrameMachine machine;
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // The switch is written before the dialog is made, so it is in place whenever the dialog's code
  // reads it.
  const DWORD on = 1;
  ::RegSetValueExA(key, "GUILOG", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on), sizeof on);
  ::RegCloseKey(key);
  const PORTINFO port = FrameMachine::Port();
  StrayDrawOrderDlg dialog;
  ASSERT_TRUE(dialog.Display(kCaption, &RecordingCallback, &port, 0));
  ::RedrawWindow(dialog.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
  const std::string trace = TraceText();
  EXPECT_NE(trace.find("the drawing order names no picture or button"), std::string::npos) << trace;
  EXPECT_NE(trace.find(std::to_string(IDC_CONDITION_TITLE)), std::string::npos) << trace;
  dialog.DestroyWindow();
}

}  // namespace
