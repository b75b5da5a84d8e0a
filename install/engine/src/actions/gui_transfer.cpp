#include "engine/actions/gui_transfer.h"

#include "platform/machine.h"

namespace {
// Used without a lock: only one action set runs at a time.
GuiTransfer* g_transfer = nullptr;

// A process moved to a fresh machine (a test's) reports to no GUI until its owner says.
const platform::MachineResetHook g_reset([] { g_transfer = nullptr; });
}  // namespace

void SetGuiTransfer(GuiTransfer* transfer) {
  g_transfer = transfer;
}
GuiTransfer* GetGuiTransfer() {
  return g_transfer;
}
