// The platform's system DLLs: named tables of entry points that the layers register, and the
// names a test has taken away.
#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <set>
#include <tuple>
#include <unordered_map>

#include "module_internal.h"
#include "platform/machine.h"
#include "platform/modules.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "winbase.h"

namespace platform::modules {
namespace {

struct Builtin {
  std::string name;
  std::vector<BuiltinExport> exports;
  // Where each name is in `exports`, and the ordinal the next new name gets: a system DLL
  // registers a thousand names as the library loads, so each one costs one lookup.
  std::unordered_map<std::string_view, size_t> by_name;
  WORD next_ordinal = 1;
};

struct Hidden {
  std::string module;  // folded
  std::string entry;   // as written; empty for an ordinal
  WORD ordinal = 0;
  bool operator<(const Hidden& o) const {
    return std::tie(module, entry, ordinal) < std::tie(o.module, o.entry, o.ordinal);
  }
};

struct State {
  // The registrar still to run, and the lock that lets one thread run it while the others wait;
  // its own calls of RegisterBuiltin go straight in.
  std::atomic<void (*)()> registrar{nullptr};
  std::mutex registering;
  std::mutex mutex;
  std::deque<Builtin> builtins;  // a deque keeps addresses: a system DLL's handle is its entry
  std::set<std::string> hidden_modules;  // folded names
  std::set<Hidden> hidden_entries;
  bool hook = false;
};

State& S() {
  static State* state = new State;  // never destroyed: registrars and late callers reach it
  return *state;
}

thread_local bool t_registering = false;

// Every call that reads or adds to the list comes here first, before taking the list's lock.
void EnsureRegistered(State& s) {
  if (t_registering || !s.registrar.load(std::memory_order_acquire)) return;
  std::lock_guard once(s.registering);
  void (*registrar)() = s.registrar.exchange(nullptr);
  if (!registrar) return;
  struct Registering {
    Registering() { t_registering = true; }
    ~Registering() { t_registering = false; }
  } registering;
  registrar();
}

// Hidden names belong to one test: a machine reset shows everything again.
void EnsureResetHook(State& s) {
  if (s.hook) return;
  s.hook = true;
  OnMachineReset([] {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.hidden_modules.clear();
    s.hidden_entries.clear();
  });
}

// System DLL names are ASCII, so folding them needs no code page: registering them at the
// library's start-up then never reaches the machine before a test has named it.
std::string Fold(std::string_view name) {
  return UpperAscii(detail::ModuleFileName(name));
}

Builtin* FindLocked(State& s, std::string_view name) {
  std::string folded = Fold(name);
  for (Builtin& b : s.builtins)
    if (UpperAscii(b.name) == folded) return &b;
  return nullptr;
}

Builtin* FromHandleLocked(State& s, HMODULE module) {
  for (Builtin& b : s.builtins)
    if (reinterpret_cast<HMODULE>(&b) == module) return &b;
  return nullptr;
}

}  // namespace

void RegisterBuiltinsOnFirstUse(void (*registrar)()) {
  State& s = S();
  EnsureRegistered(s);  // one registered before runs first, as it would have
  s.registrar.store(registrar, std::memory_order_release);
}

void RegisterBuiltin(std::string_view module, const std::vector<BuiltinExport>& exports) {
  State& s = S();
  EnsureRegistered(s);
  std::lock_guard lock(s.mutex);
  Builtin* b = FindLocked(s, module);
  if (!b) {
    s.builtins.push_back(Builtin{detail::ModuleFileName(module), {}});
    b = &s.builtins.back();
  }
  for (BuiltinExport e : exports) {
    if (!e.name) continue;
    auto same = b->by_name.find(e.name);
    if (same != b->by_name.end()) {
      BuiltinExport& have = b->exports[same->second];
      if (!e.ordinal) e.ordinal = have.ordinal;
      have = e;
      b->next_ordinal = 1;  // a replaced ordinal may have been the highest
      for (const BuiltinExport& kept : b->exports)
        b->next_ordinal = std::max<WORD>(b->next_ordinal, kept.ordinal + 1);
      continue;
    }
    if (!e.ordinal) e.ordinal = b->next_ordinal;
    b->next_ordinal = std::max<WORD>(b->next_ordinal, e.ordinal + 1);
    b->by_name.emplace(e.name, b->exports.size());
    b->exports.push_back(e);
  }
}

void HideModule(std::string_view module) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  EnsureResetHook(s);
  s.hidden_modules.insert(Fold(module));
}

void HideEntry(std::string_view module, std::string_view entry) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  EnsureResetHook(s);
  s.hidden_entries.insert(Hidden{Fold(module), std::string(entry), 0});
}

void HideOrdinal(std::string_view module, WORD ordinal) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  EnsureResetHook(s);
  s.hidden_entries.insert(Hidden{Fold(module), "", ordinal});
}

void ShowAll() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.hidden_modules.clear();
  s.hidden_entries.clear();
}

namespace detail {

std::string ModuleFileName(std::string_view name) {
  size_t slash = name.find_last_of("\\/");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  std::string file(name);
  if (file.empty()) return file;
  if (file.back() == '.') {
    file.pop_back();  // "name." asks for a file without extension
    return file;
  }
  if (file.find('.') == std::string::npos) file += ".dll";
  return file;
}

HMODULE FindBuiltin(std::string_view name) {
  State& s = S();
  EnsureRegistered(s);
  std::lock_guard lock(s.mutex);
  if (s.hidden_modules.count(Fold(name))) return nullptr;
  Builtin* b = FindLocked(s, name);
  return b ? reinterpret_cast<HMODULE>(b) : nullptr;
}

std::string BuiltinName(HMODULE module) {
  State& s = S();
  EnsureRegistered(s);
  std::lock_guard lock(s.mutex);
  Builtin* b = FromHandleLocked(s, module);
  return b ? b->name : std::string();
}

const void* BuiltinEntry(HMODULE module, LPCSTR proc) {
  State& s = S();
  EnsureRegistered(s);
  const void* address = nullptr;
  std::string name;
  const char* entry_name = nullptr;
  WORD ordinal = 0;
  {
    std::lock_guard lock(s.mutex);
    Builtin* b = FromHandleLocked(s, module);
    if (b) {
      name = b->name;
      for (const BuiltinExport& e : b->exports) {
        bool match =
            IS_INTRESOURCE(proc) ? e.ordinal == OrdinalOf(proc) : std::string_view(e.name) == proc;
        if (match) {
          address = e.address;
          entry_name = e.name;
          ordinal = e.ordinal;
          break;
        }
      }
    }
  }
  if (address && IsEntryHidden(name, entry_name, ordinal)) address = nullptr;
  if (!address) SetLastError(ERROR_PROC_NOT_FOUND);
  return address;
}

bool IsModuleHidden(std::string_view name) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.hidden_modules.count(Fold(name)) != 0;
}

bool IsEntryHidden(std::string_view module_name, const char* name, WORD ordinal) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (s.hidden_entries.empty()) return false;
  std::string module = Fold(module_name);
  if (name && s.hidden_entries.count(Hidden{module, name, 0})) return true;
  return ordinal && s.hidden_entries.count(Hidden{module, "", ordinal});
}

}  // namespace detail
}  // namespace platform::modules
