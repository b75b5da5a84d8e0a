#include "engine/actions/gui_transfer.h"

#include "platform/machine.h"

namespace {
// Used without a lock: only one action set runs at a time.
GuiTransfer* g_transfer = nullptr;

// A process moved to a fresh machine (a test's) reports to no GUI until its owner says.
[[maybe_unused]] const bool g_reset_registered = [] {
  platform::OnMachineReset([] { g_transfer = nullptr; });
  return true;
}();
}  // namespace

void SetGuiTransfer(GuiTransfer* transfer) {
  g_transfer = transfer;
}
GuiTransfer* GetGuiTransfer() {
  return g_transfer;
}
