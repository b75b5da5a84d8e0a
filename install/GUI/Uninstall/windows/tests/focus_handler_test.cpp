/*
 * Sends key and focus events to the controls of a window built from templates, and checks which
 * default button Enter clicks, who hears a focus change first and when the default look is
 * dropped. The script writes a line for a click or a focus, and Ran() hands over the lines
 * gathered since its last call, so the tests call it once before acting to drop older ones. The
 * last test works on the event handler itself, pushing it onto controls that are then destroyed in
 * different orders.
 */
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/textctrl.h>

#include "windows/ext_button.h"
#include "window_events_fixture.h"

namespace windows_test {
namespace {

// Note(First) comes back from Ran() as "Note|First", so the argument tells which section ran.
constexpr const char kButtonsScript[] =
    "[Welcome.First.ButtonClick]\nNote(First)\n[Welcome.OK.ButtonClick]\nNote(OK)\n"
    "[Welcome.Plain.ButtonClick]\nNote(Plain)\n"
    "[Welcome.Name.OnFocus]\nNote(Name.OnFocus)\n";

class FocusHandlerTest : public WindowEventsTest {
 protected:
  FocusHandlerTest() {
    Script(kButtonsScript);
    defaultButton.isDefault = true;
    // Two default buttons stand in a fixed order, First before OK, so that the tests can see OK
    // take over once First is hidden or disabled. Plain shares the window but is not a default.
    StoreTemplate("Welcome", {Template(kEditBox, "Name", 10, 10, 150, 24),
                              Template(kButton, "First", 10, 40, 80, 24, &defaultButton),
                              Template(kButton, "OK", 100, 40, 80, 24, &defaultButton),
                              Template(kButton, "Plain", 190, 40, 80, 24, &plainButton)});
    const ControlTemplate window =
        Template(kWindow, "Welcome", 0, 0, 300, 100, Descriptor("Welcome"));
    // Null if the template yields another type. A constructor cannot use ASSERT_NE, so the tests
    // that use the window check the pointer themselves.
    welcome = dynamic_cast<ChildWindow*>(window.CreateControl(frame, &App()));
  }

  wxWindow* Control(const char* name) { return ControlDirectory::Get().WindowFromName(name); }
  ExtButton* Button(const char* name) { return dynamic_cast<ExtButton*>(Control(name)); }
  void Key(wxWindow* control, int code) {
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = code;
    Send(control, key);
  }

  ButtonData defaultButton;
  ButtonData plainButton;
  ChildWindow* welcome = nullptr;
};

TEST_F(FocusHandlerTest, EnterInAnEditBoxClicksTheFirstShownAndEnabledDefaultButton) {
  ASSERT_NE(welcome, nullptr);
  struct {
    bool firstShown;
    bool firstEnabled;
    bool okEnabled;
    Lines ran;
  } cases[] = {
      {true, true, true, {"Note|First"}},
      {false, true, true, {"Note|OK"}},
      {true, false, true, {"Note|OK"}},
      {false, true, false, {}},  // every default button hidden or disabled
  };
  for (const auto& c : cases) {
    Button("First")->Show(c.firstShown);
    Button("First")->Enable(c.firstEnabled);
    Button("OK")->Enable(c.okEnabled);
    // Drops what creation and earlier cases noted, so that the next Ran() holds only the lines of
    // this key press.
    Ran();
    Key(Control("Name"), WXK_RETURN);
    EXPECT_EQ(Ran(), c.ran) << c.firstShown << c.firstEnabled << c.okEnabled;
  }
}

TEST_F(FocusHandlerTest, OtherKeysAndEnterOnAButtonClickNoDefaultButton) {
  ASSERT_NE(welcome, nullptr);
  Ran();
  Key(Control("Name"), WXK_TAB);
  Key(Control("Name"), 'A');
  EXPECT_EQ(Ran(), Lines{});
  // The focused button takes Enter itself; the default one is not clicked.
  Key(Control("Plain"), WXK_RETURN);
  // Only First's line is ruled out; a Note|Plain line passes whether it appears or not.
  for (const std::string& line : Ran()) EXPECT_NE(line, "Note|First");
}

TEST_F(FocusHandlerTest, AWindowWithoutDefaultButtonsIgnoresEnter) {
  ChildWindow* other = MakeWindow("Other");
  auto* box = AddControl(other, "Text", [](wxWindow* parent, int id) {
    return new wxTextCtrl(parent, id, "", wxPoint(0, 0), wxSize(100, -1));
  });
  // Welcome has two default buttons of its own. With it gone, an empty result can only mean that
  // Enter found nothing to click.
  delete welcome;
  welcome = nullptr;
  Ran();
  Key(box, WXK_RETURN);
  EXPECT_EQ(Ran(), Lines{});
}

TEST_F(FocusHandlerTest, TheFocusReachesTheWindowFirstThenTheControl) {
  ASSERT_NE(welcome, nullptr);
  Ran();
  std::vector<std::string> order;
  extension.onCommand = [&](const std::string& line) { order.push_back(line); };
  // The toolkit asks handlers pushed onto a window before the window's own bindings, so this one
  // reports after them.
  Control("Name")->Bind(wxEVT_SET_FOCUS, [&](wxFocusEvent& event) {
    order.push_back("control");
    event.Skip();
  });
  wxFocusEvent focus(wxEVT_SET_FOCUS);
  Send(Control("Name"), focus);
  EXPECT_EQ(order, (Lines{"Note|Name.OnFocus", "control"}));
}

// The default button looks default unless a button of its own window has the focus.
TEST_F(FocusHandlerTest, FocusOnAButtonOfTheDefaultsWindowTakesItsDefaultLook) {
  ASSERT_NE(welcome, nullptr);
  // The order of the cases matters: Name comes again after Plain to show that the look returns.
  // First shows that the default button loses the look even when it has the focus itself.
  struct {
    const char* focused;
    bool look;
  } cases[] = {{"Name", true}, {"Plain", false}, {"Name", true}, {"First", false}};
  for (const auto& c : cases) {
    wxFocusEvent focus(wxEVT_SET_FOCUS);
    Send(Control(c.focused), focus);
    EXPECT_EQ(Button("First")->HasDefaultLook(), c.look) << c.focused;
  }
}

// However the control goes, its handler is off its chain first (the toolkit asserts
// otherwise, and the fixture fails on any assertion); the sanitizer sees any double free.
TEST_F(FocusHandlerTest, AHandlerLeavesItsControlsChainHoweverEitherGoes) {
  enum class Ends { kControlDeleted, kParentDestroyed, kHandlerFreedFirst };
  const Ends ends[] = {Ends::kControlDeleted, Ends::kParentDestroyed, Ends::kHandlerFreedFirst};
  for (bool scrolled : {false, true}) {
    for (Ends end : ends) {
      auto* parent = new wxFrame(nullptr, wxID_ANY, "parent");
      wxWindow* control =
          scrolled ? static_cast<wxWindow*>(new ChildWindow(parent, nullptr, nullptr, wxPoint(0, 0),
                                                            wxSize(50, 50), wxVSCROLL))
                   : new wxButton(parent, wxID_ANY, "b");
      auto* handler = new FocusHandler;
      control->PushEventHandler(handler);
      // Held by reference, so the searches after the deletions read the current list.
      const auto& handlers = BaseApp::GetFocusHandlers();
      EXPECT_NE(std::find(handlers.begin(), handlers.end(), handler), handlers.end());
      switch (end) {
        case Ends::kControlDeleted:
          delete control;
          break;
        case Ends::kParentDestroyed:
          // Nothing to do here: the control goes as a child when the parent is deleted below.
          break;
        case Ends::kHandlerFreedFirst:
          delete handler;
          // The control is still alive here, so its whole chain can be walked to see that the
          // freed handler was unlinked.
          for (wxEvtHandler* at = control->GetEventHandler(); at; at = at->GetNextHandler())
            EXPECT_NE(at, handler);
          EXPECT_EQ(std::find(handlers.begin(), handlers.end(), handler), handlers.end());
          break;
      }
      // Deleted directly, because Destroy() would only queue a top-level window until idle time
      // and the check below would come too early.
      delete parent;
      // A handler whose control went has freed itself and left the application's list.
      EXPECT_EQ(std::find(handlers.begin(), handlers.end(), handler), handlers.end());
    }
  }
}

}  // namespace
}  // namespace windows_test
