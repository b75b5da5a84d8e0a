// The description's style numbers are those of the toolkit it was written for. Every control
// made from a template passes its style through here, per control family, to get what the
// toolkit of today means by it.
#pragma once

#include <cstdint>

#include <wx/defs.h>
#include <wx/intl.h>

enum class StyleFamily {
  kFrame,     // top-level windows: frames and popups
  kWindow,    // child windows and the controls without a family of their own
  kText,      // edit boxes
  kSplitter,  // splitter windows
};

// The toolkit's style for a template's style; -1 (the kind's own default) stays -1.
long ToToolkitStyle(StyleFamily family, std::int32_t style);
// The edit box's own digits-only flag, which the toolkit never sees.
bool IsDigitsOnly(std::int32_t style);
// The style of the file (65) and folder (128) dialogs of the browse buttons.
long ToToolkitDialogStyle(std::int32_t style);
// Of the Windows extended styles only the right-to-left layout means something.
wxLayoutDirection ToToolkitLayout(std::int32_t extendedStyle);
