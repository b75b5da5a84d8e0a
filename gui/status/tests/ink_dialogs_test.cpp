// The ink dialogs as the controller shows them: the ink-low alert's texts, sound and recorded
// level by cartridge and level, the ink-out alert's texts by the cartridge in its position,
// their buttons, and how long each stays above the other windows; the low-ink warning's bands,
// flags, order box, name across processes, place on the screen and keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "drawn_pictures.h"
#include "frame_machine.h"
#include "mmsystem.h"
#include "platform/machine.h"
#include "platform/machine_root.h"
#include "platform/records/sound_record.h"
#include "platform/testing/clock.h"
#include "shellapi.h"
#include "status/alert_dialogs.h"
#include "status/psw_main_class.h"
#include "status_host/status_machine.h"
#include "status_machine.h"

using frame_testing::FrameMachine;
using frame_testing::kCaption;
using frame_testing::RecordingCallback;
using frame_testing::ResourceString;
using frame_testing::Sent;
using frame_testing::SentCodes;
using mfc_testing::DllHost;

namespace {

using status_testing::kAltColourId;
using status_testing::kBlackId;
using status_testing::kColourId;
using status_testing::kPhotoId;
using status_testing::kPrinter;
using status_testing::StatusMachine;

// Windows keeps this style bit in step with the window's place among the topmost windows, so it
// tells the present state and not just how the window was created.
bool Topmost(HWND window) {
  return (::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// The string as the resource DLL of the machine holds it.
void Paint(HWND window) {
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  // RDW_UPDATENOW has the window painted before RedrawWindow returns; what the painting leaves in
  // the queue is handled here, before the caller looks at the window.
  platform::ui::RunUntilIdle();
}

// Fields without a parameter, InkStyle among them, stay 0. The array parameters are plain
// pointers, so the compiler does not check that three levels are passed. The record is returned by
// value and keeps no tie to the arrays.
INKINFO Ink(LONG black, LONG colour[3], LONG photo[3], DWORD first, DWORD second) {
  INKINFO ink{};
  ink.InkPercent1 = black;
  ink.InkPercent2 = colour[0];
  ink.InkPercent3 = colour[1];
  ink.InkPercent4 = colour[2];
  ink.InkPercent5 = photo[0];
  ink.InkPercent6 = photo[1];
  ink.InkPercent7 = photo[2];
  ink.iLogCartID1 = first;
  ink.iLogCartID2 = second;
  return ink;
}

// The level is the lowest ink of the kind asked for: colour at 60, 10 and 30 records 10. Black
// changes its message between 5, 15 and 16 percent. An alternate colour cartridge takes the title
// and sound of the photo one, yet its level still goes to the colour group's value.
TEST(InkDialogsTest, InkLowChoosesItsTextsAndSoundByKindAndLevelAndRecordsTheLevel) {
  LONG full[3] = {90, 90, 90};
  LONG colour[3] = {60, 10, 30};
  LONG photo[3] = {40, 10, 30};
  LONG colour_high[3] = {40, 50, 60};
  const struct {
    const char* name;
    int kind;
    INKINFO ink;
    // Title and message are string ids; the expected texts are looked up in the resource DLL, so
    // the test does not depend on their wording.
    UINT title;
    UINT message;
    const char* wave;
    const char* value;
    long long level;
  } cases[] = {
      {"black 5", INK_K, Ink(5, full, full, kColourId, kBlackId), 81, 174, "qvx_bllo.wav",
       "K Ink Low", 5},
      {"black 15", INK_K, Ink(15, full, full, kColourId, kBlackId), 81, 171, "qvx_bllo.wav",
       "K Ink Low", 15},
      {"black 16", INK_K, Ink(16, full, full, kColourId, kBlackId), 81, 85, "qvx_bllo.wav",
       "K Ink Low", 16},
      {"colour", INK_CMY, Ink(90, colour, full, kColourId, kBlackId), 154, 172, "qvx_cllo.wav",
       "CMY Ink Low", 10},
      {"alternate colour", INK_CMY, Ink(90, colour_high, full, kAltColourId, kPhotoId), 153, 152,
       "qvx_phlo.wav", "CMY Ink Low", 40},
      {"photo", INK_KCM, Ink(90, full, photo, kColourId, kPhotoId), 153, 173, "qvx_phlo.wav",
       "KCM Ink Low", 10},
      {"photo 3", INK_KCM, Ink(90, full, full, kColourId, kPhotoId), 153, 152, "qvx_phlo.wav",
       "KCM Ink Low", 90},
  };
  for (const auto& c : cases) {
    // A new machine for each case, so that the single sound and the recorded level below belong to
    // this case.
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink = c.ink;
    InkLowDlg dialog;
    // The 1 does not prove that a window came up, since Display also returns it when the template
    // is missing. IsDisplayed below is the real check.
    EXPECT_EQ(dialog.Display(kCaption, &RecordingCallback, &ink, &port, 1, kPrinter, c.kind), 1)
        << c.name;
    ASSERT_TRUE(dialog.IsDisplayed()) << c.name;
    // Without this, a missing string would let the next comparison pass with two empty texts.
    EXPECT_FALSE(ResourceString(c.title).empty()) << c.name;
    EXPECT_EQ(DllHost::Text(dialog.m_hWnd, 1014), ResourceString(c.title)) << c.name;
    EXPECT_EQ(DllHost::Text(dialog.m_hWnd, 1046), ResourceString(c.message)) << c.name;
    EXPECT_EQ(DllHost::Text(dialog.m_hWnd, 1051), ResourceString(97)) << c.name;
    EXPECT_EQ(DllHost::Text(dialog.m_hWnd, 5015), ResourceString(103)) << c.name;
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog.m_hWnd, 1052))) << c.name;
    EXPECT_EQ(StatusMachine::PrinterValue("PSW", c.value), c.level) << c.name;
    const auto sounds = platform::sound::Read();
    ASSERT_EQ(sounds.size(), 1u) << c.name;
    EXPECT_EQ(sounds[0].sound, c.wave) << c.name;
    EXPECT_EQ(sounds[0].flags, DWORD{SND_FILENAME | SND_NOSTOP | SND_ASYNC}) << c.name;
    // The result stays 0 while the alert is open and becomes 1 when OK closes it.
    EXPECT_EQ(dialog.GetResult(), 0) << c.name;
    EXPECT_TRUE(SentCodes().empty()) << c.name;
    dialog.DestroyWindow();
  }
}

// The ink-low alert of an alternate colour cartridge plays the photo sound without cutting off
// one still playing: while that long sound plays, a sound asked not to cut it off is refused,
// the next ink-low alert's among them, and once it has ended one plays again.
TEST(InkDialogsTest, AnInkLowSoundIsNotCutOffByTheNextThatAsksNotTo) {
  FrameMachine machine;
  // Time moves only through Advance here, so the end of the sound is met to the millisecond
  // without waiting.
  platform::clock::ManualClock clock;
  // Whatever an earlier test of this process left playing.
  ::PlaySoundA(nullptr, nullptr, 0);
  const PORTINFO port = FrameMachine::Port();
  LONG full[3] = {90, 90, 90};
  LONG colour[3] = {40, 50, 60};
  INKINFO ink = Ink(90, colour, full, kAltColourId, kPhotoId);
  InkLowDlg photo;
  photo.Display(kCaption, &RecordingCallback, &ink, &port, 1, kPrinter, INK_CMY);
  ASSERT_TRUE(photo.IsDisplayed());
  // SND_NOSTOP makes PlaySound return FALSE when another sound is still playing, and SND_ASYNC
  // makes it return without waiting for the end.
  constexpr DWORD kNoStop = SND_FILENAME | SND_NOSTOP | SND_ASYNC;
  auto sounds = platform::sound::Read();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].sound, status_host::kLongWaveFile);
  EXPECT_EQ(sounds[0].flags, kNoStop);
  EXPECT_TRUE(sounds[0].result);
  EXPECT_EQ(sounds[0].length_ms, status_host::kLongWaveMs);

  // One millisecond before the end the long sound still counts as playing, so both the direct call
  // and the next alert's sound are refused.
  platform::clock::Advance(status_host::kLongWaveMs - 1);
  EXPECT_FALSE(::PlaySoundA("qvx_bllo.wav", nullptr, kNoStop));
  INKINFO black_ink = Ink(5, full, full, kColourId, kBlackId);
  InkLowDlg black;
  black.Display(kCaption, &RecordingCallback, &black_ink, &port, 1, kPrinter, INK_K);
  ASSERT_TRUE(black.IsDisplayed());
  // This completes exactly kLongWaveMs, and the next sound is accepted.
  platform::clock::Advance(1);
  EXPECT_TRUE(::PlaySoundA("qvx_cllo.wav", nullptr, kNoStop));
  ::PlaySoundA(nullptr, nullptr, 0);

  sounds = platform::sound::Read();
  // Refused sounds are recorded too, and reading does not empty the record: the first alert's
  // sound, two refused ones and the last one make four. The PlaySoundA calls with a null name add
  // nothing.
  ASSERT_EQ(sounds.size(), 4u);
  const std::pair<const char*, bool> played[] = {{status_host::kLongWaveFile, true},
                                                 {"qvx_bllo.wav", false},
                                                 {"qvx_bllo.wav", false},
                                                 {"qvx_cllo.wav", true}};
  for (size_t i = 0; i < sounds.size(); ++i) {
    EXPECT_EQ(sounds[i].sound, played[i].first) << i;
    EXPECT_EQ(sounds[i].flags, kNoStop) << i;
    EXPECT_EQ(sounds[i].result, played[i].second) << i;
  }
  // The refused sound does not keep the alert from showing.
  EXPECT_EQ(DllHost::Text(black.m_hWnd, 1046), ResourceString(174));
  black.DestroyWindow();
  photo.DestroyWindow();
}

// The fifth argument of Display is the sound switch. The alert has to be up before the silence
// means anything, as a dialog that did not appear plays nothing either.
TEST(InkDialogsTest, InkLowWithTheSoundSwitchOffPlaysNothing) {
  FrameMachine machine;
  const PORTINFO port = FrameMachine::Port();
  INKINFO ink{};
  InkLowDlg dialog;
  dialog.Display(kCaption, &RecordingCallback, &ink, &port, 0, kPrinter, INK_K);
  ASSERT_TRUE(dialog.IsDisplayed());
  EXPECT_TRUE(platform::sound::Read().empty());
  dialog.DestroyWindow();
}

// Shows either ink dialog as the controller does; the record is the host's and may change
// after the call.
template <class Dialog>
void Show(Dialog& dialog, INKINFO* ink, const PORTINFO* port);
// The two Display methods take different arguments, so each dialog has its own specialisation. The
// general template has no body, and a further dialog needs one of its own. The sound is switched
// off here.
template <>
void Show(InkLowDlg& dialog, INKINFO* ink, const PORTINFO* port) {
  dialog.Display(kCaption, &RecordingCallback, ink, port, 0, kPrinter, INK_K);
}
// Position 2 is the second cartridge, the black one in the records used with this helper. This
// Display has neither a kind nor a sound switch.
template <>
void Show(InkOutDlg& dialog, INKINFO* ink, const PORTINFO* port) {
  dialog.Display(kCaption, &RecordingCallback, ink, port, kPrinter, 2);
}

// Takes one alert through its whole life in a fixed order: shown, painted, topic opened, hidden
// with Escape, shown again and closed with OK. The order matters, because the sent codes are
// counted along the way and cleared only before OK.
template <class Dialog>
void ExpectAlertButtons(const char* name, bool topmost_after_painting) {
  LONG full[3] = {90, 90, 90};
  FrameMachine machine;
  const PORTINFO port = FrameMachine::Port();
  INKINFO ink = Ink(4, full, full, kColourId, kBlackId);
  Dialog dialog;
  Show(dialog, &ink, &port);
  ASSERT_TRUE(dialog.IsDisplayed()) << name;
  EXPECT_TRUE(Topmost(dialog.m_hWnd)) << name;
  // The host's record may go or change once the display call has returned.
  ink = INKINFO{};
  Paint(dialog.m_hWnd);
  // Both alerts come up topmost. The ink-low one gives that up with its first painting, the
  // ink-out one keeps it, and topmost_after_painting carries this difference.
  EXPECT_EQ(Topmost(dialog.m_hWnd), topmost_after_painting) << name;
  // Supplies: the assistant's topic; the alert stays.
  DllHost::Click(dialog.m_hWnd, 1007);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBShowTopic, 203}})) << name;
  EXPECT_TRUE(dialog.IsDisplayed()) << name;
  // Escape only hides it: it still counts as displayed, and nothing is sent.
  ::SendMessageA(dialog.m_hWnd, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(dialog.IsDisplayed()) << name;
  EXPECT_FALSE(::IsWindowVisible(dialog.m_hWnd)) << name;
  // The one entry is the topic sent before; hiding has added nothing.
  EXPECT_EQ(SentCodes().size(), 1u) << name;
  ::ShowWindow(dialog.m_hWnd, SW_SHOW);
  // OK: result 1, the window gone, and no alert left.
  SentCodes().clear();
  DllHost::Click(dialog.m_hWnd, IDOK);
  platform::ui::RunUntilIdle();
  EXPECT_FALSE(dialog.IsDisplayed()) << name;
  EXPECT_EQ(dialog.GetResult(), 1) << name;
  // The list was emptied before the click, so this is all that OK sends, and it is sent once.
  EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBAlertDone, 0}})) << name;
}

TEST(InkDialogsTest, TheInkAlertsOpenTopicsStayWhenHiddenAndEndWithOk) {
  ExpectAlertButtons<InkLowDlg>("InkLowDlg", false);
  // The ink-out alert never leaves the top until it is closed.
  ExpectAlertButtons<InkOutDlg>("InkOutDlg", true);
}

// Both ink alerts draw the tanks of the record they were shown with over their background,
// and their tanks' own windows leave those pictures as they are: a printer of two cartridges
// has its two tanks drawn and the other two left out.
template <class Dialog>
void ExpectTanksDrawn(const char* name) {
  FrameMachine machine;
  frame_testing::BitmapChain bitmaps;
  const PORTINFO port = FrameMachine::Port();
  LONG full[3] = {100, 100, 100};
  INKINFO ink = Ink(100, full, full, kColourId, kBlackId);
  // Ink() leaves the style at 0, so the two-cartridge style has to be set before the dialog is
  // shown with the record.
  ink.InkStyle = 2;
  Dialog dialog;
  Show(dialog, &ink, &port);
  ASSERT_TRUE(dialog.IsDisplayed()) << name;
  Paint(dialog.m_hWnd);
  // Control ids of the four tanks and whether each is drawn. For a tank left out, the test asks
  // for white at its place, so a tank drawn by mistake fails as well as a missing one.
  const std::pair<int, bool> tanks[] = {{5008, true}, {5005, true}, {5006, false}, {5007, false}};
  for (auto [control, drawn] : tanks)
    EXPECT_TRUE(drawn ? frame_testing::PictureAt(dialog.m_hWnd, control)
                      : frame_testing::WhiteAt(dialog.m_hWnd, control))
        << name << " " << control;
  dialog.DestroyWindow();
}

TEST(InkDialogsTest, TheInkAlertsDrawTheTanksOfTheirRecord) {
  ExpectTanksDrawn<InkLowDlg>("InkLowDlg");
  ExpectTanksDrawn<InkOutDlg>("InkOutDlg");
}

// The position picks the id that counts: 1 looks at the first slot, 2 at the second. An alternate
// colour cartridge and a photo cartridge share their texts. An unknown id such as 0x99 still
// brings the alert up, with the template's title and an empty message.
TEST(InkDialogsTest, InkOutNamesTheCartridgeInItsPosition) {
  LONG full[3] = {0, 0, 0};
  const struct {
    const char* name;
    int position;
    DWORD first;
    DWORD second;
    UINT title;  // 0: the template's text
    UINT message;
  } cases[] = {
      {"colour", 1, kColourId, kBlackId, 245, 248},
      {"alternate colour", 1, kAltColourId, kPhotoId, 246, 247},
      {"black", 2, kColourId, kBlackId, 244, 243},
      {"photo", 2, kColourId, kPhotoId, 246, 247},
      {"unknown in 1", 1, 0x99, kBlackId, 0, 0},
      {"unknown in 2", 2, kColourId, 0x99, 0, 0},
  };
  for (const auto& c : cases) {
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink = Ink(0, full, full, c.first, c.second);
    InkOutDlg dialog;
    // Unlike the ink-low alert, this Display reports whether the window came up: it returns false
    // when the template is missing.
    EXPECT_TRUE(dialog.Display(kCaption, &RecordingCallback, &ink, &port, kPrinter, c.position))
        << c.name;
    ASSERT_TRUE(dialog.IsDisplayed()) << c.name;
    EXPECT_EQ(DllHost::Text(dialog.m_hWnd, 5072), c.title ? ResourceString(c.title) : "Ink out")
        << c.name;
    EXPECT_EQ(DllHost::Text(dialog.m_hWnd, 5073), c.message ? ResourceString(c.message) : "")
        << c.name;
    EXPECT_EQ(DllHost::Text(dialog.m_hWnd, 1052), ResourceString(97)) << c.name;
    // Running out of ink is shown without a sound, and there is no switch to ask for one.
    EXPECT_TRUE(platform::sound::Read().empty()) << c.name;
    EXPECT_EQ(dialog.GetResult(), 0) << c.name;
    dialog.DestroyWindow();
  }
}

// The warning with what the tests look at.
class Warning : public LowInkWarningDlg {
 public:
  // Opens the dialog's caption colour to the test, which otherwise sees only the window's text and
  // styles.
  COLORREF CaptionColour() const { return m_crCaption; }
};

// The arguments run from the lowest limit to the highest: alert, second band, first band. With 10,
// 20 and 30, a level up to 10 is critical, 11 to 20 falls in the second band, 21 to 30 in the
// first, and 31 in none. The tests call it after creating their FrameMachine and before the
// display.
void SetThresholds(DWORD alert, DWORD warning2, DWORD warning) {
  HKEY key = nullptr;
  ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex\\Supplies\\QX-400", 0, nullptr,
                              0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // Only the first pair names its type; the other two braces take it over from there.
  for (auto [name, value] : {std::pair<const char*, DWORD>{"LowInkAlert", alert},
                             {"LowInkWarning2", warning2},
                             {"LowInkWarning", warning}}) {
    ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  }
  ::RegCloseKey(key);
}

// Whether a warning holds the name "Warning" in the session.
bool WarningNameExists() {
  // A named mutex exists as long as some handle to it is open, so opening it by name succeeds only
  // while a warning holds it.
  HANDLE other = ::OpenMutexA(SYNCHRONIZE, FALSE, "Warning");
  // The probe's own handle must be closed at once; left open, it would keep the name alive after
  // the warning is gone and spoil the next check.
  if (other) ::CloseHandle(other);
  return other != nullptr;
}

// Thresholds 10, 20 and 30 put 10 and 3 percent into the critical band, 20 into the second, 25 and
// 30 into the first and 31 above them all. The band follows the lowest ink of the kind asked for:
// colour at 60, 25 and 30 counts as 25, although black is at 90.
TEST(InkDialogsTest, TheWarningsBandDecidesItsCaptionItsTopmostStateAndTheFlagsOnClosing) {
  LONG full[3] = {90, 90, 90};
  LONG colour[3] = {60, 25, 30};
  const struct {
    const char* name;
    int kind;
    INKINFO ink;
    // Decides three things together: the caption's colour, its text and whether the window stays
    // topmost.
    bool critical;
    // The flags of a pair are written together whatever the kind, so a colour warning at 25
    // percent also sets the black flag of the first pair.
    bool first_pair;
    bool second_pair;
    // Whether the test ticks the order box before closing.
    bool ordered;
  } cases[] = {
      {"alert", INK_K, Ink(10, full, full, kColourId, kBlackId), true, false, false, false},
      {"below the alert", INK_K, Ink(3, full, full, kColourId, kBlackId), true, false, false, true},
      {"second band", INK_K, Ink(20, full, full, kColourId, kBlackId), false, false, true, false},
      {"first band", INK_K, Ink(30, full, full, kColourId, kBlackId), false, true, false, true},
      {"colour in the first band", INK_CMY, Ink(90, colour, full, kColourId, kBlackId), false, true,
       false, false},
      {"above the bands", INK_K, Ink(31, full, full, kColourId, kBlackId), false, false, false,
       false},
  };
  for (const auto& c : cases) {
    FrameMachine machine;
    SetThresholds(10, 20, 30);
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink = c.ink;
    Warning warning;
    EXPECT_EQ(warning.Display(kCaption, &RecordingCallback, &ink, &port, kPrinter, c.kind), 1)
        << c.name;
    ASSERT_TRUE(warning.IsDisplayed()) << c.name;
    // The band is decided from the record of the display, whatever the host does with its own.
    ink = INKINFO{};
    // A COLORREF holds red in its lowest byte, so 0x0000FF is red and 0x00FFFF yellow.
    EXPECT_EQ(warning.CaptionColour(), c.critical ? 0x0000FFu : 0x00FFFFu) << c.name;
    const std::string caption = DllHost::Text(warning.m_hWnd);
    EXPECT_EQ(caption, kPrinter + ResourceString(c.critical ? 1063 : 1062)) << c.name;
    EXPECT_EQ(DllHost::Text(warning.m_hWnd, 5045), ResourceString(1061)) << c.name;
    Paint(warning.m_hWnd);
    EXPECT_EQ(Topmost(warning.m_hWnd), c.critical) << c.name;
    // The levels and the job-status options are written at the display.
    EXPECT_EQ(StatusMachine::PrinterValue("PSW", "K Ink Low"), c.ink.InkPercent1) << c.name;
    EXPECT_EQ(StatusMachine::PrinterValue("PSW", "CMY Ink Low"),
              std::min({c.ink.InkPercent2, c.ink.InkPercent3, c.ink.InkPercent4}))
        << c.name;
    EXPECT_EQ(StatusMachine::PrinterValue("PSW", "KCM Ink Low"), 90) << c.name;
    EXPECT_EQ(StatusMachine::PrinterValue("JSW", "Show Process Window"), 1) << c.name;
    EXPECT_EQ(StatusMachine::PrinterValue("JSW", "Job Progress Minimized"), 0) << c.name;
    RECT window{};
    ::GetWindowRect(warning.m_hWnd, &window);
    EXPECT_EQ(StatusMachine::PrinterValue("GUI", "wndheight"), window.bottom - window.top)
        << c.name;
    EXPECT_EQ(::IsDlgButtonChecked(warning.m_hWnd, 1008), BST_UNCHECKED) << c.name;
    if (c.ordered) DllHost::Click(warning.m_hWnd, 1008);
    // Work queued by the tick is finished before the close button ends the dialog.
    platform::ui::RunUntilIdle();
    DllHost::Click(warning.m_hWnd, IDCANCEL);
    platform::ui::RunUntilIdle();
    EXPECT_FALSE(warning.IsDisplayed()) << c.name;
    EXPECT_EQ(warning.GetResult(), 1) << c.name;
    EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBAlertDone, 0}})) << c.name;
    // Closing writes 0 when the box is empty, so the value exists afterwards in either case.
    EXPECT_EQ(StatusMachine::PrinterValue("PSW", "CartAlreadyOrdered"), c.ordered ? 1 : 0)
        << c.name;
    // -1 means the value was never written. Closing sets the pair of its own band and leaves the
    // other missing. The critical band sets neither pair, in line with CheckThresholds, which
    // warns there whatever the flags say.
    for (const char* flag : {"Warning1OccuredBlack", "Warning1OccuredColor"})
      EXPECT_EQ(StatusMachine::PrinterValue("PSW", flag), c.first_pair ? 1 : -1)
          << c.name << " " << flag;
    for (const char* flag : {"Warning2OccuredBlack", "Warning2OccuredColor"})
      EXPECT_EQ(StatusMachine::PrinterValue("PSW", flag), c.second_pair ? 1 : -1)
          << c.name << " " << flag;
  }
}

// The name is a mutex other processes can see, so it has to go with the window on each path, also
// when DestroyWindow is called without the user closing anything.
TEST(InkDialogsTest, TheWarningHoldsItsNameUntilItsWindowGoesByAnyPath) {
  const struct {
    const char* name;
    void (*close)(LowInkWarningDlg&);
    bool flags;  // the order box is written only when the user closes it
  } cases[] = {
      {"close button", [](LowInkWarningDlg& w) { DllHost::Click(w.m_hWnd, IDCANCEL); }, true},
      {"escape", [](LowInkWarningDlg& w) { ::SendMessageA(w.m_hWnd, WM_COMMAND, IDCANCEL, 0); },
       true},
      {"destroyed", [](LowInkWarningDlg& w) { w.DestroyWindow(); }, false},
  };
  for (const auto& c : cases) {
    FrameMachine machine;
    SetThresholds(10, 20, 30);
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink{};
    ink.InkPercent1 = 20;
    // Also shows that the case before has released the name, since the mutex belongs to the
    // session and not to the FrameMachine.
    EXPECT_FALSE(WarningNameExists()) << c.name;
    LowInkWarningDlg warning;
    warning.Display(kCaption, &RecordingCallback, &ink, &port, kPrinter, INK_K);
    ASSERT_TRUE(warning.IsDisplayed()) << c.name;
    EXPECT_TRUE(WarningNameExists()) << c.name;
    c.close(warning);
    platform::ui::RunUntilIdle();
    EXPECT_FALSE(warning.IsDisplayed()) << c.name;
    EXPECT_FALSE(WarningNameExists()) << c.name;
    // Both ways of closing by the user write the empty order box as 0; a plain DestroyWindow
    // leaves the value missing.
    EXPECT_EQ(StatusMachine::PrinterValue("PSW", "CartAlreadyOrdered"), c.flags ? 0 : -1) << c.name;
    // The object shows the next warning with the name again.
    warning.Display(kCaption, &RecordingCallback, &ink, &port, kPrinter, INK_K);
    EXPECT_TRUE(WarningNameExists()) << c.name;
    warning.DestroyWindow();
  }
}

// PreTranslateMessage turns Enter into Space in the message itself, so the focused button is
// pressed as if by Space. It must look at the message type first: in a timer, command or mouse
// message the same number in wParam is not a key.
TEST(InkDialogsTest, EnterActsAsSpaceOnlyInKeyboardMessages) {
  FrameMachine machine;
  SetThresholds(10, 20, 30);
  const PORTINFO port = FrameMachine::Port();
  INKINFO ink{};
  ink.InkPercent1 = 25;
  LowInkWarningDlg warning;
  warning.Display(kCaption, &RecordingCallback, &ink, &port, kPrinter, INK_K);
  ASSERT_TRUE(warning.IsDisplayed());
  HWND close = ::GetDlgItem(warning.m_hWnd, IDCANCEL);
  // The rest depends on this focus: the Space made from Enter goes to the close button.
  EXPECT_EQ(::GetFocus(), close);
  const struct {
    UINT message;
    WPARAM after;
  } cases[] = {{WM_TIMER, VK_RETURN},     {WM_COMMAND, VK_RETURN}, {WM_LBUTTONDOWN, VK_RETURN},
               {WM_SYSKEYDOWN, VK_SPACE}, {WM_SYSCHAR, VK_SPACE},  {WM_SYSKEYUP, VK_SPACE},
               {WM_CHAR, VK_SPACE}};
  for (const auto& c : cases) {
    // The message is only handed to PreTranslateMessage, and the result is read from its wParam,
    // which the call may change in place.
    MSG message{warning.m_hWnd, c.message, VK_RETURN, 0, 0, {}};
    warning.PreTranslateMessage(&message);
    EXPECT_EQ(message.wParam, c.after) << c.message;
  }
  // None of the messages above may have closed the warning, or the key presses below would prove
  // nothing.
  ASSERT_TRUE(warning.IsDisplayed());
  // Enter right after the display: the focused close button, and so the closing.
  for (UINT key : {WM_KEYDOWN, WM_KEYUP}) {
    // A button is pressed when Space goes down and clicked when it comes up, so both messages are
    // needed to close the warning.
    MSG message{close, key, VK_RETURN, 0, 0, {}};
    // Follows the message loop of MFC: what PreTranslateMessage has handled must not be dispatched
    // a second time.
    if (!warning.PreTranslateMessage(&message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
    platform::ui::RunUntilIdle();
  }
  EXPECT_FALSE(warning.IsDisplayed());
  EXPECT_EQ(warning.GetResult(), 1);
  // 25 percent lies in the first band, so closing by keyboard leaves the same flag and the same
  // single code as a click on the button.
  EXPECT_EQ(StatusMachine::PrinterValue("PSW", "Warning1OccuredBlack"), 1);
  EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBAlertDone, 0}}));
}

// The machine's taskbar section replaced by `section`.
void UseTaskbar(const std::string& section) {
  // The new section goes to the end of the file, and the other sections keep their order.
  // `section` holds only the lines below the header, each with its line break.
  const auto path = platform::MachineRoot() / "machine.ini";
  std::ifstream in(path, std::ios::binary);
  std::string kept;
  bool skipping = false;
  for (std::string line; std::getline(in, line);) {
    // Each header line decides anew: skipping starts at [Taskbar] and ends at the next section, so
    // lines before the first header are kept too.
    if (!line.empty() && line[0] == '[') skipping = line.rfind("[Taskbar]", 0) == 0;
    if (!skipping) kept += line + "\n";
  }
  // The same file is opened for writing next and emptied by that, so the reading has to be
  // finished and all that stays must already be in `kept`.
  in.close();
  // The stream is a temporary, written out and closed at the end of this statement, before the
  // machine is reset.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << kept << "[Taskbar]\n" << section;
  platform::ResetMachine();
}

// The expected place is the work area's size less the window's, moved by whole taskbar sizes. A
// visible bar at the top makes the work area 30 shorter and starts it at 30, so dy 1 brings the
// window down to the screen's bottom edge. A hidden bar takes nothing from the work area, so at
// the bottom dy -1 lifts the window clear of where it slides out.
TEST(InkDialogsTest, TheWarningSitsAtTheScreenCornerClearOfTheTaskbar) {
  const struct {
    const char* taskbar;
    int dx;  // from (width(W) - width(R), height(W) - height(R)), in taskbar sizes
    int dy;
  } cases[] = {
      {"Edge=bottom\nSize=30\nAutoHide=1\n", 0, -1},
      {"Edge=right\nSize=30\nAutoHide=1\n", -1, 0},
      {"Edge=top\nSize=30\nAutoHide=1\n", 0, 0},
      {"Edge=top\nSize=30\n", 0, 1},
      {"Edge=left\nSize=30\n", 1, 0},
      {"Edge=bottom\nSize=30\n", 0, 0},
      {"Edge=bottom\nSize=30\nAlwaysOnTop=0\n", 0, 0},
  };
  for (const auto& c : cases) {
    FrameMachine machine;
    UseTaskbar(c.taskbar);
    const PORTINFO port = FrameMachine::Port();
    INKINFO ink{};
    ink.InkPercent1 = 25;
    LowInkWarningDlg warning;
    warning.Display(kCaption, &RecordingCallback, &ink, &port, kPrinter, INK_K);
    ASSERT_TRUE(warning.IsDisplayed()) << c.taskbar;
    // Read after UseTaskbar, as the work area depends on the bar's edge and on whether it hides.
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    RECT window{};
    ::GetWindowRect(warning.m_hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // The 30 is the Size given in each taskbar section above; the two must change together.
    EXPECT_EQ(window.left, (work.right - work.left) - width + 30 * c.dx) << c.taskbar;
    EXPECT_EQ(window.top, (work.bottom - work.top) - height + 30 * c.dy) << c.taskbar;
    warning.DestroyWindow();
  }
}

// A resource DLL without the templates: nothing comes up, nothing is sent, and a warning that
// did not come up keeps no other warning away.
TEST(InkDialogsTest, WithoutTheirTemplatesTheInkDialogsShowNothing) {
  FrameMachine machine("zarnjswr", "zarnures");
  const PORTINFO port = FrameMachine::Port();
  INKINFO ink{};
  InkLowDlg low;
  // The switch asks for a sound, but the check at the end finds none, so the sound depends on the
  // window coming up. The return value is 1 all the same.
  EXPECT_EQ(low.Display(kCaption, &RecordingCallback, &ink, &port, 1, kPrinter, INK_K), 1);
  EXPECT_FALSE(low.IsDisplayed());
  InkOutDlg out;
  // The ink-out alert is the only one of the three that tells of the failure by its return value.
  EXPECT_FALSE(out.Display(kCaption, &RecordingCallback, &ink, &port, kPrinter, 2));
  LowInkWarningDlg warning;
  EXPECT_EQ(warning.Display(kCaption, &RecordingCallback, &ink, &port, kPrinter, INK_K), 1);
  EXPECT_FALSE(warning.IsDisplayed());
  // A name kept after the failed display would look to other processes like a warning still on the
  // screen.
  EXPECT_FALSE(WarningNameExists());
  EXPECT_TRUE(SentCodes().empty());
  EXPECT_TRUE(platform::sound::Read().empty());
}

}  // namespace
