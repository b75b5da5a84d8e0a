// The printer-state check: the rows of printer states that stop a job, each with its message
// and help topic, and the connection check of the pages that talk to the printer.
#include "assistant/printer_state_dlg.h"

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "utilities/exports.h"

namespace {

constexpr DWORD kHelpContext = 15;

CQWATabDlg* Window() {
  return dynamic_cast<CQWATabDlg*>(g_pQWATabDlg);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPrinterStateDlg, CQWADialog)
ON_BN_CLICKED(IDC_STATE_HELP, OnHelpButton)
ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

CPrinterStateDlg::CPrinterStateDlg() : CQWADialog(IDD_PRINTER_STATE, nullptr) {
  // The background pass draws, over white: the picture, the help button, the OK button.
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddButton(m_HelpButton);
  m_Frame.AddButton(m_OkButton);
  m_Frame.CreatePalette();
}

void CPrinterStateDlg::DoDataExchange(CDataExchange* pDX) {
  CQWADialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_STATE_MESSAGE, m_MessageText);
  DDX_Control(pDX, IDC_STATE_HELP, m_HelpButton);
  DDX_Control(pDX, IDOK, m_OkButton);
  DDX_Control(pDX, IDC_STATE_PICTURE, m_Picture);
}

CString CPrinterStateDlg::GetTitle() {
  const CString name = g_pQWATabDlg ? g_pQWATabDlg->m_PrinterName : CString();
  if (QWANumberSetting("IDO_VARO_GUI_OPTION") == 1) return name;
  CString product;
  product.LoadString(IDS_PRODUCT_TITLE);
  return product + " - " + name;
}

int CPrinterStateDlg::Show(UINT message_id, int help_topic) {
  m_nMessageId = message_id;
  m_nHelpTopic = help_topic;
  m_strMessage.LoadString(message_id);
  DoModal();
  return 0;
}

int CPrinterStateDlg::CheckPrinterStatus() {
  m_strTitle = GetTitle();
  if (!g_pQWATabDlg) return 1;
  const int status = g_pQWATabDlg->m_InfoStruct.iStatus;
  switch (status) {
    case 2:
    case 4:
      return g_bScanBackAlignment ? Show(IDS_STATE_BUSY_SCANBACK, 604) : Show(IDS_STATE_BUSY, 604);
    case 3:
      return Show(IDS_STATE_ERROR, 605);
    case 8:
      return Show(IDS_STATE_OFFLINE, 618);
    case 7:
      return m_bStatus7Allowed ? 1 : Show(IDS_STATE_STATUS7, 515);
    case 6:
      return QWANumberSetting("IDO_SUPPORT_POWEROFFALERTDLG") == 1 ? Show(IDS_STATE_POWER_OFF, 605)
                                                                   : 1;
    case 10:
      return Show(IDS_STATE_STATUS10, 605);
    default:
      break;
  }
  if (g_pQWATabDlg->m_PortInfo.iPortType == 9) return Show(IDS_STATE_NO_CONNECTION, 519);
  return 1;
}

int CPrinterStateDlg::CheckPrinterConnection() {
  m_strTitle = GetTitle();
  CQWATabDlg* window = Window();
  int connected = 1;
  if (QWANumberSetting("IDO_PRINTER_CART_INSTALL_ONLY") == 0 && g_pQWATabDlg)
    connected = g_pQWATabDlg->DoCallback(CBOpenSession, nullptr, 0, 0);
  if (connected == 0 && window && window->m_bBidiNew != 0) return Show(IDS_STATE_BUSY, 604);
  return 1;
}

BOOL CPrinterStateDlg::OnInitDialog() {
  CQWADialog::OnInitDialog();
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  m_HelpButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  m_OkButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  m_Picture.Initialize(IDB_PRINTER_STATE, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  SetWindowText(m_strTitle);
  m_MessageText.SetWindowText(m_strMessage);
  m_OkButton.ShowFocusRect();
  return TRUE;
}

void CPrinterStateDlg::OnSysColorChange() {
  CClientDC dc(this);
  m_Frame.SelectPalette(&dc);
}

void CPrinterStateDlg::OnHelpButton() {
  CQWATabDlg* window = Window();
  if (!window) return;
  PlovaWinHelp(GetParent() ? GetParent()->m_hWnd : nullptr,
               window->GetModuleFolder() + QWAStringSetting("IDO_QWA_HELPFILE"), kHelpContext,
               m_nHelpTopic, CString(window->m_PortInfo.SerialNumber), 1);
}
