// A tree in a frame for one test, with the toolkit's assertions collected (a test fails on
// any), the TreeChecked events the frame receives, and short ways to add and find items.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/frame.h>

#include "app/control_directory.h"
#include "describe/control_data.h"
#include "engine/toolkit/wx_string.h"
#include "windows/tree.h"

namespace windows_test {

// A window as the script sees it: an id, and the tree as its view when it stands for one.
class ScriptWindowStub : public ScriptWindow {
 public:
  // The stub does not own the tree. Without one it stands for a plain window that has an id and
  // nothing else.
  explicit ScriptWindowStub(int id, Tree* tree = nullptr) : id_(id), tree_(tree) {}
  int GetId() override { return id_; }
  bool IsShown() override { return true; }
  ScriptWindow* GetParent() override { return nullptr; }
  void Show(bool) override {}
  void Enable(bool) override {}
  void SetFocus() override {}
  void Move(int, int) override {}
  void SetSize(int, int) override {}
  void GetSize(int&, int&) override {}
  void SetClientSize(int, int) override {}
  void Reparent(ScriptWindow*) override {}
  bool IsChildWindow() override { return tree_ == nullptr; }
  void SetVirtualSize(int, int) override {}
  // TreeViewOf gives null for a null window, so a stub without a tree needs no test of its own
  // here.
  ScriptTree* AsTree() override { return TreeViewOf(tree_); }

 private:
  int id_;
  Tree* tree_;
};

// A test gets a new frame and tree from SetUp. A derived fixture that overrides SetUp or TearDown
// has to call these too.
class TreeFixture : public testing::Test {
 protected:
  static constexpr int kTreeId = 123;

  void SetUp() override {
    // The list is static and outlives a test, so it is emptied before the handler can add to it.
    Asserts().clear();
    // Installed before the frame and the tree are made, so that assertions raised while building
    // them are collected as well.
    previous_ = wxSetAssertHandler(&TreeFixture::OnAssert);
    ControlDirectory::Get().ResetForTest();
    frame = new wxFrame(nullptr, wxID_ANY, "tree", wxPoint(0, 0), wxSize(400, 300));
    // Bound on the frame, not on the tree, so a recorded event has also proved that it reaches the
    // parent.
    frame->Bind(Tree::EVT_TREE_CHECKED,
                [this](wxCommandEvent& event) { checkedEvents.push_back(event.GetId()); });
    // Set before the tree is built, since the tree names its root from the descriptor.
    data.SetRootName("Components");
    tree = new Tree(frame, kTreeId, &data, wxPoint(0, 0), wxSize(400, 300));
  }

  void TearDown() override {
    // Deletes the tree with its parent. This happens while the handler is still in place, so that
    // assertions during destruction count too.
    delete frame;
    wxSetAssertHandler(previous_);
    for (const std::string& text : Asserts()) ADD_FAILURE() << "toolkit assertion: " << text;
    ControlDirectory::Get().ResetForTest();
  }

  // With no text the key serves as the label. The parent must have been added before; otherwise
  // the result is kInvalidTreeItem.
  TreeItem Add(const CStdString& key, const CStdString& text = "", bool checkBox = true,
               bool independent = false, bool childIndependent = false) {
    return tree->AddItem(key, text.empty() ? key : text, "", checkBox, independent,
                         childIndependent);
  }
  TreeItem Item(const CStdString& key) {
    // FindItem takes the key by reference and may rewrite it, for example "A.B#" to "A.B3", so it
    // works on a copy.
    CStdString copy = key;
    return tree->FindItem(copy, false);
  }
  TreeRecord* Data(TreeItem item) { return tree->GetItemData(item); }
  int State(const CStdString& key) { return tree->GetItemState(Item(key)); }
  CStdString Label(TreeItem item) { return FromWxString(tree->GetItemText(tree->ItemOf(item))); }
  bool Grey(const CStdString& key) {
    return tree->GetItemTextColour(tree->ItemOf(Item(key))) == wxColour("GREY");
  }
  // The events queued to the frame so far, handled now.
  std::vector<int> TakeCheckedEvents() {
    // The events are queued, so without this step the list would still be empty.
    wxTheApp->ProcessPendingEvents();
    std::vector<int> events;
    // The swap leaves the member empty, and the next call returns just what came after this one.
    events.swap(checkedEvents);
    return events;
  }

  wxFrame* frame = nullptr;
  TreeControlData data;
  Tree* tree = nullptr;
  std::vector<int> checkedEvents;

 private:
  static std::vector<std::string>& Asserts() {
    // Held in a static function because the toolkit's handler is a plain function pointer and has
    // no fixture object to write to.
    static std::vector<std::string> asserts;
    return asserts;
  }
  static void OnAssert(const wxString& file, int line, const wxString&, const wxString& condition,
                       const wxString& message) {
    Asserts().push_back(file.ToStdString() + ":" + std::to_string(line) + ": " +
                        condition.ToStdString() + " " + message.ToStdString());
  }

  wxAssertHandler_t previous_ = nullptr;
};

}  // namespace windows_test
