// The DLL's application object (a regular class-library DLL), its process-wide objects and the
// controller, all made when the DLL is loaded.
#include "status/psw_globals.h"

#include "status/psw_main_class.h"

namespace {

class CPSWApp : public CWinApp {
 public:
  CPSWApp() : CWinApp("zarnpsw") {}
};
CPSWApp thePSWApp;

}  // namespace

PSWSpy g_PSWSpy;
PSWProduct g_PSWProduct;
PSWTracker g_PSWTracker;

PSWMainClass thePSWMainClass;

HINSTANCE g_hPSWResDll = nullptr;
HINSTANCE g_hPSWBmpDll = nullptr;
int g_bPaperOutFromAlert = 0;
int g_bPowerOffPortErrorShown = 0;
int g_bPortErrorShown = 0;

PSWMainClass::PSWMainClass() = default;
PSWMainClass::~PSWMainClass() = default;
