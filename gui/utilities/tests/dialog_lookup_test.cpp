// Marking dialogs with a text and bringing the marked ones forward.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "utilities/dialog_lookup.h"
#include "utilities/exports.h"
#include "utilities_machine.h"

namespace {

using utilities_testing::UtilitiesMachine;

// WM_NCACTIVATE messages that each dialog received: the flashes of its caption.
std::map<HWND, int>& Flashes() {
  static std::map<HWND, int> flashes;
  return flashes;
}

INT_PTR CALLBACK RecordingProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_NCACTIVATE) ++Flashes()[dialog];
  return FALSE;
}

class DialogLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { Flashes().clear(); }
  void TearDown() override {
    for (HWND window : windows_) DestroyWindow(window);
  }

  // A modeless dialog from an in-memory template (no controls), shown without activation.
  HWND Dialog() {
    WORD buffer[32] = {};
    DLGTEMPLATE header{};
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    header.cx = 100;
    header.cy = 50;
    std::memcpy(buffer, &header, sizeof header);  // menu, class and title follow as 0 words
    HWND dialog = CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(buffer),
                                             nullptr, RecordingProc, 0);
    EXPECT_NE(dialog, nullptr);
    windows_.push_back(dialog);
    return dialog;
  }
  HWND Window(const char* window_class) {
    HWND window = CreateWindowExA(0, window_class, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    EXPECT_NE(window, nullptr);
    windows_.push_back(window);
    return window;
  }
  static ClassHdr Wanted(const char* text) {
    ClassHdr record{};
    std::strcpy(record.szUserData, text);
    return record;
  }
  // The position of `window` in the top-level z-order (0 = top).
  static int Place(HWND window) {
    int place = 0;
    for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT), ++place)
      if (h == window) return place;
    return -1;
  }

  UtilitiesMachine machine_;
  std::vector<HWND> windows_;
};

TEST_F(DialogLookupTest, MarkIsARecordInTheUserDataSlot) {
  HWND dialog = Dialog();
  ASSERT_EQ(SetUserDefinedData(dialog, "Options"), 1);
  const auto* record = reinterpret_cast<const ClassHdr*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->hWnd, dialog);
  EXPECT_EQ(record->reserved, 0u);
  EXPECT_EQ(record->nIndex, -21);
  EXPECT_STREQ(record->szUserData, "Options");
  // Marking again replaces the record; the answer is still 1.
  EXPECT_EQ(SetUserDefinedData(dialog, "Other"), 1);
  EXPECT_STREQ(
      reinterpret_cast<const ClassHdr*>(GetWindowLongPtrA(dialog, GWLP_USERDATA))->szUserData,
      "Other");
}

TEST_F(DialogLookupTest, LongMarkKeepsItsFirst259Characters) {
  HWND dialog = Dialog();
  const std::string mark(300, 'm');
  ASSERT_EQ(SetUserDefinedData(dialog, mark.c_str()), 1);
  const auto* record = reinterpret_cast<const ClassHdr*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
  EXPECT_EQ(std::string(record->szUserData), mark.substr(0, 259));
}

TEST_F(DialogLookupTest, NullOrDeadWindowCannotBeMarked) {
  EXPECT_EQ(SetUserDefinedData(nullptr, "Options"), 0);
  EXPECT_NE(GetLastError(), 0u);
  HWND dialog = Dialog();
  DestroyWindow(dialog);
  windows_.clear();
  EXPECT_EQ(SetUserDefinedData(dialog, "Options"), 0);
}

TEST_F(DialogLookupTest, MarkedDialogsAreBroughtUpInWindowListOrder) {
  HWND first = Dialog();
  HWND other = Dialog();
  HWND second = Dialog();
  ASSERT_EQ(SetUserDefinedData(first, "Options"), 1);
  ASSERT_EQ(SetUserDefinedData(other, "Version"), 1);
  ASSERT_EQ(SetUserDefinedData(second, "Options"), 1);
  // The window list runs from the top: the marked one lowest down is handled last.
  const HWND lower = Place(first) > Place(second) ? first : second;
  const HWND upper = lower == first ? second : first;
  Flashes().clear();

  ClassHdr wanted = Wanted("Options");
  EXPECT_EQ(FindDlgWindow(&wanted), 1);
  EXPECT_EQ(Flashes()[first], 1);
  EXPECT_EQ(Flashes()[second], 1);
  EXPECT_EQ(Flashes()[other], 0);
  EXPECT_EQ(Place(lower), 0) << "the dialog handled last ends on top";
  EXPECT_EQ(Place(upper), 1);
}

TEST_F(DialogLookupTest, MarkIsComparedWithCase) {
  HWND dialog = Dialog();
  HWND top = Dialog();
  ASSERT_EQ(SetUserDefinedData(dialog, "Options"), 1);
  const int before = Place(dialog);
  ASSERT_GT(before, Place(top));
  Flashes().clear();
  ClassHdr wanted = Wanted("OPTIONS");
  EXPECT_EQ(FindDlgWindow(&wanted), 1) << "the answer does not tell whether a dialog was found";
  EXPECT_EQ(Flashes()[dialog], 0);
  EXPECT_EQ(Place(dialog), before);
}

TEST_F(DialogLookupTest, OnlyDialogsWithOurRecordsAreConsidered) {
  // A window of another class carrying a genuine record, and a dialog whose slot holds a
  // record-like block that this DLL did not make.
  HWND dialog = Dialog();
  HWND plain = Window("Static");
  ASSERT_EQ(SetUserDefinedData(plain, "Options"), 1);
  static ClassHdr foreign{};
  foreign.hWnd = dialog;
  std::strcpy(foreign.szUserData, "Options");
  SetWindowLongPtrA(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&foreign));
  HWND numbered = Dialog();
  SetWindowLongPtrA(numbered, GWLP_USERDATA, 0x1234);  // a dialog's own data
  const int plain_place = Place(plain);
  ASSERT_GT(plain_place, 0);
  Flashes().clear();
  ClassHdr wanted = Wanted("Options");
  EXPECT_EQ(FindDlgWindow(&wanted), 1);
  EXPECT_EQ(Flashes()[dialog], 0);
  EXPECT_EQ(Flashes()[numbered], 0);
  EXPECT_EQ(Place(plain), plain_place) << "a window of another class is not brought up";
}

TEST_F(DialogLookupTest, NullRecordFindsNothing) {
  EXPECT_EQ(FindDlgWindow(nullptr), 0);
}

}  // namespace
