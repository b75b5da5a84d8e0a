// What printer DCs printed: each document (StartDoc to EndDoc) with its pages as pictures, for
// tests to look at.
#pragma once

#include <string>
#include <vector>

#include "platform/internal/gdi_surface.h"

namespace platform::gdi {

struct PrintedDocument {
  std::string device;  // the device name given to CreateDC
  std::string name;    // DOCINFO's document name
  std::string output;  // DOCINFO's output file, if any
  int dpi = 0;
  std::vector<SurfacePtr> pages;  // the printable area of each page, device (0,0) at top-left
};

// Documents ended with EndDoc, oldest first.
std::vector<PrintedDocument> PrintedDocuments();
void ClearPrintedDocuments();

}  // namespace platform::gdi
