// Dialogs from templates that the resource compiler wrote: the dialog and each control come out
// with the id, class, text, styles and place the script gave them.
#include <string>

#include "resource_test_support.h"

namespace {

using resource_test::ResourceTest;

// TRUE for WM_INITDIALOG lets the dialog manager set the first focus; other messages go on to its
// default handling. Nothing here ends the dialog, so the tests destroy it.
INT_PTR CALLBACK KeepOpen(HWND, UINT msg, WPARAM, LPARAM) {
  return msg == WM_INITDIALOG;
}

INT_PTR CALLBACK EndAtOnce(HWND hwnd, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) {
    // Ends the dialog before it waits for input, so DialogBoxParamA returns 42 without a user.
    EndDialog(hwnd, 42);
    return TRUE;
  }
  return FALSE;
}

std::string ClassOf(HWND hwnd) {
  // Zeroed, so a call that fails gives an empty string.
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof(name));
  return name;
}
std::string TextOf(HWND hwnd) {
  char text[128] = {};
  GetWindowTextA(hwnd, text, sizeof(text));
  return text;
}

TEST_F(ResourceTest, DialogExControlsComeOutAsWritten) {
  HMODULE m = Load();
  HWND dialog = CreateDialogParamA(m, MAKEINTRESOURCEA(IDD_SETTINGS), nullptr, KeepOpen, 0);
  ASSERT_NE(dialog, nullptr) << GetLastError();
  EXPECT_EQ(TextOf(dialog), "Printer settings");
  DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
  // The masked style is compared with the bit and not with 0 because WS_CAPTION is two bits,
  // WS_BORDER and WS_DLGFRAME, and one of them is not enough.
  for (DWORD bit : {DWORD(DS_MODALFRAME), DWORD(WS_POPUP), DWORD(WS_CAPTION), DWORD(WS_SYSMENU),
                    DWORD(DS_SETFONT)})
    EXPECT_EQ(style & bit, bit) << std::hex << bit;
  EXPECT_TRUE(GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);

  const DWORD child = WS_CHILD | WS_VISIBLE;
  struct Expected {
    int id;
    const char* class_name;
    const char* text;
    // Compared whole, so a style bit too many fails as well, unlike in ex_style.
    DWORD style;
    DWORD ex_style;  // bits that must be set
    // Right and bottom are edges, not sizes: {50, 7, 150, 21} is 100 wide and 14 high.
    RECT units;      // the template's rectangle, in dialog units
  } expected[] = {
      {IDC_LABEL, "Static", "&Name:", child | SS_LEFT | WS_GROUP, 0, {7, 9, 47, 17}},
      {IDC_NAME,
       "Edit",
       "",
       child | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
       0,
       {50, 7, 150, 21}},
      {IDC_ENABLED, "Button", "Enabled", child | BS_AUTOCHECKBOX, 0, {7, 30, 87, 40}},
      {IDC_MODE_A,
       "Button",
       "Mode A",
       child | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP,
       0,
       {7, 44, 87, 54}},
      {IDC_LIST,
       "ListBox",
       "",
       child | LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER,
       0,
       {7, 58, 107, 98}},
      {IDC_CUSTOM,
       "Button",
       "Custom",
       WS_CHILD | BS_AUTOCHECKBOX | WS_TABSTOP,
       WS_EX_CLIENTEDGE,
       {120, 30, 180, 40}},
      {IDOK, "Button", "OK", child | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {90, 100, 140, 114}},
      {IDCANCEL, "Button", "Cancel", child | BS_PUSHBUTTON | WS_TABSTOP, 0, {143, 100, 193, 114}},
  };
  // The first control has no sibling before it, hence null; each control then becomes the expected
  // predecessor of the next.
  HWND previous = nullptr;
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.id);
    HWND control = GetDlgItem(dialog, e.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ClassOf(control), e.class_name);
    EXPECT_EQ(TextOf(control), e.text);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)), e.style)
        << std::hex << GetWindowLongA(control, GWL_STYLE);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(control, GWL_EXSTYLE)) & e.ex_style, e.ex_style);
    // Children in template order, placed where the template's dialog units say.
    EXPECT_EQ(GetWindow(control, GW_HWNDPREV), previous);
    previous = control;
    RECT want = e.units;
    // Converts by the dialog's own font, so the test needs no fixed pixel numbers.
    MapDialogRect(dialog, &want);
    RECT got;
    GetWindowRect(control, &got);
    // Turns the screen rectangle into the dialog's client coordinates, in which want is given; the
    // RECT passes as two points.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&got), 2);
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.right, want.right);
    EXPECT_EQ(got.bottom, want.bottom);
  }
  // The one control of the table without WS_VISIBLE in its style.
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_CUSTOM)));
  DestroyWindow(dialog);
}

TEST_F(ResourceTest, ClassicDialogByStringNameAndModalDialogBox) {
  HMODULE m = Load();
  HWND about = CreateDialogParamA(m, "about", nullptr, KeepOpen, 0);
  ASSERT_NE(about, nullptr) << GetLastError();
  EXPECT_EQ(TextOf(about), "About");
  DWORD style = static_cast<DWORD>(GetWindowLongA(about, GWL_STYLE));
  // DIALOG without STYLE: a popup with border and system menu; CAPTION adds the caption.
  EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU),
            DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU));
  HWND text = GetDlgItem(about, 0xFFFF);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(TextOf(text), "Version 1.0");
  // The types of a static control are numbers within SS_TYPEMASK and not single flags, so they are
  // masked out before the comparison.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(text, GWL_STYLE)) & SS_TYPEMASK, DWORD(SS_CENTER));
  DestroyWindow(about);
  EXPECT_EQ(DialogBoxParamA(m, MAKEINTRESOURCEA(IDD_SETTINGS), nullptr, EndAtOnce, 0), 42);
  // No template has this id: the call fails with -1, and EndAtOnce does not get to answer 42.
  EXPECT_EQ(DialogBoxParamA(m, MAKEINTRESOURCEA(12345), nullptr, EndAtOnce, 0), -1);
}

}  // namespace
