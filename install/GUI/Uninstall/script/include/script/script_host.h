// The window side as the script engine sees it: the application, the control directory, the
// named-control operations, window handles with their class views, the message dialog, the test
// page printout and the paint pump. The uninstaller's windows implement these interfaces; the
// engine itself never sees the GUI toolkit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"

class ScriptWindow;

// A tree item handle as the tree hands it out. The tree's own lookups answer kInvalidTreeItem
// when nothing matches; kNullTreeItem means "no item" in the toolkit's calls.
using TreeItem = std::intptr_t;
inline constexpr TreeItem kInvalidTreeItem = -1;
inline constexpr TreeItem kNullTreeItem = 0;
inline bool IsValidTreeItem(TreeItem item) {
  return item != kInvalidTreeItem && item != kNullTreeItem;
}

// The check states of a tree item.
enum TreeItemState : int {
  kTreeStateNone = -1,  // no check state: the hidden root, or an item without a check box
  kTreeStateUnchecked = 1,
  kTreeStateChecked = 2,
  kTreeStatePartlyChecked = 3,
  kTreeStateUnavailable = 4,
};

// Attribute bits of a tree item.
enum TreeItemAttribute : unsigned {
  kAttrCheckBox = 1,
  kAttrHidden = 2,  // set on hidden copies only
  kAttrIndependent = 4,
  kAttrChildIndependent = 8,
  kAttrManualFullCheck = 16,  // on a hidden copy: it was hidden as chosen
};

// The fields of one tree item, as the tree's item data carries them. Hidden copies are held by
// value: copying a record copies its hidden copies deeply, as hiding and moving items require.
struct TreeRecord {
  CStdString key;         // full dotted key, "#" already replaced
  CStdString name;        // the key's last part
  CStdString scriptName;  // when set, written instead of the key
  CStdString labelFormat;
  CStdString labelValue;
  CStdString windowLink;  // "window;target" for ChangeTreeWindow
  CStdString origin;      // section that receives the item instead of its parent's
  int level = 0;
  std::vector<TreeRecord> hiddenCopies;
  std::vector<CStdString> dependencies;
  int dependencyLock = 0;
  unsigned attributes = 0;
  bool enabled = true;

  void SetAttributes(unsigned bits, bool replace) {
    if (replace) attributes = 0;
    attributes |= bits;
  }
  void SetOrigin(const CStdString& text) { origin = text; }
  const CStdString& GetWindowLink() const { return windowLink; }
};

// The rows (or entries) behind a list or combo box: one text per row, cells separated by "|".
class ScriptBoxData {
 public:
  virtual ~ScriptBoxData() = default;
  virtual void GetValue(std::vector<CStdString>& rows) = 0;
  virtual void SetValue(const std::vector<CStdString>& rows) = 0;
  // Kept only by the box data that a library function fills.
  virtual void SetParameters(const std::vector<CStdString>& parameters) = 0;
};

// The check-box tree.
class ScriptTree {
 public:
  virtual ~ScriptTree() = default;
  // The key is rewritten in place ("#" replaced); kInvalidTreeItem when nothing matches.
  virtual TreeItem FindItem(CStdString& key, bool for_add) = 0;
  virtual TreeItem AddItem(const CStdString& key, const CStdString& text,
                           const CStdString& window_link, bool check_box, bool independent,
                           bool child_independent) = 0;
  virtual void CheckItem(TreeItem item, bool check, bool propagate, bool include_disabled) = 0;
  virtual void SetItemState(TreeItem item, int state) = 0;
  virtual int GetItemState(TreeItem item) = 0;
  virtual void EnableItem(TreeItem item, bool enable) = 0;
  virtual bool IsItemChecked(TreeItem item) = 0;
  virtual bool IsItemFullChecked(TreeItem item) = 0;
  virtual void HideItem(TreeItem item, bool mark) = 0;
  virtual void ReparentItem(TreeItem item, TreeItem new_parent, bool keep_path) = 0;
  virtual void AddItemDependency(TreeItem item, const CStdString& key) = 0;
  // Null when the item has no record.
  virtual TreeRecord* GetItemData(TreeItem item) = 0;
  virtual CStdString GetTreeName() = 0;
  virtual void SetItemText(TreeItem item, const CStdString& text) = 0;
  // Depth first from `start`: its key, its hidden copies, then its children. `start` moves to
  // the matching visible item or to the one holding the matching copy; `found` is the matching
  // visible item, kInvalidTreeItem for a copy. Null when nothing matches.
  virtual TreeRecord* FindChildByName(TreeItem& start, const CStdString& key, TreeItem& found) = 0;

  // The toolkit's own item operations.
  virtual TreeItem GetRootItem() = 0;
  virtual TreeItem GetSelection() = 0;  // kNullTreeItem when none
  virtual std::vector<TreeItem> GetChildren(TreeItem item) = 0;
  virtual TreeItem GetItemParent(TreeItem item) = 0;
  // Raises the toolkit's selection events.
  virtual void SelectItem(TreeItem item) = 0;
  virtual void Expand(TreeItem item) = 0;
  virtual void Collapse(TreeItem item) = 0;
  virtual void Delete(TreeItem item) = 0;
  virtual void EnsureVisible(TreeItem item) = 0;
  virtual bool HidesRoot() = 0;
  // Queues a selection-changed event of this tree for `target`, handled after the current run.
  virtual void PostSelectionChanged(ScriptWindow* target) = 0;
};

// The two-pane splitter. Panes are given as shown: swapped for a right-to-left language in a
// vertical split.
class ScriptSplitter {
 public:
  virtual ~ScriptSplitter() = default;
  virtual ScriptWindow* GetWindow1() = 0;
  virtual ScriptWindow* GetWindow2() = 0;
  virtual bool IsSplit() = 0;
  virtual bool IsSplitVertical() = 0;
  virtual int GetSashPosition() = 0;
  virtual void SetSashPosition(int position) = 0;
  virtual void Initialize(ScriptWindow* window) = 0;
  virtual void SplitVertically(ScriptWindow* first, ScriptWindow* second, int sash) = 0;
  virtual void SplitHorizontally(ScriptWindow* first, ScriptWindow* second, int sash) = 0;
  virtual void ReplaceWindow(ScriptWindow* old_window, ScriptWindow* new_window) = 0;
};

// The toolkit's list control (the uninstaller's list box is one).
class ScriptListControl {
 public:
  virtual ~ScriptListControl() = default;
  // The first row whose text equals `text` whole, without case; -1 when none.
  virtual int FindRow(const CStdString& text) = 0;
};

class ScriptListBox : public ScriptListControl {
 public:
  virtual int GetItemCount() = 0;
  virtual int GetColumnCount() = 0;
  virtual ScriptBoxData* GetBoxData() = 0;
  virtual void RefreshFromData(bool soft, bool second) = 0;
  virtual int GetFirstSelected() = 0;  // -1 when none
  virtual void SelectRow(int row) = 0;
};

class ScriptComboBox {
 public:
  virtual ~ScriptComboBox() = default;
  virtual ScriptBoxData* GetBoxData() = 0;
  virtual void RefreshFromData() = 0;
};

class ScriptGrid {
 public:
  virtual ~ScriptGrid() = default;
  // Refills the rows of languages and components; false when the grid's data is of another kind.
  virtual bool RefillLanguageData() = 0;
  virtual void Redraw() = 0;
};

class ScriptDropdownMenu {
 public:
  virtual ~ScriptDropdownMenu() = default;
  virtual void ShowMenu() = 0;
};

// A window or control. Each view is null for a window of another class.
class ScriptWindow {
 public:
  virtual ~ScriptWindow() = default;
  virtual int GetId() = 0;
  virtual bool IsShown() = 0;
  virtual ScriptWindow* GetParent() = 0;
  // Showing a child window runs its ".EnableControls" section.
  virtual void Show(bool show) = 0;
  virtual void Enable(bool enable) = 0;
  virtual void SetFocus() = 0;
  virtual void Move(int x, int y) = 0;
  // The outer size; the position stays.
  virtual void SetSize(int width, int height) = 0;
  virtual void GetSize(int& width, int& height) = 0;
  virtual void SetClientSize(int width, int height) = 0;
  virtual void Reparent(ScriptWindow* parent) = 0;
  // A window built from a template scrolls over a virtual size, kept within its limits.
  virtual bool IsChildWindow() = 0;
  virtual void SetVirtualSize(int width, int height) = 0;

  virtual ScriptTree* AsTree() { return nullptr; }
  virtual ScriptSplitter* AsSplitter() { return nullptr; }
  virtual ScriptListControl* AsListControl() { return AsListBox(); }
  virtual ScriptListBox* AsListBox() { return nullptr; }
  virtual ScriptComboBox* AsComboBox() { return nullptr; }
  virtual ScriptGrid* AsGrid() { return nullptr; }
  virtual ScriptDropdownMenu* AsDropdownMenu() { return nullptr; }
};

// Message dialog styles (the toolkit's values) and its answers.
enum ScriptDialogStyle : long {
  kDialogCentre = 0x1,
  kDialogYes = 0x2,
  kDialogOk = 0x4,
  kDialogNo = 0x8,
  kDialogYesNo = kDialogYes | kDialogNo,
  kDialogCancel = 0x10,
  kDialogNoDefault = 0x80,
  kDialogIconExclamation = 0x100,
  kDialogIconError = 0x200,
  kDialogIconQuestion = 0x400,
  kDialogIconInformation = 0x800,
  kDialogStayOnTop = 0x8000,
};
enum ScriptDialogAnswer : int {
  kAnswerOk = 5100,
  kAnswerCancel = 5101,
  kAnswerYes = 5103,
  kAnswerNo = 5104,
};

enum class PrintOutcome { kPrinted, kCancelled, kPrinterError };

// The application object: window stack, variables, reboot indication, top window, exit, the
// window templates and modal popup windows.
class ScriptApplication {
 public:
  virtual ~ScriptApplication() = default;
  // Entries "window,target", appended by a capturing ChangeWindow and taken by GoBack.
  virtual std::vector<CStdString>& GetWindowStack() = 0;
  virtual StringMap& GetVariables() = 0;
  // Set after every run of the uninstall engine to its reboot alert.
  virtual unsigned char* GetRebootIndication() = 0;
  virtual ScriptWindow* GetTopWindow() = 0;
  // Remembers whether to ask before closing and asks the top window to close.
  virtual void ExitApp(bool prompt) = 0;
  // Creates the control of the template `control` in the window template `window_template` as
  // a child of `parent` and registers it; null when either template is missing.
  virtual ScriptWindow* CreateFromTemplate(const CStdString& window_template,
                                           const CStdString& control, ScriptWindow* parent) = 0;
  // Builds a popup window from the template, shows it modally and destroys it.
  virtual void RunPopupWindow(ScriptWindow* parent, const CStdString& window_template) = 0;
};

// The control directory, the named-control operations, the message dialog, the test page and
// the paint pump.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // The control directory; names compare without case.
  virtual ScriptWindow* WindowFromName(const CStdString& name) = 0;
  virtual int IdFromName(const CStdString& name) = 0;  // -1 when unknown
  virtual CStdString NameFromId(int id) = 0;
  // An identifier without an entry gives an empty value (and gets an empty entry).
  virtual CStdString GetValue(int id) = 0;
  virtual void SetValue(int id, const CStdString& value) = 0;

  // Operations on a control by name; an unknown name does nothing (counts 0).
  virtual int GetControlItemCount(const CStdString& name) = 0;
  virtual void SetControlValue(const CStdString& name, const CStdString& value) = 0;
  virtual void SetEditMaxLength(const CStdString& name, const CStdString& length) = 0;
  virtual void ClearNamedControl(const CStdString& name) = 0;
  virtual void AddValueToControl(const CStdString& name, const CStdString& text, bool soft) = 0;
  virtual void RemoveListItem(const CStdString& name, const CStdString& text, bool soft) = 0;

  // A modal message dialog; a null parent lets the dialog choose one. Answers ScriptDialogAnswer.
  virtual int ShowMessageDialog(ScriptWindow* parent, const CStdString& message,
                                const CStdString& caption, long style) = 0;
  // The test page printout on the named printer, at low quality, without a print dialog.
  virtual PrintOutcome PrintTestPage(const CStdString& printer, const CStdString& title,
                                     const CStdString& page) = 0;
  // Dispatches pending paint work of the toolkit's windows while a launched program is waited
  // for; other input waits.
  virtual void PumpPaint() = 0;
};
