// The common controls: progress bar, tab control, tool tips (tools, tools that share an id,
// relayed mouse messages, right-to-left layout) and the up-down control.
#include "controls_test_support.h"
#include "platform/testing/clock.h"

using namespace controls_test;
using platform::ui::RunUntilIdle;

namespace {

// Adds nothing to its base; it gives these tests a suite name of their own.
class CommonControlsTest : public ControlsTest {};

// SendMessageA returns only when the window has handled the message, so the tests can check the
// answer and its effects at once.
LRESULT Send(HWND h, UINT msg, WPARAM w = 0, LPARAM l = 0) {
  return SendMessageA(h, msg, w, l);
}

TEST_F(CommonControlsTest, InitCommonControlsExChecksItsSize) {
  INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES | ICC_PROGRESS_CLASS};
  EXPECT_TRUE(InitCommonControlsEx(&init));
  // Shorter than the structure's 8 bytes, so the call must refuse it.
  init.dwSize = 4;
  EXPECT_FALSE(InitCommonControlsEx(&init));
  EXPECT_FALSE(InitCommonControlsEx(nullptr));
  HMODULE comctl = LoadLibraryA("comctl32.dll");
  ASSERT_NE(comctl, nullptr);
  // Programs may look these functions up by name at run time, so the library must give them out
  // too.
  EXPECT_NE(GetProcAddress(comctl, "InitCommonControlsEx"), nullptr);
  EXPECT_NE(GetProcAddress(comctl, "PropertySheetA"), nullptr);
}

TEST_F(CommonControlsTest, ProgressBarRangeStepAndPosition) {
  HWND p = Control(PROGRESS_CLASSA, "", PBS_SMOOTH, 200, 16);
  ASSERT_NE(p, nullptr);
  // The answer is the range before the change, low bound in the low word: a new bar runs from 0 to
  // 100.
  EXPECT_EQ(Send(p, PBM_SETRANGE, 0, MAKELPARAM(0, 50)), MAKELONG(0, 100));
  EXPECT_EQ(Send(p, PBM_SETPOS, 20), 0);
  EXPECT_EQ(Send(p, PBM_GETPOS), 20);
  // Setting returns the position before, 20, and says nothing of the limiting that the next line
  // shows.
  EXPECT_EQ(Send(p, PBM_SETPOS, 80), 20);
  EXPECT_EQ(Send(p, PBM_GETPOS), 50);  // held to the range
  // Returns the former step, which is 10 on a new bar.
  EXPECT_EQ(Send(p, PBM_SETSTEP, 15), 10);
  Send(p, PBM_SETPOS, 30);
  EXPECT_EQ(Send(p, PBM_STEPIT), 30);
  EXPECT_EQ(Send(p, PBM_GETPOS), 45);
  // 45 + 15 = 60 is 10 past the end, and the bar goes on from the start with that excess, at 10.
  Send(p, PBM_STEPIT);  // past the end: starts again
  EXPECT_EQ(Send(p, PBM_GETPOS), 10);
  PBRANGE range{};
  // TRUE asks for the low bound as the answer, 0; the structure receives both.
  EXPECT_EQ(Send(p, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 0);
  EXPECT_EQ(range.iHigh, 50);
  // Returns the old position, 10, and moves to 10 + 5 = 15.
  EXPECT_EQ(Send(p, PBM_DELTAPOS, 5), 10);
  EXPECT_EQ(Send(p, PBM_GETPOS), 15);
  platform::ui::PaintAll();
}

TEST_F(CommonControlsTest, TabControlItemsSelectionAndNotifications) {
  TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, "d");
  t.Item(WC_TABCONTROLA, "", 10, WS_CHILD | WS_VISIBLE | TCS_MULTILINE, 5, 5, 180, 80);
  HWND dlg = Dialog(t);
  HWND tab = GetDlgItem(dlg, 10);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), -1);
  TCITEMA item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  for (const char* name : {"General", "Ports", "Advanced"}) {
    item.pszText = const_cast<char*>(name);
    // The first letter serves as the item's own data, so 'P' later proves that item 1 is Ports.
    item.lParam = name[0];
    // The current count is the index after the last tab, so each tab is appended.
    Send(tab, TCM_INSERTITEMA, Send(tab, TCM_GETITEMCOUNT), reinterpret_cast<LPARAM>(&item));
  }
  EXPECT_EQ(Send(tab, TCM_GETITEMCOUNT), 3);
  // Nothing selected it: the first tab inserted into an empty control becomes the current one.
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), 0);
  EXPECT_EQ(Send(tab, TCM_SETCURSEL, 2), 0);
  // An index past the end answers -1 and leaves the selection at 2, as the next line shows.
  EXPECT_EQ(Send(tab, TCM_SETCURSEL, 5), -1);
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), 2);
  char text[16];
  TCITEMA out{};
  out.mask = TCIF_TEXT | TCIF_PARAM;
  out.pszText = text;
  // An upper bound on what the control may write into `text`.
  out.cchTextMax = sizeof(text);
  EXPECT_TRUE(Send(tab, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&out)));
  EXPECT_STREQ(text, "Ports");
  EXPECT_EQ(out.lParam, 'P');
  EXPECT_FALSE(Send(tab, TCM_GETITEMA, 3, reinterpret_cast<LPARAM>(&out)));
  RECT r0, r1;
  EXPECT_TRUE(Send(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r0)));
  EXPECT_TRUE(Send(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r1)));
  // Neighbouring tabs share an edge, which also means that both are in the same row.
  EXPECT_EQ(r1.left, r0.right);
  EXPECT_FALSE(Send(tab, TCM_GETITEMRECT, 9, reinterpret_cast<LPARAM>(&r0)));
  // ADJUSTRECT one way and back gives the rectangle again.
  RECT window{0, 0, 180, 120}, round = window;
  // FALSE turns the window's rectangle into the area left for the page, below the tabs; TRUE goes
  // the other way.
  Send(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&round));
  EXPECT_GT(round.top, r1.bottom - 1);
  Send(tab, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&round));
  EXPECT_TRUE(EqualRect(&round, &window));
  // A click asks (TCN_SELCHANGING) and then tells (TCN_SELCHANGE).
  Notes().clear();
  platform::ui::Click(tab, (r1.left + r1.right) / 2, (r1.top + r1.bottom) / 2);
  RunUntilIdle();
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), 1);
  // Exactly two, in this order: the parent must be asked before it is told.
  ASSERT_EQ(Notes().size(), 2u);
  EXPECT_EQ(Notes()[0].code, static_cast<UINT>(TCN_SELCHANGING));
  EXPECT_EQ(Notes()[1].code, static_cast<UINT>(TCN_SELCHANGE));
  // The parent's TRUE to TCN_SELCHANGING keeps the tab.
  NotifyAnswer() = [](HWND, NMHDR* nm) -> LRESULT { return nm->code == TCN_SELCHANGING; };
  // Aims at tab 0 while the parent refuses, so the selection must stay on 1.
  platform::ui::Click(tab, r0.left + 3, (r0.top + r0.bottom) / 2);
  RunUntilIdle();
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), 1);
  EXPECT_TRUE(Send(tab, TCM_DELETEITEM, 0));
  EXPECT_FALSE(Send(tab, TCM_DELETEITEM, 7));
  // Tab 0, before the selected one, has gone, so the same tab is now index 0.
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), 0);
}

TEST_F(CommonControlsTest, ToolTipRecordsToolsAndShowsOnRelayedMouse) {
  // Under manual time the tip's delay passes only when the test advances the clock.
  platform::clock::SetManual(true);
  HWND host = Top("host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200);
  HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                             host, nullptr, nullptr, nullptr);
  ASSERT_NE(tip, nullptr);
  Remember(tip);
  // The default machine's language reads from left to right, so the tip must not be mirrored.
  EXPECT_FALSE(GetWindowLongA(tip, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  TTTOOLINFOA tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = host;
  tool.uId = 7;
  tool.rect = RECT{10, 10, 60, 40};
  tool.lpszText = const_cast<char*>("Ink levels");
  EXPECT_TRUE(Send(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)));
  EXPECT_EQ(Send(tip, TTM_GETTOOLCOUNT), 1);
  // Only size, window and id are filled in: these find the tool, and the control supplies the
  // rest.
  TTTOOLINFOA asked{};
  asked.cbSize = sizeof(asked);
  asked.hwnd = host;
  asked.uId = 7;
  EXPECT_TRUE(Send(tip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&asked)));
  EXPECT_TRUE(EqualRect(&asked.rect, &tool.rect));
  char text[80] = {};
  // The text is copied into the caller's buffer, so the pointer must be set before TTM_GETTEXTA is
  // sent.
  asked.lpszText = text;
  Send(tip, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&asked));
  EXPECT_STREQ(text, "Ink levels");
  // A structure too small for a tool is refused.
  TTTOOLINFOA small = tool;
  small.cbSize = 20;
  EXPECT_FALSE(Send(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&small)));
  EXPECT_EQ(Send(tip, TTM_GETTOOLCOUNT), 1);

  // The mouse message is built by hand. The point (20, 20) is in the host's client coordinates,
  // inside the tool's rectangle from (10, 10) to (60, 40).
  MSG m{};
  m.hwnd = host;
  m.message = WM_MOUSEMOVE;
  m.lParam = MAKELPARAM(20, 20);
  Send(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
  // The first move only starts the delay; the tip is not shown yet.
  EXPECT_FALSE(IsWindowVisible(tip));
  platform::clock::Advance(600);
  // Moving the clock makes the timer due; the message queue must then run for the tip to appear.
  RunUntilIdle();
  EXPECT_TRUE(IsWindowVisible(tip));
  char shown[32];
  GetWindowTextA(tip, shown, sizeof(shown));
  EXPECT_STREQ(shown, "Ink levels");
  m.lParam = MAKELPARAM(200, 150);  // off the tool
  Send(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
  EXPECT_FALSE(IsWindowVisible(tip));
  Send(tip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&asked));
  EXPECT_EQ(Send(tip, TTM_GETTOOLCOUNT), 0);
}

TEST_F(CommonControlsTest, ToolsThatShareAnIdAreEachFoundByTheirRectangle) {
  platform::clock::SetManual(true);
  HWND host = Top("host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200);
  HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                             host, nullptr, nullptr, nullptr);
  ASSERT_NE(tip, nullptr);
  Remember(tip);
  // Cells edge to edge, which will get the same window and id, so only the rectangle tells them
  // apart. The blank at the end of the last text must survive.
  const struct {
    RECT rect;
    const char* text;
  } cells[] = {
      {{0, 0, 20, 20}, "White"},
      {{20, 0, 40, 20}, "Black"},
      {{40, 0, 60, 20}, "Pale green "},
  };
  for (const auto& cell : cells) {
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = host;
    tool.uId = 1;
    tool.rect = cell.rect;
    tool.lpszText = const_cast<char*>(cell.text);
    EXPECT_TRUE(Send(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)));
  }
  EXPECT_EQ(Send(tip, TTM_GETTOOLCOUNT), 3);
  // No structure adds nothing and finds nothing.
  EXPECT_FALSE(Send(tip, TTM_ADDTOOLA, 0, 0));
  EXPECT_FALSE(Send(tip, TTM_HITTESTA, 0, 0));
  EXPECT_EQ(Send(tip, TTM_GETTOOLCOUNT), 3);

  // A point in a cell finds that cell's tool; a point in none finds nothing.
  const struct {
    // The right and bottom edges lie outside a rectangle, so (59, 19) is the last point of the
    // third cell, which ends at 60 and 20. At x = 70 there is no cell.
    POINT point;
    const char* text;  // null: no tool
  } hits[] = {{{5, 5}, "White"}, {{25, 5}, "Black"}, {{59, 19}, "Pale green "}, {{70, 5}, nullptr}};
  for (const auto& hit : hits) {
    SCOPED_TRACE(hit.text ? hit.text : "none");
    char text[80] = {};
    TTHITTESTINFOA info{};
    info.hwnd = host;
    info.pt = hit.point;
    info.ti.cbSize = sizeof(info.ti);
    info.ti.lpszText = text;
    // Compares found with expected, so a tool reported where there is none fails as well as one
    // missed.
    ASSERT_EQ(Send(tip, TTM_HITTESTA, 0, reinterpret_cast<LPARAM>(&info)) != 0,
              hit.text != nullptr);
    // Without a tool there is no text or id to compare.
    if (!hit.text) continue;
    EXPECT_STREQ(text, hit.text);
    EXPECT_EQ(info.ti.uId, 1u);
  }
  // By window and id the first is found.
  TTTOOLINFOA asked{};
  asked.cbSize = sizeof(asked);
  asked.hwnd = host;
  asked.uId = 1;
  char text[80] = {};
  asked.lpszText = text;
  Send(tip, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&asked));
  EXPECT_STREQ(text, "White");

  // The pointer over the last cell shows its own name.
  MSG m{};
  m.hwnd = host;
  m.message = WM_MOUSEMOVE;
  // Inside the third cell, which a search by window and id alone would miss, giving "White".
  m.lParam = MAKELPARAM(50, 10);
  Send(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
  platform::clock::Advance(600);
  RunUntilIdle();
  ASSERT_TRUE(IsWindowVisible(tip));
  char shown[32];
  GetWindowTextA(tip, shown, sizeof(shown));
  EXPECT_STREQ(shown, "Pale green ");

  // Deleting by window and id takes the first of them.
  Send(tip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&asked));
  EXPECT_EQ(Send(tip, TTM_GETTOOLCOUNT), 2);
  // The buffer still holds "White" from before, so "Black" must come from this call: the second
  // tool is now the first with this id.
  asked.lpszText = text;
  Send(tip, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&asked));
  EXPECT_STREQ(text, "Black");
}

// A plain TEST and not the fixture's, because it needs a machine of its own with a right-to-left
// interface language in force before the tip is created.
TEST(ToolTipLayoutTest, RightToLeftLanguageMirrorsTheTip) {
  platform::testing::TestMachine machine("[Locale]\nUILanguage=0x040D\n");
  HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             nullptr, nullptr);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(GetWindowLongA(tip, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  // Destroyed by hand here, before the machine it was made on goes away.
  DestroyWindow(tip);
}

TEST_F(CommonControlsTest, UpDownRangeTakesTheUpperBoundInTheLowWord) {
  HWND edit = Control("Edit", "0", ES_NUMBER, 60, 20, 11);
  // UDS_SETBUDDYINT makes the control write its position into its buddy's text, which is how the
  // test reads it back.
  HWND ud =
      CreateWindowExA(0, UPDOWN_CLASSA, "",
                      WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0,
                      0, 16, 20, host_, reinterpret_cast<HMENU>(12), nullptr, nullptr);
  ASSERT_NE(ud, nullptr);
  // The low word is the upper bound, so a new control has upper 0 and lower 100 and counts the
  // other way round until a range is set.
  EXPECT_EQ(Send(ud, UDM_GETRANGE), MAKELONG(0, 100));  // the control's first range
  Send(ud, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit));
  EXPECT_EQ(reinterpret_cast<HWND>(Send(ud, UDM_GETBUDDY)), edit);
  Send(ud, UDM_SETRANGE, 0, MAKELPARAM(10, 1));  // upper 10, lower 1
  EXPECT_EQ(Send(ud, UDM_GETRANGE), MAKELONG(10, 1));
  // One below the upper bound, so the first click moves to 10 and the second has nowhere to go.
  Send(ud, UDM_SETPOS, 0, MAKELPARAM(9, 0));
  char text[16];
  GetWindowTextA(edit, text, sizeof(text));
  EXPECT_STREQ(text, "9");
  RECT r;
  GetClientRect(ud, &r);
  platform::ui::Click(ud, r.right / 2, 2);  // the up arrow
  platform::ui::Click(ud, r.right / 2, 2);  // held at the upper bound
  RunUntilIdle();
  // The position is in the low word; the high word is the error flag that the last check uses.
  EXPECT_EQ(LOWORD(Send(ud, UDM_GETPOS)), 10);
  GetWindowTextA(edit, text, sizeof(text));
  EXPECT_STREQ(text, "10");
  platform::ui::Click(ud, r.right / 2, r.bottom - 2);  // down
  RunUntilIdle();
  EXPECT_EQ(LOWORD(Send(ud, UDM_GETPOS)), 9);
  // A buddy text that is no number in range reports an error in the high word.
  SetWindowTextA(edit, "55");
  // Asking for the position reads the buddy's text again, and 55 lies outside 1 to 10.
  EXPECT_NE(HIWORD(Send(ud, UDM_GETPOS)), 0);
}

// A RIFF AVI clip with only its main header: `frames` frames of `ms` milliseconds.
std::string Clip(DWORD frames, DWORD ms) {
  // RIFF numbers are little-endian, so the lowest byte goes first, whatever the host's own order.
  auto dword = [](std::string& s, DWORD d) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((d >> (8 * i)) & 0xFF);
  };
  // The main header is 14 numbers, 56 bytes. Each level then adds its own: "avih" with its size
  // makes 64, the list's size is 4 + 64 = 68, the RIFF size 4 + 76 = 80, and the whole clip has 88
  // bytes.
  std::string header;
  dword(header, ms * 1000);  // microseconds per frame
  dword(header, 0);
  dword(header, 0);
  dword(header, 0);
  dword(header, frames);
  dword(header, 0);
  dword(header, 1);
  dword(header, 0);
  dword(header, 32);  // width
  dword(header, 32);  // height
  for (int i = 0; i < 4; ++i) dword(header, 0);
  std::string avih = "avih";
  dword(avih, static_cast<DWORD>(header.size()));
  avih += header;
  std::string list = "LIST";
  // The 4 is the list's kind, "hdrl": it counts in the size, while "LIST" and the size field do
  // not.
  dword(list, static_cast<DWORD>(4 + avih.size()));
  list += "hdrl" + avih;
  std::string riff = "RIFF";
  dword(riff, static_cast<DWORD>(4 + list.size()));
  return riff + "AVI " + list;
}

TEST_F(CommonControlsTest, AnimationPlaysItsFramesOnTheClock) {
  platform::clock::SetManual(true);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // control opens it. Binary mode keeps the bytes from being changed as line ends.
  std::ofstream(machine_.drive('C') / "clip.avi", std::ios::binary) << Clip(5, 100);
  TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 100, 60, "d");
  t.Item(ANIMATE_CLASSA, "", 10, WS_CHILD | WS_VISIBLE | ACS_CENTER, 5, 5, 40, 40);
  HWND dlg = Dialog(t);
  HWND anim = GetDlgItem(dlg, 10);
  ASSERT_NE(anim, nullptr);
  // The first number is how often to play; the pair is the first and last frame, with -1 for the
  // end of the clip.
  EXPECT_FALSE(Send(anim, ACM_PLAY, 1, MAKELPARAM(0, -1)));  // nothing open
  EXPECT_FALSE(Send(anim, ACM_OPENA, 0, reinterpret_cast<LPARAM>("C:\\missing.avi")));
  ASSERT_TRUE(Send(anim, ACM_OPENA, 0, reinterpret_cast<LPARAM>("C:\\clip.avi")));
  // Five frames are numbered 0 to 4, so 9 is refused and nothing starts.
  EXPECT_FALSE(Send(anim, ACM_PLAY, 1, MAKELPARAM(0, 9)));  // past the last frame
  Notes().clear();
  // Twice through five frames of 100 ms: a second.
  ASSERT_TRUE(Send(anim, ACM_PLAY, 2, MAKELPARAM(0, -1)));
  // The start is reported while ACM_PLAY is being handled, before the clock moves.
  EXPECT_EQ(Commands(10), (std::vector<UINT>{ACN_START}));
  EXPECT_TRUE(Send(anim, ACM_ISPLAYING));
  // 700 of the 1000 ms, so the second round is still running; 400 more make 1100 and end it.
  platform::clock::Advance(700);
  RunUntilIdle();
  EXPECT_TRUE(Send(anim, ACM_ISPLAYING));
  platform::clock::Advance(400);
  RunUntilIdle();
  EXPECT_FALSE(Send(anim, ACM_ISPLAYING));
  EXPECT_EQ(Commands(10), (std::vector<UINT>{ACN_START, ACN_STOP}));
  // For ever until stopped.
  ASSERT_TRUE(Send(anim, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, -1)));
  // Ten rounds of 500 ms, to show that a count of -1 does not run out.
  platform::clock::Advance(5000);
  RunUntilIdle();
  EXPECT_TRUE(Send(anim, ACM_ISPLAYING));
  Send(anim, ACM_STOP);
  EXPECT_FALSE(Send(anim, ACM_ISPLAYING));
}

// An uncompressed clip of 8-bit frames 4 pixels square, each one colour of `colours`, with its
// stream header, format and frames (and a compressed format when `compressed`).
std::string FramesClip(const std::vector<COLORREF>& colours, DWORD ms, bool compressed = false) {
  auto dword = [](std::string& s, DWORD d) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((d >> (8 * i)) & 0xFF);
  };
  // The size covers the body alone, not the 8 bytes of id and size. RIFF pads odd bodies to an
  // even length; all those built here are even, so no padding is written.
  auto chunk = [&](const char* id, const std::string& body) {
    std::string c = id;
    dword(c, static_cast<DWORD>(body.size()));
    return c + body;
  };
  // The kind is part of the list's body, so its 4 bytes are counted in the size.
  auto list = [&](const char* kind, const std::string& body) {
    return chunk("LIST", std::string(kind) + body);
  };
  const DWORD frames = static_cast<DWORD>(colours.size());
  std::string avih;
  for (DWORD d : {ms * 1000, 0u, 0u, 0u, frames, 0u, 1u, 0u, 4u, 4u, 0u, 0u, 0u, 0u})
    dword(avih, d);
  std::string strh = "vids";
  // Zeros fill the stream header up to its 56 bytes after the type.
  strh += std::string(52, '\0');
  std::string strf;
  // Begins a bitmap header of 40 bytes for a picture 4 by 4. The rows run from the bottom up,
  // which does not show in frames of one colour.
  for (DWORD d : {40u, 4u, 4u}) dword(strf, d);
  // The length is given because the bytes contain NULs, at which a plain C string would stop.
  strf += std::string("\x01\x00\x08\x00", 4);  // one plane, 8 bits
  // Compression 0 means raw pixels, any other code a packed format. Then come the 16 bytes of a
  // picture and, further on, one palette entry for each frame.
  for (DWORD d : {compressed ? 0x44495643u : 0u, 16u, 0u, 0u, frames, 0u}) dword(strf, d);
  // A palette entry is stored blue, green, red, zero, while a COLORREF has red in its low byte, so
  // red and blue change places: RGB(255, 0, 0) is written as 00 00 FF 00.
  for (COLORREF c : colours) dword(strf, GetBValue(c) | (GetGValue(c) << 8) | (GetRValue(c) << 16));
  std::string movi;
  // Frame i is 16 pixels that all hold palette index i, hence one colour. Rows of 4 bytes need no
  // padding.
  for (DWORD i = 0; i < frames; ++i) movi += chunk("00db", std::string(16, static_cast<char>(i)));
  const std::string body =
      list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf))) +
      list("movi", movi);
  return chunk("RIFF", "AVI " + body);
}

TEST_F(CommonControlsTest, AnimationDrawsTheCurrentFrameOfAnUncompressedClip) {
  platform::clock::SetManual(true);
  const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), green = RGB(0, 128, 0);
  std::ofstream(machine_.drive('C') / "frames.avi", std::ios::binary)
      << FramesClip({red, blue, green}, 100);
  std::ofstream(machine_.drive('C') / "packed.avi", std::ios::binary)
      << FramesClip({red, blue}, 100, true);
  TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 100, 60, "d");
  t.Item(ANIMATE_CLASSA, "", 10, WS_CHILD | WS_VISIBLE | ACS_CENTER, 5, 5, 40, 40);
  t.Item(ANIMATE_CLASSA, "", 11, WS_CHILD | WS_VISIBLE, 50, 5, 40, 40);
  HWND dlg = Dialog(t);
  HWND centred = GetDlgItem(dlg, 10), corner = GetDlgItem(dlg, 11);
  RECT r{};
  GetClientRect(centred, &r);
  const int mid_x = r.right / 2, mid_y = r.bottom / 2;
  // Lets pending timers and painting finish before reading the pixel, so callers need only advance
  // the clock. The device context is given back before returning.
  const auto pixel = [](HWND window, int x, int y) {
    RunUntilIdle();
    HDC dc = GetDC(window);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
  };
  // Read before any clip is open, so it is the bare background that later checks compare with.
  const COLORREF face = pixel(centred, 1, 1);
  // Opening shows the first frame; playing shows each frame as the clock reaches it.
  ASSERT_TRUE(Send(centred, ACM_OPENA, 0, reinterpret_cast<LPARAM>("C:\\frames.avi")));
  EXPECT_EQ(pixel(centred, mid_x, mid_y), red);
  EXPECT_EQ(pixel(centred, 1, 1), face);  // centred: the rest is the background
  ASSERT_TRUE(Send(centred, ACM_PLAY, 1, MAKELPARAM(0, -1)));
  // At 100 ms a frame, blue is due at 100 and green at 200; the 200 ms added after that pass the
  // end at 300.
  platform::clock::Advance(100);
  EXPECT_EQ(pixel(centred, mid_x, mid_y), blue);
  platform::clock::Advance(100);
  EXPECT_EQ(pixel(centred, mid_x, mid_y), green);
  platform::clock::Advance(200);
  RunUntilIdle();
  EXPECT_FALSE(Send(centred, ACM_ISPLAYING));
  EXPECT_EQ(pixel(centred, mid_x, mid_y), green);  // stopped on the last frame
  // Without ACS_CENTER the frame is at the top left.
  ASSERT_TRUE(Send(corner, ACM_OPENA, 0, reinterpret_cast<LPARAM>("C:\\frames.avi")));
  EXPECT_EQ(pixel(corner, 1, 1), red);
  // The frame covers only 4 by 4 pixels in the corner, so the middle stays background.
  EXPECT_EQ(pixel(corner, mid_x, mid_y), face);
  // A compressed clip plays, undrawn; closing the clip leaves the background.
  ASSERT_TRUE(Send(corner, ACM_OPENA, 0, reinterpret_cast<LPARAM>("C:\\packed.avi")));
  // The red corner of the clip open before has gone too: opening another clip replaces it.
  EXPECT_EQ(pixel(corner, 1, 1), face);
  EXPECT_TRUE(Send(corner, ACM_PLAY, 1, MAKELPARAM(0, -1)));
  // A null name closes the clip, so its last frame must be cleared away.
  ASSERT_TRUE(Send(centred, ACM_OPENA, 0, 0));
  EXPECT_EQ(pixel(centred, mid_x, mid_y), face);
}

}  // namespace
