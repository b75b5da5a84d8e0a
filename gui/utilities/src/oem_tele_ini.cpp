// OEMTeleIni: phone numbers per locale from the driver folder's INI file, the chosen country in
// the registry, localized country names and the list of countries that have a number.
#include "utilities/oem_tele_ini.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

#include "data_retriever_folders.h"
#include "utilities/exports.h"
#include "utilities/select_country_dlg.h"
#include "utilities/spy.h"

namespace {

constexpr UINT kNoNumberString = 10070;
constexpr char kFallbackLocale[] = "00000409";

// Every locale the product knows, in the order the country list offers them.
constexpr const char* kListOrder[] = {
    "00000436", "0000041C", "00001401", "00002C0A", "00000C09", "00000C07", "00003C01", "0000042D",
    "00000423", "0000080C", "00000813", "00002809", "0000400A", "00000416", "00000402", "00001009",
    "00000C0C", "00002409", "00000403", "0000340A", "00000804", "00000C04", "00001404", "0000240A",
    "0000140A", "0000041A", "00000405", "00000406", "00001C0A", "0000300A", "00000C01", "0000440A",
    "00000425", "0000040B", "0000081D", "0000040C", "00000438", "00000407", "00000408", "0000100A",
    "0000480A", "0000040E", "0000040D", "0000040F", "00000421", "00000801", "00001809", "00000410",
    "00002009", "00000411", "00002C01", "00000412", "00000812", "00003401", "00000426", "00003001",
    "00001001", "00001407", "00000427", "0000140C", "00001007", "0000042F", "0000043E", "0000080A",
    "00001801", "00000413", "00001409", "00004C0A", "00000414", "00000814", "00002001", "0000180A",
    "00003C0A", "0000280A", "00000415", "00000816", "0000500A", "00004001", "00000418", "00000419",
    "00000401", "00000C1A", "0000081A", "00001004", "00004809", "0000041B", "00000424", "00001C09",
    "0000040A", "00000C0A", "0000100C", "00000810", "00000807", "0000041D", "00002801", "00000404",
    "0000041E", "00002C09", "00001C01", "0000041F", "00000422", "00003801", "00000809", "00000409",
    "0000380A", "0000200A", "0000042A", "00002401",
};
static_assert(std::size(kListOrder) == 108);

}  // namespace

OEMTeleIni::OEMTeleIni() {
  CString model;
  m_Product.GetSetting("IDO_VARO_SUPPLIES_REG_PATH", m_strRegPath);
  m_Product.GetSetting("IDO_PRINTER_MODEL", model);
  m_strRegPath += model;
  m_Product.GetSetting("IDO_KEY_NAME_MYLOCALE", m_strValueName);
  m_Product.GetSetting("IDO_PHONENUMBER_INIFILE_NAME", m_strIniFileName);
  m_Product.GetSetting("IDO_PHONENUMBER_SECTION_NAME", m_strSectionName);
  m_Product.GetSetting("IDO_DEFAULTSTRING", m_strDefault);
  m_Product.GetSetting("IDO_DEFAULT_PHONENUMBER_STRING", m_strNoNumber);
  m_Product.GetSetting("IDO_WINNTPATH", m_strDriverPath);
}

OEMTeleIni::~OEMTeleIni() = default;

CString OEMTeleIni::DriverFolder() {
  return usage_folders::DriverFolder(m_Product, MAX_PATH);
}

int OEMTeleIni::GetPhoneNumber(CString locale, CString& phone) {
  CString path = DriverFolder() + m_strIniFileName;
  DWORD use_default_file = 0;
  if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES &&
      m_Product.GetSetting("IDO_SUPPORT_INSTALL_WINUPDATE", use_default_file) == 1) {
    m_Product.GetSetting("IDO_PHONENUMBER_DEFAULT_INIFILE_NAME", m_strIniFileName);
    path = DriverFolder() + m_strIniFileName;
  }
  CSpy spy;
  spy.OutputData(CString("OEMTeleIni:: TeleIni filename:"));
  spy.OutputData(path);
  const CString key = CString("  0x") + locale.Mid(4);
  phone = m_IniFile.ReadINI(path, key, m_strSectionName);
  return !phone.IsEmpty() && phone != m_strDefault ? 1 : 0;
}

CString OEMTeleIni::ReadMyLocaleKey(CString value_name) {
  try {
    if (!m_Registry.Open(HKEY_LOCAL_MACHINE, m_strRegPath, 0, KEY_ALL_ACCESS)) return CString();
    BYTE data[260] = {};
    DWORD size = sizeof data;
    DWORD type = REG_SZ;
    try {
      m_Registry.Read(data, &size, &type, value_name.GetBuffer());
    } catch (CRegistryException* e) {
      e->Delete();
      value_name.ReleaseBuffer();
      m_Registry.Close();
      return CString();
    }
    value_name.ReleaseBuffer();
    m_Registry.Close();
    if (size >= sizeof data) return CString();
    return CString(reinterpret_cast<const char*>(data),
                   static_cast<int>(::strnlen(reinterpret_cast<const char*>(data), size)));
  } catch (CRegistryException* e) {
    e->Delete();
    return CString();
  }
}

void OEMTeleIni::WriteMyLocaleKey(CString locale) {
  DWORD disposition = 0;
  // Not caught: the caller's dispatch reports a key that cannot be made.
  m_Registry.Create(disposition, HKEY_LOCAL_MACHINE, m_strRegPath, REG_OPTION_NON_VOLATILE,
                    KEY_ALL_ACCESS, nullptr);
  try {
    m_Registry.Write(m_strValueName.GetBuffer(), reinterpret_cast<const BYTE*>((const char*)locale),
                     static_cast<DWORD>(locale.GetLength()), REG_SZ);
    m_strValueName.ReleaseBuffer();
    m_Registry.Close();
  } catch (CRegistryException* e) {
    m_strValueName.ReleaseBuffer();
    e->Delete();
  }
}

CString OEMTeleIni::CurrentCountry() {
  CString current = ReadMyLocaleKey(m_strValueName);
  if (current.IsEmpty() || current == m_strValueName) {
    char locale[16] = {}, language[32] = {};
    Get32CountryLanguage(locale, language);
    current = locale;
    WriteMyLocaleKey(current);
  }
  return current;
}

CString OEMTeleIni::GetLocalizedCountryString(CString locale) {
  LCID id = 0x0409;
  for (const char* key : kListOrder)
    if (locale.CompareNoCase(key) == 0) id = static_cast<LCID>(std::strtoul(key, nullptr, 16));
  WCHAR name[264] = {};
  if (!::GetLocaleInfoW(id, LOCALE_SCOUNTRY, name, static_cast<int>(std::size(name))))
    return CString();
  char ansi[528] = {};
  ::WideCharToMultiByte(CP_ACP, 0, name, -1, ansi, sizeof ansi, nullptr, nullptr);
  return CString(ansi);
}

CString OEMTeleIni::GetDefaultPhoneNumber(CString& country) {
  LoadResDll();
  CString no_number;
  no_number.LoadString(AfxGetResourceHandle(), kNoNumberString);
  ReleaseResDll();
  CString current = CurrentCountry();
  CString phone;
  if (!GetPhoneNumber(current, phone)) {
    current = kFallbackLocale;
    WriteMyLocaleKey(current);
    GetPhoneNumber(current, phone);
  }
  country = GetLocalizedCountryString(current);
  if (phone.CompareNoCase(m_strNoNumber) == 0) phone = no_number;
  return phone;
}

void OEMTeleIni::AddToList(CString locale, CString phone) {
  CString display = GetLocalizedCountryString(locale);
  DWORD attach = 0;
  if (m_Product.GetSetting("IDO_ATTACH_PHONE_NUMBER_OPTION", attach) == 1)
    display = phone + " - " + display;
  if (m_nEntries >= kMaxEntries) return;
  if (m_nEntries > 0) {
    if (display.IsEmpty()) return;
    for (int i = 0; i < m_nEntries; ++i)
      if (m_strDisplay[i] == display) return;
  }
  m_strDisplay[m_nEntries] = display;
  m_strLocale[m_nEntries] = locale;
  ++m_nEntries;
}

void OEMTeleIni::GetPhoneNumberList() {
  const CString current = CurrentCountry();
  m_nEntries = 0;
  CString phone;
  if (GetPhoneNumber(current, phone)) AddToList(current, phone);
  for (const char* key : kListOrder)
    if (GetPhoneNumber(key, phone)) AddToList(key, phone);
  bool listed = false;
  for (int i = 0; i < m_nEntries; ++i) listed = listed || m_strLocale[i] == current;
  if (!listed) WriteMyLocaleKey(kFallbackLocale);
}

void OEMTeleIni::ExpandCombobox(CComboBox* combo) {
  if (!combo || !combo->m_hWnd) return;
  const int dropped = combo->GetDroppedWidth();
  HDC dc = ::GetDC(combo->m_hWnd);
  int widest = 0;
  for (int i = 0; i < combo->GetCount(); ++i) {
    CString text;
    combo->GetLBText(i, text);
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
    if (size.cx > widest) widest = size.cx;
  }
  ::ReleaseDC(combo->m_hWnd, dc);
  if (dropped >= widest) return;
  HWND parent = ::GetParent(combo->m_hWnd);
  RECT rect{};
  ::GetWindowRect(combo->m_hWnd, &rect);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  if (parent && (::GetWindowLongA(parent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) {
    const LONG left = rect.left;
    rect.left = rect.right;
    rect.right = left;
  }
  ::MoveWindow(combo->m_hWnd, rect.left, rect.top, rect.right - rect.left + (widest - dropped) / 2,
               rect.bottom - rect.top, TRUE);
}

void OEMTeleIni::LoadResDll() {
  m_hSavedResource = AfxGetResourceHandle();
  m_bSaved = true;
  CString jsw;
  m_Product.GetSetting("IDO_JSW_RESDLL", jsw);
  if (HMODULE loaded = ::GetModuleHandleA(jsw)) {
    AfxSetResourceHandle(loaded);
    return;
  }
  CString utilities, resources;
  m_Product.GetSetting("IDO_UTIL_DLL", utilities);
  m_Product.GetSetting("IDO_UTIL_RESDLL", resources);
  char file[MAX_PATH + 1] = {};
  ::GetModuleFileNameA(::GetModuleHandleA(utilities), file, MAX_PATH);
  CString path(file);
  const int keep = path.GetLength() - resources.GetLength();
  path = path.Left(keep > 0 ? keep : 0) + resources;
  if (!m_hResDll) {
    m_hResDll = ::LoadLibraryA(path);
    if (m_hResDll)
      m_bLoaded = 1;
    else
      ::MessageBoxA(nullptr, path, "ERROR", MB_OK);
  }
  AfxSetResourceHandle(m_hResDll);
}

void OEMTeleIni::ReleaseResDll() {
  // Restored even when the caller had none: the module loaded here is about to go.
  if (m_hSavedResource || m_bSaved) {
    AfxSetResourceHandle(m_hSavedResource);
    m_hSavedResource = nullptr;
    m_bSaved = false;
  }
  if (m_bLoaded) {
    ::FreeLibrary(m_hResDll);
    m_hResDll = nullptr;
    m_bLoaded = 0;
  }
}

void OEMTeleIni::OnSelectCountryLink() {
  LoadResDll();
  {
    auto dialog = std::make_unique<CSelectCountryDlg>();
    dialog->DoModal();
  }
  ReleaseResDll();
}
