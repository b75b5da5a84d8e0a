// The ink tanks page: its links and pictures, its own printer-ready check, and the commands that
// open the maintenance wizards and dialogs.
#include "assistant/pages/ink_tanks_page.h"

#include <cstdlib>

#include "assistant/dialogs/test_page.h"
#include "assistant/exports.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "page_windows.h"
#include "utilities/exports.h"

using page_windows::DrawIfShown;
using page_windows::Text;

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr DWORD kHelpContext = 15;
constexpr int kInkHelpTopic = 617;
constexpr int kInstallMode = 1;

// Port 9 counts here, unlike in the cartridge page's network test. The links are disabled for it
// and MayStartWizard refuses it without putting up a state dialog.
bool Unreachable(DWORD port) {
  return port == 5 || port == 6 || port == 7 || port == 9;
}

// The order matters beyond the binding. DrawPage paints entry 0 beneath the skin, 1 and 2 beneath
// the tanks, and 3 to 5 above them.
const int kPictureIds[6] = {IDC_TANKS_PICTURE_6014, IDC_TANKS_PICTURE_6048, IDC_TANKS_PICTURE_6049,
                            IDC_TANKS_PICTURE_6029, IDC_TANKS_PICTURE_6031, IDC_TANKS_PICTURE_6032};
// Entries pair up with kPictureIds by index, not by the number in the name: picture 6014 shows
// bitmap 6015. Both tables and the loops over them count on six entries.
const UINT kPictureBitmaps[6] = {IDB_TANKS_PICTURE_6015, IDB_TANKS_PICTURE_6041,
                                 IDB_TANKS_PICTURE_6042, IDB_TANKS_PICTURE_6073,
                                 IDB_TANKS_PICTURE_6072, IDB_TANKS_PICTURE_6071};

}  // namespace

// Four commands open wizards, and all of them pass through MayStartWizard, which joins the port
// test, the status query in CheckPrinterReady and a second look at the window. Two control ids
// mean something else here than on the cartridge page: 6074 opens the ink wizard and 6076 opens
// help, where that page has print options and roller cleaning.
IMPLEMENT_DYNCREATE(CQWAInkTanksPage, CQWATabPage)

BEGIN_MESSAGE_MAP(CQWAInkTanksPage, CQWATabPage)
ON_WM_LBUTTONUP()
ON_WM_HELPINFO()
ON_BN_CLICKED(IDC_INK_INSTALL, OnInstallCartridges)
ON_BN_CLICKED(IDC_INK_TEST_PAGE, OnPrintTestPage)
ON_BN_CLICKED(IDC_INK_ALIGN, OnAlignCartridges)
ON_BN_CLICKED(IDC_INK_CLEAN, OnCleanPrintheads)
ON_BN_CLICKED(IDC_INK_6074, OnInkWizard)
ON_BN_CLICKED(IDC_INK_6076, OnInkHelp)
ON_BN_CLICKED(IDC_INK_SUPPLIES, OnOrderSupplies)
ON_BN_CLICKED(IDC_INK_SOFTWARE_LINK, OnSoftwareLink)
END_MESSAGE_MAP()

// The tanks are bound 2025 first, unlike the other pages.
CQWAInkTanksPage::CQWAInkTanksPage()
    : CQWATabPage(IDD_INK_TANKS_PAGE, {},
                  {IDC_TANK_2025, IDC_TANK_2026, IDC_TANK_2027, IDC_TANK_2028}) {
  // Its keys may switch pages; Enter still presses the focused control.
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
}

CQWAInkTanksPage::~CQWAInkTanksPage() = default;

// Nothing is added to the base handling; the page's own key behaviour is set through m_nKeyRules
// in the constructor.
BOOL CQWAInkTanksPage::PreTranslateMessage(MSG* pMsg) {
  return CQWATabPage::PreTranslateMessage(pMsg);
}

void CQWAInkTanksPage::DoDataExchange(CDataExchange* pDX) {
  CQWATabPage::DoDataExchange(pDX);
  Bind(pDX, IDC_PAGE_WEB_LINK_CAPTION, m_LinkCaption);
  Bind(pDX, IDC_INK_TITLE, m_Title);
  Bind(pDX, IDC_INK_SOFTWARE_LINK, m_SoftwareLink);
  Bind(pDX, IDC_INK_INSTALL, m_InstallLink);
  Bind(pDX, IDC_INK_TEST_PAGE, m_TestPageLink);
  Bind(pDX, IDC_INK_ALIGN, m_AlignLink);
  Bind(pDX, IDC_INK_CLEAN, m_CleanLink);
  Bind(pDX, IDC_INK_6074, m_InkWizardLink);
  Bind(pDX, IDC_INK_6076, m_HelpLink);
  Bind(pDX, IDC_INK_SUPPLIES, m_SuppliesLink);
  Bind(pDX, IDC_PAGE_SKIN, m_Picture6013);
  // Binding by index ties m_Pictures[i] to the same entry that InitPageControls uses for its
  // bitmap.
  for (int i = 0; i < 6; ++i) Bind(pDX, kPictureIds[i], m_Pictures[i]);
}

BOOL CQWAInkTanksPage::OnInitDialog() {
  CQWATabPage::OnInitDialog();
  if (m_LinkCaption.m_hWnd) {
    m_LinkCaption.SetWindowText(Text(IDS_INK_LINK_CAPTION));
    m_LinkCaption.SetTextAlignmentFlags(2);
  }
  if (m_Title.m_hWnd) {
    m_Title.SetWindowText(Text(IDS_TANKS_TITLE));
    m_Title.SetBold();
    // The size string is multiplied by ten, so "12" would give 120. Text that isn't a number gives
    // 0.
    m_Title.SetSize(std::atoi(Text(IDS_HEADING_SIZE)) * 10);
  }
  const CQWATabDlg* window = Window();
  // These are the ports MayStartWizard refuses, so the look of the links and the answer of the
  // commands agree.
  if (window && Unreachable(window->m_PortInfo.iPortType)) {
    // The four links are the ones whose commands go through MayStartWizard. Test page, help and
    // supplies stay enabled.
    const std::pair<CGUILink*, UINT> disabled[] = {{&m_InstallLink, IDB_INK_INSTALL_DISABLED},
                                                   {&m_AlignLink, IDB_INK_ALIGN_DISABLED},
                                                   {&m_CleanLink, IDB_INK_CLEAN_DISABLED},
                                                   {&m_InkWizardLink, IDB_INK_WIZARD_DISABLED}};
    // The pair is copied, but it holds a pointer, so the changes reach the page's own link.
    for (auto [link, bitmap] : disabled) {
      if (!link->m_hWnd) continue;
      link->SetTextOffset(0, 0);
      link->SetLinkHoverColor(RGB(255, 0, 0));
      link->SetDisabledBitmap(bitmap, kGreen, ::GetSysColor(COLOR_BTNSHADOW));
      link->ModifyStyle(0, WS_DISABLED);
    }
  }
  // Once hidden, the link is also left out of the drawing, which goes through DrawIfShown.
  if (page_windows::StringIs("IDO_SOFTWARE_URL_OVERRIDE", "1")) {
    page_windows::Show(m_SoftwareLink, false);
    page_windows::Show(m_LinkCaption, false);
  }
  return TRUE;
}

// The disabled look is not set here but in OnInitDialog. Controls without a window are skipped
// throughout.
void CQWAInkTanksPage::InitPageControls() {
  if (m_Picture6013.m_hWnd) m_Picture6013.Initialize(IDB_SKIN, kGreen, CTransStaticBmp::AtOrigin);
  for (int i = 0; i < 6; ++i)
    if (m_Pictures[i].m_hWnd)
      m_Pictures[i].Initialize(kPictureBitmaps[i], kGreen, CTransStaticBmp::InPlace);
  if (m_SoftwareLink.m_hWnd) {
    m_SoftwareLink.Initialize(IDB_WEB_LINK, IDB_WEB_LINK, IDB_WEB_LINK, kGreen, kWhite);
    m_SoftwareLink.SetWindowText(Text(IDS_INK_WEB_LINK));
    m_SoftwareLink.SetTextAlignmentFlags(2);
  }
  // There are seven links but four pairs of bitmaps, so A, B and C are used twice. What tells the
  // links apart is the text drawn on them.
  const struct {
    CGUILink* link;
    UINT normal;
    UINT hover;
    UINT text;
  } links[] = {
      {&m_InstallLink, IDB_TANKS_LINK_A, IDB_TANKS_LINK_A_HOVER, IDS_TANKS_INSTALL},
      {&m_TestPageLink, IDB_TANKS_LINK_B, IDB_TANKS_LINK_B_HOVER, IDS_TANKS_TEST_PAGE},
      {&m_AlignLink, IDB_TANKS_LINK_C, IDB_TANKS_LINK_C_HOVER, IDS_TANKS_ALIGN},
      {&m_CleanLink, IDB_TANKS_LINK_D, IDB_TANKS_LINK_D_HOVER, IDS_TANKS_CLEAN},
      {&m_InkWizardLink, IDB_TANKS_LINK_A, IDB_TANKS_LINK_A_HOVER, IDS_TANKS_INK_WIZARD},
      {&m_HelpLink, IDB_TANKS_LINK_B, IDB_TANKS_LINK_B_HOVER, IDS_TANKS_HELP},
      {&m_SuppliesLink, IDB_TANKS_LINK_C, IDB_TANKS_LINK_C_HOVER, IDS_SUPPLIES_HEADING},
  };
  for (const auto& entry : links) {
    if (!entry.link->m_hWnd) continue;
    // The hover bitmap is passed twice, as it also serves as the third state.
    entry.link->Initialize(entry.normal, entry.hover, entry.hover, kGreen, kWhite);
    entry.link->SetWindowText(Text(entry.text));
    entry.link->SetTextStart(20, 0);
  }
}

// The drawing order is the layering: the first picture lies under the skin, the next two lie on
// it, and the tanks come before the last three pictures. The links go on top.
void CQWAInkTanksPage::DrawPage(CDC* pDC) {
  DrawIfShown(m_Pictures[0], pDC);
  DrawIfShown(m_Picture6013, pDC);
  DrawIfShown(m_Pictures[1], pDC);
  DrawIfShown(m_Pictures[2], pDC);
  m_InkDisplay.DrawTanks(pDC);
  for (int i = 3; i < 6; ++i) DrawIfShown(m_Pictures[i], pDC);
  // The casts give the list a single element type, without which the loop could not deduce it for
  // links of different classes.
  for (CGUILink* link :
       {static_cast<CGUILink*>(&m_InstallLink), static_cast<CGUILink*>(&m_TestPageLink),
        static_cast<CGUILink*>(&m_SoftwareLink), static_cast<CGUILink*>(&m_AlignLink),
        static_cast<CGUILink*>(&m_CleanLink), static_cast<CGUILink*>(&m_InkWizardLink),
        static_cast<CGUILink*>(&m_HelpLink), static_cast<CGUILink*>(&m_SuppliesLink)})
    DrawIfShown(*link, pDC);
}

void CQWAInkTanksPage::OnLButtonUp(UINT nFlags, CPoint point) {
  // The install link gets the release point before the base page handles the message.
  if (m_InstallLink.m_hWnd) m_InstallLink.CheckHover(point);
  CQWATabPage::OnLButtonUp(nFlags, point);
}

// The page has no help key of its own.
BOOL CQWAInkTanksPage::OnHelpInfo(HELPINFO* pHelpInfo) {
  // The call goes straight to CPropertyPage and so passes over the handling in CQWATabPage.
  return CPropertyPage::OnHelpInfo(pHelpInfo);
}

// Returns 1 when a job may start and 0 when it may not. A busy printer is reported to the user
// here, so callers simply stop on 0.
int CQWAInkTanksPage::CheckPrinterReady() {
  CQWATabDlg* window = Window();
  if (!window) return 0;
  const DWORD port = window->m_PortInfo.iPortType;
  // With two-way communication off on port 1 or 2 there is no status to wait for, and the printer
  // is taken as ready.
  if (window->m_bBidiEnabled == 0 && (port == 1 || port == 2)) return 1;
  window->DoCallback(CBGetStatus, &window->m_InfoStruct, 0, 0);
  // The window may have gone during the callback, and its record must not be read after that.
  if (window != Window()) return 0;
  const int status = window->m_InfoStruct.iStatus;
  // Only 2 and 4 hold the job back. Other values, 3 for example, count as ready.
  if (status == 2 || status == 4) {
    const CString caption = Text(IDS_PRODUCT_TITLE) + " - " + window->m_PrinterName;
    QvxMessageBox(m_hWnd, Text(IDS_STATE_BUSY), caption, MB_OK);
    return 0;
  }
  return 1;
}

// The port is tested first, so an unreachable printer is not queried. The window is compared again
// after the check, which is why callers may use Window() straight after a true answer without
// testing it for null.
bool CQWAInkTanksPage::MayStartWizard() {
  const CQWATabDlg* window = Window();
  if (!window || Unreachable(window->m_PortInfo.iPortType)) return false;
  return CheckPrinterReady() != 0 && window == Window();
}

void CQWAInkTanksPage::OnInstallCartridges() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  if (!MayStartWizard()) return;
  CQWATabDlg* window = Window();
  const QWASubWindowCreators& creators = SubWindowCreators();
  const INKINFO* ink = window->m_InfoStruct.lpInk;
  // A missing ink record is treated like any style other than 1 and leads to the verify sheet.
  if (ink && ink->InkStyle == 1) {
    page_windows::RunHeldSheet(window->m_pCartWizard, creators.CartWizard);
  } else if (const auto verify = creators.CartVerifySheet) {
    // The window's pointer is handed over as the sheet's holder, and the lambda adds the mode that
    // the creator expects.
    page_windows::RunHeldSheet(window->m_pCartVerifySheet,
                               [verify] { return verify(kInstallMode); });
  }
}

void CQWAInkTanksPage::OnAlignCartridges() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  if (!MayStartWizard()) return;
  CQWATabDlg* window = Window();
  // An align wizard that is already open is left as it is.
  if (window->m_pAlignWizard) return;
  if (const auto run = SubWindowCreators().RunAlignWizard) run();
  // The status timer is set only if the same window is still there after the wizard and still has
  // its tab sheet.
  if (window == Window() && window->m_pTabSheet) SetStatusTimer(10);
}

void CQWAInkTanksPage::OnCleanPrintheads() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  if (!MayStartWizard()) return;
  // Window() can be used directly because MayStartWizard has just confirmed it.
  page_windows::RunHeldSheet(Window()->m_pCleanWizard, SubWindowCreators().CleanWizard);
}

void CQWAInkTanksPage::OnInkWizard() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  if (!MayStartWizard()) return;
  page_windows::RunHeldSheet(Window()->m_pInkWizard, SubWindowCreators().InkWizard);
}

void CQWAInkTanksPage::OnInkHelp() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CQWATabDlg* window = Window();
  if (!window) return;
  // No separator is added between the module folder and the help file's name.
  PlovaWinHelp(window->m_hWnd, m_strModuleFolder + QWAStringSetting("IDO_QWA_HELPFILE"),
               kHelpContext, kInkHelpTopic, window->m_PortInfo.SerialNumber, 1);
}

void CQWAInkTanksPage::OnOrderSupplies() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  CQWATabDlg* window = Window();
  if (!window) return;
  // Ordering doesn't depend on the printer, so neither the port nor the status is tested.
  page_windows::RunHeldDialog(window->m_pSuppliesContactDlg, SubWindowCreators().SuppliesContactDlg,
                              [](CDialog* dialog) {
                                // The entry is looked up when the dialog is about to run, and
                                // without it nothing is run here.
                                if (const auto modal = SubWindowCreators().SetSuppliesContactModal)
                                  modal(dialog, 1);
                              });
}

void CQWAInkTanksPage::OnSoftwareLink() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  const CQWATabDlg* window = Window();
  if (!window) return;
  // This link carries the serial number but no ink record, unlike the supplies link on the
  // cartridge page.
  m_SoftwareLink.FollowLink(QWAStringSetting("IDO_SOFTWARE_SUBURL"),
                            window->m_PortInfo.SerialNumber, 0);
}

void CQWAInkTanksPage::OnPrintTestPage() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  CQWATabDlg* window = Window();
  if (!window) return;
  window->DoCallback(CBGetStatus, &window->m_InfoStruct, 0, 0);
  if (window != Window()) return;
  // Status 2 on port 4 does not stop a test page. Status 2 on port 3, or status 4 on port 4, goes
  // on to CheckPrinterReady, which asks again and reports a printer that is still busy.
  const bool busy_on_port4 = window->m_InfoStruct.iStatus == 2 && window->m_PortInfo.iPortType == 4;
  // The short circuit skips the ready check for the port 4 case, which would otherwise refuse it
  // with the busy message.
  if (!busy_on_port4 && (!CheckPrinterReady() || window != Window())) return;
  PrintTheTestPage(window->m_PrinterName);
}
