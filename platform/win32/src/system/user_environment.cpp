// CreateEnvironmentBlock and DestroyEnvironmentBlock of "UserEnv.dll": the environment a
// program of the token's user starts with, laid out in that user's profile folder.
#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "platform/environment.h"
#include "platform/testing/faults.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "token.h"
#include "userenv.h"

namespace {

struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) <
             std::tolower(static_cast<unsigned char>(y));
    });
  }
};
using Variables = std::map<std::string, std::string, NoCase>;

// What every program of the machine sees, whoever runs it.
void AddSystemVariables(const platform::MachineInfo& m, Variables& v) {
  const std::string sys = m.SystemDir();
  v["ALLUSERSPROFILE"] = m.AllUsersDir();
  v["CommonProgramFiles"] = m.ProgramFilesDir() + "\\Common Files";
  v["COMPUTERNAME"] = m.computer_name;
  v["ComSpec"] = sys + "\\cmd.exe";
  v["NUMBER_OF_PROCESSORS"] = std::to_string(m.processors);
  v["OS"] = "Windows_NT";
  v["Path"] = sys + ";" + m.WindowsDir() + ";" + sys + "\\Wbem";
  v["PATHEXT"] = ".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH";
  v["PROCESSOR_ARCHITECTURE"] = m.is64 ? "AMD64" : "x86";
  v["ProgramFiles"] = m.ProgramFilesDir();
  if (m.is64) {
    v["ProgramFiles(x86)"] = m.ProgramFilesX86Dir();
    v["CommonProgramFiles(x86)"] = m.ProgramFilesX86Dir() + "\\Common Files";
    v["ProgramW6432"] = m.ProgramFilesDir();
  }
  v["SystemDrive"] = "C:";
  v["SystemRoot"] = m.WindowsDir();
  v["TEMP"] = m.WindowsDir() + "\\TEMP";
  v["TMP"] = m.WindowsDir() + "\\TEMP";
  v["windir"] = m.WindowsDir();
}

void AddUserVariables(const platform::MachineInfo& m, const std::string& user, Variables& v) {
  const std::string profile = m.ProfilesDir() + "\\" + user;
  v["USERNAME"] = user;
  v["USERDOMAIN"] = m.computer_name;
  v["USERPROFILE"] = profile;
  v["HOMEDRIVE"] = "C:";
  v["HOMEPATH"] = profile.substr(2);
  if (m.IsVistaOrLater()) {
    v["APPDATA"] = profile + "\\AppData\\Roaming";
    v["LOCALAPPDATA"] = profile + "\\AppData\\Local";
    v["TEMP"] = v["TMP"] = profile + "\\AppData\\Local\\Temp";
  } else {
    v["APPDATA"] = profile + "\\Application Data";
    v["TEMP"] = v["TMP"] = profile + "\\Local Settings\\Temp";
  }
}

// The blocks handed out, so that DestroyEnvironmentBlock refuses anything else.
std::mutex g_mutex;
std::set<void*>& Blocks() {
  static std::set<void*>* blocks = new std::set<void*>;
  return *blocks;
}

}  // namespace

extern "C" BOOL WINAPI CreateEnvironmentBlock(LPVOID* lpEnvironment, HANDLE hToken, BOOL bInherit) {
  if (platform::TakeFault("CreateEnvironmentBlock")) return FALSE;
  if (!lpEnvironment) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpEnvironment = nullptr;
  const platform::MachineInfo& m = platform::Machine();
  if (!m.nt) {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return FALSE;
  }
  std::string user;
  if (hToken) {
    auto token = platform::tokens::TokenFromHandle(hToken, TOKEN_QUERY);
    if (!token) return FALSE;
    std::lock_guard lock(token->state()->mutex);
    user = token->state()->user.empty() ? m.user_name : token->state()->user;
  }
  Variables v;
  if (bInherit)
    for (auto& [name, value] : platform::environment::All()) v[name] = value;
  AddSystemVariables(m, v);
  if (!user.empty()) AddUserVariables(m, user, v);

  std::u16string block;
  for (const auto& [name, value] : v) {
    block += platform::Utf8ToUtf16(platform::AnsiToUtf8(name + "=" + value));
    block += u'\0';
  }
  block += u'\0';
  auto* out = new char16_t[block.size()];
  std::copy(block.begin(), block.end(), out);
  {
    std::lock_guard lock(g_mutex);
    Blocks().insert(out);
  }
  *lpEnvironment = out;
  return TRUE;
}

extern "C" BOOL WINAPI DestroyEnvironmentBlock(LPVOID lpEnvironment) {
  std::lock_guard lock(g_mutex);
  if (!lpEnvironment || !Blocks().erase(lpEnvironment)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  delete[] static_cast<char16_t*>(lpEnvironment);
  return TRUE;
}
