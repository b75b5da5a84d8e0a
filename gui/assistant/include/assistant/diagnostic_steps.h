// The printer's diagnostic codes: the printhead diagnostics and unique ids of the cartridges
// and, where the product has them, the printer's own, each as twelve octal digits in groups of
// four, in a message box titled with the printer's name.
#pragma once

#include "afxwin.h"

// Refreshes the status and shows the codes; returns when the box is closed.
void ShowPrinterDiagnosticSteps();
// The text of the given bytes as `digits` octal digits in groups of `group` (reversed: the
// last byte first).
CString FormatOctalGroups(const BYTE* bytes, int count, int digits, int group, int reverse);
// `bits` bits from `offset`, the most significant bit of each byte first.
DWORD ExtractBits(const BYTE* bytes, int offset, int bits);
// The box's text from the records as they are.
CString PrinterDiagnosticText();
