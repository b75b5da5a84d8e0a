// The outside uninstall engine "engine.dll": one loaded reference per object, its exports
// looked up at each call, and one run's parameters with the call sequence on this thread.
#pragma once

#include <windows.h>

#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"

inline constexpr const char kEngineDllName[] = "engine.dll";

class InstallEngine {
 public:
  explicit InstallEngine(const PathObject& path);
  ~InstallEngine();
  InstallEngine(const InstallEngine&) = delete;
  InstallEngine& operator=(const InstallEngine&) = delete;

  bool IsLoaded() const { return module_ != nullptr; }

  void SetupGuiIpc();
  void SetLanguage(const CStdString& language);
  void SetTestMode(unsigned char mode);
  // False when the export is missing.
  bool DoUninstall(const CStdString& script, const CStdString& variables, const CStdString& log);
  bool GetRebootAlert();
  bool ValidateScript(const CStdString& script);

 private:
  void loadTheDll(const PathObject& path);
  FARPROC ourGetProcAddress(const char* name);

  HMODULE module_ = nullptr;
};

// The parameters of one engine run.
struct EngineRequest {
  PathObject scriptPath;
  PathObject enginePath;
  CStdString language;
  CStdString variables;
};

// SetupGuiIpc, SetLanguage, SetTestMode(1), DoUninstall and GetRebootAlert on this thread;
// the reboot answer goes to `rebootFlag` (false without the engine). DoUninstall's answer.
bool RunUninstallEngine(const EngineRequest& request, bool& rebootFlag);
