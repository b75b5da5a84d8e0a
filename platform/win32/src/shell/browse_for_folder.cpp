// SHBrowseForFolderA of "shell32.dll": a modal "Browse for Folder" dialog of the shell with
// the caller's title, an optional status line and the folder field, answering the BFFM_
// messages and calling the caller's callback (BFFM_INITIALIZED, BFFM_SELCHANGED,
// BFFM_VALIDATEFAILED). The folder comes back as an item list that SHGetPathFromIDList reads;
// the printers folder, chosen by its parsing name, as one that it refuses.
#include <string>

#include "item_lists.h"
#include "platform/internal/dialog_builder.h"
#include "platform/internal/dialogs.h"
#include "shlobj.h"
#include "windows.h"

namespace {

using platform::controls::DialogBuilder;

constexpr WORD kTitle = 0x3742, kStatus = 0x3743, kFolder = 0x3744;
constexpr const char* kStateProp = "QvxBrowseForFolder";
// The folder as the shell's item list of one file-system item.
LPITEMIDLIST MakeList(const std::string& path) {
  return platform::item_lists::Make({{platform::item_lists::Tag::kFile, path}});
}

struct Browse {
  BROWSEINFOA* info = nullptr;
  LPITEMIDLIST result = nullptr;
};

int Callback(Browse& b, HWND dlg, UINT msg, LPARAM lparam) {
  if (!b.info->lpfn) return 0;
  return b.info->lpfn(dlg, msg, lparam, b.info->lParam);
}

// The printers folder's parsing name: typed into the folder field, it chooses that folder,
// which has no file-system path.
constexpr const char* kPrintersParsingName = "::{2227A280-3AEA-1069-A2DE-08002B30309D}";

bool IsPrintersFolder(const char* text) {
  return lstrcmpiA(text, kPrintersParsingName) == 0;
}

bool IsFolder(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

void Select(HWND dlg, Browse& b, const std::string& path) {
  SetDlgItemTextA(dlg, kFolder, path.c_str());
  LPITEMIDLIST list = MakeList(path);
  Callback(b, dlg, BFFM_SELCHANGED, reinterpret_cast<LPARAM>(list));
  CoTaskMemFree(list);
}

INT_PTR CALLBACK BrowseProc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto* b = static_cast<Browse*>(GetPropA(dlg, kStateProp));
  if (msg == WM_INITDIALOG) {
    b = reinterpret_cast<Browse*>(lparam);
    SetPropA(dlg, kStateProp, b);
    SetDlgItemTextA(dlg, kTitle, b->info->lpszTitle ? b->info->lpszTitle : "");
    char root[MAX_PATH] = {};
    if (b->info->pidlRoot) SHGetPathFromIDListA(b->info->pidlRoot, root);
    SetDlgItemTextA(dlg, kFolder, root);
    Callback(*b, dlg, BFFM_INITIALIZED, 0);
    return TRUE;
  }
  if (!b) return FALSE;
  switch (msg) {
    case BFFM_SETSELECTIONA: {
      char path[MAX_PATH] = {};
      if (wparam) {
        if (lparam) lstrcpynA(path, reinterpret_cast<LPCSTR>(lparam), MAX_PATH);
      } else if (lparam) {
        SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(lparam), path);
      }
      Select(dlg, *b, path);
      SetWindowLongPtrA(dlg, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case BFFM_SETSTATUSTEXTA:
      SetDlgItemTextA(dlg, kStatus, lparam ? reinterpret_cast<LPCSTR>(lparam) : "");
      return TRUE;
    case BFFM_ENABLEOK:
      EnableWindow(GetDlgItem(dlg, IDOK), lparam ? TRUE : FALSE);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == kFolder && HIWORD(wparam) == EN_CHANGE) return TRUE;
      if (LOWORD(wparam) == IDOK) {
        char path[MAX_PATH] = {};
        GetDlgItemTextA(dlg, kFolder, path, MAX_PATH);
        if (IsPrintersFolder(path)) {
          b->result =
              platform::item_lists::Make({{platform::item_lists::Tag::kSpecial, "Printers"}});
          if (b->info->pszDisplayName) lstrcpynA(b->info->pszDisplayName, "Printers", MAX_PATH);
          RemovePropA(dlg, kStateProp);
          EndDialog(dlg, IDOK);
          return TRUE;
        }
        if (!IsFolder(path)) {
          // With BIF_VALIDATE the callback decides: 0 closes the dialog with nothing chosen.
          if ((b->info->ulFlags & BIF_VALIDATE) &&
              Callback(*b, dlg, BFFM_VALIDATEFAILEDA, reinterpret_cast<LPARAM>(path)) == 0) {
            RemovePropA(dlg, kStateProp);
            EndDialog(dlg, IDCANCEL);
          }
          return TRUE;
        }
        b->result = MakeList(path);
        if (b->info->pszDisplayName) {
          std::string name = path;
          while (name.size() > 3 && name.back() == '\\') name.pop_back();
          size_t slash = name.find_last_of('\\');
          std::string shown =
              slash == std::string::npos || name.size() <= 3 ? name : name.substr(slash + 1);
          lstrcpynA(b->info->pszDisplayName, shown.c_str(), MAX_PATH);
        }
        RemovePropA(dlg, kStateProp);
        EndDialog(dlg, IDOK);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        RemovePropA(dlg, kStateProp);
        EndDialog(dlg, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

extern "C" LPITEMIDLIST WINAPI SHBrowseForFolderA(LPBROWSEINFOA info) {
  if (!info) return nullptr;
  DialogBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK, 220, 90,
                  "Browse for Folder");
  t.Item(0x82, "", kTitle, WS_VISIBLE | SS_NOPREFIX, 7, 7, 206, 18)
      .Item(0x82, "", kStatus, WS_VISIBLE | SS_NOPREFIX | SS_LEFTNOWORDWRAP, 7, 27, 206, 8)
      .Item(0x82, "&Folder:", 0xFFFF, WS_VISIBLE, 7, 43, 30, 8)
      .Item(0x81, "", kFolder, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40, 41, 173,
            12)
      .Item(0x80, "OK", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 109, 69, 50, 14)
      .Item(0x80, "Cancel", IDCANCEL, WS_VISIBLE | WS_TABSTOP, 163, 69, 50, 14);
  Browse b;
  b.info = info;
  INT_PTR result = platform::dialogs::RunFromTemplate(nullptr, t.get(), t.size(), info->hwndOwner,
                                                      BrowseProc, reinterpret_cast<LPARAM>(&b));
  if (result != IDOK) {
    if (b.result) CoTaskMemFree(b.result);
    return nullptr;
  }
  return b.result;
}
