#include "describe/toolkit_styles.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace {

// The written values that mean something else today.
constexpr std::int32_t kOldDefaultFrameStyle = 0x20400E40;  // without the close box
constexpr std::int32_t kOldNo3D = 0x800000;                 // today wxALWAYS_SHOW_SB
constexpr std::int32_t kOldTextNumber = 0x1;          // the edit box's own; today wxTE_WORDWRAP
constexpr std::int32_t kOldSplitterBorder = 0x20;     // today wxSP_BORDER is 0x200
constexpr std::int32_t kOldSplitterFullSash = 0x400;  // today wxSP_NO_XP_THEME
constexpr std::int32_t kOldExLayoutRtl = 0x400000;    // WS_EX_LAYOUTRTL
constexpr std::int32_t kOldFileDialog = 65;
constexpr std::int32_t kOldDirDialog = 128;

}  // namespace

long ToToolkitStyle(StyleFamily family, std::int32_t style) {
  if (style == -1) return -1;
  long result = style & ~kOldNo3D;
  switch (family) {
    case StyleFamily::kFrame:
      if ((style & kOldDefaultFrameStyle) == kOldDefaultFrameStyle) result |= wxDEFAULT_FRAME_STYLE;
      break;
    case StyleFamily::kText:
      result &= ~kOldTextNumber;
      break;
    case StyleFamily::kSplitter:
      result &= ~(kOldSplitterBorder | kOldSplitterFullSash);
      if (style & kOldSplitterBorder) result |= wxSP_BORDER;
      break;
    case StyleFamily::kWindow:
      break;
  }
  return result;
}

bool IsDigitsOnly(std::int32_t style) {
  return style != -1 && (style & kOldTextNumber) != 0;
}

long ToToolkitDialogStyle(std::int32_t style) {
  if (style == kOldFileDialog) return wxFD_OPEN | wxFD_CHANGE_DIR;
  if (style == kOldDirDialog) return wxDD_DEFAULT_STYLE;
  return style;
}

wxLayoutDirection ToToolkitLayout(std::int32_t extendedStyle) {
  return (extendedStyle & kOldExLayoutRtl) ? wxLayout_RightToLeft : wxLayout_Default;
}
