// The paper dialogs' own behaviour: the paper-jam texts and pictures by the product's paper
// handling, the third sensor's help, their cancel, the rear door's advice and cancel, the second
// feeder's Continue for an error, and the LCNA alert's place and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame_machine.h"
#include "platform/records/launch_record.h"
#include "platform/records/sound_record.h"
#include "platform/testing/clock.h"
#include "status/alert_dialogs.h"

using frame_testing::FrameMachine;
using frame_testing::kCaption;
using frame_testing::RecordingCallback;
using frame_testing::ResourceString;
using frame_testing::Sent;
using frame_testing::SentCodes;
using mfc_testing::DllHost;

namespace {

// The numbered strings: string N reads "sN".
constexpr const char* kNumbered = "zarnpres_numbered";

// Lets the tests name a control by its id, where DllHost::Text with one argument takes a window.
std::string ControlText(HWND dialog, int control) {
  return DllHost::Text(::GetDlgItem(dialog, control));
}

// A missing control counts as not visible, as does any control of a hidden dialog.
bool Visible(HWND dialog, int control) {
  return ::IsWindowVisible(::GetDlgItem(dialog, control)) != FALSE;
}

// Reads the bitmap id from the dialog's current layout, not from what is painted, so it also works
// after the window has closed. Gives 0 when the layout has no picture for the control.
UINT PictureOf(const AlertDialog& dialog, int control) {
  for (const AlertLayout::Picture& picture : dialog.Layout().pictures)
    if (picture.control == control) return picture.bitmap;
  return 0;
}

// Counts all records of this wave so far, so a sound played at opening and again later gives 2.
int Plays(const std::string& wave) {
  int plays = 0;
  for (const auto& sound : platform::sound::Read()) plays += sound.sound == wave;
  return plays;
}

// Reads the control's own style bit. A control that does not exist has style 0 and so counts as
// enabled.
bool Disabled(HWND dialog, int control) {
  return (::GetWindowLongA(::GetDlgItem(dialog, control), GWL_STYLE) & WS_DISABLED) != 0;
}

// Whether the place of a control waits to be painted in its dialog.
bool Repainted(HWND dialog, int control) {
  // The update region is in the dialog's client coordinates while GetWindowRect gives screen
  // coordinates, so the rectangle is mapped first, as two points.
  RECT place{};
  ::GetWindowRect(::GetDlgItem(dialog, control), &place);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  // GetUpdateRgn fills a region that already exists, hence the empty one made here; it belongs to
  // this function and is deleted before the return.
  HRGN update = ::CreateRectRgn(0, 0, 0, 0);
  // FALSE asks for no background erase, and the call leaves the region waiting, so looking does
  // not change what is looked at.
  const int kind = ::GetUpdateRgn(dialog, update, FALSE);
  // An empty region and a failed call both mean that nothing waits. RectInRegion is true as soon
  // as any part of the control overlaps the region.
  const bool waiting = kind != NULLREGION && kind != ERROR && ::RectInRegion(update, &place);
  ::DeleteObject(update);
  return waiting;
}

// Tells whether the dialog paints this control itself. This is separate from the visibility of the
// control's window, so the tests check both.
bool Drawn(const AlertDialog& dialog, int control) {
  const std::vector<int>& order = dialog.Layout().draw_order;
  return std::find(order.begin(), order.end(), control) != order.end();
}

TEST(PaperDialogsTest, TheJamDialogsTextsAndPictureFollowThePaperHandlingSettings) {
  const struct {
    const char* settings;
    const char* title;
    // With the numbered strings this spells out the composition: "s7\ns8\ns9\ns10\n\ns184" is four
    // instruction lines, a blank line and the closing line.
    const char* instructions;
    const char* step;  // null: hidden
    UINT picture;
    bool banner_help;
  } cases[] = {
      {"zarnjswr", "s5", "s7\ns8\ns9\ns10\n\ns184", "s102", 5007, false},
      {"zarnjswr_psw_jam_remove", "s5", "s271\ns5163\ns273\n\ns184", "s102", 5007, false},
      {"zarnjswr_psw_jam_check", "s5", "s271\ns278\ns273\n\ns184", "s280", 5008, true},
      {"zarnjswr_psw_jam_start", "s5", "s271\ns5175\ns273\n\ns184", "s275", 5008, false},
      // Several paper sources: their own title and picture, no step text, no closing line.
      {"zarnjswr_psw_jam_arrow", "s192", "s271\ns253\ns273\n\n", nullptr, 5101, false},
  };
  for (const auto& c : cases) {
    FrameMachine machine(c.settings, kNumbered);
    const PORTINFO port = FrameMachine::Port();
    PaperJamDlg jam;
    ASSERT_TRUE(jam.Display(kCaption, &RecordingCallback, &port, 0)) << c.settings;
    EXPECT_EQ(ControlText(jam.m_hWnd, 1009), c.title) << c.settings;
    EXPECT_EQ(ControlText(jam.m_hWnd, 1010), "s6") << c.settings;
    EXPECT_EQ(ControlText(jam.m_hWnd, 1011), c.instructions) << c.settings;
    EXPECT_EQ(Visible(jam.m_hWnd, 5013), c.step != nullptr) << c.settings;
    // The null pointer that stands for a hidden step cannot be compared with a std::string, so the
    // text is checked only when one is expected.
    if (c.step) {
      EXPECT_EQ(ControlText(jam.m_hWnd, 5013), c.step) << c.settings;
    }
    EXPECT_EQ(PictureOf(jam, 5000), c.picture) << c.settings;
    // The banner help's button and its text go together: both are shown, or neither.
    for (int control : {1008, 5039})
      EXPECT_EQ(Visible(jam.m_hWnd, control), c.banner_help) << c.settings << " " << control;
    // Hiding the button's window is not enough, since the dialog paints from its drawing order; a
    // hidden button has to be missing there as well.
    EXPECT_EQ(Drawn(jam, 1008), c.banner_help) << c.settings;
    EXPECT_TRUE(Drawn(jam, 1007)) << c.settings;
    jam.DestroyWindow();
  }
}

// The jam dialogs of the second and third sensors, shown as the controller shows them.
template <class Dialog>
std::unique_ptr<AlertDialog> ShownJam(const PORTINFO* port, int sound) {
  // The dialog is returned even if Display fails, so callers check IsDisplayed before they use its
  // window.
  auto dialog = std::make_unique<Dialog>();
  dialog->Display(kCaption, &RecordingCallback, port, sound);
  return dialog;
}
using ShowJam = std::function<std::unique_ptr<AlertDialog>(const PORTINFO*, int sound)>;

// Runs both dialogs through the same five settings. The remove and arrow settings, which change
// the first sensor's dialog, leave these texts as they are for the plain product, and no case ends
// in the closing line s184.
TEST(PaperDialogsTest, TheSensorJamDialogsKnowOnlyTheSelectButtonAndTheCheck) {
  const struct {
    const char* name;
    ShowJam show;
    const char* title;
    UINT picture;
  } jams[] = {
      {"second sensor", ShownJam<PaperJam2Dlg>, "s183", 5100},
      {"third sensor", ShownJam<PaperJam3Dlg>, "s268", 5097},
  };
  const struct {
    const char* settings;
    const char* instructions;
  } cases[] = {
      {"zarnjswr", "s7\ns8\ns9\ns10\n\n"},
      {"zarnjswr_psw_jam_remove", "s7\ns8\ns9\ns10\n\n"},
      {"zarnjswr_psw_jam_arrow", "s7\ns8\ns9\ns10\n\n"},
      {"zarnjswr_psw_jam_check", "s271\ns278\ns273\n\n"},
      // The select button without the printer's own check.
      {"zarnjswr_psw_jam_start", "s271\ns272\ns273\n\n"},
  };
  for (const auto& jam : jams) {
    for (const auto& c : cases) {
      const std::string name = std::string(jam.name) + " " + c.settings;
      FrameMachine machine(c.settings, kNumbered);
      const PORTINFO port = FrameMachine::Port();
      // A sound argument of 1 is what the single play counted below answers to.
      std::unique_ptr<AlertDialog> dialog = jam.show(&port, 1);
      ASSERT_TRUE(dialog->IsDisplayed()) << name;
      EXPECT_EQ(DllHost::Text(dialog->m_hWnd), kCaption) << name;
      EXPECT_EQ(ControlText(dialog->m_hWnd, 1009), jam.title) << name;
      EXPECT_EQ(ControlText(dialog->m_hWnd, 1010), "s6") << name;
      EXPECT_EQ(ControlText(dialog->m_hWnd, 1011), c.instructions) << name;
      EXPECT_EQ(ControlText(dialog->m_hWnd, 1050), "s95") << name;
      EXPECT_EQ(ControlText(dialog->m_hWnd, 5039), "s164") << name;
      EXPECT_EQ(PictureOf(*dialog, 5000), jam.picture) << name;
      EXPECT_EQ(PictureOf(*dialog, 5061), 5011u) << name;
      // The result stays 0 as long as the dialog is open and no button has been used.
      EXPECT_EQ(dialog->GetResult(), 0) << name;
      EXPECT_EQ(Plays("qvx_pajm.wav"), 1) << name;
      dialog->DestroyWindow();
    }
  }
}

// The third sensor's two help requests both leave its first help button to be drawn anew; without
// compiled help only the second help text stays enabled.
TEST(PaperDialogsTest, TheThirdSensorsHelpOpensItsTopicAndRepaintsTheFirstHelpButton) {
  // Controls 1007 and 1050 share topic 518, and 1008 and 5039 share 619. The last case repeats
  // 5039 because it is the one help control still enabled without compiled help.
  const struct {
    const char* settings;
    int control;
    int topic;
  } cases[] = {{"zarnjswr", 1007, 518},
               {"zarnjswr", 1050, 518},
               {"zarnjswr", 1008, 619},
               {"zarnjswr", 5039, 619},
               {"zarnjswr_no_chm", 5039, 619}};
  for (const auto& c : cases) {
    const std::string name = std::string(c.settings) + " " + std::to_string(c.control);
    FrameMachine machine(c.settings);
    const PORTINFO port = FrameMachine::Port();
    PaperJam3Dlg jam;
    ASSERT_TRUE(jam.Display(kCaption, &RecordingCallback, &port, 0)) << name;
    const bool without_help = std::string(c.settings) == "zarnjswr_no_chm";
    // These three follow the presence of compiled help together; 5039 is checked apart because it
    // stays enabled either way.
    for (int control : {1007, 1008, 1050})
      EXPECT_EQ(Disabled(jam.m_hWnd, control), without_help) << name << " " << control;
    EXPECT_FALSE(Disabled(jam.m_hWnd, 5039)) << name;
    // Everything left over from opening has to be painted first. Otherwise the update region would
    // still cover both buttons, and the checks after the click would say nothing about the click.
    platform::ui::RunUntilIdle();
    ::UpdateWindow(jam.m_hWnd);
    ::SendMessageA(jam.m_hWnd, WM_COMMAND, MAKEWPARAM(c.control, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(jam.m_hWnd, c.control)));
    // SendMessage has run the handler to its end and no message loop has run since, so whatever
    // the handler invalidated is still waiting. Button 1007 is the one redrawn even when the
    // request came from 1008 or 5039.
    EXPECT_TRUE(Repainted(jam.m_hWnd, 1007)) << name;
    EXPECT_FALSE(Repainted(jam.m_hWnd, 1008)) << name;
    const auto starts = platform::launches::Read();
    // An assertion, because back() on an empty list is undefined.
    ASSERT_EQ(starts.size(), 1u) << name;
    // The space after the number is part of the search: "-mapid 518 " does not match a longer
    // number such as 5180.
    EXPECT_NE(starts.back().command_line.find("-mapid " + std::to_string(c.topic) + " "),
              std::string::npos)
        << name;
    EXPECT_TRUE(SentCodes().empty()) << name;
    jam.DestroyWindow();
  }
}

// Cancel and Escape end a jam dialog: the print is cancelled, and the host learns that no alert
// remains once the window is gone.
TEST(PaperDialogsTest, CancellingAJamDialogDestroysItThenCancelsThePrintAndEndsTheAlert) {
  const std::pair<const char*, ShowJam> jams[] = {{"first sensor", ShownJam<PaperJamDlg>},
                                                  {"second sensor", ShownJam<PaperJam2Dlg>},
                                                  {"third sensor", ShownJam<PaperJam3Dlg>}};
  for (const auto& [name, show] : jams) {
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    // The dialog is held by the test, so its result can still be read after its window has been
    // destroyed.
    std::unique_ptr<AlertDialog> jam = show(&port, 0);
    ASSERT_TRUE(jam->IsDisplayed()) << name;
    DllHost::Click(jam->m_hWnd, IDCANCEL);
    platform::ui::RunUntilIdle();
    EXPECT_FALSE(jam->IsDisplayed()) << name;
    EXPECT_EQ(jam->GetResult(), RESULT_CANCEL) << name;
    // Compares the whole list in order: the cancelled print comes first, the end of the alert
    // second, and nothing else is sent.
    EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCancelPrint, 0}, {CBAlertDone, 0}})) << name;
  }
}

// The rear door's advice; its cancel only hides it, cancels the print and sends nothing else.
TEST(PaperDialogsTest, TheRearDoorDialogAdvisesClosingTheDoorAndItsCancelOnlyHidesIt) {
  FrameMachine machine;
  const PORTINFO port = FrameMachine::Port();
  RearDoorOpenDlg door;
  ASSERT_TRUE(door.Display(kCaption, &RecordingCallback, &port, 1));
  EXPECT_EQ(DllHost::Text(door.m_hWnd), kCaption);
  // Shows that the string exists, so that the next comparison cannot succeed on two empty texts.
  EXPECT_FALSE(ResourceString(5131).empty());
  EXPECT_EQ(ControlText(door.m_hWnd, 5076), ResourceString(5131));
  EXPECT_EQ(ControlText(door.m_hWnd, 1009),
            ResourceString(2) + "\n" + ResourceString(5132) + "\n" + ResourceString(114));
  EXPECT_EQ(PictureOf(door, 5000), 5094u);
  EXPECT_EQ(PictureOf(door, 5061), 5009u);
  // The size comes with the dialog's resource strings: with the sparse resources used further down
  // the same call gives 0.
  EXPECT_EQ(door.GetTitleSize(), 120);
  EXPECT_EQ(door.GetResult(), RESULT_CONTINUE);
  EXPECT_EQ(Plays("qvx_ntmg.wav"), 1);
  DllHost::Click(door.m_hWnd, IDCANCEL);
  platform::ui::RunUntilIdle();
  // Hidden and destroyed are told apart here: the window can no longer be seen, but IsDisplayed is
  // still true because it exists. The jam dialogs, by contrast, are gone after their cancel.
  EXPECT_FALSE(::IsWindowVisible(door.m_hWnd));
  EXPECT_TRUE(door.IsDisplayed());
  EXPECT_EQ(door.GetResult(), RESULT_CANCEL);
  // No CBAlertDone follows, unlike the cancel of a jam dialog.
  EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCancelPrint, 0}}));
  EXPECT_EQ(Plays("qvx_ntmg.wav"), 1);
  // Cancel left the window in existence, so the test has to destroy it.
  door.DestroyWindow();
}

TEST(PaperDialogsTest, ContinueOnTheSecondFeedersErrorDialogDestroysItWithoutAskingTheHost) {
  FrameMachine machine;
  const PORTINFO port = FrameMachine::Port();
  PaperOut2ndFeederDlg feeder;
  ASSERT_TRUE(feeder.Display(kCaption, &RecordingCallback, &port, 0, 0));
  DllHost::Click(feeder.m_hWnd, IDOK);
  platform::ui::RunUntilIdle();
  EXPECT_FALSE(feeder.IsDisplayed());
  // The result is set without a callback code, while the paper-out dialog below sends
  // CBCacheErrorExit first and lets the answer decide.
  EXPECT_EQ(feeder.GetResult(), REQUERY_ERROR);
  EXPECT_TRUE(SentCodes().empty());
}

TEST(PaperDialogsTest, TheLcnaAlertSitsAtTheWorkAreasLowerRightAndNeverEndsTheAlert) {
  const struct {
    int button;
    int result;
    // Neither list holds CBAlertDone, which is the last claim in the test's name.
    std::vector<Sent> sent;
  } cases[] = {{IDOK, RESULT_CONTINUE, {}}, {IDCANCEL, RESULT_CANCEL, {{CBCancelPrint, 0}}}};
  for (const auto& c : cases) {
    FrameMachine machine;
    const PORTINFO port = FrameMachine::Port();
    LcnaDlg lcna;
    ASSERT_TRUE(lcna.Display(kCaption, &RecordingCallback, &port, 0)) << c.button;
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    RECT window{};
    ::GetWindowRect(lcna.m_hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // The expected corner is the work area's size less the window's: a work area 1024 wide and a
    // window 300 wide give a left edge of 724.
    EXPECT_EQ(window.left, (work.right - work.left) - width) << c.button;
    EXPECT_EQ(window.top, (work.bottom - work.top) - height) << c.button;
    DllHost::Click(lcna.m_hWnd, c.button);
    platform::ui::RunUntilIdle();
    // Both buttons destroy the window; they differ only in the result and in whether the print is
    // cancelled.
    EXPECT_FALSE(lcna.IsDisplayed()) << c.button;
    EXPECT_EQ(lcna.GetResult(), c.result) << c.button;
    EXPECT_EQ(SentCodes(), c.sent) << c.button;
  }
}

}  // namespace

namespace {

TEST(PaperDialogsTest, ThePaperOutTextsFollowTheTrayModeAndThePaperFeedSettings) {
  const struct {
    const char* settings;
    // Mode 1 changes the title and instructions but keeps the picture. Mode 3 also takes picture
    // 5008, where the same settings with mode 0 keep 5092.
    int tray_mode;
    const char* title;
    const char* instructions;
    const char* button;  // null: hidden
    UINT picture;
  } cases[] = {
      {"zarnjswr", 0, "s1", "s191", "s104", 5092},
      {"zarnjswr", 1, "s185", "s187\ns189", "s104", 5092},
      // The second feeder whatever the settings chain says.
      {"zarnjswr_psw_jam_check", 3, "s186", "s188\ns190", "s280", 5008},
      {"zarnjswr_psw_jam_check", 0, "s1", "s279", "s280", 5092},
      {"zarnjswr_psw_jam_start", 0, "s1", "s276", "s275", 5092},
      {"zarnjswr_psw_feed_arrow", 0, "s1", "s255", nullptr, 5092},
  };
  for (const auto& c : cases) {
    FrameMachine machine(c.settings, kNumbered);
    const PORTINFO port = FrameMachine::Port();
    PaperOutDlg out;
    ASSERT_TRUE(out.Display(kCaption, &RecordingCallback, &port, 0, c.tray_mode, 1)) << c.settings;
    // The mode is part of the label because two settings names appear twice in the table.
    const std::string name = std::string(c.settings) + " " + std::to_string(c.tray_mode);
    EXPECT_EQ(ControlText(out.m_hWnd, 1008), c.title) << name;
    EXPECT_EQ(ControlText(out.m_hWnd, 1009), c.instructions) << name;
    EXPECT_EQ(ControlText(out.m_hWnd, 1049), "s94") << name;
    EXPECT_EQ(Visible(out.m_hWnd, 5014), c.button != nullptr) << name;
    if (c.button) {
      EXPECT_EQ(ControlText(out.m_hWnd, 5014), c.button) << name;
    }
    EXPECT_EQ(PictureOf(out, 5000), c.picture) << name;
    EXPECT_EQ(out.GetResult(), RESULT_CONTINUE) << name;
    out.DestroyWindow();
  }
}

// Continue on the error path asks the host whether the paper came back.
TEST(PaperDialogsTest, ContinueOnThePaperOutErrorDialogFollowsTheHostsAnswer) {
  const struct {
    // 0 keeps the alert going after a wait, 1 hides the dialog and asks for a new query, and 7
    // stands for any other answer, which leaves the dialog as it was.
    int answer;
    bool waited;  // hidden for 2000 ms of the clock and shown again with its sound
    bool visible;
    int result;
  } cases[] = {{0, true, true, RESULT_CONTINUE},
               {1, false, false, REQUERY_ERROR},
               {7, false, true, RESULT_CONTINUE}};
  for (const auto& c : cases) {
    FrameMachine machine;
    // Set up before the dialog opens, so that the wait is measured on a clock the test controls.
    platform::clock::ManualClock clock;
    const PORTINFO port = FrameMachine::Port();
    PaperOutDlg out;
    ASSERT_TRUE(out.Display(kCaption, &RecordingCallback, &port, 1, 0, 0));
    // Lets the opening finish before the time is taken, so that only what the click causes is
    // measured.
    platform::ui::RunUntilIdle();
    // The answer has to be queued before the click, because the callback is asked while the click
    // is being handled.
    frame_testing::QueuedAnswers().push_back(c.answer);
    const std::uint64_t before = platform::clock::TickMs();
    DllHost::Click(out.m_hWnd, IDOK);
    platform::ui::RunUntilIdle();
    EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCacheErrorExit, 0}})) << c.answer;
    // Compared with a bool, so it works both ways: answer 0 must wait at least 2000 ms, and 1 and
    // 7 must not.
    EXPECT_EQ(platform::clock::TickMs() >= before + 2000, c.waited) << c.answer;
    // One play belongs to the opening with sound 1; the second comes only when the dialog is shown
    // again after the wait.
    EXPECT_EQ(Plays("qvx_lpaf.wav"), c.waited ? 2 : 1) << c.answer;
    EXPECT_EQ(::IsWindowVisible(out.m_hWnd) != 0, c.visible) << c.answer;
    // True even for answer 1, which hides the window without destroying it.
    EXPECT_TRUE(out.IsDisplayed()) << c.answer;
    EXPECT_EQ(out.GetResult(), c.result) << c.answer;
    out.DestroyWindow();
  }
}

TEST(PaperDialogsTest, TheButtonHelpNamesThePrintersOwnButton) {
  const struct {
    const char* settings;
    UINT picture;
    const char* name;
    const char* text;
  } cases[] = {
      {"zarnjswr", 5007, "s102", "s5119"},
      {"zarnjswr_psw_press_stop", 5147, "s5146", "s5145"},
      {"zarnjswr_psw_power_twice", 5007, "s102", "s58\n\ns59\ns60\ns61"},
  };
  for (const auto& c : cases) {
    FrameMachine machine(c.settings, kNumbered);
    mfc_testing::DllHost host;
    PressButtonHelpDlg help;
    help.Init(kCaption, 1);
    // Filled while the dialog is open, since its controls are gone once DoModal returns, and
    // compared afterwards. If the step never ran they would stay empty and the comparisons would
    // fail.
    std::string name, text, title;
    host.OnDialog(kCaption, [&](HWND dialog) {
      title = ControlText(dialog, 1039);
      name = ControlText(dialog, 5013);
      text = ControlText(dialog, 1040);
      DllHost::Click(dialog, IDOK);
    });
    help.DoModal();
    EXPECT_EQ(host.MissedSteps(), 0) << c.settings;
    EXPECT_EQ(title, "s57") << c.settings;
    EXPECT_EQ(name, c.name) << c.settings;
    EXPECT_EQ(text, c.text) << c.settings;
    EXPECT_EQ(PictureOf(help, 5000), c.picture) << c.settings;
    // Checks both alert waves at once: a sum of 0 means that neither was played.
    EXPECT_EQ(Plays("qvx_lpaf.wav") + Plays("qvx_ntmg.wav"), 0) << c.settings;
  }
}

}  // namespace

namespace {

// Templates that lack some of the controls their dialogs bind, and the rear door's own strings
// missing: the dialogs open, show what they have, paint and end as they always do.
TEST(PaperDialogsTest, TheRearDoorAndThirdSensorDialogsGoOnWithoutTheirControlsOrStrings) {
  FrameMachine machine("zarnjswr", "zarnpres_sparse");
  platform::clock::ManualClock clock;
  const PORTINFO port = FrameMachine::Port();

  RearDoorOpenDlg door;
  ASSERT_TRUE(door.Display(kCaption, &RecordingCallback, &port, 1));
  // Makes sure the resources really lack the control; otherwise the steps below would not test its
  // absence.
  EXPECT_EQ(::GetDlgItem(door.m_hWnd, 5076), nullptr);
  // The missing string 5132 leaves its line empty and does not drop it, hence the two newlines
  // between strings 2 and 114.
  EXPECT_EQ(ControlText(door.m_hWnd, 1009), ResourceString(2) + "\n\n" + ResourceString(114));
  EXPECT_EQ(door.GetTitleSize(), 0);
  ::RedrawWindow(door.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
  // One answer is queued for each click. After 0 the dialog still takes a second click, and the
  // answer 1 then ends it with REQUERY_ERROR and hides it.
  for (int answer : {0, 1}) {
    frame_testing::QueuedAnswers().push_back(answer);
    DllHost::Click(door.m_hWnd, IDOK);
    platform::ui::RunUntilIdle();
  }
  EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCacheErrorExit, 0}, {CBCacheErrorExit, 0}}));
  EXPECT_EQ(door.GetResult(), REQUERY_ERROR);
  EXPECT_FALSE(::IsWindowVisible(door.m_hWnd));
  door.DestroyWindow();
  // Both dialogs share one machine and the codes add up, so the door's two entries would otherwise
  // stand before those of the jam dialog in the last check.
  SentCodes().clear();

  PaperJam3Dlg jam;
  ASSERT_TRUE(jam.Display(kCaption, &RecordingCallback, &port, 0));
  EXPECT_EQ(::GetDlgItem(jam.m_hWnd, 1011), nullptr);
  EXPECT_EQ(ControlText(jam.m_hWnd, 1009), ResourceString(268));
  ::RedrawWindow(jam.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
  // The help request still has to start its one launch although control 1011 is missing.
  DllHost::Click(jam.m_hWnd, 5039);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(platform::launches::Read().size(), 1u);
  DllHost::Click(jam.m_hWnd, IDCANCEL);
  platform::ui::RunUntilIdle();
  EXPECT_FALSE(jam.IsDisplayed());
  // The same two codes in the same order as with the full template, so the missing control does
  // not disturb the cancel.
  EXPECT_EQ(SentCodes(), (std::vector<Sent>{{CBCancelPrint, 0}, {CBAlertDone, 0}}));
}

}  // namespace
