/*
 * Sends events to a ChildWindow and checks which script sections run, in what order, and which
 * value the control directory holds afterwards. A control is added under a name, the event passes
 * through the window's handler, a value is stored where the control has one, and the section named
 * by window, control and event runs, followed by EnableControls while the window is shown. Tests
 * that want the first section alone hide the window or look at the front of Ran(). Own events are
 * queued by PostOwnEvent, so ProcessPendingEvents has to run before the result is read.
 */
#include <gtest/gtest.h>

#include <map>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "windows/check_box.h"
#include "windows/edit_box.h"
#include "windows/own_events.h"
#include "windows/radio_button.h"
#include "windows/script_window_of.h"
#include "windows/tree.h"
#include "window_events_fixture.h"

namespace windows_test {
namespace {

// Every section of window Welcome and its control Next notes its own name.
constexpr const char kWelcomeScript[] =
    "[Welcome.Init]\nNote(Welcome.Init)\n"
    "[Welcome.EnableControls]\nNote(Welcome.EnableControls)\n"
    "[Welcome.Next.ButtonClick]\nNote(Welcome.Next.ButtonClick)\n"
    "[Welcome.Next.ListboxChange]\nNote(ListboxChange)\n"
    "[Welcome.Next.ComboboxChange]\nNote(ComboboxChange)\n"
    "[Welcome.Next.EditChange]\nNote(EditChange)\n"
    "[Welcome.Next.TreeChanging]\nNote(TreeChanging)\n"
    "[Welcome.Next.TreeChange]\nNote(TreeChange)\n"
    "[Welcome.Next.OnFocus]\nNote(Next.OnFocus)\n"
    "[Welcome.Back.OnFocus]\nNote(Back.OnFocus)\n"
    "[Welcome.Next.CheckboxCheck]\nNote(CheckboxCheck)\n"
    "[Welcome.Next.RadioSelect]\nNote(RadioSelect)\n"
    "[Welcome.Next.TreeChecked]\nNote(TreeChecked)\n"
    "[Welcome.Next.MenuClick]\nNote(MenuClick)\n"
    "[Welcome.Next.ImageListChange]\nNote(ImageListChange)\n"
    "[Welcome.Next.DataFinished]\nNote(DataFinished)\n"
    "[Welcome.Next.LinkClicked]\nNote(LinkClicked)\n";

class ChildWindowTest : public WindowEventsTest {
 protected:
  // The script must be in place before a test makes its window, because building the window
  // already runs Init and EnableControls.
  ChildWindowTest() { Script(kWelcomeScript); }

  // The name selects the script section; the label is the same for every button and plays no part
  // in the lookup.
  wxButton* AddButton(ChildWindow* window, const CStdString& name) {
    return AddControl(window, name, [](wxWindow* parent, int id) {
      return new wxButton(parent, id, "Next", wxPoint(10, 10), wxSize(80, 24));
    });
  }
  // Sends the event directly, so a click also reaches a button whose window is hidden, which a
  // mouse click could not do.
  static void Click(wxWindow* button) {
    wxCommandEvent click(wxEVT_BUTTON);
    Send(button, click);
  }
};

TEST_F(ChildWindowTest, ABuiltWindowRunsItsInitThenItsEnableControlsOnce) {
  MakeWindow("Welcome");
  EXPECT_EQ(Ran(), (Lines{"Note|Welcome.Init", "Note|Welcome.EnableControls"}));
  // A window without a name runs nothing.
  MakeWindow("", nullptr, false);
  // The record was emptied by the previous check, so an empty list here means the nameless window
  // added nothing.
  EXPECT_EQ(Ran(), Lines{});
}

TEST_F(ChildWindowTest, AClickRunsTheButtonSectionThenEnableControlsOnlyWhileShown) {
  struct {
    bool shown;
    Lines ran;
  } cases[] = {
      {true, {"Note|Welcome.Next.ButtonClick", "Note|Welcome.EnableControls"}},
      {false, {"Note|Welcome.Next.ButtonClick"}},
  };
  ChildWindow* window = MakeWindow("Welcome");
  wxButton* next = AddButton(window, "Next");
  for (const auto& c : cases) {
    // Goes past ChildWindow's own Show, so the visibility changes without running EnableControls
    // as a side effect.
    window->wxScrolledWindow::Show(c.shown);
    Ran();
    Click(next);
    EXPECT_EQ(Ran(), c.ran) << c.shown;
  }
}

TEST_F(ChildWindowTest, ShowingRunsEnableControlsBeforeTheWindowIsShownAndHidingRunsNothing) {
  ChildWindow* window = MakeWindow("Welcome");
  window->wxScrolledWindow::Show(false);
  Ran();
  std::vector<bool> shownDuring;
  // Asks for the visibility while the section is running; checking after Show returns could not
  // tell which came first.
  extension.onCommand = [&](const std::string&) { shownDuring.push_back(window->IsShown()); };
  window->Show(true);
  EXPECT_EQ(Ran(), Lines{"Note|Welcome.EnableControls"});
  // One entry, and it is false: EnableControls ran once, while the window was still hidden, so
  // controls can be set up before the user sees them.
  EXPECT_EQ(shownDuring, std::vector<bool>{false});
  EXPECT_TRUE(window->IsShown());
  window->Show(false);
  EXPECT_EQ(Ran(), Lines{});
  EXPECT_FALSE(window->IsShown());
}

TEST_F(ChildWindowTest, AWindowInsideAWindowRunsItsSectionsBeforeTheOuterOnes) {
  Script(
      "[Outer.Init]\nNote(Outer.Init)\n[Outer.EnableControls]\nNote(Outer.EnableControls)\n"
      "[Inner.Init]\nNote(Inner.Init)\n[Inner.EnableControls]\nNote(Inner.EnableControls)\n");
  ChildWindow* outer = MakeWindow("Outer");
  // Drops the lines of Outer's own construction, leaving just those caused by adding Inner.
  Ran();
  MakeWindow("Inner", outer);
  EXPECT_EQ(Ran(), (Lines{"Note|Inner.Init", "Note|Inner.EnableControls"}));
}

// The toolkit's command events are taken from controls with ids 100 to 999 only; the own
// events and the focus from any id.
TEST_F(ChildWindowTest, ControlsFromId1000OnRaiseNoToolkitEvents) {
  ChildWindow* window = MakeWindow("Welcome");
  ControlDirectory& directory = ControlDirectory::Get();
  while (directory.NextId() < 999) directory.Register("Filler");
  wxButton* below = AddButton(window, "Next");
  // These two ids lie on either side of the limit. Both buttons have the same name and section, so
  // the id is the sole difference between them.
  ASSERT_EQ(below->GetId(), 999);
  wxButton* next = AddButton(window, "Next");
  ASSERT_EQ(next->GetId(), 1000);
  // With the window hidden no EnableControls follows, and each event can be compared with a single
  // line or none.
  window->wxScrolledWindow::Show(false);
  Ran();
  Click(below);
  EXPECT_EQ(Ran(), Lines{"Note|Welcome.Next.ButtonClick"});

  // All five types have a section for Next in the script, so an empty result comes from the id and
  // not from a missing section.
  const wxEventType toolkitTypes[] = {wxEVT_BUTTON, wxEVT_LIST_ITEM_SELECTED, wxEVT_COMBOBOX,
                                      wxEVT_TEXT, wxEVT_TREE_SEL_CHANGED};
  for (wxEventType type : toolkitTypes) {
    wxCommandEvent event(type);
    Send(next, event);
    EXPECT_EQ(Ran(), Lines{}) << type;
  }
  // The same button of id 1000 that was ignored above is heard here, because own events are not
  // limited by id.
  wxCommandEvent check(EVT_CHECKBOX_CHECK);
  Send(next, check);
  EXPECT_EQ(Ran(), Lines{"Note|CheckboxCheck"});
  wxFocusEvent focus(wxEVT_SET_FOCUS);
  Send(next, focus);
  EXPECT_EQ(Ran(), Lines{"Note|Next.OnFocus"});
}

TEST_F(ChildWindowTest, AListChangeStoresTheFirstColumnOfEverySelectedRow) {
  ChildWindow* window = MakeWindow("Welcome");
  auto* list = AddControl(window, "Next", [](wxWindow* parent, int id) {
    auto* list = new wxListCtrl(parent, id, wxPoint(0, 0), wxSize(200, 100), wxLC_REPORT);
    list->InsertColumn(0, "Name");
    list->InsertColumn(1, "Size");
    for (const char* row : {"first", "second", "third"}) {
      // Inserting at the current count appends the row and returns its index, which the second
      // column then needs.
      const long at = list->InsertItem(list->GetItemCount(), row);
      list->SetItem(at, 1, "x");
    }
    return list;
  });
  // Rows 0 and 2 are selected with a gap between them, so the stored text must be "first" and
  // "third" joined by a line break, without "second" and without the "x" of the Size column.
  list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  // Selecting rows can raise list events of its own; their lines are dropped before the event
  // under test is sent.
  Ran();
  wxListEvent event(wxEVT_LIST_ITEM_SELECTED);
  Send(list, event);
  EXPECT_EQ(ControlDirectory::Get().GetValue(list->GetId()), "first\nthird");
  // The window is shown here, so EnableControls may follow; the front of the list is the section
  // itself.
  EXPECT_EQ(Ran().front(), "Note|ListboxChange");

  // Another control raising the event stores nothing but still raises the word.
  wxButton* other = AddButton(window, "Next");
  // A known value is put in first, so that both an overwrite and a clearing by the event would
  // show.
  ControlDirectory::Get().SetValue(other->GetId(), "kept");
  Send(other, event);
  EXPECT_EQ(ControlDirectory::Get().GetValue(other->GetId()), "kept");
  EXPECT_EQ(Ran().front(), "Note|ListboxChange");
}

TEST_F(ChildWindowTest, AComboChangeStoresTheSelectedTextOrNothingSelected) {
  ChildWindow* window = MakeWindow("Welcome");
  auto* combo = AddControl(window, "Next", [](wxWindow* parent, int id) {
    const wxString items[] = {"alpha", "beta"};
    return new wxComboBox(parent, id, "", wxPoint(0, 0), wxSize(120, -1), 2, items, wxCB_READONLY);
  });
  // The case without a selection comes after "beta", so a value left over from the case before
  // would be noticed.
  struct {
    int selection;
    const char* stored;
  } cases[] = {{1, "beta"}, {wxNOT_FOUND, ""}, {0, "alpha"}};
  for (const auto& c : cases) {
    // The toolkit raises no event for a selection made by the program, so the change event is sent
    // by hand below.
    combo->SetSelection(c.selection);
    Ran();
    wxCommandEvent event(wxEVT_COMBOBOX);
    Send(combo, event);
    EXPECT_EQ(ControlDirectory::Get().GetValue(combo->GetId()), c.stored) << c.selection;
    EXPECT_EQ(Ran().front(), "Note|ComboboxChange");
  }
}

// The text is split at the dots into four places: a missing or non-numeric one becomes 0 and a
// fifth is dropped. "10.x.5.7.9" thus gives 10, 0, 5 and 7. Blanks and leading zeros go away, and
// "010" is read as decimal 10, not as octal 8.
TEST(IpAddressValueTest, StoresFourPlainNumbers) {
  struct {
    const char* text;
    const char* stored;
  } cases[] = {
      {"192.168.1", "192.168.1.0"},       {"10.x.5.7.9", "10.0.5.7"},
      {"10. 20.  3.4", "10.20.3.4"},      {"010.000.000.001", "10.0.0.1"},
      {"   .   .   .   ", "0.0.0.0"},     {"", "0.0.0.0"},
      {"192.168.001.000", "192.168.1.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(IpAddressValue(c.text), c.stored) << c.text;
}

TEST_F(ChildWindowTest, FocusRaisesOnFocusForEachMoveButNotForTheSameControlAgain) {
  ChildWindow* window = MakeWindow("Welcome");
  wxButton* next = AddButton(window, "Next");
  wxButton* back = AddButton(window, "Back");
  Ran();
  // The moves share one window and depend on their order. Only the control focused last is
  // remembered: Back twice in a row runs nothing the second time, not even EnableControls, but a
  // return to Next after Back runs its section again.
  const struct {
    wxWindow* control;
    Lines ran;
  } moves[] = {
      {next, {"Note|Next.OnFocus", "Note|Welcome.EnableControls"}},
      {back, {"Note|Back.OnFocus", "Note|Welcome.EnableControls"}},
      {back, {}},  // the focus left the program and came back
      {next, {"Note|Next.OnFocus", "Note|Welcome.EnableControls"}},
  };
  for (const auto& move : moves) {
    wxFocusEvent focus(wxEVT_SET_FOCUS);
    Send(move.control, focus);
    EXPECT_EQ(Ran(), move.ran);
  }
}

TEST_F(ChildWindowTest, DataFinishedAndLinkClickedRunOnlyForAnIdWithAWindow) {
  ChildWindow* window = MakeWindow("Welcome");
  window->wxScrolledWindow::Show(false);
  wxButton* next = AddButton(window, "Next");
  // This id has the name Next, for which both sections exist, but no window belongs to it. That
  // alone must keep the sections from running.
  const int windowless = ControlDirectory::Get().Register("Next");
  Ran();
  for (int type : {kDataFinishedEvent, kLinkClickedEvent}) {
    wxCommandEvent event(type, windowless);
    // Handed to the window itself with the id inside the event, since there is no control to send
    // it from.
    window->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(Ran(), Lines{}) << type;
  }
  wxCommandEvent finished(EVT_DATA_FINISHED, next->GetId());
  window->GetEventHandler()->ProcessEvent(finished);
  wxCommandEvent clicked(EVT_LINK_CLICKED, next->GetId());
  window->GetEventHandler()->ProcessEvent(clicked);
  EXPECT_EQ(Ran(), (Lines{"Note|DataFinished", "Note|LinkClicked"}));
}

TEST_F(ChildWindowTest, DestructionErasesItsControlsAndItsOwnId) {
  ChildWindow* window = MakeWindow("Welcome");
  wxButton* next = AddButton(window, "Next");
  window->GetControls().push_back(nullptr);  // an empty place is skipped
  // Both ids are read now because the objects are gone after the delete, while the directory is
  // still asked about them.
  const int nextId = next->GetId();
  const int windowId = window->GetId();
  delete window;
  ControlDirectory& directory = ControlDirectory::Get();
  EXPECT_EQ(directory.IdFromName("Next"), -1);
  EXPECT_EQ(directory.IdFromName("Welcome"), -1);
  EXPECT_EQ(directory.WindowFromId(nextId), nullptr);
  EXPECT_EQ(directory.WindowFromId(windowId), nullptr);
}

TEST_F(ChildWindowTest, ADefaultSizeTakesTheBackgroundPicturesSize) {
  // The list of descriptors owns this one; the window is given a bare pointer, so the descriptor
  // has to stay alive beside it.
  auto& data = descriptors.emplace_back(std::make_unique<WindowData>());
  data->backgroundBitmap = std::make_unique<wxImage>(64, 48);
  data->backgroundColour = wxColour(1, 2, 3);
  data->textColour = wxColour(4, 5, 6);
  // The default size is what lets the picture decide: with a 64 by 48 picture both the window and
  // its scrollable area become 64 by 48.
  auto* window = new ChildWindow(frame, data.get(), nullptr, wxPoint(0, 0), wxDefaultSize, 0);
  EXPECT_EQ(window->GetSize(), wxSize(64, 48));
  EXPECT_EQ(window->GetVirtualSize(), wxSize(64, 48));
  EXPECT_EQ(window->GetBackgroundColour(), wxColour(1, 2, 3));
  EXPECT_EQ(window->GetForegroundColour(), wxColour(4, 5, 6));
  EXPECT_EQ(window->GetName(), "panel");

  // Without a window descriptor: the system's window colours.
  ControlData plain;
  auto* defaults = new ChildWindow(frame, &plain, nullptr, wxPoint(0, 0), wxDefaultSize, 0);
  // A default-made descriptor supplies the expected colours, so the check does not depend on the
  // colours set up on the machine.
  EXPECT_EQ(defaults->GetBackgroundColour(), WindowData().backgroundColour);
  EXPECT_EQ(defaults->GetForegroundColour(), WindowData().textColour);
}

TEST_F(ChildWindowTest, AnAddressBoxStoresPlainNumbersAndAPlainBoxItsText) {
  ChildWindow* window = MakeWindow("Welcome");
  struct {
    const char* mask;
    const char* text;
    const char* stored;
  } cases[] = {
      {"IPADDRESS", "192.168.1", "192.168.1.0"},
      {"IPADDRESS", "Blank_IP", "0.0.0.0"},
      {"", "plain words", "plain words"},
      {"", "10.0.0.1", "10.0.0.1"},
  };
  for (const auto& c : cases) {
    // Each pass adds another box under the same name; the value is read by id, so the boxes don't
    // get mixed up.
    auto* box = AddControl(window, "Next", [&](wxWindow* parent, int id) {
      return new EditBox(parent, id, "", wxPoint(0, 0), wxSize(150, -1), 0, c.mask, 0);
    });
    box->SetText(c.text);
    // Setting the text may raise a change event itself, so the record is emptied before the event
    // that counts.
    Ran();
    wxCommandEvent changed(wxEVT_TEXT);
    Send(box, changed);
    EXPECT_EQ(ControlDirectory::Get().GetValue(box->GetId()), c.stored) << c.text;
    EXPECT_EQ(Ran().front(), "Note|EditChange");
  }
}

TEST_F(ChildWindowTest, ATreeSelectionRaisesTreeChangingWithTheOldKeyThenTreeChange) {
  ChildWindow* window = MakeWindow("Welcome");
  window->wxScrolledWindow::Show(false);
  TreeControlData data;
  auto* tree = AddControl(window, "Next", [&](wxWindow* parent, int id) {
    return new Tree(parent, id, &data, wxPoint(0, 0), wxSize(200, 150));
  });
  const TreeItem a = tree->AddItem("A", "A", "", true, false, false);
  const TreeItem b = tree->AddItem("B", "B", "", true, false, false);
  Ran();
  ControlDirectory& directory = ControlDirectory::Get();
  std::vector<std::string> seen;
  // Notes the stored key together with each line, which shows the moment between TreeChanging and
  // TreeChange when the key is replaced.
  extension.onCommand = [&](const std::string& line) {
    seen.push_back(line + "=" + directory.GetValue(tree->GetId()).c_str());
  };
  // With nothing stored, the new key A is already there during TreeChanging. Going from A to B,
  // TreeChanging still sees A and TreeChange sees B. A stored "b" equals the key "B", as case is
  // ignored, so neither section runs.
  struct {
    const char* storedBefore;
    TreeItem item;
    Lines seen;
  } cases[] = {
      {"", a, {"Note|TreeChanging=A", "Note|TreeChange=A"}},
      {"A", b, {"Note|TreeChanging=A", "Note|TreeChange=B"}},
      {"b", b, {}},  // the key in another case: no change
  };
  for (const auto& c : cases) {
    // Writes the old key straight into the directory, so each case starts from its own value and
    // not from what the last event left.
    directory.SetValue(tree->GetId(), c.storedBefore);
    seen.clear();
    wxTreeEvent changed(wxEVT_TREE_SEL_CHANGED, tree, tree->ItemOf(c.item));
    Send(tree, changed);
    EXPECT_EQ(seen, c.seen) << c.storedBefore;
  }
  // Another control raises nothing.
  Ran();
  wxButton* other = AddButton(window, "Next");
  wxCommandEvent notATree(wxEVT_TREE_SEL_CHANGED);
  // Unlike a list event from a foreign control, which still runs ListboxChange, a tree event from
  // a button runs no section at all.
  Send(other, notATree);
  EXPECT_EQ(Ran(), Lines{});
}

// The own events that name a class run only for a control of that class; the check box's
// runs for any control but stores only for a check box.
TEST_F(ChildWindowTest, OwnEventsOfAClassRunOnlyForThatClass) {
  ChildWindow* window = MakeWindow("Welcome");
  window->wxScrolledWindow::Show(false);
  TreeControlData data;
  auto* tree = AddControl(window, "Next", [&](wxWindow* parent, int id) {
    return new Tree(parent, id, &data, wxPoint(0, 0), wxSize(200, 150));
  });
  wxButton* button = AddButton(window, "Next");
  ControlDirectory::Get().SetValue(button->GetId(), "kept");
  Ran();
  // The button is also named Next, so the script has a section for every type here; an empty
  // result means the class of the control was refused.
  struct {
    int type;
    wxWindow* control;
    Lines ran;
  } cases[] = {
      {kTreeCheckedEvent, tree, {"Note|TreeChecked"}},
      {kTreeCheckedEvent, button, {}},
      {kMenuClickEvent, button, {}},
      {kImageListChangeEvent, button, {}},
      {kCheckboxCheckEvent, button, {"Note|CheckboxCheck"}},
  };
  for (const auto& c : cases) {
    PostOwnEvent(window, c.type, c.control->GetId());
    // PostOwnEvent only queues the event; without this the record would be compared before the
    // handler has run.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(Ran(), c.ran) << c.type;
  }
  EXPECT_EQ(ControlDirectory::Get().GetValue(button->GetId()), "kept");
}

// The group of 130 to 132 ends where 133 starts a group of its own; 129 is no radio button.
TEST_F(ChildWindowTest, ARadioSelectionStoresEveryButtonOfItsGroupOnly) {
  ChildWindow* window = MakeWindow("Welcome");
  window->wxScrolledWindow::Show(false);
  ControlDirectory& directory = ControlDirectory::Get();
  while (directory.NextId() < 129) directory.Register("Filler");
  // Takes id 129, so that a search going down from the first radio button meets a control that is
  // not one.
  AddButton(window, "Next");
  std::map<int, RadioButton*> radios;
  for (int id = 130; id <= 133; ++id) {
    // The style marks the first button of a group: 130 opens the group under test and 133 opens
    // the next, which bounds it from above.
    const long style = id == 130 || id == 133 ? RadioButton::kGroupStyle : 0;
    radios[id] = AddControl(window, "Next", [&](wxWindow* parent, int at) {
      return new RadioButton(parent, at, "choice", wxPoint(0, 0), wxSize(80, 20), style);
    });
    ASSERT_EQ(radios[id]->GetId(), id);
  }
  // The button that raises the event need not be the selected one. With 130 selected and the event
  // from 132, all of 130 to 132 are still stored, so the group has to be found from any place
  // within it.
  struct {
    int selected;
    int raisedBy;
  } cases[] = {{131, 131}, {130, 132}, {132, 130}};
  for (const auto& c : cases) {
    radios[c.selected]->SetValue(true);
    // Delivers whatever the selection itself queued, so that those events can't write values after
    // the clearing below.
    wxTheApp->ProcessPendingEvents();
    Ran();
    // Cleared values let the checks tell "false", which was written, from an empty value that was
    // left alone, as at 129 and 133.
    for (int id = 129; id <= 133; ++id) directory.SetValue(id, "");
    PostOwnEvent(window, kRadioSelectEvent, c.raisedBy);
    wxTheApp->ProcessPendingEvents();
    // Three values are stored but the section runs once for the whole group.
    EXPECT_EQ(Ran(), Lines{"Note|RadioSelect"});
    for (int id = 130; id <= 132; ++id)
      EXPECT_EQ(directory.GetValue(id), id == c.selected ? "true" : "false") << c.selected;
    EXPECT_EQ(directory.GetValue(129), "");
    EXPECT_EQ(directory.GetValue(133), "");
  }
}

TEST_F(ChildWindowTest, ACheckBoxStoresItsState) {
  ChildWindow* window = MakeWindow("Welcome");
  window->wxScrolledWindow::Show(false);
  auto* box = AddControl(window, "Next", [](wxWindow* parent, int id) {
    return new CheckBox(parent, id, "check", wxPoint(0, 0), wxSize(80, 20));
  });
  // True comes first, so a handler that stored nothing would leave "true" behind and fail the
  // second pass.
  for (bool value : {true, false}) {
    box->SetValue(value);
    wxTheApp->ProcessPendingEvents();  // the box's own events, if any
    Ran();
    PostOwnEvent(window, kCheckboxCheckEvent, box->GetId());
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(Ran(), Lines{"Note|CheckboxCheck"});
    EXPECT_EQ(ControlDirectory::Get().GetValue(box->GetId()), value ? "true" : "false");
  }
}

// Stands for the host's view of one window; only its identity matters here.
class WindowView : public ScriptWindow {
 public:
  int GetId() override { return -1; }
  bool IsShown() override { return true; }
  ScriptWindow* GetParent() override { return nullptr; }
  void Show(bool) override {}
  void Enable(bool) override {}
  void SetFocus() override {}
  void Move(int, int) override {}
  void SetSize(int, int) override {}
  void GetSize(int& width, int& height) override { width = height = 0; }
  void SetClientSize(int, int) override {}
  void Reparent(ScriptWindow*) override {}
  bool IsChildWindow() override { return true; }
  void SetVirtualSize(int, int) override {}
};

TEST_F(ChildWindowTest, ASectionRunsWithTheWindowAsTheHostSeesIt) {
  Script("[Welcome.Next.ButtonClick]\nPopupWindow(Progress)\n");
  ChildWindow* window = MakeWindow("Welcome");
  wxButton* next = AddButton(window, "Next");
  WindowView view;
  // The order matters: the first case needs the state without a lookup, where the section gets a
  // null parent. Once the lookup is set it answers with the view for this window and with null for
  // others.
  const struct {
    bool installed;
    ScriptWindow* parent;
  } cases[] = {{false, nullptr}, {true, &view}};
  for (const auto& c : cases) {
    if (c.installed)
      SetScriptWindowLookup([&](wxWindow* of) { return of == window ? &view : nullptr; });
    // Each click adds a popup request, and the checks expect exactly one, at index 0.
    application.popups.clear();
    Click(next);
    ASSERT_EQ(application.popups.size(), 1u);
    EXPECT_EQ(application.popups[0].first, c.parent);
    EXPECT_EQ(application.popups[0].second, "Progress");
  }
  // The lookup refers to the local window pointer and view, so it is removed before they go out of
  // scope.
  SetScriptWindowLookup(nullptr);
}

}  // namespace
}  // namespace windows_test
