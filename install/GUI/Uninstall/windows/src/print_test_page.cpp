#include "windows/print_test_page.h"

#include <algorithm>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <windows.h>
#include <winspool.h>

#include "describe/lang_bitmap_list.h"
#include "engine/foundation/debug_log.h"
#include "engine/toolkit/wx_string.h"

PrintTestPage::PrintTestPage(const wxString& title, const CStdString& imagePath)
    : wxPrintout(title), imagePath(imagePath) {}

bool PrintTestPage::HasPage(int page) {
  return page >= 1 && page <= pageCount;
}

void PrintTestPage::GetPageInfo(int* minPage, int* maxPage, int* selectionFrom, int* selectionTo) {
  *minPage = 1;
  *maxPage = pageCount;
  *selectionFrom = 1;
  *selectionTo = pageCount;
}

void PrintTestPage::Placement(int pw, int ph, int wi, int hi, float& scale, wxPoint& origin) {
  const float across = static_cast<float>(pw) / static_cast<float>(wi + 100);
  const float down = static_cast<float>(ph) / static_cast<float>(hi + 100);
  scale = across < down ? across : down;
  origin.x = static_cast<int>(
      (static_cast<float>(pw) - scale * static_cast<float>(wi + 100)) * 0.5f + 50.0f * scale);
  origin.y = static_cast<int>(
      (static_cast<float>(ph) - scale * static_cast<float>(hi + 100)) * 0.5f + 50.0f * scale);
}

bool PrintTestPage::OnPrintPage(int) {
  wxDC* dc = GetDC();
  if (!dc) {
    GetDebugLog() << "PrintOut::OnPrintPage: Invalid Printer" << std::endl;
    return false;
  }
  const wxImage image = LoadImageFile(imagePath, wxBITMAP_TYPE_BMP);
  const int wi = image.IsOk() ? image.GetWidth() : 0;
  const int hi = image.IsOk() ? image.GetHeight() : 0;
  int pw = 0, ph = 0;
  dc->GetSize(&pw, &ph);
  float scale = 1;
  wxPoint origin;
  Placement(pw, ph, wi, hi, scale, origin);
  dc->SetUserScale(scale, scale);
  dc->SetDeviceOrigin(origin.x, origin.y);
  // A missing picture prints a blank page.
  if (image.IsOk()) dc->DrawBitmap(wxBitmap(image), 0, 0, false);
  return true;
}

namespace {

bool PrinterKnown(const CStdString& printer) {
  HANDLE handle = nullptr;
  if (!OpenPrinterA(const_cast<char*>(printer.c_str()), &handle, nullptr)) return false;
  ClosePrinter(handle);
  return true;
}

// The page as a top-down 24-bit DIB, rows padded to four bytes.
std::vector<unsigned char> DibBits(const wxImage& page, BITMAPINFO& info) {
  const int width = page.GetWidth();
  const int height = page.GetHeight();
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
  std::vector<unsigned char> bits(stride * static_cast<size_t>(height));
  const unsigned char* rgb = page.GetData();
  for (int y = 0; y < height; ++y) {
    unsigned char* out = bits.data() + stride * static_cast<size_t>(y);
    for (int x = 0; x < width; ++x, rgb += 3) {
      out[x * 3] = rgb[2];
      out[x * 3 + 1] = rgb[1];
      out[x * 3 + 2] = rgb[0];
    }
  }
  info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return bits;
}

}  // namespace

PrintOutcome PrintImageTestPage(const CStdString& printer, const CStdString& title,
                                const CStdString& image) {
  // The toolkit's printing knows none of the machine's printers: the page is drawn here and
  // sent to the printer's device context.
  if (printer.empty() || !PrinterKnown(printer)) return PrintOutcome::kPrinterError;
  HDC printerDc = CreateDCA("WINSPOOL", printer.c_str(), nullptr, nullptr);
  if (!printerDc) return PrintOutcome::kPrinterError;
  const int width = GetDeviceCaps(printerDc, HORZRES);
  const int height = GetDeviceCaps(printerDc, VERTRES);
  if (width <= 0 || height <= 0) {
    DeleteDC(printerDc);
    return PrintOutcome::kPrinterError;
  }

  wxBitmap page(width, height, 24);
  {
    wxMemoryDC memory(page);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    PrintTestPage printout(ToWxString(title), image);
    printout.SetDC(&memory);
    printout.SetPageSizePixels(width, height);
    printout.OnPrintPage(1);
    printout.SetDC(nullptr);
  }

  BITMAPINFO info;
  const std::vector<unsigned char> bits = DibBits(page.ConvertToImage(), info);
  DOCINFOA document = {};
  document.cbSize = sizeof(document);
  document.lpszDocName = title.c_str();
  bool printed = StartDocA(printerDc, &document) > 0;
  if (printed) {
    printed = StartPage(printerDc) > 0 &&
              StretchDIBits(printerDc, 0, 0, width, height, 0, 0, width, height, bits.data(), &info,
                            DIB_RGB_COLORS, SRCCOPY) != 0 &&
              EndPage(printerDc) > 0;
    if (printed)
      EndDoc(printerDc);
    else
      AbortDoc(printerDc);
  }
  DeleteDC(printerDc);
  return printed ? PrintOutcome::kPrinted : PrintOutcome::kPrinterError;
}
