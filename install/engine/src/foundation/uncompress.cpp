// Expansion of compressed setup files.
#include "engine/foundation/uncompress.h"

#include <cstdio>
#include <cstring>
#include <ostream>

#include <windows.h>
#include <setupapi.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/text_compare.h"
#include "platform/machine.h"

namespace {

// Loaded on first use and never freed.
HMODULE g_setupapi = nullptr;

// A process moved to a fresh machine (a test's) loads that machine's library.
const platform::MachineResetHook g_reset([] { g_setupapi = nullptr; });

constexpr int kCabinetHeaderBytes = 99;
constexpr int kLzPathField = 127;

// Loads the library on first use.
template <typename Function>
Function Entry(const char* name) {
  if (!Uncompress::LoadSetupApi()) return nullptr;
  return reinterpret_cast<Function>(GetProcAddress(g_setupapi, name));
}

// The name a single-file cabinet stores for its file, found after the compressed name's base.
int CabinetExpandedName(const char* path, char* expanded) {
  PathObject source(path);
  CStdString name = source.GetFileName();
  name.MakeLower();
  const int dot = name.ReverseFind('.');
  const CStdString base = dot >= 0 ? name.Left(dot) : CStdString();
  // Without a base there is nothing to find the stored name by.
  if (base.IsEmpty()) return LZERROR_BADVALUE;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LZERROR_BADVALUE;
  char header[kCabinetHeaderBytes] = {};
  DWORD read = 0;
  ReadFile(file, header, sizeof(header), &read, nullptr);
  CloseHandle(file);
  LowerText(header, static_cast<int>(read));
  const std::string bytes(header, read);
  const size_t at = bytes.find(base);
  if (at == std::string::npos) return LZERROR_BADVALUE;
  const size_t end = bytes.find('\0', at);
  const std::string stored = bytes.substr(at, end == std::string::npos ? end : end - at);
  PathObject result;
  result.SetDirectory(source.GetDirectory().c_str());
  result.SetFileName(stored.c_str());
  const CStdString full = result.GetFullPath();
  if (full.size() >= MAX_PATH) return LZERROR_BADVALUE;
  std::memcpy(expanded, full.c_str(), full.size() + 1);
  return 1;
}

void RemoveTemporary(const PathObject& temporary) {
  if (!FileOp::Remove(temporary, 0))
    GetDebugLog() << "Uncompress::UncompressFile: could not delete temp file "
                  << temporary.GetFullPath() << "." << std::endl;
}

}  // namespace

bool Uncompress::LoadSetupApi() {
  if (g_setupapi) return true;
  g_setupapi = LoadLibraryA("setupapi.dll");
  if (!g_setupapi) {
    GetDebugLog() << "Uncompress::LoadSetupApi: SetupAPI library was not loaded. Stop."
                  << std::endl;
    return false;
  }
  GetDebugLog() << "Uncompress::LoadSetupApi: Loaded SetupAPI Library." << std::endl;
  return true;
}

int Uncompress::GetCompressionType(const char* path) {
  UINT type = 0;
  DWORD source_size = 0, target_size = 0;
  if (auto info_ex =
          Entry<decltype(&SetupGetFileCompressionInfoExA)>("SetupGetFileCompressionInfoExA")) {
    DWORD needed = 0;
    if (!info_ex(path, nullptr, 0, &needed, &source_size, &target_size, &type)) return kUnknown;
    return static_cast<int>(type);
  }
  if (auto info = Entry<decltype(&SetupGetFileCompressionInfoA)>("SetupGetFileCompressionInfoA")) {
    LPSTR actual = nullptr;
    if (info(path, &actual, &source_size, &target_size, &type) != NO_ERROR) return kUnknown;
    if (actual) LocalFree(actual);
    return static_cast<int>(type);
  }
  GetDebugLog() << "Uncompress::GetCompressionType: Function in SetupApi.dll "
                   "GetFileCompressionInfoEx or GetFileCompressionInfo failed to load. "
                << std::endl;
  return kUnknown;
}

int Uncompress::GetExpandedName(const char* path, char* expanded) {
  const int type = GetCompressionType(path);
  if (type == kNone || type == kLz) {
    char source[MAX_PATH] = {};
    std::strncpy(source, path, sizeof(source) - 1);
    return GetExpandedNameA(source, expanded);
  }
  if (type == kMsZip) return CabinetExpandedName(path, expanded);
  return LZERROR_BADVALUE;
}

bool Uncompress::ShortenPath(PathObject& path) {
  const CStdString full = path.GetFullPath();
  if (full.GetLength() < kLzPathField) return true;
  if (full.Find('\\') < 0) return false;
  char short_dir[MAX_PATH] = {};
  const DWORD length = GetShortPathNameA(path.GetDirectory().c_str(), short_dir, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  path.SetDirectory(short_dir);
  return path.GetFullPath().GetLength() < kLzPathField;
}

INT Uncompress::OpenFile(PathObject& path, OFSTRUCT& open, WORD style) {
  ShortenPath(path);
  CStdString full = path.GetFullPath();
  return LZOpenFileA(full.data(), &open, style);
}

bool Uncompress::UncompressFile(const PathObject& source, PathObject& target, CStdString& output,
                                bool keep_newer) {
  const CStdString source_path = source.GetFullPath();
  if (!FileOp::Exists(source)) {
    GetDebugLog() << "Uncompress::UncompressFile: Could not open file " << source_path << "."
                  << std::endl;
    return false;
  }
  if (!LoadSetupApi()) return false;

  CStdString new_name;
  char expanded[MAX_PATH] = {};
  if (GetExpandedName(source_path.c_str(), expanded) == 1) {
    const PathObject expanded_path(expanded);
    if (OSInfo().Is9X()) {
      const CStdString own = source.GetFileName();
      const CStdString theirs = expanded_path.GetFileName();
      const int own_dot = own.ReverseFind('.');
      const int their_dot = theirs.ReverseFind('.');
      new_name = (own_dot >= 0 ? own.Left(own_dot) : own) +
                 (their_dot >= 0 ? theirs.Mid(their_dot) : CStdString());
    } else {
      new_name = expanded_path.GetFileName();
    }
  } else {
    GetDebugLog() << "Uncompress::UncompressFile: Could not get the uncompressed "
                  << "name of the file " << source.GetFileName() << "." << std::endl;
  }
  if (new_name.GetLength() >= 2) {
    const char before_last = new_name[new_name.size() - 2];
    if (before_last >= 'a' && before_last <= 'z')
      new_name[new_name.size() - 1] = LowerChar(new_name[new_name.size() - 1]);
  }

  PathObject temporary;
  temporary.SetDirectory(GetSystemPath(SystemPath::kTempDir).GetDirectory().c_str());
  temporary.SetFileName(new_name.c_str());
  target.SetFileName(new_name.c_str());

  PathObject opened_source = source;
  OFSTRUCT source_open{};
  const INT from = OpenFile(opened_source, source_open, OF_READ);
  if (from < 0) {
    GetDebugLog() << "Uncompress::UncompressFile: Could not open file " << source_path << "."
                  << std::endl;
    return false;
  }
  bool expanded_ok = false;
  const int type = GetCompressionType(source_path.c_str());
  if (type == kNone || type == kLz) {
    PathObject opened_target = temporary;
    OFSTRUCT target_open{};
    const INT to = new_name.IsEmpty() ? -1 : OpenFile(opened_target, target_open, OF_CREATE);
    if (to >= 0) {
      expanded_ok = LZCopy(from, to) >= 0;
      LZClose(to);
    }
  } else if (type == kMsZip) {
    if (auto decompress =
            Entry<decltype(&SetupDecompressOrCopyFileA)>("SetupDecompressOrCopyFileA")) {
      UINT kind = FILE_COMPRESSION_MSZIP;
      expanded_ok =
          !new_name.IsEmpty() &&
          decompress(source_path.c_str(), temporary.GetFullPath().c_str(), &kind) == NO_ERROR;
    }
  }
  LZClose(from);
  if (!expanded_ok) {
    GetDebugLog() << "Uncompress::UncompressFile: could not uncompress file " << source_path << "."
                  << std::endl;
    return false;
  }

  if (keep_newer && FileOp::Exists(target)) {
    const int version = FileOp::CompareVersion(target, temporary);
    if (version > 0 || (version == 0 && FileOp::IsNewerTime(target, temporary) > 0)) {
      RemoveTemporary(temporary);
      return true;
    }
  }
  const bool copied = FileOp::Copy(temporary, target, FileOp::kSharingMeansInUse);
  if (copied)
    output = target.GetFullPath();
  else
    GetDebugLog() << "Uncompress::UncompressFile: could not copy file " << source_path << "."
                  << std::endl;
  RemoveTemporary(temporary);
  return copied;
}
