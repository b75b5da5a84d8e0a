// A shell item's context menu and its icon extractor. The menu's commands keep the offsets
// that callers count on (properties at 26); carrying one out is recorded in the shell record,
// and "open" on a file or folder opens it as ShellExecute does.
#include <string>
#include <vector>

#include "namespace_nodes.h"
#include "namespace_objects.h"
#include "platform/testing/faults.h"
#include "platform/testing/shell_namespace.h"
#include "platform/records/shell_record.h"
#include "shellapi.h"
#include "windows.h"

namespace platform::shell_namespace {
namespace {

// Offers a fixed set of commands for one namespace node and hands out its icon. QueryContextMenu
// numbers the commands as the caller's first id plus a fixed offset; InvokeCommand and
// GetCommandString later get that offset, or a verb, and look it up through Find. The icon
// extractor works in two steps: GetIconLocation names the file and index, and Extract turns the
// same pair into handles. Both classes hold their own copy of the node, so they do not depend on
// the caller's.
struct Command {
  UINT offset;
  const char* text;
  const char* verb;
  const char* help;
};
constexpr Command kOpen{0, "&Open", "open", "Opens the item."};
constexpr Command kExplore{1, "&Explore", "explore", "Explores the folder."};
constexpr Command kDelete{17, "&Delete", "delete", "Deletes the item."};
constexpr Command kProperties{26, "P&roperties", "properties", "Shows the item's properties."};

class ContextMenu final : public ComObject<IContextMenu> {
 public:
  explicit ContextMenu(const Node& node) : ComObject(IID_IContextMenu), node_(node) {}

  HRESULT QueryContextMenu(HMENU menu, UINT index, UINT first, UINT last, UINT flags) override {
    if (!IsMenu(menu)) return E_INVALIDARG;
    if (TakeFault("IContextMenu::QueryContextMenu")) return E_FAIL;
    std::vector<const Command*> shown{&kOpen};
    if (!(flags & CMF_DEFAULTONLY)) {
      if ((flags & CMF_EXPLORE) && IsFolder(node_)) shown.push_back(&kExplore);
      // A null entry stands for a separator in the loop below.
      shown.push_back(nullptr);
      if (Attributes(node_) & SFGAO_CANDELETE) shown.push_back(&kDelete);
      shown.push_back(&kProperties);
    }
    UINT highest = 0, position = index;
    for (const Command* c : shown) {
      if (!c) {
        InsertMenuA(menu, position++, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
        continue;
      }
      // A command whose id would pass the caller's range is left out and the others keep their
      // numbers. With first 1 and last 20, Delete gets 18, while Properties would need 27 and is
      // skipped.
      if (first + c->offset > last) continue;
      InsertMenuA(menu, position++, MF_BYPOSITION | MF_STRING, first + c->offset, c->text);
      highest = std::max(highest, c->offset + 1);
    }
    // Open has offset 0, so first is its id; FALSE makes the call look the item up by id, not by
    // position.
    if (!(flags & CMF_NODEFAULT) && first <= last) SetMenuDefaultItem(menu, first, FALSE);
    // The code part of the result is the highest offset used plus one, 27 once Properties is in
    // the menu, which tells the caller where the next free id begins.
    return MAKE_HRESULT(SEVERITY_SUCCESS, 0, highest);
  }

  HRESULT InvokeCommand(CMINVOKECOMMANDINFO* info) override {
    if (!info || info->cbSize < sizeof(CMINVOKECOMMANDINFO)) return E_INVALIDARG;
    const Command* command = Find(info->lpVerb);
    if (!command) return E_INVALIDARG;
    if (TakeFault("IContextMenu::InvokeCommand")) return E_FAIL;
    // Recorded before anything is opened, so an "open" that then fails still leaves its entry.
    shell_record::Append(
        shell_record::Invocation{command->verb, DisplayName(node_, SHGDN_FORPARSING), info->nShow});
    // Only a path is really opened. Other commands, and "open" on other kinds of node, succeed
    // once recorded.
    if (command == &kOpen && node_.kind == Node::kFile) {
      HINSTANCE result = ShellExecuteA(info->hwnd, "open", node_.text.c_str(), info->lpParameters,
                                       info->lpDirectory, info->nShow);
      // ShellExecute reports success by a value above 32; smaller ones are error codes.
      return reinterpret_cast<INT_PTR>(result) > 32 ? S_OK : E_FAIL;
    }
    return S_OK;
  }

  HRESULT GetCommandString(UINT_PTR id, UINT type, UINT*, LPSTR name, UINT cch) override {
    // The id is the offset from first, not the menu id, and is wrapped so that Find takes it for a
    // number.
    const Command* command = Find(MAKEINTRESOURCEA(id));
    if (type == GCS_VALIDATEA) return command ? S_OK : S_FALSE;
    if (!command) return E_INVALIDARG;
    if (!name || cch == 0) return E_INVALIDARG;
    const std::string text = type == GCS_HELPTEXTA ? command->help : command->verb;
    lstrcpynA(name, text.c_str(), static_cast<int>(cch));
    return S_OK;
  }

 private:
  const Command* Find(LPCSTR verb) const {
    const Command* all[] = {&kOpen, &kExplore, &kDelete, &kProperties};
    for (const Command* c : all) {
      // A verb is either a small number in the pointer itself or a real string. The number must be
      // tested first, as comparing it as text would read from an address such as 26.
      if (IS_INTRESOURCE(verb) ? reinterpret_cast<UINT_PTR>(verb) == c->offset
                               : lstrcmpiA(verb, c->verb) == 0)
        return c;
    }
    return nullptr;
  }

  Node node_;
};

class IconExtractor final : public ComObject<IExtractIconA> {
 public:
  explicit IconExtractor(const Node& node) : ComObject(IID_IExtractIconA), node_(node) {}

  HRESULT GetIconLocation(UINT flags, LPSTR file, UINT cch, int* index, UINT* out_flags) override {
    if (!file || !index || !out_flags || cch == 0) return E_INVALIDARG;
    if (TakeFault("IExtractIconA::GetIconLocation")) return E_FAIL;
    const std::string icon_file = IconFile();
    // A file name that does not fit with its NUL is refused, so the caller never gets a shortened
    // path.
    if (icon_file.size() >= cch) return E_INVALIDARG;
    lstrcpynA(file, icon_file.c_str(), static_cast<int>(cch));
    *index = IconIndex(node_, flags & GIL_OPENICON);
    *out_flags = GIL_PERCLASS;
    return S_OK;
  }

  HRESULT Extract(LPCSTR file, UINT index, HICON* large, HICON* small, UINT sizes) override {
    // S_FALSE tells the caller to extract the icon from the file itself; only icons of the file
    // that GetIconLocation names are made here.
    if (!file || lstrcmpiA(file, IconFile().c_str()) != 0) return S_FALSE;
    if (TakeFault("IExtractIconA::Extract")) return E_FAIL;
    // The low word holds the large size and the high word the small one: 0x00100020 asks for 32
    // and 16.
    if (large) *large = IconHandle(static_cast<int>(index), LOWORD(sizes));
    if (small) *small = IconHandle(static_cast<int>(index), HIWORD(sizes));
    return S_OK;
  }

 private:
  Node node_;
};

}  // namespace

IContextMenu* NewContextMenu(const Node& node) {
  return new ContextMenu(node);
}

IExtractIconA* NewIconExtractor(const Node& node) {
  return new IconExtractor(node);
}

}  // namespace platform::shell_namespace
