// The colour picker and its popup on the test dialog: the grid-only popup's width and the
// arrow keys' wrap, the default box chosen for the default colour, a click outside and the
// colour dialog's cancel ending with the initial colour, the popup above the picker near the
// screen's bottom, a pick by the mouse, each cell's tip, and the pictures of the picker and the
// popup.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "commdlg.h"
#include "controls_dialog.h"
#include "controls_machine.h"
#include "utilities/colour_picker.h"
#include "utilities/colour_popup.h"
#include "picture_check.h"
#include "platform/testing/clock.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;

constexpr UINT kPickerId = 3101;
// Has to stay out of the popup's colour table: one test expects this colour to choose the custom
// box.
constexpr COLORREF kInitial = RGB(0x12, 0x34, 0x56);

// Keeps the "ColorSelected" messages its popup sends before handling them.
class ProbePicker : public CColourPicker {
 public:
  std::vector<COLORREF> selected;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The colour travels in wParam. One entry is added per message, so the tests can check that a
    // popup reports its end exactly once.
    if (message == WM_COLORSELECTED) selected.push_back(static_cast<COLORREF>(wParam));
    return CColourPicker::WindowProc(message, wParam, lParam);
  }
};

// Keeps the picker's notifications.
class PickerDialog : public ControlsDialog {
 public:
  std::vector<std::pair<UINT, COLORREF>> told;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Relies on the notification ids being contiguous: the drop-down, close-up and end notices
    // that the tests count all have to lie between these two.
    if (message >= WM_COLOUR_SELCHANGE && message <= WM_COLOUR_SELENDCANCEL)
      told.emplace_back(message, static_cast<COLORREF>(wParam));
    return ControlsDialog::WindowProc(message, wParam, lParam);
  }
};

class ColourPickerTest : public ControlsTest {
 protected:
  // A failed ASSERT leaves only this function, not the test that called it. The texts and the
  // colour are set before the popup is dropped, since they decide which boxes it has and which one
  // it chooses.
  void Open(COLORREF colour, LPCSTR default_text, LPCSTR custom_text) {
    dialog_ = std::make_unique<PickerDialog>();
    ASSERT_TRUE(dialog_->Open(IDD_CONTROLS));
    ASSERT_TRUE(picker_.Create("Ink", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                               CRect(20, 150, 120, 160), dialog_.get(), kPickerId));
    picker_.SetDefaultText(default_text);
    picker_.SetCustomText(custom_text);
    picker_.SetColour(colour);
    dialog_->Paint();
  }
  // The popup goes first, while the picker it reports to still exists. The dialog is then reset by
  // hand: left to the members' order, picker_ would be destroyed before the dialog that holds its
  // window.
  ~ColourPickerTest() override {
    if (CColourPopup* p = Popup()) p->DestroyWindow();
    dialog_.reset();
    platform::ui::RunUntilIdle();
  }
  // Clicks the picker; the popup holds the capture.
  CColourPopup* Drop() {
    // The click is only queued input until the loop runs, so the popup is looked up after the
    // pump. The result is null if no popup opened.
    platform::ui::Click(picker_.m_hWnd);
    platform::ui::RunUntilIdle();
    return Popup();
  }
  static CColourPopup* Popup() {
    HWND capture = ::GetCapture();
    // FromHandlePermanent gives null for a window without a lasting object of its own, and
    // dynamic_cast turns null or another class into null. A capture held by some other window
    // therefore counts as "no popup".
    return capture ? dynamic_cast<CColourPopup*>(CWnd::FromHandlePermanent(capture)) : nullptr;
  }
  static void Key(CColourPopup* popup, UINT vk) {
    popup->SendMessage(WM_KEYDOWN, vk, 0);
    platform::ui::RunUntilIdle();
  }
  int Told(UINT message) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& t : dialog_->told) n += t.first == message;
    return n;
  }

  std::unique_ptr<PickerDialog> dialog_;
  ProbePicker picker_;
};

// With neither text set the popup has no boxes, so its size is the grid's: 8 columns of 18 pixels
// make 144 and 5 rows make 90, plus the edge on both sides.
TEST_F(ColourPickerTest, TheGridAloneIsEightCellsWideAndTheArrowsWrap) {
  Open(kInitial, "", nullptr);
  CColourPopup* popup = Drop();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(picker_.IsDroppedDown());
  EXPECT_EQ(Told(WM_COLOUR_DROPDOWN), 1);
  CRect window;
  popup->GetWindowRect(window);
  EXPECT_EQ(window.Width(), 8 * 18 + 2 * ::GetSystemMetrics(SM_CXEDGE));
  EXPECT_EQ(window.Height(), 5 * 18 + 2 * ::GetSystemMetrics(SM_CXEDGE));
  // Each step starts from the index the one before it reached. Left from 0 wraps to 39, the last
  // of the 40 cells, and Up from 0 gives 39 too. Down from 0 moves a whole row to 8, and Left from
  // 8 crosses the row's border to 7.
  struct Step {
    UINT vk;
    int index;
  } steps[] = {{VK_RIGHT, 0}, {VK_LEFT, 39}, {VK_RIGHT, 0}, {VK_UP, 39},
               {VK_DOWN, 0},  {VK_DOWN, 8},  {VK_LEFT, 7},  {VK_RIGHT, 8}};
  for (const Step& s : steps) {
    Key(popup, s.vk);
    EXPECT_EQ(popup->GetHighlighted(), s.index) << s.vk;
  }
  // The last step ended on cell 8, so the latest notice must be a selection change carrying that
  // cell's colour.
  EXPECT_EQ(dialog_->told.back(),
            std::make_pair(UINT{WM_COLOUR_SELCHANGE}, CColourPopup::GetColour(8)));
  // Escape ends the popup with one message that carries the colour it was opened with, although
  // the arrows had moved the highlight to cell 8.
  Key(popup, VK_ESCAPE);
  EXPECT_EQ(Popup(), nullptr);
  ASSERT_EQ(picker_.selected.size(), 1u);
  EXPECT_EQ(picker_.selected[0], kInitial);
  EXPECT_EQ(picker_.GetColour(), kInitial);
  EXPECT_FALSE(picker_.IsDroppedDown());
}

TEST_F(ColourPickerTest, TheDefaultColourChoosesTheDefaultBox) {
  Open(CLR_DEFAULT, "Automatic", "More Colours...");
  CColourPopup* popup = Drop();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetChosen(), CColourPopup::kDefaultBox);
  EXPECT_TRUE(controls_testing::LooksLike(popup->m_hWnd, "colour_popup_default"));
}

TEST_F(ColourPickerTest, AColourOutsideTheTableChoosesTheCustomBox) {
  Open(kInitial, "Automatic", "More Colours...");
  CColourPopup* popup = Drop();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetChosen(), CColourPopup::kCustomBox);
}

TEST_F(ColourPickerTest, AClickOutsideEndsWithTheInitialColour) {
  Open(kInitial, "Automatic", "More Colours...");
  CColourPopup* popup = Drop();
  ASSERT_NE(popup, nullptr);
  CRect window;
  popup->GetWindowRect(window);
  // A move inside the popup comes first, so that the click outside has a highlighted entry to
  // discard. An index of -1 means nothing is highlighted.
  platform::ui::MoveMouse(POINT{window.left + 10, window.top + 40});
  platform::ui::RunUntilIdle();
  ASSERT_NE(Popup(), nullptr);
  EXPECT_NE(Popup()->GetHighlighted(), -1);
  // This point is off the popup's window; the click still reaches the popup because it holds the
  // capture.
  platform::ui::ClickAt(POINT{window.right + 30, window.bottom + 30});
  platform::ui::RunUntilIdle();
  EXPECT_EQ(Popup(), nullptr);
  ASSERT_EQ(picker_.selected.size(), 1u);
  EXPECT_EQ(picker_.selected[0], kInitial);
  EXPECT_EQ(picker_.GetColour(), kInitial);
  EXPECT_EQ(Told(WM_COLOUR_CLOSEUP), 1);
}

TEST_F(ColourPickerTest, AClickOnACellPicksItsColour) {
  Open(kInitial, nullptr, nullptr);
  CColourPopup* popup = Drop();
  ASSERT_NE(popup, nullptr);
  CRect cell;
  // Cell 9 is the second cell of the second row (1 * 8 + 1). Adding 9 to its corner gives the
  // middle of an 18-pixel cell.
  ASSERT_TRUE(popup->GetCellRect(9, cell));
  POINT p = platform::ui::ScreenPoint(popup->m_hWnd, cell.left + 9, cell.top + 9);
  platform::ui::MoveMouse(p);
  platform::ui::RunUntilIdle();
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->GetHighlighted(), 9);
  // The picture has to be taken before the click, which closes the popup.
  EXPECT_TRUE(controls_testing::LooksLike(Popup()->m_hWnd, "colour_popup_grid"));
  platform::ui::ClickAt(p);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(picker_.GetColour(), CColourPopup::GetColour(9));
  EXPECT_EQ(Told(WM_COLOUR_SELENDOK), 1);
  // Paints the picker again so that its picture shows the colour just picked.
  dialog_->Paint();
  EXPECT_TRUE(controls_testing::LooksLike(picker_.m_hWnd, "colour_picker_orange"));
}

// The popup's tool tip: the tip window it owns.
HWND TipOf(HWND popup) {
  // EnumWindows takes a plain callback, so the lambda captures nothing and the owner and the
  // result travel through lparam. The tip stays null if no window matches.
  struct Search {
    HWND owner;
    HWND tip;
  } search{popup, nullptr};
  ::EnumWindows(
      [](HWND window, LPARAM lparam) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lparam);
        char name[64] = {};
        ::GetClassNameA(window, name, sizeof name);
        // Both conditions are needed: the popup may own other windows, and other windows may own
        // tips. Returning TRUE continues the search, FALSE ends it at the first match.
        if (::GetWindow(window, GW_OWNER) != s->owner || lstrcmpiA(name, TOOLTIPS_CLASSA) != 0)
          return TRUE;
        s->tip = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.tip;
}

// Every cell is a tool of the one id 1 with a rectangle of its own: the tip under the pointer
// names that cell's colour.
TEST_F(ColourPickerTest, EachCellsTipNamesItsOwnColour) {
  // With the clock driven by hand, the tip's delay passes through Advance below instead of a real
  // wait.
  platform::clock::SetManual(true);
  Open(kInitial, "Automatic", "More Colours...");
  CColourPopup* popup = Drop();
  ASSERT_NE(popup, nullptr);
  HWND tip = TipOf(popup->m_hWnd);
  ASSERT_NE(tip, nullptr);
  // One tool per colour; the default and custom boxes add none.
  EXPECT_EQ(::SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), CColourPopup::kColours);
  // The first and last cells, both sides of the first row's end (7 and 8), and one cell inside the
  // last row.
  for (int index : {0, 7, 8, 35, 39}) {
    SCOPED_TRACE(index);
    CRect cell;
    ASSERT_TRUE(popup->GetCellRect(index, cell));
    char text[80] = {};
    TTHITTESTINFOA hit{};
    // The point is in the popup's client coordinates. The tip copies the tool's text into the
    // caller's buffer, so lpszText must point to one before the call.
    hit.hwnd = popup->m_hWnd;
    hit.pt = cell.CenterPoint();
    hit.ti.cbSize = sizeof hit.ti;
    hit.ti.lpszText = text;
    ASSERT_TRUE(::SendMessageA(tip, TTM_HITTESTA, 0, reinterpret_cast<LPARAM>(&hit)));
    EXPECT_STREQ(text, CColourPopup::GetColourName(index));
    EXPECT_EQ(hit.ti.uId, 1u);
  }
  // Outside the grid (the default box) no cell answers.
  CRect box;
  ASSERT_TRUE(popup->GetCellRect(CColourPopup::kDefaultBox, box));
  TTHITTESTINFOA outside{};
  outside.hwnd = popup->m_hWnd;
  outside.pt = box.CenterPoint();
  outside.ti.cbSize = sizeof outside.ti;
  EXPECT_FALSE(::SendMessageA(tip, TTM_HITTESTA, 0, reinterpret_cast<LPARAM>(&outside)));

  // The pointer resting on cell 35 shows its name.
  CRect cell;
  ASSERT_TRUE(popup->GetCellRect(35, cell));
  MSG move{popup->m_hWnd,
           WM_MOUSEMOVE,
           0,
           MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y),
           0,
           {}};
  ::SendMessageA(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
  // Longer than the tip's delay before showing; the text is read only after the pump has handled
  // the timer.
  platform::clock::Advance(600);
  platform::ui::RunUntilIdle();
  char shown[32] = {};
  ::GetWindowTextA(tip, shown, sizeof shown);
  // The blank at the end belongs to the name.
  EXPECT_STREQ(shown, "Pale green ");
}

TEST_F(ColourPickerTest, NearTheScreensBottomThePopupOpensAbove) {
  Open(kInitial, "Automatic", "More Colours...");
  CRect picker;
  picker_.GetWindowRect(picker);
  const int screen = ::GetSystemMetrics(SM_CYSCREEN);
  CRect dialog;
  dialog_->GetWindowRect(dialog);
  // Moves the dialog so that the picker ends 5 pixels above the screen's bottom. With a screen of
  // 768 and a picker bottom of 300 the shift is 463, which puts the bottom at 763 and leaves no
  // room below.
  dialog_->SetWindowPos(nullptr, dialog.left, dialog.top + (screen - picker.bottom) - 5, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER);
  // Read again because the picker moved along with the dialog.
  picker_.GetWindowRect(picker);
  CColourPopup* popup = Drop();
  ASSERT_NE(popup, nullptr);
  CRect window;
  popup->GetWindowRect(window);
  EXPECT_EQ(window.bottom, picker.top);
  EXPECT_LE(window.bottom, screen);
}

TEST_F(ColourPickerTest, CancellingTheColourDialogEndsAsCancelled) {
  Open(kInitial, nullptr, "More Colours...");
  CColourPopup* popup = Drop();
  ASSERT_NE(popup, nullptr);
  Key(popup, VK_UP);
  // Return acts on the highlighted entry, so the custom box must be highlighted before the key is
  // sent.
  ASSERT_EQ(popup->GetHighlighted(), CColourPopup::kCustomBox);
  bool asked = false;
  // Has to be set up before Return is sent: the colour dialog is modal, so that SendMessage comes
  // back only once the dialog has closed. The flag proves the dialog did appear. Cancel is posted,
  // so the dialog handles it in its own loop after this callback has returned.
  platform::ui::WhenIdle([&] {
    HWND colour = ::FindWindowA(nullptr, "Color");
    asked = colour != nullptr;
    if (colour) ::PostMessageA(colour, WM_COMMAND, IDCANCEL, 0);
  });
  popup->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  platform::ui::RunUntilIdle();
  EXPECT_TRUE(asked);
  EXPECT_EQ(Popup(), nullptr);
  ASSERT_EQ(picker_.selected.size(), 1u);
  EXPECT_EQ(picker_.selected[0], kInitial);
  EXPECT_EQ(picker_.GetColour(), kInitial);
}

TEST_F(ColourPickerTest, TrackingFollowsTheHighlight) {
  Open(kInitial, nullptr, nullptr);
  picker_.SetTrackSelection(TRUE);
  CColourPopup* popup = Drop();
  ASSERT_NE(popup, nullptr);
  Key(popup, VK_RIGHT);
  // With tracking on, the picker takes the highlighted colour before anything is picked; Escape
  // must then bring the initial one back.
  EXPECT_EQ(picker_.GetColour(), CColourPopup::GetColour(0));
  Key(popup, VK_ESCAPE);
  EXPECT_EQ(picker_.GetColour(), kInitial);
}

TEST_F(ColourPickerTest, IndexesOutsideTheGridAreNoCells) {
  // No window is created; these calls need only the object itself.
  CColourPopup popup;
  CRect r;
  for (int i : {-4, -1, 40, 1000}) EXPECT_FALSE(popup.GetCellRect(i, r)) << i;
  // Rows run from 0 to 4 and columns from 0 to 7, so the last valid pair gives 4 * 8 + 7 = 39.
  EXPECT_EQ(popup.GetIndex(5, 0), -1);
  EXPECT_EQ(popup.GetIndex(0, 8), -1);
  EXPECT_EQ(popup.GetIndex(-2, 0), -1);  // no custom text
  EXPECT_EQ(popup.GetIndex(4, 7), 39);
  EXPECT_STREQ(CColourPopup::GetColourName(35), "Pale green ");
  EXPECT_STREQ(CColourPopup::GetColourName(40), "");
}

}  // namespace
