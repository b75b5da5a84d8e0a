// SetupPromptForDiskA of "setupapi.dll": the modal request for a disk that holds a file, a
// dialog of this layer that a person (or a test) answers.
#include <string>

#include "control_support.h"
#include "platform/internal/dialog_builder.h"
#include "platform/internal/dialogs.h"
#include "platform/internal/not_modelled.h"
#include "setupapi.h"

namespace platform::controls {
namespace {

// Asks the user for the folder that holds a wanted file and reports the choice as a DPROMPT code.
// SetupPromptForDiskA first tries the given source if asked to, then builds a dialog template and
// runs it modally with PromptProc. The two share one Prompt on the caller's stack, handed over
// through the dialog's creation parameter and then kept as a window property under this name.
// Answer copies the path back for both the early and the dialog route.
constexpr const char* kStateProp = "QvxDiskPrompt";
constexpr WORD kTextId = 100;
constexpr WORD kPathId = 101;
constexpr WORD kSkipId = 102;
constexpr WORD kBrowseId = 103;
constexpr int kPathLimit = MAX_PATH;

// Lives in SetupPromptForDiskA's frame, which outlasts the modal dialog, so the property can hold
// a plain pointer. `path` is filled only when OK succeeds.
struct Prompt {
  std::string disk;
  std::string file;
  std::string path;  // the path typed when OK found the file
  std::string title;
};

// Whether `folder` holds `file`.
bool Holds(const std::string& folder, const std::string& file) {
  // A separator is added only where one is missing, so "D:\setup" and "D:\setup\" give the same
  // name. An empty folder leaves the bare file name, which is looked up relative to the current
  // directory. A directory of that name does not count as the file.
  std::string full = folder;
  if (!full.empty() && full.back() != '\\' && full.back() != '/') full += '\\';
  full += file;
  const DWORD attributes = GetFileAttributesA(full.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

INT_PTR CALLBACK PromptProc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  // The property is null until WM_INITDIALOG has stored it, so messages that arrive earlier fall
  // through to the default handling below.
  auto* prompt = static_cast<Prompt*>(GetPropA(dlg, kStateProp));
  if (msg == WM_INITDIALOG) {
    prompt = reinterpret_cast<Prompt*>(lparam);
    SetPropA(dlg, kStateProp, prompt);
    // One less than the buffer used at IDOK, which leaves room for the terminator.
    SendDlgItemMessageA(dlg, kPathId, EM_LIMITTEXT, kPathLimit - 1, 0);
    return TRUE;
  }
  if (!prompt) return FALSE;
  if (msg == WM_COMMAND) {
    switch (LOWORD(wparam)) {
      case IDOK: {
        char typed[kPathLimit] = {};
        GetDlgItemTextA(dlg, kPathId, typed, kPathLimit);
        // The dialog ends with IDOK only once the file is found. Otherwise it stays open after the
        // message, so the user can correct the path.
        if (Holds(typed, prompt->file)) {
          prompt->path = typed;
          EndDialog(dlg, IDOK);
        } else {
          const std::string text = "The file '" + prompt->file + "' on " + prompt->disk +
                                   " is needed.\nType the path where the file is located, and "
                                   "then click OK.";
          MessageBoxA(dlg, text.c_str(), prompt->title.c_str(), MB_OK | MB_ICONEXCLAMATION);
        }
        return TRUE;
      }
      case IDCANCEL:
        EndDialog(dlg, IDCANCEL);
        return TRUE;
      case kSkipId:
        EndDialog(dlg, kSkipId);
        return TRUE;
      case kBrowseId:
        platform::NotModelled("SetupPromptForDiskA", "Browse", "nothing opens");
        return TRUE;
      default:
        return FALSE;
    }
  }
  if (msg == WM_NCDESTROY) RemovePropA(dlg, kStateProp);
  return FALSE;
}

// Copies the path found to the caller: its size always, the text when it fits.
UINT Answer(const std::string& path, PSTR buffer, DWORD size, PDWORD required) {
  // The size counts the terminator: "D:\x" needs 5. A null buffer is a size query and succeeds,
  // while a short buffer is left untouched and reported.
  const DWORD needed = static_cast<DWORD>(path.size() + 1);
  if (required) *required = needed;
  if (!buffer) return DPROMPT_SUCCESS;
  if (size < needed) return DPROMPT_BUFFERTOOSMALL;
  path.copy(buffer, path.size());
  // string::copy writes no terminator.
  buffer[path.size()] = '\0';
  return DPROMPT_SUCCESS;
}

}  // namespace
}  // namespace platform::controls

using namespace platform::controls;

extern "C" {

// Differs from Windows: the Browse button opens nothing, and the details line is not shown.
UINT WINAPI SetupPromptForDiskA(HWND hwndParent, PCSTR DialogTitle, PCSTR DiskName,
                                PCSTR PathToSource, PCSTR FileSought, PCSTR TagFile,
                                DWORD DiskPromptStyle, PSTR PathBuffer, DWORD PathBufferSize,
                                PDWORD PathRequiredSize) {
  // The tag file, when given, is what gets looked for, ahead of the file sought.
  const std::string sought = TagFile ? TagFile : (FileSought ? FileSought : "");
  const std::string source = PathToSource ? PathToSource : "";
  if (sought.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return DPROMPT_CANCEL;
  }
  if ((DiskPromptStyle & IDF_CHECKFIRST) && Holds(source, sought))
    return Answer(source, PathBuffer, PathBufferSize, PathRequiredSize);

  Prompt prompt;
  prompt.disk = DiskName ? DiskName : "the disk";
  prompt.file = sought;
  prompt.title = DialogTitle ? DialogTitle : "Files Needed";
  const bool browse = !(DiskPromptStyle & IDF_NOBROWSE);
  const bool skip = !(DiskPromptStyle & IDF_NOSKIP);
  DialogBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | DS_CENTER, 260,
                  90, prompt.title);
  t.Item(0x82, "Insert " + prompt.disk + " into the drive, and then click OK.", kTextId,
         WS_VISIBLE | SS_LEFT, 7, 7, 246, 20);
  t.Item(0x82, "Copy files from:", 0xFFFF, WS_VISIBLE | SS_LEFT, 7, 32, 246, 8);
  // With a Browse button the field is 186 wide and ends at 193, ahead of the button at 199.
  // Without one it takes the full 246.
  t.Item(0x81, source, kPathId, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 42,
         browse ? 186 : 246, 12);
  if (browse)
    t.Item(0x80, "&Browse...", kBrowseId, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 199, 41, 54, 14);
  // The buttons are 56 apart: 85, 141 and 197 with Skip, or 145 and 201 without it.
  short x = static_cast<short>(skip ? 85 : 145);
  t.Item(0x80, "OK", IDOK, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, x, 68, 50, 14);
  t.Item(0x80, "Cancel", IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
         static_cast<short>(x + 56), 68, 50, 14);
  if (skip)
    t.Item(0x80, "&Skip File", kSkipId, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
           static_cast<short>(x + 112), 68, 50, 14);
  const INT_PTR result = platform::dialogs::RunFromTemplate(
      nullptr, t.get(), t.size(), hwndParent, PromptProc, reinterpret_cast<LPARAM>(&prompt));
  if (result == IDOK) return Answer(prompt.path, PathBuffer, PathBufferSize, PathRequiredSize);
  if (result == kSkipId) return DPROMPT_SKIPFILE;
  // -1 means that the dialog could not be run. Results other than the ones tested here count as a
  // cancel.
  if (result == -1) return DPROMPT_OUTOFMEMORY;
  return DPROMPT_CANCEL;
}

}  // extern "C"
