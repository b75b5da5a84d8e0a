// LoadLibrary and its companions. A DLL file is an ELF shared object that carries its Windows
// name; it is found by the Windows search order over the machine's folders (XP SP2 with safe
// search), opened with dlopen once per file, and counted: the last FreeLibrary runs its detach
// and closes it. The platform's own system DLLs come from module_builtin.cpp.
//
// Two locks, in this order:
//   the load lock    one LoadLibrary or FreeLibrary at a time, held while the dynamic loader
//                    runs a module's constructors and destructors and while its DllMain runs
//                    (which may load and free more on the same thread: recursive). Only
//                    LoadLibrary(Ex) and FreeLibrary take it, with no lock of the platform
//                    held, so every lock a DllMain or a constructor takes comes after it.
//   the loader lock  the list of modules and their counts; innermost: held only to read or
//                    change the list, never while anything is called (the dynamic loader, a
//                    DllMain, the machine, paths, the code page: names are folded before).
// Any layer may ask the list (FindResourceA, GetModuleHandle, GetProcAddress) whatever it
// holds, so a thread that looks up a resource never waits for a DllMain on another thread.
//
// A DLL of resources only (no code, no constructors, no imports: a settings or resource DLL)
// is not given to the dynamic loader: its file is copied into memory of its own, whose start is
// its handle. After its last FreeLibrary the copy is kept for a while, as Windows keeps a
// file's image section, so that a program that loads and frees it around every lookup neither
// reads nor parses it each time; it is off the list meanwhile (GetModuleHandle does not find
// it), and a new LoadLibrary takes it back only while the file is unchanged.
// A module whose DllMain is running is seen only by the thread that runs it, as Windows'
// loader lock would keep the others waiting until it is loaded or gone.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "libloaderapi.h"
#include "module_internal.h"
#include "platform/environment.h"
#include "platform/internal/resource_image.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/modules.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace platform::modules {
namespace {

namespace fs = std::filesystem;

using DllMainFunction = BOOL (*)(HINSTANCE, DWORD, LPVOID);

std::uint64_t NextLoad() {
  static std::atomic<std::uint64_t> loads{0};
  return ++loads;
}

// Names as the loader compares them, folded without the loader lock held.
std::string NameKey(std::string_view file_name) {
  return UpperAnsi(file_name);
}
std::string PathKey(std::string_view windows_path) {
  return FoldName(AnsiToUtf8(windows_path));
}

// The file a copy came from, as it was when it was read.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& st) {
  return FileIdentity{
      st.st_dev, st.st_ino, st.st_size,
      static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::optional<FileIdentity> IdentityOf(const fs::path& host) {
  struct stat st {};
  if (stat(host.c_str(), &st) != 0) return std::nullopt;
  return IdentityOf(st);
}

struct Module {
  HMODULE handle = nullptr;
  std::string windows_path;
  std::string path_key;   // PathKey(windows_path)
  std::string file_name;  // NameKey of the last component, for lookups by name
  fs::path host_path;
  bool datafile = false;
  void* dl = nullptr;
  void* map = nullptr;  // a data file's bytes
  std::size_t map_size = 0;
  std::size_t data_size = 0;
  DWORD references = 0;
  bool pinned = false;           // GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_PIN): never unloaded
  std::uint64_t generation = 0;  // the machine it was loaded from
  std::uint64_t load = NextLoad();  // a new number for every load, reloads included
  const QvxExportTable* table = nullptr;
  DllMainFunction main = nullptr;
  bool resources_only = false;  // a copy of the file in `map`, with no code
  FileIdentity identity;        // of the file the copy was made from
  // The thread that runs its DllMain's attach, or that unloads it: the only one that sees it
  // meanwhile.
  std::thread::id in_main;
};

// A DLL of resources only, released by every holder, its copy kept.
struct Retained {
  fs::path host_path;
  FileIdentity identity;
  void* map = nullptr;
  std::size_t map_size = 0;
  std::size_t data_size = 0;
  std::uint64_t load = 0;
};
constexpr std::size_t kRetainedMost = 16;

struct State {
  std::recursive_mutex load;  // the load lock
  std::mutex mutex;           // the loader lock
  std::list<std::unique_ptr<Module>> modules;
  std::list<Retained> retained;  // oldest first; only under the load lock
  std::uint64_t generation = 0;
};

// Whether the calling thread sees `m`: always, but while its DllMain runs, only that thread.
bool Seen(const Module& m) {
  return m.in_main == std::thread::id() || m.in_main == std::this_thread::get_id();
}

State& S() {
  static State* state = [] {
    auto* s = new State;
    // Modules stay loaded across a machine reset (their code may still run), but names are
    // looked up again on the new machine.
    OnMachineReset([] {
      State& s = S();
      std::lock_guard lock(s.mutex);
      ++s.generation;
    });
    return s;
  }();
  return *state;
}

// ---- The program's own image -------------------------------------------------------------

const void* ImageBase(const dl_phdr_info* info) {
  ElfW(Addr) lowest = ~static_cast<ElfW(Addr)>(0);
  for (int i = 0; i < info->dlpi_phnum; ++i)
    if (info->dlpi_phdr[i].p_type == PT_LOAD) lowest = std::min(lowest, info->dlpi_phdr[i].p_vaddr);
  if (lowest == ~static_cast<ElfW(Addr)>(0)) lowest = 0;
  long page = sysconf(_SC_PAGESIZE);
  return reinterpret_cast<const void*>((info->dlpi_addr + lowest) &
                                       ~static_cast<ElfW(Addr)>(page - 1));
}

HMODULE ProgramHandle() {
  static HMODULE handle = [] {
    const void* base = nullptr;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
          *static_cast<const void**>(data) = ImageBase(info);
          return 1;  // the first object is the program
        },
        &base);
    return reinterpret_cast<HMODULE>(const_cast<void*>(base));
  }();
  return handle;
}

// Where the shared object behind a dlopen handle starts in memory; its HMODULE, as on Windows.
const void* LoadedBase(void* dl) {
  link_map* map = nullptr;
  if (dlinfo(dl, RTLD_DI_LINKMAP, &map) != 0 || !map) return nullptr;
  Dl_info info{};
  if (map->l_ld && dladdr(map->l_ld, &info) && info.dli_fbase) return info.dli_fbase;
  return reinterpret_cast<const void*>(map->l_addr);
}

// A symbol of this module only, not of the libraries it pulled in.
void* OwnSymbol(void* dl, HMODULE base, const char* name) {
  dlerror();
  void* address = dlsym(dl, name);
  if (!address) return nullptr;
  Dl_info info{};
  if (!dladdr(address, &info) || info.dli_fbase != reinterpret_cast<void*>(base)) return nullptr;
  return address;
}

// ---- Finding the file --------------------------------------------------------------------

bool IsAbsolute(std::string_view path) {
  return (path.size() >= 2 && path[1] == ':') || (!path.empty() && paths::IsSeparator(path[0]));
}

bool HasFolder(std::string_view name) {
  return name.find_first_of("\\/:") != std::string_view::npos;
}

std::string Join(const std::string& folder, std::string_view file) {
  if (!folder.empty() && paths::IsSeparator(folder.back())) return folder + std::string(file);
  return folder + "\\" + std::string(file);
}

std::string FolderOf(const std::string& full) {
  size_t slash = full.find_last_of('\\');
  if (slash == std::string::npos) return "";
  return slash == 2 ? full.substr(0, 3) : full.substr(0, slash);
}

// The Windows path of `name` with ".dll" added to a last component without an extension.
std::string WithExtension(std::string_view name) {
  size_t slash = name.find_last_of("\\/");
  std::string_view folder = slash == std::string_view::npos ? "" : name.substr(0, slash + 1);
  return std::string(folder) + detail::ModuleFileName(name);
}

std::vector<std::string> SearchFolders() {
  const MachineInfo& m = Machine();
  std::vector<std::string> folders = {ProgramFolder(), m.SystemDir(), m.WindowsDir() + "\\system",
                                      m.WindowsDir(), paths::CurrentDirectory()};
  std::string path = environment::Get("Path").value_or("");
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(';', start);
    if (end == std::string::npos) end = path.size();
    std::string entry = path.substr(start, end - start);
    entry.erase(std::remove(entry.begin(), entry.end(), '"'), entry.end());
    while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\t')) entry.pop_back();
    size_t first = entry.find_first_not_of(" \t");
    if (first != std::string::npos && !entry.empty())
      folders.push_back(environment::Expand(entry.substr(first)));
    start = end + 1;
  }
  return folders;
}

bool IsFile(const std::string& path, paths::Resolved* out) {
  return paths::Resolve(path, out) == 0 && out->exists && !out->is_directory;
}

// A full path in the system folder names a system DLL as the bare name does.
bool InSystemFolder(const std::string& full) {
  return EqualNoCaseAnsi(FolderOf(full), Machine().SystemDir());
}

// ---- Loaded modules ----------------------------------------------------------------------

// The lookups below run with the loader lock held.
Module* ByHandleLocked(State& s, HMODULE handle) {
  for (auto& m : s.modules)
    if (m->handle == handle && Seen(*m)) return m.get();
  return nullptr;
}

Module* ByNameLocked(State& s, const std::string& name_key) {
  for (auto& m : s.modules)
    if (!m->datafile && m->generation == s.generation && m->file_name == name_key && Seen(*m))
      return m.get();
  return nullptr;
}

Module* ByPathLocked(State& s, const std::string& path_key, bool datafile) {
  for (auto& m : s.modules)
    if (m->generation == s.generation && (!m->datafile || datafile) && m->path_key == path_key &&
        Seen(*m))
      return m.get();
  return nullptr;
}

// Another reference to a module of that path already loaded, or null.
HMODULE ReferenceByPath(State& s, const std::string& path_key, bool datafile) {
  std::lock_guard lock(s.mutex);
  Module* m = ByPathLocked(s, path_key, datafile);
  if (!m) return nullptr;
  ++m->references;
  return m->handle;
}

// Takes the module off the list, then closes it (its destructors may call anything).
void Unload(State& s, Module* m) {
  std::unique_ptr<Module> doomed;
  {
    std::lock_guard lock(s.mutex);
    auto it = std::find_if(s.modules.begin(), s.modules.end(),
                           [&](const std::unique_ptr<Module>& p) { return p.get() == m; });
    if (it == s.modules.end()) return;
    doomed = std::move(*it);
    s.modules.erase(it);
  }
  if (doomed->resources_only) {
    s.retained.push_back(Retained{doomed->host_path, doomed->identity, doomed->map,
                                  doomed->map_size, doomed->data_size, doomed->load});
    if (s.retained.size() > kRetainedMost) {
      munmap(s.retained.front().map, s.retained.front().map_size);
      s.retained.pop_front();
    }
    return;
  }
  if (doomed->dl) dlclose(doomed->dl);
  if (doomed->map) munmap(doomed->map, doomed->map_size);
}

// Whether the bytes of an ELF shared object hold resources only: the only symbol it defines
// for others is its resource image, it needs no other library, and it has no constructors or
// destructors beyond the C runtime's one of each. What it cannot tell (no section headers)
// counts as code.
bool HasResourcesOnly(const unsigned char* file, std::size_t size) {
  ElfW(Ehdr) eh;
  if (size < sizeof eh) return false;
  std::memcpy(&eh, file, sizeof eh);
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_type != ET_DYN || eh.e_shentsize != sizeof(ElfW(Shdr)) || eh.e_shoff > size ||
      eh.e_shnum > (size - eh.e_shoff) / sizeof(ElfW(Shdr)))
    return false;
  auto header = [&](std::size_t i) {
    ElfW(Shdr) sh;
    std::memcpy(&sh, file + eh.e_shoff + i * sizeof sh, sizeof sh);
    return sh;
  };
  auto inside = [&](const ElfW(Shdr) & sh) {
    return sh.sh_type == SHT_NOBITS || (sh.sh_offset <= size && sh.sh_size <= size - sh.sh_offset);
  };
  bool symbols_seen = false, resources_seen = false;
  for (std::size_t i = 0; i < eh.e_shnum; ++i) {
    const ElfW(Shdr) sh = header(i);
    if (!inside(sh)) return false;
    if ((sh.sh_type == SHT_INIT_ARRAY || sh.sh_type == SHT_FINI_ARRAY ||
         sh.sh_type == SHT_PREINIT_ARRAY) &&
        sh.sh_size > sizeof(void*))
      return false;
    if (sh.sh_type == SHT_DYNAMIC) {
      for (std::size_t k = 0; k < sh.sh_size / sizeof(ElfW(Dyn)); ++k) {
        ElfW(Dyn) d;
        std::memcpy(&d, file + sh.sh_offset + k * sizeof d, sizeof d);
        if (d.d_tag == DT_NEEDED) return false;
      }
    }
    if (sh.sh_type != SHT_DYNSYM) continue;
    if (sh.sh_link >= eh.e_shnum || sh.sh_entsize != sizeof(ElfW(Sym))) return false;
    const ElfW(Shdr) names = header(sh.sh_link);
    if (!inside(names) || names.sh_type == SHT_NOBITS) return false;
    symbols_seen = true;
    for (std::size_t k = 0; k < sh.sh_size / sizeof(ElfW(Sym)); ++k) {
      ElfW(Sym) sym;
      std::memcpy(&sym, file + sh.sh_offset + k * sizeof sym, sizeof sym);
      if (sym.st_shndx == SHN_UNDEF) continue;
      const int type = ELF64_ST_TYPE(sym.st_info);
      if (type == STT_SECTION || type == STT_FILE) continue;
      if (sym.st_name >= names.sh_size) return false;
      const char* name = reinterpret_cast<const char*>(file + names.sh_offset + sym.st_name);
      const std::size_t room = names.sh_size - sym.st_name;
      if (strnlen(name, room) == room || std::strcmp(name, QVX_RESOURCE_SYMBOL_NAME) != 0)
        return false;
      resources_seen = true;
    }
  }
  return symbols_seen && resources_seen;
}

// The copy kept of a DLL of resources only, while its file is as it was when it was read;
// a copy of a file changed since is dropped. Null when none is kept.
std::unique_ptr<Module> TakeRetained(State& s, const fs::path& host) {
  for (auto it = s.retained.begin(); it != s.retained.end(); ++it) {
    if (it->host_path != host) continue;
    std::unique_ptr<Module> m;
    if (IdentityOf(host) == it->identity) {
      m = std::make_unique<Module>();
      // The very bytes of that load: what was read of them still holds.
      m->map = it->map;
      m->map_size = it->map_size;
      m->data_size = it->data_size;
      m->load = it->load;
      m->identity = it->identity;
      m->handle = reinterpret_cast<HMODULE>(m->map);
      m->host_path = host;
      m->resources_only = true;
      m->references = 1;
    } else {
      munmap(it->map, it->map_size);
    }
    s.retained.erase(it);
    return m;
  }
  return nullptr;
}

// A new copy of a DLL of resources only. Null for a file that holds code (the dynamic
// loader's), or that cannot be read.
std::unique_ptr<Module> LoadResourcesOnly(const paths::Resolved& file) {
  struct stat st {};
  int fd = open(file.host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  if (fstat(fd, &st) != 0 || st.st_size <= 0) {
    close(fd);
    return nullptr;
  }
  const std::size_t size = static_cast<std::size_t>(st.st_size);
  void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (view == MAP_FAILED) return nullptr;
  void* copy = MAP_FAILED;
  if (HasResourcesOnly(static_cast<const unsigned char*>(view), size)) {
    copy = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (copy != MAP_FAILED) {
      std::memcpy(copy, view, size);
      mprotect(copy, size, PROT_READ);
    }
  }
  munmap(view, size);
  if (copy == MAP_FAILED) return nullptr;
  auto m = std::make_unique<Module>();
  m->map = copy;
  m->map_size = size;
  m->data_size = size;
  m->identity = IdentityOf(st);
  m->handle = reinterpret_cast<HMODULE>(m->map);
  m->host_path = file.host;
  m->resources_only = true;
  m->references = 1;
  return m;
}

BOOL CallMain(Module* m, DWORD reason) {
  return m->main(reinterpret_cast<HINSTANCE>(m->handle), reason, nullptr);
}

// Checks the start of the file: an ELF shared object, or 193.
DWORD CheckSharedObject(const fs::path& host) {
  int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_MOD_NOT_FOUND;
  unsigned char header[20] = {};
  ssize_t got = read(fd, header, sizeof header);
  close(fd);
  if (got < static_cast<ssize_t>(sizeof header)) return ERROR_BAD_EXE_FORMAT;
  if (std::memcmp(header,
                  "\x7f"
                  "ELF",
                  4) != 0)
    return ERROR_BAD_EXE_FORMAT;
  unsigned type = header[16] | (header[17] << 8);  // e_type, little-endian on our hosts
  return type == 3 /* ET_DYN */ ? 0 : ERROR_BAD_EXE_FORMAT;
}

HMODULE LoadDataFile(State& s, const paths::Resolved& file) {
  const std::string path_key = PathKey(file.full);
  if (HMODULE loaded = ReferenceByPath(s, path_key, true)) return loaded;
  int fd = open(file.host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetLastError(errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  struct stat st {};
  fstat(fd, &st);
  auto m = std::make_unique<Module>();
  m->data_size = static_cast<std::size_t>(st.st_size);
  // An empty file still gets a page of its own, so that its handle is unique.
  m->map_size = m->data_size ? m->data_size : 1;
  void* map = m->data_size
                  ? mmap(nullptr, m->map_size, PROT_READ, MAP_PRIVATE, fd, 0)
                  : mmap(nullptr, m->map_size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  close(fd);
  if (map == MAP_FAILED) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  m->map = map;
  // As on Windows, a data file's handle is its mapping with the low bit set.
  m->handle = reinterpret_cast<HMODULE>(reinterpret_cast<std::uintptr_t>(map) | 1);
  m->windows_path = file.full;
  m->path_key = path_key;
  m->file_name = NameKey(detail::ModuleFileName(file.full));
  m->host_path = file.host;
  m->datafile = true;
  m->references = 1;
  HMODULE handle = m->handle;
  std::lock_guard lock(s.mutex);
  m->generation = s.generation;
  s.modules.push_back(std::move(m));
  return handle;
}

HMODULE LoadCode(State& s, const paths::Resolved& file, DWORD flags) {
  const std::string path_key = PathKey(file.full);
  if (HMODULE loaded = ReferenceByPath(s, path_key, false)) return loaded;
  std::unique_ptr<Module> kept = TakeRetained(s, file.host);
  if (!kept) {
    if (DWORD error = CheckSharedObject(file.host)) {
      SetLastError(error);
      return nullptr;
    }
  }
  if (std::unique_ptr<Module> m = kept ? std::move(kept) : LoadResourcesOnly(file)) {
    m->windows_path = file.full;
    m->path_key = path_key;
    m->file_name = NameKey(detail::ModuleFileName(file.full));
    HMODULE handle = m->handle;
    std::lock_guard lock(s.mutex);
    m->generation = s.generation;
    s.modules.push_back(std::move(m));
    return handle;
  }
  void* dl = dlopen(file.host.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!dl) {
    const char* why = dlerror();
    std::string text = why ? why : "";
    if (text.find("undefined symbol") != std::string::npos)
      SetLastError(ERROR_PROC_NOT_FOUND);
    else if (text.find("cannot open shared object file") != std::string::npos)
      SetLastError(ERROR_MOD_NOT_FOUND);  // a library it needs is missing
    else
      SetLastError(ERROR_BAD_EXE_FORMAT);
    return nullptr;
  }
  HMODULE base = reinterpret_cast<HMODULE>(const_cast<void*>(LoadedBase(dl)));
  if (!base) base = reinterpret_cast<HMODULE>(dl);
  // The same file under another name (a link) is the module already loaded.
  bool same = false;
  {
    std::lock_guard lock(s.mutex);
    if (Module* loaded = ByHandleLocked(s, base)) {
      ++loaded->references;
      same = true;
    }
  }
  if (same) {
    dlclose(dl);
    return base;
  }
  auto m = std::make_unique<Module>();
  m->handle = base;
  m->windows_path = file.full;
  m->path_key = path_key;
  m->file_name = NameKey(detail::ModuleFileName(file.full));
  m->host_path = file.host;
  m->dl = dl;
  m->references = 1;
  m->table = static_cast<const QvxExportTable*>(OwnSymbol(dl, base, QVX_EXPORT_TABLE_NAME));
  if (m->table && m->table->size < sizeof(QvxExportTable)) m->table = nullptr;
  if (!(flags & DONT_RESOLVE_DLL_REFERENCES))
    m->main = reinterpret_cast<DllMainFunction>(OwnSymbol(dl, base, "DllMain"));
  Module* loaded = m.get();
  // Seen by this thread only until its attach is done; a failed one never shows it to others.
  if (m->main) m->in_main = std::this_thread::get_id();
  {
    std::lock_guard lock(s.mutex);
    m->generation = s.generation;
    s.modules.push_back(std::move(m));
  }
  if (!loaded->main) return base;
  if (!CallMain(loaded, DLL_PROCESS_ATTACH)) {
    CallMain(loaded, DLL_PROCESS_DETACH);
    Unload(s, loaded);
    SetLastError(ERROR_DLL_INIT_FAILED);
    return nullptr;
  }
  std::lock_guard lock(s.mutex);
  loaded->in_main = std::thread::id();
  return base;
}

HMODULE Load(LPCSTR name, DWORD flags) {
  if (!name || !*name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  State& s = S();
  std::lock_guard load(s.load);
  const bool datafile = flags & (LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_DATAFILE_EXCLUSIVE |
                                 LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  const std::string file_name = detail::ModuleFileName(name);
  if (file_name.empty()) {
    SetLastError(ERROR_INVALID_NAME);
    return nullptr;
  }
  if (detail::IsModuleHidden(file_name)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  const std::string wanted = WithExtension(name);
  std::vector<std::string> candidates;
  if (!HasFolder(name)) {
    // A module of that name already loaded is used wherever it came from; then the system DLLs.
    const std::string name_key = NameKey(file_name);
    {
      std::lock_guard lock(s.mutex);
      if (Module* m = ByNameLocked(s, name_key)) {
        ++m->references;
        return m->handle;
      }
    }
    if (HMODULE builtin = detail::FindBuiltin(file_name)) return builtin;
    for (const std::string& folder : SearchFolders()) candidates.push_back(Join(folder, wanted));
  } else if (IsAbsolute(name)) {
    std::string full;
    if (DWORD error = paths::FullPath(wanted, &full)) {
      SetLastError(error == ERROR_INVALID_NAME ? ERROR_INVALID_NAME : ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    if (InSystemFolder(full))
      if (HMODULE builtin = detail::FindBuiltin(file_name)) return builtin;
    candidates.push_back(full);
  } else {
    for (const std::string& folder : SearchFolders()) candidates.push_back(Join(folder, wanted));
  }
  for (const std::string& candidate : candidates) {
    paths::Resolved file;
    if (!IsFile(candidate, &file)) continue;
    return datafile ? LoadDataFile(s, file) : LoadCode(s, file, flags);
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

ModuleInfo InfoOf(const Module& m) {
  ModuleInfo info;
  info.handle = m.handle;
  info.windows_path = m.windows_path;
  info.host_path = m.host_path;
  info.datafile = m.datafile;
  info.dl_handle = m.dl;
  info.resources_only = m.resources_only;
  info.data = (m.datafile || m.resources_only) && m.data_size ? m.map : nullptr;
  info.data_size = m.data_size;
  info.references = m.references;
  info.load = m.load;
  return info;
}

std::string BuiltinPath(const std::string& name) {
  return Machine().SystemDir() + "\\" + name;
}

// GetModuleFileName's copy: truncated to the buffer with its terminator and
// ERROR_INSUFFICIENT_BUFFER, as from Vista on (XP left a truncated name unterminated).
DWORD CopyOut(const std::string& text, LPSTR buffer, DWORD size) {
  if (!buffer || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (text.size() < size) {
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return static_cast<DWORD>(text.size());
  }
  std::memcpy(buffer, text.data(), size - 1);
  buffer[size - 1] = '\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}

}  // namespace

std::optional<ModuleInfo> Find(HMODULE module) {
  if (!module || module == ProgramHandle()) {
    ModuleInfo info;
    info.handle = ProgramHandle();
    info.windows_path = ProgramPath();
    std::error_code ec;
    info.host_path = fs::read_symlink("/proc/self/exe", ec);
    info.program = true;
    info.references = 1;
    return info;
  }
  std::string builtin = detail::BuiltinName(module);
  if (!builtin.empty()) {
    ModuleInfo info;
    info.handle = module;
    info.windows_path = BuiltinPath(builtin);
    info.builtin = true;
    info.references = 1;
    return info;
  }
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (Module* m = ByHandleLocked(s, module)) return InfoOf(*m);
  return std::nullopt;
}

HMODULE FromAddress(const void* address) {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    for (auto& m : s.modules) {
      auto* begin = static_cast<const char*>(m->map);
      if ((m->datafile || m->resources_only) && Seen(*m) && address >= begin &&
          address < begin + m->map_size)
        return m->handle;
    }
  }
  Dl_info info{};
  if (!address || !dladdr(address, &info) || !info.dli_fbase) return nullptr;
  HMODULE base = reinterpret_cast<HMODULE>(info.dli_fbase);
  if (base == ProgramHandle()) return base;
  std::lock_guard lock(s.mutex);
  return ByHandleLocked(s, base) ? base : nullptr;
}

std::vector<ModuleInfo> Loaded() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  std::vector<ModuleInfo> out;
  for (auto& m : s.modules)
    if (Seen(*m)) out.push_back(InfoOf(*m));
  return out;
}

}  // namespace platform::modules

using namespace platform::modules;

extern "C" HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName) {
  if (platform::TakeFault("LoadLibraryA")) return nullptr;
  return Load(lpLibFileName, 0);
}

extern "C" HMODULE WINAPI LoadLibraryExA(LPCSTR lpLibFileName, HANDLE hFile, DWORD dwFlags) {
  if (platform::TakeFault("LoadLibraryExA")) return nullptr;
  if (hFile) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return Load(lpLibFileName, dwFlags);
}

extern "C" FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  if (platform::TakeFault("GetProcAddress")) return nullptr;
  if (!lpProcName || (IS_INTRESOURCE(lpProcName) && detail::OrdinalOf(lpProcName) == 0)) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  if (!hModule || hModule == ProgramHandle()) {
    // The program's own extern "C" symbols (those it exports to the dynamic table).
    void* self = IS_INTRESOURCE(lpProcName) ? nullptr : dlsym(RTLD_DEFAULT, lpProcName);
    Dl_info info{};
    if (self && dladdr(self, &info) && info.dli_fbase == reinterpret_cast<void*>(ProgramHandle()))
      return reinterpret_cast<FARPROC>(self);
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  if (!detail::BuiltinName(hModule).empty())
    return reinterpret_cast<FARPROC>(const_cast<void*>(detail::BuiltinEntry(hModule, lpProcName)));
  State& s = S();
  const void* address = nullptr;
  const char* name = nullptr;
  WORD ordinal = 0;
  void* dl = nullptr;
  std::string file_name;
  {
    std::lock_guard lock(s.mutex);
    Module* m = ByHandleLocked(s, hModule);
    if (!m) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    if (m->table) {
      for (std::uint32_t i = 0; i < m->table->count; ++i) {
        const QvxExport& e = m->table->entries[i];
        bool match = IS_INTRESOURCE(lpProcName) ? e.ordinal == detail::OrdinalOf(lpProcName)
                                                : e.name && std::strcmp(e.name, lpProcName) == 0;
        if (match) {
          address = e.address;
          name = e.name;
          ordinal = e.ordinal;
          break;
        }
      }
    }
    dl = m->dl;
    file_name = m->file_name;
  }
  // The dynamic loader's look-ups take its own lock, which it holds while a module's
  // constructors run: not under the loader lock.
  if (!address && dl && !IS_INTRESOURCE(lpProcName)) {
    address = OwnSymbol(dl, hModule, lpProcName);
    name = lpProcName;
  }
  if (address && detail::IsEntryHidden(file_name, name, ordinal)) address = nullptr;
  if (!address) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(const_cast<void*>(address));
}

extern "C" BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
  if (platform::TakeFault("FreeLibrary")) return FALSE;
  if (!hLibModule) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (hLibModule == ProgramHandle() || !detail::BuiltinName(hLibModule).empty()) return TRUE;
  State& s = S();
  std::lock_guard load(s.load);
  Module* m = nullptr;
  {
    std::lock_guard lock(s.mutex);
    m = ByHandleLocked(s, hLibModule);
    if (!m) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return FALSE;
    }
    if (m->references > 0) --m->references;
    if (m->references != 0 || m->pinned) return TRUE;
    // From here on only this thread sees the module: no other takes a new reference to it.
    m->in_main = std::this_thread::get_id();
  }
  if (m->main) CallMain(m, DLL_PROCESS_DETACH);
  Unload(s, m);
  return TRUE;
}

namespace {

// GetModuleHandleEx's change to a loaded DLL's count, made while the list is locked.
void Claim(Module& m, DWORD flags) {
  if (flags & GET_MODULE_HANDLE_EX_FLAG_PIN)
    m.pinned = true;
  else if (!(flags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT))
    ++m.references;
}

// The module of a name, as GetModuleHandle finds it; `flags` as GetModuleHandleEx's.
HMODULE FindLoaded(LPCSTR lpModuleName,
                   DWORD flags = GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) {
  const std::string file_name = detail::ModuleFileName(lpModuleName);
  if (file_name.empty() || detail::IsModuleHidden(file_name)) return nullptr;
  State& s = S();
  auto listed = [&](auto find) -> HMODULE {
    std::lock_guard lock(s.mutex);
    Module* m = find();
    if (!m) return nullptr;
    Claim(*m, flags);
    return m->handle;
  };
  if (!HasFolder(lpModuleName)) {
    const std::string name_key = NameKey(file_name);
    if (HMODULE m = listed([&] { return ByNameLocked(s, name_key); })) return m;
    if (HMODULE builtin = detail::FindBuiltin(file_name)) return builtin;
    if (platform::EqualNoCaseAnsi(detail::ModuleFileName(ProgramPath()), file_name))
      return ProgramHandle();
    return nullptr;
  }
  std::string full;
  if (platform::paths::FullPath(WithExtension(lpModuleName), &full) != 0) return nullptr;
  const std::string path_key = PathKey(full);
  if (HMODULE m = listed([&] { return ByPathLocked(s, path_key, false); })) return m;
  if (InSystemFolder(full))
    if (HMODULE builtin = detail::FindBuiltin(file_name)) return builtin;
  if (platform::EqualNoCaseAnsi(full, ProgramPath())) return ProgramHandle();
  return nullptr;
}

}  // namespace

extern "C" HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
  if (platform::TakeFault("GetModuleHandleA")) return nullptr;
  if (!lpModuleName) return ProgramHandle();
  HMODULE found = FindLoaded(lpModuleName);
  if (!found) SetLastError(ERROR_MOD_NOT_FOUND);
  return found;
}

extern "C" BOOL WINAPI GetModuleHandleExA(DWORD dwFlags, LPCSTR lpModuleName, HMODULE* phModule) {
  if (platform::TakeFault("GetModuleHandleExA")) return FALSE;
  if (!phModule) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *phModule = nullptr;
  HMODULE found = nullptr;
  if (dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) {
    found = FromAddress(lpModuleName);
    if (found && found != ProgramHandle()) {
      State& s = S();
      std::lock_guard lock(s.mutex);
      // A module freed since the address was looked up is gone.
      Module* m = ByHandleLocked(s, found);
      if (m)
        Claim(*m, dwFlags);
      else
        found = nullptr;
    }
  } else {
    found = lpModuleName ? FindLoaded(lpModuleName, dwFlags) : ProgramHandle();
  }
  if (!found) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  *phModule = found;
  return TRUE;
}

extern "C" DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  if (platform::TakeFault("GetModuleFileNameA")) return 0;
  std::optional<ModuleInfo> info = Find(hModule);
  if (!info) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  return CopyOut(info->windows_path, lpFilename, nSize);
}

extern "C" BOOL WINAPI DisableThreadLibraryCalls(HMODULE hLibModule) {
  if (platform::TakeFault("DisableThreadLibraryCalls")) return FALSE;
  // Thread attach and detach are never sent, so there is nothing to turn off.
  std::optional<ModuleInfo> info = hLibModule ? Find(hLibModule) : std::nullopt;
  if (!info || info->datafile) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
