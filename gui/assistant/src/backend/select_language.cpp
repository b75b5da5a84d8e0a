// The install back-end's language page: which companion applications it offers, the language
// versions on the CD for each, the Next rule, and the install run of its Next.
#include "assistant/backend/select_language.h"

#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"

using backend::SettingIs;
using backend::Text;
using backend::Trace;

namespace {

constexpr COLORREF kGrey = RGB(132, 132, 132);
// The port types over which the text-recognition application is not offered.
constexpr int kPortsWithoutOcr[] = {5, 6, 7, 10};

CString Numbered(const char* prefix, int n, const char* suffix) {
  CString key;
  key.Format("%s%d%s", prefix, n, suffix);
  return key;
}

// A numeric setting; a missing one is 0.
DWORD Number(const char* key) {
  DWORD value = 0;
  g_QWAProduct.GetSetting(key, value);
  return value;
}

int* NoChoiceFlag(int n) {
  int* const flags[] = {&g_bApp1NoChoice, &g_bApp2NoChoice, &g_bApp3NoChoice, &g_bApp4NoChoice};
  return flags[n - 1];
}

bool Offered(int n) {
  const int install[] = {app1Install, app2Install, app3Install, app4Install, app5Install};
  return SettingIs(Numbered("IDO_APP", n, ""), 1) && install[n - 1];
}

// The language name as the driver installed it, compared with case.
bool LanguageNamed(const char* name) {
  return g_strDefaultLanguage == name;
}

bool Disabled(const CWnd& control) {
  return control.m_hWnd && (control.GetStyle() & WS_DISABLED) != 0;
}

}  // namespace

IMPLEMENT_DYNCREATE(CSelectLanguage, CBackendPage)

BEGIN_MESSAGE_MAP(CSelectLanguage, CBackendPage)
ON_BN_CLICKED(IDC_BACKEND_NEXT, OnNext)
ON_BN_CLICKED(IDC_BACKEND_APP1_CHECK, OnChoiceChanged)
ON_CBN_SELCHANGE(IDC_BACKEND_APP1_COMBO, OnChoiceChanged)
ON_CBN_SELCHANGE(IDC_BACKEND_APP2_COMBO, OnChoiceChanged)
ON_CBN_SELCHANGE(IDC_BACKEND_APP3_COMBO, OnChoiceChanged)
ON_CBN_SELCHANGE(IDC_BACKEND_APP4_COMBO, OnChoiceChanged)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CSelectLanguage::CSelectLanguage() : CBackendPage(IDD_BACKEND_LANGUAGE) {}

CSelectLanguage::~CSelectLanguage() = default;

void CSelectLanguage::DoDataExchange(CDataExchange* pDX) {
  CBackendPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_NEXT, m_btnNext);
  DDX_Control(pDX, IDC_BACKEND_APP1_CHECK, m_chkApp1);
  DDX_Control(pDX, IDC_BACKEND_TITLE, m_stcTitle);
  DDX_Control(pDX, IDC_BACKEND_LANG_TEXT, m_stcInstructions);
  DDX_Control(pDX, IDC_BACKEND_APP1_LABEL, m_stcApp1);
  DDX_Control(pDX, IDC_BACKEND_APP2_LABEL, m_stcApp2);
  DDX_Control(pDX, IDC_BACKEND_APP3_LABEL, m_stcApp3);
  DDX_Control(pDX, IDC_BACKEND_APP4_LABEL, m_stcApp4);
  DDX_Control(pDX, IDC_BACKEND_APP1_COMBO, m_cmbApp1);
  DDX_Control(pDX, IDC_BACKEND_APP2_COMBO, m_cmbApp2);
  DDX_Control(pDX, IDC_BACKEND_APP3_COMBO, m_cmbApp3);
  DDX_Control(pDX, IDC_BACKEND_APP4_COMBO, m_cmbApp4);
  DDX_Control(pDX, IDC_BACKEND_BANNER_TOP, m_BannerTop);
  DDX_Control(pDX, IDC_BACKEND_LANG_BANNER, m_BannerLanguage);
  DDX_Control(pDX, IDC_BACKEND_BANNER_LOGO, m_BannerLogo);
  DDX_Control(pDX, IDC_BACKEND_BANNER_SIDE, m_BannerSide);
}

BOOL CSelectLanguage::OnInitDialog() {
  CBackendPage::OnInitDialog();
  const int app2_list_flag = Text("IDO_BUNDLED_APP2_DIRNAME") == "PICSHELF" ? 0 : 1;

  m_Frame.CreatePalette();
  const auto key = qwa_frame::kKeyColour;
  m_BannerLanguage.Initialize(IDB_BACKEND_BANNER_TOP, key, CTransStaticBmp::AtOrigin);
  m_BannerTop.Initialize(IDB_BACKEND_BANNER_TOP, key, CTransStaticBmp::AtOrigin);
  m_BannerLogo.Initialize(IDB_BACKEND_LOGO, key, CTransStaticBmp::InPlace);
  m_BannerSide.Initialize(IDB_BACKEND_LANG_SIDE, key, CTransStaticBmp::InPlace);
  const bool both_seller_options =
      Number("IDO_VARO_GUI_OPTION") != 0 && Number("IDO_VARO_2STEP_INSTALLWIZARD_OPTION") != 0;
  InitButton(m_btnNext, IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, IDS_BACKEND_NEXT,
             !both_seller_options);
  InitText(m_stcTitle, 0, true, IDS_BACKEND_TITLE_SIZE, kGrey);
  if (Number("IDO_VARO_GUI_OPTION") == 0 || Number("IDO_VARO_2STEP_INSTALLWIZARD_OPTION") == 0) {
    m_Frame.AddPicture(m_BannerTop);
    m_Frame.AddPicture(m_BannerSide);
    m_Frame.AddPicture(m_BannerLogo);
  } else {
    m_Frame.AddPicture(m_BannerLanguage);
  }
  m_Frame.AddButton(m_btnNext);

  const bool printer_only = SettingIs("IDO_AIO_FAMILY", 0);
  if (printer_only) InitText(m_stcInstructions, IDS_BACKEND_LANG_TEXT_PRINTER, false, 0, 0);
  if (printer_only || backend::SellerStyle()) {
    InitText(m_stcApp1, IDS_BACKEND_APP1_NAME, false, 0, 0);
    InitText(m_stcApp2, IDS_BACKEND_APP2_NAME, false, 0, 0);
    InitText(m_stcApp3, IDS_BACKEND_APP3_NAME, false, 0, 0);
    InitText(m_stcApp4, IDS_BACKEND_APP4_NAME, false, 0, 0);
  }
  CString instructions;
  m_stcInstructions.GetWindowText(instructions);
  const int line_end = instructions.Find('\n');
  const CString first_line = line_end < 0 ? instructions : instructions.Left(line_end);

  if (m_bFixedLanguageList) {
    FillFixedLanguageLists();
  } else {
    SetUpApplication(1, m_stcApp1, m_cmbApp1, 0);
    SetUpApplication(2, m_stcApp2, m_cmbApp2, app2_list_flag);
    m_stcInstructions.SetWindowText(g_bApp1FromPreload && g_bApp2NoChoice ? first_line
                                                                          : instructions);
    SetUpApplication(3, m_stcApp3, m_cmbApp3, 0);
    SetUpApplication(4, m_stcApp4, m_cmbApp4, 0);
    if (Offered(5)) {
      if (CInstallBackendWizardSheet* sheet = Sheet())
        sheet->CheckAppLocation(Text("IDO_APP5KEYNAME"), Text("IDO_BUNDLED_APP5_PATH"));
    }
  }

  const CComboBox* combos[] = {&m_cmbApp1, &m_cmbApp2, &m_cmbApp3, &m_cmbApp4};
  bool some_box_empty = false;
  for (const CComboBox* combo : combos)
    if (combo->GetCurSel() == CB_ERR) some_box_empty = true;
  const bool some_choice_needed =
      !g_bApp1NoChoice || !g_bApp2NoChoice || !g_bApp3NoChoice || !g_bApp4NoChoice;
  if (some_box_empty && some_choice_needed) m_btnNext.ModifyStyle(0, WS_DISABLED);
  return TRUE;
}

void CSelectLanguage::HideApplication(int n) {
  CWnd* const labels[] = {&m_stcApp1, &m_stcApp2, &m_stcApp3, &m_stcApp4};
  CWnd* const combos[] = {&m_cmbApp1, &m_cmbApp2, &m_cmbApp3, &m_cmbApp4};
  if (n == 1) m_chkApp1.ShowWindow(SW_HIDE);
  labels[n - 1]->ShowWindow(SW_HIDE);
  combos[n - 1]->ShowWindow(SW_HIDE);
  *NoChoiceFlag(n) = 1;
}

void CSelectLanguage::SetUpApplication(int n, transbkstatic& label, CComboBox& combo,
                                       int nListFlag) {
  if (!Offered(n)) {
    HideApplication(n);
    return;
  }
  bool excluded = LanguageNamed("japanese") && SettingIs(Numbered("IDO_APP", n, "_JAPANESE"), 0);
  if (n == 2) {
    excluded = excluded || (LanguageNamed("korean") && SettingIs("IDO_APP2_KOREAN", 0));
    const int port = g_pQWATabDlg ? g_pQWATabDlg->m_PortInfo.iPortType : 0;
    for (int without : kPortsWithoutOcr)
      if (port == without) excluded = true;
  }
  if (excluded) {
    HideApplication(n);
    return;
  }

  InitText(label, 0, false, 0, 0);
  if (n == 1) {
    CString caption;
    m_chkApp1.GetWindowText(caption);
    m_chkApp1.SetWindowText(caption);
    m_chkApp1.SetCheck(BST_CHECKED);
    const CString null_text = Text("IDO_NULLSTRING");
    const CString select =
        g_pQWATabDlg ? g_pQWATabDlg->GetPreloadCustomValue(
                           Text("IDO_PRELOAD_KEY_PROGRAM1SELECTSTRING"), Text("IDO_SECTIONNAME"))
                     : CString();
    if (SettingIs("IDO_FORCE_INSTALL_APP1", 1) || select == null_text) {
      m_chkApp1.ShowWindow(SW_HIDE);
    } else if (!select.IsEmpty() && select != "Default") {
      m_chkApp1.SetWindowText(select);
      label.ShowWindow(SW_HIDE);
    }
    if (SettingIs("IDO_FOURINONE", 1)) m_chkApp1.ShowWindow(SW_HIDE);
  }

  int no_choice = 0;
  if (CInstallBackendWizardSheet* sheet = Sheet())
    no_choice = sheet->CheckAppLocation(Text(Numbered("IDO_APP", n, "KEYNAME")),
                                        Text(Numbered("IDO_BUNDLED_APP", n, "_PATH")));
  *NoChoiceFlag(n) = no_choice;
  const CString folder = CString(g_szCDRoot) + Text(Numbered("IDO_BUNDLED_APP", n, "_PATH"));
  bool hide = false;
  if (SettingIs(Numbered("IDO_APP", n, "_COMBO_SHOW_ALL_TIME"), 1)) {
    hide = g_bFoundAtPreloadOnly != 0;
    if (hide && n == 1) g_bApp1FromPreload = 1;
  } else {
    hide = no_choice != 0;
  }
  if (hide) {
    label.ShowWindow(SW_HIDE);
    combo.ShowWindow(SW_HIDE);
  } else {
    SearchDirectoryAndAddCombo(combo, folder, nListFlag);
  }
}

void CSelectLanguage::UpdateNextButton() {
  if (!m_btnNext.m_hWnd) return;
  const CComboBox* combos[] = {&m_cmbApp1, &m_cmbApp2, &m_cmbApp3, &m_cmbApp4};
  const bool app1_left_out = SettingIs("IDO_FOURINONE", 0) && m_chkApp1.GetCheck() != BST_CHECKED;
  bool lacking = false;
  for (int n = app1_left_out ? 2 : 1; n <= 4; ++n)
    if (!*NoChoiceFlag(n) && combos[n - 1]->GetCurSel() == CB_ERR) lacking = true;
  if (lacking)
    m_btnNext.ModifyStyle(0, WS_DISABLED);
  else
    m_btnNext.ModifyStyle(WS_DISABLED, 0);
  CRect rect;
  m_btnNext.GetWindowRect(&rect);
  ScreenToClient(&rect);
  InvalidateRect(&rect, TRUE);
}

void CSelectLanguage::OnChoiceChanged() {
  UpdateNextButton();
}

void CSelectLanguage::Disable(CWnd& control) {
  if (control.m_hWnd) control.ModifyStyle(0, WS_DISABLED);
}

void CSelectLanguage::OnNext() {
  // A click that reaches a disabled Next (Return on its focus) chooses nothing.
  if (Disabled(m_btnNext)) return;
  Disable(m_chkApp1);
  if (m_chkApp1.m_hWnd) m_chkApp1.Invalidate(TRUE);
  Disable(m_btnNext);
  Disable(m_cmbApp1);
  Disable(m_cmbApp2);
  Disable(m_cmbApp3);
  Disable(m_cmbApp4);

  CWnd* parent = m_hWnd ? CWnd::FromHandlePermanent(::GetParent(m_hWnd)) : nullptr;
  CInstallBackendWizardSheet* sheet = Sheet();
  if (!AreAppsInstalled()) {
    if (bDocInstall && sheet)
      sheet->CopyPubFiles(Text("IDO_USERGUIDE_NAME_XP"), TRUE,
                          Text("IDO_PRELOAD_USER_GUIDE_KEY_NAME"));
    if (parent) parent->ShowWindow(SW_HIDE);
    InstallBundledApplications();
  }
  if (bAppInstall420) {
    // The assistant's shutdown deletes the sheet with this page: nothing of it is used after.
    if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(kCallerBackEnd);
    return;
  }
  if (sheet && sheet->m_hWnd) {
    sheet->LaunchInstallHelper();
    if (sheet->m_hWnd) {
      sheet->ShowWindow(SW_SHOW);
      ::SetWindowPos(sheet->m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
      ::SetWindowPos(sheet->m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
      sheet->SetActiveWindow();
    }
  }
  if (auto* wizard = DYNAMIC_DOWNCAST(CWizardSheet, parent)) wizard->ShowPageNumber(3);
}

HBRUSH CSelectLanguage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH brush = CBackendPage::OnCtlColor(pDC, pWnd, nCtlColor);
  if (nCtlColor == CTLCOLOR_LISTBOX) pDC->SetTextColor(RGB(0, 0, 0));
  return brush;
}
