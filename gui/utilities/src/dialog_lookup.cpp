// Marking a dialog with a text through its user-data slot, and bringing every dialog marked
// with a given text to the top with a flash.
#include "utilities/dialog_lookup.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "utilities/exports.h"
#include "utilities/spy.h"

namespace {

constexpr int kMaxMark = sizeof(ClassHdr::szUserData) - 1;

// The records that SetUserDefinedData made in this process. They are never freed (a window
// may keep the address for its whole life), and a user-data value is read as a record only
// when it is one of them: other dialogs keep their own data in the slot.
std::mutex& RecordsLock() {
  static std::mutex lock;
  return lock;
}
std::vector<const ClassHdr*>& Records() {
  static auto* records = new std::vector<const ClassHdr*>;
  return *records;
}

bool IsOurRecord(HWND window, LONG_PTR value) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != GetCurrentProcessId()) return false;
  std::lock_guard<std::mutex> guard(RecordsLock());
  const auto& records = Records();
  return std::find(records.begin(), records.end(), reinterpret_cast<const ClassHdr*>(value)) !=
         records.end();
}

struct Search {
  const ClassHdr* wanted;
  CSpy* spy;
};

CString Mark(const char* text) {
  CString line;
  line.Format("%.*s", kMaxMark, text);
  return line;
}

BOOL CALLBACK EnumWindowsProc(HWND window, LPARAM lparam) {
  if (!window) return TRUE;
  const Search& search = *reinterpret_cast<const Search*>(lparam);
  char class_name[8] = {};
  GetClassNameA(window, class_name, sizeof class_name);
  if (std::strcmp(class_name, "#32770") != 0) return TRUE;
  const LONG_PTR value = GetWindowLongPtrA(window, GWLP_USERDATA);
  if (value == 0 || !IsOurRecord(window, value)) return TRUE;
  const ClassHdr* record = reinterpret_cast<const ClassHdr*>(value);
  search.spy->OutputData("EnumWindowsProc, pClassHdr->szUserData: " + Mark(record->szUserData));
  search.spy->OutputData("EnumWindowsProc, lParam->szUserData: " + Mark(search.wanted->szUserData));
  if (std::strncmp(record->szUserData, search.wanted->szUserData, kMaxMark) == 0) {
    BringWindowToTop(record->hWnd);
    FlashWindow(record->hWnd, TRUE);
  }
  return TRUE;
}

}  // namespace

extern "C" int SetUserDefinedData(HWND window, const char* text) {
  auto* record = new ClassHdr{};
  if (text) {
    std::strncpy(record->szUserData, text, kMaxMark);
    record->szUserData[kMaxMark] = '\0';
  }
  if (window) {
    record->hWnd = window;
    record->nIndex = GWL_USERDATA;
    record->reserved = 0;
  }
  {
    std::lock_guard<std::mutex> guard(RecordsLock());
    Records().push_back(record);
  }
  SetLastError(0);
  const LONG_PTR previous =
      SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(record));
  return previous != 0 || GetLastError() == 0 ? 1 : 0;
}

extern "C" int FindDlgWindow(ClassHdr* record) {
  if (!record) return 0;
  CSpy spy;
  spy.OutputData("FindDlgWindow: " + Mark(record->szUserData));
  Search search{record, &spy};
  return EnumWindows(EnumWindowsProc, reinterpret_cast<LPARAM>(&search)) ? 1 : 0;
}
