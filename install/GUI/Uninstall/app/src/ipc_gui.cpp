/*
 * Carries the engine's progress requests from the listener to the GUI thread. OnMessage queues a
 * request and blocks its caller until Apply has run or the channel is stopping. The counters and
 * the stop flag are shared between the threads under mutex_. Controls are looked up by name for
 * each request, so one that does not exist is passed over.
 */
#include "app/ipc_gui.h"

#include <algorithm>

#include <wx/gauge.h>
#include <wx/textctrl.h>

#include "app/control_directory.h"
#include "app/engine_thread.h"
#include "app/uninstall_app.h"
#include "engine/foundation/text_resolver.h"
#include "engine/toolkit/wx_string.h"

namespace {

wxGauge* GaugeNamed(const CStdString& name) {
  return wxDynamicCast(ControlDirectory::Get().WindowFromName(name), wxGauge);
}

// The toolkit refuses a position outside the range.
void Advance(wxGauge* gauge, int by) {
  if (!gauge) return;
  // The wide type keeps the sum from overflowing before it is limited: at 95 of 100, a step of 10
  // gives 105 and ends at 100.
  const long long position = static_cast<long long>(gauge->GetValue()) + by;
  gauge->SetValue(static_cast<int>(std::clamp<long long>(position, 0, gauge->GetRange())));
}

std::vector<StatusTextKind>& StatusKinds() {
  // Created on first use, so kinds can be registered during static initialization.
  static std::vector<StatusTextKind> kinds;
  return kinds;
}

}  // namespace

void AddStatusTextKind(StatusTextKind kind) {
  StatusKinds().push_back(std::move(kind));
}

IpcGui::IpcGui(UninstallApp& app, const CStdString& progressGauge, const CStdString& statusControl,
               const CStdString& stepGauge)
    : app_(app),
      progressGauge_(progressGauge),
      stepGauge_(stepGauge),
      statusControl_(statusControl) {}

IpcGui::~IpcGui() {
  Shutdown();
}

void IpcGui::SetControlNames(const CStdString& progressGauge, const CStdString& statusControl,
                             const CStdString& stepGauge) {
  // No lock is taken: Apply reads these names on the GUI thread, so they must be changed there
  // too.
  progressGauge_ = progressGauge;
  statusControl_ = statusControl;
  stepGauge_ = stepGauge;
}

bool IpcGui::Stopping() {
  std::lock_guard<std::mutex> lock(mutex_);
  return stopping_;
}

void IpcGui::OnMessage(const IpcRequest& request) {
  unsigned long long number;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    // With four requests queued before, this one is number 5 and waits until handled_ reaches 5.
    number = ++queued_;
  }
  // The request is copied, since a stop can let OnMessage return before this runs.
  gui_.CallAfter([this, request] {
    // A stop may have come since the queueing. The request is counted even then, so that handled_
    // catches up with queued_.
    if (!Stopping()) Apply(request);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++handled_;
    }
    applied_.notify_all();
  });
  std::unique_lock<std::mutex> lock(mutex_);
  applied_.wait(lock, [&] { return handled_ >= number || stopping_; });
}

bool IpcGui::HasWaitingRequest() {
  std::lock_guard<std::mutex> lock(mutex_);
  return handled_ < queued_;
}

void IpcGui::Release() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // StopChannel needs this before it joins the engine threads: the GUI thread, blocked in the
    // join, could not apply a request that is still being waited for.
    stopping_ = true;
  }
  applied_.notify_all();
}

void IpcGui::Shutdown() {
  // Frees a blocked OnMessage before the listener is stopped. Repeating it is harmless to the
  // flag, which stays set.
  Release();
  Stop();
}

void IpcGui::Apply(const IpcRequest& request) {
  switch (request.type) {
    case kIpcSetTotal:
      if (wxGauge* gauge = GaugeNamed(progressGauge_); gauge && request.value >= 0)
        gauge->SetRange(request.value);
      break;
    case kIpcNewStep:
      if (wxGauge* gauge = GaugeNamed(stepGauge_); gauge && request.value >= 0) {
        // Reset first, so that the old position cannot lie outside a smaller new range.
        gauge->SetValue(0);
        gauge->SetRange(request.value);
      }
      break;
    case kIpcProgress:
      Advance(GaugeNamed(progressGauge_), request.value);
      Advance(GaugeNamed(stepGauge_), request.value);
      break;
    case kIpcStatusText: {
      wxWindow* window = ControlDirectory::Get().WindowFromName(statusControl_);
      if (!window) break;
      const CStdString text = ResolveText(request.text);
      // The first kind that accepts the window ends the search; a plain text control is the
      // fallback.
      for (const StatusTextKind& kind : StatusKinds())
        if (kind(window, text)) return;
      if (auto* edit = wxDynamicCast(window, wxTextCtrl)) edit->SetValue(ToWxString(text));
      break;
    }
    case kIpcMessage: {
      // The title ends at the first line feed; the message keeps it.
      const int feed = request.text.Find('\n');
      // "Note\nDone" gives the title "Note" and the message "\nDone"; without a line feed the
      // title is empty.
      const CStdString title = feed >= 0 ? request.text.Left(feed) : CStdString();
      const CStdString message = feed >= 0 ? request.text.Mid(feed) : request.text;
      MessageBoxThread(title, message).Entry();
      break;
    }
    case kIpcRunAtExit:
      app_.AddExitProgram(request.text);
      break;
    default:
      break;
  }
}
