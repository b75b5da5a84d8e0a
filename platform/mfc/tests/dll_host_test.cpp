// The test host of class-library DLLs: it loads the regular test module as its host would, runs
// the module's sample dialog (message map, data exchange, owner-drawn button) step by step and
// answers the message boxes the dialog asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mfc/testing/dll_host.h"
#include "modules/mfc_modules.h"
#include "platform/testing/test_machine.h"

using mfc_testing::DllHost;
using platform::testing::TestMachine;

namespace {

// Drives a class library's modal dialog from outside, through the function it exports. The fixture
// installs the extension library, loads the regular one and looks the function up. Each test
// queues its dialog and message box steps before calling sample_, because that call returns only
// once the dialog has ended. The steps leave what they saw in captured locals, checked afterwards,
// while SampleReport carries the name in and the name and counters out.
typedef INT_PTR(WINAPI* SampleFn)(SampleReport*);

std::filesystem::path Built(const char* name) {
  return std::filesystem::path(QVX_TEST_PROGRAMS) / name;
}

class DllHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The regular module derives a class from this one, so its file has to be in place before the
    // load below.
    ASSERT_TRUE(DllHost::Install(Built("qvx_mfc_ext.so"), "C:\\Program Files\\T\\mfcext.dll"));
    regular_ =
        host_.InstallAndLoad(Built("qvx_mfc_regular.so"), "C:\\Program Files\\T\\mfcregular.dll");
    ASSERT_NE(regular_, nullptr) << ::GetLastError();
    // Ordinal 4 is the number RegularSample has in the module's export list; the lookup by name
    // must reach the same function.
    sample_ = DllHost::Export<SampleFn>(regular_, 4);
    ASSERT_NE(sample_, nullptr);
    EXPECT_EQ(DllHost::Export<SampleFn>(regular_, "RegularSample"), sample_);
  }
  TestMachine machine_;
  DllHost host_;
  HMODULE regular_ = nullptr;
  SampleFn sample_ = nullptr;
};

TEST_F(DllHostTest, RunsTheSampleDialogAndAnswersItsQuestions) {
  SampleReport report{};
  lstrcpynA(report.name, "Sample name", sizeof report.name);
  std::string shown, after_no, after_yes, question;
  host_.OnDialog("Regular sample", [&](HWND dlg) {
    shown = DllHost::Text(dlg, IDC_R_NAME);
    // The click runs OnClear, which asks its question at once, so the next queued step has to be
    // the box's answer.
    DllHost::Click(dlg, IDC_R_DRAWN);
  });
  host_.OnMessageBox(IDNO, [&](HWND box) { question = DllHost::Text(box); });
  host_.OnDialog("Regular sample", [&](HWND dlg) {
    after_no = DllHost::Text(dlg, IDC_R_NAME);
    DllHost::Click(dlg, IDC_R_DRAWN);
  });
  // No returned from OnClear before its counter; Yes raises it and empties the edit, so two clicks
  // give clear_answers of 1.
  host_.OnMessageBox(IDYES);
  host_.OnDialog("Regular sample", [&](HWND dlg) {
    after_yes = DllHost::Text(dlg, IDC_R_NAME);
    DllHost::Type(dlg, IDC_R_NAME, "Typed name");
  });
  host_.OnDialog("Regular sample", [&](HWND dlg) { DllHost::Click(dlg, IDOK); });

  EXPECT_EQ(sample_(&report), IDOK);
  EXPECT_EQ(host_.MissedSteps(), 0);
  EXPECT_FALSE(DllHost::Stalled());
  EXPECT_EQ(shown, "Sample name") << "the member went into the edit (DDX_Text)";
  EXPECT_EQ(after_no, "Sample name");
  EXPECT_EQ(after_yes, "") << "the click's handler cleared it after Yes";
  EXPECT_STREQ(report.name, "Typed name") << "typed, then taken back by OK";
  EXPECT_EQ(report.clear_answers, 1);
  EXPECT_GE(report.draws, 1) << "the owner-drawn button painted itself";

  auto boxes = DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Clear the name?") << "the module's own string";
  EXPECT_EQ(boxes[0].caption, "Regular") << "the module's application name";
  EXPECT_EQ(boxes[0].result, IDNO);
  EXPECT_EQ(boxes[1].result, IDYES);
}

TEST_F(DllHostTest, ValidationFailureKeepsTheDialogAndTheQueuedAnswerServesTheBox) {
  SampleReport report{};
  const std::string too_long(30, 'x');
  // Thirty characters fit the 64-byte field but exceed the dialog's limit of 20, so OK fails
  // without any typing.
  lstrcpynA(report.name, too_long.c_str(), sizeof report.name);
  DllHost::AnswerMessageBox(IDOK);  // no step answers the range box: the queue does
  host_.OnDialog("Regular sample", [&](HWND dlg) { DllHost::Click(dlg, IDOK); });
  std::string kept;
  host_.OnDialog("Regular sample", [&](HWND dlg) {
    kept = DllHost::Text(dlg, IDC_R_NAME);
    DllHost::Click(dlg, IDCANCEL);
  });
  EXPECT_EQ(sample_(&report), IDCANCEL);
  EXPECT_EQ(host_.MissedSteps(), 0);
  EXPECT_EQ(kept, too_long) << "DDV_MaxChars kept the dialog open";
  EXPECT_STREQ(report.name, too_long.c_str()) << "Cancel takes nothing back";
  auto boxes = DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].result, IDOK);
}

TEST_F(DllHostTest, AStepWhoseWindowNeverComesIsDroppedAndCounted) {
  SampleReport report{};
  // This step waits at most 50 ms; once it is dropped, the Cancel step behind it gets its turn and
  // ends the dialog.
  host_.OnDialog(
      "No such dialog", [](HWND) { ADD_FAILURE() << "never runs"; }, std::chrono::milliseconds(50));
  host_.OnDialog("Regular sample", [](HWND dlg) { DllHost::Click(dlg, IDCANCEL); });
  EXPECT_EQ(sample_(&report), IDCANCEL);
  EXPECT_EQ(host_.MissedSteps(), 1);
}

}  // namespace
