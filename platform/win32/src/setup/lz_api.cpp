// The LZ library: handles onto files that are read expanded.
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include "compressed_files.h"
#include "lzexpand.h"
#include "setupapi.h"
#include "platform/testing/faults.h"
#include "platform/paths.h"

namespace {

struct LzFile {
  std::filesystem::path host;
  bool output = false;
};

// LZ handles count from 400, as the library's own table does, apart from file handles.
constexpr INT kFirstHandle = 400;

struct Table {
  std::mutex mutex;
  std::map<INT, LzFile> files;
  INT next = kFirstHandle;
};

Table& T() {
  static Table table;
  return table;
}

bool Lookup(INT handle, LzFile* file) {
  std::lock_guard lock(T().mutex);
  auto it = T().files.find(handle);
  if (it == T().files.end()) return false;
  *file = it->second;
  return true;
}

void Fill(LPOFSTRUCT of, const std::string& path, DWORD error) {
  if (!of) return;
  std::memset(of, 0, sizeof *of);
  of->cBytes = sizeof *of;
  of->fFixedDisk = 1;
  of->nErrCode = static_cast<WORD>(error);
  std::strncpy(of->szPathName, path.c_str(), OFS_MAXPATHNAME - 1);
}

}  // namespace

extern "C" {

INT WINAPI LZOpenFileA(LPSTR lpFileName, LPOFSTRUCT lpReOpenBuf, WORD wStyle) {
  if (platform::TakeFault("LZOpenFileA")) return LZERROR_BADINHANDLE;
  if (!lpFileName) return LZERROR_BADINHANDLE;
  // The open record holds at most 127 characters of path, and so does what it can open.
  if (std::strlen(lpFileName) >= OFS_MAXPATHNAME) {
    Fill(lpReOpenBuf, "", ERROR_FILENAME_EXCED_RANGE);
    return LZERROR_BADINHANDLE;
  }
  platform::paths::Resolved r;
  if (DWORD e = platform::paths::Resolve(lpFileName, &r)) {
    Fill(lpReOpenBuf, lpFileName, e);
    return LZERROR_BADINHANDLE;
  }
  const bool create = (wStyle & OF_CREATE) != 0;
  if (create) {
    if (!r.parent_exists || r.is_directory) {
      Fill(lpReOpenBuf, r.full, r.is_directory ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND);
      return LZERROR_BADINHANDLE;
    }
    std::ofstream out(r.host, std::ios::binary | std::ios::trunc);
    if (!out) {
      Fill(lpReOpenBuf, r.full, ERROR_ACCESS_DENIED);
      return LZERROR_BADINHANDLE;
    }
  } else if (!r.exists || r.is_directory) {
    Fill(lpReOpenBuf, r.full, r.parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return LZERROR_BADINHANDLE;
  }
  Fill(lpReOpenBuf, r.full, 0);
  if (wStyle & (OF_EXIST | OF_DELETE)) {
    if (wStyle & OF_DELETE) {
      std::error_code ec;
      std::filesystem::remove(r.host, ec);
    }
    return 1;
  }
  std::lock_guard lock(T().mutex);
  INT handle = T().next++;
  T().files[handle] = LzFile{r.host, create || (wStyle & (OF_WRITE | OF_READWRITE)) != 0};
  return handle;
}

LONG WINAPI LZCopy(INT hfSource, INT hfDest) {
  if (platform::TakeFault("LZCopy")) return LZERROR_READ;
  LzFile source, dest;
  if (!Lookup(hfSource, &source)) return LZERROR_BADINHANDLE;
  if (!Lookup(hfDest, &dest) || !dest.output) return LZERROR_BADOUTHANDLE;
  platform::setup::CompressedInfo info;
  if (!platform::setup::Inspect(source.host, &info)) return LZERROR_READ;
  // The LZ library expands only its own format; anything else is copied as it is.
  if (info.type != FILE_COMPRESSION_WINLZA) info.type = 0;
  DWORD error = platform::setup::Expand(source.host, info, dest.host);
  if (error == ERROR_INVALID_DATA) return LZERROR_READ;
  if (error) return LZERROR_WRITE;
  std::error_code ec;
  return static_cast<LONG>(std::filesystem::file_size(dest.host, ec));
}

void WINAPI LZClose(INT hFile) {
  std::lock_guard lock(T().mutex);
  T().files.erase(hFile);
}

INT WINAPI GetExpandedNameA(LPSTR lpszSource, LPSTR lpszBuffer) {
  if (platform::TakeFault("GetExpandedNameA")) return LZERROR_BADINHANDLE;
  if (!lpszSource || !lpszBuffer) return LZERROR_BADVALUE;
  platform::paths::Resolved r;
  if (platform::paths::Resolve(lpszSource, &r) != 0 || !r.exists || r.is_directory)
    return LZERROR_BADINHANDLE;
  platform::setup::CompressedInfo info;
  if (!platform::setup::Inspect(r.host, &info)) return LZERROR_BADINHANDLE;
  std::string name = lpszSource;
  if (info.type == FILE_COMPRESSION_WINLZA && !name.empty() && name.back() == '_') {
    if (info.missing_char == 0) {
      name.pop_back();
      if (!name.empty() && name.back() == '.') name.pop_back();
    } else {
      // The stored character takes the case of the one before it.
      char c = info.missing_char;
      unsigned char before =
          name.size() >= 2 ? static_cast<unsigned char>(name[name.size() - 2]) : 0;
      if (std::islower(before))
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      else if (std::isupper(before))
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      name.back() = c;
    }
  }
  std::strcpy(lpszBuffer, name.c_str());
  return 1;
}

}  // extern "C"
