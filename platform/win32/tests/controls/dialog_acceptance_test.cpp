// A dialog made of the standard controls, driven by keys and clicks: tab order, the radio
// group's arrows, typing into an edit, choosing from a drop-down list, an owner-drawn button
// pressed and released inside and outside, and Enter.
#include "controls_test_support.h"

using namespace controls_test;
using platform::ui::Click;
using platform::ui::PressKey;
using platform::ui::RunUntilIdle;

namespace {

// Builds one dialog template holding every control under test, drives it with simulated input and
// judges it by focus, control state and the notifications that RecordingDialog stores in Notes().
// Modeless tests create the dialog, send input and call RunUntilIdle before checking, since the
// results appear only once the input is handled. Modal tests queue their input with WhenIdle
// first, because DialogBoxIndirectParamA does not return until the dialog ends. Counts taken from
// Notes() are cumulative within a test unless it clears them.
constexpr WORD kButton = 0x80, kEdit = 0x81, kCombo = 0x85;
// The radio ids must stay consecutive and in order, because CheckRadioButton takes the group as a
// range from kRadio1 to kRadio3.
constexpr WORD kEditId = 101, kCheck = 102, kRadio1 = 103, kRadio2 = 104, kRadio3 = 105,
               kComboId = 106, kOwner = 107;

// Item order is the tab order. WS_GROUP on "One" opens the radio group and WS_GROUP on the combo
// box closes it; without the second, the arrows could run past "Three". Only "One" has WS_TABSTOP
// among the radio buttons, so the group counts as one stop. Modal callers leave out WS_VISIBLE, as
// DialogBoxIndirectParamA shows the dialog itself.
TemplateBuilder EveryKind(DWORD style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME) {
  TemplateBuilder t(style, 10, 10, 220, 150, "Controls");
  t.Item(kEdit, "", kEditId, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 10,
         10, 100, 12)
      .Item(kButton, "Check", kCheck, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 28,
            80, 10)
      .Item(kButton, "One", kRadio1,
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 10, 42, 60, 10)
      .Item(kButton, "Two", kRadio2, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 10, 54, 60, 10)
      .Item(kButton, "Three", kRadio3, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 10, 66, 60, 10)
      .Item(kCombo, "", kComboId,
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST | WS_VSCROLL, 10, 82,
            100, 60)
      .Item(kButton, "Owner", kOwner, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 120, 10,
            60, 14)
      .Item(kButton, "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 120, 110,
            40, 14)
      .Item(kButton, "Cancel", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 165, 110, 40, 14);
  return t;
}

// The combo box has no CBS_SORT, so the strings keep this order: Letter is 0, A4 is 1, Legal is 2.
// Nothing is selected afterwards.
void FillCombo(HWND dlg) {
  for (const char* s : {"Letter", "A4", "Legal"})
    SendDlgItemMessageA(dlg, kComboId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
}

// Adds nothing to ControlsTest, whose SetUp empties Notes(), so each test counts from zero.
class DialogAcceptanceTest : public ControlsTest {};

TEST_F(DialogAcceptanceTest, TabWalksTheTabStopsInTemplateOrder) {
  HWND dlg = Dialog(EveryKind());
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, kEditId));
  std::vector<int> seen;
  // Seven tab stops, so the seventh Tab comes back to the edit where the focus began. "Two" and
  // "Three" must not appear in the list.
  for (int i = 0; i < 7; ++i) {
    PressKey(VK_TAB);
    RunUntilIdle();
    seen.push_back(GetDlgCtrlID(GetFocus()));
  }
  EXPECT_EQ(seen, (std::vector<int>{kCheck, kRadio1, kComboId, kOwner, IDOK, IDCANCEL, kEditId}));
}

TEST_F(DialogAcceptanceTest, ArrowsMoveInsideTheRadioGroupAndCheckAsTheyGo) {
  HWND dlg = Dialog(EveryKind());
  SetFocus(GetDlgItem(dlg, kRadio1));
  PressKey(VK_DOWN);
  RunUntilIdle();
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, kRadio2));
  EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio2), BST_CHECKED);
  PressKey(VK_DOWN);
  RunUntilIdle();
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, kRadio3));
  EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio3), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio2), BST_UNCHECKED);
  // The group wraps and never leaves for the combo box.
  PressKey(VK_DOWN);
  RunUntilIdle();
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, kRadio1));
  EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio1), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dlg, kRadio3), BST_UNCHECKED);
  // One click in total: moving onto the button reports it, while moving on and wrapping round add
  // nothing for it.
  EXPECT_EQ(Commands(kRadio2), (std::vector<UINT>{BN_CLICKED}));
  // Tab into the group lands on its checked button.
  CheckRadioButton(dlg, kRadio1, kRadio3, kRadio2);
  SendDlgItemMessageA(dlg, kRadio2, BM_CLICK, 0, 0);
  // The check box is the tab stop just before the group, so a single Tab enters it. Landing on
  // "Two", which has no WS_TABSTOP in the template, shows that the check decides the entry point.
  SetFocus(GetDlgItem(dlg, kCheck));
  PressKey(VK_TAB);
  RunUntilIdle();
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, kRadio2));
}

TEST_F(DialogAcceptanceTest, TypingIntoTheEditChangesItOncePerCharacter) {
  HWND dlg = Dialog(EveryKind());
  SetFocus(GetDlgItem(dlg, kEditId));
  platform::ui::TypeText("abc");
  RunUntilIdle();
  char text[32] = {};
  GetDlgItemTextA(dlg, kEditId, text, sizeof(text));
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(CountOf(kEditId, EN_CHANGE), 3);
  EXPECT_EQ(CountOf(kEditId, EN_UPDATE), 3);
  // Each EN_UPDATE comes before its EN_CHANGE.
  std::vector<UINT> codes;
  // Commands gives every code in order of arrival, so others such as EN_SETFOCUS are dropped to
  // leave clean pairs.
  for (UINT c : Commands(kEditId))
    if (c == EN_UPDATE || c == EN_CHANGE) codes.push_back(c);
  // Three characters give two codes each. The ASSERT also keeps codes[i + 1] in range in the loop
  // below.
  ASSERT_EQ(codes.size(), 6u);
  for (size_t i = 0; i < codes.size(); i += 2) {
    EXPECT_EQ(codes[i], static_cast<UINT>(EN_UPDATE));
    EXPECT_EQ(codes[i + 1], static_cast<UINT>(EN_CHANGE));
  }
}

TEST_F(DialogAcceptanceTest, ChoosingTheSecondItemOfTheDroppedList) {
  HWND dlg = Dialog(EveryKind());
  FillCombo(dlg);
  HWND combo = GetDlgItem(dlg, kComboId);
  Click(combo);
  RunUntilIdle();
  EXPECT_EQ(CountOf(kComboId, CBN_DROPDOWN), 1);
  // The test stops here if the list is closed, because the next click would land on something
  // else.
  ASSERT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
  RECT r;
  GetWindowRect(combo, &r);
  // Index 0 asks for the height of a list row; -1 would give that of the selection field. With a
  // height of 16, the click falls 1 + 16 + 8 = 25 pixels below the field, in the middle of the
  // second row.
  int item = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
  // The list hangs below the field; its second item is one item down.
  platform::ui::ClickAt(POINT{r.left + 10, r.bottom + 1 + item + item / 2});
  RunUntilIdle();
  EXPECT_EQ(CountOf(kComboId, CBN_SELCHANGE), 1);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(CountOf(kComboId, CBN_CLOSEUP), 1);
  char text[32] = {};
  GetWindowTextA(combo, text, sizeof(text));
  EXPECT_STREQ(text, "A4");
  // The dialog kept the activation and the focus stayed on the combo box.
  EXPECT_EQ(GetActiveWindow(), dlg);
  EXPECT_EQ(GetFocus(), combo);
}

TEST_F(DialogAcceptanceTest, ArrowKeysOnAClosedDropDownListChangeTheSelection) {
  HWND dlg = Dialog(EveryKind());
  FillCombo(dlg);
  HWND combo = GetDlgItem(dlg, kComboId);
  SetFocus(combo);
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  RunUntilIdle();
  // With no selection at the start, the first Down picks index 0 and the second index 1, each with
  // its own CBN_SELCHANGE.
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(CountOf(kComboId, CBN_SELCHANGE), 2);
  // F4 drops it, Escape closes it again without a choice.
  PressKey(VK_F4);
  RunUntilIdle();
  EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
  PressKey(VK_ESCAPE);
  RunUntilIdle();
  EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(CountOf(kComboId, CBN_SELENDCANCEL), 1);
  EXPECT_TRUE(IsWindow(dlg));  // Escape went to the list, not to the dialog
}

TEST_F(DialogAcceptanceTest, OwnerDrawnButtonDrawsPressedAndClicksOnlyInside) {
  HWND dlg = Dialog(EveryKind());
  HWND owner = GetDlgItem(dlg, kOwner);
  RECT r;
  GetClientRect(owner, &r);
  POINT inside = platform::ui::ScreenPoint(owner, r.right / 2, r.bottom / 2);
  POINT outside = platform::ui::ScreenPoint(owner, r.right + 30, r.bottom + 30);
  // Drops the drawings made while the dialog was created, so a selected state found below can only
  // come from the press.
  Notes().clear();
  platform::ui::MouseDown(inside);
  RunUntilIdle();
  bool selected = false;
  for (const Note& n : Notes())
    if (n.msg == WM_DRAWITEM && n.id == kOwner && (n.state & ODS_SELECTED)) selected = true;
  EXPECT_TRUE(selected);
  EXPECT_EQ(CountOf(kOwner, BN_CLICKED), 0);
  platform::ui::MouseUp(inside);
  RunUntilIdle();
  EXPECT_EQ(CountOf(kOwner, BN_CLICKED), 1);
  // The last drawing shows it released.
  UINT last = 0;
  for (const Note& n : Notes())
    if (n.msg == WM_DRAWITEM && n.id == kOwner) last = n.state;
  EXPECT_FALSE(last & ODS_SELECTED);

  platform::ui::MouseDown(inside);
  platform::ui::MoveMouse(outside);
  platform::ui::MouseUp(outside);
  RunUntilIdle();
  // Still 1 from the first press: a release outside the button adds no click. The capture that let
  // the button see that release must also be gone.
  EXPECT_EQ(CountOf(kOwner, BN_CLICKED), 1);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DialogAcceptanceTest, EnterEndsTheModalDialogWithOk) {
  TemplateBuilder t = EveryKind(WS_POPUP | WS_CAPTION | DS_MODALFRAME);
  // Queued steps run in order, one character and then Enter. RecordingDialog passes IDOK to
  // EndDialog, which makes it the call's result.
  platform::ui::WhenIdle([] { platform::ui::TypeText("x"); });
  platform::ui::WhenIdle([] { PressKey(VK_RETURN); });
  INT_PTR result = DialogBoxIndirectParamA(nullptr, t.get(), nullptr, RecordingDialog, 0);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(CountOf(kEditId, EN_CHANGE), 1);
}

TEST_F(DialogAcceptanceTest, EnterOnTheOwnerDrawnButtonStillMeansOk) {
  TemplateBuilder t = EveryKind(WS_POPUP | WS_CAPTION | DS_MODALFRAME);
  platform::ui::WhenIdle([] {
    // The dialog's handle is not known when the step is queued, so it is reached as the parent of
    // the focused control.
    HWND focus = GetFocus();
    SetFocus(GetDlgItem(GetParent(focus), kOwner));
  });
  platform::ui::WhenIdle([] { PressKey(VK_RETURN); });
  // BS_OWNERDRAW leaves no room for a default-button style, so Enter goes to the dialog's default,
  // OK. Had it clicked the owner-drawn button, RecordingDialog would not have ended the dialog.
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.get(), nullptr, RecordingDialog, 0), IDOK);
}

TEST_F(DialogAcceptanceTest, SpacePressesTheFocusedButton) {
  HWND dlg = Dialog(EveryKind());
  SetFocus(GetDlgItem(dlg, kCheck));
  PressKey(VK_SPACE);
  RunUntilIdle();
  EXPECT_EQ(IsDlgButtonChecked(dlg, kCheck), BST_CHECKED);
  // Space acts on the focused control itself, unlike Enter, and must toggle the box exactly once.
  EXPECT_EQ(Commands(kCheck), (std::vector<UINT>{BN_CLICKED}));
}

}  // namespace
