// The uninstall tree: the component groups of the uninstall script's [Uninstall], their members
// and sub-members, the printers and drivers (a busy printer unavailable) and an attached scanner.
#include <memory>

#include "engine/actions/scan_action.h"
#include "app/uninstall_app.h"
#include "app/uninstall_script.h"
#include "engine/components/printer_component.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/ini_section.h"
#include "engine/foundation/nls_file.h"

namespace {

// Builds the selection tree from the uninstall script, with section keys becoming items.
// ReadUninstallKeys has to run first, because PopulateTree walks the list of groups it collected.
// For a group with a section of its own, AddSectionItems adds the members and one further level
// below them. The scanner does not come from the script but from a query of the device.
CStdString Label(const CStdString& name) {
  return NlsFile::GetString("Components." + name);
}

// Each non-empty key of the section, in the section's order.
std::vector<CStdString> Keys(const IniFile& script, const CStdString& name) {
  std::vector<CStdString> keys;
  // A missing section gives an empty list, so callers can ask for sub-members without checking
  // that the section exists.
  if (const IniSection* section = script.GetSection(name))
    for (const CStdString& key : section->GetKeyOrder())
      if (!key.empty()) keys.push_back(key);
  return keys;
}

}  // namespace

void UninstallScript::ReadUninstallKeys(const CStdString& section) {
  // Keys are appended without clearing the list, so a second call adds its groups behind the
  // earlier ones.
  for (const CStdString& key : Keys(app_.GetUninstallScript(), section))
    uninstallKeys.push_back(key);
}

void UninstallScript::PopulateTree(ScriptTree* tree, const CStdString& windowLink) {
  IniFile& script = app_.GetUninstallScript();
  for (const CStdString& group : uninstallKeys) {
    const TreeItem item = tree->AddItem(group, Label(group), windowLink, true, false, false);
    if (IsValidTreeItem(item)) {
      std::vector<CStdString> requiredBy;
      app_.GetLog().GetRequiredBy(group, requiredBy);
      for (const CStdString& name : requiredBy) tree->AddItemDependency(item, name);
    }
    if (script.GetSection(group)) AddSectionItems(tree, group, group, windowLink);
  }
  ScanAction scanner;
  if (scanner.IsDevicePresent()) {
    tree->AddItem("scanner", Label("scanner"), windowLink, true, false, false);
    GetDebugLog() << "UninstallScript::PopulateTree: scanner found." << std::endl;
  } else {
    GetDebugLog() << "UninstallScript::PopulateTree: scanner NOT found." << std::endl;
  }
}

void UninstallScript::AddSectionItems(ScriptTree* tree, const CStdString& section,
                                      const CStdString& groupKey, const CStdString& windowLink) {
  const IniFile& script = app_.GetUninstallScript();
  const bool printers = groupKey.EqualsNoCase("Printers");
  const bool drivers = groupKey.EqualsNoCase("Drivers");
  for (const CStdString& member : Keys(script, section)) {
    CStdString key;
    TreeItem last;
    if (printers || drivers) {
      // Printers share one key text, as do drivers; the member's real name is kept in the label
      // and in the record's scriptName.
      key = groupKey + (printers ? ".Printer#" : ".Driver#");
      last = tree->AddItem(key, member, windowLink, true, false, false);
      if (IsValidTreeItem(last)) {
        if (TreeRecord* record = tree->GetItemData(last)) record->scriptName = member;
        if (!PrinterComponent::IsQueueEmpty(member)) {
          tree->SetItemState(last, kTreeStateUnavailable);
          tree->EnableItem(last, false);
        }
      }
    } else {
      key = groupKey + "." + member;
      last = tree->AddItem(key, Label(member), windowLink, true, false, false);
    }
    // Sub-members come from the section named like the member's key: member "A1" of group "A"
    // reads [A.A1], and an entry X there becomes "A.A1.X".
    for (const CStdString& sub : Keys(script, key))
      last = tree->AddItem(key + "." + sub, Label(sub), windowLink, true, false, false);
    // The last item added decides what opens: the member if it has sub-members, otherwise the
    // group above it.
    if (IsValidTreeItem(last)) tree->Expand(tree->GetItemParent(last));
  }
}
