// .reg files: import and export of REGEDIT4 files (ANSI, the machine's code page) and
// "Windows Registry Editor Version 5.00" files (UTF-16LE with a byte-order mark; either
// encoding is read). A file is parsed whole before anything is applied, so a malformed line
// imports nothing of its file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "winreg.h"

namespace platform::regfile {

enum class Format { kRegedit4, kVersion5 };

struct Value {
  int line = 0;
  std::string name;     // UTF-8; "" is the default value ("@")
  bool remove = false;  // "name"=-
  DWORD type = REG_NONE;
  std::string data;  // the bytes to store (string types in the machine's ANSI code page)
};

struct Key {
  int line = 0;
  std::string path;     // UTF-8, with the root's name as written: "HKEY_LOCAL_MACHINE\Software"
  bool remove = false;  // [-path]
  std::vector<Value> values;
};

struct File {
  Format format = Format::kVersion5;
  std::vector<Key> keys;
};

// Where a file went wrong: the line (1-based; 0 when not tied to a line) and what.
struct Problem {
  int line = 0;
  std::string message;
};

// Parses the bytes of a .reg file. False, and the first malformed line, when it is not one.
bool Parse(std::string_view bytes, File* file, Problem* problem);
// Applies a parsed file to the registry. Returns 0 or the Windows error of the first call that
// failed, with its line in `problem`.
DWORD Apply(const File& file, Problem* problem);
// Parse, then apply. A malformed file gives ERROR_INVALID_DATA and changes nothing.
DWORD Import(std::string_view bytes, Problem* problem);
DWORD ImportFile(const std::filesystem::path& host_file, Problem* problem);

// The text of a .reg file holding `key_path` ("HKLM\Software\X", any root name) and all below
// it. Returns 0 or the Windows error (ERROR_FILE_NOT_FOUND for a missing key).
DWORD Export(std::string_view key_path, Format format, std::string* bytes);
DWORD ExportFile(std::string_view key_path, const std::filesystem::path& host_file, Format format);

// The same for an open key, its block headed with `path` (a full key path with a root name).
DWORD ExportHandle(HKEY key, std::string_view path, Format format, std::string* bytes);
// Applies a parsed file below `target`: the file's first key stands for `target`, and every
// other key must lie below it. For saved keys (RegSaveKeyA's files).
DWORD ApplyBelow(const File& file, HKEY target, Problem* problem);

}  // namespace platform::regfile
