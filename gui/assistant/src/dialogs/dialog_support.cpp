// The help file, registry values and the Enter rule of the assistant's own dialogs.
#include "dialog_support.h"

#include "assistant/maintenance/assistant_folder.h"
#include "assistant/maintenance/qwa_frame.h"
#include "assistant/qwa_globals.h"

namespace qwa_dialogs {

CString HelpFilePath(const char* help_setting) {
  // No separator is put between the two parts, so the folder text has to end in its own backslash.
  return AssistantFolder(MAX_PATH) + QWAStringSetting(help_setting);
}

void WriteDword(CRegistry& registry, const char* name, DWORD value) {
  registry.Write(ValueName(name), reinterpret_cast<const BYTE*>(&value), sizeof value, REG_DWORD);
}

void PaintButtonFace(CDC& dc, const CRect& client, CPalette256& palette) {
  // Without a 256-entry palette device, or before the palette object exists, the fill below works
  // with the system brush alone.
  if (dc.GetDeviceCaps(SIZEPALETTE) == 256 && palette.GetPalette()->m_hObject) {
    dc.SelectPalette(palette.GetPalette(), FALSE);
    dc.RealizePalette();
  }
  dc.FillRect(client, CBrush::FromHandle(::GetSysColorBrush(COLOR_BTNFACE)));
}

// Works on the message in place, so callers run it before the base class sees the message.
void ReturnAsSpace(MSG* pMsg) {
  CQWAFrame::FilterKeys(pMsg, CQWAFrame::kReturnAsSpace);
}

}  // namespace qwa_dialogs
