// GetFullPathName, GetShortPathName and GetLongPathName. The machine has no 8.3 names, so the
// short and the long form of an existing path are the path as written.
#include <cctype>
#include <vector>

#include "file_helpers.h"
#include "fileapi.h"
#include "platform/testing/faults.h"

namespace {

// GetFullPathName is string work on Windows: a drive the machine lacks still gets a full
// name, "X:\a\b", with "." and ".." applied and trailing dots and blanks dropped.
bool LexicalFullPath(std::string_view path, std::string* full) {
  if (path.size() < 3 || path[1] != ':' || !std::isalpha(static_cast<unsigned char>(path[0])) ||
      !platform::paths::IsSeparator(path[2]))
    return false;
  std::vector<std::string> parts;
  std::string part;
  auto flush = [&] {
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (part != ".") {
      std::string trimmed = platform::paths::TrimComponent(part);
      if (!trimmed.empty()) parts.push_back(trimmed);
    }
    part.clear();
  };
  for (char c : path.substr(3)) {
    if (platform::paths::IsSeparator(c))
      flush();
    else
      part += c;
  }
  flush();
  *full =
      std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])))) + ":";
  for (const std::string& p : parts) *full += "\\" + p;
  if (parts.empty()) *full += "\\";
  return true;
}

DWORD SamePathIfExists(const char* in, char* out, DWORD size) {
  if (!in) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  platform::paths::Resolved r;
  if (DWORD error = platform::files::ResolveExisting(in, &r)) {
    SetLastError(error);
    return 0;
  }
  std::string path(in);  // copied first: `in` and `out` may be one buffer
  return platform::files::CopyOut(path, out, size);
}

}  // namespace

extern "C" {

DWORD WINAPI GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer,
                              LPSTR* lpFilePart) {
  if (platform::TakeFault("GetFullPathNameA")) return 0;
  if (lpFilePart) *lpFilePart = nullptr;
  if (!lpFileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!*lpFileName) {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  std::string full;
  if (DWORD error = platform::paths::FullPath(lpFileName, &full, true)) {
    if (error != ERROR_PATH_NOT_FOUND || !LexicalFullPath(lpFileName, &full)) {
      SetLastError(error);
      return 0;
    }
  }
  // A trailing backslash stays: the name then has no file part.
  std::string_view written(lpFileName);
  if (platform::paths::IsSeparator(written.back()) && full.back() != '\\') full += '\\';
  DWORD result = platform::files::CopyOut(full, lpBuffer, nBufferLength);
  if (result == full.size() && lpFilePart && full.back() != '\\')
    *lpFilePart = lpBuffer + full.rfind('\\') + 1;
  return result;
}

DWORD WINAPI GetShortPathNameA(LPCSTR lpszLongPath, LPSTR lpszShortPath, DWORD cchBuffer) {
  if (platform::TakeFault("GetShortPathNameA")) return 0;
  return SamePathIfExists(lpszLongPath, lpszShortPath, cchBuffer);
}

DWORD WINAPI GetLongPathNameA(LPCSTR lpszShortPath, LPSTR lpszLongPath, DWORD cchBuffer) {
  if (platform::TakeFault("GetLongPathNameA")) return 0;
  return SamePathIfExists(lpszShortPath, lpszLongPath, cchBuffer);
}

}  // extern "C"
