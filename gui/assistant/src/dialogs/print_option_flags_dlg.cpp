// The print option flags dialog on the frame: the complete-to-print bit shown, both flags
// stored on OK, the frame's white background drawn on the given context.
#include "assistant/dialogs/print_option_flags_dlg.h"

#include <cstdlib>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "dialog_support.h"
#include "htmlhelp.h"

namespace {

constexpr const char* kStatusSubkey = "PSW";
constexpr int kHelpTopic = 434;

}  // namespace

BEGIN_MESSAGE_MAP(CPrintOptionFlagsDlg, CQWADialog)
ON_BN_CLICKED(IDC_FLAGS_OK, OnOKButton)
ON_BN_CLICKED(IDC_FLAGS_CANCEL, OnCancelButton)
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelpButton)
END_MESSAGE_MAP()

CPrintOptionFlagsDlg::CPrintOptionFlagsDlg(CWnd* pParent)
    : CQWADialog(IDD_PRINT_OPTION_FLAGS, pParent) {
  // Enter acts as Space here through this rule, so there is no PreTranslateMessage as in the DOS
  // printing and network dialogs.
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
  m_Frame.SetDirectErase(true);
}

CPrintOptionFlagsDlg::~CPrintOptionFlagsDlg() = default;

void CPrintOptionFlagsDlg::DoDataExchange(CDataExchange* pDX) {
  CQWADialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FLAGS_OK, m_OKButton);
  DDX_Control(pDX, IDC_FLAGS_CANCEL, m_CancelButton);
  DDX_Control(pDX, IDC_HELP_BUTTON, m_HelpButton);
  DDX_Control(pDX, IDC_FLAGS_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_FLAGS_TITLE, m_Title);
  DDX_Control(pDX, IDC_FLAGS_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_FLAGS_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_FLAGS_CHECK, m_Check);
}

BOOL CPrintOptionFlagsDlg::OnInitDialog() {
  CQWADialog::OnInitDialog();
  m_Frame.CreatePalette();
  m_Picture.Initialize(IDB_FLAGS_PICTURE, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddButton(m_OKButton);
  m_Frame.AddButton(m_CancelButton);
  m_Frame.AddButton(m_HelpButton);

  CQWATabDlg* window = theCQWATabDlg;
  const CString printer = window ? window->m_PrinterName : CString();
  SetWindowText(printer);

  CString text;
  text.LoadString(IDS_FLAGS_TITLE);
  m_Title.SetWindowText(text);
  // The title text also serves as the check box's caption.
  m_Check.SetWindowText(text);
  CString size;
  size.LoadString(IDS_FLAGS_TITLE_SIZE);
  // The size is kept as a string resource and scaled by ten: "12" becomes 120.
  m_Title.SetSize(std::atoi(size) * 10);
  m_Title.SetBold();
  text.LoadString(IDS_FLAGS_TEXT1);
  m_Text1.SetWindowText(text);
  text.LoadString(IDS_FLAGS_TEXT2);
  m_Text2.SetWindowText(text);

  m_OKButton.Initialize(IDB_FLAGS_BUTTON, IDB_FLAGS_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  m_CancelButton.Initialize(IDB_FLAGS_BUTTON, IDB_FLAGS_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  m_HelpButton.Initialize(IDB_HELP, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);

  // Kept in members because OnOKButton writes under the same names.
  m_strCompleteToPrintName = QWAStringSetting("IDO_KEY_NAME_COMPLETETOPRINT_FLAG");
  m_strUseColorForBlackName = QWAStringSetting("IDO_KEY_NAME_USECOLORFORBLACK_FLAG");

  m_Registry.SetFriendlyName(printer);
  DWORD disposition = 0;
  m_Registry.Create(disposition, nullptr, kStatusSubkey, 0, KEY_ALL_ACCESS, nullptr);
  DWORD value = 0;
  DWORD bytes = sizeof value;
  DWORD type = 0;
  try {
    m_Registry.Read(reinterpret_cast<BYTE*>(&value), &bytes, &type,
                    qwa_dialogs::ValueName(m_strCompleteToPrintName));
  } catch (CRegistryException* e) {
    e->Delete();
    // The value is reset as well as written, so a failed read shows the box unchecked and leaves a
    // 0 stored under the name.
    value = 0;
    qwa_dialogs::WriteDword(m_Registry, m_strCompleteToPrintName, 0);
  }
  m_Registry.Close();
  // Only the lowest bit counts: 1 or 3 shows the box checked, 0 or 2 unchecked.
  m_Check.SetCheck((value & 1) ? BST_CHECKED : BST_UNCHECKED);

  if (g_QWAProduct.CompareSetting("IDO_SUPPORT_CHM", DWORD{0})) {
    // Replaces the pictures set above, so the button also looks unavailable.
    m_HelpButton.Initialize(IDB_HELP_UNAVAILABLE, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
    m_HelpButton.ModifyStyle(0, WS_DISABLED);
  }
  return TRUE;
}

void CPrintOptionFlagsDlg::OnOKButton() {
  // The one check box decides both flags: checked stores 1 under each name, unchecked 0. The
  // second flag's old value is not read by this dialog and gets overwritten.
  const DWORD value = m_Check.GetCheck() == BST_CHECKED ? 1 : 0;
  CQWATabDlg* window = theCQWATabDlg;
  // OnInitDialog closed the key after reading, so it is named and opened again for the writes.
  m_Registry.SetFriendlyName(window ? window->m_PrinterName : CString());
  DWORD disposition = 0;
  m_Registry.Create(disposition, nullptr, kStatusSubkey, 0, KEY_ALL_ACCESS, nullptr);
  qwa_dialogs::WriteDword(m_Registry, m_strCompleteToPrintName, value);
  qwa_dialogs::WriteDword(m_Registry, m_strUseColorForBlackName, value);
  m_Registry.Close();
  EndDialog(0);
}

// OK ends with 0 and Cancel with 1, so the caller can tell them apart.
void CPrintOptionFlagsDlg::OnCancelButton() {
  EndDialog(1);
}

// HtmlHelp is called without an owner window and finds the page by the number 434, which the help
// file's own map must contain.
void CPrintOptionFlagsDlg::OnHelpButton() {
  const CString help_file = qwa_dialogs::HelpFilePath("IDO_QWA_HELPFILE");
  ::HtmlHelpA(nullptr, help_file, qwa_dialogs::kHelpContext, kHelpTopic);
}
