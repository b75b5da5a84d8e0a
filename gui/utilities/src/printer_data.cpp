// CPrinterData: the spooler's record, device mode and DEVNAMES block of a printer, and the
// table of its papers measured through a device context per paper.
#include "utilities/printer_data.h"

#include <cstring>
#include <new>

#include "commdlg.h"

namespace {

// A printer handle for the length of one call: the caller's, or one opened by name and closed
// again at the end.
class PrinterHandle {
 public:
  PrinterHandle(const char* name, HANDLE given) : handle_(given) {
    if (!handle_ && name && *name && OpenPrinterA(const_cast<char*>(name), &handle_, nullptr))
      owned_ = true;
  }
  ~PrinterHandle() {
    if (owned_) ClosePrinter(handle_);
  }
  PrinterHandle(const PrinterHandle&) = delete;
  PrinterHandle& operator=(const PrinterHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
  bool owned_ = false;
};

// A global block locked for the length of a scope, and freed at its end unless released.
class LockedBlock {
 public:
  explicit LockedBlock(HGLOBAL block) : block_(block), data_(block ? GlobalLock(block) : nullptr) {}
  ~LockedBlock() {
    if (!block_) return;
    GlobalUnlock(block_);
    GlobalFree(block_);
  }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;
  void* data() const { return data_; }

 private:
  HGLOBAL block_;
  void* data_;
};

std::size_t Length(const char* text) {
  return text ? std::strlen(text) : 0;
}

}  // namespace

CPrinterData::CPrinterData()
    : m_nPaperCount(0),
      m_pPaperIds(nullptr),
      m_nResolutionX(0),
      m_nResolutionY(0),
      m_pPaperData(nullptr) {}

CPrinterData::~CPrinterData() {
  FreePaperSizeData();
}

void CPrinterData::FreePaperSizeData() {
  delete[] m_pPaperIds;
  delete[] m_pPaperData;
  m_pPaperIds = nullptr;
  m_pPaperData = nullptr;
  m_nPaperCount = 0;
  m_nResolutionX = m_nResolutionY = 0;
  m_strLoadedPrinter.Empty();
}

PRINTER_INFO_2A* CPrinterData::GetPrinterInfo2(const char* printer_name, HANDLE printer) {
  PrinterHandle handle(printer_name, printer);
  if (!handle.get()) return nullptr;
  DWORD needed = 0;
  if (!GetPrinterA(handle.get(), 2, nullptr, 0, &needed) &&
      GetLastError() != ERROR_INSUFFICIENT_BUFFER)
    return nullptr;
  auto* info = static_cast<PRINTER_INFO_2A*>(GlobalAlloc(GPTR, needed));
  if (!info) return nullptr;
  if (!GetPrinterA(handle.get(), 2, reinterpret_cast<BYTE*>(info), needed, &needed)) {
    GlobalFree(info);
    return nullptr;
  }
  return info;
}

int CPrinterData::GetPrinterDevMode(const char* printer_name, HGLOBAL* dev_mode, HANDLE printer) {
  if (!dev_mode) return 0;
  *dev_mode = nullptr;
  PrinterHandle handle(printer_name, printer);
  if (!handle.get()) return 0;
  char* name = const_cast<char*>(printer_name);
  const LONG size = DocumentPropertiesA(nullptr, handle.get(), name, nullptr, nullptr, 0);
  if (size <= 0) return 0;
  HGLOBAL block = GlobalAlloc(GHND, static_cast<SIZE_T>(size));
  if (!block) return 0;
  auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
  const LONG answer =
      mode ? DocumentPropertiesA(nullptr, handle.get(), name, mode, nullptr, DM_OUT_BUFFER) : -1;
  GlobalUnlock(block);
  if (answer != IDOK) {
    GlobalFree(block);
    return 0;
  }
  *dev_mode = block;
  return 1;
}

int CPrinterData::GetPrinterDevNames(const char* printer_name, HGLOBAL* dev_names, HANDLE printer) {
  if (!dev_names) return 0;
  *dev_names = nullptr;
  PRINTER_INFO_2A* info = GetPrinterInfo2(printer_name, printer);
  if (!info) return 0;
  const std::size_t driver = Length(info->pDriverName), device = Length(info->pPrinterName),
                    output = Length(info->pPortName);
  HGLOBAL block = GlobalAlloc(GHND, driver + device + output + 11);
  auto* names = block ? static_cast<DEVNAMES*>(GlobalLock(block)) : nullptr;
  if (!names) {
    if (block) GlobalFree(block);
    GlobalFree(info);
    return 0;
  }
  names->wDriverOffset = 8;
  names->wDeviceOffset = static_cast<WORD>(8 + driver + 1);
  names->wOutputOffset = static_cast<WORD>(names->wDeviceOffset + device + 1);
  names->wDefault = 0;
  char* base = reinterpret_cast<char*>(names);
  // The block is zero-filled: each copy leaves its terminator in place.
  if (driver) std::memcpy(base + names->wDriverOffset, info->pDriverName, driver);
  if (device) std::memcpy(base + names->wDeviceOffset, info->pPrinterName, device);
  if (output) std::memcpy(base + names->wOutputOffset, info->pPortName, output);
  GlobalUnlock(block);
  GlobalFree(info);
  *dev_names = block;
  return 1;
}

int CPrinterData::LoadPaperSizeData(const char* printer_name) {
  if (!printer_name || !*printer_name) return 0;
  HANDLE opened = nullptr;
  char* name = const_cast<char*>(printer_name);
  if (!OpenPrinterA(name, &opened, nullptr)) return 0;
  struct Closer {
    HANDLE handle;
    ~Closer() { ClosePrinter(handle); }
  } closer{opened};

  HGLOBAL mode_block = nullptr;
  if (!GetPrinterDevMode(printer_name, &mode_block, opened)) return 0;
  LockedBlock mode_lock(mode_block);
  auto* mode = static_cast<DEVMODEA*>(mode_lock.data());
  HGLOBAL names_block = nullptr;
  if (!mode || !GetPrinterDevNames(printer_name, &names_block, opened)) return 0;
  LockedBlock names_lock(names_block);
  const char* names = static_cast<const char*>(names_lock.data());
  if (!names) return 0;
  const auto* offsets = reinterpret_cast<const DEVNAMES*>(names);
  const char* driver = names + offsets->wDriverOffset;
  const char* device = names + offsets->wDeviceOffset;
  const char* output = names + offsets->wOutputOffset;

  const int count = DeviceCapabilitiesA(printer_name, output, DC_PAPERS, nullptr, mode);
  if (count <= 0) return 0;
  FreePaperSizeData();
  m_pPaperIds = new (std::nothrow) WORD[count];
  m_pPaperData = new (std::nothrow) PaperRecord[count];
  auto fail = [&] {
    FreePaperSizeData();
    return 0;
  };
  if (!m_pPaperIds || !m_pPaperData) return fail();
  if (DeviceCapabilitiesA(printer_name, output, DC_PAPERS, reinterpret_cast<char*>(m_pPaperIds),
                          mode) != count)
    return fail();

  for (int i = 0; i < count; ++i) {
    mode->dmPaperSize = static_cast<SHORT>(m_pPaperIds[i]);
    mode->dmFields |= DM_PAPERSIZE;
    if (DocumentPropertiesA(nullptr, opened, name, mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER) !=
        IDOK)
      return fail();
    HDC dc = CreateDCA(driver, device, output, mode);
    if (!dc) return fail();
    if (i == 0) {
      m_nResolutionX = GetDeviceCaps(dc, LOGPIXELSX);
      m_nResolutionY = GetDeviceCaps(dc, LOGPIXELSY);
    }
    PaperRecord& paper = m_pPaperData[i];
    paper.physical_width = GetDeviceCaps(dc, PHYSICALWIDTH);
    paper.physical_height = GetDeviceCaps(dc, PHYSICALHEIGHT);
    paper.offset_x = GetDeviceCaps(dc, PHYSICALOFFSETX);
    paper.offset_y = GetDeviceCaps(dc, PHYSICALOFFSETY);
    paper.printable_width = GetDeviceCaps(dc, HORZRES);
    paper.printable_height = GetDeviceCaps(dc, VERTRES);
    if (!DeleteDC(dc)) return fail();
  }
  m_nPaperCount = count;
  m_strLoadedPrinter = printer_name;
  return 1;
}

int CPrinterData::EnsurePaperSizeData(const char* printer_name) {
  if (!printer_name) return 0;
  // A table belongs to the printer it was measured on; a call about another printer measures
  // that one (printer names compare without case, as the spooler finds them).
  if (m_pPaperData && m_strLoadedPrinter.CompareNoCase(printer_name) != 0) FreePaperSizeData();
  if (m_pPaperData) return 1;
  return LoadPaperSizeData(printer_name);
}

int CPrinterData::GetPrintableArea(const char* printer_name, short paper_id, CRect& area,
                                   CPoint& resolution) {
  area.SetRect(0, 0, 0, 0);
  resolution = CPoint(0, 0);
  if (!EnsurePaperSizeData(printer_name) || m_nPaperCount == 0) return 0;
  int found = -1;
  for (int i = 0; i < m_nPaperCount; ++i)
    if (m_pPaperIds[i] == static_cast<WORD>(paper_id)) found = i;  // the last one counts
  if (found < 0) return 0;
  const PaperRecord& paper = m_pPaperData[found];
  resolution = CPoint(m_nResolutionX, m_nResolutionY);
  area.SetRect(paper.offset_x, paper.offset_y, paper.printable_width, paper.printable_height);
  return 1;
}

int CPrinterData::GetBorderlessPaperSize(const char* printer_name, short& paper_id, CRect& area) {
  const short wanted = paper_id;
  paper_id = -1;
  area.SetRect(0, 0, 0, 0);
  if (!EnsurePaperSizeData(printer_name) || m_nPaperCount == 0) return 0;
  int found = -1;
  for (int i = 0; i < m_nPaperCount && found < 0; ++i)
    if (m_pPaperIds[i] == static_cast<WORD>(wanted)) found = i;  // the first one counts
  if (found < 0) return 0;
  const PaperRecord& paper = m_pPaperData[found];
  for (int i = m_nPaperCount - 1; i >= 0; --i) {
    const PaperRecord& other = m_pPaperData[i];
    if (other.physical_width == paper.physical_width &&
        other.physical_height == paper.physical_height && other.offset_x == 0 &&
        other.offset_y == 0) {
      paper_id = static_cast<short>(m_pPaperIds[i]);
      area.SetRect(other.offset_x, other.offset_y, other.printable_width, other.printable_height);
      return 1;
    }
  }
  return 0;
}
