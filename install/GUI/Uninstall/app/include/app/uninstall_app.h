// The uninstaller's application object: its state (the uninstall script, the variables, the
// uninstall log, the single-instance mutex, the command-line settings), the start-up with its
// checks and the windowless engine run, and the work done at exit.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "app/base_app.h"
#include "app/uninstall_script.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/named_mutex.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"
#include "engine/logs/uninstall_log.h"

struct EngineRequest;
class EngineThread;
class IpcGui;
class ScriptApplication;
class ScriptHost;
struct ControlTemplate;
class wxDialog;
class wxFrame;
class wxPoint;
class wxSize;
class wxWindow;

inline constexpr const char kInstanceMutexName[] =
    "{50340165-E10A-43f1-8D04-62A5A078CD4A-InstallGui}";
inline constexpr const char kProgramVersion[] = "10.5.0";
inline constexpr const char kScriptFileName[] = "uninstall.isf";

class wxIcon;
// The icon group "\"IDI_ICON1\"" of the program's resources; an empty icon without it.
wxIcon ProgramIcon();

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

  // Engine thread: the run is over; the GUI thread takes its reboot answer, ends the progress
  // popup when `progressGauge` is a gauge of one, and `ended` becomes true there.
  void EngineFinished(const CStdString& progressGauge, bool reboot, std::shared_ptr<bool> ended);
  // GUI thread: the listener stops (a waiting request is acknowledged without effect) and the
  // engine threads are joined, so windows and directory may go.
  void StopChannel();
  // Listener's request of type 5, applied on the GUI thread.
  void AddExitProgram(const CStdString& program);

  // The GUI description "<guiBaseName>.xml" of the configuration folder.
  bool buildTemplates();
  // The frame of control "MAIN" of window "ROOT", shown centred unless the application is
  // exiting; false when there is none.
  bool CreateMainFrame();

  // What the windows give the application; none without them. The progress popup of a
  // threaded run: a modal window built from the template of that name, the top window its
  // parent.
  virtual wxDialog* CreatePopup(const CStdString& name);
  // The main frame, not yet shown.
  virtual wxFrame* MakeMainFrame(const ControlTemplate& main, const CStdString& title,
                                 const wxPoint& position, const wxSize& size, long style);
  // The script engine's views of the application and of the window side.
  virtual ScriptApplication* GetScriptApplication();
  virtual ScriptHost* GetScriptHost();

  // The arguments to read instead of the toolkit's (the first is the program path): tests.
  void SetArguments(std::vector<CStdString> arguments) { arguments_ = std::move(arguments); }

  IniFile& GetUninstallScript() { return uninstallScript; }
  StringMap& GetVariables() { return *variableMap; }
  UninstallLog& GetLog() { return uninstallLog; }
  bool GetRebootFlag() const { return rebootFlag != 0; }
  unsigned char* GetRebootIndication() { return &rebootFlag; }
  UninstallScript& GetScriptExtension() { return scriptExtension; }
  IpcGui* GetIpc() const { return ipc; }
  std::vector<CStdString>& GetExitPrograms() { return exitPrograms; }
  const CStdString& GetLanguage() const { return language; }
  const CStdString& GetGuiBaseName() const { return guiBaseName; }
  const CStdString& GetCommandLineVariables() const { return commandLineVariables; }
  bool IsScriptMode() const { return scriptMode; }
  bool AllowsMultipleInstances() const { return allowMultipleInstances; }
  bool IsExiting() const { return exiting; }

 private:
  std::vector<CStdString> Arguments() const;
  // Joins the threads whose end the GUI thread has taken; every thread with `all`.
  void JoinEngineThreads(bool all);
  void StartEngineThread(std::unique_ptr<EngineRequest> request, const CStdString& popup,
                         const CStdString& gauge, const CStdString& status,
                         const CStdString& stepGauge, bool wait);
  // GUI thread: dispatches the toolkit's events until `ended` is set.
  void ServeUntil(const std::shared_ptr<bool>& ended);

  IniFile uninstallScript{false};
  // Written on the GUI thread only (an engine thread hands its answer over), read by the script.
  unsigned char rebootFlag = 0;
  std::vector<CStdString> exitPrograms;
  StringMap* variableMap = nullptr;
  UninstallLog uninstallLog{UninstallLog::kNotLoaded};
  // The channel of the first threaded run, kept until the application ends.
  IpcGui* ipc = nullptr;
  Mutex instanceMutex{kInstanceMutexName};
  CStdString language;
  CStdString guiBaseName = "uninstall";
  CStdString commandLineVariables;
  bool scriptMode = false;
  bool exiting = false;
  UninstallScript scriptExtension{*this};
  wxFrame* mainFrame = nullptr;
  bool allowMultipleInstances = false;

  std::mutex exitProgramsMutex_;
  // The engine threads of runs that did not wait, joined once over: each with the flag its
  // end sets on the GUI thread. GUI thread only.
  std::vector<std::pair<EngineThread*, std::shared_ptr<bool>>> engineThreads_;

  std::optional<std::vector<CStdString>> arguments_;
};
