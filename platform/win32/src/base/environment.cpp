// The process's Windows environment and the kernel calls over it.
#include "platform/environment.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "processenv.h"

extern char** environ;

namespace platform::environment {
namespace {

// Ordered without case, as Windows sorts its environment block.
struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return FoldName(AnsiToUtf8(a)) < FoldName(AnsiToUtf8(b));
  }
};

using Variables = std::map<std::string, std::string, NoCase>;

constexpr const char kPrefix[] = "WINENV_";
// Present when the WINENV_ variables are the whole environment, not an overlay.
constexpr const char kComplete[] = "WINENV__COMPLETE";

struct State {
  std::mutex mutex;
  bool loaded = false;
  Variables variables;
};

State& S() {
  static State state;
  static std::once_flag hook;
  std::call_once(hook, [] {
    OnMachineReset([] {
      std::lock_guard lock(S().mutex);
      S().loaded = false;
      S().variables.clear();
    });
  });
  return state;
}

Variables MachineDefaults() {
  const MachineInfo& m = Machine();
  Variables v;
  v["windir"] = m.WindowsDir();
  v["TEMP"] = m.UserTempDir();
  v["TMP"] = m.UserTempDir();
  if (!m.nt) {
    v["PATH"] = m.WindowsDir() + ";" + m.WindowsDir() + "\\COMMAND";
    v["COMSPEC"] = m.WindowsDir() + "\\COMMAND.COM";
    v["winbootdir"] = m.WindowsDir();
    return v;
  }
  const std::string sys = m.SystemDir();
  v["SystemRoot"] = m.WindowsDir();
  v["SystemDrive"] = "C:";
  v["ComSpec"] = sys + "\\cmd.exe";
  v["Path"] = sys + ";" + m.WindowsDir() + ";" + sys + "\\Wbem";
  v["PATHEXT"] = ".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH";
  v["OS"] = "Windows_NT";
  v["PROCESSOR_ARCHITECTURE"] = m.is64 ? "AMD64" : "x86";
  v["NUMBER_OF_PROCESSORS"] = std::to_string(m.processors);
  v["COMPUTERNAME"] = m.computer_name;
  v["USERNAME"] = m.user_name;
  v["USERDOMAIN"] = m.computer_name;
  v["USERPROFILE"] = m.UserProfileDir();
  v["HOMEDRIVE"] = "C:";
  v["HOMEPATH"] = m.UserProfileDir().substr(2);
  v["ALLUSERSPROFILE"] = m.AllUsersDir();
  v["ProgramFiles"] = m.ProgramFilesDir();
  v["CommonProgramFiles"] = m.ProgramFilesDir() + "\\Common Files";
  if (m.is64) {
    v["ProgramFiles(x86)"] = m.ProgramFilesX86Dir();
    v["CommonProgramFiles(x86)"] = m.ProgramFilesX86Dir() + "\\Common Files";
    v["ProgramW6432"] = m.ProgramFilesDir();
  }
  if (m.IsVistaOrLater()) {
    v["APPDATA"] = m.UserProfileDir() + "\\AppData\\Roaming";
    v["LOCALAPPDATA"] = m.UserProfileDir() + "\\AppData\\Local";
    v["ProgramData"] = m.AllUsersDir();
    v["PUBLIC"] = m.ProfilesDir() + "\\Public";
  } else {
    v["APPDATA"] = m.UserProfileDir() + "\\Application Data";
  }
  return v;
}

Variables& Loaded(State& s) {
  if (s.loaded) return s.variables;
  s.loaded = true;
  bool complete = std::getenv(kComplete) != nullptr;
  s.variables = complete ? Variables{} : MachineDefaults();
  for (char** e = environ; e && *e; ++e) {
    std::string_view entry(*e);
    if (entry.rfind(kPrefix, 0) != 0 || entry.rfind(kComplete, 0) == 0) continue;
    size_t eq = entry.find('=');
    if (eq == std::string_view::npos || eq == std::strlen(kPrefix)) continue;
    s.variables[std::string(entry.substr(std::strlen(kPrefix), eq - std::strlen(kPrefix)))] =
        std::string(entry.substr(eq + 1));
  }
  return s.variables;
}

}  // namespace

std::optional<std::string> Get(const std::string& name) {
  State& s = S();
  Machine();  // the defaults need the machine; take it before our own lock
  std::lock_guard lock(s.mutex);
  Variables& v = Loaded(s);
  auto it = v.find(name);
  if (it == v.end()) return std::nullopt;
  return it->second;
}

void Set(const std::string& name, const std::optional<std::string>& value) {
  State& s = S();
  Machine();
  std::lock_guard lock(s.mutex);
  Variables& v = Loaded(s);
  if (value) {
    // Keep the first spelling of the name, as Windows does when a variable is replaced.
    auto it = v.find(name);
    if (it != v.end())
      it->second = *value;
    else
      v[name] = *value;
  } else {
    v.erase(name);
  }
}

std::vector<std::pair<std::string, std::string>> All() {
  State& s = S();
  Machine();
  std::lock_guard lock(s.mutex);
  Variables& v = Loaded(s);
  return {v.begin(), v.end()};
}

std::vector<std::pair<std::string, std::string>> ParseBlock(const char* block) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!block) return out;
  for (const char* p = block; *p; p += std::strlen(p) + 1) {
    std::string_view entry(p);
    // Names may start with '=' ("=C:=C:\x"): the separator is the first '=' after the start.
    size_t eq = entry.find('=', 1);
    if (eq == std::string_view::npos) continue;
    out.emplace_back(std::string(entry.substr(0, eq)), std::string(entry.substr(eq + 1)));
  }
  return out;
}

std::vector<std::string> ToChildVariables(
    const std::vector<std::pair<std::string, std::string>>& windows_env) {
  std::vector<std::string> out;
  out.push_back(std::string(kComplete) + "=1");
  for (const auto& [name, value] : windows_env) {
    if (name.empty() || name[0] == '=') continue;
    out.push_back(kPrefix + name + "=" + value);
  }
  return out;
}

std::string Expand(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('%', i);
    if (open == std::string::npos) {
      out += text.substr(i);
      break;
    }
    size_t close = text.find('%', open + 1);
    if (close == std::string::npos) {
      out += text.substr(i);
      break;
    }
    out += text.substr(i, open - i);
    std::string name = text.substr(open + 1, close - open - 1);
    std::optional<std::string> value = name.empty() ? std::nullopt : Get(name);
    if (value) {
      out += *value;
      i = close + 1;
    } else {
      // An unknown name stays as written; its closing '%' may open the next reference.
      out += text.substr(open, close - open);
      i = close;
    }
  }
  return out;
}

}  // namespace platform::environment

namespace env = platform::environment;

extern "C" {

DWORD WINAPI GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize) {
  if (platform::TakeFault("GetEnvironmentVariableA")) return 0;
  if (!lpName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::optional<std::string> value = env::Get(lpName);
  if (!value) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  if (!lpBuffer || nSize < value->size() + 1) return static_cast<DWORD>(value->size() + 1);
  std::memcpy(lpBuffer, value->c_str(), value->size() + 1);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(value->size());
}

BOOL WINAPI SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue) {
  if (platform::TakeFault("SetEnvironmentVariableA")) return FALSE;
  if (!lpName || !*lpName || std::strchr(lpName + 1, '=')) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!lpValue && !env::Get(lpName)) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return FALSE;
  }
  env::Set(lpName, lpValue ? std::optional<std::string>(lpValue) : std::nullopt);
  return TRUE;
}

DWORD WINAPI ExpandEnvironmentStringsA(LPCSTR lpSrc, LPSTR lpDst, DWORD nSize) {
  if (platform::TakeFault("ExpandEnvironmentStringsA")) return 0;
  if (!lpSrc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string expanded = env::Expand(lpSrc);
  DWORD needed = static_cast<DWORD>(expanded.size() + 1);
  if (lpDst && nSize >= needed) std::memcpy(lpDst, expanded.c_str(), needed);
  return needed;
}

LPSTR WINAPI GetEnvironmentStringsA() {
  std::string block;
  for (const auto& [name, value] : env::All()) {
    block += name + "=" + value;
    block += '\0';
  }
  block += '\0';
  if (block.size() == 1) block += '\0';
  auto* out = static_cast<char*>(std::malloc(block.size()));
  if (!out) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::memcpy(out, block.data(), block.size());
  return out;
}

BOOL WINAPI FreeEnvironmentStringsA(LPSTR penv) {
  std::free(penv);
  return TRUE;
}

}  // extern "C"
