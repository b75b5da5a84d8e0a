// The web-update host: what a web-update program does with zarnupd.dll. It loads the DLL by
// name, takes its eight exports by name and checks that each is its ordinal (1, 2, 4 to 9; 3 is
// not assigned), offers every message of its loop to UpdFilterDllMsg first, and writes every
// call, result and callback (the proxy's host and port for code 1) to "upd_host.txt" in the
// machine root. It reaches no network: the script's lines stand for the download's reports.
// Script steps run as every host's do (status_host::HostSteps), so also inside the DLL's modal
// loops.
#pragma once

#include <cstdint>
#include <string>

#include "status_host/host_steps.h"
#include "update/exports.h"

namespace update_host {

// The record file's name in the machine root.
inline constexpr const char* kUpdateRecord = "upd_host.txt";

class UpdateHost : public status_host::HostSteps {
 public:
  UpdateHost();
  ~UpdateHost() override;

  // Loads "zarnupd.dll" by name and takes its exports; false, with the reason, when the module
  // or an export is missing or an export is not its ordinal (nothing stays loaded then).
  bool Load(std::string* why);
  bool Loaded() const { return module_ != nullptr; }

  // The exports; each call and result is recorded.
  int32_t Init();
  int32_t DisplayDialog(int32_t which);
  void UpdateProgress(int32_t percent, const std::string& file, int32_t stage, int32_t seconds);
  void TerminateProgress();
  void Terminate();
  // UpdGetStringSize, then UpdLoadString into that size and one byte more.
  std::string LoadString(uint32_t id);

 protected:
  void RunHostStep(const status_host::ScriptStep& step) override;
  BOOL FilterMessage(MSG* message) override;

 private:
  static int Callback(int32_t code, void* data);
  void Answer(int32_t code, void* data);

  HMODULE module_ = nullptr;
  HMODULE utilities_ = nullptr;
  UpdDisplayDialogFn display_dialog_ = nullptr;
  UpdInitFn init_ = nullptr;
  UpdUpdateProgressFn update_progress_ = nullptr;
  UpdTerminateProgressFn terminate_progress_ = nullptr;
  UpdTerminateFn terminate_ = nullptr;
  UpdGetStringSizeFn string_size_ = nullptr;
  UpdLoadStringFn load_string_ = nullptr;
  UpdFilterDllMsgFn filter_ = nullptr;
  UpdateHost* previous_ = nullptr;
};

}  // namespace update_host
