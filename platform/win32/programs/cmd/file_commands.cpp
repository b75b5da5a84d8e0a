// The built-in commands on files and folders: DEL/ERASE, RD/RMDIR, MD/MKDIR, COPY, MOVE, REN.
#include <cstdio>

#include "interpreter.h"

namespace cmd {
namespace {

struct Arguments {
  std::vector<std::string> switches;  // lower case, without the slash
  std::vector<std::string> paths;     // without quotes
  bool Has(const char* name) const {
    for (const std::string& s : switches)
      if (s == name) return true;
    return false;
  }
};

Arguments ParseArguments(const std::string& text) {
  Arguments out;
  for (const std::string& word : SplitWords(text)) {
    if (word.size() >= 2 && word[0] == '/') {
      // "/s/q" holds two switches.
      size_t start = 1;
      while (start < word.size()) {
        size_t next = word.find('/', start);
        if (next == std::string::npos) next = word.size();
        out.switches.push_back(Lower(word.substr(start, next - start)));
        start = next + 1;
      }
    } else {
      out.paths.push_back(Unquote(word));
    }
  }
  return out;
}

std::string FullPath(const std::string& path) {
  char buffer[MAX_PATH * 4];
  DWORD n = GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
  return n && n < sizeof buffer ? std::string(buffer, n) : path;
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

DWORD Attributes(const std::string& path) {
  return GetFileAttributesA(path.c_str());
}

bool IsDirectory(const std::string& path) {
  DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FolderOf(const std::string& full) {
  size_t slash = full.find_last_of('\\');
  return slash == std::string::npos ? "" : full.substr(0, slash + 1);
}

std::string NameOf(const std::string& full) {
  size_t slash = full.find_last_of('\\');
  return slash == std::string::npos ? full : full.substr(slash + 1);
}

struct Entry {
  std::string name;
  bool directory = false;
};

// The names a pattern finds in its folder ("." and ".." left out).
std::vector<Entry> Find(const std::string& pattern) {
  std::vector<Entry> out;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return out;
  do {
    std::string name = data.cFileName;
    if (name == "." || name == "..") continue;
    out.push_back({name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return out;
}

}  // namespace

bool Interpreter::Delete(const std::string& text) {
  Arguments args = ParseArguments(text);
  if (args.paths.empty()) {
    Error("The syntax of the command is incorrect.");
    errorlevel_ = 1;
    return false;
  }
  const bool force = args.Has("f"), quiet = args.Has("q"), subfolders = args.Has("s");
  bool ok = true;
  for (const std::string& given : args.paths) {
    std::string pattern = FullPath(given);
    // A folder stands for all of its files.
    if (IsDirectory(pattern)) pattern = WithoutTrailingSlash(pattern) + "\\*";
    const std::string folder = FolderOf(pattern), name = NameOf(pattern);
    if (!quiet && (name == "*" || name == "*.*") && !Ask(pattern + ", Are you sure (Y/N)? "))
      continue;
    std::vector<std::string> folders = {folder};
    bool found = false;
    for (size_t k = 0; k < folders.size(); ++k) {
      if (subfolders)
        for (const Entry& e : Find(folders[k] + "*"))
          if (e.directory) folders.push_back(folders[k] + e.name + "\\");
      for (const Entry& e : Find(folders[k] + name)) {
        if (e.directory) continue;
        found = true;
        const std::string path = folders[k] + e.name;
        DWORD attributes = Attributes(path);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
          if (!force) {
            Error(path);
            Error("Access is denied.");
            ok = false;
            continue;
          }
          SetFileAttributesA(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        }
        if (!DeleteFileA(path.c_str())) {
          DWORD error = GetLastError();
          Error(path);
          ErrorOfSystem(error);
          ok = false;
          continue;
        }
        if (subfolders) Out("Deleted file - " + path);
      }
    }
    if (!found && name != "*" && name != "*.*") {
      Error("Could Not Find " + pattern);
      ok = false;
    }
  }
  return ok;
}

bool Interpreter::RemoveDirectory(const std::string& text) {
  Arguments args = ParseArguments(text);
  if (args.paths.empty()) {
    Error("The syntax of the command is incorrect.");
    errorlevel_ = 1;
    return false;
  }
  const bool tree = args.Has("s"), quiet = args.Has("q");
  bool ok = true;
  for (const std::string& given : args.paths) {
    const std::string path = WithoutTrailingSlash(FullPath(given));
    if (!IsDirectory(path)) {
      ErrorOfSystem(Attributes(path) == INVALID_FILE_ATTRIBUTES ? ERROR_FILE_NOT_FOUND
                                                                : ERROR_DIRECTORY);
      ok = false;
      continue;
    }
    if (tree) {
      if (!quiet && !Ask(path + ", Are you sure (Y/N)? ")) continue;
      // Depth first: a folder's contents, then the folder. What cannot go (a read-only or
      // locked file) is reported and keeps its folders.
      std::vector<std::pair<std::string, bool>> stack = {{path, false}};
      while (!stack.empty()) {
        auto [folder, visited] = stack.back();
        if (visited) {
          stack.pop_back();
          RemoveDirectoryA(folder.c_str());
          continue;
        }
        stack.back().second = true;
        for (const Entry& e : Find(folder + "\\*")) {
          const std::string item = folder + "\\" + e.name;
          if (e.directory) {
            stack.push_back({item, false});
          } else if (!DeleteFileA(item.c_str())) {
            DWORD error = GetLastError();
            Error(item);
            ErrorOfSystem(error);
          }
        }
      }
      if (IsDirectory(path)) {
        ErrorOfSystem(ERROR_DIR_NOT_EMPTY);
        ok = false;
      }
      continue;
    }
    if (!RemoveDirectoryA(path.c_str())) {
      ErrorOfSystem(GetLastError());
      ok = false;
    }
  }
  return ok;
}

bool Interpreter::MakeDirectory(const std::string& text) {
  Arguments args = ParseArguments(text);
  if (args.paths.empty()) {
    Error("The syntax of the command is incorrect.");
    errorlevel_ = 1;
    return false;
  }
  bool ok = true;
  for (const std::string& given : args.paths) {
    const std::string path = WithoutTrailingSlash(FullPath(given));
    if (Attributes(path) != INVALID_FILE_ATTRIBUTES) {
      Error("A subdirectory or file " + given + " already exists.");
      errorlevel_ = 1;
      ok = false;
      continue;
    }
    // The folders on the way are made too.
    for (size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
      if (!IsDirectory(path.substr(0, at))) CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
    if (!CreateDirectoryA(path.c_str(), nullptr)) {
      ErrorOfSystem(GetLastError());
      errorlevel_ = 1;
      ok = false;
    }
  }
  return ok;
}

namespace {

// The files COPY and MOVE take from a source: a pattern's matches, or a folder's files.
std::vector<std::string> Sources(const std::string& given, bool with_folders) {
  std::string pattern = FullPath(given);
  if (IsDirectory(pattern) && !with_folders) pattern = WithoutTrailingSlash(pattern) + "\\*";
  std::vector<std::string> out;
  if (pattern.find_first_of("*?") == std::string::npos) {
    if (Attributes(WithoutTrailingSlash(pattern)) != INVALID_FILE_ATTRIBUTES)
      out.push_back(WithoutTrailingSlash(pattern));
    return out;
  }
  const std::string folder = FolderOf(pattern);
  for (const Entry& e : Find(pattern))
    if (!e.directory || with_folders) out.push_back(folder + e.name);
  return out;
}

// Where a source goes: into the target when it is a folder (or ends with a backslash),
// else onto it.
std::string TargetOf(const std::string& source, const std::string& target, size_t count) {
  if (IsDirectory(target) || target.back() == '\\' || count > 1)
    return WithoutTrailingSlash(target) + "\\" + NameOf(source);
  return target;
}

}  // namespace

bool Interpreter::Copy(const std::string& text) {
  Arguments args = ParseArguments(text);
  if (args.paths.empty()) {
    Error("The syntax of the command is incorrect.");
    errorlevel_ = 1;
    return false;
  }
  bool overwrite = InBatch() || args.Has("y");
  if (args.Has("-y")) overwrite = false;
  std::vector<std::string> sources = Sources(args.paths[0], false);
  std::string target = args.paths.size() > 1 ? FullPath(args.paths[1]) : FullPath(".");
  if (sources.empty()) {
    Error("The system cannot find the file specified.");
    Out("        0 file(s) copied.");
    errorlevel_ = 1;
    return false;
  }
  int copied = 0;
  bool ok = true;
  for (const std::string& source : sources) {
    const std::string to = TargetOf(source, target, sources.size());
    if (EqualNoCase(FullPath(to), source)) {
      Error("The file cannot be copied onto itself.");
      ok = false;
      continue;
    }
    if (Attributes(to) != INVALID_FILE_ATTRIBUTES && !overwrite &&
        !Ask("Overwrite " + to + "? (Yes/No/All): "))
      continue;
    if (!CopyFileA(source.c_str(), to.c_str(), FALSE)) {
      ErrorOfSystem(GetLastError());
      ok = false;
      continue;
    }
    if (sources.size() > 1) Out(source);
    ++copied;
  }
  Out("        " + std::to_string(copied) + " file(s) copied.");
  if (!ok) errorlevel_ = 1;
  return ok;
}

bool Interpreter::Move(const std::string& text) {
  Arguments args = ParseArguments(text);
  if (args.paths.size() < 2) {
    Error("The syntax of the command is incorrect.");
    errorlevel_ = 1;
    return false;
  }
  bool overwrite = InBatch() || args.Has("y");
  if (args.Has("-y")) overwrite = false;
  std::vector<std::string> sources = Sources(args.paths[0], true);
  const std::string target = FullPath(args.paths[1]);
  if (sources.empty()) {
    Error("The system cannot find the file specified.");
    errorlevel_ = 1;
    return false;
  }
  int moved = 0;
  bool ok = true;
  for (const std::string& source : sources) {
    const std::string to = TargetOf(source, target, sources.size());
    DWORD flags = MOVEFILE_COPY_ALLOWED;
    if (Attributes(to) != INVALID_FILE_ATTRIBUTES && !IsDirectory(to)) {
      if (!overwrite && !Ask("Overwrite " + to + "? (Yes/No/All): ")) continue;
      flags |= MOVEFILE_REPLACE_EXISTING;
    }
    if (!MoveFileExA(source.c_str(), to.c_str(), flags)) {
      ErrorOfSystem(GetLastError());
      ok = false;
      continue;
    }
    ++moved;
  }
  Out("        " + std::to_string(moved) + " file(s) moved.");
  if (!ok) errorlevel_ = 1;
  return ok;
}

bool Interpreter::Rename(const std::string& text) {
  Arguments args = ParseArguments(text);
  if (args.paths.size() != 2 || args.paths[1].find_first_of("\\:") != std::string::npos) {
    Error("The syntax of the command is incorrect.");
    errorlevel_ = 1;
    return false;
  }
  const std::string source = WithoutTrailingSlash(FullPath(args.paths[0]));
  const std::string to = FolderOf(source) + args.paths[1];
  if (!MoveFileA(source.c_str(), to.c_str())) {
    DWORD error = GetLastError();
    Error(error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS
              ? "A duplicate file name exists, or the file cannot be found."
              : "The system cannot find the file specified.");
    errorlevel_ = 1;
    return false;
  }
  return true;
}

}  // namespace cmd
