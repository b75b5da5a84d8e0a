// The common base of the install actions: one step that installing or removing a component
// performs, made from one action line of a component information file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/foundation/std_string.h"

// The fields of an action line after its keyword, p1 first, trimmed and unquoted. Every action
// class is constructed from one; the constructor consumes it.
using ActionParams = std::vector<CStdString>;

class Action {
 public:
  Action() = default;
  // Sets own their actions through Action pointers.
  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  // True on success; nothing is thrown.
  virtual bool Perform() = 0;
  // Asked after Perform: true when the set must freeze after this action.
  virtual bool IsFreezePoint() { return false; }
  // Asked when Perform failed: true when that failure ends the run.
  virtual bool StopOnFail() { return false; }
  // True when the other action is of the same class and does the same.
  virtual bool IsEqual(Action& other) = 0;
  // Records an installed item in the process-wide uninstall log when logging is on; an empty
  // component name stands for the component whose actions are being performed.
  virtual void LogItem(int type, CStdString component, const CStdString& item);

  // Progress weight; each action class sets its own.
  uint32_t mWeight = 0;
  bool mLogging = true;
};

// Brings the fields to exactly `count` entries: missing ones empty, later ones dropped.
void FitActionParams(ActionParams& params, size_t count);
