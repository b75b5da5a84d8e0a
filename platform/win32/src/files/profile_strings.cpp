// INI files through the profile-string calls: GetPrivateProfileString, GetPrivateProfileInt and
// WritePrivateProfileString. The file is read and written whole through the file calls, so that
// sharing, attributes and missing folders give the errors they give everywhere else.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <time.h>

#include <memory>
#include <mutex>
#include <unordered_map>

#include "file_helpers.h"
#include "file_object.h"
#include "fileapi.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/text.h"

namespace {

using platform::TrimBlanks;

// The full Windows path of an INI file: a name without a folder is in the Windows folder, and
// no name at all is win.ini.
std::string ProfilePath(const char* file) {
  std::string name = file && *file ? file : "win.ini";
  if (name.find_first_of("\\/:") == std::string::npos)
    name = platform::Machine().WindowsDir() + "\\" + name;
  return name;
}

// What the profile calls trim from names and values: spaces and tabs, nothing else.
constexpr std::string_view kBlanks = " \t";

// One line of the file as the profile calls see it.
struct Line {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::string name;   // the section or key name, trimmed
  std::string value;  // a key's value, trimmed and without enclosing quotes
  bool has_value = false;
};

Line Parse(const std::string& raw) {
  Line line;
  const std::string_view text = TrimBlanks(raw, kBlanks);
  if (text.empty() || text.front() == ';') return line;
  if (text.front() == '[') {
    const size_t close = text.find(']');
    line.kind = Line::kSection;
    line.name = std::string(TrimBlanks(
        text.substr(1, close == std::string_view::npos ? text.npos : close - 1), kBlanks));
    return line;
  }
  line.kind = Line::kKey;
  const size_t equals = text.find('=');
  line.name = std::string(TrimBlanks(text.substr(0, equals), kBlanks));
  if (equals != std::string_view::npos) {
    std::string_view value = TrimBlanks(text.substr(equals + 1), kBlanks);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    line.value = std::string(value);
    line.has_value = true;
  }
  return line;
}

// Splits a file's text into its lines without their line ends: CR LF, LF and a lone CR each
// end a line.
std::vector<std::string> SplitLines(const std::string& content) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find_first_of("\r\n", start);
    if (end == std::string::npos) end = content.size();
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
    if (end < content.size() && content[end] == '\r' && start < content.size() &&
        content[start] == '\n')
      ++start;
  }
  return lines;
}

// Reads the whole of an open file.
std::string ReadAll(HANDLE file) {
  std::string content;
  char chunk[4096];
  DWORD got = 0;
  while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) content.append(chunk, got);
  return content;
}

// The file's lines without their line ends; false (with the last error set) when it cannot be
// read.
bool ReadLines(const std::string& path, std::vector<std::string>* lines) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  *lines = SplitLines(ReadAll(file));
  CloseHandle(file);
  return true;
}

std::string FoldAnsi(std::string_view ansi) {
  return platform::FoldName(platform::AnsiToUtf8(ansi));
}

// A file's lines parsed, with the first line of each (section, key) by folded names.
struct ParsedFile {
  std::vector<Line> lines;
  std::unordered_map<std::string, size_t> keys;  // "SECTION\0KEY", folded
};

std::shared_ptr<const ParsedFile> ParseFile(const std::vector<std::string>& raw) {
  auto parsed = std::make_shared<ParsedFile>();
  parsed->lines.reserve(raw.size());
  std::string section;
  bool in_section = false;
  for (const std::string& text : raw) {
    Line line = Parse(text);
    if (line.kind == Line::kSection) {
      section = FoldAnsi(line.name);
      in_section = true;
    } else if (line.kind == Line::kKey && line.has_value && in_section) {
      parsed->keys.emplace(section + '\0' + FoldAnsi(line.name), parsed->lines.size());
    }
    parsed->lines.push_back(std::move(line));
  }
  return parsed;
}

// Programs read the same INI files again and again: each file's parse is kept by its Linux
// path and used again while one fstat of the opened file shows it unchanged (device, inode,
// size, change and modification times). The kernel may stamp changes from its coarse clock:
// a file changed in the clock step of the read could keep its times, so a parse is only
// trusted when the file's last change lies a whole step (the longest there is) before it.
struct CachedFile {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
  bool settled = false;
  std::shared_ptr<const ParsedFile> parsed;
};

struct ProfileCache {
  std::mutex mutex;
  std::unordered_map<std::string, CachedFile> files;
};

ProfileCache& Cache() {
  static ProfileCache cache;
  return cache;
}

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

constexpr long long kClockStepNs = 10'000'000;

long long Nanoseconds(const timespec& t) {
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// The parsed file; null (with the last error set) when it cannot be read.
std::shared_ptr<const ParsedFile> ReadParsed(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  auto object = platform::files::FileFromHandle(file);
  struct stat st {};
  const bool stated = object && ::fstat(object->fd(), &st) == 0 && S_ISREG(st.st_mode);
  const std::string key = stated ? object->host().string() : std::string();
  ProfileCache& cache = Cache();
  if (stated) {
    std::lock_guard lock(cache.mutex);
    auto it = cache.files.find(key);
    if (it != cache.files.end() && it->second.settled && it->second.device == st.st_dev &&
        it->second.inode == st.st_ino && it->second.size == st.st_size &&
        SameTime(it->second.modified, st.st_mtim) && SameTime(it->second.changed, st.st_ctim)) {
      auto parsed = it->second.parsed;
      CloseHandle(file);
      return parsed;
    }
  }
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const std::string content = ReadAll(file);
  CloseHandle(file);
  auto parsed = ParseFile(SplitLines(content));
  // A file that changed size while it was read is not kept: the next read reads it again.
  if (stated && static_cast<off_t>(content.size()) == st.st_size) {
    CachedFile entry;
    entry.device = st.st_dev;
    entry.inode = st.st_ino;
    entry.size = st.st_size;
    entry.modified = st.st_mtim;
    entry.changed = st.st_ctim;
    entry.settled = std::max(Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)) <
                    Nanoseconds(now) - kClockStepNs;
    entry.parsed = parsed;
    std::lock_guard lock(cache.mutex);
    if (cache.files.size() >= 64) cache.files.clear();
    cache.files[key] = std::move(entry);
  }
  return parsed;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  // Others may hold the file open for reading and writing while it is rewritten.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok =
      WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == content.size();
}

// Holds the folder of a file locked against the other writers of profile files in it, for as
// long as it lives.
class FolderLock {
 public:
  explicit FolderLock(const std::string& path) {
    platform::paths::Resolved resolved;
    if (platform::paths::Resolve(path, &resolved) || !resolved.parent_exists) return;
    fd_ = ::open(resolved.host.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0) {
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

// Copies `text` into the caller's buffer, cut to fit: the number of characters copied.
DWORD CopyValue(std::string_view text, char* buffer, DWORD size) {
  const DWORD length = static_cast<DWORD>(std::min<size_t>(text.size(), size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return length;
}

// Copies names, each with its NUL, and the closing NUL. When they do not all fit the list is
// cut and still ends in two NULs: the result is then size - 2.
DWORD CopyList(const std::vector<std::string>& names, char* buffer, DWORD size) {
  if (size < 2) {
    buffer[0] = '\0';
    return 0;
  }
  DWORD used = 0;
  for (const std::string& name : names) {
    if (used + name.size() + 1 > size - 1) {
      const DWORD room = size - 2 - used;
      std::memcpy(buffer + used, name.data(), room);
      buffer[size - 2] = '\0';
      buffer[size - 1] = '\0';
      return size - 2;
    }
    std::memcpy(buffer + used, name.c_str(), name.size() + 1);
    used += static_cast<DWORD>(name.size() + 1);
  }
  buffer[used] = '\0';
  return used;
}

bool InSection(const std::vector<Line>& parsed, size_t index, std::string_view section) {
  for (size_t i = index + 1; i-- > 0;)
    if (parsed[i].kind == Line::kSection) return platform::EqualNoCaseAnsi(parsed[i].name, section);
  return false;
}

}  // namespace

extern "C" {

DWORD WINAPI GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                                      LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
  if (platform::TakeFault("GetPrivateProfileStringA")) return 0;
  if (!lpReturnedString || nSize == 0) return 0;
  // The default loses its trailing blanks, as Windows hands it back.
  std::string_view fallback = lpDefault ? lpDefault : "";
  while (!fallback.empty() && fallback.back() == ' ') fallback.remove_suffix(1);

  const auto file = ReadParsed(ProfilePath(lpFileName));
  const bool read = file != nullptr;
  static const std::vector<Line> kNoLines;
  const std::vector<Line>& parsed = read ? file->lines : kNoLines;

  if (!lpAppName || !lpKeyName) {
    // The section names, or the key names of one section.
    std::vector<std::string> names;
    for (size_t i = 0; i < parsed.size(); ++i) {
      if (!lpAppName && parsed[i].kind == Line::kSection) names.push_back(parsed[i].name);
      // A line of text without "=" is no key.
      if (lpAppName && parsed[i].kind == Line::kKey && parsed[i].has_value &&
          InSection(parsed, i, lpAppName))
        names.push_back(parsed[i].name);
    }
    return CopyList(names, lpReturnedString, nSize);
  }
  if (read) {
    // The key asked for is trimmed as the file's names are: "  0x0409" finds "0x0409".
    auto it =
        file->keys.find(FoldAnsi(lpAppName) + '\0' + FoldAnsi(TrimBlanks(lpKeyName, kBlanks)));
    if (it != file->keys.end()) return CopyValue(parsed[it->second].value, lpReturnedString, nSize);
    SetLastError(ERROR_FILE_NOT_FOUND);
  }
  return CopyValue(fallback, lpReturnedString, nSize);
}

UINT WINAPI GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault,
                                  LPCSTR lpFileName) {
  if (!lpAppName || !lpKeyName) return static_cast<UINT>(nDefault);
  char value[256];
  if (GetPrivateProfileStringA(lpAppName, lpKeyName, "", value, sizeof value, lpFileName) == 0)
    return static_cast<UINT>(nDefault);
  // The leading digits in decimal ("0x" for hexadecimal); no digits at all read as 0.
  return static_cast<UINT>(std::strtol(value, nullptr, 0));
}

BOOL WINAPI WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString,
                                       LPCSTR lpFileName) {
  if (platform::TakeFault("WritePrivateProfileStringA")) return FALSE;
  // Three nulls ask to flush the cache; there is none, and Windows answers FALSE.
  if (!lpAppName && !lpKeyName && !lpString) return FALSE;
  if (!lpAppName) return platform::Fail(ERROR_FILE_NOT_FOUND);
  // An empty name is no file (while no name at all is win.ini).
  if (lpFileName && !*lpFileName) return platform::Fail(ERROR_ACCESS_DENIED);
  const std::string path = ProfilePath(lpFileName);
  // Reading, changing and rewriting the file is one step for the processes of the machine:
  // two writing keys of one file at once lose neither's key.
  FolderLock lock(path);

  std::vector<std::string> lines;
  if (!ReadLines(path, &lines)) {
    // A file that does not exist is made, empty for a delete, as Windows makes it.
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return FALSE;
  }
  std::vector<Line> parsed;
  for (const std::string& line : lines) parsed.push_back(Parse(line));

  std::vector<std::string> out;
  bool in_section = false, done = false;
  // Where a new key of the section goes: after its last key line.
  size_t insert_at = std::string::npos;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = parsed[i];
    if (line.kind == Line::kSection) {
      in_section = platform::EqualNoCaseAnsi(line.name, lpAppName);
      if (in_section && !lpKeyName) continue;  // the whole section goes
      if (in_section && insert_at == std::string::npos) insert_at = out.size() + 1;
    } else if (in_section) {
      if (!lpKeyName) continue;
      if (line.kind == Line::kKey && platform::EqualNoCaseAnsi(line.name, lpKeyName)) {
        if (!lpString || done) continue;  // deleted, or a second copy of the key
        out.push_back(line.name + "=" + lpString);
        done = true;
        continue;
      }
      if (line.kind == Line::kKey) insert_at = out.size() + 1;
    }
    out.push_back(lines[i]);
  }
  if (lpKeyName && lpString && !done) {
    const std::string entry = std::string(lpKeyName) + "=" + lpString;
    if (insert_at == std::string::npos) {
      out.push_back(std::string("[") + lpAppName + "]");
      out.push_back(entry);
    } else {
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(insert_at), entry);
    }
  }
  return WriteLines(path, out) ? TRUE : FALSE;
}

}  // extern "C"
