// The window side for the engine's tests: windows with their class views, a check-box tree
// model (states, attributes, hidden copies, dependencies), list and combo boxes over box data,
// a splitter, the application object and a script extension, all recording what they were
// asked to do.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "script/script_block.h"
#include "script/script_extension.h"
#include "script/script_host.h"

namespace script_test {

// Supplies in-memory versions of the window-side interfaces that script blocks call. A host owns
// the windows; a window can own a tree, list, combo box, splitter, grid or menu, and the matching
// As method returns it or null. Control values live in the host under the window's id, not in the
// window. A test sets state and preset answers before running a script and reads the recorded
// calls afterwards. The application and the extension hold references to the host, so the host
// must outlive them.
class FakeHost;

// Rows pass in and out as copies. The parameters have the same names as the members, so this-> is
// needed: without it both sides of an assignment would mean the parameter.
class FakeBoxData : public ScriptBoxData {
 public:
  void GetValue(std::vector<CStdString>& rows) override { rows = this->rows; }
  void SetValue(const std::vector<CStdString>& rows) override { this->rows = rows; }
  void SetParameters(const std::vector<CStdString>& parameters) override {
    this->parameters = parameters;
  }
  std::vector<CStdString> rows;
  std::vector<CStdString> parameters;
};

// The row count comes straight from data, so a change made through GetBoxData counts at once, with
// no refresh. Refreshes are only logged: soft set and second unset gives "soft,0".
class FakeListBox : public ScriptListBox {
 public:
  int FindRow(const CStdString& text) override;
  int GetItemCount() override { return static_cast<int>(data.rows.size()); }
  int GetColumnCount() override { return columns; }
  ScriptBoxData* GetBoxData() override { return &data; }
  void RefreshFromData(bool soft, bool second) override {
    refreshes.push_back(std::string(soft ? "soft" : "full") + (second ? ",1" : ",0"));
  }
  int GetFirstSelected() override { return selected; }
  void SelectRow(int row) override { selected = row; }
  FakeBoxData data;
  int columns = 0;
  int selected = -1;
  std::vector<std::string> refreshes;
};

class FakeComboBox : public ScriptComboBox {
 public:
  ScriptBoxData* GetBoxData() override { return &data; }
  void RefreshFromData() override { ++refreshes; }
  FakeBoxData data;
  int refreshes = 0;
};

class FakeWindow;

// Panes are plain pointers to windows owned elsewhere; null is an empty pane.
class FakeSplitter : public ScriptSplitter {
 public:
  ScriptWindow* GetWindow1() override { return first; }
  ScriptWindow* GetWindow2() override { return second; }
  // Needs both panes, so after Initialize alone, with second still null, this is false.
  bool IsSplit() override { return first && second; }
  bool IsSplitVertical() override { return vertical; }
  int GetSashPosition() override { return sash; }
  void SetSashPosition(int position) override { sash = position; }
  void Initialize(ScriptWindow* window) override { first = window; }
  void SplitVertically(ScriptWindow* a, ScriptWindow* b, int at) override {
    first = a;
    second = b;
    sash = at;
  }
  // Same as the vertical split, and neither of them sets the vertical flag: a test that needs the
  // other direction has to set it itself.
  void SplitHorizontally(ScriptWindow* a, ScriptWindow* b, int at) override {
    SplitVertically(a, b, at);
  }
  // Changes at most one pane and does nothing when old_window is in neither.
  void ReplaceWindow(ScriptWindow* old_window, ScriptWindow* new_window) override {
    if (first == old_window)
      first = new_window;
    else if (second == old_window)
      second = new_window;
  }
  ScriptWindow* first = nullptr;
  ScriptWindow* second = nullptr;
  bool vertical = true;
  int sash = 100;
};

class FakeGrid : public ScriptGrid {
 public:
  bool RefillLanguageData() override {
    ++refills;
    return language;
  }
  void Redraw() override { ++redraws; }
  bool language = true;
  int refills = 0;
  int redraws = 0;
};

class FakeMenu : public ScriptDropdownMenu {
 public:
  void ShowMenu() override { ++shown; }
  int shown = 0;
};

// A check-box tree addressed by item ids. State is -1 for no check box, 1 unchecked, 2 checked and
// 3 partly checked; CheckItem and UpdateParents leave an item in state 4 as it is. Keys have
// points between levels and compare without case.
class FakeTree : public ScriptTree {
 public:
  FakeTree(FakeHost& host, int id, const CStdString& root_name);

  TreeItem FindItem(CStdString& key, bool for_add) override;
  TreeItem AddItem(const CStdString& key, const CStdString& text, const CStdString& window_link,
                   bool check_box, bool independent, bool child_independent) override;
  void CheckItem(TreeItem item, bool check, bool propagate, bool include_disabled) override;
  void SetItemState(TreeItem item, int state) override;
  int GetItemState(TreeItem item) override;
  void EnableItem(TreeItem item, bool enable) override;
  bool IsItemChecked(TreeItem item) override;
  bool IsItemFullChecked(TreeItem item) override { return GetItemState(item) == 2; }
  void HideItem(TreeItem item, bool mark) override;
  void ReparentItem(TreeItem item, TreeItem new_parent, bool keep_path) override;
  void AddItemDependency(TreeItem item, const CStdString& key) override;
  TreeRecord* GetItemData(TreeItem item) override;
  CStdString GetTreeName() override { return root_name_; }
  void SetItemText(TreeItem item, const CStdString& text) override;
  TreeRecord* FindChildByName(TreeItem& start, const CStdString& key, TreeItem& found) override;
  TreeItem GetRootItem() override { return kRoot; }
  TreeItem GetSelection() override { return selection_; }
  std::vector<TreeItem> GetChildren(TreeItem item) override;
  TreeItem GetItemParent(TreeItem item) override;
  void SelectItem(TreeItem item) override;
  // Stores the key, not the id, so the entry can still be read after the item is deleted.
  void Expand(TreeItem item) override { expanded.push_back(Key(item)); }
  void Collapse(TreeItem item) override { collapsed.push_back(Key(item)); }
  void Delete(TreeItem item) override;
  void EnsureVisible(TreeItem item) override { visible.push_back(Key(item)); }
  bool HidesRoot() override { return hides_root; }
  void PostSelectionChanged(ScriptWindow* target) override {
    posted.push_back(target);
  }

  // Test set-up: an item by key with its state, checked items get state 2.
  TreeItem Add(const CStdString& key, int state = 1, unsigned extra_attributes = 0);
  TreeItem Item(const CStdString& key);
  // Gives -1 for a missing item as well as for one without a check box.
  int State(const CStdString& key) { return GetItemState(Item(key)); }
  CStdString Key(TreeItem item);
  CStdString Text(TreeItem item);

  bool hides_root = true;
  std::vector<CStdString> expanded, collapsed, visible;
  std::vector<ScriptWindow*> posted;

 private:
  // Also the lowest id, so the constructor starts next_ one above it.
  static constexpr TreeItem kRoot = 1;
  // The record is what GetItemData hands out; state and text sit beside it and go through the
  // tree's methods. HideItem copies the record alone, so both are dropped when an item is hidden.
  struct Node {
    TreeRecord record;
    int state = -1;
    TreeItem parent = kNullTreeItem;
    std::vector<TreeItem> children;
    CStdString text;
  };
  CStdString Path(TreeItem item);
  TreeItem SearchByPath(TreeItem start, const CStdString& path);
  TreeItem SearchByKey(TreeItem start, const CStdString& key);
  TreeItem Create(TreeItem parent, const CStdString& key, const CStdString& text,
                  const CStdString& link);
  void UpdateParents(TreeItem item);
  void Remove(TreeItem item);

  FakeHost& host_;
  int id_;
  CStdString root_name_;
  // A map keeps pointers and references to nodes valid across inserts, which GetItemData relies
  // on. Its operator[] creates a missing node, so an id that comes from outside must be tested
  // with count before it is used.
  std::map<TreeItem, Node> nodes_;
  TreeItem next_ = kRoot;
  TreeItem selection_ = kNullTreeItem;
};

// Stores what it is told without side effects on other windows: size, client size and virtual size
// are separate, and hiding a window leaves the shown flag of its children alone.
class FakeWindow : public ScriptWindow {
 public:
  FakeWindow(FakeHost& host, const CStdString& name, int id) : host_(host), name(name), id(id) {}
  int GetId() override { return id; }
  bool IsShown() override { return shown; }
  ScriptWindow* GetParent() override { return parent; }
  void Show(bool show) override;
  void Enable(bool enable) override { enabled = enable; }
  void SetFocus() override { ++focused; }
  void Move(int to_x, int to_y) override {
    x = to_x;
    y = to_y;
  }
  void SetSize(int w, int h) override {
    width = w;
    height = h;
  }
  void GetSize(int& w, int& h) override {
    w = width;
    h = height;
  }
  void SetClientSize(int w, int h) override {
    client_width = w;
    client_height = h;
  }
  // Changes only this pointer; a splitter that holds the window as a pane is not updated.
  void Reparent(ScriptWindow* new_parent) override { parent = new_parent; }
  bool IsChildWindow() override { return child_window; }
  void SetVirtualSize(int w, int h) override {
    virtual_width = w;
    virtual_height = h;
  }
  ScriptTree* AsTree() override { return tree.get(); }
  ScriptSplitter* AsSplitter() override { return splitter.get(); }
  ScriptListBox* AsListBox() override { return list.get(); }
  ScriptComboBox* AsComboBox() override { return combo.get(); }
  ScriptGrid* AsGrid() override { return grid.get(); }
  ScriptDropdownMenu* AsDropdownMenu() override { return menu.get(); }

  FakeHost& host_;
  CStdString name;
  int id;
  bool shown = true;
  bool enabled = true;
  int focused = 0;
  ScriptWindow* parent = nullptr;
  int x = 0, y = 0, width = 0, height = 0, client_width = 0, client_height = 0;
  int virtual_width = 0, virtual_height = 0;
  bool child_window = false;
  std::unique_ptr<FakeTree> tree;
  std::unique_ptr<FakeSplitter> splitter;
  std::unique_ptr<FakeListBox> list;
  std::unique_ptr<FakeComboBox> combo;
  std::unique_ptr<FakeGrid> grid;
  std::unique_ptr<FakeMenu> menu;
};

struct DialogCall {
  ScriptWindow* parent;
  std::string message, caption;
  long style;
};

class FakeHost : public ScriptHost {
 public:
  // Windows are registered as they are made; names compare without case.
  FakeWindow& Add(const CStdString& name);
  FakeTree& AddTree(const CStdString& name, const CStdString& root_name);
  FakeListBox& AddList(const CStdString& name, std::vector<CStdString> rows, int columns = 0);

  ScriptWindow* WindowFromName(const CStdString& name) override;
  int IdFromName(const CStdString& name) override;
  CStdString NameFromId(int id) override;
  // An id without a value gives an empty text, and operator[] leaves an entry for it.
  CStdString GetValue(int id) override { return values[id]; }
  // Not logged, unlike SetControlValue, and needs no window with that id.
  void SetValue(int id, const CStdString& value) override { values[id] = value; }
  int GetControlItemCount(const CStdString& name) override;
  void SetControlValue(const CStdString& name, const CStdString& value) override;
  void SetEditMaxLength(const CStdString& name, const CStdString& length) override {
    calls.push_back("SetEditMaxLength " + name + "=" + length);
  }
  void ClearNamedControl(const CStdString& name) override { calls.push_back("Clear " + name); }
  // Recorded only: the rows of the list are not changed, so a test checks the call and not the
  // contents.
  void AddValueToControl(const CStdString& name, const CStdString& text, bool soft) override {
    calls.push_back("AddValue " + name + "=" + text + (soft ? " soft" : " full"));
  }
  void RemoveListItem(const CStdString& name, const CStdString& text, bool soft) override {
    calls.push_back("Remove " + name + "=" + text + (soft ? " soft" : " full"));
  }
  // Returns at once with the preset answer. It starts as kAnswerOk, so a yes/no question needs
  // answer set first.
  int ShowMessageDialog(ScriptWindow* parent, const CStdString& message,
                        const CStdString& caption, long style) override {
    dialogs.push_back({parent, message, caption, style});
    return answer;
  }
  PrintOutcome PrintTestPage(const CStdString& printer, const CStdString& title,
                             const CStdString& page) override {
    calls.push_back("Print " + printer + "," + title + "," + page);
    return print_outcome;
  }
  void PumpPaint() override { ++pumps; }

  std::map<int, CStdString> values;
  std::map<CStdString, int> item_counts;  // by lower-case name
  std::vector<std::string> calls;
  std::vector<DialogCall> dialogs;
  int answer = kAnswerOk;
  PrintOutcome print_outcome = PrintOutcome::kPrinted;
  int pumps = 0;

 private:
  std::vector<std::unique_ptr<FakeWindow>> windows_;
};

// Hands out references and pointers to its own members, so a script and a test work on the same
// stack, variables and reboot byte.
class FakeApplication : public ScriptApplication {
 public:
  explicit FakeApplication(FakeHost& host) : host_(host) {}
  std::vector<CStdString>& GetWindowStack() override { return stack; }
  StringMap& GetVariables() override { return variables; }
  unsigned char* GetRebootIndication() override { return &reboot; }
  ScriptWindow* GetTopWindow() override { return top; }
  // Records the prompt flag and returns; the test goes on.
  void ExitApp(bool prompt) override { exits.push_back(prompt); }
  ScriptWindow* CreateFromTemplate(const CStdString& window_template, const CStdString& control,
                                   ScriptWindow* parent) override;
  void RunPopupWindow(ScriptWindow* parent, const CStdString& window_template) override {
    // The two vectors grow together: entry i of popups belongs to entry i of popup_parents.
    popups.push_back(window_template);
    popup_parents.push_back(parent);
  }

  std::vector<CStdString> stack;
  StringMap variables;
  unsigned char reboot = 0;
  ScriptWindow* top = nullptr;
  std::vector<bool> exits;
  std::vector<CStdString> templates;  // controls of the template "ROOT"
  std::vector<CStdString> popups;
  std::vector<ScriptWindow*> popup_parents;

 private:
  FakeHost& host_;
};

// The uninstaller's resolver in small: "#name" a control's value (false for an unknown control),
// "!name" a variable, anything else unchanged. Commands named in `answers` are answered so.
class FakeExtension : public ScriptExtension {
 public:
  FakeExtension(FakeHost& host, FakeApplication& app) : host_(host), app_(app) {}
  int RunCommand(const CStdString& name, std::vector<CStdString>& parameters) override;
  bool ResolveString(const CStdString& text, CStdString& resolved) override;
  ScriptBlock* CreateBlock(const ScriptSection* section) override {
    // The new block belongs to the caller. It is given the addresses of the application's reboot
    // byte and variables, so blocks share them and the application has to outlive the blocks.
    return new ScriptBlock(section, -1, app_.GetRebootIndication(), &app_.variables, components);
  }
  std::map<CStdString, int> answers;  // by lower-case name
  std::vector<std::string> offered;
  // Passed to each new block, so set it before blocks are made.
  ComponentMap* components = nullptr;

 private:
  FakeHost& host_;
  FakeApplication& app_;
};

}  // namespace script_test
