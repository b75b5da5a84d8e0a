// The test page: one page showing an image, scaled uniformly until the image with a margin of
// 50 image pixels on every side fills the page in the tighter direction, centred in the other.
#pragma once

#include <wx/print.h>

#include "engine/foundation/std_string.h"
#include "script/script_host.h"

class PrintTestPage : public wxPrintout {
 public:
  PrintTestPage(const wxString& title, const CStdString& imagePath);

  bool HasPage(int page) override;
  bool OnPrintPage(int page) override;
  void GetPageInfo(int* minPage, int* maxPage, int* selectionFrom, int* selectionTo) override;

  // The scale and device origin of a wi x hi image on a pw x ph page.
  static void Placement(int pw, int ph, int wi, int hi, float& scale, wxPoint& origin);

 private:
  int pageCount = 1;
  CStdString imagePath;
};

// Prints the test page of `image` on the machine's printer `printer` as one document named
// `title`: the page is drawn at the printer's page size and sent to the printer's device
// context. An unknown printer is a printer error.
PrintOutcome PrintImageTestPage(const CStdString& printer, const CStdString& title,
                                const CStdString& image);
