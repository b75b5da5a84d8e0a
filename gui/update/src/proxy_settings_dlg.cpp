// The proxy settings dialog.
#include "update/proxy_settings_dlg.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "update/upd_globals.h"
#include "update/web_update_dlg.h"
#include "utilities/registry.h"

namespace {

constexpr int kProxyBufferSize = 256;
constexpr DWORD kProxyHelpContext = 257;

}  // namespace

BEGIN_MESSAGE_MAP(CProxySettingsDlg, CUpdDialog)
ON_COMMAND(IDC_UPD_PROXY_HELP, OnHelpButton)
ON_COMMAND(IDC_UPD_PROXY_HELP_LABEL, OnHelpButton)
END_MESSAGE_MAP()

CProxySettingsDlg::CProxySettingsDlg() : CUpdDialog(IDD_PROXY_SETTINGS) {}

void CProxySettingsDlg::DoDataExchange(CDataExchange* pDX) {
  CUpdDialog::DoDataExchange(pDX);
  Bind(pDX, IDOK, m_OK);
  Bind(pDX, IDCANCEL, m_Cancel);
  Bind(pDX, IDC_UPD_PROXY_HELP, m_Help);
  Bind(pDX, IDC_UPD_BACKGROUND, m_Background);
  Bind(pDX, IDC_UPD_PROXY_TITLE, m_Title);
  Bind(pDX, IDC_UPD_PROXY_TEXT, m_Texts[0]);
  Bind(pDX, IDC_UPD_PROXY_TEXT2, m_Texts[1]);
  Bind(pDX, IDC_UPD_PROXY_TEXT3, m_Texts[2]);
  Bind(pDX, IDC_UPD_PROXY_HELP_LABEL, m_HelpLabel);
  Bind(pDX, IDC_UPD_PROXY_HOST, m_Host);
  Bind(pDX, IDC_UPD_PROXY_PORT, m_Port);
}

void CProxySettingsDlg::SplitProxy(const CString& proxy, CString& host, CString& port) {
  host.Empty();
  port.Empty();
  const int colon = proxy.ReverseFind(':');
  if (colon < 0) return;
  host = proxy.Left(colon);
  port = proxy.Mid(colon + 1);
}

int32_t CProxySettingsDlg::ParsePort(const CString& text) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
    if (value <= INT_MAX) value = value * 10 + (*p - '0');
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int32_t>(value);
}

CString CProxySettingsDlg::ReadStoredProxy() {
  const CString path = UpdSetting("IDO_OEM_INKJET_IDENT") + "\\Merrow";
  CRegistry registry;
  CString proxy;
  // Read access is enough to show the stored proxy, also to a user who may not change it.
  if (registry.Open(HKEY_LOCAL_MACHINE, path, 0, KEY_READ)) {
    BYTE buffer[kProxyBufferSize] = {};
    DWORD size = sizeof buffer;
    try {
      registry.Read(buffer, &size, nullptr, const_cast<char*>("WebUpdProxy"));
      // Data that fills the buffer without its NUL is not a text.
      const void* end = std::memchr(buffer, '\0', std::min<DWORD>(size, sizeof buffer));
      if (end || size < sizeof buffer)
        proxy = CString(reinterpret_cast<const char*>(buffer),
                        static_cast<int>(end ? static_cast<const BYTE*>(end) - buffer : size));
    } catch (CRegistryException* e) {
      e->Delete();
      UpdTrace("UPD proxy value not read");
    }
  } else {
    UpdTrace("UPD proxy key not opened");
  }
  registry.Close();
  return proxy;
}

BOOL CProxySettingsDlg::OnInitDialog() {
  CUpdDialog::OnInitDialog();
  InitPicture(m_Background, IDB_UPD_BACKGROUND, CTransStaticBmp::AtOrigin);
  InitButton(m_OK, IDB_UPD_BUTTON, IDB_UPD_BUTTON_PRESSED);
  InitButton(m_Cancel, IDB_UPD_BUTTON, IDB_UPD_BUTTON_PRESSED);
  InitButton(m_Help, IDB_UPD_HELP, IDB_UPD_HELP_PRESSED);
  InitTitle(m_Title);
  ReadMnemonics({IDOK, IDCANCEL});

  const CString proxy = ReadStoredProxy();
  if (!proxy.IsEmpty()) {
    CString host, port;
    SplitProxy(proxy, host, port);
    if (m_Host.m_hWnd) m_Host.SetWindowText(host);
    if (m_Port.m_hWnd) m_Port.SetWindowText(port);
  }
  if (UpdSettingIs("IDO_SUPPORT_CHM", 0) && m_Help.m_hWnd) m_Help.ModifyStyle(0, WS_DISABLED);
  CreatePalette();
  return TRUE;
}

void CProxySettingsDlg::DrawControls(CDC* pDC) {
  if (m_Background.m_hWnd) m_Background.DrawBmp(pDC);
  for (CUpdButton* button : {&m_Cancel, &m_OK, &m_Help})
    if (button->m_hWnd) button->DrawButton(pDC);
}

void CProxySettingsDlg::OnOkButton() {
  CString host, port;
  if (m_Host.m_hWnd) m_Host.GetWindowText(host);
  if (m_Port.m_hWnd) m_Port.GetWindowText(port);
  // The record and its text live only during the call.
  std::vector<char> text(static_cast<const char*>(host),
                         static_cast<const char*>(host) + host.GetLength() + 1);
  UPDPROXYINFO info{text.data(), ParsePort(port), {}};
  UpdTraceProxy(&info);
  UpdCallHost(m_pfnHostCallback, UPD_CB_PROXY, &info);
  EndDialog(1);
}

void CProxySettingsDlg::OnHelpButton() {
  UpdShowHelp(kProxyHelpContext);
}
