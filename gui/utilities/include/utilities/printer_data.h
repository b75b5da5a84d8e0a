// Facts about one installed printer through the spooler and its device context: the spooler's
// record, the default device mode, a DEVNAMES block, and the printer's papers with their
// printable areas and borderless counterparts.
#pragma once

#include <cstdint>

#include "afx.h"
#include "winspool.h"

class CPrinterData : public CObject {
 public:
  CPrinterData();
  ~CPrinterData() override;

  // The spooler's level-2 record in a fixed global block that the caller frees with GlobalFree,
  // or null. Without a handle the printer is opened (and closed again) by name.
  PRINTER_INFO_2A* GetPrinterInfo2(const char* printer_name, HANDLE printer = nullptr);
  // 1 with the printer's default device mode in a movable global block (the caller frees it);
  // 0 with a null result.
  int GetPrinterDevMode(const char* printer_name, HGLOBAL* dev_mode, HANDLE printer = nullptr);
  // 1 with the paper's left and top unprintable offsets and its printable width and height (in
  // the rectangle's four fields) and the resolution in dots per inch; 0 with both zeroed.
  int GetPrintableArea(const char* printer_name, short paper_id, CRect& area, CPoint& resolution);
  // 1 with the borderless paper of the same physical size as `paper_id` (the id is replaced by
  // its id, the rectangle gets its offsets and printable size); 0 with the id -1.
  int GetBorderlessPaperSize(const char* printer_name, short& paper_id, CRect& area);

 private:
  // One paper on the device, in pixels.
  struct PaperRecord {
    std::int32_t physical_width;
    std::int32_t physical_height;
    std::int32_t offset_x;
    std::int32_t offset_y;
    std::int32_t printable_width;
    std::int32_t printable_height;
  };
  static_assert(sizeof(PaperRecord) == 24);

  int GetPrinterDevNames(const char* printer_name, HGLOBAL* dev_names, HANDLE printer = nullptr);
  int LoadPaperSizeData(const char* printer_name);
  // The table of `printer_name`, loaded when it is not, or when it is another printer's.
  int EnsurePaperSizeData(const char* printer_name);
  void FreePaperSizeData();

  int m_nPaperCount;
  WORD* m_pPaperIds;
  int m_nResolutionX;
  int m_nResolutionY;
  PaperRecord* m_pPaperData;
  CString m_strLoadedPrinter;  // whose table m_pPaperData holds
};
