// The media-sensor calibration dialog (the readiness check, the file, the wait on the machine's
// clock, the end) and the roller cleaning dialog's wording by the printer's controls.
#include <gtest/gtest.h>

#include "assistant/maintenance/calibration_dlg.h"
#include "assistant/maintenance/clean_rollers_dlg.h"
#include "assistant/resource_ids.h"
#include "platform/testing/clock.h"
#include "window_testing.h"

namespace {

using namespace maintenance_testing;
using maintenance_host::HostCall;

// Runs the calibration dialog modally on a recording host, presses one button and checks the
// calls, the message boxes and the modal result. DoModal blocks, so the press is queued
// beforehand, and a second callback nested in it sees whether the dialog survived the press. If it
// did, the callback sets still_open and ends the dialog with IDABORT, so that a refused press
// cannot leave the test waiting. The host points at the dialog only while it runs, since the
// dialog is a local object. The roller tests further down copy the dialog's texts and pictures
// while it is open and compare them per settings variant.
class CalibrationTest : public WindowTest {
 protected:
  // Runs the dialog modally, presses `id` once it is up, and returns the run's result.
  INT_PTR RunPressing(int id) {
    CMediaSensorCalibrationDlg dialog(nullptr);
    host().m_pCalibrationDlg = &dialog;
    ui::WhenIdle([&] {
      Click(dialog.m_hWnd, id);
      ui::WhenIdle([&] {
        if (dialog.m_hWnd && ::IsWindowVisible(dialog.m_hWnd)) {
          still_open = true;
          dialog.EndDialog(IDABORT);
        }
      });
    });
    const INT_PTR result = dialog.DoModal();
    host().m_pCalibrationDlg = nullptr;
    return result;
  }
  bool still_open = false;
};

TEST_F(CalibrationTest, TheFileGoesOutAndTheWaitEndsWithTheFirstStatusThatIsNotBusy) {
  // The clock has to be in place before the start time is read, so that both readings come from it
  // and the pause can be checked to the exact millisecond.
  platform::clock::ManualClock clock;
  host().m_bBidiEnabled = 0;
  host().m_PortInfo.iPortType = 2;
  // The status copy says busy, which makes the dialog wait after sending. In the next test it is
  // left alone, and no status is requested after the file.
  host().m_InfoStruct.iStatus = 2;
  // The first answer keeps the wait going and the second ends it. That makes two requests with one
  // pause of 500 between them.
  host().m_Statuses.push_back({2, {}});
  host().m_Statuses.push_back({0, {}});
  const std::uint64_t start = platform::clock::TickMs();
  EXPECT_EQ(RunPressing(IDOK), 0);
  // The file is the first call here. With the port type and two-way setting chosen above, no
  // readiness check comes before it, unlike in the next test.
  const std::vector<HostCall> calls = {{CBSendFile, 0, 0, "qvxmscal.prn", {}},
                                       {CBGetStatus, 0, 0, {}, {}},
                                       {CBGetStatus, 0, 0, {}, {}},
                                       {CBNotifyQWAClosed, 0, 0, {}, {}}};
  EXPECT_EQ(host().m_Calls, calls);
  // One pause between the two requests, on the machine's clock.
  EXPECT_EQ(platform::clock::TickMs() - start, 500u);
  const auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, ResourceString(IDS_CALIBRATION_DONE));
  EXPECT_EQ(boxes[0].caption, ResourceString(IDS_CALIBRATION_DONE_CAPTION));
  EXPECT_EQ(boxes[0].type, UINT{MB_OK});
  EXPECT_FALSE(still_open);
}

TEST_F(CalibrationTest, AStatusCopyNotBusyAfterSendingEndsAtOnce) {
  host().m_PortInfo.iPortType = 3;
  EXPECT_EQ(RunPressing(IDOK), 0);
  EXPECT_EQ(host().Codes(), (std::vector<int>{CBGetStatus, CBSendFile, CBNotifyQWAClosed}));
}

TEST_F(CalibrationTest, ABusyPrinterIsToldAndNothingIsSent) {
  // Status 4 counts as busy too, and it is given to the check made before sending.
  host().m_Statuses.push_back({4, {}});
  // The result is not looked at, because the dialog refuses to go on and the helper ends it with
  // IDABORT.
  RunPressing(IDOK);
  // CBNotifyQWAClosed is missing because it goes with the dialog's own ways of ending, not with
  // the helper's EndDialog.
  EXPECT_EQ(host().Codes(), std::vector<int>{CBGetStatus});
  const auto boxes = ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, ResourceString(IDS_STATE_BUSY));
  EXPECT_EQ(boxes[0].caption, ResourceString(IDS_PRODUCT_TITLE) + " - Office");
  EXPECT_TRUE(still_open);
}

TEST_F(CalibrationTest, CancelTellsTheHostAndSendsNothingElse) {
  // Cancel returns 0 just as a finished calibration does, so a caller cannot tell the two apart by
  // the result.
  EXPECT_EQ(RunPressing(IDCANCEL), 0);
  EXPECT_EQ(host().Codes(), std::vector<int>{CBNotifyQWAClosed});
  EXPECT_FALSE(still_open);
}

TEST_F(CalibrationTest, TheDialogAsItLooks) {
  CMediaSensorCalibrationDlg dialog(nullptr);
  ui::WhenIdle([&] {
    SavePicture(dialog.m_hWnd, "calibration.png");
    // No button is pressed here, so the callback has to end the dialog itself or DoModal would not
    // return.
    dialog.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
}

// ---- Roller cleaning ---------------------------------------------------------------------

struct RollerLayout {
  std::string step2;
  std::string feed_first;
  std::string feed_second;
  bool feed_first_visible = false;
  bool step4_visible = false;
  UINT roller_picture = 0;
  UINT picture = 0;
  UINT top_picture = 0;
};

// Everything is copied into the layout inside the callback, because the controls no longer exist
// once DoModal has returned. The dialog is closed with a real Return key, so each call also checks
// that Done reacts to it and that the result is 0.
RollerLayout OpenRollers(const char* picture_name = nullptr) {
  RollerLayout layout;
  CCleanRollersDlg dialog(nullptr);
  ui::WhenIdle([&] {
    HWND window = dialog.m_hWnd;
    EXPECT_EQ(WindowText(window), ResourceString(IDS_ROLLER_TITLE));
    EXPECT_EQ(ControlText(window, IDC_STEP_TEXT1), ResourceString(IDS_ROLLER_STEP1));
    layout.step2 = ControlText(window, IDC_STEP_TEXT2);
    layout.feed_first = ControlText(window, IDC_ROLLER_FEED_TEXT);
    layout.feed_second = ControlText(window, IDC_STEP_TEXT3);
    layout.feed_first_visible = Visible(window, IDC_ROLLER_FEED_TEXT);
    layout.step4_visible = Visible(window, IDC_ROLLER_STEP4);
    layout.roller_picture = PictureIdReader::Of(dialog.m_RollerPicture);
    layout.picture = PictureIdReader::Of(dialog.m_Picture);
    layout.top_picture = PictureIdReader::Of(dialog.m_TopPicture);
    if (picture_name) SavePicture(window, picture_name);
    // Return on Done presses it.
    ::SetFocus(::GetDlgItem(window, IDC_CLOSE));
    ui::PressKey(VK_RETURN);
  });
  EXPECT_EQ(dialog.DoModal(), 0);
  return layout;
}

TEST_F(WindowTest, WithoutSettingsTheRollersAreCleanedWithTheFeedButton) {
  const RollerLayout layout = OpenRollers("clean_rollers.png");
  EXPECT_EQ(layout.step2, ResourceString(IDS_ROLLER_STEP2));
  EXPECT_EQ(layout.feed_first, ResourceString(IDS_FEED_BUTTON1));
  EXPECT_EQ(layout.feed_second, ResourceString(IDS_FEED_BUTTON2));
  EXPECT_TRUE(layout.feed_first_visible);
  EXPECT_FALSE(layout.step4_visible);
  EXPECT_EQ(layout.picture, UINT{IDB_NOTICE});
  EXPECT_EQ(layout.top_picture, UINT{IDB_TOP});
  EXPECT_EQ(layout.roller_picture, UINT{IDB_ROLLER});
  // A stalled message loop would mean that the Return key had not closed the dialog in time.
  EXPECT_FALSE(ui::Stalled());
}

class RollersSelectTest : public WindowTest {
 protected:
  RollersSelectTest() : WindowTest(WithSettings("zarnjswr_qwa_rollers")) {}
};

TEST_F(RollersSelectTest, APowerButtonThatFeedsTakesOverTheSelectButtonsWords) {
  const RollerLayout layout = OpenRollers();
  // The two texts and the roller picture change together, and the fourth step appears, which stays
  // hidden without settings.
  EXPECT_EQ(layout.feed_first, ResourceString(IDS_FEED_POWER1));
  EXPECT_EQ(layout.feed_second, ResourceString(IDS_FEED_POWER2));
  EXPECT_EQ(layout.roller_picture, UINT{IDB_ROLLER_POWER});
  EXPECT_TRUE(layout.step4_visible);
}

class RollersManualFeedTest : public WindowTest {
 protected:
  RollersManualFeedTest() : WindowTest(WithSettings("zarnjswr_qwa_rollers_manual")) {}
};

TEST_F(RollersManualFeedTest, TheManualFeedLayoutHidesTheFourthStepAndTheFeedButton) {
  const RollerLayout layout = OpenRollers();
  EXPECT_EQ(layout.step2, ResourceString(IDS_ROLLER_STEP2_MANUAL));
  // The control that otherwise holds the second half of the feed button's words carries the
  // paper-out text here, so the first half must be hidden or the sentence would not fit together.
  EXPECT_EQ(layout.feed_second, ResourceString(IDS_ROLLER_PAPER_OUT));
  EXPECT_FALSE(layout.feed_first_visible);
  EXPECT_FALSE(layout.step4_visible);
}

}  // namespace
