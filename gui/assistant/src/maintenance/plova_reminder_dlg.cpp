// The participation programme's reminder.
#include "assistant/maintenance/plova_reminder_dlg.h"

#include "assistant/maintenance/assistant_folder.h"
#include "assistant/maintenance/qwa_frame.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/registry.h"

namespace {

CString ResourceText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CPlovaReminderDlg, CDialog)
ON_BN_CLICKED(IDC_PLOVA_CLOSE, OnCloseReminder)
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_REMINDER_HELP, OnHelpButton)
END_MESSAGE_MAP()

CPlovaReminderDlg::CPlovaReminderDlg() : CDialog(IDD_PLOVA_REMINDER, nullptr) {}

CPlovaReminderDlg::~CPlovaReminderDlg() = default;

void CPlovaReminderDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_REMINDER_HEADING, m_Heading);
  DDX_Control(pDX, IDC_REMINDER_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_REMINDER_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_REMINDER_HELP, m_HelpButton);
  DDX_Control(pDX, IDC_PLOVA_CLOSE, m_CloseButton);
  DDX_Control(pDX, IDC_REMINDER_CHECK, m_RemindCheck);
}

BOOL CPlovaReminderDlg::PreTranslateMessage(MSG* pMsg) {
  CQWAFrame::FilterKeys(pMsg, CQWAFrame::kReturnAsSpace);
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL CPlovaReminderDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_bUseDefaultTitle)
    SetWindowText(ResourceText(IDS_REMINDER_TITLE));
  else
    SetWindowText(g_pQWATabDlg ? g_pQWATabDlg->m_PrinterName : CString());
  m_Heading.SetWindowText(ResourceText(IDS_PLOVA_TITLE));
  m_Heading.SetBold();
  m_Text1.SetWindowText(ResourceText(IDS_REMINDER_TEXT1));
  m_Text2.SetWindowText(ResourceText(IDS_REMINDER_TEXT2));
  m_HelpButton.SetWindowText(ResourceText(IDS_REMINDER_HELP));
  m_CloseButton.SetWindowText(ResourceText(IDS_FINISH));
  m_RemindCheck.SetWindowText(ResourceText(IDS_REMINDER_CHECK));
  m_RemindCheck.SetCheck(BST_CHECKED);
  if (QWANumberSetting("IDO_SUPPORT_CHM") == 0) m_HelpButton.ModifyStyle(0, WS_DISABLED);
  return TRUE;
}

void CPlovaReminderDlg::OnCloseReminder() {
  CQWAServices* window = g_pQWATabDlg;
  if (window) {
    window->DoCallback(CBCloseSession, nullptr, 0, 0);
    window = g_pQWATabDlg;
  }
  if (window) {
    const CString printer = window->m_PrinterName;
    const CString flag_name = QWAStringSetting("IDO_SHOWPLOVAREMINDER_KEYNAME");
    const bool remind = m_RemindCheck.GetCheck() == BST_CHECKED;
    // A registry that refuses the answer does not keep the reminder open.
    try {
      window->SetPrinterRegFlag(flag_name, remind ? 1 : 0, printer);
    } catch (CRegistryException* e) {
      e->Delete();
    }
    const CString date_name = QWAStringSetting("IDO_PLOVAINSTALLTIME_KEYNAME");
    if (remind)
      window->SetSystemDateValue(date_name, printer);
    else
      window->DeletePrinterRegValue(date_name, printer);
  }
  if (m_bModal)
    EndDialog(0);
  else
    DestroyWindow();
  if (CQWAServices* open = g_pQWATabDlg) open->ShutDown(kCallerPlovaReminder);
}

void CPlovaReminderDlg::OnClose() {
  OnCloseReminder();
}

void CPlovaReminderDlg::OnHelpButton() {
  ShowFolderHelp("IDO_PLOVA_HELPFILE", IDH_PLOVA);
}
