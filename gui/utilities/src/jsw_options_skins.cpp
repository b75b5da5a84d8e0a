// JSWOptionsDlg's skins: the stored name, the list found in the folder and under the Windows
// folder, Previous and Next, and the preview read from a skin.
//
// A skin's name comes from a registry value that every user may write, so a skin is only ever
// opened as a data file (its code never runs in the host), and a stored name that reaches
// outside the skin folders is not taken.
#include <utility>

#include "utilities/jsw_options_dlg.h"
#include "utilities/spy.h"

namespace {
constexpr int kSkinNumbers = 100;
// Every name that OK writes (at most 55 characters) and its terminating zero.
constexpr DWORD kSkinNameBuffer = 56;

bool IsPlainFileName(const CString& name) {
  return name.FindOneOf("\\/:") < 0;
}

// The Windows folder, or FALSE (traced with `trace`) when the system does not give it.
BOOL WindowsFolder(const char* trace, CString& folder) {
  char windows[MAX_PATH + 1] = {};
  const UINT length = ::GetWindowsDirectoryA(windows, sizeof windows);
  if (length == 0 || length > MAX_PATH) {
    CSpy spy;
    spy.OutputData(CString(trace));
    spy.OutputData(static_cast<DWORD>(length));
    return FALSE;
  }
  folder = windows;
  return TRUE;
}
}  // namespace

CString JSWOptionsDlg::ReadSkinName() {
  DWORD disposition = 0;
  m_Registry.Create(disposition, nullptr, "JSW", 0, KEY_ALL_ACCESS, nullptr);
  char buffer[kSkinNameBuffer + 1] = {};
  DWORD size = kSkinNameBuffer;
  DWORD type = REG_SZ;
  CString name;
  bool read = true;
  try {
    m_Registry.Read(reinterpret_cast<BYTE*>(buffer), &size, &type, const_cast<char*>("JSW Skin"));
    buffer[size < kSkinNameBuffer ? size : kSkinNameBuffer] = '\0';
    name = buffer;
  } catch (CRegistryException* e) {
    e->Delete();
    read = false;
  }
  if (!read || !IsPlainFileName(name)) {
    name = m_Product.GetSetting("IDO_JSWDEFAULTSKIN", m_strSetting);
    m_Registry.Write(const_cast<char*>("JSW Skin"), reinterpret_cast<const BYTE*>(name.GetString()),
                     static_cast<DWORD>(name.GetLength()), REG_SZ);
  }
  m_Registry.Close();
  return name;
}

CString JSWOptionsDlg::AltSkinFolder(const CString& strWindows) {
  return strWindows + m_Product.GetSetting("IDO_JSWALTSKINDIRECTORY", m_strSetting);
}

int JSWOptionsDlg::AppendSkins(const CString& strFolder, const char* pszConvention, int nCount) {
  const CString extension = m_Product.GetSetting("IDO_JSWSKINEXTENSION", m_strSetting);
  const CString convention = m_Product.GetSetting(pszConvention, m_strSetting);
  for (int n = 0; n < kSkinNumbers && nCount < kMaxSkins; ++n) {
    CString name;
    name.Format("%s%d%s", convention.GetString(), n, extension.GetString());
    if (m_Finder.FindFile(strFolder + name)) m_strSkins[nCount++] = name;
    m_Finder.Close();
  }
  return nCount;
}

void JSWOptionsDlg::FillSkinList() {
  int count = AppendSkins(m_strFolder, "IDO_JSWDEFAULTSKINNAMECONVENTION", 0);
  m_nFolderSkins = count;
  CString windows;
  if (WindowsFolder("JSWOptionsDlg::OnInitDialog1: GetWindowsDirectory failed.\n", windows))
    count = AppendSkins(AltSkinFolder(windows), "IDO_JSWALTERNATESKINNAMECONVENTION", count);
  m_nLastSkin = count - 1;
}

BOOL JSWOptionsDlg::SkinFolder(int nIndex, const char* pszTrace, CString& strFolder) {
  if (nIndex < m_nFolderSkins) {
    strFolder = m_strFolder;
    return TRUE;
  }
  CString windows;
  if (!WindowsFolder(pszTrace, windows)) return FALSE;
  strFolder = AltSkinFolder(windows);
  return TRUE;
}

void JSWOptionsDlg::LoadSkin(const CString& strPath, BOOL bAtStart) {
  m_hSkin = ::LoadLibraryExA(strPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (m_hSkin)
    AfxSetResourceHandle(m_hSkin);
  else
    ::MessageBoxA(nullptr, strPath, "Skin LoadLibrary Failed", MB_OK);
  if (bAtStart) m_Preview.SetSaveBmp(1);
  m_Preview.Initialize(kPreviewBitmap, RGB(0, 255, 0), CTransStaticBmp::InPlace);
  m_Palette.CreatePalette256(kPreviewBitmap);
  if (m_hSkin) ::FreeLibrary(m_hSkin);
  m_hSkin = nullptr;
  AfxSetResourceHandle(m_hSavedResource);
}

void JSWOptionsDlg::SetButtonDisabled(CButton& button, BOOL bDisabled) {
  if (!::IsWindow(button.m_hWnd)) return;
  if (bDisabled)
    button.ModifyStyle(0, WS_DISABLED);
  else
    button.ModifyStyle(WS_DISABLED, 0);
  button.Invalidate();
}

void JSWOptionsDlg::RepaintPreview() {
  CRect place;
  m_Preview.GetWindowRect(place);
  ScreenToClient(place);
  if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(place.left, place.right);
  InvalidateRect(place);
}

// Next and Previous: the skin `nStep` away, when its file is still there.
BOOL JSWOptionsDlg::StepSkin(int nStep, const char* pszTrace) {
  m_nCurrentSkin += nStep;
  CString folder;
  const bool usable = m_nCurrentSkin >= 0 && m_nCurrentSkin < kMaxSkins &&
                      SkinFolder(m_nCurrentSkin, pszTrace, folder) &&
                      !m_strSkins[m_nCurrentSkin].IsEmpty() &&
                      m_Finder.FindFile(folder + m_strSkins[m_nCurrentSkin]);
  m_Finder.Close();
  if (!usable) {
    m_nCurrentSkin -= nStep;
    return FALSE;
  }
  LoadSkin(folder + m_strSkins[m_nCurrentSkin], FALSE);
  m_strSkinText = m_strSkins[m_nCurrentSkin];
  m_nSkinChanged = 1;
  RepaintPreview();
  return TRUE;
}

void JSWOptionsDlg::OnNext() {
  SetButtonDisabled(m_Previous, FALSE);
  if (StepSkin(1, "JSWOptionsDlg::OnNext: GetWindowsDirectory failed.\n") &&
      m_nCurrentSkin == m_nLastSkin)
    SetButtonDisabled(m_Next, TRUE);
}

void JSWOptionsDlg::OnPrevious() {
  SetButtonDisabled(m_Next, FALSE);
  if (StepSkin(-1, "JSWOptionsDlg::OnPrevious: GetWindowsDirectory failed.\n") &&
      m_nCurrentSkin <= 0)
    SetButtonDisabled(m_Previous, TRUE);
}
