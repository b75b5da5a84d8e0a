// Windows paths onto the machine's drive folders.
#include "platform/paths.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>
#include <time.h>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/machine_root.h"
#include "platform/text.h"
#include "winbase.h"

namespace fs = std::filesystem;

namespace platform::paths {
namespace {

// The process's current directory, guarded by `mutex`. While `initialised` is false, `directory`
// holds nothing to rely on and the next CurrentDirectory() works it out afresh.
struct CurrentState {
  std::mutex mutex;
  bool initialised = false;
  std::string directory;
};

// The first call also registers a reset hook. The hook only drops the flag, so a new machine's
// starting folder is computed when someone next asks for it.
CurrentState& Current() {
  static CurrentState state;
  static std::once_flag hook;
  std::call_once(hook, [] {
    OnMachineReset([] {
      std::lock_guard lock(Current().mutex);
      Current().initialised = false;
    });
  });
  return state;
}

// Empty parts are dropped, so doubled, leading and trailing separators vanish: "\a\\b\" gives "a"
// and "b".
std::vector<std::string> SplitComponents(std::string_view rest) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : rest) {
    if (IsSeparator(c)) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// An administrative drive share ("C$") of a network computer: its drive letter, or 0.
char AdminShareDrive(const std::string& computer, const std::string& share) {
  if (share.size() != 2 || share[1] != '$' || !std::isalpha(static_cast<unsigned char>(share[0])) ||
      !Machine().FindComputer(computer))
    return 0;
  // Lower case, because the folders under "drives" are named by one lower-case letter.
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(share[0])));
  std::error_code ec;
  return fs::is_directory(NetworkComputerRoot(Machine().FindComputer(computer)->name) / "drives" /
                              std::string(1, letter),
                          ec)
             ? letter
             : 0;
}

// The share "\\COMPUTER\share" as the machine spells it, or empty: one of [Shares], one that a
// network computer offers, or a network computer's drive share.
std::string FindShare(const std::string& computer, const std::string& share) {
  // The search from index 2 steps over the leading "\\". For "\\SRV\data" the slash is at 5, so
  // the computer is "SRV" and the share "data".
  for (const std::string& s : Machine().shares) {
    size_t slash = s.find('\\', 2);
    if (slash == std::string::npos) continue;
    if (EqualNoCaseAnsi(s.substr(2, slash - 2), computer) &&
        EqualNoCaseAnsi(s.substr(slash + 1), share))
      return s;
  }
  if (const NetworkComputer* c = Machine().FindComputer(computer)) {
    for (const std::string& offered : c->shares)
      if (EqualNoCaseAnsi(offered, share)) return "\\\\" + c->name + "\\" + offered;
    if (char letter = AdminShareDrive(computer, share))
      return "\\\\" + c->name + "\\" + std::string(1, static_cast<char>(std::toupper(letter))) +
             "$";
  }
  return {};
}

// A folder's names by their folded form, as listed when the folder had the modification time
// kept with them. The kernel may stamp changes from its coarse clock: a folder changed in the
// clock step of its listing could keep its time, so a listing is trusted only when the
// folder's time lies a whole step (kClockStepNs, the longest there is) before the listing, or
// once this process's own create has brought it up to date.
struct FolderIndex {
  // Device and inode tell the folder that was listed from another one put at the same path later.
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  bool trusted = false;
  std::unordered_map<std::string, std::string> names;  // folded -> as on disk
};

// Listings keyed by the folder's host path. The mutex covers the map and the entries in it, so an
// iterator may be used only while it is held.
struct FolderIndexes {
  std::mutex mutex;
  std::unordered_map<std::string, FolderIndex> folders;
};

FolderIndexes& Indexes() {
  static FolderIndexes indexes;
  return indexes;
}

constexpr long long kClockStepNs = 10'000'000;

long long Nanoseconds(const timespec& t) {
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// Times are compared for equality, not order: a folder whose time went backwards counts as changed
// too.
bool Matches(const FolderIndex& index, const struct stat& st) {
  return index.device == st.st_dev && index.inode == st.st_ino &&
         index.modified.tv_sec == st.st_mtim.tv_sec && index.modified.tv_nsec == st.st_mtim.tv_nsec;
}

// Finds `name` (UTF-8) in the host folder `dir` without case; returns the name on disk.
std::optional<std::string> FindEntry(const fs::path& dir, const std::string& name) {
  struct stat st {};
  // The exact spelling wins without touching the index. This also picks the right item where two
  // names on disk differ only in case.
  if (::lstat((dir / name).c_str(), &st) == 0) return name;
  // Taken before the folder is read: a change during the listing then leaves the kept time behind
  // the folder's own, and the next Matches fails.
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  const std::string key = dir.string();
  const std::string folded = FoldName(name);
  FolderIndexes& indexes = Indexes();
  std::lock_guard lock(indexes.mutex);
  auto it = indexes.folders.find(key);
  if (it != indexes.folders.end() && it->second.trusted && Matches(it->second, st)) {
    auto found = it->second.names.find(folded);
    // A trusted listing also answers for names that are absent, so repeated misses do not read the
    // folder again.
    if (found == it->second.names.end()) return std::nullopt;
    struct stat entry {};
    if (::lstat((dir / found->second).c_str(), &entry) == 0) return found->second;
    // Gone while the folder kept its time: list it again.
  }
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  FolderIndex index;
  index.device = st.st_dev;
  index.inode = st.st_ino;
  index.modified = st.st_mtim;
  // With a 10 ms step, a folder changed 15 ms ago is trusted and one changed 5 ms ago is not. The
  // untrusted listing still answers this call, but the next inexact lookup reads the folder again.
  index.trusted = Nanoseconds(st.st_mtim) < Nanoseconds(now) - kClockStepNs;
  std::error_code ec;
  for (fs::directory_iterator entries(dir, ec), end; !ec && entries != end; entries.increment(ec)) {
    std::string entry = entries->path().filename().string();
    // Of names that fold alike, the first one listed is kept.
    index.names.emplace(FoldName(entry), std::move(entry));
  }
  std::optional<std::string> result;
  if (auto found = index.names.find(folded); found != index.names.end()) result = found->second;
  // A bound on memory: at 256 folders all listings are dropped. Nothing is lost but the time to
  // list them again.
  if (indexes.folders.size() >= 256) indexes.folders.clear();
  indexes.folders[key] = std::move(index);
  return result;
}

}  // namespace

// To be called after `host` has been created. The create moves the folder's modification time,
// which would make its listing stale; adding the name and taking over the new time saves reading
// the folder again. A folder without a listing stays without one.
void NoteCreated(const fs::path& host) {
  const fs::path dir = host.parent_path();
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return;
  FolderIndexes& indexes = Indexes();
  std::lock_guard lock(indexes.mutex);
  auto it = indexes.folders.find(dir.string());
  if (it == indexes.folders.end()) return;
  // The lookup before the create checked or made the listing; the create adds its name.
  if (it->second.device != st.st_dev || it->second.inode != st.st_ino) {
    // Another folder now stands at this path, so the names kept belong to the old one.
    indexes.folders.erase(it);
    return;
  }
  const std::string name = host.filename().string();
  it->second.names.emplace(FoldName(name), name);
  it->second.modified = st.st_mtim;
  it->second.trusted = true;
}

// To be called just before `host` is removed, with the result handed to NoteRemoved afterwards. It
// records the folder's identity and time, and sets `kept` only if there is a trusted listing worth
// saving.
FolderBefore BeforeRemoving(const fs::path& host) {
  FolderBefore before;
  const fs::path dir = host.parent_path();
  {
    FolderIndexes& indexes = Indexes();
    std::lock_guard lock(indexes.mutex);
    auto it = indexes.folders.find(dir.string());
    if (it == indexes.folders.end() || !it->second.trusted) return before;
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return before;
  before.kept = true;
  before.device = st.st_dev;
  before.inode = st.st_ino;
  before.seconds = st.st_mtim.tv_sec;
  before.nanoseconds = st.st_mtim.tv_nsec;
  return before;
}

// Say the listing and `before` both hold time T1 and the removal moves the folder to T2: the name
// is erased and T2 kept. Had someone else changed the folder after the listing, `before` would
// hold a later time than the listing, which is then dropped.
void NoteRemoved(const fs::path& host, const FolderBefore& before) {
  const fs::path dir = host.parent_path();
  FolderIndexes& indexes = Indexes();
  std::lock_guard lock(indexes.mutex);
  auto it = indexes.folders.find(dir.string());
  if (it == indexes.folders.end()) return;
  FolderIndex& index = it->second;
  struct stat st {};
  // Only a listing that was whole just before the removal is brought up to date; any other is
  // dropped, to be listed again when next needed.
  const bool whole = before.kept && index.trusted && index.device == before.device &&
                     index.inode == before.inode && index.modified.tv_sec == before.seconds &&
                     index.modified.tv_nsec == before.nanoseconds;
  // `whole` is tested first, so no stat is spent on a listing that goes anyway.
  if (!whole || ::stat(dir.c_str(), &st) != 0 || st.st_dev != index.device ||
      st.st_ino != index.inode) {
    indexes.folders.erase(it);
    return;
  }
  index.names.erase(FoldName(host.filename().string()));
  index.modified = st.st_mtim;
}

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

bool HasIllegalCharacters(std::string_view component, bool allow_wildcards) {
  for (char ch : component) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
    // below 32.
    auto c = static_cast<unsigned char>(ch);
    if (c < 32 || c == '<' || c == '>' || c == ':' || c == '"' || c == '|') return true;
    if (!allow_wildcards && (c == '?' || c == '*')) return true;
  }
  return false;
}

// Windows ignores dots and spaces at the end of a name: "notes. ." becomes "notes". A name of
// nothing else, such as "...", becomes empty and FullPath skips it.
std::string TrimComponent(std::string_view component) {
  size_t end = component.size();
  while (end > 0 && (component[end - 1] == '.' || component[end - 1] == ' ')) --end;
  return std::string(component.substr(0, end));
}

// Makes a path absolute by its text; the item itself need not exist. Returns 0 or a Win32 error,
// and writes `*full` only on success. The path is cut into a root (drive or share) and a rest,
// which is then normalised component by component.
DWORD FullPath(std::string_view path, std::string* full, bool allow_wildcards) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '/', '\\');
  // Slashes are already turned, so "//?/C:/a" loses its prefix as well.
  if (p.rfind("\\\\?\\", 0) == 0) p = p.substr(4);
  if (p.empty()) return ERROR_PATH_NOT_FOUND;

  std::string root;  // "C:" or "\\COMPUTER\share"
  std::string rest;
  bool relative = false;
  if (p.size() >= 2 && p[0] == '\\' && p[1] == '\\') {
    std::vector<std::string> parts = SplitComponents(std::string_view(p).substr(2));
    if (parts.size() < 2) return ERROR_BAD_PATHNAME;
    std::string share = FindShare(parts[0], parts[1]);
    if (share.empty()) return ERROR_BAD_NETPATH;
    root = share;
    // For "\\SRV\data\x" this is 2 + 3 + 1 + 4 = 10, the index of the separator before "x".
    size_t skip = 2 + parts[0].size() + 1 + parts[1].size();
    rest = skip < p.size() ? p.substr(skip) : "";
  } else if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
    root = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])))) + ":";
    rest = p.substr(2);
    if (rest.empty() || !IsSeparator(rest[0])) {
      // "X:name" is relative to the current directory when it is on that drive.
      std::string current = CurrentDirectory();
      // With "D:\work" current, "D:a.txt" gives "\work\a.txt". On any other drive the name is
      // taken from that drive's root, as no folder is kept per drive.
      if (current.size() >= 2 && std::toupper(static_cast<unsigned char>(current[0])) == root[0])
        rest = current.substr(2) + "\\" + rest;
      else
        rest = "\\" + rest;
    }
  } else {
    std::string current = CurrentDirectory();
    relative = true;
    if (IsSeparator(p[0])) {
      // "\name" starts at the root of the current drive or share. From "\\SRV\data\sub" the inner
      // find gives 5 and the outer 10, which leaves "\\SRV\data"; at the share's own root the
      // outer find gives npos and the whole string is taken.
      root =
          current.substr(0, current[0] == '\\' ? current.find('\\', current.find('\\', 2) + 1) : 2);
      rest = p;
    } else {
      std::string base = current;
      if (base.size() >= 2 && base[1] == ':') {
        root = base.substr(0, 2);
        rest = base.substr(2) + "\\" + p;
      } else {
        size_t share_end = base.find('\\', base.find('\\', 2) + 1);
        root = share_end == std::string::npos ? base : base.substr(0, share_end);
        rest = (share_end == std::string::npos ? "" : base.substr(share_end)) + "\\" + p;
      }
    }
  }
  (void)relative;

  // Only drive roots are two characters long; a share root was already checked by FindShare.
  if (root.size() == 2) {
    if (!Machine().FindDrive(root[0])) return ERROR_PATH_NOT_FOUND;
  }

  std::vector<std::string> out;
  for (const std::string& raw : SplitComponents(rest)) {
    if (raw == ".") continue;
    // Must come before TrimComponent, which would strip ".." to nothing. At the root there is
    // nothing to pop, so "C:\..\a" is "C:\a".
    if (raw == "..") {
      if (!out.empty()) out.pop_back();
      continue;
    }
    std::string component = TrimComponent(raw);
    if (component.empty()) continue;
    // The drive's colon went into the root, so a colon found here is illegal.
    if (HasIllegalCharacters(component, allow_wildcards)) return ERROR_INVALID_NAME;
    out.push_back(component);
  }
  std::string result = root;
  // A bare drive is written "C:\", while a bare share stays "\\SRV\data" with no separator at the
  // end.
  if (out.empty() && root.size() == 2) result += "\\";
  for (const std::string& c : out) result += "\\" + c;
  *full = result;
  return 0;
}

// Finds the host item behind a Windows path. A missing item is no error: the result is 0 with
// `exists` false, and `parent_exists` tells whether the folder that would hold it is there. Errors
// come only from FullPath.
DWORD Resolve(std::string_view path, Resolved* out, bool allow_wildcards) {
  *out = Resolved{};
  std::string full;
  if (DWORD error = FullPath(path, &full, allow_wildcards)) return error;

  fs::path host;
  std::string spelled;
  std::string rest;
  if (full[0] == '\\') {
    size_t slash = full.find('\\', 2);
    size_t end = full.find('\\', slash + 1);
    // For a bare share `end` is npos, and substr then takes the whole string.
    std::string share = full.substr(0, end);
    const std::string computer = share.substr(2, slash - 2), name = share.substr(slash + 1);
    if (char letter = AdminShareDrive(computer, name))
      host = NetworkComputerRoot(computer) / "drives" / std::string(1, letter);
    else
      host = MachineRoot() / "shares" / AnsiToUtf8(computer) / AnsiToUtf8(name);
    spelled = share;
    rest = end == std::string::npos ? "" : full.substr(end);
  } else {
    host = DriveFolder(full[0]);
    spelled = full.substr(0, 2);
    rest = full.substr(2);
  }

  std::vector<std::string> parts = SplitComponents(rest);
  if (!parts.empty()) {
    // Most paths name an item spelled as on disk: one lstat finds it, and the case-blind walk
    // is only for the rest.
    fs::path written = host;
    for (const std::string& part : parts) written /= AnsiToUtf8(part);
    struct stat st {};
    // A symbolic link is left to the walk, which follows it to learn whether it leads to a folder.
    // Only this short way fills in `mode`, `device` and `inode`.
    if (::lstat(written.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
      out->full = full;
      out->host = std::move(written);
      out->exists = true;
      out->is_directory = S_ISDIR(st.st_mode);
      out->parent_exists = true;
      out->mode = st.st_mode;
      out->device = st.st_dev;
      out->inode = st.st_ino;
      return 0;
    }
  }
  std::error_code ec;
  bool exists = fs::is_directory(host, ec);
  bool parent_exists = exists;
  // Once a component is missing, the rest is appended as written. For "C:\a\b\c" with only "a"
  // present, "b" clears `exists` and "c" then clears `parent_exists`; for "C:\a\b" the parent
  // still exists.
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string name = AnsiToUtf8(parts[i]);
    std::optional<std::string> found;
    if (exists) {
      parent_exists = true;
      found = FindEntry(host, name);
    } else {
      parent_exists = false;
    }
    if (found) {
      host /= *found;
      // The on-disk spelling replaces the caller's, so `full` shows the item's real case.
      spelled += "\\" + Utf8ToAnsi(*found);
      // Only a folder can hold the next component.
      exists = i + 1 == parts.size() || fs::is_directory(host, ec);
      if (i + 1 < parts.size() && !exists) parent_exists = false;
    } else {
      host /= name;
      spelled += "\\" + parts[i];
      exists = false;
    }
  }
  if (parts.empty()) {
    // Takes back the "\" of "C:\", which the two-character prefix lacks.
    spelled = full;
    parent_exists = exists;
  }
  out->full = spelled;
  out->host = host;
  // symlink_status does not follow links, so a link whose target is gone still counts as existing.
  out->exists = exists && fs::exists(fs::symlink_status(host, ec));
  out->is_directory = out->exists && fs::is_directory(host, ec);
  out->parent_exists = parts.empty() ? exists : parent_exists;
  return 0;
}

// The way back from Resolve: <root>/drives/c/Temp/a becomes "C:\Temp\a". It works on the text
// alone, so the item need not exist; nullopt means the path lies outside the folders that drives
// and shares map to.
std::optional<std::string> FromHost(const fs::path& host) {
  const fs::path root = MachineRoot();
  fs::path relative = host.lexically_normal().lexically_relative(root.lexically_normal());
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  auto it = relative.begin();
  std::string kind = it->string();
  ++it;
  std::string result;
  if (kind == "drives") {
    if (it == relative.end() || it->string().size() != 1) return std::nullopt;
    result = std::string(
                 1, static_cast<char>(std::toupper(static_cast<unsigned char>(it->string()[0])))) +
             ":";
    ++it;
  } else if (kind == "shares") {
    std::string computer = it == relative.end() ? "" : (it++)->string();
    std::string share = it == relative.end() ? "" : (it++)->string();
    if (computer.empty() || share.empty()) return std::nullopt;
    result = "\\\\" + Utf8ToAnsi(computer) + "\\" + Utf8ToAnsi(share);
  } else if (kind == "network") {
    // <root>/network/NAME/drives/x is the drive share \\NAME\X$.
    std::string computer = it == relative.end() ? "" : (it++)->string();
    if (computer.empty() || it == relative.end() || it->string() != "drives") return std::nullopt;
    ++it;
    if (it == relative.end() || it->string().size() != 1) return std::nullopt;
    result = "\\\\" + Utf8ToAnsi(computer) + "\\" +
             std::string(
                 1, static_cast<char>(std::toupper(static_cast<unsigned char>(it->string()[0])))) +
             "$";
    ++it;
  } else {
    return std::nullopt;
  }
  bool any = false;
  for (; it != relative.end(); ++it) {
    // A trailing slash in the host path shows up as an empty last element.
    if (it->empty() || *it == ".") continue;
    result += "\\" + Utf8ToAnsi(it->string());
    any = true;
  }
  if (!any && result.size() == 2) result += "\\";
  return result;
}

// Gives an empty path for a drive the machine does not have.
fs::path DriveFolder(char letter) {
  if (!Machine().FindDrive(letter)) return {};
  return MachineRoot() / "drives" /
         std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
}

std::string CurrentDirectory() {
  CurrentState& s = Current();
  {
    std::lock_guard lock(s.mutex);
    if (s.initialised) return s.directory;
  }
  // A process started by CreateProcess learns its folder from WINCWD (a full path only: a
  // relative one would need the current folder it is about to set).
  std::string initial = "C:\\";
  // Three characters are the shortest full path, "C:\", and the length check makes cwd[0] to
  // cwd[2] readable.
  if (const char* cwd = std::getenv("WINCWD"); cwd && std::strlen(cwd) >= 3) {
    bool absolute =
        (cwd[1] == ':' && IsSeparator(cwd[2])) || (IsSeparator(cwd[0]) && IsSeparator(cwd[1]));
    std::string full;
    // An absolute path never sends FullPath back into CurrentDirectory, so there is no recursion
    // here. If it fails, "C:\" stands.
    if (absolute && FullPath(cwd, &full) == 0) initial = full;
  }
  std::lock_guard lock(s.mutex);
  // The lock was released while the folder was worked out, so another thread may have set it
  // meanwhile; that value wins.
  if (!s.initialised) {
    s.initialised = true;
    s.directory = initial;
  }
  return s.directory;
}

// Stores the folder with its on-disk spelling, and only after Resolve has found it to be a
// directory; on failure the old one stays. From then on WINCWD is not consulted until the machine
// is reset.
DWORD SetCurrent(std::string_view path) {
  Resolved r;
  if (DWORD error = Resolve(path, &r)) return error;
  if (!r.exists) return r.parent_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  if (!r.is_directory) return ERROR_DIRECTORY;
  CurrentState& s = Current();
  std::lock_guard lock(s.mutex);
  s.initialised = true;
  s.directory = r.full;
  return 0;
}

}  // namespace platform::paths

// The two results count differently: for "C:\Temp" a buffer under 8 characters is left untouched
// and 8 is returned, terminator included, while success returns 7 without it.
extern "C" DWORD WINAPI GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
  if (platform::TakeFault("GetCurrentDirectoryA")) return 0;
  std::string current = platform::paths::CurrentDirectory();
  if (!lpBuffer || nBufferLength < current.size() + 1)
    return static_cast<DWORD>(current.size() + 1);
  std::copy(current.begin(), current.end(), lpBuffer);
  lpBuffer[current.size()] = '\0';
  return static_cast<DWORD>(current.size());
}

extern "C" BOOL WINAPI SetCurrentDirectoryA(LPCSTR lpPathName) {
  if (platform::TakeFault("SetCurrentDirectoryA")) return FALSE;
  if (!lpPathName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (DWORD error = platform::paths::SetCurrent(lpPathName)) {
    SetLastError(error);
    return FALSE;
  }
  return TRUE;
}
