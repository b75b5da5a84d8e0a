// The setup back-end's sheet in two steps for the assistant's table of sub-window creators: the
// object first, its window once the topic has set what the window's set-up reads of the
// assistant (the port, the alignment prompt, the wizard's shown flag).
#include "assistant/backend/install_sheet.h"
#include "assistant/subwindow_creators.h"

namespace {

struct Filler {
  Filler() {
    QWASubWindowCreators& creators = SubWindowCreators();
    creators.InstallBackendSheetObject = [](int nTopic) -> CWnd* {
      auto* sheet = new CInstallBackendWizardSheet(nTopic, nullptr);
      sheet->NoTabs();
      return sheet;
    };
    creators.CreateInstallBackendWindow = [](CWnd* sheet, BOOL bShow) {
      auto* backend = dynamic_cast<CInstallBackendWizardSheet*>(sheet);
      if (!backend) return false;
      if (backend->m_hWnd) return true;
      const DWORD style =
          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | (bShow ? WS_VISIBLE : 0);
      return backend->Create(nullptr, style, 0) && backend->m_hWnd;
    };
  }
};

const Filler filler;

}  // namespace
