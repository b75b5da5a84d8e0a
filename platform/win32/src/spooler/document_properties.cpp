// DocumentProperties: the size of a printer's device mode, its default, and a caller's device
// mode merged into it as the driver accepts it. No property sheet is shown: a prompt is taken
// as confirmed.
#include <algorithm>
#include <cstring>

#include "platform/testing/printer_papers.h"
#include "spooler_internal.h"
#include "winuser.h"

namespace platform::spooler {
namespace {

// The fields of `in` that the driver takes over into `out`; a paper it does not offer and
// values out of range are left at what `out` had.
void Merge(DEVMODEA& out, const DEVMODEA& in, const PrinterPapers& papers) {
  const DWORD fields = in.dmFields;
  auto take = [&](DWORD field, auto& target, auto value, bool valid) {
    if ((fields & field) && valid) {
      target = value;
      out.dmFields |= field;
    }
  };
  take(DM_ORIENTATION, out.dmOrientation, in.dmOrientation,
       in.dmOrientation == DMORIENT_PORTRAIT || in.dmOrientation == DMORIENT_LANDSCAPE);
  take(DM_PAPERSIZE, out.dmPaperSize, in.dmPaperSize,
       FindPaper(papers, static_cast<WORD>(in.dmPaperSize)) != nullptr);
  take(DM_PAPERLENGTH, out.dmPaperLength, in.dmPaperLength, in.dmPaperLength > 0);
  take(DM_PAPERWIDTH, out.dmPaperWidth, in.dmPaperWidth, in.dmPaperWidth > 0);
  take(DM_SCALE, out.dmScale, in.dmScale, in.dmScale > 0);
  take(DM_COPIES, out.dmCopies, in.dmCopies, in.dmCopies > 0);
  take(DM_DEFAULTSOURCE, out.dmDefaultSource, in.dmDefaultSource, true);
  take(DM_PRINTQUALITY, out.dmPrintQuality, in.dmPrintQuality, in.dmPrintQuality != 0);
  take(DM_COLOR, out.dmColor, in.dmColor,
       in.dmColor == DMCOLOR_MONOCHROME || in.dmColor == DMCOLOR_COLOR);
  take(DM_DUPLEX, out.dmDuplex, in.dmDuplex, in.dmDuplex >= 1 && in.dmDuplex <= 3);
  take(DM_YRESOLUTION, out.dmYResolution, in.dmYResolution, in.dmYResolution > 0);
  if (fields & DM_PAPERSIZE) {
    // The form name follows the paper.
    if (const Paper* paper = FindPaper(papers, static_cast<WORD>(out.dmPaperSize))) {
      std::memset(out.dmFormName, 0, sizeof out.dmFormName);
      std::memcpy(out.dmFormName, paper->name.data(),
                  std::min(paper->name.size(), std::size_t{CCHFORMNAME - 1}));
    }
  }
}

}  // namespace
}  // namespace platform::spooler

using namespace platform::spooler;

extern "C" {

LONG WINAPI DocumentPropertiesA(HWND hWnd, HANDLE hPrinter, LPSTR pDeviceName,
                                PDEVMODEA pDevModeOutput, PDEVMODEA pDevModeInput, DWORD fMode) {
  if (Refused("DocumentPropertiesA")) return -1;
  std::string printer;
  if (hPrinter) {
    auto handle = PrinterFromHandle(hPrinter);
    if (!handle) return -1;
    printer = handle->name;
  } else if (pDeviceName && *pDeviceName) {
    printer = pDeviceName;
  } else {
    SetLastError(ERROR_INVALID_HANDLE);
    return -1;
  }
  auto papers = ReadPrinterPapers(printer);
  if (!papers) return -1;
  if (fMode == 0) return static_cast<LONG>(sizeof(DEVMODEA));
  DEVMODEA merged = DefaultDevMode(printer, *papers);
  if (fMode & DM_IN_BUFFER) {
    if (!pDevModeInput || pDevModeInput->dmSize < offsetof(DEVMODEA, dmFormName)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return -1;
    }
    Merge(merged, *pDevModeInput, *papers);
  }
  if (fMode & DM_OUT_BUFFER) {
    if (!pDevModeOutput) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return -1;
    }
    std::memcpy(pDevModeOutput, &merged, sizeof merged);
  }
  return IDOK;
}

}  // extern "C"
