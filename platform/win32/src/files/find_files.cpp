// FindFirstFile, FindNextFile and FindClose. A search lists its folder once, when it starts:
// "." and ".." first (except in a drive's root), then the matching names in the order NTFS
// keeps them, by their upper-case form. "nul" (any case) is found in every folder that exists.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <vector>

#include "file_helpers.h"
#include "fileapi.h"
#include "platform/internal/last_error.h"
#include "platform/testing/faults.h"
#include "platform/internal/file_info.h"
#include "platform/internal/handles.h"
#include "platform/text.h"
#include "platform/wildcards.h"

namespace fs = std::filesystem;
using platform::Fail;

namespace {

class FindObject : public platform::KernelObject {
 public:
  const char* Kind() const override { return "find"; }
  std::vector<WIN32_FIND_DATAA> entries;
  size_t next = 0;
};

bool FillEntry(const platform::files::FileInfo& info, const std::string& ansi_name,
               WIN32_FIND_DATAA* out) {
  if (ansi_name.size() >= MAX_PATH) return false;
  *out = WIN32_FIND_DATAA{};
  out->dwFileAttributes = info.attributes;
  out->ftCreationTime = info.creation;
  out->ftLastAccessTime = info.last_access;
  out->ftLastWriteTime = info.last_write;
  out->nFileSizeHigh = static_cast<DWORD>(info.size >> 32);
  out->nFileSizeLow = static_cast<DWORD>(info.size);
  std::memcpy(out->cFileName, ansi_name.c_str(), ansi_name.size() + 1);
  return true;
}

bool MakeEntry(const fs::path& host, const std::string& ansi_name, WIN32_FIND_DATAA* out) {
  platform::files::FileInfo info;
  return platform::files::Describe(host, &info) == 0 && FillEntry(info, ansi_name, out);
}

// The folder open for the listing, so that each entry is described relative to it.
class OpenFolder {
 public:
  explicit OpenFolder(const fs::path& host)
      : fd_(::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

bool HasWildcards(const std::string& s) {
  return s.find_first_of("*?") != std::string::npos;
}

}  // namespace

extern "C" {

HANDLE WINAPI FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData) {
  if (platform::TakeFault("FindFirstFileA")) return INVALID_HANDLE_VALUE;
  if (!lpFileName || !lpFindFileData) return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
  std::string spec(lpFileName);
  std::replace(spec.begin(), spec.end(), '/', '\\');
  if (spec.empty() || spec.back() == '\\') return Fail(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);

  // The folder part goes through the path rules; the last component is the pattern, kept as
  // written, since its dots carry meaning.
  size_t slash = spec.rfind('\\');
  std::string folder, pattern;
  if (slash != std::string::npos) {
    folder = spec.substr(0, slash + 1);
    pattern = spec.substr(slash + 1);
  } else if (spec.size() >= 2 && spec[1] == ':') {
    folder = spec.substr(0, 2);
    pattern = spec.substr(2);
  } else {
    folder = ".";
    pattern = spec;
  }
  if (platform::paths::HasIllegalCharacters(pattern, true))
    return Fail(ERROR_INVALID_NAME, INVALID_HANDLE_VALUE);
  if (!HasWildcards(pattern)) {
    pattern = platform::paths::TrimComponent(pattern);
    if (pattern.empty() || pattern == "." || pattern == "..") {
      // "C:\dir\." names the folder itself: it is found as what it is called.
      platform::paths::Resolved r;
      if (DWORD error = platform::files::ResolveExisting(spec.c_str(), &r))
        return Fail(error, INVALID_HANDLE_VALUE);
      pattern = r.full.size() > 3 ? r.full.substr(r.full.rfind('\\') + 1) : "";
      if (pattern.empty()) return Fail(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);
      folder = r.full.substr(0, r.full.rfind('\\') + 1);
    }
  }

  platform::paths::Resolved dir;
  if (DWORD error = platform::paths::Resolve(folder, &dir))
    return Fail(error, INVALID_HANDLE_VALUE);
  if (!dir.exists) return Fail(ERROR_PATH_NOT_FOUND, INVALID_HANDLE_VALUE);
  if (!dir.is_directory) return Fail(ERROR_DIRECTORY, INVALID_HANDLE_VALUE);

  auto find = std::make_shared<FindObject>();
  if (!HasWildcards(pattern) && strcasecmp(pattern.c_str(), "nul") == 0) {
    // The null device is in every folder, as on Windows: programs test a folder for it.
    WIN32_FIND_DATAA device{};
    device.dwFileAttributes = FILE_ATTRIBUTE_ARCHIVE;
    std::memcpy(device.cFileName, "nul", 4);
    find->entries.push_back(device);
    *lpFindFileData = device;
    find->next = 1;
    HANDLE handle = platform::InsertHandle(find);
    SetLastError(ERROR_SUCCESS);
    return handle;
  }
  const std::string pattern_utf8 = platform::AnsiToUtf8(pattern);
  const bool root = dir.full.size() <= 3 && dir.full.size() >= 2 && dir.full[1] == ':';
  if (!root) {
    WIN32_FIND_DATAA entry;
    if (platform::files::MatchesPattern(pattern_utf8, ".") && MakeEntry(dir.host, ".", &entry))
      find->entries.push_back(entry);
    if (platform::files::MatchesPattern(pattern_utf8, "..") &&
        MakeEntry(dir.host.parent_path(), "..", &entry))
      find->entries.push_back(entry);
  }
  std::vector<std::pair<std::string, WIN32_FIND_DATAA>> found;
  std::error_code ec;
  const OpenFolder listed(dir.host);
  for (fs::directory_iterator it(dir.host, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!platform::files::MatchesPattern(pattern_utf8, name)) continue;
    WIN32_FIND_DATAA entry;
    platform::files::FileInfo info;
    const bool described = listed.fd() >= 0 ? platform::files::DescribeInFolder(
                                                  listed.fd(), dir.host, name, &info) == 0
                                            : platform::files::Describe(it->path(), &info) == 0;
    if (described && FillEntry(info, platform::Utf8ToAnsi(name), &entry))
      found.emplace_back(platform::FoldName(name), entry);
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [key, entry] : found) find->entries.push_back(entry);
  if (find->entries.empty()) return Fail(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);

  *lpFindFileData = find->entries[0];
  find->next = 1;
  HANDLE handle = platform::InsertHandle(find);
  SetLastError(ERROR_SUCCESS);
  return handle;
}

BOOL WINAPI FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData) {
  if (platform::TakeFault("FindNextFileA")) return FALSE;
  auto find = platform::LookupHandleAs<FindObject>(hFindFile);
  if (!find) return Fail(ERROR_INVALID_HANDLE);
  if (!lpFindFileData) return Fail(ERROR_INVALID_PARAMETER);
  if (find->next >= find->entries.size()) return Fail(ERROR_NO_MORE_FILES);
  *lpFindFileData = find->entries[find->next++];
  return TRUE;
}

BOOL WINAPI FindClose(HANDLE hFindFile) {
  if (platform::TakeFault("FindClose")) return FALSE;
  if (!platform::LookupHandleAs<FindObject>(hFindFile) || !platform::RemoveHandle(hFindFile))
    return Fail(ERROR_INVALID_HANDLE);
  return TRUE;
}

}  // extern "C"
