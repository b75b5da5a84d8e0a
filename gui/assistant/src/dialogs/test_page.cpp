// The test page: the picture chosen (the CD's or the bitmap DLL's), its placement on the
// printable area, the usage item of each, and the print job that is always ended.
#include "assistant/dialogs/test_page.h"

#include "afxfile.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"

namespace {

constexpr WORD kStandardPageItem = 0x6010;
constexpr WORD kCDPageItem = 0x6011;
constexpr UINT kFromFileFlags =
    LR_LOADFROMFILE | LR_DEFAULTSIZE | LR_LOADMAP3DCOLORS | LR_CREATEDIBSECTION;
constexpr UINT kFromModuleFlags = LR_LOADMAP3DCOLORS | LR_CREATEDIBSECTION;

void Trace(const char* line) {
  g_QWASpy.OutputData(CString(line));
}

void TraceValue(const char* label, int value) {
  Trace(label);
  g_QWASpy.OutputData(value);
}

const char* SerialNumber() {
  return theCQWATabDlg ? theCQWATabDlg->m_PortInfo.SerialNumber : "";
}

// The CD search is the setup back-end's; without it no CD is found.
void SearchForCD() {
  const QWASubWindowCreators& creators = SubWindowCreators();
  // The creator is a function pointer that may be unset, and calling it then would crash.
  if (!creators.FindProductCD) return;
  const CString version_path = QWAStringSetting("IDO_CD_PRODVERPATH");
  // The second search, with 1, runs only when the first one reports nothing found.
  if (!creators.FindProductCD(version_path, 0)) creators.FindProductCD(version_path, 1);
}

HBITMAP LoadTestPicture() {
  // Only an empty root starts a search. The path is built from g_szCDRoot afterwards, so a root
  // filled in by the search is used at once.
  if (g_szCDRoot[0] == '\0') SearchForCD();
  CString path(g_szCDRoot);
  path += QWAStringSetting("IDO_TESTPAGE_BMPPATH");
  path += QWAStringSetting("IDO_TESTPAGE_BMPNAME");
  CFileFind find;
  const BOOL on_cd = find.FindFile(path);
  find.Close();
  Trace("PrintTheTestPage :: Test page - bmpPath, bmpOnCD");
  g_QWASpy.OutputData(path);
  g_QWASpy.OutputData(static_cast<int>(on_cd));

  HBITMAP bitmap = nullptr;
  // The CD picture needs both the file and the setting at 1. The choice rests on the file being
  // present, not on the load succeeding, so the bitmap may still be null.
  if (on_cd && g_QWAProduct.CompareSetting("IDO_TESTPAGEFROMCD", DWORD{1})) {
    bitmap = static_cast<HBITMAP>(::LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, kFromFileFlags));
    Trace("PrintTheTestPage :: Print alternate test page from CD");
    g_QWATracker.WriteData(kCDPageItem, SerialNumber());
  } else {
    // LoadImage without LR_SHARED makes a bitmap of its own, so the handle stays valid after the
    // library is freed.
    if (HMODULE module = ::LoadLibraryA(QWAStringSetting("IDO_QWA_BMPDLL"))) {
      bitmap = static_cast<HBITMAP>(::LoadImageA(module, MAKEINTRESOURCEA(IDB_TEST_PAGE),
                                                 IMAGE_BITMAP, 0, 0, kFromModuleFlags));
      ::FreeLibrary(module);
    }
    Trace("PrintTheTestPage :: Print standard test page from DLL Bmp resource");
    g_QWATracker.WriteData(kStandardPageItem, SerialNumber());
  }
  // The caller owns the bitmap and must delete it; null means that no picture could be loaded.
  return bitmap;
}

}  // namespace

namespace qwa_test_page {

// Fits the picture to the area with its proportions kept. A 1000 by 500 picture on 800 by 1000
// with offsets 10 and 20 is scaled by 0.8 to 800 by 400, at x = 400 - 400 + 10 = 10 and y = 500 -
// 200 + 60 = 360.
Placement PlacePicture(int bw, int bh, int printable_width, int printable_height, int ox, int oy) {
  Placement place;
  const int W = printable_width;
  const int H = printable_height;
  // This also keeps the divisions below from dividing by zero.
  if (bw <= 0 || bh <= 0 || W <= 0 || H <= 0) return place;
  // The ratios are compared as doubles; in integers 3:2 and 1:1 would look alike.
  if (static_cast<double>(bw) / bh >= static_cast<double>(W) / H) {
    const double scale = static_cast<double>(W) / bw;
    place.width = W;
    place.height = static_cast<int>(bh * scale);
    place.x = (W / 2 - place.width / 2) + ox;
    place.y = (H / 2 - place.height / 2) + 3 * oy;
  } else {
    // The relatively taller picture fills the height: 500 by 1000 on 1000 by 800 becomes 400 by
    // 800.
    const double scale = static_cast<double>(H) / bh;
    place.height = H;
    place.width = static_cast<int>(bw * scale);
    place.x = (W / 2 - place.width / 2) + 2 * ox;
    place.y = (H / 2 - place.height / 2) + 2 * oy;
  }
  return place;
}

}  // namespace qwa_test_page

void PrintTheTestPage(CString strPrinterName) {
  HDC printer = ::CreateDCA(nullptr, strPrinterName, nullptr, nullptr);
  // This is the one early return, taken before a job exists. Later code must run through to the
  // end so that the page, the job and the DCs are closed.
  if (!printer) {
    Trace("ERROR!!!  Printer was not found");
    return;
  }
  CString document;
  document.LoadString(IDS_TEST_PAGE_DOCUMENT);
  DOCINFOA info{};
  info.cbSize = sizeof info;
  info.lpszDocName = document;
  ::StartDocA(printer, &info);
  ::StartPage(printer);
  HDC memory = ::CreateCompatibleDC(printer);

  HBITMAP bitmap = LoadTestPicture();
  BITMAP measures{};
  if (bitmap) ::GetObjectA(bitmap, sizeof measures, &measures);
  const int bw = measures.bmWidth;
  const int bh = measures.bmHeight;
  const int pw = ::GetDeviceCaps(printer, PHYSICALWIDTH);
  const int ph = ::GetDeviceCaps(printer, PHYSICALHEIGHT);
  const int ox = ::GetDeviceCaps(printer, PHYSICALOFFSETX);
  const int oy = ::GetDeviceCaps(printer, PHYSICALOFFSETY);
  // With a physical width of 5100 and an offset of 50, W is 4900; a height of 6600 with the same
  // offset gives H = 6200.
  const int W = pw - 4 * ox;
  const int H = ph - 8 * oy;
  TraceValue("iPrintableHeight", H);
  TraceValue("iPrintableWidth", W);
  TraceValue("ibmWidth", bw);
  TraceValue("ibmHeight", bh);

  HGDIOBJ old = nullptr;
  // A width of zero or less is not tested here, because PlacePicture answers it with an untouched
  // Placement.
  if (H > 0 && bitmap) {
    const qwa_test_page::Placement place = qwa_test_page::PlacePicture(bw, bh, W, H, ox, oy);
    old = ::SelectObject(memory, bitmap);
    ::StretchBlt(printer, place.x, place.y, place.width, place.height, memory, 0, 0, bw, bh,
                 SRCCOPY);
  }
  // The job is ended in every case: a page with nothing drawn leaves an empty sheet, never an
  // open job.
  ::EndPage(printer);
  ::EndDoc(printer);
  // GDI does not delete a bitmap that is selected into a DC, so the old one goes back before the
  // delete below.
  if (old) ::SelectObject(memory, old);
  ::DeleteDC(memory);
  if (bitmap) ::DeleteObject(bitmap);
  ::DeleteDC(printer);
}
