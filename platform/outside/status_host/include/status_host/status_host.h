// The status-window host: what a printer's status program does with zarnpsw.dll. It loads the
// DLL by name with its five exports, hands it the scripted printer's records with every
// display call, answers the DLL's callbacks from what the script queued, runs its message loop
// with PSWFilterDllMsg first, and writes every call, result and callback to "psw_host.txt" in
// the machine root. Script steps run as every host's do (HostSteps).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "status/exports.h"
#include "status_host/host_script.h"
#include "status_host/host_steps.h"
#include "status_host/scripted_printer.h"

namespace status_host {

// The record file's name in the machine root.
inline constexpr const char* kHostRecord = "psw_host.txt";

class StatusHost : public HostSteps {
 public:
  StatusHost();
  ~StatusHost() override;
  StatusHost(const StatusHost&) = delete;
  StatusHost& operator=(const StatusHost&) = delete;

  // Loads "zarnpsw.dll" by name and finds its five exports; false, with the reason, when the
  // module or an export is missing (nothing stays loaded then).
  bool Load(std::string* why);
  bool Loaded() const { return module_ != nullptr; }

  // The exports, with the scripted printer's records; each call and result is recorded.
  int DisplayAlert(const std::vector<BYTE>& bytes);
  int DisplayOtherError(const std::vector<BYTE>& bytes);
  int QueryIsAlertDisplayed();
  int Terminate();
  BOOL FilterDllMsg(MSG* message);

  // Answers the DLL's callbacks take (QueueAnswer); the next CBQueryOtherError writes `bytes`
  // (with none queued it writes zeros: the printer is well; with no answer queued
  // CBCacheErrorExit answers 1, the condition is gone, the others 0).
  void QueueErrorBytes(std::vector<BYTE> bytes);

 protected:
  void RunHostStep(const ScriptStep& step) override;
  BOOL FilterMessage(MSG* message) override { return FilterDllMsg(message); }

 private:
  // Both display exports take the same arguments.
  int Display(const char* name, PSWDisplayAlertFn display, const std::vector<BYTE>& bytes);
  static int Callback(int code, int value, BYTE* data);
  int Answer(int code, int value, BYTE* data);

  HMODULE module_ = nullptr;
  HMODULE utilities_ = nullptr;
  PSWDisplayAlertFn display_alert_ = nullptr;
  PSWDisplayOtherErrorFn display_other_error_ = nullptr;
  PSWQueryIsAlertDisplayedFn query_ = nullptr;
  PSWTerminateFn terminate_ = nullptr;
  PSWFilterDllMsgFn filter_ = nullptr;
  std::deque<std::vector<BYTE>> error_bytes_;
  StatusHost* previous_ = nullptr;
};

// "80 02": bytes as the record writes them.
std::string HexText(const BYTE* bytes, int count);

}  // namespace status_host
