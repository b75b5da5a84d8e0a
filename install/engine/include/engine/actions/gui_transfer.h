// The interface through which the engine reports to the GUI that hosts it (progress, status
// texts, messages and requests), and the process-wide pointer to the one the actions use.
// Components are handed theirs (InstallComponent::SetGuiTransfer); the pointer stays null
// unless the engine's owner sets it.
#pragma once

#include <cstdint>

#include "engine/foundation/std_string.h"

class GuiTransfer {
 public:
  virtual ~GuiTransfer() = default;

  // The total of the progress gauge before a list runs.
  virtual void SetTotal(uint32_t weight) = 0;
  // Moves the gauge by one action's weight (or by units of a waited-for program).
  virtual void Advance(uint32_t weight) = 0;
  virtual void SetStatusText(CStdString text, int flag) = 0;
  virtual void DisplayMessage(const CStdString& title, const CStdString& text) = 0;
  // Type 5 asks the GUI to start the command line in `text` when the uninstaller exits.
  virtual void SendRequest(int type, const CStdString& text, int value) = 0;
};

// The process-wide pointer, null until an owner sets it; not owned.
void SetGuiTransfer(GuiTransfer* transfer);
GuiTransfer* GetGuiTransfer();
