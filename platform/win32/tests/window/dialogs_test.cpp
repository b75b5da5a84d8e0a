// Dialogs from in-memory templates: the dialog manager's keys and clicks, modal loops that
// nest with timers, the dialog item calls, message boxes, and bad templates.
#include "platform/internal/gdi_surface.h"
#include "window_test_support.h"

using namespace window_test;
using platform::ui::PressKey;
using platform::ui::RunUntilIdle;
using platform::ui::WhenIdle;

namespace {

// Each test builds a dialog template in memory, creates a dialog from it, drives it with simulated
// keys, clicks or messages, and checks focus, commands and results. Modeless dialogs are driven
// from the test body, with RunUntilIdle delivering the input. Modal calls do not return until the
// dialog ends, so their input is queued beforehand with WhenIdle and runs inside the modal loop.
// The dialog procedures are plain functions that report through globals such as g_commands, which
// the tests that read it clear first.
constexpr WORD kButton = 0x80;
constexpr WORD kFirst = 101, kSecond = 102;

class DialogsTest : public WindowTest {};

// Two windows of a test class and OK/Cancel, all tab stops.
TemplateBuilder AcceptanceTemplate(DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU |
                                                 DS_MODALFRAME) {
  TemplateBuilder t(style, 10, 10, 200, 100, "Test dialog");
  // The order of the items is the tab order: first, second, OK, Cancel. The tab test depends on
  // it.
  t.Item("Recorder", "first", kFirst, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 80, 20)
      .Item("Recorder", "second", kSecond, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 40, 80, 20)
      .Item(kButton, "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 110, 10, 50,
            14)
      .Item(kButton, "Cancel", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 110, 30, 50, 14);
  return t;
}

// Holds the low word of each WM_COMMAND wParam, the control id, in order of arrival.
std::vector<UINT> g_commands;
// Returning TRUE for WM_INITDIALOG lets the dialog manager put the focus on the first tab stop. OK
// and Cancel end the dialog with their own id, so a modal call returns the id of the button that
// closed it; other ids are only recorded.
INT_PTR CALLBACK EndOnCommand(HWND dlg, UINT msg, WPARAM wparam, LPARAM) {
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg == WM_COMMAND) {
    g_commands.push_back(LOWORD(wparam));
    if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) EndDialog(dlg, LOWORD(wparam));
    return TRUE;
  }
  return FALSE;
}

TEST_F(DialogsTest, TabWalksTabStopsInTemplateOrder) {
  // WS_VISIBLE is given here because CreateDialog, unlike the modal calls, does not show a dialog
  // whose template lacks it.
  TemplateBuilder t = AcceptanceTemplate(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME);
  HWND dlg = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, EndOnCommand, 0);
  ASSERT_NE(dlg, nullptr);
  Remember(dlg);
  HWND first = GetDlgItem(dlg, kFirst), second = GetDlgItem(dlg, kSecond);
  HWND ok = GetDlgItem(dlg, IDOK), cancel = GetDlgItem(dlg, IDCANCEL);
  EXPECT_EQ(GetFocus(), first);  // WM_INITDIALOG returned TRUE
  std::vector<HWND> seen;
  // With four tab stops, four presses make a full circle: second, OK, Cancel and back to first.
  for (int i = 0; i < 4; ++i) {
    PressKey(VK_TAB);
    RunUntilIdle();
    seen.push_back(GetFocus());
  }
  EXPECT_EQ(seen, (std::vector<HWND>{second, ok, cancel, first}));
  // Going backwards from the first control wraps to the last one, Cancel.
  PressKey(VK_TAB, platform::ui::kShift);
  RunUntilIdle();
  EXPECT_EQ(GetFocus(), cancel);
  // Tab never reached the controls as a key (Shift did: the dialog manager leaves it alone).
  for (const Received& r : Only({WM_KEYDOWN, WM_CHAR}))
    EXPECT_NE(r.wparam, static_cast<WPARAM>(r.msg == WM_KEYDOWN ? VK_TAB : '\t'));
}

TEST_F(DialogsTest, EnterEndsWithOkAndEscWithCancel) {
  TemplateBuilder t = AcceptanceTemplate();
  for (auto [key, want] : {std::pair<UINT, INT_PTR>{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}}) {
    g_commands.clear();
    // The key is queued before the modal call, since nothing after that call runs until the dialog
    // has ended. The capture copies key into the lambda, because a structured binding cannot be
    // captured by its plain name before C++20.
    WhenIdle([key = key] { PressKey(key); });
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.get(), nullptr, EndOnCommand, 0), want);
    // Exactly one command per key: a second entry would mean the key was handled twice.
    EXPECT_EQ(g_commands, (std::vector<UINT>{static_cast<UINT>(want)}));
  }
  EXPECT_FALSE(FindWindowA("#32770", "Test dialog"));
}

TEST_F(DialogsTest, ClickPressesTheButtonWithCaptureWhileDown) {
  TemplateBuilder t = AcceptanceTemplate();
  g_commands.clear();
  // These are static so that the lambdas below can use them without captures. Statics keep their
  // values between runs of the test, so the handle that is asserted on is reset first.
  static HWND captured_while_down = nullptr;
  static char captured_class[16];
  static HWND second_window = nullptr;
  captured_while_down = nullptr;
  WhenIdle([] {
    HWND dlg = GetActiveWindow();
    second_window = GetDlgItem(dlg, kSecond);
    HWND cancel = GetDlgItem(dlg, IDCANCEL);
    platform::ui::Click(second_window, 3, 4);
    // The button is left down on purpose, so that the next idle callback can observe the capture
    // it holds.
    platform::ui::MouseDown(platform::ui::ScreenPoint(cancel, 5, 5));
  });
  WhenIdle([] {
    captured_while_down = GetCapture();
    GetClassNameA(captured_while_down, captured_class, sizeof(captured_class));
    HWND cancel = GetDlgItem(GetActiveWindow(), IDCANCEL);
    // Moving away and back keeps the press; the release inside clicks.
    platform::ui::MoveMouse(platform::ui::ScreenPoint(cancel, 200, 200));
    platform::ui::MouseUp(platform::ui::ScreenPoint(cancel, 5, 5));
  });
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.get(), nullptr, EndOnCommand, 0), IDCANCEL);
  ASSERT_NE(captured_while_down, nullptr);
  EXPECT_STREQ(captured_class, "Button");
  EXPECT_EQ(Count(WM_LBUTTONDOWN, second_window), 1);
  EXPECT_EQ(Count(WM_LBUTTONUP, second_window), 1);
  auto down = Only({WM_LBUTTONDOWN}, second_window);
  ASSERT_EQ(down.size(), 1u);
  // The click was made at client position 3, 4 of the second window, so x must arrive unchanged.
  EXPECT_EQ(GET_X_LPARAM(down[0].lparam), 3);
}

TEST_F(DialogsTest, ReleaseOutsideTheButtonClicksNothing) {
  TemplateBuilder t = AcceptanceTemplate(WS_POPUP | WS_CAPTION | WS_VISIBLE);
  g_commands.clear();
  HWND dlg = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, EndOnCommand, 0);
  Remember(dlg);
  HWND ok = GetDlgItem(dlg, IDOK);
  platform::ui::MouseDown(platform::ui::ScreenPoint(ok, 5, 5));
  // The release lies 300 pixels from the button's left edge, beyond its right side. The button
  // still receives it through the capture, which it must then give up without sending WM_COMMAND.
  platform::ui::MouseUp(platform::ui::ScreenPoint(ok, 300, 5));
  RunUntilIdle();
  EXPECT_TRUE(g_commands.empty());
  EXPECT_EQ(GetCapture(), nullptr);
}

// A modeless dialog whose WM_COMMAND opens a modal one, whose loop keeps the modeless dialog's
// timer running; the timer ends the modal dialog.
HWND g_modeless = nullptr;
// Set by ModalProc when the modal dialog starts and read by the timer branch of ModelessProc,
// which needs the handle to end that dialog.
HWND g_modal = nullptr;
INT_PTR g_modal_result = 0;
int g_ticks = 0;
const DLGTEMPLATE* g_modal_template = nullptr;

// This procedure has no way to end its dialog; the modal loop runs until ModelessProc calls
// EndDialog from its timer.
INT_PTR CALLBACK ModalProc(HWND dlg, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) {
    g_modal = dlg;
    return TRUE;
  }
  return FALSE;
}

// Command 500 opens the modal dialog and stays inside that case until the dialog ends. Meanwhile
// the modal loop dispatches WM_TIMER to this same procedure, so it is entered again while the
// command is still in progress.
INT_PTR CALLBACK ModelessProc(HWND dlg, UINT msg, WPARAM wparam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      SetTimer(dlg, 7, 100, nullptr);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == 500)
        g_modal_result = DialogBoxIndirectParamA(nullptr, g_modal_template, dlg, ModalProc, 0);
      return TRUE;
    case WM_TIMER:
      ++g_ticks;
      // The second tick ends the modal dialog with 42, which DialogBoxIndirectParamA then returns
      // into g_modal_result. The handle is checked because ticks may also come when no modal
      // dialog is open.
      if (g_ticks == 2 && g_modal && IsWindow(g_modal)) EndDialog(g_modal, 42);
      return TRUE;
    default:
      return FALSE;
  }
}

TEST_F(DialogsTest, ModalDialogFromAHandlerRunsItsOwnLoopAndTimersKeepFiring) {
  // With the manual clock, time moves only through Advance, so two steps of 100 ms against a 100
  // ms timer give exactly two ticks, however slow the machine is.
  platform::clock::SetManual(true);
  g_ticks = 0;
  g_modal = nullptr;
  g_modal_result = 0;
  TemplateBuilder modeless(WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100, 50, "Modeless");
  TemplateBuilder modal = AcceptanceTemplate();
  g_modal_template = modal.get();
  g_modeless = CreateDialogIndirectParamA(nullptr, modeless.get(), nullptr, ModelessProc, 0);
  ASSERT_NE(g_modeless, nullptr);
  Remember(g_modeless);
  // Posted rather than sent, so that the modal dialog opens inside RunUntilIdle and not here,
  // before the idle callbacks below are queued.
  PostMessageA(g_modeless, WM_COMMAND, 500, 0);
  // Inside the modal loop, idle: the clock moves and the modeless dialog's timer fires twice.
  WhenIdle([] {
    EXPECT_TRUE(IsWindowVisible(g_modal));
    EXPECT_FALSE(IsWindowEnabled(g_modeless));  // the owner of a modal dialog is disabled
    platform::clock::Advance(100);
  });
  WhenIdle([] { platform::clock::Advance(100); });
  RunUntilIdle();
  EXPECT_EQ(g_modal_result, 42);
  EXPECT_EQ(g_ticks, 2);
  EXPECT_FALSE(IsWindow(g_modal));
  // The owner must be enabled again once the modal dialog has ended, or the modeless dialog would
  // take no more input.
  EXPECT_TRUE(IsWindowEnabled(g_modeless));
  EXPECT_FALSE(platform::ui::Stalled());
}

TEST_F(DialogsTest, DialogItemCalls) {
  TemplateBuilder t(WS_POPUP, 0, 0, 200, 100, "Items");
  t.Item(kButton, "&Apply", 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 5, 5, 60, 10)
      .Item(kButton, "One", 20, WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, 5, 20, 60,
            10)
      .Item(kButton, "Two", 21, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 5, 30, 60, 10)
      .Item(kButton, "Three", 22, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 5, 40, 60, 10)
      .Item("Recorder", "", 30, WS_CHILD | WS_VISIBLE | WS_GROUP, 80, 5, 60, 10);
  HWND dlg = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, EndOnCommand, 0);
  ASSERT_NE(dlg, nullptr);
  Remember(dlg);
  // The cast passes -25 as an unsigned bit pattern; TRUE has it written, and read back below, as a
  // signed number.
  EXPECT_TRUE(SetDlgItemInt(dlg, 30, static_cast<UINT>(-25), TRUE));
  BOOL ok = FALSE;
  EXPECT_EQ(static_cast<int>(GetDlgItemInt(dlg, 30, &ok, TRUE)), -25);
  EXPECT_TRUE(ok);
  SetDlgItemTextA(dlg, 30, "12x");
  // "12x" is not wholly a number, so the result is 0 with ok set to FALSE. The flag is what tells
  // this failure from a real 0.
  EXPECT_EQ(GetDlgItemInt(dlg, 30, &ok, FALSE), 0u);
  EXPECT_FALSE(ok);
  char text[16];
  // The returned length leaves out the terminating null: 3 for "12x".
  EXPECT_EQ(GetDlgItemTextA(dlg, 30, text, sizeof(text)), 3u);
  EXPECT_STREQ(text, "12x");
  EXPECT_EQ(GetDlgItem(dlg, 999), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CONTROL_ID_NOT_FOUND));

  CheckDlgButton(dlg, 10, BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 10), static_cast<UINT>(BST_CHECKED));
  // Checks 21 and clears the other buttons in the id range 20 to 22.
  CheckRadioButton(dlg, 20, 22, 21);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 20), 0u);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 21), 1u);
  // A click on an auto radio button checks it and clears the rest of its group.
  SendDlgItemMessageA(dlg, 22, BM_CLICK, 0, 0);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 21), 0u);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 22), 1u);
  // The mnemonic of "&Apply" toggles the check box.
  MSG m{};
  // The message is built by hand and given straight to IsDialogMessageA, so no keyboard state is
  // involved. The lower-case 'a' must match the capital in "&Apply". The box was checked above, so
  // one toggle leaves it at 0.
  m.hwnd = dlg;
  m.message = WM_SYSCHAR;
  m.wParam = 'a';
  EXPECT_TRUE(IsDialogMessageA(dlg, &m));
  EXPECT_EQ(IsDlgButtonChecked(dlg, 10), 0u);

  // Dialog units are quarters of the base width and eighths of the base height. So 4 maps to 4 * x
  // / 4 = x, 8 across maps to 2 * x, and 8 down maps to y.
  RECT r{4, 8, 8, 16};
  ASSERT_TRUE(MapDialogRect(dlg, &r));
  auto units = platform::dialogs::DialogBaseUnits(dlg);
  EXPECT_EQ(r.left, units.x);
  EXPECT_EQ(r.top, units.y);
  EXPECT_EQ(r.right, units.x * 2);
  EXPECT_GT(units.x, 3);
  EXPECT_GT(units.y, 8);
  // The dialog's font is the template's, and its controls were given it.
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(dlg, WM_GETFONT, 0, 0));
  EXPECT_NE(font, nullptr);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendDlgItemMessageA(dlg, 10, WM_GETFONT, 0, 0)), font);
  // The high word would carry DC_HASDEFID if there were a default button; this template has only a
  // check box, radio buttons and a Recorder window.
  EXPECT_EQ(HIWORD(SendMessageA(dlg, DM_GETDEFID, 0, 0)), 0);  // no default push button
}

TEST_F(DialogsTest, DialogCloseBecomesCancel) {
  TemplateBuilder t = AcceptanceTemplate();
  g_commands.clear();
  // SC_CLOSE leads to WM_CLOSE. EndOnCommand does not handle that, so the dialog's default
  // handling turns it into an IDCANCEL command, which ends the loop.
  WhenIdle([] { SendMessageA(GetActiveWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); });
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.get(), nullptr, EndOnCommand, 0), IDCANCEL);
  EXPECT_EQ(g_commands, (std::vector<UINT>{IDCANCEL}));
}

TEST_F(DialogsTest, BadTemplatesAndMissingResourcesFailCleanly) {
  TemplateBuilder t(WS_POPUP, 0, 0, 100, 50, "Bad");
  // One item of an unregistered class must make the whole dialog fail, not just leave that control
  // out.
  t.Item("NoSuchControl", "", 1, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10);
  EXPECT_EQ(CreateDialogIndirectParamA(nullptr, t.get(), nullptr, EndOnCommand, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
  // The modal calls report failure as -1, not as null or 0 like the create calls.
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t.get(), nullptr, EndOnCommand, 0), -1);
  EXPECT_FALSE(FindWindowA(nullptr, "Bad"));  // nothing half-made is left behind

  // The resource is looked up once by number and once by name; both must fail with the same error.
  EXPECT_EQ(CreateDialogParamA(nullptr, MAKEINTRESOURCEA(100), nullptr, EndOnCommand, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(DialogBoxParamA(nullptr, "IDD_NONE", nullptr, EndOnCommand, 0), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, nullptr, nullptr, EndOnCommand, 0), -1);
}

TEST_F(DialogsTest, ExtendedTemplatesAreRead) {
  // DLGTEMPLATEEX with one button, written out by hand.
  std::vector<BYTE> b;
  // Writes a 16-bit value low byte first, the byte order templates use.
  auto w = [&](WORD v) {
    b.push_back(static_cast<BYTE>(v));
    b.push_back(static_cast<BYTE>(v >> 8));
  };
  // Writes the low word and then the high word, so the four bytes are little-endian too.
  auto d = [&](DWORD v) {
    w(static_cast<WORD>(v));
    w(static_cast<WORD>(v >> 16));
  };
  // Writes the text as null-terminated UTF-16. The cast to unsigned char keeps a character above
  // 0x7F from being sign-extended into a wrong code unit.
  auto s = [&](const char* text) {
    for (; *text; ++text) w(static_cast<unsigned char>(*text));
    w(0);
  };
  // Version 1 followed by 0xFFFF marks the extended format. Then come help id, extended style,
  // style, an item count of 1, and the position 0, 0 and size 120 by 60 in dialog units.
  w(1), w(0xFFFF), d(0), d(0), d(WS_POPUP | DS_SETFONT), w(1), w(0), w(0), w(120), w(60);
  // The two zero words mean no menu and the standard dialog class; the title follows.
  w(0), w(0), s("Extended");
  // The font block is present because the style has DS_SETFONT: 9 points, bold, not italic,
  // character set 1, and the face name.
  w(9), w(FW_BOLD), b.push_back(0), b.push_back(1), s("MS Shell Dlg");
  while (b.size() % 4) b.push_back(0);
  // An item must start on a four-byte boundary, which is why padding comes first. In this format
  // the help id leads the item and the control id, 1234, is a full DWORD.
  d(0), d(0), d(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON), w(5), w(5), w(50), w(14), d(1234);
  // 0xFFFF says that a predefined class number follows instead of a name, here 0x80 for a button.
  // The last word says there is no creation data.
  w(0xFFFF), w(0x80), s("Press"), w(0);
  HWND dlg = CreateDialogIndirectParamA(nullptr, reinterpret_cast<const DLGTEMPLATE*>(b.data()),
                                        nullptr, EndOnCommand, 0);
  ASSERT_NE(dlg, nullptr);
  Remember(dlg);
  char text[16];
  GetWindowTextA(dlg, text, sizeof(text));
  EXPECT_STREQ(text, "Extended");
  HWND button = GetDlgItem(dlg, 1234);
  ASSERT_NE(button, nullptr);
  GetWindowTextA(button, text, sizeof(text));
  EXPECT_STREQ(text, "Press");
}

TEST_F(DialogsTest, MessageBoxesTakeTheTestsAnswerOrTheirDefault) {
  HWND owner = Top("owner");
  // The answer serves one box only: the first returns IDNO, while the next two fall back to their
  // default buttons, OK and, through MB_DEFBUTTON2, Cancel.
  platform::ui::AnswerMessageBox(IDNO);
  EXPECT_EQ(MessageBoxA(owner, "Really?", "Question", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBoxA(owner, "Done.", "Info", MB_OK), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "Again?", "Retry", MB_RETRYCANCEL | MB_DEFBUTTON2), IDCANCEL);
  // A box a test answers with a click.
  WhenIdle([] {
    // This runs inside the message box's own loop, so the box is already open and its buttons can
    // be found by id.
    HWND box = platform::ui::OpenMessageBox();
    ASSERT_NE(box, nullptr);
    platform::ui::Click(GetDlgItem(box, IDYES));
  });
  EXPECT_EQ(MessageBoxA(owner, "Click", "Mouse", MB_YESNOCANCEL), IDYES);
  auto log = platform::ui::MessageBoxes();
  // Boxes are logged in the order they were shown, whether a prepared answer, a default or a click
  // closed them. Entry 2 is therefore the retry box.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].text, "Really?");
  EXPECT_EQ(log[0].caption, "Question");
  EXPECT_EQ(log[0].owner, owner);
  EXPECT_EQ(log[0].result, IDNO);
  EXPECT_EQ(log[2].result, IDCANCEL);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogsTest, EndDialogFromInitDialogNeverShowsIt) {
  static bool shown = false;
  shown = false;
  TemplateBuilder t = AcceptanceTemplate();
  // The dialog is ended while it is still being initialized, so the modal call must return 5
  // without ever making it visible.
  INT_PTR r = DialogBoxIndirectParamA(
      nullptr, t.get(), nullptr,
      [](HWND dlg, UINT msg, WPARAM, LPARAM) -> INT_PTR {
        if (msg == WM_INITDIALOG) EndDialog(dlg, 5);
        if (msg == WM_SHOWWINDOW && msg) shown = true;
        return FALSE;
      },
      0);
  EXPECT_EQ(r, 5);
  EXPECT_FALSE(shown);
}

}  // namespace

namespace {

std::vector<UINT> g_draw_states;
int g_ctlcolor_btn = 0;
// Button 300 is owner-drawn and asks for its picture through WM_DRAWITEM, while the plain button
// 301 asks for colours with WM_CTLCOLORBTN. Both requests are only recorded here, and nothing is
// painted.
INT_PTR CALLBACK OwnerDrawProc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
      EXPECT_EQ(wparam, 300u);
      EXPECT_EQ(dis->CtlType, static_cast<UINT>(ODT_BUTTON));
      EXPECT_EQ(dis->hwndItem, GetDlgItem(dlg, 300));
      // Only the selected bit is kept, so focus and other state bits cannot upset the comparisons
      // in the test.
      g_draw_states.push_back(dis->itemState & ODS_SELECTED);
      return TRUE;
    }
    case WM_CTLCOLORBTN:
      ++g_ctlcolor_btn;
      return FALSE;
    case WM_COMMAND:
      g_commands.push_back(LOWORD(wparam));
      return TRUE;
    default:
      return FALSE;
  }
}

TEST_F(DialogsTest, OwnerDrawnButtonsAskTheParentToDrawAndPlainOnesForColours) {
  TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, "Owner");
  t.Item(kButton, "", 300, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 5, 5, 50, 20)
      .Item(kButton, "Plain", 301, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 40, 50, 14);
  g_draw_states.clear();
  g_commands.clear();
  g_ctlcolor_btn = 0;
  HWND dlg = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, OwnerDrawProc, 0);
  ASSERT_NE(dlg, nullptr);
  Remember(dlg);
  RunUntilIdle();
  // Stops the test if nothing was drawn, since back() on an empty vector is undefined.
  ASSERT_FALSE(g_draw_states.empty());
  EXPECT_EQ(g_draw_states.back(), 0u);
  EXPECT_GT(g_ctlcolor_btn, 0);
  HWND button = GetDlgItem(dlg, 300);
  platform::ui::MouseDown(platform::ui::ScreenPoint(button, 5, 5));
  RunUntilIdle();
  // Pressing must redraw the button as selected, but the command is due only on release.
  EXPECT_EQ(g_draw_states.back(), static_cast<UINT>(ODS_SELECTED));
  EXPECT_TRUE(g_commands.empty());
  platform::ui::MouseUp(platform::ui::ScreenPoint(button, 5, 5));
  RunUntilIdle();
  EXPECT_EQ(g_draw_states.back(), 0u);
  EXPECT_EQ(g_commands, (std::vector<UINT>{300}));
}

}  // namespace

namespace {

TEST_F(DialogsTest, ArrowsMoveInsideAGroupAndCheckAutoRadioButtons) {
  TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, "Group");
  // WS_GROUP on One and again on OK bounds the group to ids 20, 21 and 22. Only One has
  // WS_TABSTOP, so it gets the initial focus.
  t.Item(kButton, "One", 20, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 5,
         5, 60, 10)
      .Item(kButton, "Two", 21, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 5, 15, 60, 10)
      .Item(kButton, "Three", 22, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 5, 25, 60, 10)
      .Item(kButton, "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP, 80, 5, 50, 14);
  HWND dlg = CreateDialogIndirectParamA(nullptr, t.get(), nullptr, EndOnCommand, 0);
  ASSERT_NE(dlg, nullptr);
  Remember(dlg);
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 20));
  PressKey(VK_DOWN);
  RunUntilIdle();
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 21));
  EXPECT_EQ(IsDlgButtonChecked(dlg, 21), 1u);
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);  // wraps inside the group, never to OK
  RunUntilIdle();
  // Two more presses go from 21 to 22 and then wrap to 20.
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 20));
  EXPECT_EQ(IsDlgButtonChecked(dlg, 20), 1u);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 21), 0u);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 22), 0u);
}

}  // namespace

namespace {

TEST_F(DialogsTest, TabWalksIntoAChildDialogThatIsAControlParent) {
  TemplateBuilder outer(WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, "Sheet");
  outer.Item(kButton, "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 140, 100, 50, 14);
  HWND sheet = CreateDialogIndirectParamA(nullptr, outer.get(), nullptr, EndOnCommand, 0);
  ASSERT_NE(sheet, nullptr);
  Remember(sheet);
  // DS_CONTROL makes the page a control parent, which lets Tab on the sheet step into the page's
  // controls instead of treating it as a single window.
  TemplateBuilder inner(WS_CHILD | WS_VISIBLE | DS_CONTROL, 5, 5, 120, 80, "");
  inner.Item("Recorder", "a", 1, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 5, 50, 12)
      .Item("Recorder", "b", 2, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 25, 50, 12);
  HWND page = CreateDialogIndirectParamA(nullptr, inner.get(), sheet, EndOnCommand, 0);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(GetWindowLongA(page, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
  EXPECT_EQ(GetParent(page), sheet);
  // The page sits at 5,5 dialog units inside the sheet's client area.
  RECT pr;
  GetWindowRect(page, &pr);
  POINT origin{0, 0};
  ClientToScreen(sheet, &origin);
  auto units = platform::dialogs::DialogBaseUnits(sheet);
  // Adding 2 before dividing by 4 rounds to the nearest pixel: a base width of 6 gives (30 + 2) /
  // 4 = 8 for 7.5.
  EXPECT_EQ(pr.left - origin.x, (5 * units.x + 2) / 4);
  // OK was created before the page, so Tab goes from it into the page, through both of its
  // controls, and wraps back to OK.
  SetFocus(GetDlgItem(sheet, IDOK));
  PressKey(VK_TAB);
  RunUntilIdle();
  EXPECT_EQ(GetFocus(), GetDlgItem(page, 1));
  PressKey(VK_TAB);
  RunUntilIdle();
  EXPECT_EQ(GetFocus(), GetDlgItem(page, 2));
  PressKey(VK_TAB);
  RunUntilIdle();
  EXPECT_EQ(GetFocus(), GetDlgItem(sheet, IDOK));
}

}  // namespace

namespace {

TEST_F(DialogsTest, AnOpenMessageBoxCanBePictured) {
  // Static, like saved below, so that the idle callback can use it without capturing anything.
  static std::filesystem::path file;
  file = machine_.root() / "box.png";
  static bool saved = false;
  saved = false;
  WhenIdle([] { saved = platform::ui::SaveWindowPicture(platform::ui::OpenMessageBox(), file); });
  // No answer was prepared, so the box closes with its default button, OK. The picture has to be
  // taken in the idle callback, while the box is still open.
  EXPECT_EQ(MessageBoxA(nullptr, "Printer is out of paper.", "Status", MB_OKCANCEL), IDOK);
  ASSERT_TRUE(saved);
  auto picture = platform::gdi::LoadPng(file);
  ASSERT_TRUE(picture);
  EXPECT_GT(picture->width(), 60);
  // Just inside the frame, below the caption: the dialog's face colour.
  int frame = GetSystemMetrics(SM_CXDLGFRAME);
  EXPECT_EQ(picture->Pixel(frame + 1, frame + GetSystemMetrics(SM_CYCAPTION) + 1),
            GetSysColor(COLOR_BTNFACE));
}

}  // namespace
