// The test page's entry in the table of creators, for the setup back-end's pages.
#include "assistant/dialogs/test_page.h"
#include "assistant/subwindow_creators.h"

namespace {

struct Filler {
  Filler() {
    SubWindowCreators().PrintTestPage = [](const char* printer) {
      PrintTheTestPage(CString(printer ? printer : ""));
    };
  }
};

const Filler filler;

}  // namespace
