/*
 * Loads the engine DLL and calls its exports by name, looking each address up at the time of the
 * call. When the DLL or an export is absent, the call is skipped or answers false.
 * RunUninstallEngine puts the calls in order for a complete run and unloads its engine on return.
 */
#include "app/install_engine.h"

#include "engine/foundation/debug_log.h"

namespace {

using VoidFn = void (*)();
using LanguageFn = void (*)(const char*);
using TestModeFn = void (*)(unsigned char);
using UninstallFn = unsigned char (*)(const char*, const char*, const char*);
using AlertFn = unsigned char (*)();
using ValidateFn = unsigned char (*)(const char*);

// Nothing checks that Fn matches the export's real signature, so the aliases above must change
// together with the DLL.
template <typename Fn>
Fn As(FARPROC address) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(address));
}

}  // namespace

InstallEngine::InstallEngine(const PathObject& path) {
  loadTheDll(path);
}

InstallEngine::~InstallEngine() {
  // Gives back one load reference; the DLL stays in the process while another InstallEngine holds
  // it.
  if (module_) FreeLibrary(module_);
}

void InstallEngine::loadTheDll(const PathObject& path) {
  const CStdString full = path.GetFullPath();
  module_ = LoadLibraryA(full.c_str());
  if (!module_) {
    // Read before anything is logged, because the logging itself could change the last error.
    const DWORD error = GetLastError();
    GetDebugLog() << "InstallEngine::loadTheDll: could not load " << full
                  << " (error code: " << error << ")" << std::endl;
  }
}

FARPROC InstallEngine::ourGetProcAddress(const char* name) {
  if (!module_) {
    GetDebugLog() << "InstallEngine::ourGetProcAddress: DLL has not been loaded." << std::endl;
    return nullptr;
  }
  return GetProcAddress(module_, name);
}

void InstallEngine::SetupGuiIpc() {
  if (auto fn = As<VoidFn>(ourGetProcAddress("SetupGuiIpc"))) fn();
}

void InstallEngine::SetLanguage(const CStdString& language) {
  if (auto fn = As<LanguageFn>(ourGetProcAddress("SetLanguageA"))) fn(language.c_str());
}

void InstallEngine::SetTestMode(unsigned char mode) {
  if (auto fn = As<TestModeFn>(ourGetProcAddress("SetTestMode"))) fn(mode);
}

bool InstallEngine::DoUninstall(const CStdString& script, const CStdString& variables,
                                const CStdString& log) {
  auto fn = As<UninstallFn>(ourGetProcAddress("DoUninstallA"));
  // False stands for a missing export as well as for an engine that answered 0; the caller cannot
  // tell them apart.
  return fn && fn(script.c_str(), variables.c_str(), log.c_str()) != 0;
}

bool InstallEngine::GetRebootAlert() {
  auto fn = As<AlertFn>(ourGetProcAddress("GetRebootAlert"));
  return fn && fn() != 0;
}

bool InstallEngine::ValidateScript(const CStdString& script) {
  auto fn = As<ValidateFn>(ourGetProcAddress("ValidateScriptA"));
  return fn && fn(script.c_str()) != 0;
}

bool RunUninstallEngine(const EngineRequest& request, bool& rebootFlag) {
  InstallEngine engine(request.enginePath);
  engine.SetupGuiIpc();
  engine.SetLanguage(request.language);
  engine.SetTestMode(1);
  const bool done = engine.DoUninstall(request.scriptPath.GetFullPath(), request.variables,
                                       GetDebugLog().GetFileName());
  // Asked after the uninstall and while the DLL is still held by `engine`. The flag is set whether
  // or not the run succeeded, and is false when the DLL did not load.
  rebootFlag = engine.GetRebootAlert();
  return done;
}
