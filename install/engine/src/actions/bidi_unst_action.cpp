#include "engine/actions/bidi_unst_action.h"

#include <windows.h>
#include <winspool.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/service_control.h"

namespace {

using KovRegisterAppFn = int(WINAPI*)(int);
using KovUninstallBRNFn = int(WINAPI*)(std::uint16_t, int, int);
using KovUnregisterAppFn = void(WINAPI*)(std::uint16_t);

constexpr const char kEngineService[] = "qorkovs";
constexpr DWORD kBeforeStopMs = 1000;
constexpr DWORD kAfterStopMs = 2000;

}  // namespace

BidiUnstAction::BidiUnstAction(ActionParams& params) {
  FitActionParams(params, 1);
  mDllPath.SetPath(params[0].c_str());
  mWeight = 20;
  params.clear();
}

CStdString BidiUnstAction::findUsbPrinter() {
  DWORD needed = 0;
  DWORD count = 0;
  if (EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count)) return "";
  std::vector<BYTE> buffer(needed);
  if (needed == 0 ||
      !EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, buffer.data(), needed, &needed, &count))
    return "";
  const auto* printers = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i) {
    CStdString port = printers[i].pPortName ? printers[i].pPortName : "";
    if (port.MakeUpper().Left(3) == "USB")
      return printers[i].pPrinterName ? printers[i].pPrinterName : "";
  }
  return "";
}

bool BidiUnstAction::Perform() {
  if (OSInfo().Is9X()) {
    const CStdString printer = findUsbPrinter();
    if (!printer.empty()) {
      GetDebugLog() << "BidiUnstAction::Perform: cannot uninstall Bidi becuase of USB printer: "
                    << printer << std::endl;
      mStopOnFail = true;
      return false;
    }
  }

  const CStdString path = mDllPath.GetFullPath();
  HMODULE engine = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (engine == nullptr) {
    const DWORD error = GetLastError();
    GetDebugLog() << "BidiUnstAction::Perform: Failed to find KOV DLL." << std::endl;
    GetDebugLog() << "\tDLL Path: " << path << std::endl;
    GetDebugLog() << "\tLoadLibraryEx error: " << error << std::endl;
    mStopOnFail = true;
    return false;
  }

  int result = -1;
  auto register_app = reinterpret_cast<KovRegisterAppFn>(GetProcAddress(engine, "KovRegisterApp"));
  if (register_app != nullptr) {
    const auto app = static_cast<std::uint16_t>(register_app(-1));
    auto uninstall = reinterpret_cast<KovUninstallBRNFn>(GetProcAddress(engine, "KovUninstallBRN"));
    if (uninstall != nullptr) result = uninstall(app, 0, 0);
    auto unregister =
        reinterpret_cast<KovUnregisterAppFn>(GetProcAddress(engine, "KovUnregisterApp"));
    if (unregister != nullptr) unregister(app);
  }
  FreeLibrary(engine);

  if (result != 0) {
    GetDebugLog() << "BidiUnstAction::Perform: KovUninstall returned code " << result << std::endl;
    mStopOnFail = true;
    return false;
  }

  Sleep(kBeforeStopMs);
  {
    ServiceControl service(kEngineService, "", kServiceManagerAccess);
    service.stop(false);  // a service that does not stop does not undo the removal
    Sleep(kAfterStopMs);
  }
  return true;
}
