// Modules inside the platform: how a DLL (an ELF shared object) publishes its ordinal table and
// its DllMain, how the platform's own "system DLLs" are registered by name, and how a test takes
// a module or an entry point away.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "windef.h"

// ---- What a module publishes -------------------------------------------------------------
//
// A DLL lists its exports in one table, the extern "C" symbol QVX_EXPORT_TABLE_SYMBOL:
//
//   QVX_MODULE_EXPORTS(QVX_EXPORT(1, Open), QVX_EXPORT(2, Close),
//                      QVX_EXPORT_NAMED(3, "Open@4", Open), QVX_EXPORT_NONAME(10, Secret));
//
// GetProcAddress by name looks in the table first, then at the module's own extern "C"
// symbols (so that a DLL without a table still exports its C functions by name); by ordinal
// (MAKEINTRESOURCE(n)) it looks in the table only. The entry point is the module's own
// extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID), called with
// DLL_PROCESS_ATTACH after the load and DLL_PROCESS_DETACH before the unload; a FALSE from
// the attach fails LoadLibrary with ERROR_DLL_INIT_FAILED.
extern "C" {
typedef struct QvxExport {
  std::uint16_t ordinal;  // 1..65535; 0 for an entry exported by name only
  std::uint16_t reserved[3];
  const char* name;  // null for an entry exported by ordinal only
  const void* address;
} QvxExport;
static_assert(sizeof(QvxExport) == 24);

typedef struct QvxExportTable {
  std::uint32_t size;  // sizeof(QvxExportTable), so that the layout can grow
  std::uint32_t count;
  const QvxExport* entries;
} QvxExportTable;
static_assert(sizeof(QvxExportTable) == 16);
}

#define QVX_EXPORT_TABLE_SYMBOL qvx_module_exports
#define QVX_EXPORT_TABLE_NAME "qvx_module_exports"

#define QVX_EXPORT(ordinal, function)                          \
  QvxExport {                                                  \
    static_cast<std::uint16_t>(ordinal), {0, 0, 0}, #function, \
        reinterpret_cast<const void*>(&function)               \
  }
#define QVX_EXPORT_NAMED(ordinal, name, function)                                                  \
  QvxExport {                                                                                      \
    static_cast<std::uint16_t>(ordinal), {0, 0, 0}, name, reinterpret_cast<const void*>(&function) \
  }
#define QVX_EXPORT_NONAME(ordinal, function)                 \
  QvxExport {                                                \
    static_cast<std::uint16_t>(ordinal), {0, 0, 0}, nullptr, \
        reinterpret_cast<const void*>(&function)             \
  }

#define QVX_MODULE_EXPORTS(...)                                         \
  static const QvxExport qvx_module_export_entries[] = {__VA_ARGS__};   \
  extern "C" __attribute__((visibility("default")))                     \
  const QvxExportTable QVX_EXPORT_TABLE_SYMBOL = {                      \
      sizeof(QvxExportTable),                                           \
      static_cast<std::uint32_t>(sizeof(qvx_module_export_entries) /    \
                                 sizeof(qvx_module_export_entries[0])), \
      qvx_module_export_entries}

namespace platform::modules {

// ---- The platform's own system DLLs --------------------------------------------------------
//
// "kernel32.dll", "advapi32.dll", "shell32.dll" ... exist only inside the platform: a table of
// exported names and addresses per module. LoadLibrary and GetModuleHandle of the name (any
// case, ".dll" assumed when there is no extension, with or without the system folder in front)
// give the module; GetProcAddress finds its entries. The top-level library registers every
// system DLL with its list (platform/internal/system_exports.h) when the table is first used;
// a test may add one of its own.

struct BuiltinExport {
  const char* name;
  const void* address;
  WORD ordinal = 0;  // 0: the next free one
};

// Adds `exports` to the system DLL `module` (created when new). An entry of a name already
// there replaces it. Names and addresses must last as long as the process (string literals,
// functions).
void RegisterBuiltin(std::string_view module, const std::vector<BuiltinExport>& exports);
// Runs `registrar`, which adds modules with RegisterBuiltin, when a built-in module is first
// looked up or added rather than now: a program that loads no DLL never builds the lists.
void RegisterBuiltinsOnFirstUse(void (*registrar)());

// The entry of a function under its own name: RegisterBuiltin("x.dll", {QVX_BUILTIN(F)}).
#define QVX_BUILTIN(function)                             \
  ::platform::modules::BuiltinExport {                    \
#function, reinterpret_cast < const void*>(&function) \
  }

// ---- Taking modules and entry points away (tests) ------------------------------------------
//
// A hidden module is not found by LoadLibrary or GetModuleHandle (ERROR_MOD_NOT_FOUND); a
// hidden entry point is not found by GetProcAddress (ERROR_PROC_NOT_FOUND). Names compare
// without case; they apply to system DLLs and DLL files alike. A machine reset shows
// everything again.
void HideModule(std::string_view module);
void HideEntry(std::string_view module, std::string_view entry);
void HideOrdinal(std::string_view module, WORD ordinal);
void ShowAll();

// ---- The program and its modules -----------------------------------------------------------

// The program's Windows path, GetModuleFileName(NULL): the override a test set, else
// $WINPROGRAM (what CreateProcess passes to a child), else the executable's own path when it
// lies inside the machine, else "C:\Program Files\<name>\<name>.exe" for an executable <name>
// elsewhere on the host (a test program, the demo started by hand).
std::string ProgramPath();
// The folder that holds the program ("C:\Program Files\T").
std::string ProgramFolder();
// Overrides ProgramPath until the next machine reset; nullopt removes the override.
void SetProgramPath(const std::optional<std::string>& windows_path);

struct ModuleInfo {
  HMODULE handle = nullptr;
  std::string windows_path;         // GetModuleFileName's answer
  std::filesystem::path host_path;  // empty for a system DLL
  bool builtin = false;             // a system DLL of the platform
  bool datafile = false;            // loaded with LOAD_LIBRARY_AS_DATAFILE: no code
  bool program = false;             // the executable itself
  bool resources_only = false;      // a DLL without code, read as data (`data`)
  void* dl_handle = nullptr;        // dlopen's handle for a code module
  const void* data = nullptr;       // a data file's or resource DLL's bytes (read-only)
  std::size_t data_size = 0;
  DWORD references = 0;
  // A new number for every load: a module unloaded and loaded again may get the same handle
  // and dlopen handle, but never the same number, unless it is the same unchanged copy of a
  // resource DLL taken back.
  std::uint64_t load = 0;
};

// What a module handle stands for; nullopt for one that is not loaded.
std::optional<ModuleInfo> Find(HMODULE module);
// The loaded module whose code or data holds `address` (the program for its own code).
HMODULE FromAddress(const void* address);
// Every loaded DLL file and data file, in the order they were loaded.
std::vector<ModuleInfo> Loaded();

}  // namespace platform::modules
