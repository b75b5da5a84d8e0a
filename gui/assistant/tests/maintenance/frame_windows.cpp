// The message maps of the frame's test page and dialog.
#include "frame_windows.h"

namespace maintenance_testing {

IMPLEMENT_DYNCREATE(CFrameTestPage, CQWAPage)

BEGIN_MESSAGE_MAP(CFrameTestPage, CQWAPage)
ON_BN_CLICKED(IDC_NEXT, OnNext)
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelpButton)
ON_BN_CLICKED(IDC_FRAME_OWN_BUTTON, OnOwnButton)
ON_BN_CLICKED(IDC_FINISH, OnFinish)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CFrameTestDialog, CQWADialog)
ON_BN_CLICKED(IDC_CLOSE, OnClose)
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelpButton)
END_MESSAGE_MAP()

}  // namespace maintenance_testing
