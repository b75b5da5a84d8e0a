// The help file, registry values and the Enter rule of the assistant's own dialogs.
#include "dialog_support.h"

#include <algorithm>

#include "assistant/maintenance/qwa_frame.h"
#include "assistant/qwa_globals.h"

namespace qwa_dialogs {

namespace {
constexpr int kModulePathSize = 260;
}  // namespace

CString AssistantFolder() {
  const CString dll_name = QWAStringSetting("IDO_QWA_DLL");
  char path[kModulePathSize + 1] = {};
  HMODULE module = ::GetModuleHandleA(dll_name);
  const DWORD length = module ? ::GetModuleFileNameA(module, path, kModulePathSize) : 0;
  CString folder(path, static_cast<int>(length));
  // What is left after the module's own name is its folder with the trailing backslash.
  return folder.Left(std::max(0, folder.GetLength() - dll_name.GetLength()));
}

CString HelpFilePath(const char* help_setting) {
  return AssistantFolder() + QWAStringSetting(help_setting);
}

void WriteDword(CRegistry& registry, const char* name, DWORD value) {
  registry.Write(ValueName(name), reinterpret_cast<const BYTE*>(&value), sizeof value, REG_DWORD);
}

void PaintButtonFace(CDC& dc, const CRect& client, CPalette256& palette) {
  if (dc.GetDeviceCaps(SIZEPALETTE) == 256 && palette.GetPalette()->m_hObject) {
    dc.SelectPalette(palette.GetPalette(), FALSE);
    dc.RealizePalette();
  }
  dc.FillRect(client, CBrush::FromHandle(::GetSysColorBrush(COLOR_BTNFACE)));
}

void ReturnAsSpace(MSG* pMsg) {
  CQWAFrame::FilterKeys(pMsg, CQWAFrame::kReturnAsSpace);
}

}  // namespace qwa_dialogs
