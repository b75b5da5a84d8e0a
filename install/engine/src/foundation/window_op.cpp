// The process walk through kernel32's Toolhelp functions and the window test through user32,
// both looked up by name, since older systems lack them.
#include "engine/foundation/window_op.h"

#include <tlhelp32.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/os_info.h"

namespace {

// Filled by the window callback; the GUI thread alone calls this, so it needs no lock.
std::vector<CStdString> g_titles;

using SnapshotFn = HANDLE(WINAPI*)(DWORD, DWORD);
using ProcessWalkFn = BOOL(WINAPI*)(HANDLE, LPPROCESSENTRY32);
using WindowInfoFn = BOOL(WINAPI*)(HWND, PWINDOWINFO);

void LogFailure(const char* message) {
  GetDebugLog() << "WindowOP::"
                << "GetAllWindowsVisible:" << message << std::endl;
}

}  // namespace

std::vector<CStdString> WindowOP::GetAllWindowsVisible(CStdString& programs) {
  g_titles.clear();
  if (programs.IsEmpty()) return {};
  HMODULE kernel = LoadLibraryA("kernel32");
  if (kernel == nullptr) return {};
  auto snapshot_of =
      reinterpret_cast<SnapshotFn>(GetProcAddress(kernel, "CreateToolhelp32Snapshot"));
  if (snapshot_of == nullptr) {
    FreeLibrary(kernel);
    LogFailure("Failed to load CreateToolhelp32Snapshot");
    return {};
  }
  HANDLE snapshot = snapshot_of(TH32CS_SNAPPROCESS, 0);
  auto first = reinterpret_cast<ProcessWalkFn>(GetProcAddress(kernel, "Process32First"));
  auto next = reinterpret_cast<ProcessWalkFn>(GetProcAddress(kernel, "Process32Next"));
  if (first == nullptr || next == nullptr) {
    if (snapshot != INVALID_HANDLE_VALUE) CloseHandle(snapshot);
    FreeLibrary(kernel);
    LogFailure(first == nullptr ? "Failed to load Process32First" : "Failed to load Process32Next");
    return {};
  }
  if (snapshot == INVALID_HANDLE_VALUE) {
    FreeLibrary(kernel);
    LogFailure("Failed to retrieve process snapshot");
    return {};
  }

  programs.MakeUpper();
  const bool nine_x = OSInfo().Is9X();
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = first(snapshot, &entry); more; more = next(snapshot, &entry)) {
    entry.szExeFile[sizeof(entry.szExeFile) - 1] = '\0';
    CStdString name(entry.szExeFile);
    if (nine_x) {
      const int slash = name.ReverseFind('\\');
      if (slash >= 0) name = name.Mid(slash + 1);
    }
    name.MakeUpper();
    if (!name.IsEmpty() && programs.Find(name.c_str()) >= 0)
      EnumWindows(enumWindowsProc, static_cast<LPARAM>(entry.th32ProcessID));
    entry.dwSize = sizeof(entry);
  }
  CloseHandle(snapshot);
  FreeLibrary(kernel);
  return g_titles;
}

BOOL CALLBACK WindowOP::enumWindowsProc(HWND window, LPARAM process_id) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != static_cast<DWORD>(process_id)) return TRUE;
  HMODULE user = LoadLibraryA("user32.dll");
  if (user == nullptr) return FALSE;
  BOOL go_on = TRUE;
  auto info_of = reinterpret_cast<WindowInfoFn>(GetProcAddress(user, "GetWindowInfo"));
  WINDOWINFO info{};
  info.cbSize = sizeof(info);
  if (info_of != nullptr && info_of(window, &info) && (info.dwStyle & WS_VISIBLE)) {
    char title[1024] = {};
    if (GetWindowTextA(window, title, sizeof(title)) > 0) {
      g_titles.push_back(title);
      go_on = FALSE;
    }
  }
  FreeLibrary(user);
  return go_on;
}
