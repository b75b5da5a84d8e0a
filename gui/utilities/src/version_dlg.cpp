// VersionDlg: the versions come from the component files' version resources and the driver's
// version INI; nothing is stored, each opening reads them anew.
#include "utilities/version_dlg.h"

#include <vector>

#include "utilities/activity_tracker.h"
#include "utilities/mem_dc.h"
#include "utilities/spy.h"
#include "winver.h"

namespace {

// The detail group: the templates' texts and the versions beside them.
constexpr UINT kDetailGroup[] = {8009, 8010, 8011, 8012, 8013, 8014,
                                 8015, 8016, 8017, 8018, 8020, 8021};
constexpr UINT kDetailStatics[] = {8011, 8012, 8013, 8014, 8015, 8016, 8017, 8018, 8020, 8021};

CString LoadText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString SystemFolder() {
  char folder[MAX_PATH] = {};
  ::GetSystemDirectoryA(folder, MAX_PATH);
  return CString(folder);
}

}  // namespace

BEGIN_MESSAGE_MAP(VersionDlg, CDialog)
ON_WM_ERASEBKGND()
ON_BN_CLICKED(8006, OnDetails)
ON_BN_CLICKED(8007, OnLegal)
ON_BN_CLICKED(8004, OnWebUpdate)
ON_WM_SYSCOLORCHANGE()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

VersionDlg::VersionDlg() : CDialog(kTemplateId, nullptr) {}

VersionDlg::~VersionDlg() = default;

void VersionDlg::Init(char* serial_number) {
  if (!serial_number) return;
  lstrcpynA(m_szSerialNumber, serial_number, sizeof m_szSerialNumber);
}

CString VersionDlg::WebUpdateCommandLine(const CString& program, const CString& arguments) {
  CString line = program.Find(' ') >= 0 ? "\"" + program + "\"" : program;
  return line + arguments;
}

CString VersionDlg::Setting(const char* key) {
  CString value;
  m_Product.GetSetting(key, value);
  return value;
}

DWORD VersionDlg::Number(const char* key) {
  DWORD value = 0;
  m_Product.GetSetting(key, value);
  return value;
}

bool VersionDlg::NineXFamily() {
  return CRegistry::GetOSPlatform() == 1;
}

CString VersionDlg::DriverFolder() {
  if (NineXFamily()) return SystemFolder() + "\\";
  return SystemFolder() + Setting("IDO_WINNTPATH") + (CRegistry::GetOSVer() == 7 ? "2\\" : "3\\");
}

CString VersionDlg::UtilitiesFolder() {
  const CString name = Setting("IDO_UTIL_DLL");
  char path[MAX_PATH] = {};
  ::GetModuleFileNameA(::GetModuleHandleA(name), path, MAX_PATH);
  CString full(path);
  return full.Left(full.GetLength() > name.GetLength() ? full.GetLength() - name.GetLength() : 0);
}

CString VersionDlg::GetFileVersion(CString name) {
  CSpy spy;
  spy.OutputData(CString("VersionDlg::GetFileVersion()"));
  spy.OutputData(name);
  CString folder;
  if (NineXFamily() || name == Setting("IDO_FILEBRN"))
    folder = SystemFolder() + "\\";
  else if (name == Setting("IDO_FILEPP_NT"))
    folder = SystemFolder() + Setting("IDO_PRTPROCSPATH");
  else
    folder = DriverFolder();
  const CString path = folder + name;
  DWORD handle = 0;
  const DWORD size = ::GetFileVersionInfoSizeA(path, &handle);
  std::vector<BYTE> data(size ? size : 1);
  const BOOL read = size != 0 && ::GetFileVersionInfoA(path, 0, size, data.data());
  spy.OutputData(path);
  if (!read) {
    spy.OutputData(CString("GetFileVersionInfo() failed...returning Unknown"));
    return "Unknown";
  }
  // Version data without a translation table names no language to read its texts in.
  WORD* translation = nullptr;
  UINT length = 0;
  if (!::VerQueryValueA(data.data(), "\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translation), &length) ||
      length < 2 * sizeof(WORD)) {
    spy.OutputData(CString("GetFileVersionInfo() failed...returning Unknown"));
    return "Unknown";
  }
  CString query;
  query.Format("\\StringFileInfo\\%04x%04x\\FileVersion", translation[0], translation[1]);
  char* text = nullptr;
  CString version;
  if (::VerQueryValueA(data.data(), query, reinterpret_cast<void**>(&text), &length) && text)
    version = text;
  spy.OutputData(CString("Success...returning version info"));
  spy.OutputData(version);
  return version;
}

CString VersionDlg::GetDriverVersion() {
  CSpy spy;
  spy.OutputData(CString("VersionDlg::GetDriverVersion()"));
  const CString path = DriverFolder() + Setting("IDO_PRODVER");
  spy.OutputData("fileName ==" + path);
  const CString version =
      m_IniFile.ReadINI(path, Setting("IDO_PRODVERKEYNAME"), Setting("IDO_PRODVERSECTION"));
  if (!version.IsEmpty())
    spy.OutputData("Success...driver version number:" + version);
  else
    spy.OutputData(CString("Failed to read file"));
  return version;
}

void VersionDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 8010, m_stDetail10);
  DDX_Control(pDX, 8009, m_stDetail9);
  for (size_t i = 0; i < std::size(kDetailStatics); ++i)
    DDX_Control(pDX, kDetailStatics[i], m_stDetails[i]);
  DDX_Control(pDX, 8005, m_stNotice5);
  DDX_Control(pDX, kProductVersionId, m_stVersion);
  DDX_Control(pDX, 8037, m_stNotice37);
  DDX_Control(pDX, IDCANCEL, m_btnClose);
  DDX_Control(pDX, kDetailsId, m_btnDetails);
  DDX_Control(pDX, kLegalId, m_btnLegal);
  DDX_Control(pDX, kWebUpdateId, m_btnWebUpdate);
  DDX_Control(pDX, 8022, m_Banner);
  DDX_Control(pDX, 8003, m_stPanel);
  DDX_Control(pDX, 8008, m_stDetailPanel);
  DDX_Control(pDX, 8019, m_stNoticeLine);
}

void VersionDlg::SetText(UINT id, const CString& text) {
  if (CWnd* control = GetDlgItem(id)) control->SetWindowText(text);
}

void VersionDlg::ShowDetailGroup(int show) {
  for (UINT id : kDetailGroup)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL VersionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_BoldFont.SetBold(1);
  const CString driver = GetDriverVersion();
  const CString missing = Setting("IDO_DEFAULTSTRING");
  const CString utilities = GetFileVersion(Setting("IDO_UTILITIES_DLL"));
  SetText(8012, utilities);
  const bool from_file = Number("IDO_DISPLAY_PRODUCT_VERSION_FROM_FILE") == 1 &&
                         !driver.IsEmpty() && driver != missing;
  SetText(kProductVersionId, from_file ? driver : utilities);
  for (UINT id : {8010u, 8009u})
    if (CWnd* control = GetDlgItem(id))
      control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_BoldFont.GetFont()->m_hObject),
                           0);
  ShowDetailGroup(0);
  for (UINT id : {static_cast<UINT>(IDCANCEL), kLegalId, kWebUpdateId, kDetailsId})
    if (CWnd* control = GetDlgItem(id))
      control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_NormalFont.GetFont()->m_hObject),
                           0);
  m_Banner.Initialize(kBannerId, RGB(0, 255, 0), static_cast<CTransStaticBmp::Position>(2));
  m_Palette.CreatePalette256(kBannerId);
  const bool nine_x = NineXFamily();
  SetText(8010, GetFileVersion(Setting(nine_x ? "IDO_FILEPD_9X" : "IDO_FILEPP_NT")));
  SetText(8018, GetFileVersion(Setting("IDO_FILEPSWX")));
  SetText(8016, GetFileVersion(Setting(nine_x ? "IDO_FILEPP_9X" : "IDO_FILEPP_NT")));
  SetText(8014, GetFileVersion(Setting("IDO_FILEBRN")));
  SetText(8020, LoadText(Number("IDO_USEHPE") == 1 ? 8013 : 8012));
  SetText(8021, GetFileVersion(Setting(nine_x ? "IDO_CORE_9X" : "IDO_CORE_NT")));
  m_nDetails = 0;
  if (!(Number("IDO_VELLUM3000COPYRIGHT") == 1 && nine_x)) SetText(8019, LoadText(8011));
  if (Number("IDO_VERSIONDLGLEGALWARRANTYBUTTON") == 0)
    if (CWnd* legal = GetDlgItem(kLegalId)) legal->ShowWindow(SW_HIDE);
  if (Number("IDO_SUPPORT_WEBUPDATE") == 0) {
    if (CWnd* update = GetDlgItem(kWebUpdateId)) {
      update->ShowWindow(SW_HIDE);
      update->EnableWindow(FALSE);
    }
    if (CWnd* notice = GetDlgItem(8005)) notice->ShowWindow(SW_HIDE);
  }
  return TRUE;
}

CRect VersionDlg::ClientRectOf(UINT id) {
  CRect rect(0, 0, 0, 0);
  CWnd* control = GetDlgItem(id);
  if (!control) return rect;
  control->GetWindowRect(&rect);
  ScreenToClient(&rect);
  if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(rect.left, rect.right);
  return rect;
}

void VersionDlg::OnDetails() {
  const CRect panel = ClientRectOf(8008);
  InvalidateRect(&panel, TRUE);
  if (m_nDetails) {
    ShowDetailGroup(0);
    m_nDetails = 0;
    SetText(kDetailsId, LoadText(kShowDetailsText));
  } else {
    ShowDetailGroup(1);
    m_nDetails = 1;
    SetText(kDetailsId, LoadText(kHideDetailsText));
  }
  if (CWnd* button = GetDlgItem(kDetailsId)) button->Invalidate(TRUE);
}

void VersionDlg::OnLegal() {
  if (Number("IDO_VERSIONDLGLEGALWARRANTYBUTTON") != 1) return;
  ::ShellExecuteA(nullptr, "open", UtilitiesFolder() + Setting("IDO_LEGALNOTICEFILE"), nullptr,
                  nullptr, SW_SHOW);
}

void VersionDlg::OnWebUpdate() {
  ActivityTracker tracker;
  tracker.WriteData(kWebUpdateUsage, m_szSerialNumber);
  const CString folder = NineXFamily() ? UtilitiesFolder() : DriverFolder();
  CString line =
      WebUpdateCommandLine(folder + Setting("IDO_WEBUPDATE_EXE"), LoadText(kWebUpdateArguments));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (::CreateProcessA(nullptr, line.GetBuffer(), nullptr, nullptr, FALSE,
                       NORMAL_PRIORITY_CLASS | DETACHED_PROCESS, nullptr, nullptr, &startup,
                       &process)) {
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
  }
  line.ReleaseBuffer();
}

void VersionDlg::RealizePalette(BOOL repaint) {
  CClientDC dc(this);
  CPalette* old = dc.SelectPalette(m_Palette.GetPalette(), FALSE);
  if (dc.RealizePalette() && repaint) Invalidate(TRUE);
  if (repaint && old) dc.SelectPalette(old, FALSE);
}

void VersionDlg::OnSysColorChange() {
  RealizePalette(FALSE);
}

void VersionDlg::OnPaletteChanged(CWnd* pFocusWnd) {
  if (pFocusWnd == this) return;
  RealizePalette(TRUE);
}

BOOL VersionDlg::OnQueryNewPalette() {
  RealizePalette(TRUE);
  return TRUE;
}

BOOL VersionDlg::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  CMemDC dc(pDC, client);
  if (dc.GetDeviceCaps(SIZEPALETTE) == 256) {
    dc.SelectPalette(m_Palette.GetPalette(), FALSE);
    dc.RealizePalette();
  }
  CRect window;
  GetWindowRect(&window);
  ScreenToClient(&window);
  dc.FillSolidRect(&window, ::GetSysColor(COLOR_BTNSHADOW));
  const CRect panel = ClientRectOf(8003);
  dc.FillSolidRect(&panel, ::GetSysColor(COLOR_BTNFACE));
  CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  CPen highlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
  CPen* old = dc.SelectObject(&highlight);
  if (m_nDetails) {
    const CRect d = ClientRectOf(8008);
    dc.FillSolidRect(&d, ::GetSysColor(COLOR_BTNSHADOW));
    dc.MoveTo(d.left, d.bottom - 1);
    dc.LineTo(d.right - 1, d.bottom - 1);
    dc.LineTo(d.right - 1, d.top);
    dc.SelectStockObject(BLACK_PEN);
    dc.MoveTo(d.right - 2, d.top + 1);
    dc.LineTo(d.left + 1, d.top + 1);
    dc.LineTo(d.left + 1, d.bottom - 2);
  }
  dc.SelectStockObject(BLACK_PEN);
  dc.MoveTo(panel.left, panel.bottom - 1);
  dc.LineTo(panel.right - 1, panel.bottom - 1);
  dc.LineTo(panel.right - 1, panel.top);
  dc.SelectObject(&highlight);
  dc.MoveTo(panel.right - 2, panel.top + 1);
  dc.LineTo(panel.left + 1, panel.top + 1);
  dc.LineTo(panel.left + 1, panel.bottom - 2);
  dc.SelectObject(&shadow);
  dc.LineTo(panel.right - 2, panel.bottom - 2);
  dc.LineTo(panel.right - 2, panel.top + 1);
  // The etched line between the notice and the buttons.
  const int y = (ClientRectOf(8019).top + ClientRectOf(kDetailsId).bottom) / 2;
  dc.MoveTo(panel.left + 5, y);
  dc.LineTo(panel.right - 5, y);
  dc.SelectObject(&highlight);
  dc.MoveTo(panel.left + 5, y + 1);
  dc.LineTo(panel.right - 5, y + 1);
  dc.SelectStockObject(BLACK_PEN);
  m_Banner.DrawBmp(&dc);
  dc.SelectObject(old);
  return FALSE;
}
