#include "engine/actions/gui_transfer.h"

namespace {
// Used without a lock: only one action set runs at a time.
GuiTransfer* g_transfer = nullptr;
}  // namespace

void SetGuiTransfer(GuiTransfer* transfer) {
  g_transfer = transfer;
}
GuiTransfer* GetGuiTransfer() {
  return g_transfer;
}
