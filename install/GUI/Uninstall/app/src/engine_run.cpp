// The engine run: the script file, then the engine on this thread, or on a thread of its own
// with the channel, the progress popup or the wait.
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>

#include "app/control_directory.h"
#include "app/engine_thread.h"
#include "app/install_engine.h"
#include "app/ipc_gui.h"
#include "app/uninstall_app.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/system_path.h"

void UninstallApp::RunEngine(const CStdString& popup, const CStdString& gauge,
                             const CStdString& status, const CStdString& stepGauge, bool wait,
                             bool threaded) {
  const bool showsProgress = !popup.empty() || !gauge.empty() || !status.empty();
  PathObject enginePath = GetSystemPath(SystemPath::kProgramDir);
  enginePath.SetFileName(kEngineDllName);
  if (uninstallScript.GetFileName().empty()) {
    PathObject script = GetSystemPath(SystemPath::kTempDir);
    script.SetFileName(kScriptFileName);
    uninstallScript.SetFileName(script.GetFullPath());
    uninstallScript.SetValue("Version", "ScriptVersion", kProgramVersion);
    uninstallScript.Write();
  }
  InstallEngine engine(enginePath);
  auto request = std::make_unique<EngineRequest>(EngineRequest{
      PathObject(uninstallScript.GetFileName()), enginePath, language, commandLineVariables});
  GetDebugLog() << "Calling engine with script : " << uninstallScript.GetFileName() << std::endl;
  GetDebugLog() << "Output log file: " << GetDebugLog().GetFileName() << std::endl;
  if (threaded && showsProgress) {
    StartEngineThread(std::move(request), popup, gauge, status, stepGauge, wait);
    return;
  }
  bool reboot = false;
  RunUninstallEngine(*request, reboot);
  rebootFlag = reboot;
}

void UninstallApp::StartEngineThread(std::unique_ptr<EngineRequest> request,
                                     const CStdString& popup, const CStdString& gauge,
                                     const CStdString& status, const CStdString& stepGauge,
                                     bool wait) {
  // One channel for the application: a later run gives it its own control names.
  if (ipc) {
    ipc->SetControlNames(gauge, status, stepGauge);
  } else {
    ipc = new IpcGui(*this, gauge, status, stepGauge);
    if (!ipc->Initialize(IpcHandler::kServer))
      GetDebugLog() << "UninstallApp::RunEngine: no progress channel." << std::endl;
  }
  JoinEngineThreads(false);
  wxDialog* window = !popup.empty() && !wait ? CreatePopup(popup) : nullptr;
  auto ended = std::make_shared<bool>(false);
  // Joinable also when the run does not wait, so that the exit can join it.
  auto* thread = new EngineThread(*this, std::move(request), gauge, true, ended);
  if (thread->Run() != wxTHREAD_NO_ERROR) {
    delete thread;
    if (window) window->Destroy();
    return;
  }
  if (wait) {
    // The listener hands its requests to this thread, so it keeps serving while it waits.
    ServeUntil(ended);
    thread->Wait();
    delete thread;
    return;
  }
  engineThreads_.emplace_back(thread, ended);
  if (window) {
    window->ShowModal();
    window->Destroy();
  }
}

void UninstallApp::JoinEngineThreads(bool all) {
  for (auto it = engineThreads_.begin(); it != engineThreads_.end();) {
    if (!all && !*it->second) {
      ++it;
      continue;
    }
    it->first->Wait();
    delete it->first;
    it = engineThreads_.erase(it);
  }
}

void UninstallApp::ServeUntil(const std::shared_ptr<bool>& ended) {
  wxGUIEventLoop loop;
  wxEventLoopActivator activate(&loop);
  while (!*ended) {
    // The engine thread's end wakes the loop; the timeout only bounds a lost wake-up.
    loop.DispatchTimeout(100);
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
  }
}

void UninstallApp::EngineFinished(const CStdString& progressGauge, bool reboot,
                                  std::shared_ptr<bool> ended) {
  CallAfter([this, progressGauge, reboot, ended] {
    rebootFlag = reboot;
    wxGauge* gauge = wxDynamicCast(ControlDirectory::Get().WindowFromName(progressGauge), wxGauge);
    wxWindow* content = gauge ? gauge->GetParent() : nullptr;
    wxDialog* popup = content ? wxDynamicCast(content->GetParent(), wxDialog) : nullptr;
    if (popup && popup->IsModal()) {
      popup->EndModal(kAnswerOk);
      if (wxWindow* parent = popup->GetParent()) parent->Refresh(true);
    }
    *ended = true;
  });
  // The window message that wakes the GUI thread's loop.
  wxWakeUpIdle();
}

void UninstallApp::StopChannel() {
  if (ipc) ipc->Release();
  JoinEngineThreads(true);
  if (ipc) ipc->Shutdown();
  CloseEngineMessageBoxes();
}

void UninstallApp::AddExitProgram(const CStdString& program) {
  std::lock_guard<std::mutex> lock(exitProgramsMutex_);
  exitPrograms.push_back(program);
}

wxDialog* UninstallApp::CreatePopup(const CStdString&) {
  return nullptr;
}
