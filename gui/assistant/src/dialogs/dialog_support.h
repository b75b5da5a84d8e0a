// What the assistant's own dialogs share: the help file beside the assistant DLL, the
// registry's text and number values as these dialogs store them, and the Enter rule.
#pragma once

#include "afxwin.h"
#include "utilities/palette256.h"
#include "utilities/registry.h"

namespace qwa_dialogs {

// The assistant DLL's folder (AssistantFolder, its module path read into MAX_PATH characters)
// followed by the help file named by the string setting `help_setting`.
CString HelpFilePath(const char* help_setting);

// The value names the registry wrapper takes as non-const texts.
inline char* ValueName(const char* name) {
  return const_cast<char*>(name);
}
void WriteDword(CRegistry& registry, const char* name, DWORD value);

// Enter acts as Space on the focused control, in keyboard messages only.
void ReturnAsSpace(MSG* pMsg);

// The background of the dialogs without a picture: the palette selected and realised on a
// 256-colour device, then the system's button face over the client rectangle.
void PaintButtonFace(CDC& dc, const CRect& client, CPalette256& palette);

// HH_HELP_CONTEXT.
inline constexpr DWORD kHelpContext = 15;

}  // namespace qwa_dialogs
