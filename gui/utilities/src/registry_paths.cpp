// Where a Create or Open without a root key goes: the settings of one printer (found through
// its original friendly name, so that they survive a renaming) or the settings of the product.
// Composed afresh on every call; nothing of it is cached.
#include <cstring>

#include "utilities/product.h"
#include "utilities/registry.h"
#include "utilities/shared_constants.h"

namespace {

// The one subkey that sits beside the GUI level instead of below it (exact letter case).
constexpr const char* kPrinterDriverData = "PrinterDriverData";
constexpr const char* kSettingsLevel = "\\IJPrtSettings\\";
constexpr DWORD kFriendlyNameSize = 256;

CString Setting(const char* key) {
  QvxProduct product;
  CString value;
  product.GetSetting(key, value);
  return value;
}

bool IsPrinterDriverData(const CString& path) {
  return path == kPrinterDriverData;
}

}  // namespace

void CRegistry::ComposeKey(HKEY root, const char* path) {
  if (root) {
    m_hRoot = root;
    m_strKeyPath = path;
    return;
  }
  switch (m_dwMode) {
    case MODE_PRINTER:
      GetOSKey(path);
      break;
    case MODE_PRODUCT:
      GetAIOKey(path);
      break;
    default:
      // No such mode in the system: the root and key path of the previous call stay.
      break;
  }
}

void CRegistry::GetOSKey(const CString& path) {
  m_hRoot = HKEY_LOCAL_MACHINE;
  if (GetOSPlatform() == OS_PLATFORM_9X)
    SetWin9xKey(path);
  else
    SetWinNTKey(path);
}

void CRegistry::SetWin9xKey(const CString& path) {
  const CString printer = g_str9xPrintersKey + m_strFriendlyName;
  m_strKeyPath = IsPrinterDriverData(path) ? printer + "\\" + kPrinterDriverData
                                           : printer + g_strGUIKey + path;
}

void CRegistry::SetWinNTKey(const CString& path) {
  m_strBasePath =
      Setting(m_b32BitPath ? "IDO_OEM_INKJET_IDENT32" : "IDO_OEM_INKJET_IDENT") + kSettingsLevel;

  // The original friendly name, from the printer data the driver stored at installation.
  HKEY data = nullptr;
  char original[kFriendlyNameSize] = {};
  DWORD size = sizeof original;
  m_lLastError = ::RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                                 g_strNTPrintersKey + m_strFriendlyName + g_strPrinterDriverDataKey,
                                 0, KEY_READ, &data);
  if (m_lLastError == ERROR_SUCCESS)
    m_lLastError = ::RegQueryValueExA(data, g_strOriginalFriendlyName, nullptr, nullptr,
                                      reinterpret_cast<BYTE*>(original), &size);

  if (m_lLastError == ERROR_SUCCESS) {
    // The value need not end in a NUL; the text is what comes before the first one.
    const CString name(original, static_cast<int>(strnlen(original, size)));
    m_strKeyPath = IsPrinterDriverData(path) ? m_strBasePath + name + "\\" + kPrinterDriverData
                                             : m_strBasePath + name + g_strGUIKey + path;
  } else {
    // A printer the driver did not install (or none of that name): the user's own key.
    m_hRoot = HKEY_CURRENT_USER;
    m_strKeyPath = g_strPrintersKey + m_strFriendlyName + g_strGUIKey + path;
  }
  m_lLastError = data ? ::RegCloseKey(data) : ERROR_SUCCESS;
}

void CRegistry::GetAIOKey(const CString& path) {
  m_hRoot = HKEY_LOCAL_MACHINE;
  m_strKeyPath = Setting("IDO_OEM_INKJET_IDENT") + "\\" + Setting("IDO_MODEL") + "\\" + path;
}
