// The third error dispatcher: no communication, a 3D mismatch, and ink low, either as the
// seller's low-ink warning (one at a time across processes, by the model's thresholds) or as the
// ink-low dialogs at their stages, an empty ink turned into ink out.
#include <algorithm>

#include <cstring>

#include "dialog_runs.h"
#include "error_bytes.h"
#include "printer_values.h"
#include "status/psw_globals.h"
#include "status/psw_main_class.h"

namespace {

// The named mutex that exists while a low-ink warning is on screen in any process.
constexpr const char* kWarningMutex = "Warning";

// The first of the masks set in the byte, 0 when none is.
BYTE FirstSet(BYTE byte, std::initializer_list<BYTE> masks) {
  for (BYTE mask : masks)
    if (byte & mask) return mask;
  return 0;
}

}  // namespace

void PSWMainClass::ShowLowInkWarning(int kind) {
  // The probe that makes the mutex holds it until the warning is up and holds its own handle,
  // so that no other process can slip in between; one that finds it lets go at once.
  HANDLE probe = ::CreateMutexA(nullptr, TRUE, kWarningMutex);
  const DWORD error = ::GetLastError();
  if (error == ERROR_ALREADY_EXISTS) {
    if (probe) ::CloseHandle(probe);
    return;
  }
  const CString title = m_strTitle;
  const CString printer = m_strPrinterName;
  ShowModeless(m_pLowInkWarningDlg, title, m_pfnCallback, m_pInkInfo, m_pPortInfo,
               static_cast<const char*>(printer), kind);
  if (probe) {
    ::ReleaseMutex(probe);
    ::CloseHandle(probe);
  }
}

int PSWMainClass::DisplayInkLowError() {
  int c = CONTINUE;
  BYTE b[kErrorByteCount];
  std::memcpy(b, m_pBytes, sizeof b);
  const CString title = m_strTitle;
  const CString printer = m_strPrinterName;
  const PSWHostCallback host = m_pfnCallback;
  PORTINFO* port = m_pPortInfo;
  INKINFO* ink = m_pInkInfo;
  const int sound = m_bSound;

  // Communication.
  if (Bit(b, 0, 0x01) && PortErrorFree()) c = RunPortError("", g_bPortErrorShown);
  // A 3D mismatch.
  if (c == CONTINUE && Bit(b, 4, 0x80) && !Displayed(m_pMismatch3DDlg)) {
    Trace("3D Mismatch Error");
    Record(0x6039);
    c = RunModal(m_pMismatch3DDlg, title, host, sound);
  }

  if (PSWSettingIs("IDO_VARO_INKLOW_WARNING_OPTION", 1)) {
    int warning = 0;
    const struct {
      BYTE bit;
      int kind;
      const char* trace;
    } groups[] = {{FirstSet(b[0], {0x02}), INK_K, "Black Ink Low Error"},
                  {FirstSet(b[0], {0x04, 0x08, 0x10}), INK_CMY, "Color Ink Low Error"},
                  {FirstSet(b[0], {0x20, 0x40, 0x80}), INK_KCM, "Photo Ink Low Error"}};
    for (const auto& group : groups) {
      if (c != CONTINUE || !group.bit || Displayed(m_pLowInkWarningDlg)) continue;
      BYTE record[kErrorByteCount] = {};
      record[0] = group.bit;
      if (host) host(CBErrorTaken, 0, record);
      if (CheckThresholds(printer, group.kind, ink)) {
        Trace(group.trace);
        warning = group.kind;
      }
    }
    if (warning) ShowLowInkWarning(warning);
  } else {
    const bool trusted = PSWSettingIs("IDO_TRUST_CARTINFO_FROM_PRINTER", 1);
    const auto convert = [trusted](bool empty) {
      return trusted && empty && PSWSettingIs("IDO_CONVERT_INK_LOW_TO_OUT", 1);
    };
    CGUIInkDisplay cartridges;
    if (c == CONTINUE && Bit(b, 0, 0x02) && !Displayed(m_pBlackInkLowDlg)) {
      if (convert(ink->InkPercent1 < 1)) {
        Trace("Black/Photo ink out??");
        Trace("Black/Photo Ink Out Error from Ink Low Error");
        ShowModeless(m_pBlackInkOutDlg, title, host, ink, port, static_cast<const char*>(printer),
                     2);
      } else if (CheckInkLowStage(printer, INK_K, ink)) {
        Trace("Black Ink Low Error");
        ShowModeless(m_pBlackInkLowDlg, title, host, ink, port, sound,
                     static_cast<const char*>(printer), INK_K);
      }
    }
    if (c == CONTINUE && Bit(b, 0, 0x1C) && !Displayed(m_pColorInkLowDlg)) {
      const bool empty = cartridges.IsItCMY(static_cast<int>(ink->iPhysCartID1)) &&
                         std::min({ink->InkPercent2, ink->InkPercent3, ink->InkPercent4}) < 1;
      if (convert(empty)) {
        Trace("Color ink out??");
        Trace("Color Ink Out Error from Ink Low Error");
        ShowModeless(m_pColorInkOutDlg, title, host, ink, port, static_cast<const char*>(printer),
                     1);
      } else if (CheckInkLowStage(printer, INK_CMY, ink)) {
        Trace("Color Ink Low Error");
        ShowModeless(m_pColorInkLowDlg, title, host, ink, port, sound,
                     static_cast<const char*>(printer), INK_CMY);
      }
    }
    if (c == CONTINUE && Bit(b, 0, 0xE0) && !Displayed(m_pPhotoInkLowDlg)) {
      if (convert(std::min({ink->InkPercent5, ink->InkPercent6, ink->InkPercent7}) < 1)) {
        Trace("Photo ink out??");
        Trace("Photo Ink Out Error from Ink Low Error");
        ShowModeless(m_pBlackInkOutDlg, title, host, ink, port, static_cast<const char*>(printer),
                     2);
      } else if (CheckInkLowStage(printer, INK_KCM, ink)) {
        Trace("Photo Ink Low Error");
        ShowModeless(m_pPhotoInkLowDlg, title, host, ink, port, sound,
                     static_cast<const char*>(printer), INK_KCM);
      }
    }
  }
  m_iReturnCode = c;
  return c;
}
