// A dialog with each control kind, painted in the classic look and compared with its reference
// picture (QVX_UPDATE_PICTURES=1 writes the reference again).
#include "controls_test_support.h"
#include "platform/internal/gdi_surface.h"
#include "platform/testing/pictures.h"

using namespace controls_test;

namespace {

// Paints real control windows to PNG files and compares them with a stored reference or with each
// other. EveryControl lays out the dialog and Fill gives its controls their contents and states;
// both run before a dialog is saved, since the reference shows the filled state. SaveWindowPicture
// writes below the test machine's root, and LoadPng reads the file back where single pixels or the
// reference are checked.
const std::filesystem::path kPictures = std::filesystem::path(QVX_TEST_SOURCE_DIR) / "pictures";

class ControlPictureTest : public ControlsTest {};

// Fill addresses the controls by the ids given here, and a change of text, place or style shows in
// the reference picture. WS_GROUP on 1002 starts the radio group that 1003 belongs to. Positions
// are in dialog units, so they are not the pixel positions in the picture.
TemplateBuilder EveryControl() {
  TemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME, 0, 0, 260, 170,
                    "Every control");
  t.Item(0x80, "Options", 1000, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 5, 5, 110, 70)
      .Item(0x80, "Check box", 1001, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 12, 17, 90, 10)
      .Item(0x80, "Radio one", 1002, WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, 12, 30,
            90, 10)
      .Item(0x80, "Radio two", 1003, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 12, 43, 90, 10)
      .Item(0x80, "Three state", 1004, WS_CHILD | WS_VISIBLE | BS_AUTO3STATE, 12, 56, 90, 10)
      .Item(0x82, "Label:", 1005, WS_CHILD | WS_VISIBLE | SS_LEFT, 125, 7, 40, 8)
      .Item(0x81, "Edit text", 1006, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 165, 5, 85,
            12)
      .Item(0x83, "", 1007, WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, 125, 22, 60, 40)
      .Item(0x85, "", 1008, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 190, 22, 60, 60)
      .Item(0x84, "", 1009, WS_CHILD | WS_VISIBLE | SBS_VERT, 240, 40, 10, 40)
      .Item(0x82, "", 1010, WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 5, 82, 245, 2)
      .Item(PROGRESS_CLASSA, "", 1011, WS_CHILD | WS_VISIBLE, 5, 90, 110, 10)
      .Item(WC_TABCONTROLA, "", 1012, WS_CHILD | WS_VISIBLE, 125, 88, 110, 50)
      .Item(0x82, "", 1013, WS_CHILD | WS_VISIBLE | SS_GRAYFRAME, 5, 105, 50, 30)
      .Item(0x80, "OK", IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 145, 148, 50, 14)
      .Item(0x80, "Cancel", IDCANCEL, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 200, 148, 50, 14);
  return t;
}

void Fill(HWND dlg) {
  for (const char* s : {"First", "Second", "Third"}) {
    SendDlgItemMessageA(dlg, 1007, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SendDlgItemMessageA(dlg, 1008, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  }
  // A selection needs its entry to exist, so this follows the loop. Index 1 selects "Second" in
  // the list box; index 0 below shows "First" in the combo box.
  SendDlgItemMessageA(dlg, 1007, LB_SETCURSEL, 1, 0);
  SendDlgItemMessageA(dlg, 1008, CB_SETCURSEL, 0, 0);
  CheckDlgButton(dlg, 1001, BST_CHECKED);
  CheckDlgButton(dlg, 1002, BST_CHECKED);
  CheckDlgButton(dlg, 1004, BST_INDETERMINATE);
  // With the progress bar's default range of 0 to 100, this fills 40 percent.
  SendDlgItemMessageA(dlg, 1011, PBM_SETPOS, 40, 0);
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  for (const char* s : {"One", "Two"}) {
    item.pszText = const_cast<char*>(s);
    // An index beyond the last tab appends, so 9 puts "One" first and "Two" after it.
    SendDlgItemMessageA(dlg, 1012, TCM_INSERTITEMA, 9, reinterpret_cast<LPARAM>(&item));
  }
  // No focus anywhere, so that no caret or focus rectangle depends on timing.
  SetFocus(nullptr);
}

TEST_F(ControlPictureTest, DialogWithEachControlKindMatchesItsReference) {
  HWND dlg = Dialog(EveryControl());
  ASSERT_NE(dlg, nullptr);
  Fill(dlg);
  std::filesystem::path file = machine_.root() / "every_control.png";
  ASSERT_TRUE(platform::ui::SaveWindowPicture(dlg, file));
  platform::gdi::SurfacePtr picture = platform::gdi::LoadPng(file);
  // The picture is dereferenced below, so a failed load must end the test here.
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(platform::testing::MatchesPicture(*picture, kPictures / "every_control.png"));

  // A point of the Cancel button's face has the button face colour.
  RECT window, button;
  GetWindowRect(dlg, &window);
  GetWindowRect(GetDlgItem(dlg, IDCANCEL), &button);
  // GetWindowRect gives screen coordinates, while the picture starts at the dialog's own corner,
  // hence the subtraction. Four pixels in from the button's corner passes its edge and stays clear
  // of the centred text.
  EXPECT_EQ(picture->Pixel(button.left - window.left + 4, button.top - window.top + 4),
            GetSysColor(COLOR_BTNFACE));

  // The same dialog painted a second time gives the same picture.
  HWND again = Dialog(EveryControl());
  // The second dialog needs the same contents, or the two pictures would differ for reasons other
  // than painting.
  Fill(again);
  std::filesystem::path second = machine_.root() / "every_control_2.png";
  ASSERT_TRUE(platform::ui::SaveWindowPicture(again, second));
  std::string why;
  EXPECT_TRUE(platform::gdi::SamePictures(file, second, &why)) << why;
}

TEST_F(ControlPictureTest, PressedButtonLooksDifferentFromAReleasedOne) {
  HWND b = Control("Button", "Press", BS_PUSHBUTTON, 80, 24);
  std::filesystem::path up = machine_.root() / "up.png", down = machine_.root() / "down.png";
  ASSERT_TRUE(platform::ui::SaveWindowPicture(b, up));
  // BM_SETSTATE changes only the pushed look and sends no click, so the button stays down while
  // the second picture is taken.
  SendMessageA(b, BM_SETSTATE, TRUE, 0);
  ASSERT_TRUE(platform::ui::SaveWindowPicture(b, down));
  EXPECT_FALSE(platform::gdi::SamePictures(up, down));
}

}  // namespace
