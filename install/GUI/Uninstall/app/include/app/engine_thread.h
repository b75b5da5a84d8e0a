// The threaded engine run: the thread that calls the engine, and the box that shows one of the
// engine's messages without making the engine wait for the user.
#pragma once

#include <memory>

#include <wx/thread.h>

#include "app/install_engine.h"
#include "engine/foundation/std_string.h"

class UninstallApp;

class EngineThread : public wxThread {
 public:
  // A detached thread deletes itself. `ended` becomes true on the GUI thread once it has taken the
  // run's end.
  EngineThread(UninstallApp& app, std::unique_ptr<EngineRequest> request,
               const CStdString& progressGauge, bool joinable, std::shared_ptr<bool> ended);
  ~EngineThread() override;

 protected:
  // The engine's calls, then the end of the run handed to the GUI thread.
  ExitCode Entry() override;

 private:
  UninstallApp& app_;
  std::unique_ptr<EngineRequest> request_;
  CStdString progressGauge_;
  std::shared_ptr<bool> ended_;
};

// The engine's boxes still open go with the channel.
void CloseEngineMessageBoxes();

// One message of the engine: a modeless box with an OK button and the information icon, made on
// the GUI thread (the toolkit belongs to it) and left open while the engine goes on; several may
// be open at once.
class MessageBoxThread {
 public:
  MessageBoxThread(const CStdString& title, const CStdString& message)
      : title_(title), message_(message) {}
  // GUI thread; returns at once.
  void Entry();

 private:
  CStdString title_;
  CStdString message_;
};
