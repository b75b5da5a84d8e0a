// CShellPidl: item-id lists measured, joined and copied with the shell allocator, their names
// and icons, and the item's context menu reduced to its properties command.
#include <cstring>

#include "shellapi.h"
#include "utilities/registry.h"
#include "utilities/shell_helpers.h"

namespace {

// The command that the reduced context menu keeps: the properties command at offset 26 of a
// menu whose first identifier is 1.
constexpr UINT kPropertiesCommand = 27;

USHORT ItemSize(LPCITEMIDLIST pidl) {
  USHORT cb = 0;
  std::memcpy(&cb, pidl, sizeof cb);
  return cb;
}

LPMALLOC ShellAllocator() {
  LPMALLOC allocator = nullptr;
  return SUCCEEDED(::SHGetMalloc(&allocator)) ? allocator : nullptr;
}

// Copies a display name into a 260-character buffer: wide text through the ANSI code page,
// text inside the item, or the record's own text. False for another kind.
bool CopyName(LPCITEMIDLIST pidl, STRRET& name, LPSTR out) {
  switch (name.uType) {
    case STRRET_WSTR: {
      const int n =
          ::WideCharToMultiByte(CP_ACP, 0, name.pOleStr, -1, out, MAX_PATH, nullptr, nullptr);
      if (LPMALLOC allocator = ShellAllocator()) {
        allocator->Free(name.pOleStr);
        allocator->Release();
      }
      if (n == 0) out[MAX_PATH - 1] = '\0';
      return true;
    }
    case STRRET_OFFSET:
      lstrcpynA(out, reinterpret_cast<const char*>(pidl) + name.uOffset, MAX_PATH);
      return true;
    case STRRET_CSTR:
      lstrcpynA(out, name.cStr, MAX_PATH);
      return true;
    default:
      return false;
  }
}

}  // namespace

LPITEMIDLIST CShellPidl::Next(LPCITEMIDLIST pidl) {
  if (!pidl) return nullptr;
  const USHORT cb = ItemSize(pidl);
  if (cb == 0) return nullptr;
  return reinterpret_cast<LPITEMIDLIST>(const_cast<BYTE*>(reinterpret_cast<const BYTE*>(pidl)) +
                                        cb);
}

UINT CShellPidl::GetSize(LPCITEMIDLIST pidl) {
  if (!pidl) return 0;
  UINT total = sizeof(USHORT);
  for (LPCITEMIDLIST item = pidl; item && ItemSize(item); item = Next(item))
    total += ItemSize(item);
  return total;
}

LPITEMIDLIST CShellPidl::CreatePidl(UINT size) {
  LPMALLOC allocator = ShellAllocator();
  if (!allocator) return nullptr;
  auto* block = static_cast<LPITEMIDLIST>(allocator->Alloc(size));
  if (block) std::memset(block, 0, size);
  allocator->Release();
  return block;
}

LPITEMIDLIST CShellPidl::ConcatPidls(LPCITEMIDLIST first, LPCITEMIDLIST second) {
  const UINT first_size = first ? GetSize(first) - sizeof(USHORT) : 0;
  // A missing second list is the empty list: its end alone.
  const UINT second_size = second ? GetSize(second) : sizeof(USHORT);
  LPITEMIDLIST joined = CreatePidl(first_size + second_size);
  if (!joined) return nullptr;
  auto* at = reinterpret_cast<BYTE*>(joined);
  if (first) std::memcpy(at, first, first_size);
  if (second) std::memcpy(at + first_size, second, second_size);
  return joined;
}

LPITEMIDLIST CShellPidl::CopyITEMID(LPMALLOC allocator, LPITEMIDLIST pidl) {
  if (!allocator || !pidl) return nullptr;
  const USHORT cb = ItemSize(pidl);
  auto* copy = static_cast<BYTE*>(allocator->Alloc(cb + sizeof(USHORT)));
  if (!copy) return nullptr;
  // The item and a fresh end, so that the copy of a longer list's first item is a list too.
  std::memcpy(copy, pidl, cb);
  std::memset(copy + cb, 0, sizeof(USHORT));
  return reinterpret_cast<LPITEMIDLIST>(copy);
}

BOOL CShellPidl::GetName(LPSHELLFOLDER folder, LPITEMIDLIST pidl, DWORD flags, LPSTR name) {
  if (!folder || !name) return FALSE;
  STRRET text{};
  if (FAILED(folder->GetDisplayNameOf(pidl, flags, &text))) return FALSE;
  return CopyName(pidl, text, name) ? TRUE : FALSE;
}

LPITEMIDLIST CShellPidl::GetFullyQualPidl(LPSHELLFOLDER folder, LPITEMIDLIST pidl) {
  char name[MAX_PATH] = {};
  if (!GetName(folder, pidl, SHGDN_FORPARSING, name)) return nullptr;
  LPSHELLFOLDER desktop = nullptr;
  if (FAILED(::SHGetDesktopFolder(&desktop))) return nullptr;
  OLECHAR wide[MAX_PATH] = {};
  LPITEMIDLIST absolute = nullptr;
  ULONG eaten = 0;
  if (::MultiByteToWideChar(CP_ACP, 0, name, -1, wide, MAX_PATH) == 0 ||
      FAILED(desktop->ParseDisplayName(nullptr, nullptr, wide, &eaten, &absolute, nullptr)))
    absolute = nullptr;
  desktop->Release();
  return absolute;
}

BOOL CShellPidl::DoTheMenuThing(HWND owner, LPSHELLFOLDER folder, LPITEMIDLIST pidl,
                                LPPOINT point) {
  LPSHELLFOLDER desktop = nullptr;
  if (!folder) {
    if (FAILED(::SHGetDesktopFolder(&desktop))) return FALSE;
    folder = desktop;
  }
  BOOL result = FALSE;
  LPCONTEXTMENU menu_handler = nullptr;
  LPCITEMIDLIST items[] = {pidl};
  if (SUCCEEDED(folder->GetUIObjectOf(owner, 1, items, IID_IContextMenu, nullptr,
                                      reinterpret_cast<void**>(&menu_handler)))) {
    if (HMENU menu = ::CreatePopupMenu()) {
      const UINT flags =
          CRegistry::GetOSVer() == CRegistry::OS_WIN2000 ? CMF_DEFAULTONLY : CMF_EXPLORE;
      if (SUCCEEDED(menu_handler->QueryContextMenu(menu, 0, 1, 0x7FFF, flags))) {
        for (int position = 0; position < ::GetMenuItemCount(menu);) {
          // An item that cannot be removed is stepped over, so that the walk always ends.
          if (::GetMenuItemID(menu, position) == kPropertiesCommand ||
              !::DeleteMenu(menu, position, MF_BYPOSITION))
            ++position;
        }
        const POINT at = point ? *point : POINT{};
        const int command = static_cast<int>(
            ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr));
        if (command) {
          CMINVOKECOMMANDINFO invoke{};
          invoke.cbSize = sizeof invoke;
          invoke.hwnd = owner;
          invoke.lpVerb = MAKEINTRESOURCEA(command - 1);
          invoke.nShow = SW_SHOWNORMAL;
          result = SUCCEEDED(menu_handler->InvokeCommand(&invoke)) ? TRUE : FALSE;
        } else {
          result = TRUE;  // dismissed
        }
      }
      ::DestroyMenu(menu);
    }
    menu_handler->Release();
  }
  if (desktop) desktop->Release();
  return result;
}

int CShellPidl::GetItemIcon(LPITEMIDLIST pidl, UINT flags) {
  SHFILEINFOA info{};
  ::SHGetFileInfoA(reinterpret_cast<LPCSTR>(pidl), 0, &info, sizeof info, flags);
  return info.iIcon;
}
