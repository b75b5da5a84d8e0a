// Printer DCs: CreateDC for a printer (or "DISPLAY"), the printer's device capabilities, and
// StartDoc/StartPage/EndPage/EndDoc keeping each page as a picture.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>

#include "gdi_objects.h"
#include "platform/testing/faults.h"
#include "platform/records/gdi_printing.h"
#include "platform/testing/printer_papers.h"
#include "platform/text.h"

namespace platform::gdi {

// The printer side of a DC. MakeJob fixes the page measurements when the DC is created, and they
// don't change afterwards; the document calls only move the flags and fill the document. All
// lengths are pixels at dpi.
struct PrintJob {
  std::string device;
  int dpi = 300;
  int physical_width = 0, physical_height = 0;    // pixels
  int offset_x = 0, offset_y = 0;                 // unprintable margin, pixels
  int printable_width = 0, printable_height = 0;  // HORZRES and VERTRES
  // A page is open only inside a document: StartPage insists on in_doc, EndDoc closes an open page
  // first, and AbortDoc clears both flags.
  bool in_doc = false, in_page = false;
  PrintedDocument document;
};

namespace {

// Finished documents, shared by all printer DCs. It hands out a reference, so callers must hold
// the GDI lock while they use it.
std::vector<PrintedDocument>& Printed() {
  static std::vector<PrintedDocument> documents;
  return documents;
}

// Ids start at 1, so they can't be mistaken for SP_ERROR, which is negative. The plain increment
// relies on the caller holding the GDI lock.
int NextJobId() {
  static int id = 0;
  return ++id;
}

// A printer that the spooler knows measures its pages by the paper of the device mode (or its
// default paper) from the papers of its driver; any other device is a Letter page with an
// eighth of an inch unprintable all round.
std::shared_ptr<PrintJob> MakeJob(LPCSTR device, const DEVMODEA* dm,
                                  const std::optional<spooler::PrinterPapers>& papers) {
  auto job = std::make_shared<PrintJob>();
  job->device = device ? device : "";
  LONG width = 2159, height = 2794;  // tenths of a millimetre
  // A left margin of -1 means that no paper supplied its margins; the eighth-inch default is then
  // used below.
  LONG left = -1, top = -1, right = -1, bottom = -1;
  if (papers) {
    job->dpi = static_cast<int>(papers->dpi);
    WORD id = papers->default_paper;
    // The paper is looked for in three steps: the one asked for, the printer's default, then the
    // first in its list. An unknown paper number therefore still gives a usable page.
    if (dm && (dm->dmFields & DM_PAPERSIZE)) id = static_cast<WORD>(dm->dmPaperSize);
    const spooler::Paper* paper = spooler::FindPaper(*papers, id);
    if (!paper) paper = spooler::FindPaper(*papers, papers->default_paper);
    if (!paper && !papers->papers.empty()) paper = &papers->papers.front();
    if (paper) {
      width = paper->width, height = paper->height;
      left = paper->left, top = paper->top, right = paper->right, bottom = paper->bottom;
    }
  } else if (dm && (dm->dmFields & DM_PAPERSIZE) && dm->dmPaperSize == DMPAPER_A4) {
    width = 2100, height = 2970;
  }
  bool landscape = false;
  if (dm) {
    // Only a positive print quality is a resolution. The negative values are the DMRES_ quality
    // levels and leave dpi as it was.
    if ((dm->dmFields & DM_PRINTQUALITY) && dm->dmPrintQuality > 0) job->dpi = dm->dmPrintQuality;
    // A custom size replaces the paper's only when both sides are given and positive. The margins
    // still come from the paper chosen above.
    if ((dm->dmFields & DM_PAPERWIDTH) && (dm->dmFields & DM_PAPERLENGTH) && dm->dmPaperWidth > 0 &&
        dm->dmPaperLength > 0) {
      width = dm->dmPaperWidth;
      height = dm->dmPaperLength;
    }
    landscape = (dm->dmFields & DM_ORIENTATION) && dm->dmOrientation == DMORIENT_LANDSCAPE;
  }
  // Clamped before any pixel size is worked out, so every measurement below uses the same dpi and
  // the page can't grow without limit. At 300 dpi a Letter page is 2550 by 3300 pixels.
  job->dpi = std::clamp(job->dpi, 50, 1200);
  const DWORD dpi = static_cast<DWORD>(job->dpi);
  job->physical_width = spooler::TenthsToPixels(width, dpi);
  job->physical_height = spooler::TenthsToPixels(height, dpi);
  int margin_left = job->dpi / 8, margin_top = margin_left, margin_right = margin_left,
      margin_bottom = margin_left;
  if (left >= 0) {
    margin_left = spooler::TenthsToPixels(left, dpi);
    margin_top = spooler::TenthsToPixels(top, dpi);
    margin_right = spooler::TenthsToPixels(right, dpi);
    margin_bottom = spooler::TenthsToPixels(bottom, dpi);
  }
  if (landscape) {
    // Turned a quarter to the left: the portrait top edge is on the left.
    std::swap(job->physical_width, job->physical_height);
    // All four old margins are read before any is overwritten. Portrait margins of left 10, top
    // 20, right 30 and bottom 40 become left 20, top 30, right 40 and bottom 10.
    const int l = margin_top, t = margin_right, r = margin_bottom, b = margin_left;
    margin_left = l, margin_top = t, margin_right = r, margin_bottom = b;
  }
  job->offset_x = margin_left;
  job->offset_y = margin_top;
  // Margins wider than the page give 0, not a negative size. Letter at 300 dpi has margins of 300
  // / 8 = 37, which leaves 2476 by 3226.
  job->printable_width = std::max(0, job->physical_width - margin_left - margin_right);
  job->printable_height = std::max(0, job->physical_height - margin_top - margin_bottom);
  return job;
}

// Shared by CreateDCA and CreateICA, which differ only in the DC type they pass. At least one of
// the two names must be non-empty; with no device name, the driver name becomes the job's device
// and the page takes the default measurements.
HDC MakePrinterDC(LPCSTR pszDriver, LPCSTR pszDevice, const DEVMODEA* pdm, DCType type) {
  if ((!pszDevice || !*pszDevice) && (!pszDriver || !*pszDriver)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const bool display = pszDriver && EqualNoCase(pszDriver, "DISPLAY");
  const char* device = pszDevice && *pszDevice ? pszDevice : pszDriver;
  // The spooler is asked before the GDI lock is taken: it reads the machine's registry.
  std::optional<spooler::PrinterPapers> papers;
  if (!display && pszDevice && *pszDevice) {
    // The spooler query may change the last error, so it is put back and a device without papers
    // leaves no trace for the caller.
    const DWORD saved = GetLastError();
    papers = spooler::ReadPrinterPapers(pszDevice);
    SetLastError(saved);
  }
  Guard guard(GdiLock());
  if (display) {
    // All display DCs draw on this one surface. It is replaced by a fresh one, filled with the
    // background colour, when the screen size has changed.
    static SurfacePtr screen;
    ScreenInfo info = Screen();
    if (!screen || screen->width() != info.width || screen->height() != info.height)
      screen = CreateSurface(info.width, info.height, SysColor(COLOR_BACKGROUND));
    return CreateSurfaceDC(screen, POINT{0, 0});
  }
  auto dc = std::make_shared<DC>();
  dc->type = type;
  // SelectObject and GetCurrentObject read the pen, brush and font without a null test, so they
  // must be set before the DC gets its handle.
  dc->state.pen = std::static_pointer_cast<Pen>(StockObject(BLACK_PEN));
  dc->state.brush = std::static_pointer_cast<Brush>(StockObject(WHITE_BRUSH));
  dc->state.font = std::static_pointer_cast<Font>(StockObject(DEVICE_DEFAULT_FONT));
  dc->state.palette = std::static_pointer_cast<Palette>(StockObject(DEFAULT_PALETTE));
  // Set for information DCs too, since PrinterDeviceCaps takes its answers from the job. The DC
  // has no surface until StartPage makes one.
  dc->printer = MakeJob(device, pdm, papers);
  return static_cast<HDC>(InsertObject(dc));
}

// The gate for the document calls, which hold the lock when they use it. An information DC has a
// job but the wrong type, so it is turned away here and can't start a document.
std::shared_ptr<DC> PrinterDC(HDC hdc) {
  auto dc = Expect<DC>(hdc);
  if (dc && (dc->type != DCType::kPrinter || !dc->printer)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return dc;
}

}  // namespace

// The DC must have a job, as it is dereferenced without a test. HORZRES and VERTRES are the
// printable area, and StartPage makes its surface from them; the PHYSICAL values cover the whole
// sheet.
int PrinterDeviceCaps(const DC& dc, int index) {
  const PrintJob& job = *dc.printer;
  int horz = job.printable_width, vert = job.printable_height;
  switch (index) {
    case DRIVERVERSION:
      return 0x0400;
    case TECHNOLOGY:
      return DT_RASPRINTER;
    case HORZSIZE:
      // Millimetres, cut to whole numbers: 2476 pixels at 300 dpi are 209.6 mm and give 209.
      return static_cast<int>(horz * 25.4 / job.dpi);
    case VERTSIZE:
      return static_cast<int>(vert * 25.4 / job.dpi);
    case HORZRES:
      return horz;
    case VERTRES:
      return vert;
    case BITSPIXEL:
      return 24;
    case PLANES:
      return 1;
    case NUMCOLORS:
    case NUMBRUSHES:
    case NUMPENS:
      return -1;
    case RASTERCAPS:
      return RC_BITBLT | RC_BANDING | RC_SCALING | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP |
             RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    case CLIPCAPS:
      return 1;
    case ASPECTX:
    case ASPECTY:
      return job.dpi;
    case ASPECTXY:
      // The diagonal of a square pixel, so 300 dpi gives 424.
      return static_cast<int>(job.dpi * 1.41421356);
    case LOGPIXELSX:
    case LOGPIXELSY:
      return job.dpi;
    case PHYSICALWIDTH:
      return job.physical_width;
    case PHYSICALHEIGHT:
      return job.physical_height;
    case PHYSICALOFFSETX:
      return job.offset_x;
    case PHYSICALOFFSETY:
      return job.offset_y;
    case SCALINGFACTORX:
    case SCALINGFACTORY:
      return 0;
    default:
      return 0;
  }
}

// Returns a copy made under the lock, so the caller can go through the list while other documents
// finish.
std::vector<PrintedDocument> PrintedDocuments() {
  Guard guard(GdiLock());
  return Printed();
}

// Forgets finished documents only. One still open is kept in its job and appears at EndDoc, and
// job ids carry on from where they were.
void ClearPrintedDocuments() {
  Guard guard(GdiLock());
  Printed().clear();
}

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

HDC WINAPI CreateDCA(LPCSTR pszDriver, LPCSTR pszDevice, LPCSTR pszPort, const DEVMODEA* pdm) {
  if (platform::TakeFault("CreateDCA")) return nullptr;
  return MakePrinterDC(pszDriver, pszDevice, pdm, DCType::kPrinter);
}

HDC WINAPI CreateICA(LPCSTR pszDriver, LPCSTR pszDevice, LPCSTR pszPort, const DEVMODEA* pdm) {
  // An information DC answers GetDeviceCaps and text metrics but prints nothing.
  return MakePrinterDC(pszDriver, pszDevice, pdm, DCType::kInfo);
}

// Opens a document and returns its job id. A second start on the same DC is refused until EndDoc
// or AbortDoc. The names are copied, and a null DOCINFO just leaves them empty.
int WINAPI StartDocA(HDC hdc, const DOCINFOA* lpdi) {
  if (platform::TakeFault("StartDocA")) return SP_ERROR;
  Guard guard(GdiLock());
  auto dc = PrinterDC(hdc);
  if (!dc) return SP_ERROR;
  PrintJob& job = *dc->printer;
  if (job.in_doc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return SP_ERROR;
  }
  job.in_doc = true;
  job.document = PrintedDocument{};
  job.document.device = job.device;
  job.document.dpi = job.dpi;
  if (lpdi && lpdi->lpszDocName) job.document.name = lpdi->lpszDocName;
  if (lpdi && lpdi->lpszOutput) job.document.output = lpdi->lpszOutput;
  return NextJobId();
}

int WINAPI StartPage(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = PrinterDC(hdc);
  if (!dc) return SP_ERROR;
  PrintJob& job = *dc->printer;
  if (!job.in_doc || job.in_page) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return SP_ERROR;
  }
  job.in_page = true;
  // Each page gets a new surface the size of the printable area, so nothing drawn on one page
  // shows up on the next.
  dc->surface = CreateSurface(PrinterDeviceCaps(*dc, HORZRES), PrinterDeviceCaps(*dc, VERTRES));
  return 1;
}

int WINAPI EndPage(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = PrinterDC(hdc);
  if (!dc) return SP_ERROR;
  PrintJob& job = *dc->printer;
  if (!job.in_page) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return SP_ERROR;
  }
  job.in_page = false;
  // The document takes the surface before the DC lets go of it. After that, drawing through this
  // DC can't reach the finished page.
  job.document.pages.push_back(dc->surface);
  dc->surface.reset();
  return 1;
}

int WINAPI EndDoc(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = PrinterDC(hdc);
  if (!dc) return SP_ERROR;
  PrintJob& job = *dc->printer;
  if (!job.in_doc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return SP_ERROR;
  }
  // A page left open is finished here and so still ends up in the document. EndPage takes the lock
  // a second time on the same thread.
  if (job.in_page) EndPage(hdc);
  job.in_doc = false;
  // The document is moved out, so the job is given an empty one straight after. A document without
  // pages is recorded too.
  Printed().push_back(std::move(job.document));
  job.document = PrintedDocument{};
  return 1;
}

// Throws away the open page and all earlier pages of the document, so nothing reaches the printed
// list. It also succeeds when no document is open.
int WINAPI AbortDoc(HDC hdc) {
  Guard guard(GdiLock());
  auto dc = PrinterDC(hdc);
  if (!dc) return SP_ERROR;
  PrintJob& job = *dc->printer;
  job.in_doc = job.in_page = false;
  job.document = PrintedDocument{};
  dc->surface.reset();
  return 1;
}

int WINAPI SetAbortProc(HDC hdc, ABORTPROC proc) {
  Guard guard(GdiLock());
  return PrinterDC(hdc) ? 1 : SP_ERROR;
}

}  // extern "C"
