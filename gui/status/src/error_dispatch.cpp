// The error dispatch: the printer's error bytes through three dispatchers until one handles
// them, a re-query of the host whenever a dialog asks for it, and CBAlertDone when nothing is
// left on screen. The first dispatcher takes the printer states, printheads, cartridges, paper
// and trays; the second a printhead change on a network port.
#include <cstring>

#include "dialog_runs.h"
#include "error_bytes.h"
#include "mmsystem.h"
#include "printer_values.h"
#include "status/psw_globals.h"
#include "status/psw_main_class.h"
#include "status/resource_ids.h"
#include "utilities/exports.h"

namespace {

constexpr const char* kStateWave = "qvx_ntmg.wav";

// Wrong port: a kind of port that a model without a parallel port cannot use.
bool IsWrongPort(const PORTINFO* port) {
  // Type 7 is a network port to IsNetworkPort but is never a wrong port here. With
  // IDO_PARALLELPORT at 0, RunPortError therefore answers type 5 with the wrong-port dialog and
  // type 7 with the no-communication one.
  const int type = static_cast<int>(port->iPortType);
  return (type == 0 || type == 1 || type == 2 || type == 5 || type == 6) &&
         PSWSettingIs("IDO_PARALLELPORT", 0);
}

// Keeps a second standby message from opening while the first is on screen (a call re-entered
// from its loop).
HANDLE StandbySemaphore() {
  // A semaphore and not a mutex: a mutex lets its owning thread in again, so a call re-entered on
  // the same thread would get past it. The count of 1 is taken with a zero timeout, so a second
  // caller skips the standby check instead of blocking the message loop it runs in.
  static HANDLE semaphore = ::CreateSemaphoreA(nullptr, 1, 1, nullptr);
  return semaphore;
}

}  // namespace

// Returns the result of the last dispatch pass. When ShowErrorsForP2P answers false, no dispatcher
// runs, CBAlertDone is not sent and the stored return code is passed back.
int PSWMainClass::PSWDisplayOtherError(const char* printer_name, BYTE* bytes, int count,
                                       PORTINFO* port, INKINFO* ink, PSWHostCallback callback) {
  SetAlertContext(printer_name, bytes, count, port, ink, callback);
  DisplayErrorBytes(m_pBytes, m_nBytes, 2);
  if (!ShowErrorsForP2P()) return m_iReturnCode;

  // Taken now: a call re-entered from a dialog's loop sets its own.
  const PSWHostCallback host = m_pfnCallback;
  int result = DispatchOtherError();
  while (result == REQUERY_ERROR) {
    // Zeroed first, so that without a callback, or with one that fills in fewer bytes, the next
    // pass sees clear bits and not the old error again.
    BYTE fresh[kErrorByteCount] = {};
    if (host) host(CBQueryOtherError, kErrorByteCount, fresh);
    std::memcpy(m_Bytes, fresh, sizeof m_Bytes);
    m_pBytes = m_Bytes;
    m_nBytes = kErrorByteCount;
    Trace("CBQueryOtherError from REQUERY_ERROR");
    DisplayErrorBytes(m_pBytes, m_nBytes, 2);
    result = DispatchOtherError();
  }
  // A modeless dialog outlives the dispatch. While its window exists the query answers 1 or 2, and
  // the host is not told that the alerts are done.
  if (PSWQueryIsAlertDisplayed() == 0 && host) host(CBAlertDone, 0, nullptr);
  g_PSWSpy.OutputData(CString("PSWMainClass::PSWDisplayOtherError return value:"));
  g_PSWSpy.OutputData(result);
  m_iReturnCode = result;
  return result;
}

int PSWMainClass::DispatchOtherError() {
  // CONTINUE means that a dispatcher handled nothing and the next may try; RESULT_CONTINUE is an
  // answer and ends the chain. If all three pass, CONTINUE is turned into RESULT_CONTINUE, so the
  // caller does not see the internal code.
  int result = DisplayStateError();
  if (result == CONTINUE) result = DisplayPrintheadChangeError();
  if (result == CONTINUE) result = DisplayInkLowError();
  if (result == CONTINUE) result = RESULT_CONTINUE;
  m_iReturnCode = result;
  return result;
}

int PSWMainClass::DisplayStateError() {
  // The checks test their own code, never the member: a call re-entered from a dialog's loop
  // sets the member for itself.
  int c = CONTINUE;
  // The bytes and the context are copied before the first dialog, because a call re-entered from a
  // dialog's loop replaces the members. The later checks must go on judging the error this call
  // was given.
  BYTE b[kErrorByteCount];
  std::memcpy(b, m_pBytes, sizeof b);
  const CString title = m_strTitle;
  const CString printer = m_strPrinterName;
  const PSWHostCallback host = m_pfnCallback;
  PORTINFO* port = m_pPortInfo;
  INKINFO* ink = m_pInkInfo;
  const int sound = m_bSound;
  // Used for the plain message boxes; the dialogs are handed the sound setting instead. SND_ASYNC
  // returns at once, so the box opens while the wave is still playing.
  const auto play = [sound] {
    if (sound) ::PlaySoundA(kStateWave, nullptr, SND_FILENAME | SND_ASYNC);
  };
  const auto message = [&printer](UINT text_id, UINT type) {
    CString text;
    text.LoadString(text_id);
    return QvxMessageBox(nullptr, text, printer, type);
  };

  // 1: standby.
  if (c == CONTINUE && Bit(b, 4, 0x01) &&
      ::WaitForSingleObject(StandbySemaphore(), 0) == WAIT_OBJECT_0) {
    Trace("Standby Error");
    play();
    message(IDS_PRINTER_STANDBY, MB_SYSTEMMODAL);
    ::ReleaseSemaphore(StandbySemaphore(), 1, nullptr);
    // This closes the checks that require CONTINUE, but paper out (15) and the print-quality
    // update (18) also accept RESULT_CONTINUE and may still follow.
    c = RESULT_CONTINUE;
  }
  // 2: shutting down.
  if (c == CONTINUE && Bit(b, 3, 0x80)) {
    Trace("Shutdown Error");
    play();
    message(IDS_PRINTER_SHUTTING_DOWN, MB_SYSTEMMODAL);
    c = RESULT_CONTINUE;
  }
  // 3: an old BRN version.
  if (c == CONTINUE && Bit(b, 3, 0x40)) {
    Trace("Old BRN Error");
    play();
    c = message(IDS_OLDER_PRINTING_SYSTEM, MB_YESNO) == IDYES ? 4 : RESULT_CANCEL;
  }
  // 4: powered off.
  if (c == CONTINUE && Bit(b, 3, 0x04)) {
    // Without a power-off dialog of its own, the product reports the state as a port error. If the
    // dialog in question is already on screen, c stays CONTINUE and the later checks get their
    // turn.
    if (PSWSettingIs("IDO_SUPPORT_POWEROFFALERTDLG", 1)) {
      if (!Displayed(m_pPowerOffDlg)) {
        Trace("Power Off Error");
        Record(0x6030);
        c = RunModal(m_pPowerOffDlg, title, host, port, sound);
      }
    } else if (PortErrorFree()) {
      c = RunPortError(" (from Power Off)", g_bPowerOffPortErrorShown);
    }
  }
  // 5: a wrong printer.
  if (c == CONTINUE && Bit(b, 3, 0x10) && !Displayed(m_pWrongPrinterDlg)) {
    Trace("Wrong Printer Attached Error");
    Record(0x602F);
    c = RunModal(m_pWrongPrinterDlg, title, host, port, sound);
  }
  // 6: the cover open.
  if (c == CONTINUE && Bit(b, 3, 0x20) && !Displayed(m_pCoverOpenDlg)) {
    Trace("Cover Open Error");
    Record(0x6020);
    c = RunModal(m_pCoverOpenDlg, title, host, port, sound);
  }
  // 7: the exit tray.
  if (c == CONTINUE && Bit(b, 4, 0x20) && !Displayed(m_pCheckExitTrayDlg)) {
    Trace("Check Exit Tray Error");
    Record(0x6038);
    c = ShowModeless(m_pCheckExitTrayDlg, title, host, port, sound);
  }
  // 8: the rear door.
  if (c == CONTINUE && Bit(b, 4, 0x40) && !Displayed(m_pRearDoorOpenDlg)) {
    Trace("Rear Door Open Error");
    Record(0x6037);
    c = ShowModeless(m_pRearDoorOpenDlg, title, host, port, sound);
  }
  // 9: a general error.
  if (c == CONTINUE && Bit(b, 3, 0x08) && !Displayed(m_pGeneralErrorDlg)) {
    // With iBidiLevel at 1 the general error blocks in a modal dialog; at other levels a modeless
    // printing-failure dialog is shown, and its own window is tested as well so that it is not
    // shown twice.
    if (port->iBidiLevel == 1) {
      Trace("General Error (bidi is off)");
      Record(0x6023);
      c = RunModal(m_pGeneralErrorDlg, title, host, port, sound);
    } else if (!Displayed(m_pPrintingFailureDlg)) {
      Trace("Printing Failure Error (bidi is on)");
      Record(0x6026);
      c = ShowModeless(m_pPrintingFailureDlg, title, host, port, sound);
    }
  }
  // 10: printheads.
  const bool head1 = Bit(b, 2, 0x01);
  const bool head2 = Bit(b, 2, 0x02);
  // The port type is read whatever the error bits say, so the port record must be present. On a
  // network port the two printhead bits lead to the changed dialog, and the missing dialog is not
  // considered.
  if (IsNetworkPort(port)) {
    Trace("Determine if PrintheadChanged should be displayed...");
    if (c == CONTINUE && (head1 || head2) && !Displayed(m_pPrintheadChangedDlg) &&
        !PSWSettingIs("IDO_PRINTSTYLE", 2)) {
      Trace("Printhead Changed Error 1");
      Record(0x6027);
      c = RunModal(m_pPrintheadChangedDlg, title, host, port, sound);
    }
  } else if (c == CONTINUE && (head1 || head2) && !Displayed(m_pPrintheadMissingDlg)) {
    if (PSWSettingIs("IDO_TRUST_CARTINFO_FROM_PRINTER", 1)) {
      Trace("Ignoring Printhead Missing error...returning CONTINUE");
    } else {
      Record(0x6029);
      // Stays 0 if the setting is not filled in, which takes the branch for styles other than 1
      // and 2. There one_only becomes 1 when just one head bit is set: b[2] = 0x01 gives 1, 0x03
      // gives 0. Style 2 leaves it 0, but a single missing head is shown only if IDO_K_ONLY (first
      // head) or IDO_CMY_ONLY (second head) is 0.
      DWORD style = 0;
      g_PSWProduct.GetSetting("IDO_PRINTSTYLE", style);
      bool show = true;
      int one_only = 0;
      if (style == 1) {
        Trace("Printhead Missing Error 4");
      } else if (style != 2) {
        if (head1 && head2) {
          Trace("Printhead Missing Error 1");
        } else if (head1) {
          Trace("Printhead Missing Error 2");
          one_only = 1;
        } else {
          Trace("Printhead Missing Error 3");
          one_only = 1;
        }
      } else if (head1 && head2) {
        Trace("Printhead Missing Error 5");
      } else if (head1) {
        show = PSWSettingIs("IDO_K_ONLY", 0);
        if (show) {
          Trace("Printhead Missing Error 6");
          Trace("K ONLY");
        }
      } else {
        show = PSWSettingIs("IDO_CMY_ONLY", 0);
        if (show) {
          Trace("Printhead Missing Error 7");
          Trace("K ONLY");
        }
      }
      if (show) c = RunModal(m_pPrintheadMissingDlg, title, host, port, sound, ink, one_only);
    }
  }
  // 11: a wrong printhead.
  if (c == CONTINUE && Bit(b, 2, 0x04) && !Displayed(m_pWrongPrintheadDlg)) {
    Trace("Wrong Printhead Error");
    Record(0x6028);
    if (PSWSettingIs("IDO_TRUST_CARTINFO_FROM_PRINTER", 1))
      Trace("Ignoring Wrong Printhead error...returning CONTINUE");
    else
      c = RunModal(m_pWrongPrintheadDlg, title, host, port, sound);
  }
  // 12: a new cartridge, where the product completes a print with the other cartridge.
  if (PSWSettingIs("IDO_VARO_INKLOW_WARNING_OPTION", 1) &&
      PSWSettingIs("IDO_SUPPORT_COMPLETE_A_PRINT", 1) && !Displayed(m_pNewCartridgeDlg) &&
      c == CONTINUE) {
    const bool black = Bit(b, 3, 0x02);
    if (black || Bit(b, 3, 0x01)) {
      // The host gets a record with just the bit being handled. Black goes first: with b[3] =
      // 0x03, record[3] is 0x02. It is sent before CheckNewCartridge decides, so the host hears of
      // it even when no dialog follows.
      BYTE record[kErrorByteCount] = {};
      record[3] = black ? 0x02 : 0x01;
      if (host) host(CBErrorTaken, 0, record);
      if (CheckNewCartridge(printer, ink, black ? 1 : 2)) {
        Trace(black ? "Printhead Change Error: New Black Cart"
                    : "Printhead Change Error: New Color Cart");
        c = RunModal(m_pNewCartridgeDlg, static_cast<const char*>(printer), port, black ? 1 : 2);
      }
    }
  }
  // 13: ink out, with the reserve tank where the product offers it.
  const bool black_out = Bit(b, 1, 0x01);
  // The mask covers three bits, and one of them is enough; the photo mask 0x1C works the same way
  // on byte 4.
  const bool colour_out = Bit(b, 1, 0x0E);
  const bool photo_out = Bit(b, 4, 0x1C);
  if (PSWSettingIs("IDO_VARO_INKLOW_WARNING_OPTION", 1)) {
    int reserve = 0;
    const struct {
      bool out;
      const char* trace;
      int kind;
    } inks[] = {{black_out, "Black Ink Out (Reserve)", 5},
                {colour_out, "Color Ink Out (Reserve)", 6},
                {photo_out, "Photo Ink Out (Reserve)", 7}};
    // There is no break, so the last match wins: with black and photo both out, reserve goes from
    // 5 to 7. One dialog is run for the whole set.
    for (const auto& out : inks) {
      if (c == CONTINUE && out.out && !Displayed(m_pReserveTankDlg) &&
          CheckReserveTank(printer, ink)) {
        Trace(out.trace);
        reserve = out.kind;
      }
    }
    if (reserve) {
      if (host) host(CBReserveTankPrompt, 0, nullptr);
      c = RunModal(m_pReserveTankDlg, title, host, ink, port, static_cast<const char*>(printer),
                   reserve);
    }
  } else if (c == CONTINUE && (black_out || photo_out) && !Displayed(m_pBlackInkOutDlg)) {
    Trace("Black/Photo Ink Out Error");
    // The result is not taken into c, so the checks below still run and a paper-out dialog can
    // appear beside the ink dialog.
    ShowModeless(m_pBlackInkOutDlg, title, host, ink, port, static_cast<const char*>(printer), 2);
  } else if (c == CONTINUE && colour_out && !Displayed(m_pColorInkOutDlg)) {
    Trace("Color Ink Out Error");
    ShowModeless(m_pColorInkOutDlg, title, host, ink, port, static_cast<const char*>(printer), 1);
  }
  // 14: a printhead too hot.
  if (c == CONTINUE && Bit(b, 2, 0x08) && !Displayed(m_pPrintheadThermalDlg)) {
    Trace("Printhead Problem (Thermal) Error");
    c = ShowModeless(m_pPrintheadThermalDlg, title, host, port, sound);
  }
  // 15: paper out, also after a message box of the checks above; a dialog of an earlier error
  // whose window the user closed is not opened again.
  if ((c == CONTINUE || c == RESULT_CONTINUE) && (Bit(b, 2, 0x10) || Bit(b, 2, 0x20)) &&
      !Displayed(m_pPaperOutCacheDlg)) {
    g_bPaperOutFromAlert = 0;
    if (Bit(b, 2, 0x10)) {
      Trace("Paper Out Autofeed cache error");
      Record(0x6021);
      // ShowModeless would show a kept dialog again, so this null test is what holds back one
      // whose window was closed. The error is recorded all the same, and c keeps its value.
      if (!m_pPaperOutCacheDlg)
        c = ShowModeless(m_pPaperOutCacheDlg, title, host, port, sound, PaperOutTrayMode(false),
                         g_bPaperOutFromAlert);
    } else {
      Trace("Paper Out 2nd Feeder cache error");
      Record(0x6021);
      // The second feeder shares the autofeed dialog, in mode 3 for multi-tray products and mode 0
      // by default. Manual-feed products have a separate dialog that takes no mode.
      if (PSWSettingIs("IDO_MULTITRAY_PAPEROUTS", 1)) {
        if (!m_pPaperOutCacheDlg)
          c = ShowModeless(m_pPaperOutCacheDlg, title, host, port, sound, 3, g_bPaperOutFromAlert);
      } else if (PSWSettingIs("IDO_MANUALFEED_PAPEROUT", 1)) {
        if (!m_pPaperOut2ndFeederCacheDlg)
          c = ShowModeless(m_pPaperOut2ndFeederCacheDlg, title, host, port, sound,
                           g_bPaperOutFromAlert);
      } else if (!m_pPaperOutCacheDlg) {
        c = ShowModeless(m_pPaperOutCacheDlg, title, host, port, sound, 0, g_bPaperOutFromAlert);
      }
    }
  }
  // 16: bidirectional communication off.
  if (c == CONTINUE && Bit(b, 2, 0x40)) {
    Trace("Bidi Disabled error");
    Record(0x602C);
    play();
    message(IDS_BIDI_SWITCHED_OFF, MB_SYSTEMMODAL | MB_ICONEXCLAMATION);
    c = RESULT_CONTINUE;
  }
  // 17: the photo tray.
  if (c == CONTINUE && Bit(b, 2, 0x80) && !Displayed(m_pPhotoTrayWarningDlg)) {
    Trace("Photo Tray Warning error");
    c = RunModal(m_pPhotoTrayWarningDlg, title, host, sound);
  }
  // 18: a print-quality update, also after a message box of the checks above.
  if ((c == CONTINUE || c == RESULT_CONTINUE) && Bit(b, 4, 0x02) &&
      !Displayed(m_pPrintQualityUpdateDlg)) {
    Trace("Print Quality Update error");
    c = RunModal(m_pPrintQualityUpdateDlg, title, host, static_cast<const char*>(printer));
  }
  // Written last, over whatever a re-entered call left in the member.
  m_iReturnCode = c;
  return c;
}

// These five dialogs exclude the port error raised for a printer that is off, so that a second one
// is not stacked on them.
bool PSWMainClass::PortErrorFree() {
  return !Displayed(m_pPaperJamDlg) && !Displayed(m_pPaperOutDlg) &&
         !Displayed(m_pNoCommunicationDlg) && !Displayed(m_pWrongPortDlg) &&
         !Displayed(m_pPaperOutCacheDlg);
}

int PSWMainClass::RunPortError(const char* context, int& shown) {
  // Copies, since the modal loop below can re-enter the dispatch and change the members while the
  // dialog still uses the text.
  const CString title = m_strTitle;
  const CString printer = m_strPrinterName;
  int result = RESULT_CONTINUE;
  if (IsWrongPort(m_pPortInfo)) {
    Trace(CString("Wrong Port Error") + context);
    Record(0x602D);
    result = RunModal(m_pWrongPortDlg, title, m_pfnCallback, m_pPortInfo, m_bSound);
  } else {
    Trace(CString("No Communication Error") + context);
    Record(0x602C);
    result = RunModal(m_pNoCommunicationDlg, title, m_pfnCallback, m_pPortInfo, m_bSound,
                      static_cast<const char*>(printer), shown);
  }
  // Set after the dialog has run, so the first no-communication dialog receives the old value and
  // later ones receive 1. A wrong-port dialog sets it too.
  shown = 1;
  return result;
}

int PSWMainClass::DisplayPrintheadChangeError() {
  int c = CONTINUE;
  const BYTE* b = m_pBytes;
  // Check 12 looks at the same two bits first. They reach this point when it opened no
  // new-cartridge dialog and nothing else was handled, for example b[3] = 0x01 on a port of type
  // 5.
  if (IsNetworkPort(m_pPortInfo) && (Bit(b, 3, 0x01) || Bit(b, 3, 0x02)) &&
      !Displayed(m_pPrintheadChangedDlg)) {
    Trace("Printhead Change Error");
    Record(0x6027);
    const CString title = m_strTitle;
    c = RunModal(m_pPrintheadChangedDlg, title, m_pfnCallback, m_pPortInfo, m_bSound);
  }
  m_iReturnCode = c;
  return c;
}
