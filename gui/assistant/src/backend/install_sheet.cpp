// The install back-end wizard sheet: its pages by topic and product, its start page, the install
// mutex and the "Install Running" mark, and the window rules of the wizard.
#include "assistant/backend/install_sheet.h"

#include <algorithm>
#include <utility>

#include "assistant/backend/align_pages.h"
#include "assistant/backend/auto_align_page.h"
#include "assistant/backend/backend_page.h"
#include "assistant/backend/congrats_page.h"
#include "assistant/backend/final_page.h"
#include "assistant/backend/install_page1.h"
#include "assistant/backend/install_state.h"
#include "assistant/backend/offers_page.h"
#include "assistant/backend/registration_pages.h"
#include "assistant/backend/select_language.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"

using backend::SettingIs;
using backend::Trace;

namespace {

constexpr DWORD kFullAccess = KEY_ALL_ACCESS;

bool IsInstallListTopic(int nTopic) {
  return nTopic == 410 || (nTopic >= 412 && nTopic <= 416) || nTopic == 421;
}

bool PortIn(DWORD port, std::initializer_list<DWORD> ports) {
  return std::find(ports.begin(), ports.end(), port) != ports.end();
}

bool PhotoCartridge(DWORD id) {
  return id == 0x70 || id == 0x71 || id == 0x72 || id == 0x7F;
}

}  // namespace

IMPLEMENT_DYNAMIC(CInstallBackendWizardSheet, CWizardSheet)

BEGIN_MESSAGE_MAP(CInstallBackendWizardSheet, CWizardSheet)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_SYSCOMMAND()
ON_WM_SYSCOLORCHANGE()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

CInstallBackendWizardSheet::CInstallBackendWizardSheet(int nTopic, CWnd* pParentWnd)
    : CWizardSheet(pParentWnd), m_nTopic(nTopic) {
  if (backend::SellerStyle()) g_bVaroStyle = 1;
  g_strDefaultLanguage.LoadString(IDS_BACKEND_LANGUAGE);
  FindCompanionApps();
  if (SettingIs("IDO_AIO_FAMILY", 1)) {
    CRegistry model;
    model.InitMode(CRegistry::MODE_PRODUCT);
    try {
      DWORD disposition = 0;
      model.Create(disposition, nullptr, "AIO", 0, kFullAccess, nullptr);
      const DWORD zero = 0;
      model.Write(const_cast<char*>("RestartTkmg"), reinterpret_cast<const BYTE*>(&zero),
                  sizeof zero, REG_DWORD);
    } catch (CRegistryException* e) {
      Trace("RestartTkmg could not be written");
      Trace(static_cast<int>(e->m_lError));
      e->Delete();
    }
    model.Close();
  }
  WriteInstallRunning(1);
  g_bRegistrationOnly = SettingIs("IDO_PLOVA_GUI_SUPPORTED", 0) && nTopic == 600 ? 1 : 0;

  if (IsInstallListTopic(nTopic)) {
    m_bInstallTopic = 1;
    // Lists A, E and B, each built whole or, for an ink style without pages, not at all.
    AddList(true);
    if (!skipDialog) {
      auto* language = new CSelectLanguage;
      g_bLanguagePageAdded = 1;
      m_pSelectLanguage = language;
      AddOwnedPage(language);
    }
    AddList(false);
  } else if (nTopic == 420) {
    m_bInstallTopic = 1;
    if (!skipDialog) {
      auto* language = new CSelectLanguage;
      g_bLanguagePageAdded = 1;
      m_pSelectLanguage = language;
      AddOwnedPage(language);
    }
    AddList(false);
  } else {
    AddList(false);
  }
}

CInstallBackendWizardSheet::~CInstallBackendWizardSheet() {
  if (m_hWnd) DestroyWindow();
  for (CPropertyPage* page : m_Pages) delete page;
  m_Pages.clear();
  WriteInstallRunning(0);
  // A sheet ended without its exit (topics 420 and 421) still holds the mutex: left open, it
  // would mark a back-end as running for the rest of the host's life.
  if (m_hInstallMutex) {
    Trace("Closing the Mutex");
    ::CloseHandle(std::exchange(m_hInstallMutex, nullptr));
  }
}

void CInstallBackendWizardSheet::WriteInstallRunning(DWORD dwValue) {
  const CString printer = g_pQWATabDlg ? g_pQWATabDlg->m_PrinterName : CString();
  for (int attempt = 0; attempt < 2; ++attempt) {
    CRegistry printer_key;
    printer_key.SetFriendlyName(printer);
    try {
      DWORD disposition = 0;
      printer_key.Create(disposition, nullptr, "QWA", 0, kFullAccess, nullptr);
      printer_key.Write(const_cast<char*>("Install Running"),
                        reinterpret_cast<const BYTE*>(&dwValue), sizeof dwValue, REG_DWORD);
      printer_key.Close();
      return;
    } catch (CRegistryException* e) {
      Trace("Install Running could not be written");
      Trace(static_cast<int>(e->m_lError));
      e->Delete();
    }
    printer_key.Close();
  }
}

void CInstallBackendWizardSheet::AddOwnedPage(CPropertyPage* pPage) {
  m_Pages.push_back(pPage);
  AddPage(pPage);
}

void CInstallBackendWizardSheet::AddAlignmentPages() {
  auto* first = new CInstallBackendPage1;
  m_pPage1 = first;
  AddOwnedPage(first);
  const auto single_or_scan = [this] {
    if (SettingIs("IDO_STANDALONE_SCANALIGNMENT", 1)) {
      m_pScanCartPage2 = new CInstallBackendScanCartPage2;
      AddOwnedPage(m_pScanCartPage2);
    } else {
      m_pSingleCartPage2 = new CInstallBackendSingleCartPage2;
      AddOwnedPage(m_pSingleCartPage2);
    }
  };
  if (SettingIs("IDO_SUPPORT_AUTOALIGNMENT", 1)) {
    m_pAutoAlignPage2 = new CInstallBackendAutoAlignPage2;
    AddOwnedPage(m_pAutoAlignPage2);
    return;
  }
  const INKINFO& ink = g_pQWATabDlg->m_InkInfo;
  switch (m_nAlignedInkStyle) {
    case 1:
      m_pPage2 = new CInstallBackendPage2;
      AddOwnedPage(m_pPage2);
      break;
    case 3:
      single_or_scan();
      break;
    default:  // 2 and 4
      if (ink.iLogCartID1 == 0x20 || ink.iLogCartID2 == 0x20) {
        single_or_scan();
      } else if (PhotoCartridge(ink.iLogCartID1) || PhotoCartridge(ink.iLogCartID2)) {
        m_pPhotoCartPage2 = new CInstallBackendPhotoCartPage2;
        AddOwnedPage(m_pPhotoCartPage2);
      } else if (SettingIs("IDO_STANDALONE_SCANALIGNMENT", 1)) {
        m_pScanCartPage2 = new CInstallBackendScanCartPage2;
        AddOwnedPage(m_pScanCartPage2);
      } else {
        m_pCartPage2 = new CInstallBackendCartPage2;
        AddOwnedPage(m_pCartPage2);
      }
      break;
  }
}

void CInstallBackendWizardSheet::AddClosingPages(int bSeller) {
  if (bSeller) {
    m_pCongratsPage = new CInstallBackendCongratsPage;
    AddOwnedPage(m_pCongratsPage);
    return;
  }
  m_pPage4 = new CInstallBackendPage4;
  AddOwnedPage(m_pPage4);
  if (SettingIs("IDO_PLOVA_GUI_SUPPORTED", 1)) {
    m_pPage5Connect = new CInstallBackendPage5Connect;
    AddOwnedPage(m_pPage5Connect);
  } else {
    m_pPage5 = new CInstallBackendPage5;
    AddOwnedPage(m_pPage5);
    m_pAreYouSure = new CAreYouSure;
    AddOwnedPage(m_pAreYouSure);
  }
  m_pPage3 = new CInstallBackendPage3;
  AddOwnedPage(m_pPage3);
}

bool CInstallBackendWizardSheet::AddList(bool bFixedLanguageList) {
  const bool automatic = SettingIs("IDO_SUPPORT_AUTOALIGNMENT", 1);
  m_nAlignedInkStyle = 0;
  if (!automatic) {
    const DWORD style = g_pQWATabDlg ? g_pQWATabDlg->m_InkInfo.InkStyle : 0;
    if (style < 1 || style > 4) {
      Trace("**********************************");
      Trace("----Warning! Invalid InkStyle!----");
      Trace("**********************************");
      return false;
    }
    m_nAlignedInkStyle = static_cast<int>(style);
  }
  AddAlignmentPages();
  if (bFixedLanguageList) {
    auto* language = new CSelectLanguage;
    language->m_bFixedLanguageList = 1;
    g_bLanguagePageAdded = 1;
    m_pSelectLanguage = language;
    AddOwnedPage(language);
    AddClosingPages(g_bVaroStyle);
    return true;
  }
  if (SettingIs("IDO_BUNDLED_APPS", 1)) AddLanguagePage();
  // After the pages of ink style 3 the first seller option alone chooses the closing pages.
  AddClosingPages(m_nAlignedInkStyle == 3 ? SettingIs("IDO_VARO_GUI_OPTION", 1) : g_bVaroStyle);
  return true;
}

void CInstallBackendWizardSheet::AddLanguagePage() {
  if (skipDialog) return;
  g_bLanguagePageAdded = 1;
  auto* language = new CSelectLanguage;
  m_pSelectLanguage = language;
  AddOwnedPage(language);
}

int CInstallBackendWizardSheet::StartPage() {
  if (m_bInstallTopic) {
    switch (m_nTopic) {
      case 410:
        return 2;
      case 412:
        return SettingIs("IDO_PLOVA_GUI_SUPPORTED", 1) ? 5 : 6;
      case 413:
        return 3;
      case 414:
        return 5;
      case 415:
        return 4;
      case 416:
        return 1;
      default:
        return 0;
    }
  }
  return g_bLanguagePageAdded ? 4 : 3;
}

BOOL CInstallBackendWizardSheet::OnInitDialog() {
  m_palette.CreatePalette256(IDB_PALETTE);
  m_bSysMenu = FALSE;
  const BOOL result = CWizardSheet::OnInitDialog();
  CString title;
  title.LoadString(IDS_BACKEND_WINDOW_TITLE);
  SetWindowText(title);

  const CString mutex_name = backend::Text("IDO_INSTALL_MUTEX");
  Trace(mutex_name);
  m_hInstallMutex = ::CreateMutexA(nullptr, FALSE, mutex_name);
  if (m_hInstallMutex) {
    Trace("CreateMutex succeeded!");
  } else {
    Trace("CreateMutex failed!");
    Trace(static_cast<int>(::GetLastError()));
  }

  if (m_bInstallTopic) {
    if (m_nTopic != 421) ShowPageNumber(StartPage());
    return result;
  }
  if (g_bRegistrationOnly) {
    ShowPageNumber(StartPage());
    return result;
  }
  CopyPlovaFile();
  const bool own_guide = SettingIs("IDO_INSTALL_OWN_USERGUIDE", 1);
  if (own_guide) {
    Trace("User Guide install feature is ON");
    CopyOwnUserGuide();
  }
  const DWORD port = g_pQWATabDlg ? g_pQWATabDlg->m_PortInfo.iPortType : 0;
  const int prompt = g_pQWATabDlg ? g_pQWATabDlg->m_bPromptInstallAlignment : 0;
  const bool skip_alignment = PortIn(port, {5, 6, 7, 9}) ||
                              SettingIs("IDO_SPECIFY_CARTRIDGE_INFO", 1) ||
                              (SettingIs("IDO_SHOW_BEW_ALIGNMENT", 0) && !prompt) || g_bVaroStyle;
  int start = 0;
  if (skip_alignment) {
    if (SettingIs("IDO_BUNDLED_APPS", 1)) InstallBundledApps();
    LaunchInstallHelper();
    if (m_hWnd) {
      ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
      m_bTopMostPending = 1;
    }
    start = 2;
    if (g_bVaroStyle && g_pQWATabDlg && !g_pQWATabDlg->m_bShowInstallWizard)
      start = PortIn(port, {5, 6, 7, 9, 10}) ? 2 : 0;
  }
  ShowPageNumber(start);
  if (own_guide) {
    Trace("Create shortcut for user guide");
    CreateUserGuideShortcut();
  }
  return result;
}

BOOL CInstallBackendWizardSheet::PreTranslateMessage(MSG* pMsg) {
  // Ctrl+Tab would change the page: it is dispatched untranslated.
  if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB &&
      ::GetKeyState(VK_CONTROL) < 0)
    return FALSE;
  return CWizardSheet::PreTranslateMessage(pMsg);
}

void CInstallBackendWizardSheet::RealizePalette() {
  if (!m_hWnd || !m_palette.GetPalette()->m_hObject) return;
  CClientDC dc(this);
  dc.SelectPalette(m_palette.GetPalette(), FALSE);
  dc.RealizePalette();
}

BOOL CInstallBackendWizardSheet::OnEraseBkgnd(CDC*) {
  if (m_bTopMostPending) {
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    m_bTopMostPending = 0;
  }
  return FALSE;
}

HBRUSH CInstallBackendWizardSheet::OnCtlColor(CDC*, CWnd*, UINT) {
  return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

void CInstallBackendWizardSheet::OnSysCommand(UINT nID, LPARAM lParam) {
  // The close box, Alt+F4 and the system menu's Close cannot end the wizard.
  if ((nID & 0xFFF0) == SC_CLOSE) return;
  CWizardSheet::OnSysCommand(nID, lParam);
}

void CInstallBackendWizardSheet::OnSysColorChange() {
  RealizePalette();
}

void CInstallBackendWizardSheet::OnPaletteChanged(CWnd* pFocusWnd) {
  if (pFocusWnd && pFocusWnd->m_hWnd == m_hWnd) return;
  RealizePalette();
  Invalidate(TRUE);
}

BOOL CInstallBackendWizardSheet::OnQueryNewPalette() {
  RealizePalette();
  Invalidate(TRUE);
  return TRUE;
}
