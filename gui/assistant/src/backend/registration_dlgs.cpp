// The registration dialog and the registration reminder.
#include "assistant/backend/registration_dlgs.h"

#include <cstdlib>
#include <cstring>

#include "assistant/maintenance/qwa_frame.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"
#include "utilities/exports.h"

using backend::Text;
using backend::Trace;

namespace {

CString ResourceText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

// The assistant window as a window: the host's stand-in and the real window are both.
CWnd* AssistantWindow() {
  return dynamic_cast<CWnd*>(g_pQWATabDlg);
}

}  // namespace

bool SpecialOfferLocale(const CString& strLocale) {
  return strLocale.CompareNoCase("00000409") == 0 || strLocale.CompareNoCase("00001009") == 0;
}

// ---- The reminder ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CRegistrationReminderDlg, CDialog)
ON_BN_CLICKED(IDC_REG_REMINDER_OK, OnOKButton)
END_MESSAGE_MAP()

CRegistrationReminderDlg::CRegistrationReminderDlg() : CDialog(IDD_REG_REMINDER, nullptr) {}

CRegistrationReminderDlg::~CRegistrationReminderDlg() = default;

void CRegistrationReminderDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_REG_REMINDER_HEADING, m_Heading);
  DDX_Control(pDX, IDC_REG_REMINDER_TEXT, m_Text);
  DDX_Control(pDX, IDC_REG_REMINDER_CHECK, m_RemindCheck);
  DDX_Control(pDX, IDC_REG_REMINDER_OK, m_OKButton);
}

BOOL CRegistrationReminderDlg::PreTranslateMessage(MSG* pMsg) {
  CQWAFrame::FilterKeys(pMsg, CQWAFrame::kReturnAsSpace);
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL CRegistrationReminderDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Palette.CreatePalette256(IDB_PALETTE);
  SetWindowText(ResourceText(IDS_REMINDER_TITLE));
  m_OKButton.SetWindowText(ResourceText(IDS_FINISH));
  m_Heading.SetWindowText(ResourceText(IDS_REG_REMINDER_HEADING));
  m_Heading.SetBold();
  m_Text.SetWindowText(ResourceText(IDS_REG_REMINDER_TEXT));
  m_RemindCheck.SetWindowText(ResourceText(IDS_REG_REMINDER_CHECK));

  const CString value = g_pQWATabDlg
                            ? g_pQWATabDlg->GetPreloadCustomValue(Text("IDO_PRELOAD_KEY_REMINDME"),
                                                                  Text("IDO_PLC_SECTION_NAME"))
                            : CString();
  // An absent key reads as the default text, which asks for nothing either.
  if (value.IsEmpty() || value == "Default" || value == "1" || backend::PreloadUnset(value))
    m_RemindCheck.SetCheck(BST_CHECKED);
  else if (value == "0")
    m_RemindCheck.SetCheck(BST_UNCHECKED);
  return TRUE;
}

void CRegistrationReminderDlg::OnOKButton() {
  if (CQWAServices* window = g_pQWATabDlg) {
    const CString printer = window->m_PrinterName;
    const CString flag_name = Text("IDO_SHOWREGISTRATIONREMINDER_KEYNAME");
    if (m_RemindCheck.GetCheck() == BST_CHECKED) {
      window->SetPrinterRegFlag(flag_name, 1, printer);
      window->SetSystemDateValue(Text("IDO_REGISTRATIONINSTALLTIME_KEYNAME"), printer);
    } else {
      window->SetPrinterRegFlag(flag_name, 0, printer);
      window->DeletePrinterRegValue(Text("IDO_REGISTRATIONINSTALLTIME_KEYNAME"), printer);
    }
  }
  if (m_bModal)
    EndDialog(0);
  else
    DestroyWindow();
  if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(kCallerRegReminder);
}

// ---- The registration dialog ------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CRegistrationDlg, CQWADialog)
ON_BN_CLICKED(IDC_REG_REGISTER, OnRegisterButton)
ON_BN_CLICKED(IDC_REG_LATER, OnLaterButton)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CRegistrationDlg::CRegistrationDlg() : CQWADialog(IDD_REGISTRATION, nullptr) {
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
  m_Frame.AddPicture(m_TopPicture);
  m_Frame.AddPicture(m_SidePicture);
  m_Frame.AddButton(m_RegisterButton);
  m_Frame.AddButton(m_LaterButton);
}

CRegistrationDlg::~CRegistrationDlg() = default;

void CRegistrationDlg::DoDataExchange(CDataExchange* pDX) {
  CQWADialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_REG_TOP_PICTURE, m_TopPicture);
  DDX_Control(pDX, IDC_REG_SIDE_PICTURE, m_SidePicture);
  DDX_Control(pDX, IDC_REG_TITLE, m_Title);
  DDX_Control(pDX, IDC_REG_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_REG_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_REG_TEXT3, m_Text3);
  DDX_Control(pDX, IDC_REG_OFFER, m_Offer);
  DDX_Control(pDX, IDC_REG_CLOSING, m_Closing);
  DDX_Control(pDX, IDC_REG_REGISTER, m_RegisterButton);
  DDX_Control(pDX, IDC_REG_LATER, m_LaterButton);
}

BOOL CRegistrationDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Frame.CreatePalette();
  const auto key = qwa_frame::kKeyColour;
  m_TopPicture.Initialize(IDB_PLOVA_TOP, key, CTransStaticBmp::AtOrigin);
  m_SidePicture.Initialize(IDB_PLOVA_SIDE, key, CTransStaticBmp::AtOrigin);
  char locale[16] = {};
  char language[32] = {};
  Get32CountryLanguage(locale, language);

  SetWindowText(ResourceText(IDS_REG_WINDOW_TITLE));
  m_RegisterButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, key, 0);
  m_RegisterButton.SetWindowText(ResourceText(IDS_PLOVA_JOIN));
  m_LaterButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, key, 0);
  m_LaterButton.SetWindowText(ResourceText(IDS_CANCEL_BUTTON));
  m_Title.SetWindowText(ResourceText(IDS_REG_TITLE));
  m_Title.SetBold();
  m_Title.SetSize(10 * std::atoi(ResourceText(IDS_BACKEND_TITLE_SIZE)));
  m_Text1.SetWindowText(ResourceText(IDS_REG_TEXT1));
  m_Text2.SetWindowText(ResourceText(IDS_REG_TEXT2));
  m_Text3.SetWindowText(ResourceText(IDS_REG_TEXT3));
  if (SpecialOfferLocale(locale) && Text("IDO_SPECIALOFFER_URL_OVERRIDE") != "1")
    m_Offer.SetWindowText(ResourceText(IDS_REG_OFFER));
  else
    m_Offer.ShowWindow(SW_HIDE);
  m_Closing.SetWindowText(ResourceText(IDS_REG_CLOSING));
  m_Closing.SetBold();
  CenterWindow();
  return TRUE;
}

void CRegistrationDlg::Close() {
  if (m_bModal) {
    EndDialog(0);
    return;
  }
  DestroyWindow();
  if (CWnd* window = AssistantWindow(); window && window->m_hWnd) {
    window->EnableWindow(TRUE);
    // Brought forward as the assistant brings its own window.
    ::SetForegroundWindow(window->m_hWnd);
    ::ShowWindow(window->m_hWnd, SW_RESTORE);
  }
}

void CRegistrationDlg::OnRegisterButton() {
  Trace("CRegistrationDlg::OnRegisterButton()");
  if (CQWAServices* window = g_pQWATabDlg) window->DoCallback(CBCloseSession, nullptr, 0, 0);
  // The host may have ended the assistant inside its callback.
  if (CQWAServices* window = g_pQWATabDlg) {
    window->DeletePrinterRegValue(Text("IDO_REGISTRATIONINSTALLTIME_KEYNAME"),
                                  window->m_PrinterName);
    // The address carries the product's parameters only: the serial number goes to the usage
    // record on this computer, never into the address.
    CGUIUrlLink link;
    const char* number = window->m_PortInfo.SerialNumber;
    const CString serial(number,
                         static_cast<int>(strnlen(number, sizeof window->m_PortInfo.SerialNumber)));
    link.FollowLink(Text("IDO_REGISTRATION_SUBURL"), serial, 0);
  }
  Close();
  if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(kCallerRegistration);
}

void CRegistrationDlg::OnLaterButton() {
  Trace("CRegistrationDlg::OnLaterButton()");
  if (CQWAServices* window = g_pQWATabDlg) window->DoCallback(CBCloseSession, nullptr, 0, 0);
  {
    CRegistrationReminderDlg reminder;
    reminder.SetModal(1);
    reminder.DoModal();
  }
  Close();
  if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(kCallerRegistration);
}

void CRegistrationDlg::OnClose() {
  OnLaterButton();
}
