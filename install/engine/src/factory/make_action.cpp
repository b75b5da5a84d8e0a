// The action keywords of the component information files and the class each one makes.

#include "engine/actions/bidi_unst_action.h"
#include "engine/actions/cab_file_action.h"
#include "engine/actions/copy_inf_action.h"
#include "engine/actions/env_variable_action.h"
#include "engine/actions/file_action.h"
#include "engine/actions/ini_file_action.h"
#include "engine/actions/monitor_action.h"
#include "engine/actions/msi_package_install_action.h"
#include "engine/actions/mutex_action.h"
#include "engine/actions/port_action.h"
#include "engine/actions/post_message_action.h"
#include "engine/actions/reboot_alert_action.h"
#include "engine/actions/register_fonts_action.h"
#include "engine/actions/registry_action.h"
#include "engine/actions/run_lib_action.h"
#include "engine/actions/run_program_action.h"
#include "engine/actions/scan_action.h"
#include "engine/actions/service_action.h"
#include "engine/actions/shortcut_action.h"
#include "engine/actions/text_file_action.h"
#include "engine/actions/unzip_action.h"
#include "engine/actions/wait_action.h"
#include "engine/actions/windows_message_action.h"
#include "engine/factory/install_factory.h"

namespace {

template <typename T>
Action* Make(ActionParams& params) {
  return new T(params);
}

struct ActionKeyword {
  const char* keyword;
  Action* (*make)(ActionParams& params);
};

// Tested in this order; the first match makes the action.
constexpr ActionKeyword kActionKeywords[] = {
    {"File", Make<FileAction>},
    {"EnvVariable", Make<EnvVariableAction>},
    {"IniFile", Make<IniFileAction>},
    {"Monitor", Make<MonitorAction>},
    {"MsiPackage", Make<MsiPackageInstallAction>},
    {"Mutex", Make<MutexAction>},
    {"Reboot", [](ActionParams&) -> Action* { return new RebootAlertAction(); }},
    {"RegisterFont", Make<RegisterFontsAction>},
    {"RegistryEntry", Make<RegistryAction>},
    {"RunProgram", [](ActionParams& p) -> Action* { return new RunProgramAction(p, false); }},
    {"RunProgramAsUser", [](ActionParams& p) -> Action* { return new RunProgramAction(p, true); }},
    {"RunLibFunction", Make<RunLibAction>},
    {"Scan", Make<ScanAction>},
    {"Shortcut", Make<ShortcutAction>},
    {"Service", Make<ServiceAction>},
    {"TextFile", Make<TextFileAction>},
    {"Unzip", Make<UnzipAction>},
    {"CopyInf", Make<CopyInfAction>},
    {"Port", Make<PortAction>},
    {"PostMessage", Make<PostMessageAction>},
    {"BidiUnst", Make<BidiUnstAction>},
    {"Wait", Make<WaitAction>},
    {"WindowsMessage", Make<WindowsMessageAction>},
    {"CabFile", Make<CabFileAction>},
};

}  // namespace

Action* CustomFactory::makeAction(CStdString keyword, std::vector<CStdString> params) {
  for (const ActionKeyword& entry : kActionKeywords)
    if (keyword.EqualsNoCase(entry.keyword)) {
      // Each action consumes a copy of its own.
      ActionParams copy = params;
      return entry.make(copy);
    }
  return nullptr;
}
