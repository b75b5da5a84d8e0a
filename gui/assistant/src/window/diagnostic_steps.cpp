// The printer's diagnostic codes in octal groups.
#include "assistant/diagnostic_steps.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "utilities/exports.h"

// Turns the printer's diagnostic bytes into octal digits in spaced groups and shows them in a
// message box. ShowPrinterDiagnosticSteps first has the host refresh the status, then
// PrinterDiagnosticText formats each code through FormatOctalGroups, which takes its digits from
// ExtractBits. Bits are counted from the top bit of byte 0 and may cross bytes: offset 6 with 3
// bits takes the last two bits of byte 0 and the first of byte 1.
DWORD ExtractBits(const BYTE* bytes, int offset, int bits) {
  DWORD value = 0;
  for (int i = 0; i < bits; ++i) {
    const int bit = offset + i;
    const int on = (bytes[bit / 8] >> (7 - bit % 8)) & 1;
    value = (value << 1) | static_cast<DWORD>(on);
  }
  return value;
}

// Too few bits are padded in front. Four bytes and 12 digits give 32 bits for 36: one zero, one
// digit from the 2 odd bits, then 10 full digits, so four bytes of 0xFF read "0377 7777 7777".
CString FormatOctalGroups(const BYTE* bytes, int count, int digits, int group, int reverse) {
  if (!bytes || count < 0 || digits <= 0 || group <= 0) return CString();
  std::vector<BYTE> copy(bytes, bytes + count);
  if (reverse) std::reverse(copy.begin(), copy.end());
  const int available = 8 * count;
  const int needed = 3 * digits;
  // Five bytes and 12 digits skip 40 - 36 = 4 bits in front.
  int start = (available - needed) % 8;
  int leading = 0;
  CString text;
  char digit[8];
  if (available < needed) {
    leading = digits - available / 3;
    for (int j = 0; j < leading - 1; ++j) {
      if (j > 0 && j % group == 0) text += ' ';
      text += '0';
    }
    // The digit made of the bits that do not fill three.
    const int first_bits = available % 3;
    if (leading - 1 > 0 && (leading - 1) % group == 0) text += ' ';
    std::snprintf(
        digit, sizeof digit, "%o",
        static_cast<unsigned>(first_bits && count ? ExtractBits(copy.data(), 0, first_bits) : 0));
    text += digit;
    start = first_bits;
    digits = available / 3;
  }
  for (int k = 0; k < digits; ++k) {
    const DWORD value = ExtractBits(copy.data(), start + 3 * k, 3);
    // Padding counts towards the position, so the groups stay aligned.
    const int position = leading + k;
    if (position != 0 && position % group == 0) text += ' ';
    std::snprintf(digit, sizeof digit, "%o", static_cast<unsigned>(value));
    text += digit;
  }
  return text;
}

CString PrinterDiagnosticText() {
  CQWATabDlg* window = theCQWATabDlg;
  if (!window) return CString();
  const STATUSINFO& status = window->m_InfoStruct;
  // A status without an ink record shows the window's own (zeroed until the host fills it).
  const INKINFO& ink = status.lpInk ? *status.lpInk : window->m_InkInfo;
  auto code = [](const void* bytes, int count, int reverse) {
    return FormatOctalGroups(static_cast<const BYTE*>(bytes), count, 12, 4, reverse);
  };
  CString text = "1.  " + code(ink.iCart1PrintheadDiag, sizeof ink.iCart1PrintheadDiag, 0);
  text += "\n2.  ";
  if (g_QWAProduct.CompareSetting("IDO_INKSTYLE", DWORD{3})) {
    text += code(&ink.iCart1UID, 4, 1);
  } else {
    text += code(ink.iCart2PrintheadDiag, sizeof ink.iCart2PrintheadDiag, 0);
    text += "\n3.  " + code(&ink.iCart1UID, 4, 1);
    text += "\n4.  " + code(&ink.iCart2UID, 4, 1);
  }
  if (g_QWAProduct.CompareSetting("IDO_TSC_SUPPORT_PRINTERDIAGNOSTIC", DWORD{1}))
    text += "\n5.  " + code(status.iPrinterDiag, sizeof status.iPrinterDiag, 0);
  return text;
}

void ShowPrinterDiagnosticSteps() {
  CQWATabDlg* window = theCQWATabDlg;
  if (!window) return;
  window->DoCallback(CBGetStatus, &window->m_InfoStruct, 0, 0);
  // The host may have closed the assistant from its callback.
  window = theCQWATabDlg;
  if (!window) return;
  const CString caption = window->m_PrinterName;
  QvxMessageBox(nullptr, PrinterDiagnosticText(), caption, MB_OK);
}
