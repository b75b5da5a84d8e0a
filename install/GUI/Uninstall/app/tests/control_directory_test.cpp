// The control directory and the named-control operations on the toolkit's own control kinds.
#include "app/control_directory.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "app/named_controls.h"
#include "app_machine.h"
#include "engine/toolkit/wx_string.h"

namespace {

// Checks the directory that ties control names to ids, values and windows, and then the operations
// that reach a control through its name. The directory is shared by the whole process, so the
// fixture resets it before and after a test; the id numbers expected below depend on that.
// NamedControlTest adds a frame and registers real toolkit controls, so a test can compare the
// control's own state with the stored value.
class ControlDirectoryTest : public ::testing::Test {
 protected:
  ControlDirectoryTest() { directory.ResetForTest(); }
  ~ControlDirectoryTest() override { directory.ResetForTest(); }
  ControlDirectory& directory = ControlDirectory::Get();
};

TEST_F(ControlDirectoryTest, IdsRiseAndAreNeverReused) {
  EXPECT_EQ(directory.Register("First"), 100);
  EXPECT_EQ(directory.Register("Second"), 101);
  directory.Erase(100);
  EXPECT_EQ(directory.Register("Third"), 102);
  // The loop registers 897 names and uses up the ids 103 to 999, so the next one is 1000.
  for (int i = 4; i < 901; ++i) directory.Register("C" + std::to_string(i));
  EXPECT_EQ(directory.Register("Last"), 1000);
}

TEST_F(ControlDirectoryTest, LookupsByNameAndId) {
  // Names that differ only in case may both be registered; the older one answers until it is
  // erased.
  const int older = directory.Register("OkButton");
  const int newer = directory.Register("okbutton");
  EXPECT_EQ(directory.IdFromName("OKBUTTON"), older);
  directory.Erase(older);
  EXPECT_EQ(directory.IdFromName("OKBUTTON"), newer);
  EXPECT_EQ(directory.IdFromName("Missing"), -1);
  EXPECT_EQ(directory.GetValue(555), "");
  EXPECT_EQ(directory.NameFromId(555), "");
  // A value can be stored under an id that was not registered, but this creates no window for it.
  directory.SetValue(-1, "stray");
  EXPECT_EQ(directory.GetValue(-1), "stray");
  EXPECT_EQ(directory.WindowFromId(-1), nullptr);
  EXPECT_EQ(directory.WindowFromName("Missing"), nullptr);
}

class NamedControlTest : public ControlDirectoryTest {
 protected:
  NamedControlTest() : frame(new wxFrame(nullptr, wxID_ANY, "controls")) {}
  // The frame owns the controls added to it, so they are not deleted one by one. This destructor
  // runs before the base class resets the directory.
  ~NamedControlTest() override { frame->Destroy(); }
  template <typename Control>
  Control* Add(const char* name, Control* control) {
    const int id = directory.Register(name);
    directory.SetWindow(id, control);
    return control;
  }
  wxFrame* frame;
};

TEST_F(NamedControlTest, ToolkitKinds) {
  wxArrayString choices;
  choices.Add("alpha");
  choices.Add("beta");
  auto* combo = Add("Combo", new wxComboBox(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                            choices, wxCB_READONLY));
  auto* list =
      Add("List", new wxListCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_LIST));
  list->InsertItem(0, "one");
  list->InsertItem(1, "two");
  auto* tree = Add("Tree", new wxTreeCtrl(frame, wxID_ANY));
  tree->AppendItem(tree->AddRoot("root"), "child");
  auto* text = Add("Text", new wxTextCtrl(frame, wxID_ANY, "hello"));
  auto* box = Add("Box", new wxStaticBox(frame, wxID_ANY, "old"));

  // What counts as an item depends on the kind: choices of a combo box, rows of a list, tree
  // entries including the root, and characters of a text, 5 for "hello". A static box and an
  // unknown name give 0.
  EXPECT_EQ(GetControlItemCount("combo"), 2);
  EXPECT_EQ(GetControlItemCount("List"), 2);
  EXPECT_EQ(GetControlItemCount("Tree"), 2);
  EXPECT_EQ(GetControlItemCount("Text"), 5);
  EXPECT_EQ(GetControlItemCount("Box"), 0);
  EXPECT_EQ(GetControlItemCount("Nothing"), 0);

  SetControlValue("Combo", "beta");
  EXPECT_EQ(combo->GetSelection(), 1);
  // A value outside the choices clears the combo box's selection but is stored in the directory,
  // whereas the list further down keeps its selected row.
  SetControlValue("Combo", "gamma");
  EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(directory.GetValue(directory.IdFromName("Combo")), "gamma");

  SetControlValue("List", "two");
  EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
  // A value that no row has keeps the selection and is stored all the same.
  SetControlValue("List", "three");
  EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
  EXPECT_EQ(list->GetSelectedItemCount(), 1);
  EXPECT_EQ(directory.GetValue(directory.IdFromName("List")), "three");

  SetControlValue("Text", "new text");
  EXPECT_EQ(FromWxString(text->GetValue()), "new text");
  SetControlValue("Box", "label");
  EXPECT_EQ(FromWxString(box->GetLabel()), "label");
  EXPECT_EQ(directory.GetValue(directory.IdFromName("Box")), "label");

  // Trees take no value; unknown names do nothing.
  SetControlValue("Tree", "x");
  EXPECT_EQ(directory.GetValue(directory.IdFromName("Tree")), "");
  SetControlValue("Nothing", "x");
  ClearNamedControl("Combo");
  AddValueToControl("Combo", "x", false);
  RemoveListItem("List", "one", true);
  SetEditMaxLength("Text", "12abc");
  // The clear, add and remove calls above leave the toolkit's own combo box and list with the two
  // items each had.
  EXPECT_EQ(GetControlItemCount("combo"), 2);
  EXPECT_EQ(GetControlItemCount("List"), 2);
}

}  // namespace
