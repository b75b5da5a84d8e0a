// The uninstaller's application object: its state (the uninstall script, the variables, the
// uninstall log, the single-instance mutex, the command-line settings), the start-up with its
// checks and the windowless engine run, and the work done at exit.
#pragma once

#include <optional>
#include <vector>

#include "app/base_app.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/named_mutex.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"
#include "engine/logs/uninstall_log.h"

class wxFrame;

inline constexpr const char kInstanceMutexName[] =
    "{50340165-E10A-43f1-8D04-62A5A078CD4A-InstallGui}";
inline constexpr const char kProgramVersion[] = "10.5.0";
inline constexpr const char kScriptFileName[] = "uninstall.isf";

class UninstallApp : public BaseApp {
 public:
  UninstallApp();
  ~UninstallApp() override;

  bool OnInit() override;
  int OnExit() override;
  bool ExitApp(bool prompt) override;
  bool QueryExit() override;

  // Always true.
  bool ParseCommandLine();
  void ReadDriversIni();
  void AddPrintersAndDrivers();
  void AddComponentTree(std::vector<CStdString>& entries, bool topLevel);
  // Writes the script when it has no file name yet, then runs the engine on it.
  void RunEngine(const CStdString& popup, const CStdString& gauge, const CStdString& status,
                 const CStdString& stepGauge, bool wait, bool threaded);

  // The arguments to read instead of the toolkit's (the first is the program path): tests.
  void SetArguments(std::vector<CStdString> arguments) { arguments_ = std::move(arguments); }

  IniFile& GetUninstallScript() { return uninstallScript; }
  StringMap& GetVariables() { return *variableMap; }
  UninstallLog& GetLog() { return uninstallLog; }
  bool GetRebootFlag() const { return rebootFlag; }
  std::vector<CStdString>& GetExitPrograms() { return exitPrograms; }
  const CStdString& GetLanguage() const { return language; }
  const CStdString& GetGuiBaseName() const { return guiBaseName; }
  const CStdString& GetCommandLineVariables() const { return commandLineVariables; }
  bool IsScriptMode() const { return scriptMode; }
  bool AllowsMultipleInstances() const { return allowMultipleInstances; }
  bool IsExiting() const { return exiting; }

 private:
  std::vector<CStdString> Arguments() const;

  IniFile uninstallScript{false};
  bool rebootFlag = false;
  std::vector<CStdString> exitPrograms;
  StringMap* variableMap = nullptr;
  UninstallLog uninstallLog{UninstallLog::kNotLoaded};
  Mutex instanceMutex{kInstanceMutexName};
  CStdString language;
  CStdString guiBaseName = "uninstall";
  CStdString commandLineVariables;
  bool scriptMode = false;
  bool exiting = false;
  wxFrame* mainFrame = nullptr;
  bool allowMultipleInstances = false;

  std::optional<std::vector<CStdString>> arguments_;
};
