// JSWOptionsDlg: creation, the registry values read at the start and written at OK, the
// choices, help and painting. The skins are in jsw_options_skins.cpp.
#include "utilities/jsw_options_dlg.h"

#include <cstring>

#include "htmlhelp.h"
#include "utilities/exports.h"
#include "utilities/mem_dc.h"

namespace {
constexpr char kJsw[] = "JSW";
constexpr char kQwa[] = "QWA";
constexpr char kShowWindow[] = "Show Process Window";
constexpr char kMinimized[] = "Job Progress Minimized";
constexpr char kSkinChange[] = "JSW Skin Change";
constexpr char kSoundValue[] = "Sound";
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The controls that the modeless form in mode 2 leaves unattached.
constexpr int kModeWithoutChoices = 2;

struct HelpTopic {
  UINT control;
  int topic;
};
constexpr HelpTopic kHelpTopics[] = {{8032, 301}, {8030, 302}, {8031, 303}, {8034, 304},
                                     {8028, 305}, {8026, 305}, {8027, 305}};
constexpr UINT kAppearanceId = 8022;
constexpr int kAppearanceTopic = 305;
}  // namespace

BEGIN_MESSAGE_MAP(JSWOptionsDlg, CDialog)
ON_BN_CLICKED(1, OnOk)
ON_BN_CLICKED(2, OnCancel)
ON_BN_CLICKED(8030, OnAlwaysShow)
ON_BN_CLICKED(8031, OnShowMinimized)
ON_BN_CLICKED(8032, OnNeverShow)
ON_BN_CLICKED(8034, OnSound)
ON_BN_CLICKED(8027, OnNext)
ON_BN_CLICKED(8026, OnPrevious)
ON_BN_CLICKED(8028, OnLink)
ON_WM_CLOSE()
ON_WM_ERASEBKGND()
ON_WM_HELPINFO()
ON_WM_CONTEXTMENU()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
END_MESSAGE_MAP()

JSWOptionsDlg::JSWOptionsDlg() : CDialog(kTemplateId) {}

JSWOptionsDlg::~JSWOptionsDlg() = default;

void JSWOptionsDlg::Init(char* pszSerialNumber) {
  if (!pszSerialNumber) return;
  std::strncpy(m_szSerialNumber, pszSerialNumber, sizeof m_szSerialNumber - 1);
  m_szSerialNumber[sizeof m_szSerialNumber - 1] = '\0';
}

void JSWOptionsDlg::InitModal(CString strFriendlyName, CString strFolder) {
  m_strFriendlyName = strFriendlyName;
  m_strFolder = strFolder;
  m_hSavedResource = AfxGetResourceHandle();
  m_nModal = 1;
}

void JSWOptionsDlg::Init(CString strFriendlyName, CString strFolder, CString* pstrCaption,
                         DWORD dwMode, RECT* pRect) {
  m_strFriendlyName = strFriendlyName;
  m_strFolder = strFolder;
  if (pstrCaption) m_strCaption = *pstrCaption;
  m_dwMode = dwMode;
  if (pRect) m_pRect = pRect;
  m_hSavedResource = AfxGetResourceHandle();
  m_nModal = 0;
  if (Create(kTemplateId, nullptr)) ShowWindow(SW_SHOW);
}

CString JSWOptionsDlg::GetSkinName(int nIndex) const {
  return nIndex >= 0 && nIndex < kMaxSkins ? m_strSkins[nIndex] : CString();
}

void JSWOptionsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  if (m_dwMode != kModeWithoutChoices) {
    DDX_Control(pDX, 8030, m_AlwaysShow);
    DDX_Control(pDX, 8031, m_ShowMinimized);
    DDX_Control(pDX, 8032, m_NeverShow);
    DDX_Control(pDX, 8034, m_SoundBox);
    DDX_Control(pDX, 8035, m_InkLowText);
    DDX_Control(pDX, 8029, m_DisplayText);
    DDX_Control(pDX, 8033, m_SoundText);
  }
  DDX_Control(pDX, 1, m_Ok);
  DDX_Control(pDX, 2, m_Cancel);
  DDX_Control(pDX, 8028, m_Link);
  DDX_Control(pDX, 8022, m_Appearance);
  DDX_Control(pDX, 8027, m_Next);
  DDX_Control(pDX, 8026, m_Previous);
  DDX_Control(pDX, 8025, m_Preview);
}

BOOL JSWOptionsDlg::PreTranslateMessage(MSG* pMsg) {
  return CDialog::PreTranslateMessage(pMsg);
}

DWORD JSWOptionsDlg::ReadNumber(const char* pszSubKey, const char* pszName, DWORD dwDefault) {
  DWORD disposition = 0;
  m_Registry.Create(disposition, nullptr, pszSubKey, 0, KEY_ALL_ACCESS, nullptr);
  DWORD value = 0;
  DWORD size = sizeof value;
  DWORD type = REG_DWORD;
  try {
    m_Registry.Read(reinterpret_cast<BYTE*>(&value), &size, &type, const_cast<char*>(pszName));
  } catch (CRegistryException* e) {
    e->Delete();
    value = dwDefault;
    m_Registry.Write(const_cast<char*>(pszName), reinterpret_cast<const BYTE*>(&value),
                     sizeof value, REG_DWORD);
  }
  m_Registry.Close();
  return value;
}

void JSWOptionsDlg::WriteNumber(CRegistry& registry, const char* pszSubKey, const char* pszName,
                                DWORD dwValue) {
  DWORD disposition = 0;
  registry.Create(disposition, nullptr, pszSubKey, 0, KEY_ALL_ACCESS, nullptr);
  registry.Write(const_cast<char*>(pszName), reinterpret_cast<const BYTE*>(&dwValue),
                 sizeof dwValue, REG_DWORD);
  registry.Close();
}

BOOL JSWOptionsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nSkinChanged = 0;
  SetWindowText(m_strCaption.IsEmpty() ? m_strFriendlyName : m_strCaption);

  m_Link.Initialize(8036, 8036, 8036, kGreen, kWhite);
  m_Link.SetTextAlignmentFlags(DT_WORDBREAK);
  CString text;
  text.LoadString(8002);
  m_Link.SetWindowText(text);
  DWORD number = 0;
  if (m_Product.GetSetting("IDO_VARO_INKLOW_WARNING_OPTION", number) == 1 &&
      ::IsWindow(m_InkLowText.m_hWnd)) {
    text.LoadString(8014);
    m_InkLowText.SetWindowText(text);
  }

  m_Registry.SetFriendlyName(m_strFriendlyName);
  const DWORD minimized_default =
      m_Product.GetSetting("IDO_DEFAULT_JSW_MINIMIZED", number) != 0 ? 1 : 0;
  const DWORD minimized = ReadNumber(kJsw, kMinimized, minimized_default);
  const DWORD shown = ReadNumber(kJsw, kShowWindow, 1);
  UINT choice_id = 8032;
  if (minimized == 1) {
    choice_id = 8031, m_nDisplay = 1;
  } else if (shown != 0) {
    choice_id = 8030, m_nDisplay = 0;
  } else {
    m_nDisplay = 2;
  }
  SendDlgItemMessage(choice_id, BM_SETCHECK, BST_CHECKED, 0);

  DWORD hide_sound = 0;
  m_Product.GetSetting("IDO_HIDE_SOUND_OPTION", hide_sound);
  const DWORD sound_default =
      m_Product.GetSetting("IDO_DEFAULT_SOUND", number) == 1 && hide_sound != 1 ? 1 : 0;
  m_nSound = ReadNumber(kQwa, kSoundValue, sound_default) == 1 ? 1 : 0;
  SendDlgItemMessage(8034, BM_SETCHECK, m_nSound ? BST_CHECKED : BST_UNCHECKED, 0);

  const CString stored = ReadSkinName();
  FillSkinList();
  for (int n = 0; n < 100; ++n) {
    if (m_strSkins[n] == stored) {
      m_nCurrentSkin = n;
      break;
    }
  }
  CString folder;
  if (!SkinFolder(m_nCurrentSkin, "JSWOptionsDlg::OnInitDialog2: GetWindowsDirectory failed.\n",
                  folder))
    folder = m_strFolder;
  m_strSkinText = folder + stored;
  LoadSkin(m_strSkinText, TRUE);
  if (m_nCurrentSkin <= 0) SetButtonDisabled(m_Previous, TRUE);
  if (m_nCurrentSkin == m_nLastSkin) SetButtonDisabled(m_Next, TRUE);

  static constexpr UINT kChoiceIds[] = {8030, 8031, 8032};
  if (CWnd* focus = GetDlgItem(kChoiceIds[m_nDisplay])) focus->SetFocus();
  static constexpr UINT kFontIds[] = {8030, 8031, 8032, 8027, 8026, 8035,
                                      8029, 8034, 1,    2,    8022, 8033};
  for (UINT id : kFontIds)
    SendDlgItemMessage(id, WM_SETFONT, reinterpret_cast<WPARAM>(m_Font.GetFont()->m_hObject), 0);

  if (m_Product.CompareSetting("IDO_SKIN_URL_OVERRIDE", CString("1"))) m_Link.ShowWindow(SW_HIDE);
  if (m_Product.GetSetting("IDO_HIDE_APPEARANCESTYLE_OPTION", number) == 1)
    for (UINT id : {8022u, 8025u, 8026u, 8027u, 8028u})
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
  if (hide_sound == 1)
    for (UINT id : {8034u, 8033u})
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
  return TRUE;
}

void JSWOptionsDlg::OnAlwaysShow() {
  m_nDisplay = 0;
}
void JSWOptionsDlg::OnShowMinimized() {
  m_nDisplay = 1;
}
void JSWOptionsDlg::OnNeverShow() {
  m_nDisplay = 2;
}
void JSWOptionsDlg::OnSound() {
  m_nSound = !m_nSound;
}

void JSWOptionsDlg::OnOk() {
  m_Registry.SetFriendlyName(m_strFriendlyName);
  WriteNumber(m_Registry, kJsw, kShowWindow, m_nDisplay == 2 ? 0 : 1);
  WriteNumber(m_Registry, kJsw, kMinimized, m_nDisplay == 1 ? 1 : 0);
  WriteNumber(m_Registry, kQwa, kSoundValue, m_nSound ? 1 : 0);
  if (m_nSkinChanged) {
    m_SkinRegistry.SetFriendlyName(m_strFriendlyName);
    DWORD disposition = 0;
    m_SkinRegistry.Create(disposition, nullptr, kJsw, 0, KEY_ALL_ACCESS, nullptr);
    CString name = m_strSkinText.Left(55);
    m_SkinRegistry.Write(const_cast<char*>("JSW Skin"),
                         reinterpret_cast<const BYTE*>(name.GetString()),
                         static_cast<DWORD>(name.GetLength()), REG_SZ);
    m_SkinRegistry.Close();
    WriteNumber(m_SkinRegistry, kJsw, kSkinChange, 1);
  }
  Close(1);
}

void JSWOptionsDlg::OnCancel() {
  Close(1);
}

void JSWOptionsDlg::Close(int nResult) {
  if (m_nModal)
    EndDialog(nResult);
  else
    DestroyWindow();
  AfxSetResourceHandle(m_hSavedResource);
}

void JSWOptionsDlg::OnClose() {
  AfxSetResourceHandle(m_hSavedResource);
  CDialog::OnClose();
}

void JSWOptionsDlg::OnLink() {
  m_Link.FollowLink(m_Product.GetSetting("IDO_SKIN_SUBURL", m_strSetting), m_szSerialNumber, 0);
}

void JSWOptionsDlg::ShowHelp(HWND hWnd, int nTopic) {
  CString path = m_strFolder + m_Product.GetSetting("IDO_PSW_HELPFILE", m_strSetting);
  path += ">whats this";
  PlovaWinHelp(hWnd, path, HH_HELP_CONTEXT, nTopic, m_szSerialNumber, 0);
}

BOOL JSWOptionsDlg::OnHelpInfo(HELPINFO* pHelpInfo) {
  if (!pHelpInfo) return TRUE;
  HWND control = static_cast<HWND>(pHelpInfo->hItemHandle);
  const int id = ::GetDlgCtrlID(control);
  for (const HelpTopic& entry : kHelpTopics)
    if (static_cast<int>(entry.control) == id) ShowHelp(control, entry.topic);
  return TRUE;
}

void JSWOptionsDlg::OnContextMenu(CWnd* pWnd, CPoint) {
  if (!pWnd) return;
  const int id = ::GetDlgCtrlID(pWnd->m_hWnd);
  if (id == static_cast<int>(kAppearanceId)) {
    ShowHelp(pWnd->m_hWnd, kAppearanceTopic);
    return;
  }
  for (const HelpTopic& entry : kHelpTopics)
    if (static_cast<int>(entry.control) == id) ShowHelp(pWnd->m_hWnd, entry.topic);
}

BOOL JSWOptionsDlg::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  CMemDC memory(pDC, client);
  CPalette* old_palette = nullptr;
  if (memory.GetDeviceCaps(SIZEPALETTE) == 256 && m_Palette.GetPalette()->m_hObject) {
    old_palette = memory.SelectPalette(m_Palette.GetPalette(), FALSE);
    memory.RealizePalette();
  }
  CRect window;
  GetWindowRect(window);
  ScreenToClient(window);
  if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(window.left, window.right);
  memory.FillSolidRect(window, ::GetSysColor(COLOR_BTNFACE));
  DWORD hide = 0;
  if (m_Product.GetSetting("IDO_HIDE_APPEARANCESTYLE_OPTION", hide) != 1)
    m_Preview.DrawBmp(&memory);
  m_Link.DrawButton(&memory);
  if (old_palette) memory.SelectPalette(old_palette, FALSE);
  return FALSE;
}

void JSWOptionsDlg::RealizePalette(BOOL bRepaint) {
  if (!m_Palette.GetPalette()->m_hObject) return;
  CClientDC dc(this);
  CPalette* old_palette = dc.SelectPalette(m_Palette.GetPalette(), FALSE);
  if (dc.RealizePalette() != 0 || bRepaint) Invalidate();
  if (old_palette) dc.SelectPalette(old_palette, FALSE);
}

void JSWOptionsDlg::OnPaletteChanged(CWnd* pFocusWnd) {
  if (pFocusWnd == this) return;
  RealizePalette(FALSE);
}

BOOL JSWOptionsDlg::OnQueryNewPalette() {
  RealizePalette(FALSE);
  return TRUE;
}
