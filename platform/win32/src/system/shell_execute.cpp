// ShellExecute and ShellExecuteEx: a program runs directly; a document runs the command that
// HKEY_CLASSES_ROOT gives its type for the verb (.ext -> ProgID -> shell\<verb>\command, with %1
// the document's full path). The program starts as CreateProcess starts one (no command
// interpreter in between), and the start is recorded.
#include <cstring>

#include "platform/environment.h"
#include "platform/testing/faults.h"
#include "platform/text.h"
#include "process_internal.h"
#include "shellapi.h"

namespace {

namespace paths = platform::paths;
namespace process = platform::process;

constexpr INT_PTR kSuccess = 42;  // what Windows' ShellExecute returns when all went well

struct Outcome {
  DWORD error = 0;     // the Windows error, 0 on success
  INT_PTR result = 0;  // ShellExecute's result (> 32 on success)
  HANDLE process = nullptr;
};

// A registry value under HKEY_CLASSES_ROOT as text (REG_EXPAND_SZ expanded); nullopt when the
// key or the value is missing or is not text.
std::optional<std::string> ClassValue(const std::string& key, const char* value = nullptr) {
  HKEY hkey = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_QUERY_VALUE, &hkey) != ERROR_SUCCESS)
    return std::nullopt;
  DWORD type = 0, size = 0;
  std::optional<std::string> out;
  if (RegQueryValueExA(hkey, value, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    std::string data(size, '\0');
    if (RegQueryValueExA(hkey, value, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                         &size) == ERROR_SUCCESS) {
      data.resize(std::min<size_t>(size, data.size()));
      while (!data.empty() && data.back() == '\0') data.pop_back();
      out = type == REG_EXPAND_SZ ? platform::environment::Expand(data) : data;
    }
  }
  RegCloseKey(hkey);
  return out;
}

bool ClassKeyExists(const std::string& key) {
  HKEY hkey = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_QUERY_VALUE, &hkey) != ERROR_SUCCESS)
    return false;
  RegCloseKey(hkey);
  return true;
}

// The command of a class for a verb; a null verb takes the class's default verb, else "open".
std::optional<std::string> VerbCommand(const std::string& class_key, const char* verb) {
  std::string name = verb && *verb ? verb : "";
  if (name.empty()) {
    auto preferred = ClassValue(class_key + "\\shell");
    name = preferred && !preferred->empty() && ClassKeyExists(class_key + "\\shell\\" + *preferred)
               ? *preferred
               : "open";
  }
  return ClassValue(class_key + "\\shell\\" + name + "\\command");
}

// Puts the file and the parameters into an association's command: %1, %L and %0 are the file,
// %* the parameters, %% a percent sign; other references stand for nothing.
std::string Substitute(const std::string& command, const std::string& file,
                       const std::string& parameters) {
  std::string out;
  for (size_t i = 0; i < command.size(); ++i) {
    char c = command[i];
    if (c != '%' || i + 1 >= command.size()) {
      out += c;
      continue;
    }
    char next = command[++i];
    if (next == '1' || next == 'L' || next == 'l' || next == '0')
      out += file;
    else if (next == '*')
      out += parameters;
    else if (next == '%')
      out += '%';
    else if (!(next >= '2' && next <= '9'))
      out += std::string("%") + next;
  }
  return out;
}

bool IsExecutableExtension(const std::string& upper_ext) {
  for (const char* e : {".EXE", ".COM", ".BAT", ".CMD", ".PIF", ".SCR"})
    if (upper_ext == e) return true;
  return false;
}

std::string Extension(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return path.substr(dot);
}

bool IsUrl(const std::string& file, std::string* scheme) {
  size_t colon = file.find(':');
  if (colon == std::string::npos || colon < 2) return false;  // "C:" is a drive
  for (size_t i = 0; i < colon; ++i) {
    char c = file[i];
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'))
      return false;
  }
  *scheme = file.substr(0, colon);
  return true;
}

INT_PTR ResultOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      return SE_ERR_FNF;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
      return SE_ERR_PNF;
    case ERROR_ACCESS_DENIED:
      return SE_ERR_ACCESSDENIED;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return SE_ERR_OOM;
    case ERROR_BAD_EXE_FORMAT:
      return ERROR_BAD_FORMAT;
    case ERROR_NO_ASSOCIATION:
      return SE_ERR_NOASSOC;
    default:
      return SE_ERR_ACCESSDENIED;
  }
}

Outcome Fail(DWORD error) {
  return Outcome{error, ResultOf(error), nullptr};
}

// Finds the file: against the given folder, then the current one; a name without a folder
// also by the program search.
DWORD FindFile(const std::string& file, const char* directory, paths::Resolved* out) {
  bool has_folder = file.find_first_of("\\/:") != std::string::npos;
  bool absolute = (file.size() >= 2 && file[1] == ':') || paths::IsSeparator(file[0]);
  std::vector<std::string> tries;
  if (!absolute && directory && *directory) tries.push_back(std::string(directory) + "\\" + file);
  tries.push_back(file);
  bool parent_missing = false;
  for (const std::string& t : tries) {
    paths::Resolved r;
    if (paths::Resolve(t, &r) != 0) continue;
    if (r.exists) {
      *out = r;
      return 0;
    }
    parent_missing = parent_missing || !r.parent_exists;
  }
  if (!has_folder && process::SearchProgram(file, out)) return 0;
  return has_folder && parent_missing ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
}

Outcome Execute(const char* api, const char* verb, const char* file_arg, const char* parameters,
                const char* directory, int show, const char* class_name, bool keep_process) {
  if (!file_arg || !*file_arg) return Fail(ERROR_FILE_NOT_FOUND);
  const std::string file = file_arg;
  const std::string params = parameters ? parameters : "";
  process::StartRequest request;
  request.api = api;
  request.verb = verb ? verb : "";
  request.file = file;
  request.startup.cb = sizeof(STARTUPINFOA);
  request.startup.dwFlags = STARTF_USESHOWWINDOW;
  request.startup.wShowWindow = static_cast<WORD>(show);
  if (directory && *directory) {
    paths::Resolved dir;
    if (paths::Resolve(directory, &dir) != 0 || !dir.exists || !dir.is_directory)
      return Fail(ERROR_PATH_NOT_FOUND);
    request.directory = dir.full;
  }
  const bool open = !verb || !*verb || platform::EqualNoCaseAnsi(verb, "open");

  std::string command;
  std::string scheme;
  if (IsUrl(file, &scheme) && !class_name) {
    auto found = ClassKeyExists(scheme) ? VerbCommand(scheme, verb) : std::nullopt;
    if (!found) return Fail(ERROR_NO_ASSOCIATION);
    command = Substitute(*found, file, params);
  } else {
    paths::Resolved target;
    if (DWORD error = FindFile(file, directory, &target)) return Fail(error);
    std::string ext = platform::UpperAnsi(Extension(target.full));
    if (!class_name && open && !target.is_directory && IsExecutableExtension(ext)) {
      request.application = target.full;
      request.command_line = "\"" + target.full + "\"" + (params.empty() ? "" : " " + params);
    } else {
      std::vector<std::string> classes;
      if (class_name && *class_name) {
        classes.push_back(class_name);
      } else if (target.is_directory) {
        classes = {"Directory", "Folder"};
      } else if (!ext.empty()) {
        if (auto prog_id = ClassValue(ext); prog_id && !prog_id->empty())
          classes.push_back(*prog_id);
        classes.push_back(ext);
      }
      std::optional<std::string> found;
      for (const std::string& c : classes)
        if ((found = VerbCommand(c, verb))) break;
      if (!found || found->empty()) return Fail(ERROR_NO_ASSOCIATION);
      command = Substitute(*found, target.full, params);
    }
  }
  if (request.command_line.empty()) request.command_line = command;
  PROCESS_INFORMATION info{};
  if (DWORD error = process::Start(request, &info)) return Fail(error);
  CloseHandle(info.hThread);
  Outcome outcome{0, kSuccess, nullptr};
  if (keep_process)
    outcome.process = info.hProcess;
  else
    CloseHandle(info.hProcess);
  return outcome;
}

}  // namespace

extern "C" HINSTANCE WINAPI ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile,
                                          LPCSTR lpParameters, LPCSTR lpDirectory, INT nShowCmd) {
  if (platform::TakeFault("ShellExecuteA")) return reinterpret_cast<HINSTANCE>(SE_ERR_ACCESSDENIED);
  Outcome o = Execute("ShellExecuteA", lpOperation, lpFile, lpParameters, lpDirectory, nShowCmd,
                      nullptr, false);
  if (o.error) SetLastError(o.error);
  return reinterpret_cast<HINSTANCE>(o.result);
}

extern "C" BOOL WINAPI ShellExecuteExA(SHELLEXECUTEINFOA* pExecInfo) {
  if (platform::TakeFault("ShellExecuteExA")) return FALSE;
  if (!pExecInfo || pExecInfo->cbSize != sizeof(SHELLEXECUTEINFOA)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const bool by_class = (pExecInfo->fMask & SEE_MASK_CLASSKEY) == SEE_MASK_CLASSNAME;
  const bool keep = pExecInfo->fMask & SEE_MASK_NOCLOSEPROCESS;
  std::string file = pExecInfo->lpFile ? pExecInfo->lpFile : "";
  std::string parameters = pExecInfo->lpParameters ? pExecInfo->lpParameters : "";
  std::string directory = pExecInfo->lpDirectory ? pExecInfo->lpDirectory : "";
  if (pExecInfo->fMask & SEE_MASK_DOENVSUBST) {
    file = platform::environment::Expand(file);
    directory = platform::environment::Expand(directory);
  }
  pExecInfo->hProcess = nullptr;
  Outcome o = Execute("ShellExecuteExA", pExecInfo->lpVerb, file.c_str(),
                      pExecInfo->lpParameters ? parameters.c_str() : nullptr,
                      pExecInfo->lpDirectory ? directory.c_str() : nullptr, pExecInfo->nShow,
                      by_class ? pExecInfo->lpClass : nullptr, keep);
  pExecInfo->hInstApp = reinterpret_cast<HINSTANCE>(o.result);
  if (o.error) {
    SetLastError(o.error);
    return FALSE;
  }
  pExecInfo->hProcess = o.process;
  return TRUE;
}
