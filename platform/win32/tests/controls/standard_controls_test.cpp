// The standard controls one by one: their messages, the Windows results of bad indexes and
// over-long texts, and messages sent to a control of another class.
#include "controls_test_support.h"

using namespace controls_test;
using platform::ui::RunUntilIdle;

namespace {

// Adds nothing to ControlsTest; the separate name groups these tests under their own suite in the
// results.
class StandardControlsTest : public ControlsTest {};

// SendMessageA returns only when the control has handled the message, so the result can be
// compared at once. The zero defaults suit messages that take no arguments.
LRESULT Send(HWND h, UINT msg, WPARAM w = 0, LPARAM l = 0) {
  return SendMessageA(h, msg, w, l);
}
// Passes the pointer itself, so the text must outlive the call; the literals used here do.
LPARAM Text(const char* s) {
  return reinterpret_cast<LPARAM>(s);
}

// ---- Button ----------------------------------------------------------------------------------

TEST_F(StandardControlsTest, ButtonChecksFollowTheirType) {
  struct Case {
    DWORD type;
    // Holds one entry for each of the three clicks made below; a list of another length would fail
    // the comparison whatever the button did.
    std::vector<LRESULT> after_clicks;  // BM_GETCHECK after each BM_CLICK
  };
  // The AUTO types change their own check on a click. BS_CHECKBOX and BS_3STATE leave that to the
  // program, so they stay unchecked here, and a radio button clicked again stays checked. A push
  // button has no check and answers 0.
  const Case cases[] = {
      {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
      {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
      {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
      {BS_3STATE, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
      {BS_AUTORADIOBUTTON, {BST_CHECKED, BST_CHECKED, BST_CHECKED}},
      {BS_PUSHBUTTON, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    HWND b = Control("Button", "b", c.type);
    ASSERT_NE(b, nullptr);
    std::vector<LRESULT> got;
    for (int i = 0; i < 3; ++i) {
      Send(b, BM_CLICK);
      got.push_back(Send(b, BM_GETCHECK));
    }
    EXPECT_EQ(got, c.after_clicks) << "type " << c.type;
    DestroyWindow(b);
  }
}

// A button draws a change of focus or state at once, but the paint it is due stays due: its
// parent may still erase over it before that paint comes, as a dialog without clipped children
// does.
TEST_F(StandardControlsTest, AButtonsImmediateDrawingLeavesItsPaintDue) {
  const struct {
    const char* change;
    // A plain function pointer is enough because the lambdas below capture nothing; each gets its
    // button as the argument.
    void (*apply)(HWND button);
  } cases[] = {
      {"focus in and out",
       [](HWND b) {
         // Makes two focus changes, so drawing on gain and on loss are both covered, and ends with
         // the focus off the button.
         SetFocus(b);
         SetFocus(GetParent(b));
       }},
      {"check", [](HWND b) { Send(b, BM_SETCHECK, BST_CHECKED); }},
      {"push state", [](HWND b) { Send(b, BM_SETSTATE, TRUE); }},
  };
  for (const auto& c : cases) {
    HWND b = Control("Button", "b", BS_AUTOCHECKBOX | WS_TABSTOP);
    ASSERT_NE(b, nullptr);
    // Clears the paint due from creation, so that the invalidation on the next line is the only
    // one under test.
    platform::ui::PaintAll();
    InvalidateRect(b, nullptr, TRUE);
    c.apply(b);
    // Must be asked before the next PaintAll. GetUpdateRect is nonzero while an update region
    // remains, and FALSE keeps the query itself from erasing the background.
    EXPECT_TRUE(GetUpdateRect(b, nullptr, FALSE)) << c.change;
    // The second half of the check: a real paint does clear the region, so the result above is not
    // just a button that is due a paint for good.
    platform::ui::PaintAll();
    EXPECT_FALSE(GetUpdateRect(b, nullptr, FALSE)) << c.change;
    DestroyWindow(b);
  }
}

TEST_F(StandardControlsTest, ButtonStateAndImage) {
  HWND b = Control("Button", "b", BS_PUSHBUTTON | BS_BITMAP);
  Send(b, BM_SETSTATE, TRUE);
  // BM_GETSTATE returns several flags in one value, check and focus among them, so only the pushed
  // bit is compared.
  EXPECT_EQ(Send(b, BM_GETSTATE) & BST_PUSHED, BST_PUSHED);
  Send(b, 0x00F3 /*BM_SETSTATE*/, FALSE);
  EXPECT_EQ(Send(b, BM_GETSTATE) & BST_PUSHED, 0);
  // Null bits leave the pixels undefined, which does no harm here: only the handle is compared.
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 32, nullptr);
  // BM_SETIMAGE answers with the image it replaces; 0 means that there was none before.
  EXPECT_EQ(Send(b, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
  EXPECT_EQ(Send(b, BM_GETIMAGE, IMAGE_BITMAP), reinterpret_cast<LRESULT>(bitmap));
  EXPECT_EQ(Send(b, BM_SETIMAGE, 7, 0), 0);  // not an image type: nothing changes
  EXPECT_EQ(Send(b, BM_GETIMAGE, IMAGE_BITMAP), reinterpret_cast<LRESULT>(bitmap));
  platform::ui::PaintAll();
  // The button still refers to the bitmap, so it goes first and the bitmap is deleted after it.
  DestroyWindow(b);
  DeleteObject(bitmap);
}

TEST_F(StandardControlsTest, DoubleClickOnARadioButtonTellsTheParent) {
  TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 100, 50, "d");
  // In a dialog template 0x80 stands for the Button class. Later tests use 0x81 for Edit, 0x82 for
  // Static, 0x83 for ListBox and 0x85 for ComboBox in the same way.
  t.Item(0x80, "r", 10, WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON, 5, 5, 60, 12)
      .Item(0x80, "p", 11, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 5, 20, 60, 12);
  HWND dlg = Dialog(t);
  platform::ui::DoubleClick(GetDlgItem(dlg, 10), 5, 5);
  platform::ui::DoubleClick(GetDlgItem(dlg, 11), 5, 5);
  RunUntilIdle();
  EXPECT_EQ(CountOf(10, BN_DOUBLECLICKED), 1);
  // A push button takes a double click as two clicks.
  EXPECT_EQ(CountOf(11, BN_DOUBLECLICKED), 0);
  // Counts both presses of the one double click; a count of 1 would mean that the second press was
  // lost.
  EXPECT_EQ(CountOf(11, BN_CLICKED), 2);
}

// ---- Static ----------------------------------------------------------------------------------

TEST_F(StandardControlsTest, StaticHitTestAndNotifications) {
  TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 100, 60, "d");
  t.Item(0x82, "quiet", 10, WS_CHILD | WS_VISIBLE | SS_LEFT, 5, 5, 60, 12)
      .Item(0x82, "loud", 11, WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOTIFY, 5, 25, 60, 12);
  HWND dlg = Dialog(t);
  HWND quiet = GetDlgItem(dlg, 10), loud = GetDlgItem(dlg, 11);
  // HTTRANSPARENT hands the mouse on to the window beneath. SS_NOTIFY is what turns the answer
  // into HTCLIENT, and without it the static gets no clicks to report.
  EXPECT_EQ(Send(quiet, WM_NCHITTEST), HTTRANSPARENT);
  EXPECT_EQ(Send(loud, WM_NCHITTEST), HTCLIENT);
  EXPECT_EQ(Send(loud, WM_ERASEBKGND, 0, 0), TRUE);
  platform::ui::Click(loud, 3, 3);
  platform::ui::Click(quiet, 3, 3);
  RunUntilIdle();
  // Compares the whole list, so an extra or repeated notification fails as well as a missing one.
  EXPECT_EQ(Commands(11), (std::vector<UINT>{STN_CLICKED}));
  EXPECT_TRUE(Commands(10).empty());
  platform::ui::DoubleClick(loud, 3, 3);
  RunUntilIdle();
  // Counts one code instead of comparing the list, since the STN_CLICKED from the earlier click is
  // still recorded.
  EXPECT_EQ(CountOf(11, STN_DBLCLK), 1);
}

TEST_F(StandardControlsTest, StaticImagesAndOwnerDraw) {
  // Starts at 100 by 100 so that taking the bitmap's 16 by 12 is a visible change.
  HWND bitmap_static = Control("Static", "", SS_BITMAP, 100, 100);
  HBITMAP bitmap = CreateBitmap(16, 12, 1, 32, nullptr);
  EXPECT_EQ(Send(bitmap_static, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
  EXPECT_EQ(Send(bitmap_static, STM_GETIMAGE, IMAGE_BITMAP), reinterpret_cast<LRESULT>(bitmap));
  RECT r;
  GetClientRect(bitmap_static, &r);
  EXPECT_EQ(r.right, 16);  // the control takes the bitmap's size
  EXPECT_EQ(r.bottom, 12);
  HWND icon_static = Control("Static", "", SS_ICON);
  // A null instance asks for a system icon. Those are shared, so the test does not destroy it.
  HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
  // STM_SETICON carries its handle in wParam, unlike STM_SETIMAGE above, which has the image type
  // there and the handle in lParam.
  Send(icon_static, STM_SETICON, reinterpret_cast<WPARAM>(icon));
  EXPECT_EQ(Send(icon_static, STM_GETICON), reinterpret_cast<LRESULT>(icon));
  // These controls are left alive so that the PaintAll below runs the drawing of each type; the
  // test checks their creation and does not compare pixels.
  for (DWORD type : {SS_BLACKRECT, SS_GRAYRECT, SS_WHITERECT, SS_BLACKFRAME, SS_GRAYFRAME,
                     SS_WHITEFRAME, SS_SIMPLE, SS_LEFTNOWORDWRAP, SS_ETCHEDHORZ, SS_ETCHEDFRAME})
    EXPECT_NE(Control("Static", "x&y", type | SS_NOPREFIX), nullptr);
  platform::ui::PaintAll();
  DeleteObject(bitmap);
}

// ---- Edit ------------------------------------------------------------------------------------

TEST_F(StandardControlsTest, EditSelectionReplaceAndLimit) {
  HWND e = Control("Edit", "hello world", ES_AUTOHSCROLL, 200);
  Send(e, EM_SETSEL, 0, 5);
  DWORD start = 0, end = 0;
  Send(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 5u);
  // TRUE in wParam makes the replacement undoable, which the EM_UNDO below depends on. Characters
  // 0 to 5, "hello", give way to "goodbye".
  Send(e, EM_REPLACESEL, TRUE, Text("goodbye"));
  char text[64];
  GetWindowTextA(e, text, sizeof(text));
  EXPECT_STREQ(text, "goodbye world");
  // An end of -1 means the end of the text, and EM_GETSEL reports it as a real position: 7 + 1 + 5
  // = 13 for "goodbye world".
  Send(e, EM_SETSEL, 0, -1);
  Send(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(end, 13u);
  EXPECT_TRUE(Send(e, EM_CANUNDO));
  Send(e, EM_UNDO);
  GetWindowTextA(e, text, sizeof(text));
  EXPECT_STREQ(text, "hello world");
  // A start past the end selects nothing beyond the text; -1 drops the selection.
  Send(e, EM_SETSEL, 100, 200);
  Send(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // Both ends are held to the length of "hello world", 11, leaving an empty selection after the
  // last character.
  EXPECT_EQ(start, 11u);
  EXPECT_EQ(end, 11u);

  Send(e, EM_LIMITTEXT, 4);
  EXPECT_EQ(Send(e, EM_GETLIMITTEXT), 4);
  // Empties the edit first: the old text is already longer than the limit of four and would leave
  // no room for typing.
  SetWindowTextA(e, "");
  SetFocus(e);
  platform::ui::TypeText("abcdefg");
  RunUntilIdle();
  GetWindowTextA(e, text, sizeof(text));
  EXPECT_STREQ(text, "abcd");
  // SetWindowText is not held to the limit, as on Windows.
  SetWindowTextA(e, "longer than four");
  EXPECT_EQ(GetWindowTextLengthA(e), 16);
}

TEST_F(StandardControlsTest, EditNumberTakesOnlyDigits) {
  HWND e = Control("Edit", "", ES_NUMBER | ES_AUTOHSCROLL);
  SetFocus(e);
  // The minus sign is dropped like the letter: ES_NUMBER admits digits alone, so a negative number
  // cannot be typed.
  platform::ui::TypeText("1a2-3");
  RunUntilIdle();
  char text[16];
  GetWindowTextA(e, text, sizeof(text));
  EXPECT_STREQ(text, "123");
}

TEST_F(StandardControlsTest, EditKeyboardEditing) {
  HWND e = Control("Edit", "", ES_AUTOHSCROLL, 200);
  SetFocus(e);
  platform::ui::TypeText("abcd");
  // Two steps left put the caret between "ab" and "cd". Backspace then takes the "b" before it and
  // Delete the "c" after it, leaving "ad".
  platform::ui::PressKey(VK_LEFT);
  platform::ui::PressKey(VK_LEFT);
  platform::ui::PressKey(VK_BACK);
  platform::ui::PressKey(VK_DELETE);
  platform::ui::PressKey(VK_HOME);
  // Shift carries the selection from the caret, which Home put at 0, to the end, so EM_GETSEL
  // below gives 0 and 2.
  platform::ui::PressKey(VK_END, platform::ui::kShift);
  RunUntilIdle();
  char text[16];
  GetWindowTextA(e, text, sizeof(text));
  EXPECT_STREQ(text, "ad");
  DWORD start = 0, end = 0;
  Send(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 2u);
  platform::ui::TypeText("z");  // replaces the selection
  RunUntilIdle();
  GetWindowTextA(e, text, sizeof(text));
  EXPECT_STREQ(text, "z");
}

TEST_F(StandardControlsTest, EditFocusNotificationsGoToTheParent) {
  TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 100, 60, "d");
  t.Item(0x81, "", 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 5, 60, 12)
      .Item(0x81, "", 11, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 25, 60, 12);
  HWND dlg = Dialog(t);
  // Drops what the dialog's opening recorded, such as the first edit gaining the focus, so the
  // lists below hold this focus change alone.
  Notes().clear();
  SetFocus(GetDlgItem(dlg, 11));
  // Read without RunUntilIdle: the notifications are sent within SetFocus, not posted for later.
  EXPECT_EQ(Commands(10), (std::vector<UINT>{EN_KILLFOCUS}));
  EXPECT_EQ(Commands(11), (std::vector<UINT>{EN_SETFOCUS}));
}

TEST_F(StandardControlsTest, MultiLineReadOnlyEditScrollsALongText) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "Line " + std::to_string(i) + "\r\n";
  HWND e = Control("Edit", text.c_str(), ES_MULTILINE | ES_READONLY | WS_VSCROLL, 200, 60);
  // Each of the 40 lines ends in a break, so an empty line follows the last one and makes 41.
  EXPECT_EQ(Send(e, EM_GETLINECOUNT), 41);
  EXPECT_EQ(Send(e, EM_LINEINDEX, 2), 16);  // "Line n\r\n" is eight characters
  EXPECT_EQ(Send(e, EM_LINELENGTH, 16), 6);
  EXPECT_EQ(Send(e, EM_LINEFROMCHAR, 17), 2);
  // EM_GETLINE reads the buffer's size from its first two bytes and adds no terminator. The zero
  // fill supplies it, and the size of 15 given below keeps the last byte out of reach.
  char line[16] = {};
  *reinterpret_cast<WORD*>(line) = sizeof(line) - 1;
  EXPECT_EQ(Send(e, EM_GETLINE, 3, reinterpret_cast<LPARAM>(line)), 6);
  EXPECT_STREQ(line, "Line 3");
  EXPECT_EQ(Send(e, EM_GETFIRSTVISIBLELINE), 0);
  Send(e, WM_VSCROLL, SB_LINEDOWN);
  Send(e, EM_LINESCROLL, 0, 5);
  EXPECT_EQ(Send(e, EM_GETFIRSTVISIBLELINE), 6);
  Send(e, WM_VSCROLL, SB_TOP);
  EXPECT_EQ(Send(e, EM_GETFIRSTVISIBLELINE), 0);
  // Read-only: typing changes nothing.
  SetFocus(e);
  platform::ui::TypeText("x");
  RunUntilIdle();
  EXPECT_EQ(GetWindowTextLengthA(e), static_cast<int>(text.size()));
  // A long line without breaks wraps at the width.
  HWND wrap = Control("Edit", std::string(20, 'w').append(" ").append(20, 'w').c_str(),
                      ES_MULTILINE | ES_READONLY, 80, 60);
  // Only a lower bound, because the exact number of lines depends on how many "w" of the font fit
  // in the width.
  EXPECT_GT(Send(wrap, EM_GETLINECOUNT), 1);
}

// ---- List box --------------------------------------------------------------------------------

TEST_F(StandardControlsTest, ListBoxItemsSelectionAndSearch) {
  // Without LBS_SORT items stay where they are put. After the next three messages the order is
  // Gamma, Beta, alpha, which the indexes below rely on.
  HWND l = Control("ListBox", "", LBS_NOTIFY | WS_BORDER, 120, 100);
  EXPECT_EQ(Send(l, LB_ADDSTRING, 0, Text("Beta")), 0);
  EXPECT_EQ(Send(l, LB_ADDSTRING, 0, Text("alpha")), 1);
  EXPECT_EQ(Send(l, LB_INSERTSTRING, 0, Text("Gamma")), 0);
  // An index past the end is refused and not moved to the end, so the count below stays 3.
  EXPECT_EQ(Send(l, LB_INSERTSTRING, 9, Text("x")), LB_ERR);
  EXPECT_EQ(Send(l, LB_GETCOUNT), 3);
  EXPECT_EQ(Send(l, LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(Send(l, LB_SETCURSEL, 2), 2);
  EXPECT_EQ(Send(l, LB_GETCURSEL), 2);
  // A bad index is an error that also clears the selection: item 2, selected just before, is no
  // longer current.
  EXPECT_EQ(Send(l, LB_SETCURSEL, 7), LB_ERR);
  EXPECT_EQ(Send(l, LB_GETCURSEL), LB_ERR);
  // A start of -1 searches from the first item. LB_FINDSTRING matches a beginning without regard
  // to case, so "AL" finds "alpha"; the exact form needs the whole text, so "Bet" does not find
  // "Beta".
  EXPECT_EQ(Send(l, LB_FINDSTRING, static_cast<WPARAM>(-1), Text("AL")), 2);
  EXPECT_EQ(Send(l, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), Text("BETA")), 1);
  EXPECT_EQ(Send(l, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), Text("Bet")), LB_ERR);
  EXPECT_EQ(Send(l, LB_SELECTSTRING, static_cast<WPARAM>(-1), Text("g")), 0);
  EXPECT_EQ(Send(l, LB_GETCURSEL), 0);
  EXPECT_EQ(Send(l, LB_GETTEXTLEN, 1), 4);
  char text[16];
  EXPECT_EQ(Send(l, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text)), 4);
  EXPECT_STREQ(text, "Beta");
  // Index 3 equals the count and is thus the first bad one.
  EXPECT_EQ(Send(l, LB_GETTEXT, 3, reinterpret_cast<LPARAM>(text)), LB_ERR);
  EXPECT_EQ(Send(l, LB_GETTEXTLEN, static_cast<WPARAM>(-1)), LB_ERR);
  EXPECT_EQ(Send(l, LB_SETITEMDATA, 1, 0x1234), TRUE);
  EXPECT_EQ(Send(l, LB_GETITEMDATA, 1), 0x1234);
  EXPECT_EQ(Send(l, LB_GETITEMDATA, 5), LB_ERR);
  // Answers with the number of items left, 2, not with an index. Gamma at 0 was the selected item,
  // which matters for LB_GETCURSEL below.
  EXPECT_EQ(Send(l, LB_DELETESTRING, 0), 2);
  EXPECT_EQ(Send(l, LB_DELETESTRING, 5), LB_ERR);
  EXPECT_EQ(Send(l, LB_GETCURSEL), LB_ERR);  // the selected item went
  Send(l, LB_SETHORIZONTALEXTENT, 300);
  EXPECT_EQ(Send(l, LB_GETHORIZONTALEXTENT), 300);
  Send(l, LB_RESETCONTENT);
  EXPECT_EQ(Send(l, LB_GETCOUNT), 0);
}

TEST_F(StandardControlsTest, SortedListBoxKeepsOrderWithoutCase) {
  HWND l = Control("ListBox", "", LBS_SORT, 120, 100);
  // Added out of order on purpose: "pear" comes first but must end at index 2, behind "Apple" and
  // "banana".
  for (const char* s : {"pear", "Apple", "banana"}) Send(l, LB_ADDSTRING, 0, Text(s));
  char text[16];
  Send(l, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "Apple");
  Send(l, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "pear");
}

TEST_F(StandardControlsTest, ListBoxClicksAndKeysNotifyTheParent) {
  TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 120, 100, "d");
  t.Item(0x83, "", 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY, 5, 5, 100, 80);
  HWND dlg = Dialog(t);
  HWND l = GetDlgItem(dlg, 10);
  for (const char* s : {"one", "two", "three"}) Send(l, LB_ADDSTRING, 0, Text(s));
  RECT item;
  // Takes the row's position from the control, so the clicks hit item 1 whatever the font's height
  // is.
  Send(l, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  Notes().clear();
  platform::ui::Click(l, 5, item.top + 2);
  RunUntilIdle();
  EXPECT_EQ(Send(l, LB_GETCURSEL), 1);
  EXPECT_EQ(CountOf(10, LBN_SELCHANGE), 1);
  platform::ui::DoubleClick(l, 5, item.top + 2);
  RunUntilIdle();
  EXPECT_EQ(CountOf(10, LBN_DBLCLK), 1);
  platform::ui::PressKey(VK_DOWN);
  RunUntilIdle();
  EXPECT_EQ(Send(l, LB_GETCURSEL), 2);
  // One change came from the first click and one from the Down key. The double click fell on the
  // item already selected and added none.
  EXPECT_EQ(CountOf(10, LBN_SELCHANGE), 2);
  // SETCURSEL from the program sends nothing.
  Send(l, LB_SETCURSEL, 0);
  EXPECT_EQ(CountOf(10, LBN_SELCHANGE), 2);
}

TEST_F(StandardControlsTest, MultipleSelectionListBox) {
  HWND l = Control("ListBox", "", LBS_EXTENDEDSEL, 120, 100);
  for (const char* s : {"a", "b", "c", "d"}) Send(l, LB_ADDSTRING, 0, Text(s));
  // LB_SETCURSEL is for single-selection lists; a multiple-selection list refuses it even for a
  // valid index.
  EXPECT_EQ(Send(l, LB_SETCURSEL, 1), LB_ERR);
  // LB_SETSEL has the on or off flag in wParam and the index in lParam, the other way round from
  // most index messages here.
  Send(l, LB_SETSEL, TRUE, 1);
  Send(l, LB_SETSEL, TRUE, 3);
  EXPECT_EQ(Send(l, LB_GETSELCOUNT), 2);
  int items[4] = {};
  // The 4 is the room in the array; the answer is how many entries were filled, in ascending order
  // of index.
  EXPECT_EQ(Send(l, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(items)), 2);
  EXPECT_EQ(items[0], 1);
  EXPECT_EQ(items[1], 3);
  // An index of -1 applies the flag to every item, so this clears the whole selection.
  Send(l, LB_SETSEL, FALSE, -1);
  EXPECT_EQ(Send(l, LB_GETSELCOUNT), 0);
  EXPECT_EQ(Send(l, LB_SETSEL, TRUE, 9), LB_ERR);
}

// ---- Combo box -------------------------------------------------------------------------------

TEST_F(StandardControlsTest, ComboBoxMessages) {
  HWND c = Control("ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL, 120, 120);
  RECT r;
  GetWindowRect(c, &r);
  EXPECT_LT(r.bottom - r.top, 40);  // the field only; the list drops below
  EXPECT_EQ(Send(c, CB_ADDSTRING, 0, Text("Letter")), 0);
  EXPECT_EQ(Send(c, CB_ADDSTRING, 0, Text("A4")), 1);
  // Inserted in front, which makes the order Legal, Letter, A4 for all the indexes below.
  EXPECT_EQ(Send(c, CB_INSERTSTRING, 0, Text("Legal")), 0);
  EXPECT_EQ(Send(c, CB_GETCOUNT), 3);
  EXPECT_EQ(Send(c, CB_GETCURSEL), CB_ERR);
  EXPECT_EQ(Send(c, CB_SETCURSEL, 2), 2);
  char text[16];
  // A drop-down list shows its selected item as its window text, so selecting item 2 gives "A4".
  GetWindowTextA(c, text, sizeof(text));
  EXPECT_STREQ(text, "A4");
  EXPECT_EQ(Send(c, CB_SETCURSEL, 3), CB_ERR);
  EXPECT_EQ(Send(c, CB_GETCURSEL), CB_ERR);
  // Exact search without case, from the start.
  EXPECT_EQ(Send(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), Text("a4")), 2);
  EXPECT_EQ(Send(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), Text("A")), CB_ERR);
  // Both "Legal" and "Letter" begin with "le"; the first in list order wins.
  EXPECT_EQ(Send(c, CB_FINDSTRING, static_cast<WPARAM>(-1), Text("le")), 0);
  EXPECT_EQ(Send(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), Text("let")), 1);
  EXPECT_EQ(Send(c, CB_GETCURSEL), 1);
  EXPECT_EQ(Send(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), Text("zzz")), CB_ERR);
  // A search that finds nothing keeps the selection, unlike CB_SETCURSEL with a bad index, which
  // clears it above.
  EXPECT_EQ(Send(c, CB_GETCURSEL), 1);
  EXPECT_EQ(Send(c, CB_GETLBTEXTLEN, 1), 6);
  EXPECT_EQ(Send(c, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)), 6);
  EXPECT_STREQ(text, "Letter");
  EXPECT_EQ(Send(c, CB_GETLBTEXT, 7, reinterpret_cast<LPARAM>(text)), CB_ERR);
  EXPECT_EQ(Send(c, CB_SETITEMDATA, 0, 77), TRUE);
  EXPECT_EQ(Send(c, CB_GETITEMDATA, 0), 77);
  // As a WPARAM, -5 becomes a huge unsigned value; it must be refused as out of range.
  EXPECT_EQ(Send(c, CB_GETITEMDATA, -5), CB_ERR);
  EXPECT_EQ(Send(c, CB_GETDROPPEDWIDTH), 120);
  EXPECT_EQ(Send(c, CB_SETDROPPEDWIDTH, 200), 200);
  EXPECT_EQ(Send(c, CB_GETDROPPEDWIDTH), 200);
  EXPECT_EQ(Send(c, CB_SETDROPPEDWIDTH, 10), 120);  // never narrower than the box
  EXPECT_EQ(Send(c, CB_LIMITTEXT, 5), CB_ERR);      // a drop-down list has no edit
  EXPECT_FALSE(Send(c, CB_GETDROPPEDSTATE));
  Send(c, CB_SHOWDROPDOWN, TRUE);
  EXPECT_TRUE(Send(c, CB_GETDROPPEDSTATE));
  Send(c, CB_SHOWDROPDOWN, FALSE);
  EXPECT_FALSE(Send(c, CB_GETDROPPEDSTATE));
  EXPECT_EQ(Send(c, CB_DELETESTRING, 9), CB_ERR);
  // As with the list box, the answer is the number of items left.
  EXPECT_EQ(Send(c, CB_DELETESTRING, 0), 2);
  Send(c, CB_RESETCONTENT);
  EXPECT_EQ(Send(c, CB_GETCOUNT), 0);
}

TEST_F(StandardControlsTest, DropDownComboHasAnEditThatTellsOfChanges) {
  TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 120, 100, "d");
  t.Item(0x85, "", 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | CBS_AUTOHSCROLL, 5, 5,
         100, 60);
  HWND dlg = Dialog(t);
  HWND c = GetDlgItem(dlg, 10);
  Send(c, CB_ADDSTRING, 0, Text("first"));
  Send(c, CB_LIMITTEXT, 3);
  SetFocus(c);
  platform::ui::TypeText("abcd");
  RunUntilIdle();
  char text[16];
  GetWindowTextA(c, text, sizeof(text));
  EXPECT_STREQ(text, "abc");
  // The limit of 3 refuses the "d", and a refused character sends no notification, so three of the
  // four keys count.
  EXPECT_EQ(CountOf(10, CBN_EDITCHANGE), 3);
  EXPECT_EQ(CountOf(10, CBN_EDITUPDATE), 3);
  Send(c, CB_SETCURSEL, 0);
  GetWindowTextA(c, text, sizeof(text));
  // The limit holds for typing only: the selected item's five characters are shown whole.
  EXPECT_STREQ(text, "first");
}

// ---- Scroll bar ------------------------------------------------------------------------------

TEST_F(StandardControlsTest, ScrollBarRangeAndPosition) {
  HWND s = Control("ScrollBar", "", SBS_VERT, 16, 100);
  // The fields after the mask are minimum 0, maximum 50, page 10 and position 45. The last page
  // starts at 50 - 10 + 1 = 41, so 45 is brought down to that.
  SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 50, 10, 45, 0};
  EXPECT_EQ(SetScrollInfo(s, SB_CTL, &info, TRUE), 41);  // held to max - page + 1
  EXPECT_EQ(GetScrollPos(s, SB_CTL), 41);
  // SetScrollPos answers with the position before the call, 41; the new one, -3, is held to the
  // minimum, 0.
  EXPECT_EQ(SetScrollPos(s, SB_CTL, -3, TRUE), 41);
  EXPECT_EQ(GetScrollPos(s, SB_CTL), 0);
  // Starting at -1, which neither end of the range is, shows whether GetScrollRange wrote both
  // values.
  int lo = -1, hi = -1;
  GetScrollRange(s, SB_CTL, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 50);
  platform::ui::PaintAll();
  // A window's own bar keeps what it was given.
  HWND w = Control("Static", "", 0);
  SetScrollRange(w, SB_VERT, 0, 9, FALSE);
  SetScrollPos(w, SB_VERT, 4, FALSE);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 4);
  // SB_CTL of a window that is no scroll bar is refused.
  EXPECT_FALSE(GetScrollInfo(w, SB_CTL, &info));
}

// ---- Messages to a control of another class ----------------------------------------------

TEST_F(StandardControlsTest, MessagesOfAnotherClassGetTheDefaultAnswer) {
  // The answers below are 0, not the LB_ERR or CB_ERR of -1 that a real list or combo gives for a
  // failure. A caller that tests only for -1 takes 0 for a valid count or index.
  HWND b = Control("Button", "b", BS_PUSHBUTTON);
  HWND st = Control("Static", "s", SS_LEFT);
  HWND e = Control("Edit", "e", 0);
  EXPECT_EQ(Send(b, LB_GETCOUNT), 0);
  EXPECT_EQ(Send(b, CB_GETCURSEL), 0);
  EXPECT_EQ(Send(st, EM_GETSEL), 0);
  EXPECT_EQ(Send(e, BM_GETCHECK), 0);
  EXPECT_EQ(Send(e, LB_ADDSTRING, 0, Text("x")), 0);
  EXPECT_EQ(Send(st, BM_GETCHECK), 0);
  // Shows that the LB_ADDSTRING sent to the edit, which carried a text pointer, left the edit's
  // own text alone.
  char text[4];
  GetWindowTextA(e, text, sizeof(text));
  EXPECT_STREQ(text, "e");
}

}  // namespace
