// The extended button: mouse presses that click only when released inside, the keys, the
// caption that passes its presses on, the default look that follows the shown default button,
// and the browse buttons' dialogs with their edit boxes.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "app/control_directory.h"
#include "describe/control_data.h"
#include "platform/testing/spooler_testing.h"
#include "platform/testing/test_machine.h"
#include "windows/browse_dialog.h"
#include "windows/dir_browse.h"
#include "windows/edit_box.h"
#include "windows/ext_button.h"
#include "windows/file_browse.h"
#include "windows/sh_browse.h"
#include "windows/text_window.h"

namespace {

// Gives each test a simulated machine, an empty control directory and a shown frame that records
// the id of each button click reaching it. Events are handed straight to the windows' handlers, so
// no real mouse or keyboard is needed.
class ExtButtonTest : public ::testing::Test {
 protected:
  ExtButtonTest() {
    ControlDirectory::Get().ResetForTest();
    frame = new wxFrame(nullptr, wxID_ANY, "buttons", wxPoint(0, 0), wxSize(400, 300));
    // Clicks are command events, which travel up from a button to its parent, so one handler on
    // the frame sees them all. Each must carry the int 1.
    frame->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
      clicks.push_back(event.GetId());
      EXPECT_EQ(event.GetInt(), 1);
    });
    frame->Show();
  }
  // The seam goes first, since a test's function refers to locals that are gone by now. Destroy()
  // on a frame only schedules its deletion, so the children are deleted explicitly, before the
  // directory is emptied.
  ~ExtButtonTest() override {
    SetBrowseSeam({});
    frame->DestroyChildren();
    frame->Destroy();
    ControlDirectory::Get().ResetForTest();
  }

  // Buttons made here share one position and size; a test that needs two of them visible has to
  // move one.
  ExtButton* Button(ControlData* data, int id = 100) {
    return new ExtButton(frame, id, data, wxPoint(10, 10), wxSize(80, 24), wxNO_BORDER);
  }
  // An edit box entered in the directory under its name, as a window's template makes it.
  EditBox* Box(const char* name, const char* text = "") {
    // The name is registered first because the edit box needs the id when it is constructed;
    // SetWindow then ties that id to the window.
    const int id = ControlDirectory::Get().Register(name);
    auto* box = new EditBox(frame, id, text, wxPoint(10, 50), wxSize(200, 24), 0, "", 0);
    ControlDirectory::Get().SetWindow(id, box);
    return box;
  }

  // True when a handler took the event and did not skip it. The event carries no pointer position
  // of its own, so tests say where the pointer is through enter and leave events.
  static bool Send(wxWindow* to, wxEventType type) {
    wxMouseEvent event(type);
    event.SetEventObject(to);
    return to->GetEventHandler()->ProcessEvent(event);
  }
  // True when the button keeps the key, false when it lets the key go on to others.
  static bool Key(wxWindow* to, wxEventType type, int code, bool alt = false) {
    wxKeyEvent event(type);
    event.m_keyCode = code;
    event.SetAltDown(alt);
    event.SetEventObject(to);
    return to->GetEventHandler()->ProcessEvent(event);
  }

  // The two computers are what the computer chooser lists. As a member the machine is ready before
  // the constructor's body makes the frame, and it outlasts the destructor's body.
  platform::testing::TestMachine machine{"[Network]\nComputers=PC1,PC2\n"};
  wxFrame* frame;
  std::vector<int> clicks;
};

// The cases share one button, so each must also leave it unpressed and without the mouse capture,
// or the next would start from a wrong state. In the last case the second press arrives as a
// double click, which must not start a press, or its release would give a second click.
TEST_F(ExtButtonTest, APressClicksOnlyWhenReleasedInside) {
  ButtonData data;
  ExtButton* button = Button(&data);
  const struct {
    const char* name;
    std::vector<wxEventType> events;
    size_t clicks;
  } cases[] = {
      {"down, up", {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}, 1},
      {"down, leave, up", {wxEVT_LEFT_DOWN, wxEVT_LEAVE_WINDOW, wxEVT_LEFT_UP}, 0},
      {"down, leave, enter, up",
       {wxEVT_LEFT_DOWN, wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_LEFT_UP},
       1},
      {"up without down", {wxEVT_LEFT_UP}, 0},
      {"enter and leave without a press", {wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW}, 0},
      {"a double click clicks once",
       {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    for (wxEventType type : c.events) Send(button, type);
    EXPECT_EQ(clicks.size(), c.clicks);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->HasCapture());
  }
  // While pressed the pointer decides the clicked look.
  clicks.clear();
  Send(button, wxEVT_LEFT_DOWN);
  EXPECT_TRUE(button->IsPressed() && button->IsPointerInside());
  // The mask drops the lowest bit of the state, so both kClicked and kClicked + 1 pass.
  EXPECT_EQ(button->CaptionState() & ~1, ButtonData::kClicked);
  Send(button, wxEVT_LEAVE_WINDOW);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_FALSE(button->IsPointerInside());
  // Relies on the order of the states: the unclicked ones have values below kClicked.
  EXPECT_LT(button->CaptionState(), ButtonData::kClicked);
  // Losing the capture ends the press without a click.
  wxMouseCaptureLostEvent lost(button->GetId());
  button->GetEventHandler()->ProcessEvent(lost);
  EXPECT_FALSE(button->IsPressed());
  Send(button, wxEVT_LEFT_UP);
  EXPECT_TRUE(clicks.empty());
  // The loss was only simulated by an event, so the button may still hold the real capture, which
  // must be given back before the window is destroyed.
  if (button->HasCapture()) button->ReleaseMouse();
}

// The caption is a window of its own covering the button, so it receives the mouse events. The
// click must still carry the button's id, 123, and not the caption's.
TEST_F(ExtButtonTest, PressesOnTheCaptionAreTheButtons) {
  ButtonData data;
  data.SetText("<b>Next</b>");
  ExtButton* button = Button(&data, 123);
  wxWindow* caption = button->GetLabelWindow();
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(Send(caption, wxEVT_LEFT_DOWN));
  EXPECT_TRUE(button->IsPressed());
  Send(caption, wxEVT_LEFT_UP);
  EXPECT_EQ(clicks, std::vector<int>{123});
  // Other events stay with the caption window.
  Send(caption, wxEVT_MOTION);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(clicks.size(), 1u);
}

// The running click count shows which event fires: Enter brings it to 1 at key down and its key up
// adds nothing, while Space leaves it at 1 at key down and brings it to 2 at key up.
TEST_F(ExtButtonTest, EnterClicksAtKeyDownSpaceAtKeyUpAndAltPasses) {
  ButtonData data;
  ExtButton* button = Button(&data);
  EXPECT_TRUE(Key(button, wxEVT_KEY_DOWN, WXK_RETURN));
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_TRUE(Key(button, wxEVT_KEY_UP, WXK_RETURN));
  EXPECT_EQ(clicks.size(), 1u);

  EXPECT_TRUE(Key(button, wxEVT_KEY_DOWN, WXK_SPACE));
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_TRUE(Key(button, wxEVT_KEY_UP, WXK_SPACE));
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(clicks.size(), 2u);
  // A space released here clicks also when it went down elsewhere.
  Key(button, wxEVT_KEY_UP, WXK_SPACE);
  EXPECT_EQ(clicks.size(), 3u);

  clicks.clear();
  for (int code : {WXK_SPACE, WXK_RETURN}) {
    // With Alt held both keys are refused, at key down and at key up, and must neither press nor
    // click.
    EXPECT_FALSE(Key(button, wxEVT_KEY_DOWN, code, true)) << code;
    EXPECT_FALSE(Key(button, wxEVT_KEY_UP, code, true)) << code;
  }
  EXPECT_FALSE(button->IsPressed());
  // Other keys are the button's and do nothing.
  EXPECT_TRUE(Key(button, wxEVT_KEY_DOWN, 'A'));
  EXPECT_TRUE(Key(button, wxEVT_KEY_UP, 'A'));
  EXPECT_TRUE(clicks.empty());
}

// The toolkit's loop for a number of rounds, or while `running` holds (within half a minute).
void Serve(
    int rounds, const std::function<bool()>& running = [] { return false; }) {
  // At least `rounds` rounds are served, and more as long as `running` holds. The deadline keeps a
  // condition that is never met from hanging the test, so callers check the outcome themselves
  // afterwards.
  wxGUIEventLoop loop;
  wxEventLoopActivator activate(&loop);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int i = 0; (running() || i < rounds) && std::chrono::steady_clock::now() < deadline; ++i) {
    // Waits at most 10 ms for a native event, so 20 quiet rounds take about 200 ms. Pending events
    // and idle work are then run by hand, as this loop is never entered through Run().
    loop.DispatchTimeout(10);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
  }
}

// Guards against a button whose painting or idle work causes another paint. Both kinds of caption,
// simple and full page, are watched, each through the button and its caption window.
TEST_F(ExtButtonTest, AShownButtonLeftAloneIsNotPaintedAgain) {
  ButtonData simple, page;
  simple.SetText("<b>Remove</b>");
  simple.faceColour = wxColour(200, 210, 220);
  page.simple = false;
  page.SetText("<html><body bgcolor=\"#102030\">Cancel</body></html>");
  ExtButton* buttons[] = {Button(&simple, 100), Button(&page, 101)};
  buttons[1]->Move(10, 50);
  int paints = 0;
  for (ExtButton* button : buttons)
    for (wxWindow* window : {static_cast<wxWindow*>(button), button->GetLabelWindow()})
      window->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        // Skipping passes the event on to the window's own paint handler; without it the window
        // would be counted but not drawn.
        ++paints;
        event.Skip();
      });
  frame->Refresh();
  // Waits for a first paint and for the page's caption to be on screen. The next 20 rounds let
  // late paints arrive before the counter is cleared, so the 30 rounds after that must count none.
  Serve(20, [&] { return paints == 0 || !buttons[1]->GetLabelWindow()->IsShownOnScreen(); });
  ASSERT_GT(paints, 0);
  Serve(20);
  paints = 0;
  Serve(30);
  EXPECT_EQ(paints, 0);
  // A change of look still shows: the caption window takes the disabled caption.
  simple.SetCaption(ButtonData::kDisabled, "<i>Remove</i>");
  buttons[0]->Enable(false);
  // The counter is still 0 from the quiet check, so the wait ends at the first paint caused by
  // disabling.
  Serve(20, [&] { return paints == 0; });
  EXPECT_GT(paints, 0);
  auto* label = static_cast<TextWindow*>(buttons[0]->GetLabelWindow());
  EXPECT_NE(label->GetPageSource().find("<i>Remove</i>"), std::string::npos);
}

TEST_F(ExtButtonTest, AButtonWithoutAParentOrOfAnotherDescriptorStillWorks) {
  TextData text;  // not a button's descriptor: the default look
  ExtButton* button = Button(&text);
  EXPECT_FALSE(button->IsDefault());
  EXPECT_EQ(button->Descriptor().GetText(), "");
  Key(button, wxEVT_KEY_DOWN, WXK_RETURN);
  EXPECT_EQ(clicks.size(), 1u);
  ButtonData missing;
  // Neither file exists, so disabling and updating must work with no picture to draw. Disabling
  // has to reach the caption window as well.
  missing.SetImages("C:\\nowhere\\up.bmp", "", "C:\\nowhere\\disabled.bmp", "");
  ExtButton* pictures = Button(&missing, 101);
  pictures->Enable(false);
  EXPECT_FALSE(pictures->IsEnabled());
  EXPECT_FALSE(pictures->GetLabelWindow()->IsEnabled());
  EXPECT_EQ(pictures->CaptionState(), ButtonData::kDisabled);
  pictures->Update();
}

// Each file is a square of its own size, so the width alone names the picture: 3 up, 4 down, 5
// disabled, 6 focus.
TEST_F(ExtButtonTest, EachLookShowsItsPictureAndAMissingOneKeepsTheLast) {
  // Pictures of distinct sizes, to tell them apart.
  auto picture = [&](const char* name, int size) {
    // Written to the real folder behind the machine's drive C, while the descriptor gets the
    // Windows path of the same file.
    wxImage(size, size)
        .SaveFile(wxString::FromUTF8((machine.drive('C') / name).string()), wxBITMAP_TYPE_BMP);
    return CStdString("C:\\") + name;
  };
  ButtonData all;
  all.SetImages(picture("up.bmp", 3), picture("down.bmp", 4), picture("off.bmp", 5),
                picture("focus.bmp", 6));
  ExtButton* button = Button(&all);
  // No picture counts as width 0, so a missing one fails the comparison instead of being
  // dereferenced.
  auto size = [](const wxBitmap* image) { return image ? image->GetWidth() : 0; };
  EXPECT_EQ(button->CurrentLook(), ExtButton::Look::kNormal);
  EXPECT_EQ(size(button->LookImage()), 3);
  Send(button, wxEVT_LEFT_DOWN);
  EXPECT_EQ(button->CurrentLook(), ExtButton::Look::kPressed);
  EXPECT_EQ(size(button->LookImage()), 4);
  Send(button, wxEVT_LEAVE_WINDOW);
  // The press is still on, but with the pointer outside the button no longer looks pressed.
  EXPECT_NE(button->CurrentLook(), ExtButton::Look::kPressed);
  Send(button, wxEVT_LEFT_UP);
  button->SetDefaultLook(true);
  EXPECT_EQ(button->CurrentLook(), ExtButton::Look::kFocus);
  button->Enable(false);
  // The button still has the default look from above, yet disabled wins: width 5, not 6.
  EXPECT_EQ(size(button->LookImage()), 5);
  EXPECT_EQ(button->CaptionState(), ButtonData::kDisabled);

  // With the focus picture alone the normal look finds none: the caption keeps what it shows.
  ButtonData focusOnly;
  focusOnly.SetImages("", "", "", picture("focus2.bmp", 7));
  EXPECT_EQ(Button(&focusOnly, 101)->LookImage(), nullptr);
  // Pictures that are missing or do not decode are never shown.
  std::ofstream(machine.drive('C') / "broken.bmp") << "not a picture";
  ButtonData broken;
  broken.SetImages("C:\\broken.bmp", "C:\\missing.bmp", "", "");
  ExtButton* none = Button(&broken, 102);
  EXPECT_EQ(none->LookImage(), nullptr);
  Send(none, wxEVT_LEFT_DOWN);
  EXPECT_EQ(none->LookImage(), nullptr);
  Send(none, wxEVT_LEFT_UP);
}

// The default look is a state of its own beside the isDefault mark: of the marked buttons, only
// the first that is shown and enabled may wear it.
TEST_F(ExtButtonTest, HidingTheDefaultButtonMovesTheDefaultLookToTheNextOne) {
  auto* other = new wxTextCtrl(frame, wxID_ANY, "");
  // Puts the focus on something that is not a button before the looks are compared.
  other->SetFocus();
  ButtonData first, second, plain;
  first.isDefault = second.isDefault = true;
  ExtButton* a = Button(&first, 100);
  ExtButton* b = Button(&second, 101);
  ExtButton* c = Button(&plain, 102);
  // Both a and b are marked; a wins because it was made first.
  EXPECT_EQ(ExtButton::FindDefault(), a);
  a->SetDefaultLook(true);

  a->Hide();
  EXPECT_EQ(ExtButton::FindDefault(), b);
  EXPECT_FALSE(a->HasDefaultLook());
  EXPECT_TRUE(b->HasDefaultLook());
  // Showing the earlier one takes the look back.
  a->Show();
  EXPECT_TRUE(a->HasDefaultLook());
  EXPECT_FALSE(b->HasDefaultLook());
  // A disabled default button is passed over; a button not marked default never counts.
  a->Enable(false);
  EXPECT_EQ(ExtButton::FindDefault(), b);
  // Now a is disabled and b hidden, so no marked button is left, and the unmarked c is not taken
  // as a substitute.
  b->Hide();
  EXPECT_EQ(ExtButton::FindDefault(), nullptr);
  EXPECT_FALSE(c->HasDefaultLook());
  // FindDefault must not come across the deleted button afterwards.
  delete b;
  a->Enable(true);
  EXPECT_EQ(ExtButton::FindDefault(), a);
}

// The cases run in order on one button. The first stores a path; the cancelled dialog and the path
// outside the machine's drives must then leave the edit box, the directory and LastPath as they
// were, though the click is sent each time.
TEST_F(ExtButtonTest, TheFileDialogFillsTheEditBoxWithTheWindowsPathAndAlwaysClicks) {
  EditBox* box = Box("InfPath", "C:\\old.inf");
  BrowseButtonData data;
  data.SetEditBoxId("InfPath");
  data.SetWildcard("*.inf");
  FileBrowse* browse =
      new FileBrowse(frame, 150, &data, "Find the file", wxDefaultPosition, wxSize(80, 24), 65);
  ASSERT_EQ(browse->GetEditBox(), box);
  BrowseQuestion asked;
  wxString answer;
  // Stands in for the real dialog: it keeps the question for the checks below and returns the
  // current case's answer, where an empty string means cancelled.
  SetBrowseSeam([&](const BrowseQuestion& question) {
    asked = question;
    return answer;
  });
  const std::filesystem::path c = machine.drive('C');
  const struct {
    const char* name;
    wxString answer;
    std::string text;
  } cases[] = {
      {"a file of drive C:", wxString::FromUTF8((c / "Drivers" / "qx400.inf").string()),
       "C:\\Drivers\\qx400.inf"},
      {"cancelled", "", "C:\\Drivers\\qx400.inf"},
      {"outside the machine", "/tmp/elsewhere.inf", "C:\\Drivers\\qx400.inf"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    clicks.clear();
    answer = k.answer;
    browse->Click();
    EXPECT_EQ(clicks, std::vector<int>{150});
    EXPECT_EQ(box->GetText(), k.text);
    EXPECT_EQ(ControlDirectory::Get().GetValue(box->GetId()), "C:\\Drivers\\qx400.inf");
    EXPECT_EQ(browse->LastPath(), "C:\\Drivers\\qx400.inf");
  }
  // `asked` holds the question of the third click. Its folder is the root of drive C, as a real
  // path, even though a file under Drivers was chosen earlier.
  EXPECT_EQ(asked.kind, BrowseQuestion::Kind::kFile);
  EXPECT_EQ(asked.title, "Find the file");
  EXPECT_EQ(asked.wildcard, "*.inf");
  EXPECT_EQ(asked.style, 65);
  EXPECT_EQ(asked.parent, frame);
  EXPECT_EQ(std::filesystem::path(asked.folder.utf8_string()), c);
}

TEST_F(ExtButtonTest, TheFolderDialogAndABrowseButtonWithoutItsEditBox) {
  EditBox* box = Box("Folder");
  BrowseButtonData linked, unlinked;
  // Registered as "Folder" and found as "FOLDER": the lookup ignores case.
  linked.SetEditBoxId("FOLDER");
  unlinked.SetEditBoxId("Missing");
  DirBrowse* browse =
      new DirBrowse(frame, 151, &linked, "Folder", wxDefaultPosition, wxSize(80, 24), 128);
  DirBrowse* lost =
      new DirBrowse(frame, 152, &unlinked, "Folder", wxDefaultPosition, wxSize(80, 24), 128);
  EXPECT_EQ(browse->GetEditBox(), box);
  EXPECT_EQ(lost->GetEditBox(), nullptr);
  int asked = 0;
  SetBrowseSeam([&](const BrowseQuestion& question) {
    ++asked;
    EXPECT_EQ(question.kind, BrowseQuestion::Kind::kFolder);
    EXPECT_EQ(question.style, 128);
    return wxString::FromUTF8((machine.drive('C') / "Program Files").string());
  });
  browse->Click();
  // Without an edit box the dialog is still shown and the click still sent, but the chosen path is
  // dropped, so LastPath stays empty.
  lost->Click();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(clicks, (std::vector<int>{151, 152}));
  EXPECT_EQ(box->GetText(), "C:\\Program Files");
  EXPECT_EQ(ControlDirectory::Get().GetValue(box->GetId()), "C:\\Program Files");
  EXPECT_EQ(lost->LastPath(), "");
}

// The choices come from the Computers entry of the fixture's machine. Unlike the file and folder
// buttons, this one changes the edit box's text but leaves the directory's value empty.
TEST_F(ExtButtonTest, TheComputerChooserListsTheNetworkAndPutsTheChoiceInTheEditBox) {
  EditBox* box = Box("Computer");
  BrowseButtonData data;
  data.SetEditBoxId("Computer");
  SHBrowse* browse = new SHBrowse(frame, 160, &data, "Computers", SHBrowse::kComputer,
                                  wxDefaultPosition, wxSize(80, 24));
  BrowseQuestion asked;
  SetBrowseSeam([&](const BrowseQuestion& question) {
    asked = question;
    return wxString("PC2");
  });
  browse->Click();
  EXPECT_EQ(box->GetText(), "PC2");
  EXPECT_EQ(clicks, std::vector<int>{160});
  EXPECT_EQ(asked.kind, BrowseQuestion::Kind::kComputer);
  EXPECT_EQ(asked.flags, kBrowseForComputer);
  EXPECT_EQ(asked.title, "Computers");
  EXPECT_EQ(asked.choices, (std::vector<CStdString>{"PC1", "PC2"}));
  // The chooser's button stores nothing in the directory itself.
  EXPECT_EQ(ControlDirectory::Get().GetValue(box->GetId()), "");
}

TEST_F(ExtButtonTest, ThePrinterChooserListsTheSharedPrintersOfTheNetwork) {
  namespace st = platform::spooler::testing;
  // The printer belongs to PC2 and is marked as shared, so the chooser must offer it as
  // \\PC2\Laser, the form in which it also reaches the edit box.
  st::TestPrinter laser{.name = "Laser", .driver = "Laser Driver", .share = "Laser"};
  laser.attributes = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_SHARED;
  laser.computer = "PC2";
  ASSERT_EQ(st::AddPrinter(laser), 0u);
  EditBox* box = Box("Printer");
  BrowseButtonData data;
  data.SetEditBoxId("Printer");
  SHBrowse* browse = new SHBrowse(frame, 161, &data, "Printers", SHBrowse::kPrinter,
                                  wxDefaultPosition, wxSize(80, 24));
  BrowseQuestion asked;
  SetBrowseSeam([&](const BrowseQuestion& question) {
    asked = question;
    return wxString("\\\\PC2\\Laser");
  });
  browse->Click();
  EXPECT_EQ(asked.flags, kBrowseForPrinter);
  EXPECT_EQ(asked.choices, std::vector<CStdString>{"\\\\PC2\\Laser"});
  EXPECT_EQ(box->GetText(), "\\\\PC2\\Laser");
}

// Does not use the fixture, since it needs a machine of another version and without a [Network]
// section. It therefore resets the directory and clears the seam itself.
TEST(SHBrowseMachine, VistaAsksForTheNewDialogAndNoNetworkShowsNothing) {
  ControlDirectory::Get().ResetForTest();
  platform::testing::TestMachine vista("[Windows]\nVersion=6.0.6000\n");
  auto* frame = new wxFrame(nullptr, wxID_ANY, "vista");
  int clicked = 0, asked = 0;
  frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicked; });
  SetBrowseSeam([&](const BrowseQuestion&) {
    ++asked;
    return wxString("PC9");
  });
  BrowseButtonData data;
  for (int kind : {SHBrowse::kComputer, SHBrowse::kPrinter}) {
    // Lives on the stack for one round only; its destructor takes it out of the frame, so the next
    // round can reuse id 170.
    SHBrowse browse(frame, 170, &data, "", kind, wxDefaultPosition, wxSize(80, 24));
    EXPECT_EQ(
        browse.BrowseFlags(),
        (kind == SHBrowse::kComputer ? kBrowseForComputer : kBrowseForPrinter) | kBrowseVistaStyle);
    browse.Click();
  }
  // With nothing to list the dialog is never asked for, so PC9 is never returned, yet both buttons
  // send their click.
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(clicked, 2);
  // The function refers to this test's locals, so it must not stay installed after they are gone.
  SetBrowseSeam({});
  frame->Destroy();
}

}  // namespace
