// GetFileAttributes(Ex) and SetFileAttributes.
#include "file_helpers.h"
#include "fileapi.h"
#include "platform/testing/faults.h"
#include "platform/internal/file_info.h"

using platform::Fail;
using platform::files::ResolveExisting;

extern "C" {

DWORD WINAPI GetFileAttributesA(LPCSTR lpFileName) {
  if (platform::TakeFault("GetFileAttributesA")) return INVALID_FILE_ATTRIBUTES;
  platform::paths::Resolved r;
  if (DWORD error = ResolveExisting(lpFileName, &r)) {
    SetLastError(error);
    return INVALID_FILE_ATTRIBUTES;
  }
  DWORD attributes = platform::files::ReadAttributes(r.host);
  if (attributes == INVALID_FILE_ATTRIBUTES) SetLastError(ERROR_FILE_NOT_FOUND);
  return attributes;
}

BOOL WINAPI GetFileAttributesExA(LPCSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId,
                                 LPVOID lpFileInformation) {
  if (platform::TakeFault("GetFileAttributesExA")) return FALSE;
  if (fInfoLevelId != GetFileExInfoStandard) return Fail(ERROR_INVALID_PARAMETER);
  if (!lpFileInformation) return Fail(ERROR_NOACCESS);
  platform::paths::Resolved r;
  if (DWORD error = ResolveExisting(lpFileName, &r)) return Fail(error);
  platform::files::FileInfo info;
  if (DWORD error = platform::files::Describe(r.host, &info)) return Fail(error);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  data.dwFileAttributes = info.attributes;
  data.ftCreationTime = info.creation;
  data.ftLastAccessTime = info.last_access;
  data.ftLastWriteTime = info.last_write;
  data.nFileSizeHigh = static_cast<DWORD>(info.size >> 32);
  data.nFileSizeLow = static_cast<DWORD>(info.size);
  *static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(lpFileInformation) = data;
  return TRUE;
}

BOOL WINAPI SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes) {
  if (platform::TakeFault("SetFileAttributesA")) return FALSE;
  platform::paths::Resolved r;
  if (DWORD error = ResolveExisting(lpFileName, &r)) return Fail(error);
  if (DWORD error = platform::files::WriteAttributes(r.host, dwFileAttributes)) return Fail(error);
  return TRUE;
}

}  // extern "C"
