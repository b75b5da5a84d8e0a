// The window side of the engine channel. The listener thread hands each request to the GUI
// thread and waits there until it has taken effect, so the engine's Done follows the effect and
// requests take effect in order; no thread but the GUI thread touches a window or the control
// directory. One channel serves the whole application: each run gives it its control names.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

#include <wx/event.h>

#include "engine/foundation/ipc_handler.h"
#include "engine/foundation/std_string.h"

class UninstallApp;
class wxWindow;

// A control class that shows a status text its own way (a text window's page): true when it
// took the control. Asked before the toolkit's text control.
using StatusTextKind = std::function<bool(wxWindow*, const CStdString&)>;
void AddStatusTextKind(StatusTextKind kind);

class IpcGui final : public IpcHandler {
 public:
  IpcGui(UninstallApp& app, const CStdString& progressGauge, const CStdString& statusControl,
         const CStdString& stepGauge);
  ~IpcGui();

  bool IsBusy() override { return false; }
  // Listener thread: returns once the GUI thread applied the request, or once it began to stop
  // the channel (the request is then acknowledged without effect).
  void OnMessage(const IpcRequest& request) override;

  // GUI thread. The names of the run now starting.
  void SetControlNames(const CStdString& progressGauge, const CStdString& statusControl,
                       const CStdString& stepGauge);
  // GUI thread: releases every waiting request; later ones are acknowledged without effect
  // while the listener runs on.
  void Release();
  // GUI thread: Release, then the listener ends.
  void Shutdown();
  // GUI thread: one request's effect on the controls.
  void Apply(const IpcRequest& request);

  // Whether a request waits for the GUI thread.
  bool HasWaitingRequest();

  const CStdString& GetProgressGauge() const { return progressGauge_; }
  const CStdString& GetStepGauge() const { return stepGauge_; }
  const CStdString& GetStatusControl() const { return statusControl_; }

 private:
  bool Stopping();

  UninstallApp& app_;
  // Read and written on the GUI thread only.
  CStdString progressGauge_;
  CStdString stepGauge_;
  CStdString statusControl_;

  std::mutex mutex_;
  std::condition_variable applied_;
  bool stopping_ = false;
  unsigned long long queued_ = 0;   // requests handed to the GUI thread
  unsigned long long handled_ = 0;  // of those, applied (in order)
  // The GUI thread's queue; requests still queued when it goes are dropped with it.
  wxEvtHandler gui_;
};
