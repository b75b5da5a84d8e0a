// The platform's shared library is made of its layers' object files; this file is the library's
// own: its name, and the start-up that plugs the layers into the ones below them and publishes
// the system DLLs' functions.
#include "platform/internal/layer_start.h"
#include "platform/internal/system_exports.h"
#include "platform/modules.h"

namespace platform {
extern const char kLibraryName[] = "qvxwin32";

namespace {

// Runs once as the library loads, before any program code: each layer that fills in a lower
// one does so here, in the order the layers need, so that no layer's place in the link
// decides what the layers below it hold.
void StartLayers() {
  // The system DLLs' export lists, built at the first LoadLibrary or GetModuleHandle.
  modules::RegisterBuiltinsOnFirstUse(&modules::RegisterSystemExports);
  services::Start();  // before any registry is made: a new one holds the services
  controls::Start();  // after the window system's classes, which the controls replace
}

const bool g_started = (StartLayers(), true);

}  // namespace
}  // namespace platform
