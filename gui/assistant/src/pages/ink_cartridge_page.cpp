// The ink cartridge page: its links, the check before a maintenance job, and the commands that
// open the maintenance wizards and dialogs.
#include "assistant/pages/ink_cartridge_page.h"

#include <cstdlib>

#include "assistant/dialogs/print_option_flags_dlg.h"
#include "assistant/dialogs/test_page.h"
#include "assistant/exports.h"
#include "assistant/printer_state_dlg.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "assistant/subwindow_creators.h"
#include "page_windows.h"
#include "utilities/activity_tracker.h"
#include "utilities/exports.h"

using page_windows::DrawIfShown;
using page_windows::NumberIs;
using page_windows::Text;

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr DWORD kHelpContext = 15;
// The topic numbers below are handed to PlovaWinHelp together with kHelpContext, and the two usage
// values go to the activity tracker with the serial number.
constexpr int kInkHelpTopic = 617;
constexpr int kTestPageTopic = 209;
constexpr int kTestPageUpdateTopic = 212;
constexpr WORD kInstallUsage = 0x6013;
constexpr WORD kOrderUsage = 0x6014;
constexpr int kInstallMode = 1;

// Maintenance is refused on these ports: OnInitDialog disables the links and CanStartMaintenance
// returns 0. Port 9 is left out because it gets a status check of its own.
bool NetworkPort(DWORD port) {
  return port == 5 || port == 6 || port == 7;
}

// These are the ids the home page captions as photo cartridges, so a new photo id has to be added
// in both places.
bool PhotoCartridge(int id) {
  return id == 0x70 || id == 0x71 || id == 0x72 || id == 0x7F;
}

// This tells an open sheet from an object whose window has been destroyed. A null pointer is fine,
// but the object itself must still exist, since its handle is read.
bool HasWindow(const CWnd* window) {
  return window && ::IsWindow(window->GetSafeHwnd());
}

bool RollersSupported() {
  return NumberIs("IDO_SUPPORT_CLEANROLLERS", 1);
}

// The style bit is set directly and not through EnableWindow, so the control stops taking mouse
// input without being sent the enable messages.
void Disable(CGUILink& link, UINT bitmap) {
  if (!link.m_hWnd) return;
  link.SetTextOffset(0, 0);
  link.SetLinkHoverColor(RGB(255, 0, 0));
  link.SetDisabledBitmap(bitmap, kGreen, ::GetSysColor(COLOR_BTNSHADOW));
  link.ModifyStyle(0, WS_DISABLED);
}

// The hover bitmap also serves as the third state. The caller sets only the height of the text, as
// the left edge is 55 for all links set up here.
void Initialize(CGUILink& link, UINT normal, UINT hover, int y) {
  if (!link.m_hWnd) return;
  link.Initialize(normal, hover, hover, kGreen, kWhite);
  link.SetTextStart(55, y);
  link.SetTextAlignmentFlags(16);
}

}  // namespace

// The maintenance commands share one path: CanStartMaintenance sorts out the port,
// CheckPrinterBeforeWizard refreshes the status, and RunStateCheck puts up the state dialog.
// m_bStatus7Allowed travels along that path into the dialog, so a command sets it before the
// check. Since the checks can outlast the window, commands compare their window with Window()
// again before opening a wizard.
IMPLEMENT_DYNCREATE(CQWAInkCartridgePage, CQWATabPage)

BEGIN_MESSAGE_MAP(CQWAInkCartridgePage, CQWATabPage)
ON_WM_LBUTTONUP()
ON_BN_CLICKED(IDC_INK_INSTALL, OnInstallCartridges)
ON_BN_CLICKED(IDC_INK_TEST_PAGE, OnPrintTestPage)
ON_BN_CLICKED(IDC_INK_ALIGN, OnAlignCartridges)
ON_BN_CLICKED(IDC_INK_CLEAN, OnCleanPrintheads)
ON_BN_CLICKED(IDC_INK_6074, OnPrintOptionFlags)
ON_BN_CLICKED(IDC_INK_6076, OnCleanRollers)
ON_BN_CLICKED(IDC_INK_HELP, OnInkHelp)
ON_BN_CLICKED(IDC_INK_SUPPLIES, OnOrderSupplies)
ON_BN_CLICKED(IDC_PAGE_WEB_LINK, OnSuppliesLink)
END_MESSAGE_MAP()

CQWAInkCartridgePage::CQWAInkCartridgePage()
    : CQWATabPage(IDD_INK_CARTRIDGE_PAGE, {IDC_NAV_6038, IDC_NAV_6039, IDC_NAV_6041, IDC_NAV_6042},
                  {IDC_TANK_2026, IDC_TANK_2025, IDC_TANK_2027, IDC_TANK_2028}) {}

CQWAInkCartridgePage::~CQWAInkCartridgePage() = default;

void CQWAInkCartridgePage::DoDataExchange(CDataExchange* pDX) {
  CQWATabPage::DoDataExchange(pDX);
  Bind(pDX, IDC_PAGE_WEB_LINK_CAPTION, m_LinkCaption);
  Bind(pDX, IDC_INK_TITLE, m_Title);
  Bind(pDX, IDC_INK_TEXT_6196, m_Text6196);
  Bind(pDX, IDC_INK_TEXT_6197, m_Text6197);
  Bind(pDX, IDC_PAGE_WEB_LINK, m_SuppliesLink);
  Bind(pDX, IDC_INK_INSTALL, m_InstallLink);
  Bind(pDX, IDC_INK_TEST_PAGE, m_TestPageLink);
  Bind(pDX, IDC_INK_ALIGN, m_AlignLink);
  Bind(pDX, IDC_INK_CLEAN, m_CleanLink);
  Bind(pDX, IDC_INK_6074, m_PrintOptionsLink);
  Bind(pDX, IDC_INK_6076, m_RollersLink);
  Bind(pDX, IDC_INK_HELP, m_HelpLink);
  Bind(pDX, IDC_INK_SUPPLIES, m_OrderLink);
  Bind(pDX, IDC_PAGE_SKIN, m_Picture6013);
  Bind(pDX, IDC_PAGE_SECOND_PICTURE, m_Picture6161);
}

BOOL CQWAInkCartridgePage::OnInitDialog() {
  CQWATabPage::OnInitDialog();
  if (m_LinkCaption.m_hWnd) {
    m_LinkCaption.SetWindowText(Text(IDS_INK_LINK_CAPTION));
    m_LinkCaption.SetTextAlignmentFlags(0);
  }
  for (transbkstatic* text : {&m_Title, &m_Text6196, &m_Text6197})
    if (text->m_hWnd) text->SetBold();
  if (m_Title.m_hWnd) m_Title.SetSize(std::atoi(Text(IDS_HEADING_SIZE)) * 10);
  CQWATabDlg* window = Window();
  // A page without a window skips this and keeps its links enabled. The test page, help and
  // supplies links stay usable on a network port.
  if (window && NetworkPort(window->m_PortInfo.iPortType)) {
    Disable(m_InstallLink, IDB_INK_INSTALL_DISABLED);
    Disable(m_AlignLink, IDB_INK_ALIGN_DISABLED);
    Disable(m_CleanLink, IDB_INK_CLEAN_DISABLED);
    // OnCleanRollers doesn't test for ports 5 to 7 itself, so the disabled link is what holds it
    // back there.
    if (RollersSupported()) Disable(m_RollersLink, IDB_INK_ROLLERS_DISABLED);
  }
  if (SellerLayout() && m_PrintOptionsLink.m_hWnd) {
    // Without an ink record no photo cartridge is assumed, and the link stays enabled. One photo
    // cartridge in either place, such as 0x70 beside 0x50, is enough to disable it.
    const INKINFO* ink = window ? window->m_InfoStruct.lpInk : nullptr;
    const bool photo =
        ink && (PhotoCartridge(ink->iLogCartID1) || PhotoCartridge(ink->iLogCartID2));
    if (!photo) {
      m_PrintOptionsLink.Initialize(IDB_INK_FLAGS, IDB_INK_FLAGS_HOVER, IDB_INK_FLAGS_HOVER, kGreen,
                                    kWhite);
      m_PrintOptionsLink.SetLinkTextColor(RGB(0, 0, 0));
      m_PrintOptionsLink.SetTextStart(55, 10);
      m_PrintOptionsLink.SetTextAlignmentFlags(16);
      m_PrintOptionsLink.EnableWindow(TRUE);
    } else {
      m_PrintOptionsLink.SetTextOffset(0, 0);
      m_PrintOptionsLink.SetLinkTextColor(RGB(0xC0, 0xC0, 0xC0));
      m_PrintOptionsLink.SetDisabledBitmap(IDB_INK_FLAGS_DISABLED, kGreen,
                                           ::GetSysColor(COLOR_BTNSHADOW));
      // InitPageControls reads this enabled state and leaves a disabled link without the normal
      // bitmaps.
      m_PrintOptionsLink.EnableWindow(FALSE);
    }
  }
  // DrawPage goes through DrawIfShown, so hiding the link and its caption here is all the override
  // needs.
  if (page_windows::StringIs("IDO_SUPPLIES_URL_OVERRIDE", "1")) {
    page_windows::Show(m_SuppliesLink, false);
    page_windows::Show(m_LinkCaption, false);
  }
  return TRUE;
}

BOOL CQWAInkCartridgePage::OnSetActive() {
  if (CQWATabDlg* window = Window()) window->RedrawTabButtons();
  return CQWATabPage::OnSetActive();
}

// The text heights differ from link to link, while bitmaps, colours and the left edge go through
// the one helper above. Links without a window are passed over.
void CQWAInkCartridgePage::InitPageControls() {
  if (m_Picture6013.m_hWnd) m_Picture6013.Initialize(IDB_SKIN, kGreen, CTransStaticBmp::AtOrigin);
  if (m_Picture6161.m_hWnd)
    m_Picture6161.Initialize(IDB_SECOND_PICTURE, kGreen, CTransStaticBmp::InPlace);
  Initialize(m_InstallLink, IDB_INK_INSTALL, IDB_INK_INSTALL_HOVER, 10);
  Initialize(m_TestPageLink, IDB_INK_TEST_PAGE, IDB_INK_TEST_PAGE_HOVER, 16);
  Initialize(m_AlignLink, IDB_INK_ALIGN, IDB_INK_ALIGN_HOVER, 13);
  Initialize(m_CleanLink, IDB_INK_CLEAN, IDB_INK_CLEAN_HOVER, 13);
  Initialize(m_HelpLink, IDB_INK_HELP, IDB_INK_HELP_HOVER, 13);
  Initialize(m_OrderLink, IDB_INK_SUPPLIES, IDB_INK_SUPPLIES_HOVER, 10);
  if (RollersSupported()) Initialize(m_RollersLink, IDB_INK_ROLLERS, IDB_INK_ROLLERS_HOVER, 13);
  // A link that OnInitDialog disabled for a photo cartridge must keep its disabled look, hence the
  // test for an enabled window.
  if (SellerLayout() && m_PrintOptionsLink.m_hWnd && m_PrintOptionsLink.IsWindowEnabled())
    Initialize(m_PrintOptionsLink, IDB_INK_FLAGS, IDB_INK_FLAGS_HOVER, 10);
  if (m_SuppliesLink.m_hWnd) {
    m_SuppliesLink.Initialize(IDB_WEB_LINK, IDB_WEB_LINK, IDB_WEB_LINK, kGreen, kWhite);
    m_SuppliesLink.SetWindowText(Text(IDS_INK_WEB_LINK));
    m_SuppliesLink.SetTextAlignmentFlags(0);
  }
  page_windows::Show(m_PrintOptionsLink, SellerLayout());
}

// The order is the layering: the two pictures first, then the tanks, then the links on top.
void CQWAInkCartridgePage::DrawPage(CDC* pDC) {
  DrawIfShown(m_Picture6161, pDC);
  DrawIfShown(m_Picture6013, pDC);
  m_InkDisplay.DrawTanks(pDC);
  // The casts give the list one pointer type, which the loop needs to deduce its elements when the
  // links are of different classes.
  for (CGUILink* link :
       {static_cast<CGUILink*>(&m_InstallLink), static_cast<CGUILink*>(&m_TestPageLink),
        static_cast<CGUILink*>(&m_SuppliesLink), static_cast<CGUILink*>(&m_AlignLink),
        static_cast<CGUILink*>(&m_CleanLink), static_cast<CGUILink*>(&m_HelpLink),
        static_cast<CGUILink*>(&m_OrderLink)})
    DrawIfShown(*link, pDC);
  const bool rollers = RollersSupported();
  // Visibility is set from the product setting at every draw, so the link can't stay on screen on
  // a product without roller cleaning.
  page_windows::Show(m_RollersLink, rollers);
  if (rollers) DrawIfShown(m_RollersLink, pDC);
  // The seller's layout keeps the print options beside its Apply and Restore.
  const bool seller = SellerLayout();
  page_windows::Show(m_PrintOptionsLink, seller);
  if (seller) DrawIfShown(m_PrintOptionsLink, pDC);
}

void CQWAInkCartridgePage::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_InstallLink.m_hWnd) m_InstallLink.CheckHover(point);
  CQWATabPage::OnLButtonUp(nFlags, point);
}

// Nonzero means the job may go on. The argument chooses between the dialog's connection check and
// its status check, and the dialog is made anew for each run.
int CQWAInkCartridgePage::RunStateCheck(bool connection) {
  auto* dialog = new CPrinterStateDlg;
  m_pPrinterStateDlg = dialog;
  dialog->m_bStatus7Allowed = m_bStatus7Allowed;
  int result = 0;
  {
    // The inner braces end this object's life before the dialog is deleted.
    QWAObjectsInUse in_use;
    result = connection ? dialog->CheckPrinterConnection() : dialog->CheckPrinterStatus();
  }
  // Another check may have put its own dialog in the member while this one ran. Only this run's
  // pointer is cleared, and the local one is used for the delete.
  if (m_pPrinterStateDlg == dialog) m_pPrinterStateDlg = nullptr;
  delete dialog;
  return result;
}

// Port 6 gives 0 at once. Port 9 runs the status check but drops its result and still gives 0.
// Other ports, such as 1, get the full check.
int CQWAInkCartridgePage::CanStartMaintenance() {
  CQWATabDlg* window = Window();
  if (!window) return 0;
  const DWORD port = window->m_PortInfo.iPortType;
  if (NetworkPort(port)) return 0;
  if (port == 9) {
    RunStateCheck(false);
    return 0;
  }
  return CheckPrinterBeforeWizard();
}

int CQWAInkCartridgePage::CheckPrinterBeforeWizard() {
  CQWATabDlg* window = Window();
  if (!window) return 0;
  const DWORD port = window->m_PortInfo.iPortType;
  // With two-way communication off on port 1 or 2 the status can't be asked for, so the job is let
  // through unchecked.
  if (window->m_bBidiEnabled == 0 && (port == 1 || port == 2)) return 1;
  // The status is fetched first so that the dialog judges fresh data.
  window->DoCallback(CBGetStatus, &window->m_InfoStruct, 0, 0);
  if (!RunStateCheck(false)) return 0;
  // The connection check runs only when the setting is 0, and only after the status check has
  // passed.
  if (NumberIs("IDO_SPECIFY_CARTRIDGE_INFO", 0) && !RunStateCheck(true)) return 0;
  return 1;
}

void CQWAInkCartridgePage::OnInstallCartridges() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  CQWATabDlg* window = Window();
  if (!window) return;
  ActivityTracker tracker;
  // The use is recorded before the checks, so a refused attempt counts too.
  tracker.WriteData(kInstallUsage, window->m_PortInfo.SerialNumber);
  // Installing is the one command that allows status 7. The flag must be cleared again at the end,
  // so nothing between here and there may return early.
  m_bStatus7Allowed = 1;
  if (CanStartMaintenance() && window == Window()) {
    const QWASubWindowCreators& creators = SubWindowCreators();
    const INKINFO* ink = window->m_InfoStruct.lpInk;
    // This is a reference to the window's own pointer, so clearing it below clears the window's
    // record. Ink style 1 selects the wizard; other styles, and a missing ink record, select the
    // verify sheet.
    CWnd*& member = ink && ink->InkStyle == 1 ? window->m_pCartWizard : window->m_pCartVerifySheet;
    // The path is determined before the sheet is looked for, so this also runs when a verify sheet
    // is already open.
    if (!(ink && ink->InkStyle == 1) && creators.CartChangePathDetermination)
      creators.CartChangePathDetermination();
    if (!HasWindow(member)) {
      // A sheet whose window has gone is not the open one: it makes way for the new run.
      if (member) {
        delete member;
        member = nullptr;
      }
      if (ink && ink->InkStyle == 1) {
        page_windows::RunHeldSheet(member, creators.CartWizard);
      } else if (const auto verify = creators.CartVerifySheet) {
        // The lambda supplies the mode, because RunHeldSheet takes a creator without arguments.
        page_windows::RunHeldSheet(member, [verify] { return verify(kInstallMode); });
      }
    }
  }
  m_bStatus7Allowed = 0;
}

void CQWAInkCartridgePage::OnAlignCartridges() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  m_bStatus7Allowed = 0;
  CQWATabDlg* window = Window();
  if (!window || !CanStartMaintenance() || window != Window()) return;
  // A wizard that is already open is left alone and no second one is started.
  if (window->m_pAlignWizard) return;
  if (const auto run = SubWindowCreators().RunAlignWizard) run();
  // The window may have gone while the wizard ran, so it is compared again before the status timer
  // is set.
  if (window == Window() && window->m_pTabSheet) SetStatusTimer(10);
}

// This command clears the status 7 flag first, as aligning and roller cleaning do, so the state
// dialog doesn't inherit the permission meant for installing.
void CQWAInkCartridgePage::OnCleanPrintheads() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  m_bStatus7Allowed = 0;
  CQWATabDlg* window = Window();
  if (!window || !CanStartMaintenance() || window != Window()) return;
  page_windows::RunHeldSheet(window->m_pCleanWizard, SubWindowCreators().CleanWizard);
}

void CQWAInkCartridgePage::OnCleanRollers() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  m_bStatus7Allowed = 0;
  CQWATabDlg* window = Window();
  if (!window) return;
  // Roller cleaning skips CanStartMaintenance. Port 9 gets the status check alone, and other ports
  // go straight to the dialog.
  if (window->m_PortInfo.iPortType == 9) {
    RunStateCheck(false);
    return;
  }
  page_windows::RunDialog(SubWindowCreators().CleanRollersDlg);
}

void CQWAInkCartridgePage::OnPrintOptionFlags() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  CPrintOptionFlagsDlg dialog(nullptr);
  dialog.DoModal();
}

void CQWAInkCartridgePage::OnInkHelp() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CQWATabDlg* window = Window();
  if (!window) return;
  // The folder and the file name are joined as they are, with no separator added.
  PlovaWinHelp(window->m_hWnd, m_strModuleFolder + QWAStringSetting("IDO_QWA_HELPFILE"),
               kHelpContext, kInkHelpTopic, window->m_PortInfo.SerialNumber, 1);
}

void CQWAInkCartridgePage::OnOrderSupplies() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  CQWATabDlg* window = Window();
  if (!window) return;
  ActivityTracker tracker;
  tracker.WriteData(kOrderUsage, window->m_PortInfo.SerialNumber);
  // The seller's layout starts the reorder program and returns, so the contact dialog belongs to
  // the other layouts.
  if (SellerLayout()) {
    m_InkDisplay.LaunchReorderInkApp();
    return;
  }
  const QWASubWindowCreators& creators = SubWindowCreators();
  page_windows::RunHeldDialog(window->m_pSuppliesContactDlg, creators.SuppliesContactDlg,
                              [](CDialog* dialog) {
                                // The entry may be unset, in which case the dialog is not run from
                                // here.
                                if (const auto modal = SubWindowCreators().SetSuppliesContactModal)
                                  modal(dialog, 1);
                              });
}

void CQWAInkCartridgePage::OnSuppliesLink() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CQWATabDlg* window = Window();
  if (!window) return;
  m_SuppliesLink.FollowLink(QWAStringSetting("IDO_SUPPLIES_SUBURL"), window->m_InfoStruct.lpInk,
                            window->m_PortInfo.SerialNumber, 0);
}

void CQWAInkCartridgePage::OnPrintTestPage() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  QWAObjectsInUse in_use;
  CQWATabDlg* window = Window();
  if (!window) return;
  if (NumberIs("IDO_SUPPORT_CHM", 1)) {
    // Topic 209 is the usual one. Topic 212 is chosen only when the update setting is 1 and the
    // picture named in the settings is not found in the driver folder.
    int topic = kTestPageTopic;
    if (NumberIs("IDO_SUPPORT_INSTALL_WINUPDATE", 1)) {
      CFileFind finder;
      if (!finder.FindFile(window->GetDriverPath() +
                           QWAStringSetting("IDO_HELPPAGE_OVERRIDE_JPGNAME")))
        topic = kTestPageUpdateTopic;
    }
    PlovaWinHelp(window->m_hWnd, m_strModuleFolder + QWAStringSetting("IDO_QWA_HELPFILE"),
                 kHelpContext, topic, window->m_PortInfo.SerialNumber, 1);
  }
  // Help comes first and printing follows, even when no help was shown. The window is compared
  // again because it may have closed in between.
  if (window == Window()) PrintTheTestPage(window->m_PrinterName);
}
