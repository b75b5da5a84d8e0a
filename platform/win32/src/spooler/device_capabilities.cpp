// DeviceCapabilities: what a printer's driver offers, its papers above all, answered from the
// papers the spooler keeps for the printer.
#include <algorithm>
#include <cstring>

#include "platform/internal/not_modelled.h"
#include "platform/testing/printer_papers.h"
#include "spooler_internal.h"

using namespace platform::spooler;

extern "C" {

// Differs from Windows: papers, extents and a few fixed answers; no bins, resolutions, duplex.
int WINAPI DeviceCapabilitiesA(LPCSTR pDevice, LPCSTR pPort, WORD fwCapability, LPSTR pOutput,
                               const DEVMODEA* pDevMode) {
  if (Refused("DeviceCapabilitiesA")) return -1;
  if (!pDevice || !*pDevice) {
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return -1;
  }
  auto found = ReadPrinterPapers(pDevice);
  if (!found) return -1;
  const PrinterPapers& papers = *found;
  // The list queries return this count whether or not there is an output buffer. A caller asks
  // once with null, allocates, and asks again; no buffer size is passed, so the buffer must hold
  // count items.
  const int count = static_cast<int>(papers.papers.size());
  switch (fwCapability) {
    case DC_FIELDS:
      return DefaultDevMode(pDevice, papers).dmFields | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE |
             DM_DEFAULTSOURCE | DM_DUPLEX;
    case DC_PAPERS:
      if (pOutput)
        for (int i = 0; i < count; ++i) {
          const WORD id = papers.papers[i].id;
          // memcpy is used because the output is a plain char buffer that need not be aligned for
          // a WORD.
          std::memcpy(pOutput + i * sizeof(WORD), &id, sizeof id);
        }
      return count;
    case DC_PAPERNAMES:
      if (pOutput)
        for (int i = 0; i < count; ++i) {
          char* name = pOutput + i * 64;
          // Each name has a fixed slot of 64 bytes. Clearing it and copying at most 63 leaves a
          // NUL at the end even of a longer name.
          std::memset(name, 0, 64);
          std::memcpy(name, papers.papers[i].name.data(),
                      std::min(papers.papers[i].name.size(), std::size_t{63}));
        }
      return count;
    case DC_PAPERSIZE:
      if (pOutput)
        for (int i = 0; i < count; ++i) {
          const POINT size{papers.papers[i].width, papers.papers[i].height};
          std::memcpy(pOutput + i * sizeof(POINT), &size, sizeof size);
        }
      return count;
    case DC_MINEXTENT:
    case DC_MAXEXTENT: {
      LONG width = 0, height = 0;
      // The first paper seeds both values; starting from 0 alone, no paper could ever be smaller.
      // With no papers the answer stays 0.
      bool first = true;
      for (const Paper& paper : papers.papers) {
        const bool min = fwCapability == DC_MINEXTENT;
        // Width and height are chosen separately, so the result need not be a real paper: 2100 x
        // 2970 and 2159 x 2794 give a minimum of 2100 x 2794.
        if (first || (min ? paper.width < width : paper.width > width)) width = paper.width;
        if (first || (min ? paper.height < height : paper.height > height)) height = paper.height;
        first = false;
      }
      // The width goes in the low word and the height in the high word.
      return static_cast<int>(MAKELONG(static_cast<WORD>(width), static_cast<WORD>(height)));
    }
    case DC_SIZE:
      return sizeof(DEVMODEA);
    case DC_EXTRA:
      return 0;
    case DC_VERSION:
      return 0x0401;
    case DC_DRIVER:
      return 0x0400;
    case DC_ORIENTATION:
      return 90;
    case DC_COPIES:
      return 99;
    case DC_COLORDEVICE:
      return 1;
  }
  platform::NotModelled("DeviceCapabilitiesA", "capability " + std::to_string(fwCapability),
                        "ERROR_NOT_SUPPORTED");
  // Set after the report, so that nothing done while reporting can replace the error the caller
  // sees.
  SetLastError(ERROR_NOT_SUPPORTED);
  return -1;
}

}  // extern "C"
