// Stand-in for the uninstall engine "engine.dll": SetupGuiIpc opens the uninstaller's channel
// (when one serves), SetLanguageA loads the language strings of Config\NLS, SetTestMode is only
// logged, DoUninstallA performs the script (engine_script.h) and logs to the file it is given,
// GetRebootAlert answers the engine's reboot flag, ValidateScriptA accepts an INI file whose
// [Version] ScriptVersion is "10.5.0".
#include <windows.h>

#include <vector>

#include "channel_transfer.h"
#include "engine/actions/gui_transfer.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/restart_handling.h"
#include "engine/foundation/system_path.h"
#include "engine/logs/uninstall_log.h"
#include "engine_channel/engine_channel_client.h"
#include "engine_script.h"

namespace {

constexpr const char kScriptVersion[] = "10.5.0";

// Every writer of the uninstall log ends it with a line break (in UTF-16 too). One that ends in
// the middle of a line was cut short, by a full disk or a copy broken off: a run on what is
// left would remove part of the product and forget the rest, with nothing to finish it.
bool UninstallLogCutShort(CStdString& path) {
  PathObject file = GetSystemPath(SystemPath::kSystemDir, true);
  file.SetFileName(kUninstallLogName);
  path = file.GetFullPath();
  HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const DWORD size = GetFileSize(handle, nullptr);
  char tail[2] = {'\n', '\0'};
  DWORD read = 0;
  bool cut = false;
  if (size != INVALID_FILE_SIZE && size > 0) {
    const LONG back = size >= 2 ? -2 : -1;
    if (SetFilePointer(handle, back, nullptr, FILE_END) != INVALID_SET_FILE_POINTER &&
        ReadFile(handle, tail, static_cast<DWORD>(-back), &read, nullptr) && read > 0) {
      const char last = tail[read - 1];
      cut = last != '\n' && !(read == 2 && last == '\0' && tail[0] == '\n');
    }
  }
  CloseHandle(handle);
  return cut;
}

engine_channel::ChannelClient& Channel() {
  static engine_channel::ChannelClient channel;
  return channel;
}

bool& Connected() {
  static bool connected = false;
  return connected;
}

int& TestMode() {
  static int mode = 0;
  return mode;
}

}  // namespace

// The log has no file until DoUninstallA names it: the set-up calls are logged there.
extern "C" void SetupGuiIpc() {
  Connected() = Channel().Open();
}

extern "C" void SetLanguageA(const char* language) {
  PathObject folder = ConfigFile("");
  folder.AppendDirectory("NLS");
  NlsFile::InitializeFromFiles(folder, language ? language : "");
}

extern "C" void SetTestMode(unsigned char mode) {
  TestMode() = mode;
}

extern "C" unsigned char DoUninstallA(const char* script_path, const char* variables,
                                      const char* log_path) {
  if (log_path) GetDebugLog().SetFileName(log_path);
  const CStdString path = script_path ? script_path : "";
  GetDebugLog() << "UninstallEngine: DoUninstall " << path << std::endl;
  GetDebugLog() << "UninstallEngine: test mode " << TestMode() << ", "
                << (Connected() ? "channel connected" : "no uninstaller serves the channel")
                << std::endl;
  if (variables && *variables)
    GetDebugLog() << "UninstallEngine: variables " << CStdString(variables) << std::endl;
  ProductIni::Read(ConfigFile(kProductIniName).GetFullPath());
  CStdString key;
  ProductIni::GetProductKey(key);
  CStdString logPath;
  if (UninstallLogCutShort(logPath)) {
    GetDebugLog() << "UninstallEngine: the uninstall log " << logPath
                  << " ends in the middle of a line: it was cut short, and nothing is removed."
                  << std::endl;
    return 0;
  }
  UninstallLog& log = GetUninstallLog();
  log.mProductId = key;
  log.Load(false, false);

  IniFile script(false);
  if (!script.Read(path)) {
    GetDebugLog() << "UninstallEngine: the script " << path << " cannot be read." << std::endl;
    return 0;
  }
  std::vector<Removal> plan;
  const bool planned = PlanScript(script, log, plan);
  // The actions report through the process-wide transfer: this run's channel, while it runs.
  ChannelTransfer channel(Channel(), Connected());
  bool done = false;
  {
    RunTransfer run(&channel);
    channel.SetRunTotal(RunWeight(plan, log));
    done = planned && PerformPlan(plan, log, &channel);
    channel.FinishRun();
  }
  log.Save();
  GetDebugLog() << "UninstallEngine: DoUninstall " << (done ? "succeeded" : "failed") << std::endl;
  return done ? 1 : 0;
}

extern "C" unsigned char GetRebootAlert() {
  return rebootRequired ? 1 : 0;
}

extern "C" unsigned char ValidateScriptA(const char* script_path) {
  if (!script_path) return 0;
  IniFile script(false);
  if (!script.Read(script_path)) return 0;
  return script.GetValue("Version", "ScriptVersion") == kScriptVersion ? 1 : 0;
}
