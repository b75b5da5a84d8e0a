// The first page of the install back-end: the alignment offer, the printed alignment page or
// the way on to the companion applications, and the registry defaults of the job-status window,
// the automatic media setting and the status window's flags.
#include "assistant/backend/install_page1.h"

#include <cstring>

#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/backend/select_language.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"
#include "utilities/ink_display.h"

using backend::SettingIs;
using backend::Text;
using backend::Trace;

namespace {

constexpr COLORREF kGrey = RGB(132, 132, 132);
// The job-status options dialog keeps skin names of up to 55 characters: the read buffer
// holds them whole, so that a name it wrote is not taken for a broken one.
constexpr DWORD kSkinReadSize = 56;
constexpr size_t kSkinNameSize = 64;

// Reads a value of `subkey` below the printer's settings key into `size` bytes and writes the
// default when the read fails. A key or write the registry refuses is traced and skipped.
void KeepDefault(CRegistry& registry, const char* subkey, const char* name, DWORD size,
                 const BYTE* value, DWORD value_size, DWORD type) {
  try {
    DWORD disposition = 0;
    registry.Create(disposition, nullptr, subkey, 0, KEY_ALL_ACCESS, nullptr);
    BYTE buffer[kSkinReadSize] = {};
    DWORD read_size = size;
    DWORD read_type = 0;
    try {
      registry.Read(buffer, &read_size, &read_type, const_cast<char*>(name));
    } catch (CRegistryException* e) {
      e->Delete();
      registry.Write(const_cast<char*>(name), value, value_size, type);
    }
  } catch (CRegistryException* e) {
    Trace(CString("Default not written: ") + subkey + "\\" + name);
    Trace(static_cast<int>(e->m_lError));
    e->Delete();
  }
  registry.Close();
}

void KeepDword(CRegistry& registry, const char* subkey, const char* name, DWORD value) {
  KeepDefault(registry, subkey, name, sizeof(DWORD), reinterpret_cast<const BYTE*>(&value),
              sizeof value, REG_DWORD);
}

}  // namespace

IMPLEMENT_DYNCREATE(CInstallBackendPage1, CBackendPage)

BEGIN_MESSAGE_MAP(CInstallBackendPage1, CBackendPage)
ON_BN_CLICKED(IDC_BACKEND_NEXT, OnNextButton)
ON_BN_CLICKED(IDC_BACKEND_CANCEL, OnCancelButton)
ON_BN_CLICKED(IDC_BACKEND_BACK, OnBackButton)
ON_BN_CLICKED(IDC_BACKEND_ALIGN_CHECK, OnAlignCheck)
END_MESSAGE_MAP()

CInstallBackendPage1::CInstallBackendPage1() : CBackendPage(IDD_BACKEND_PAGE1) {}

CInstallBackendPage1::~CInstallBackendPage1() = default;

void CInstallBackendPage1::DoDataExchange(CDataExchange* pDX) {
  CBackendPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_BACKEND_CANCEL, m_CancelButton);
  DDX_Control(pDX, IDC_BACKEND_BACK, m_BackButton);
  DDX_Control(pDX, IDC_BACKEND_ALIGN_CHECK, m_AlignCheck);
  DDX_Control(pDX, IDC_BACKEND_CARRIER, m_CarrierBmp);
  DDX_Control(pDX, IDC_BACKEND_BANNER_SIDE, m_BannerSide);
  DDX_Control(pDX, IDC_BACKEND_BANNER_TOP, m_BannerTop);
  DDX_Control(pDX, IDC_BACKEND_BANNER_PRINTER, m_BannerPrinter);
  DDX_Control(pDX, IDC_BACKEND_BANNER_LOGO, m_BannerLogo);
  const int steps[5] = {IDC_BACKEND_STEP1, IDC_BACKEND_STEP2, IDC_BACKEND_STEP3, IDC_BACKEND_STEP4,
                        IDC_BACKEND_STEP5};
  for (int i = 0; i < 5; ++i) DDX_Control(pDX, steps[i], m_Steps[i]);
  DDX_Control(pDX, IDC_BACKEND_TITLE, m_Title);
  DDX_Control(pDX, IDC_BACKEND_TEXT_NOTE, m_TextNote);
  DDX_Control(pDX, IDC_BACKEND_TEXT_ALIGN1, m_TextAlign1);
  DDX_Control(pDX, IDC_BACKEND_TEXT_ALIGN2, m_TextAlign2);
  DDX_Control(pDX, IDC_BACKEND_TEXT_INTRO, m_TextIntro);
  DDX_Control(pDX, IDC_BACKEND_TEXT_BOLD, m_TextBold);
  DDX_Control(pDX, IDC_BACKEND_TEXT_SELLER, m_TextSeller);
}

BOOL CInstallBackendPage1::OnInitDialog() {
  CBackendPage::OnInitDialog();
  const bool rtl = RightToLeftLanguage();
  m_Frame.CreatePalette();
  m_bVaroStyle = backend::SellerStyle() ? 1 : 0;

  if (g_pQWATabDlg) {
    INKINFO ink = g_pQWATabDlg->m_InkInfo;
    m_InkCarrier.GetCarrierState(&ink);
  }
  switch (m_InkCarrier.m_CarrierState) {
    case DUALHEAD_CMY_AND_KCM:
      m_nCarrierBitmap = IDB_BACKEND_CARRIER_CMY_KCM;
      break;
    case DUALHEAD_K_ONLY:
      m_nCarrierBitmap = IDB_BACKEND_CARRIER_K;
      break;
    case DUALHEAD_CMY_ONLY:
      m_nCarrierBitmap = IDB_BACKEND_CARRIER_CMY;
      break;
    default:
      m_nCarrierBitmap = IDB_BACKEND_CARRIER_CMY_K;
      break;
  }
  const auto key = qwa_frame::kKeyColour;
  m_CarrierBmp.Initialize(m_nCarrierBitmap, key, CTransStaticBmp::InPlace);
  m_BannerSide.Initialize(rtl ? IDB_BACKEND_BANNER_SIDE_RTL : IDB_BACKEND_BANNER_SIDE, key,
                          CTransStaticBmp::InPlace);
  m_BannerTop.Initialize(IDB_BACKEND_BANNER_TOP, key, CTransStaticBmp::AtOrigin);
  m_BannerPrinter.Initialize(IDB_BACKEND_PRINTER, key, CTransStaticBmp::InPlace);
  m_BannerLogo.Initialize(IDB_BACKEND_LOGO, key, CTransStaticBmp::InPlace);
  InitNextButton(m_NextButton, m_bVaroStyle != 0);
  InitText(m_Title, IDS_BACKEND_PAGE1_TITLE, true, IDS_BACKEND_TITLE_SIZE, kGrey);

  const bool found = g_bAppFoundOnCD || g_bAppFoundElsewhere;
  const bool installs_here = SettingIs("IDO_BUNDLED_APPS", 1) && found && !skipDialog;
  InitCancelButton(m_CancelButton, installs_here, 0);
  if (!installs_here) m_CancelButton.SetOverlap(1);

  m_BackButton.Initialize(IDB_BACKEND_BACK, IDB_BACKEND_BACK, key, kGrey);
  m_BackButton.SetTextOffset(0, 0);
  CString caption;
  caption.LoadString(IDS_BACKEND_BACK);
  m_BackButton.SetWindowText(caption);
  if (m_bVaroStyle)
    InitText(m_TextSeller, IDS_BACKEND_SELLER_TEXT, false, 0, 0);
  else
    InitText(m_TextSeller, 0, false, 0, 0);
  InitText(m_TextAlign1, IDS_BACKEND_ALIGN_TEXT1, false, 0, 0);
  InitText(m_TextAlign2, IDS_BACKEND_ALIGN_TEXT2, false, 0, 0);
  InitText(m_TextNote, 0, false, 0, kGrey);
  m_BoldFont.SetBold(1);
  m_AlignCheck.SetFont(m_BoldFont.GetFont(), TRUE);
  if (m_bVaroStyle) {
    m_TextAlign1.ShowWindow(SW_HIDE);
    m_TextAlign2.ShowWindow(SW_HIDE);
  }
  InitStepList(m_Steps, rtl, 0);
  InitText(m_TextIntro, 0, false, 0, 0);
  if (m_bVaroStyle)
    ShowSellerLayout(m_NextButton, m_CancelButton, m_BackButton, m_TextNote, m_Steps);
  InitText(m_TextBold, 0, true, 0, 0);

  // The frame's drawing order of the two layouts.
  m_Frame.AddPicture(m_BannerTop);
  m_Frame.AddButton(m_NextButton);
  m_Frame.AddButton(m_CancelButton);
  if (m_bVaroStyle) {
    m_Frame.AddPicture(m_CarrierBmp);
  } else {
    m_Frame.AddPicture(m_BannerSide);
    m_Frame.AddPicture(m_BannerPrinter);
    m_Frame.AddPicture(m_BannerLogo);
    m_Frame.AddButton(m_BackButton);
  }

  if (g_pQWATabDlg) {
    if (CRegistry::GetOSVer() == CRegistry::OS_NT4) g_pQWATabDlg->m_bPromptInstallAlignment = 0;
    Trace("<2> g_pQWATabDlg->m_bPromptInstallAlignment");
    Trace(g_pQWATabDlg->m_bPromptInstallAlignment);
    Trace("<2> g_pQWATabDlg->m_bPromptAlignment");
    Trace(g_pQWATabDlg->m_bPromptAlignment);
    CGUIInkDisplay display;
    display.SetInkInfo(&g_pQWATabDlg->m_InkInfo, nullptr);
    if (display.AnyForceAlignSet()) {
      Trace("FORCE alignment");
      m_AlignCheck.SetCheck(BST_CHECKED);
    } else {
      m_AlignCheck.SetCheck(BST_UNCHECKED);
    }
  }
  OnAlignCheck();
  InitJswRegistryDefaults();
  return TRUE;
}

BOOL CInstallBackendPage1::OnSetActive() {
  if (m_NextButton.m_hWnd) m_NextButton.ModifyStyle(WS_DISABLED, 0);
  if (m_AlignCheck.m_hWnd) m_AlignCheck.ModifyStyle(WS_DISABLED, 0);
  return CBackendPage::OnSetActive();
}

void CInstallBackendPage1::OnNextButton() {
  CWizardSheet* sheet =
      m_hWnd ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)))
             : nullptr;
  if (m_AlignCheck.m_hWnd && m_AlignCheck.GetCheck() == BST_CHECKED) {
    if (!CheckPrinterReady()) return;
    if (!g_pQWATabDlg || !g_pQWATabDlg->DoCallback(CBOpenSession, nullptr, 0, 0)) return;
    if (!g_pQWATabDlg) return;
    g_pQWATabDlg->PrintTheAlignment(SettingIs("IDO_SUPPORT_AUTOALIGNMENT", 1) ? 1 : 0, 1);
    if (sheet) sheet->ShowPageNumber(1);
    return;
  }
  if (!sheet) return;
  SkipAlignment();
}

void CInstallBackendPage1::SkipAlignment() {
  auto* wizard = DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
  CInstallBackendWizardSheet* sheet = Sheet();
  CSelectLanguage language;
  if (language.AreAppsInstalled()) {
    wizard->ShowPageNumber(skipDialog ? 2 : 3);
    return;
  }
  if (skipDialog) {
    if (SettingIs("IDO_BUNDLED_APPS", 1) && (g_bAppFoundOnCD || g_bAppFoundElsewhere)) {
      m_NextButton.ModifyStyle(0, WS_DISABLED);
      m_AlignCheck.ModifyStyle(0, WS_DISABLED);
      m_AlignCheck.Invalidate(TRUE);
      wizard->ShowWindow(SW_HIDE);
      language.InstallBundledApplications();
    }
    if (sheet) ShowSheetAgain();
    wizard->ShowPageNumber(2);
    return;
  }
  wizard->ShowPageNumber(2);
  if (sheet && sheet->m_hWnd && language.AreAppsInstalled()) {
    sheet->ShowWindow(SW_HIDE);
    ShowSheetAgain();
  }
}

void CInstallBackendPage1::OnBackButton() {}

void CInstallBackendPage1::OnAlignCheck() {
  const bool checked = m_AlignCheck.m_hWnd && m_AlignCheck.GetCheck() == BST_CHECKED;
  if (!checked)
    m_nAlignInstruction = IDS_BACKEND_ALIGN_OFF;
  else
    m_nAlignInstruction =
        SettingIs("IDO_SUPPORT_AUTOALIGNMENT", 1) ? IDS_BACKEND_ALIGN_AUTO : IDS_BACKEND_ALIGN_ON;
}

int CInstallBackendPage1::CheckPrinterReady() {
  return CQWAFrame::IsPrinterReady();
}

void CInstallBackendPage1::InitJswRegistryDefaults() {
  if (!g_pQWATabDlg) return;
  m_Registry.SetFriendlyName(g_pQWATabDlg->m_PrinterName);
  KeepDword(m_Registry, "JSW", "Job Progress Minimized",
            SettingIs("IDO_DEFAULT_JSW_MINIMIZED", 0) ? 0 : 1);
  KeepDword(m_Registry, "JSW", "Show Process Window", 1);
  KeepDword(m_Registry, "JSW", "JSW Skin Change", 0);
  char skin[kSkinNameSize] = {};
  const CString skin_setting = Text("IDO_JSWDEFAULTSKIN");
  // A default name longer than the buffer is refused rather than cut.
  if (backend::CopyPath(skin, sizeof skin, skin_setting, "Default skin name"))
    KeepDefault(m_Registry, "JSW", "JSW Skin", kSkinReadSize, reinterpret_cast<const BYTE*>(skin),
                static_cast<DWORD>(std::strlen(skin)), REG_SZ);
  KeepDword(m_Registry, "AUTOMEDIA", "Auto Media", 1);
  if (m_bVaroStyle) InitPrinterFlagDefaults();
}

void CInstallBackendPage1::InitPrinterFlagDefaults() {
  if (!g_pQWATabDlg) return;
  const char* const keys[] = {
      "IDO_KEY_NAME_CART_ALREADY_ORDERED",           "IDO_KEY_NAME_WARNING1_ALREADY_OCCURED_BLACK",
      "IDO_KEY_NAME_WARNING2_ALREADY_OCCURED_BALCK", "IDO_KEY_NAME_WARNING1_ALREADY_OCCURED_COLOR",
      "IDO_KEY_NAME_WARNING2_ALREADY_OCCURED_COLOR", "IDO_KEY_NAME_CART1_RESERVE_TANK_FLAG",
      "IDO_KEY_NAME_CART2_RESERVE_TANK_FLAG",        "IDO_KEY_NAME_COMPLETETOPRINT_FLAG",
      "IDO_KEY_NAME_USECOLORFORBLACK_FLAG"};
  CString names[9];
  for (int i = 0; i < 9; ++i) names[i] = Text(keys[i]);
  m_Registry.SetFriendlyName(g_pQWATabDlg->m_PrinterName);
  for (const CString& name : names) KeepDword(m_Registry, "PSW", name, 0);
  g_pQWATabDlg->WriteRegValueToModel(Text("IDO_KEY_NAME_SERVICETAG"),
                                     CString(g_pQWATabDlg->m_PortInfo.SerialNumber));
}
