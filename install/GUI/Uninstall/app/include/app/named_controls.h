// The operations the GUI script performs on a control by name: item count, clearing, adding
// and removing list values, an edit box's length limit and setting a value. These carry the
// toolkit's own control kinds; each of the program's control classes adds its branch through
// the hooks below.
#pragma once

#include <functional>

#include "engine/foundation/std_string.h"

class wxWindow;

int GetControlItemCount(const CStdString& name);
void ClearNamedControl(const CStdString& name);
void AddValueToControl(const CStdString& name, const CStdString& value, bool softRefresh);
void RemoveListItem(const CStdString& name, const CStdString& text, bool softRefresh);
void SetEditMaxLength(const CStdString& name, const CStdString& text);
void SetControlValue(const CStdString& name, const CStdString& value);

// A control class's own branch of an operation: true when it took the control. Branches are
// asked in the order they were added, before the toolkit's kinds.
struct NamedControlKind {
  std::function<bool(wxWindow*, int&)> itemCount;
  std::function<bool(wxWindow*)> clear;
  std::function<bool(wxWindow*, const CStdString&, bool)> addValue;
  std::function<bool(wxWindow*, const CStdString&, bool)> removeItem;
  std::function<bool(wxWindow*, int)> setMaxLength;
  std::function<bool(wxWindow*, int, const CStdString&)> setValue;
};
void AddNamedControlKind(const NamedControlKind& kind);
