// The platform's shared library is made of its layers' object files; this file gives the library
// a source of its own and its start-up.
#include "platform/internal/system_exports.h"

namespace platform {
extern const char kLibraryName[] = "qvxwin32";
}

namespace {

// Runs once as the library is loaded, before any program code can call into the platform.
[[gnu::constructor]] void StartPlatform() {
  platform::modules::RegisterSystemExports();
}

}  // namespace
