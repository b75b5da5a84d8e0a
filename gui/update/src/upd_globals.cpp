// The DLL's application object (a regular class-library DLL) and its process-wide state.
#include "update/upd_globals.h"

#include <algorithm>

#include "utilities/product.h"
#include "utilities/spy.h"

namespace {

// The thread object whose message pre-translation UpdFilterDllMsg runs.
class CWebUpdateApp : public CWinApp {
 public:
  CWebUpdateApp() : CWinApp("zarnupd") {}
};
CWebUpdateApp theWebUpdateApp;

constexpr int kModulePathSize = 256;

}  // namespace

HINSTANCE g_hUpdResDll = nullptr;
HINSTANCE g_hUpdBmpDll = nullptr;
UpdHostCallback g_pfnUpdHostCallback = nullptr;

CString UpdSetting(const char* key) {
  QvxProduct product;
  CString value;
  product.GetSetting(key, value);
  return value;
}

bool UpdSettingIs(const char* key, DWORD value) {
  QvxProduct product;
  return product.CompareSetting(key, value) != 0;
}

void UpdTrace(const CString& line) {
  CSpy spy;
  spy.OutputData(line);
}

CString UpdModuleFolder() {
  const CString own_name = UpdSetting("IDO_WEB_DLL");
  char path[kModulePathSize] = {};
  // Without a module of that name the host program's path is cut the same way.
  const DWORD length =
      ::GetModuleFileNameA(::GetModuleHandleA(own_name), path, static_cast<DWORD>(sizeof path));
  CString folder(path, static_cast<int>(std::min<DWORD>(length, sizeof path - 1)));
  return folder.Left(std::max(0, folder.GetLength() - own_name.GetLength()));
}

void UpdTraceProxy(UPDPROXYINFO* info) {
  CSpy spy;
  spy.OutputData(info);
}

void UpdCallHost(UpdHostCallback callback, int32_t code, void* data) {
  if (!callback) {
    UpdTrace("UPD no host callback: code skipped");
    return;
  }
  callback(code, data);
}
