// SHGetFileInfoA: what the shell shows for a path or an item-id list, from the namespace's
// names, types and icons; the system image lists are two image lists of the process.
#include <cstring>
#include <string>

#include "commctrl.h"
#include "item_lists.h"
#include "namespace_nodes.h"
#include "platform/testing/faults.h"
#include "platform/paths.h"
#include "platform/testing/shell_namespace.h"
#include "shellapi.h"
#include "windows.h"

namespace {

using platform::shell_namespace::Node;

HIMAGELIST SystemImageList(bool small) {
  static HIMAGELIST lists[2] = {};
  HIMAGELIST& list = lists[small ? 1 : 0];
  if (!list) {
    const int size = small ? 16 : 32;
    list = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 0, 16);
  }
  return list;
}

void Copy(char* out, size_t size, const std::string& text) {
  const size_t n = std::min(text.size(), size - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

}  // namespace

extern "C" DWORD_PTR WINAPI SHGetFileInfoA(LPCSTR pszPath, DWORD dwFileAttributes,
                                           SHFILEINFOA* psfi, UINT cbFileInfo, UINT uFlags) {
  namespace ns = platform::shell_namespace;
  if (!pszPath || (psfi && cbFileInfo < sizeof(SHFILEINFOA))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (platform::TakeFault("SHGetFileInfoA")) return 0;
  Node node;
  bool folder = false;
  if (uFlags & SHGFI_PIDL) {
    auto items = platform::item_lists::Parse(reinterpret_cast<LPCITEMIDLIST>(pszPath));
    std::optional<Node> found = items ? ns::NodeOf(*items) : std::nullopt;
    if (!found) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    node = *found;
    folder = ns::IsFolder(node);
  } else if (uFlags & SHGFI_USEFILEATTRIBUTES) {
    // The name as given, with the caller's attributes: nothing is looked up on disk.
    node = Node{Node::kFile, pszPath};
    folder = dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
  } else {
    platform::paths::Resolved resolved;
    if (platform::paths::Resolve(pszPath, &resolved) != 0 || !resolved.exists) {
      SetLastError(ERROR_FILE_NOT_FOUND);
      return 0;
    }
    node = Node{Node::kFile, resolved.full};
    folder = resolved.is_directory;
  }
  const bool small = uFlags & SHGFI_SMALLICON;
  const bool open = uFlags & SHGFI_OPENICON;
  int index = ns::IconIndex(node, open);
  if ((uFlags & SHGFI_USEFILEATTRIBUTES) && !(uFlags & SHGFI_PIDL) && folder)
    index = open ? ns::kIconOpenFolder : ns::kIconFolder;
  if (psfi) {
    if (uFlags & SHGFI_DISPLAYNAME)
      Copy(psfi->szDisplayName, sizeof psfi->szDisplayName, ns::DisplayName(node, SHGDN_NORMAL));
    if (uFlags & SHGFI_TYPENAME) {
      const std::string type =
          node.kind == Node::kFile ? ns::FileTypeName(node.text, folder) : ns::TypeName(node);
      Copy(psfi->szTypeName, sizeof psfi->szTypeName, type);
    }
    if (uFlags & SHGFI_ATTRIBUTES) psfi->dwAttributes = ns::Attributes(node);
    if (uFlags & SHGFI_ICONLOCATION) {
      Copy(psfi->szDisplayName, sizeof psfi->szDisplayName, ns::IconFile());
      psfi->iIcon = index;
    }
    if (uFlags & (SHGFI_SYSICONINDEX | SHGFI_ICON)) psfi->iIcon = index;
    if (uFlags & SHGFI_ICON) psfi->hIcon = ns::IconHandle(index, small ? 16 : 32);
  }
  if (uFlags & SHGFI_SYSICONINDEX) return reinterpret_cast<DWORD_PTR>(SystemImageList(small));
  return 1;
}
