// The fax error dialog and the two requests for the installation CD.
#include "assistant/backend/fax_dialogs.h"

#include <cstdlib>

#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"
#include "htmlhelp.h"

using backend::SettingIs;
using backend::Text;
using backend::Trace;

namespace {

constexpr int kHelpTopicComponent = 621;
constexpr int kHelpTopicProgram = 622;
constexpr DWORD kModulePathSize = 256;

}  // namespace

// ---- The fax error ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFaxErrorDlg, CDialog)
ON_BN_CLICKED(IDC_BACKEND_CANCEL, OnOKButton)
ON_BN_CLICKED(IDC_BACKEND_HELP, OnHelp)
END_MESSAGE_MAP()

CFaxErrorDlg::CFaxErrorDlg() : CDialog(IDD_BACKEND_FAX_ERROR, nullptr) {}

CFaxErrorDlg::~CFaxErrorDlg() = default;

void CFaxErrorDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_FAX_ERROR_TEXT, m_Message);
}

BOOL CFaxErrorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  Trace("FaxErrorDlg()");
  Trace("m_FaxErrorType == ");
  Trace(m_FaxErrorType);
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  const bool component = m_FaxErrorType == 2;
  CString text;
  text.LoadString(component ? IDS_BACKEND_FAX_ERROR_TITLE2 : IDS_BACKEND_FAX_ERROR_TITLE);
  SetWindowText(text);
  text.LoadString(component ? IDS_BACKEND_FAX_ERROR_TEXT2 : IDS_BACKEND_FAX_ERROR_TEXT);
  m_Message.SetWindowText(text);
  ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  if (SettingIs("IDO_SUPPORT_CHM", 0)) {
    if (CWnd* help = GetDlgItem(IDC_BACKEND_HELP)) help->ModifyStyle(0, WS_DISABLED);
  }
  return TRUE;
}

void CFaxErrorDlg::OnOKButton() {
  EndDialog(1);
}

void CFaxErrorDlg::OnHelp() {
  // A help button disabled by the product opens nothing, however it was reached.
  if (CWnd* help = GetDlgItem(IDC_BACKEND_HELP); help && (help->GetStyle() & WS_DISABLED)) return;
  const CString dll_name = Text("IDO_QWA_DLL");
  char path[kModulePathSize + 1] = {};
  HMODULE module = ::GetModuleHandleA(dll_name);
  const DWORD length = module ? ::GetModuleFileNameA(module, path, kModulePathSize) : 0;
  CString help_file(path, static_cast<int>(length));
  // What is left after the module's own name is its folder with the trailing backslash.
  const int folder = help_file.GetLength() - dll_name.GetLength();
  help_file = help_file.Left(folder > 0 ? folder : 0);
  help_file += Text("IDO_QWA_HELPFILE");
  ::HtmlHelpA(nullptr, help_file, qwa_frame::kHelpContext,
              m_FaxErrorType == 2 ? kHelpTopicComponent : kHelpTopicProgram);
}

// ---- The CD requests -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CBackendCDDialog, CQWADialog)
ON_BN_CLICKED(IDC_BACKEND_CD_OK, OnOKButton)
END_MESSAGE_MAP()

CBackendCDDialog::CBackendCDDialog(UINT nIDTemplate, UINT nTextId)
    : CQWADialog(nIDTemplate, nullptr), m_nTextId(nTextId) {
  m_Frame.AddButton(m_OKButton);
}

CBackendCDDialog::~CBackendCDDialog() = default;

void CBackendCDDialog::DoDataExchange(CDataExchange* pDX) {
  CQWADialog::DoDataExchange(pDX);
  DDX_Control(pDX, m_nTextId, m_Text);
  DDX_Control(pDX, IDC_BACKEND_CD_OK, m_OKButton);
}

BOOL CBackendCDDialog::OnInitDialog() {
  CQWADialog::OnInitDialog();
  CString title;
  title.LoadString(IDS_BACKEND_WINDOW_TITLE);
  SetWindowText(title);
  m_Frame.CreatePalette();
  m_OKButton.Initialize(IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, qwa_frame::kKeyColour, 0);
  CString caption;
  caption.LoadString(IDS_BACKEND_NEXT);
  m_OKButton.SetWindowText(caption);
  CString size;
  size.LoadString(IDS_HEADING_SIZE);
  m_OKButton.SetTextSize(10 * std::atoi(size));
  m_OKButton.SetOverlap(1);
  CString text;
  m_Text.GetWindowText(text);
  m_Text.SetWindowText(text);
  return TRUE;
}

void CBackendCDDialog::OnOKButton() {
  EndDialog(1);
}

IMPLEMENT_DYNCREATE(CFaxConfirmation, CDialog)

CFaxConfirmation::CFaxConfirmation()
    : CBackendCDDialog(IDD_BACKEND_FAX_CD, IDC_BACKEND_FAX_CD_TEXT) {}

CFaxConfirmation::~CFaxConfirmation() = default;

int CFaxConfirmation::RunCDCheck() {
  m_nEndedBy = DoModal();
  return g_nFaxCDFound;
}

int CFaxConfirmation::TestCD() {
  const CString root = CString(g_szCDRoot).Left(3);
  if (root.GetLength() < 3 || ::GetDriveTypeA(root) != DRIVE_CDROM) return 0;
  char volume[260] = {};
  char file_system[80] = {};
  DWORD serial = 0, component = 0, flags = 0;
  const BOOL read = ::GetVolumeInformationA(root, volume, sizeof volume, &serial, &component,
                                            &flags, file_system, sizeof file_system);
  // Later looks at an empty drive answer errors instead of asking the user.
  ::SetErrorMode(SEM_FAILCRITICALERRORS);
  if (!read) return 0;
  return CInstallBackendWizardSheet::SearchDirectory(Text("IDO_BUNDLED_APPS1_NAME"),
                                                     g_szApp1LangFolder)
             ? 1
             : 0;
}

void CFaxConfirmation::OnOKButton() {
  g_nFaxCDFound = TestCD();
  EndDialog(1);
}

IMPLEMENT_DYNCREATE(CDConfirmation, CDialog)

CDConfirmation::CDConfirmation() : CBackendCDDialog(IDD_BACKEND_CD, IDC_BACKEND_CD_TEXT) {}

CDConfirmation::~CDConfirmation() = default;
