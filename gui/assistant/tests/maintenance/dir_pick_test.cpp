// The folder picker's run: the old record it fills, its template and title, and what it returns.
#include <gtest/gtest.h>

#include "assistant/maintenance/dir_pick.h"
#include "assistant/resource_ids.h"
#include "window_testing.h"

namespace {

using namespace maintenance_testing;

// Snapshot taken while the dialog is open. Pointers inside the record may dangle once the picker
// is gone, so the tests compare them without following them, and the file text is copied into a
// string of its own.
struct PickerRun {
  OPENFILENAMEA record{};
  std::string file_at_start;
  std::string caption;
  bool has_name_box = false;
  INT_PTR result = 0;
};

// DoModal blocks, so the lambda is queued first and then reads, types and presses from within the
// dialog's loop. The picked folder must equal the typed text after OK and be empty after Cancel.
PickerRun RunPicker(CWnd* owner, const char* title, int press, const char* typed = nullptr) {
  CDirPick picker;
  PickerRun run;
  ui::WhenIdle([&] {
    run.record = picker.m_ofn;
    run.file_at_start = picker.m_ofn.lpstrFile ? picker.m_ofn.lpstrFile : "?";
    HWND dialog = ::GetActiveWindow();
    run.caption = WindowText(dialog);
    run.has_name_box = ::GetDlgItem(dialog, edt1) != nullptr;
    if (typed) ::SetDlgItemTextA(dialog, edt1, typed);
    Click(dialog, press);
  });
  run.result = picker.DoModal(owner, title);
  EXPECT_EQ(picker.m_strPicked, CString(press == IDOK && typed ? typed : ""));
  return run;
}

TEST_F(WindowTest, ThePickerRunsTheOldDialogOnItsOwnTemplate) {
  const PickerRun run = RunPicker(&host(), nullptr, IDCANCEL);
  EXPECT_EQ(run.result, IDCANCEL);
  EXPECT_EQ(run.record.lStructSize, 136u);
  EXPECT_EQ(run.record.hwndOwner, host().m_hWnd);
  EXPECT_EQ(run.record.hInstance, AfxGetResourceHandle());
  EXPECT_EQ(run.record.lpstrFilter, nullptr);
  EXPECT_EQ(run.record.lpstrCustomFilter, nullptr);
  EXPECT_EQ(run.record.nFilterIndex, 0u);
  EXPECT_EQ(run.record.nMaxFile, 261u);
  EXPECT_EQ(run.file_at_start, "");
  // Compared as a whole, so one flag added or dropped fails the test.
  EXPECT_EQ(run.record.Flags, 0x964u);
  EXPECT_EQ(run.record.lpTemplateName, MAKEINTRESOURCEA(IDD_DIR_PICK));
  EXPECT_EQ(run.caption, ResourceString(IDS_DIR_PICK_TITLE));
  EXPECT_TRUE(run.has_name_box);
}

// A folder yet to be made, under one that exists.
TEST_F(WindowTest, AGivenTitleIsTheCaptionAndOkReturnsWhatWasTyped) {
  // The given title replaces the one from the resources, which the null title in the test above
  // falls back to.
  const PickerRun run = RunPicker(nullptr, "Install Here", IDOK, "C:\\WINDOWS\\Quorvex");
  EXPECT_EQ(run.result, IDOK);
  EXPECT_EQ(run.caption, "Install Here");
  EXPECT_EQ(run.record.hwndOwner, nullptr);
}

}  // namespace
