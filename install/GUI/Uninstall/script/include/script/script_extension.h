// The interface through which the uninstaller adds its own script commands, resolves script
// texts and gives the blocks their context.
#pragma once

#include <vector>

#include "engine/foundation/std_string.h"

class ScriptBlock;
struct ScriptSection;

class ScriptExtension {
 public:
  // What RunCommand answers: 0 ends the current run, 1 handled, anything else not handled.
  static constexpr int kStopRun = 0;
  static constexpr int kHandled = 1;
  static constexpr int kNotHandled = 2;

  virtual ~ScriptExtension() = default;
  virtual int RunCommand(const CStdString& name, std::vector<CStdString>& parameters) = 0;
  virtual bool ResolveString(const CStdString& text, CStdString& resolved) = 0;
  // A new block (the caller deletes it), or null for a default block.
  virtual ScriptBlock* CreateBlock(const ScriptSection* section) = 0;
};
