// The papers that a printer's driver offers, kept by the spooler for each printer (what
// DeviceCapabilities lists and a printer DC measures), and the printer's default device mode.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wingdi.h"

namespace platform::spooler {

// One paper, portrait, in tenths of a millimetre (as DC_PAPERSIZE answers), with the margins
// that the printer cannot print on.
struct Paper {
  WORD id = DMPAPER_LETTER;
  std::string name;
  LONG width = 0, height = 0;
  LONG left = 0, top = 0, right = 0, bottom = 0;
};

struct PrinterPapers {
  DWORD dpi = 300;                      // the driver's resolution, both directions
  WORD default_paper = DMPAPER_LETTER;  // the paper of the default device mode
  std::vector<Paper> papers;            // in the driver's order; ids may repeat
};

// The printer's papers as the machine describes them under the printer's key, else the
// driver's standard list. nullopt when the spooler knows no such printer (the last error is
// then ERROR_INVALID_PRINTER_NAME). The description, for .reg fixtures and the demo:
//   ...\Print\Printers\<name>\Papers      "Resolution" (DWORD dpi), "Default Paper" (DWORD id)
//   ...\Print\Printers\<name>\Papers\0001  "Paper" (DWORD id), "Name", "Width", "Height",
//                                          "Left", "Top", "Right", "Bottom" (DWORD, 0.1 mm)
// with one numbered subkey per paper, in the driver's order.
std::optional<PrinterPapers> ReadPrinterPapers(std::string_view printer);
// Writes the printer's papers (replacing the list it had); 0 or the Windows error.
DWORD WritePrinterPapers(std::string_view printer, const PrinterPapers& papers);

// The first paper with that id, or null.
const Paper* FindPaper(const PrinterPapers& papers, WORD id);

// The device mode a printer starts with: its name, portrait, the default paper, one copy,
// colour, the driver's resolution.
DEVMODEA DefaultDevMode(std::string_view printer, const PrinterPapers& papers);

// A length in tenths of a millimetre as device pixels at `dpi`.
inline LONG TenthsToPixels(LONG tenths, DWORD dpi) {
  return static_cast<LONG>((static_cast<long long>(tenths) * dpi + 127) / 254);
}

}  // namespace platform::spooler
