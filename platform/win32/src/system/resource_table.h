// Inside the module code: the resource image of a module (a loaded module's section in
// memory, a data file's or the program's section read from the file), and lookups in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "windows.h"
#include "winresource.h"

namespace platform::resources::detail {

struct Entry {
  std::uint32_t type_id = 0;
  std::string type_name;  // UTF-8, upper case; empty for a type by number
  std::uint32_t name_id = 0;
  std::string name;
  WORD language = 0;
  const BYTE* data = nullptr;
  DWORD size = 0;
};

struct Image {
  std::vector<BYTE> owned;  // the bytes, when they were read from a file
  std::vector<Entry> entries;
  // The entries by type and name (folded), each list in the image's order, and the types there
  // are: a settings DLL is asked for hundreds of its names per window, so lookups do not walk.
  std::unordered_map<std::string, std::vector<const Entry*>> by_name;
  std::unordered_set<std::string> types;
};

// The image in `bytes` (validated: no offset leaves it); null when it is malformed.
std::shared_ptr<const Image> ParseImage(const BYTE* bytes, size_t size, std::vector<BYTE> owned);
// The resource section of an ELF file's bytes, or nullopt.
std::optional<std::pair<size_t, size_t>> ElfSection(const BYTE* file, size_t size,
                                                    const char* name);
// The image of a file on the host (a module that is not loaded); null when it has none.
std::shared_ptr<const Image> ImageOfFile(const std::filesystem::path& host);
// The image of a loaded module (null: the program). Null with the Windows error when the
// handle is no module (ERROR_INVALID_HANDLE) or the module has no resources
// (ERROR_RESOURCE_DATA_NOT_FOUND). Images stay alive for the process, so entries do too.
std::shared_ptr<const Image> ImageOfModule(HMODULE module, DWORD* error);

// An entry by type, name (MAKEINTRESOURCE, "#n" or a string without case) and language
// (nullopt: the best one). Null with ERROR_RESOURCE_TYPE_NOT_FOUND, _NAME_NOT_FOUND or
// _LANG_NOT_FOUND.
const Entry* FindEntry(const Image& image, LPCSTR type, LPCSTR name, std::optional<WORD> language,
                       DWORD* error);
// The same for a module; sets the last error when nothing is found.
const Entry* FindInModule(HMODULE module, LPCSTR type, LPCSTR name,
                          std::optional<WORD> language = std::nullopt);

}  // namespace platform::resources::detail
