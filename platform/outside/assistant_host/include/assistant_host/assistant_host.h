// The printer assistant host: what a printer's assistant program does with zarnlpa.dll. It
// loads the DLL by name and takes its seven exports by ordinal, hands it the scripted printer's
// records, answers its callbacks (CBGetStatus fills the records it is given from the scripted
// printer; CBOpenSession answers 1, every other code 0, unless the script queued an answer),
// offers every message of its loop to QWAFilterDllMsg first, and writes every call, result and
// callback to "qwa_host.txt" in the machine root. Script steps run as every host's do
// (status_host::HostSteps), so also inside the assistant's modal loops.
#pragma once

#include <string>
#include <vector>

#include "assistant/exports.h"
#include "status_host/host_steps.h"

namespace assistant_host {

// The record file's name in the machine root.
inline constexpr const char* kAssistantRecord = "qwa_host.txt";

class AssistantHost : public status_host::HostSteps {
 public:
  AssistantHost();
  ~AssistantHost() override;

  // Loads "zarnlpa.dll" by name and takes ordinals 1 to 7; false, with the reason, when the
  // module or an export is missing (nothing stays loaded then).
  bool Load(std::string* why);
  bool Loaded() const { return module_ != nullptr; }

  // The exports, with the scripted printer's records; each call and result is recorded.
  int Init(int topic);
  int DisplayTopic(int topic);
  int UpdateStatus();
  int ChangeCart();
  INT_PTR ChoosePrinter(const std::vector<std::string>& names);
  int TerminateNow();
  // The status record's alert bytes.
  void SetAlertBytes(const std::vector<BYTE>& bytes);

 protected:
  void RunHostStep(const status_host::ScriptStep& step) override;
  BOOL FilterMessage(MSG* message) override;

 private:
  static int Callback(int code, void* data, DWORD param, DWORD reserved);
  int Answer(int code, void* data, DWORD param);
  void Result(const char* name, long long result);
  // A "printed" step: the last page of the newest printed document that has one, as a picture.
  void SavePrintedPage(const status_host::ScriptStep& step);
  // A "screen" step: the window and what of this process's shown windows lies over it.
  void SaveScreenPicture(const status_host::ScriptStep& step);

  HMODULE module_ = nullptr;
  HMODULE utilities_ = nullptr;
  QWAChangeCartFn change_cart_ = nullptr;
  QWAChoosePrinterFn choose_printer_ = nullptr;
  QWADisplayTopicFn display_topic_ = nullptr;
  QWAFilterDllMsgFn filter_ = nullptr;
  QWAInitFn init_ = nullptr;
  QWATerminateNowFn terminate_ = nullptr;
  QWAUpdateStatusFn update_status_ = nullptr;
  BYTE alert_bytes_[64] = {};
  AssistantHost* previous_ = nullptr;
};

}  // namespace assistant_host
