// ChooseColorA, GetOpenFileNameA and GetSaveFileNameA of "comdlg32.dll": modal dialogs of this
// layer that a person (or a test) answers. The file dialog comes in the Explorer style or in
// the old style built from the caller's template (OFN_ENABLETEMPLATE without OFN_EXPLORER),
// whose standard controls edt1, lst1, lst2, cmb1 and cmb2 it fills; hooks get WM_INITDIALOG
// with the caller's structure.
#include <algorithm>
#include <string>
#include <vector>

#include "commdlg.h"
#include "control_support.h"
#include "platform/internal/dialog_builder.h"
#include "platform/internal/dialogs.h"

namespace platform::controls {
namespace {

// Runs the colour and file choosers as modal dialogs and writes the answer into the caller's own
// structure. An exported function checks that structure, gets a template and runs it; the dialog
// procedure receives the state in WM_INITDIALOG and keeps it as a window property until the dialog
// ends. The code given to EndDialog becomes the TRUE or FALSE result. The reason for a failure
// stays in this per-thread variable, cleared at the start of each call, so that FALSE with a zero
// error means the person cancelled.
thread_local DWORD t_error = 0;
// ColorProc keeps a CHOOSECOLORA here and FileProc a FileDialog, each on its own dialogs. The
// property owns nothing.
constexpr const char* kStateProp = "QvxCommonDialog";

// ---- ChooseColor -----------------------------------------------------------------------------

INT_PTR CALLBACK ColorProc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  // Null until WM_INITDIALOG stores it and again once the dialog is ending; messages at those
  // times return FALSE below.
  auto* cc = static_cast<CHOOSECOLORA*>(GetPropA(dlg, kStateProp));
  if (msg == WM_INITDIALOG) {
    cc = reinterpret_cast<CHOOSECOLORA*>(lparam);
    // Without CC_RGBINIT the fields start at black, whatever rgbResult holds.
    COLORREF c = (cc->Flags & CC_RGBINIT) ? cc->rgbResult : 0;
    SetDlgItemInt(dlg, COLOR_RED, GetRValue(c), FALSE);
    SetDlgItemInt(dlg, COLOR_GREEN, GetGValue(c), FALSE);
    SetDlgItemInt(dlg, COLOR_BLUE, GetBValue(c), FALSE);
    SetPropA(dlg, kStateProp, cc);  // the hook hears from its WM_INITDIALOG on
    if ((cc->Flags & CC_ENABLEHOOK) && cc->lpfnHook)
      cc->lpfnHook(dlg, WM_INITDIALOG, wparam, reinterpret_cast<LPARAM>(cc));
    return TRUE;
  }
  if (!cc) return FALSE;
  // A nonzero answer means the hook dealt with the message, so it can even keep OK from closing
  // the dialog.
  if ((cc->Flags & CC_ENABLEHOOK) && cc->lpfnHook && cc->lpfnHook(dlg, msg, wparam, lparam))
    return TRUE;
  if (msg == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
    if (LOWORD(wparam) == IDOK) {
      auto part = [dlg](int id) {
        // Values above 255 are cut to 255, so 300 does not wrap to 44. An empty field reads as 0.
        return static_cast<BYTE>(std::min<UINT>(255, GetDlgItemInt(dlg, id, nullptr, FALSE)));
      };
      cc->rgbResult = RGB(part(COLOR_RED), part(COLOR_GREEN), part(COLOR_BLUE));
    }
    // Removed before the dialog ends, so messages during its destruction no longer reach the hook
    // or the caller's structure.
    RemovePropA(dlg, kStateProp);
    // Ends with 1 for OK and 0 for Cancel, which ChooseColorA tells apart from a dialog that
    // failed to start.
    EndDialog(dlg, LOWORD(wparam) == IDOK);
    return TRUE;
  }
  return FALSE;
}

// ---- The file dialogs ------------------------------------------------------------------------

struct FileDialog {
  // The caller's structure, which takes the result; it has to stay valid until the modal dialog
  // returns.
  OPENFILENAMEA* ofn = nullptr;
  bool save = false;
  // The folder on show, against which typed names are resolved.
  std::string folder;
  // In the same order as the entries of cmb1, so its selected index also finds the patterns.
  std::vector<std::pair<std::string, std::string>> filters;  // description, patterns
  bool hook_ready = false;  // the hook hears from its WM_INITDIALOG on
};

// Reads pairs of zero-terminated strings up to an empty one: "Text\0*.txt\0All\0*.*\0\0" gives two
// pairs. A null list gives none, and a last description without patterns is dropped.
std::vector<std::pair<std::string, std::string>> Filters(const char* list) {
  std::vector<std::pair<std::string, std::string>> out;
  while (list && *list) {
    std::string name = list;
    list += name.size() + 1;
    if (!*list) break;
    std::string patterns = list;
    list += patterns.size() + 1;
    out.emplace_back(name, patterns);
  }
  return out;
}

// A path that does not exist is neither a folder nor a file, so both tests return false for it.
bool IsFolder(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}
bool IsFile(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}
std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // Adds a separator only where one is lacking, so "c:\" and "a" give "c:\a" without a doubled
  // backslash.
  return folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

// Rebuilds both lists from the current folder and the filter selected in cmb1, so it has to run
// after either changes. The lists are emptied first.
void Fill(HWND dlg, FileDialog& f) {
  SendDlgItemMessageA(dlg, lst1, LB_RESETCONTENT, 0, 0);
  SendDlgItemMessageA(dlg, lst2, LB_RESETCONTENT, 0, 0);
  int filter = static_cast<int>(SendDlgItemMessageA(dlg, cmb1, CB_GETCURSEL, 0, 0));
  // With no filter selected, or none given, all files are listed.
  std::string patterns =
      filter >= 0 && filter < static_cast<int>(f.filters.size()) ? f.filters[filter].second : "*.*";
  WIN32_FIND_DATAA found;
  size_t start = 0;
  // Takes the patterns one by one: "*.c;*.h" searches twice. After the last one `start` is one
  // past the length, which ends the loop; empty pieces are skipped.
  while (start <= patterns.size()) {
    size_t end = patterns.find(';', start);
    if (end == std::string::npos) end = patterns.size();
    std::string pattern = patterns.substr(start, end - start);
    start = end + 1;
    if (pattern.empty()) continue;
    HANDLE find = FindFirstFileA(Join(f.folder, pattern).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) continue;
    do {
      // A file that matches two of the patterns is listed only once.
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
          SendDlgItemMessageA(dlg, lst1, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(found.cFileName)) == LB_ERR)
        SendDlgItemMessageA(dlg, lst1, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(found.cFileName));
    } while (FindNextFileA(find, &found));
    FindClose(find);
  }
  // Folders are searched with "*", so the file filter does not hide them.
  HANDLE find = FindFirstFileA(Join(f.folder, "*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::string name = found.cFileName;
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..")
        SendDlgItemMessageA(dlg, lst2, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    } while (FindNextFileA(find, &found));
    FindClose(find);
  }
  SetDlgItemTextA(dlg, stc1, f.folder.c_str());
}

UINT_PTR CallHook(FileDialog& f, HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  // A dialog gets messages before WM_INITDIALOG, and the hook must not see those, so it is opened
  // up only here. A result of 0 tells FileProc to go on with its own handling.
  if (msg == WM_INITDIALOG) f.hook_ready = true;
  if (f.hook_ready && (f.ofn->Flags & OFN_ENABLEHOOK) && f.ofn->lpfnHook)
    return f.ofn->lpfnHook(dlg, msg, wparam, lparam);
  return 0;
}

// Gives the chosen file to the caller; false when its buffer is too small.
bool Deliver(FileDialog& f, const std::string& full) {
  OPENFILENAMEA* ofn = f.ofn;
  // The terminator counts too: a path of 20 characters needs a buffer of 21.
  if (full.size() + 1 > ofn->nMaxFile) {
    t_error = FNERR_BUFFERTOOSMALL;
    if (ofn->nMaxFile >= 2) {
      // The needed size replaces the path in the first two bytes of the buffer, capped at 0xFFFF,
      // so the caller can allocate more and try again.
      WORD needed = static_cast<WORD>(std::min<size_t>(full.size() + 1, 0xFFFF));
      std::memcpy(ofn->lpstrFile, &needed, sizeof(needed));
    }
    return false;
  }
  std::memcpy(ofn->lpstrFile, full.c_str(), full.size() + 1);
  size_t slash = full.find_last_of('\\');
  size_t name = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = full.find_last_of('.');
  ofn->nFileOffset = static_cast<WORD>(name);
  ofn->nFileExtension =
      static_cast<WORD>(dot != std::string::npos && dot > name ? dot + 1 : full.size());
  if (ofn->lpstrFileTitle && ofn->nMaxFileTitle) {
    std::string title = full.substr(name);
    // Unlike the full path, a title that is too long is cut to fit and does not fail the call.
    size_t n = std::min<size_t>(title.size(), ofn->nMaxFileTitle - 1);
    std::memcpy(ofn->lpstrFileTitle, title.data(), n);
    ofn->lpstrFileTitle[n] = 0;
  }
  return true;
}

// Handles OK and a double click on a file. Each early return leaves the dialog open for another
// try; only the last lines close it.
void Accept(HWND dlg, FileDialog& f) {
  char text[MAX_PATH * 2] = {};
  GetDlgItemTextA(dlg, edt1, text, sizeof(text));
  std::string name = text;
  if (name.empty()) return;
  OPENFILENAMEA* ofn = f.ofn;
  // A drive letter or a leading double backslash makes the name complete; otherwise it is taken
  // relative to the folder on show.
  bool absolute = name.size() > 1 && (name[1] == ':' || (name[0] == '\\' && name[1] == '\\'));
  std::string full = absolute ? name : Join(f.folder, name);
  if (name.find_first_of("*?") != std::string::npos) return;  // a pattern, not a choice
  // Naming a folder opens it in the dialog and clears the field, so a folder never counts as the
  // chosen file.
  if (IsFolder(full)) {
    f.folder = full;
    SetDlgItemTextA(dlg, edt1, "");
    Fill(dlg, f);
    return;
  }
  // "notes" with the default extension "txt" becomes "notes.txt". The name stays as typed if it
  // has a dot after the last backslash, or if a file of exactly that name exists.
  if (ofn->lpstrDefExt && *ofn->lpstrDefExt &&
      full.find('.', full.find_last_of('\\') + 1) == std::string::npos && !IsFile(full))
    full += std::string(".") + ofn->lpstrDefExt;
  std::string folder = full.substr(0, full.find_last_of('\\'));
  if ((ofn->Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) &&
      !IsFolder(folder.size() == 2 ? folder + "\\" : folder)) {
    MessageBoxA(dlg, (full + "\nPath does not exist.\nCheck the path and try again.").c_str(),
                ofn->lpstrTitle ? ofn->lpstrTitle : (f.save ? "Save As" : "Open"),
                MB_OK | MB_ICONWARNING);
    return;
  }
  if ((ofn->Flags & OFN_FILEMUSTEXIST) && !IsFile(full)) {
    MessageBoxA(
        dlg, (full + "\nFile not found.\nPlease verify the correct file name was given.").c_str(),
        ofn->lpstrTitle ? ofn->lpstrTitle : "Open", MB_OK | MB_ICONWARNING);
    return;
  }
  // Any answer but Yes goes back to the dialog with the name still in place.
  if (f.save && (ofn->Flags & OFN_OVERWRITEPROMPT) && IsFile(full) &&
      MessageBoxA(dlg, (full + " already exists.\nDo you want to replace it?").c_str(),
                  ofn->lpstrTitle ? ofn->lpstrTitle : "Save As",
                  MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  int filter = static_cast<int>(SendDlgItemMessageA(dlg, cmb1, CB_GETCURSEL, 0, 0));
  // The caller counts filters from 1, while the combo box counts from 0.
  if (filter >= 0) ofn->nFilterIndex = static_cast<DWORD>(filter + 1);
  bool ok = Deliver(f, full);
  RemovePropA(dlg, kStateProp);
  // A failed delivery ends with -2 and not -1, because RunFileDialog overwrites the error code for
  // -1 and the caller would lose FNERR_BUFFERTOOSMALL.
  EndDialog(dlg, ok ? IDOK : -2);
}

// Serves the built-in template and the caller's own alike, since both use the same control
// identifiers.
INT_PTR CALLBACK FileProc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto* f = static_cast<FileDialog*>(GetPropA(dlg, kStateProp));
  if (msg == WM_INITDIALOG) {
    f = reinterpret_cast<FileDialog*>(lparam);
    SetPropA(dlg, kStateProp, f);
    OPENFILENAMEA* ofn = f->ofn;
    if (ofn->lpstrTitle) SetWindowTextA(dlg, ofn->lpstrTitle);
    f->filters = Filters(ofn->lpstrFilter);
    for (auto& [description, patterns] : f->filters)
      SendDlgItemMessageA(dlg, cmb1, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(description.c_str()));
    // Filters count from 1 here, so 2 selects index 1; 0 falls back to the first.
    int index = ofn->nFilterIndex ? static_cast<int>(ofn->nFilterIndex) - 1 : 0;
    SendDlgItemMessageA(dlg, cmb1, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    f->folder = ofn->lpstrInitialDir && *ofn->lpstrInitialDir ? ofn->lpstrInitialDir : current;
    std::string initial = ofn->lpstrFile ? ofn->lpstrFile : "";
    size_t slash = initial.find_last_of('\\');
    // A folder in the initial file name wins over lpstrInitialDir if it exists: "c:\docs\a.txt"
    // opens "c:\docs" with "a.txt" in the field.
    if (slash != std::string::npos && IsFolder(initial.substr(0, slash))) {
      f->folder = initial.substr(0, slash);
      initial = initial.substr(slash + 1);
    }
    // The drive box gets a single entry, the lower-case letter of the starting folder: "D:\work"
    // shows "d:".
    char drive[4] = {f->folder.empty() ? 'c' : static_cast<char>(std::tolower(f->folder[0])), ':',
                     0};
    SendDlgItemMessageA(dlg, cmb2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(drive));
    SendDlgItemMessageA(dlg, cmb2, CB_SETCURSEL, 0, 0);
    SetDlgItemTextA(dlg, edt1, initial.c_str());
    // Needs the filter selection and the folder set above. The hook comes after it, so it finds
    // the controls already filled and can change them.
    Fill(dlg, *f);
    CallHook(*f, dlg, WM_INITDIALOG, wparam, reinterpret_cast<LPARAM>(ofn));
    return TRUE;
  }
  if (!f) return FALSE;
  // The hook sees each later message first, and a nonzero answer skips the handling below,
  // commands included.
  if (CallHook(*f, dlg, msg, wparam, lparam)) return TRUE;
  if (msg != WM_COMMAND) return FALSE;
  switch (LOWORD(wparam)) {
    case IDOK:
      Accept(dlg, *f);
      return TRUE;
    case IDCANCEL:
      RemovePropA(dlg, kStateProp);
      EndDialog(dlg, IDCANCEL);
      return TRUE;
    case lst1:
      // A single click only copies the name into the edit; a double click copies it and then
      // accepts it, because Accept reads the edit and not the list.
      if (HIWORD(wparam) == LBN_SELCHANGE || HIWORD(wparam) == LBN_DBLCLK) {
        int i = static_cast<int>(SendDlgItemMessageA(dlg, lst1, LB_GETCURSEL, 0, 0));
        char name[MAX_PATH] = {};
        if (i >= 0)
          SendDlgItemMessageA(dlg, lst1, LB_GETTEXT, static_cast<WPARAM>(i),
                              reinterpret_cast<LPARAM>(name));
        SetDlgItemTextA(dlg, edt1, name);
        if (HIWORD(wparam) == LBN_DBLCLK) Accept(dlg, *f);
      }
      return TRUE;
    case lst2:
      if (HIWORD(wparam) == LBN_DBLCLK) {
        int i = static_cast<int>(SendDlgItemMessageA(dlg, lst2, LB_GETCURSEL, 0, 0));
        char name[MAX_PATH] = {};
        // The result is the text's length, so an error or an empty name does not change the
        // folder.
        if (i >= 0 && SendDlgItemMessageA(dlg, lst2, LB_GETTEXT, static_cast<WPARAM>(i),
                                          reinterpret_cast<LPARAM>(name)) > 0) {
          f->folder = Join(f->folder, name);
          Fill(dlg, *f);
        }
      }
      return TRUE;
    case cmb1:
      if (HIWORD(wparam) == CBN_SELCHANGE) Fill(dlg, *f);
      return TRUE;
    default:
      return FALSE;
  }
}

DialogBuilder FileTemplate(bool save) {
  DialogBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK, 280, 164,
                  save ? "Save As" : "Open");
  // Both lists need LBS_NOTIFY, as FileProc relies on their selection and double-click messages.
  t.Item(0x82, "Look &in:", stc4, WS_VISIBLE, 7, 6, 40, 8)
      .Item(0x82, "", stc1, WS_VISIBLE | SS_NOPREFIX | SS_LEFTNOWORDWRAP, 50, 6, 220, 8)
      .Item(0x83, "", lst2,
            WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY, 7, 18, 80, 92)
      .Item(0x83, "", lst1,
            WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY, 92, 18, 181,
            92)
      .Item(0x82, "File &name:", stc3, WS_VISIBLE, 7, 118, 50, 8)
      .Item(0x81, "", edt1, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 60, 116, 155, 12)
      .Item(0x82, "Files of &type:", stc2, WS_VISIBLE, 7, 136, 50, 8)
      .Item(0x85, "", cmb1, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 60, 134, 155,
            60)
      .Item(0x85, "", cmb2, WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 7, 150, 50, 60)
      .Item(0x80, save ? "&Save" : "&Open", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 222,
            116, 50, 14)
      .Item(0x80, "Cancel", IDCANCEL, WS_VISIBLE | WS_TABSTOP, 222, 134, 50, 14);
  return t;
}

BOOL RunFileDialog(OPENFILENAMEA* ofn, bool save) {
  t_error = 0;
  // Two structure sizes are accepted, the current one and the shorter one of older programs. A
  // null pointer is reported as a size error too.
  if (!ofn || (ofn->lStructSize != sizeof(OPENFILENAMEA) &&
               ofn->lStructSize != OPENFILENAME_SIZE_VERSION_400A)) {
    t_error = CDERR_STRUCTSIZE;
    return FALSE;
  }
  // The result goes into the caller's buffer, so without one there is no point in showing the
  // dialog.
  if (!ofn->lpstrFile || ofn->nMaxFile == 0) {
    t_error = CDERR_INITIALIZATION;
    return FALSE;
  }
  // Can live on the stack, because the dialog is modal and has ended before this function returns.
  FileDialog f;
  f.ofn = ofn;
  f.save = save;
  INT_PTR result;
  if ((ofn->Flags & OFN_ENABLETEMPLATE) && !(ofn->Flags & OFN_EXPLORER)) {
    // The old style: the caller's own dialog, holding the standard controls.
    const void* data = nullptr;
    size_t size = 0;
    if (!ofn->lpTemplateName ||
        !platform::dialogs::FindTemplate(ofn->hInstance, ofn->lpTemplateName, &data, &size)) {
      t_error = CDERR_FINDRESFAILURE;
      return FALSE;
    }
    result = platform::dialogs::RunFromTemplate(ofn->hInstance, data, size, ofn->hwndOwner,
                                                FileProc, reinterpret_cast<LPARAM>(&f));
  } else {
    DialogBuilder t = FileTemplate(save);
    result = platform::dialogs::RunFromTemplate(nullptr, t.get(), t.size(), ofn->hwndOwner,
                                                FileProc, reinterpret_cast<LPARAM>(&f));
  }
  // -1 means the dialog could not be run. A cancel also returns FALSE but leaves the error at 0.
  if (result == -1) t_error = CDERR_INITIALIZATION;
  return result == IDOK;
}

}  // namespace
}  // namespace platform::controls

using namespace platform::controls;

extern "C" {

BOOL WINAPI ChooseColorA(LPCHOOSECOLORA cc) {
  t_error = 0;
  if (!cc || cc->lStructSize != sizeof(CHOOSECOLORA)) {
    t_error = CDERR_STRUCTSIZE;
    return FALSE;
  }
  DialogBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK, 160, 80, "Color");
  t.Item(0x82, "&Red:", 0xFFFF, WS_VISIBLE, 7, 9, 40, 8)
      .Item(0x81, "", COLOR_RED, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_NUMBER, 50, 7, 30, 12)
      .Item(0x82, "&Green:", 0xFFFF, WS_VISIBLE, 7, 25, 40, 8)
      .Item(0x81, "", COLOR_GREEN, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_NUMBER, 50, 23, 30, 12)
      .Item(0x82, "&Blue:", 0xFFFF, WS_VISIBLE, 7, 41, 40, 8)
      .Item(0x81, "", COLOR_BLUE, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_NUMBER, 50, 39, 30, 12)
      .Item(0x80, "OK", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 103, 7, 50, 14)
      .Item(0x80, "Cancel", IDCANCEL, WS_VISIBLE | WS_TABSTOP, 103, 24, 50, 14);
  // The caller's structure itself is the dialog's state, and ColorProc changes its colour only on
  // OK.
  INT_PTR result = platform::dialogs::RunFromTemplate(nullptr, t.get(), t.size(), cc->hwndOwner,
                                                      ColorProc, reinterpret_cast<LPARAM>(cc));
  if (result == -1) t_error = CDERR_INITIALIZATION;
  return result == 1;
}

BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA ofn) {
  return RunFileDialog(ofn, false);
}

BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA ofn) {
  return RunFileDialog(ofn, true);
}

DWORD WINAPI CommDlgExtendedError(void) {
  // Concerns the last chooser called on this thread, and stays until the next one clears it.
  return t_error;
}

}  // extern "C"
