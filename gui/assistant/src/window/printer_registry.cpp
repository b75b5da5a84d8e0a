// The per-printer flags and dates under the printer's product key, the model's supplies texts,
// the ink-ordering program, any key's text, the preload file and the USB serial number. Each
// routine opens its key, does one thing and closes it; the reads open for reading only, so
// that an account without write rights under HKEY_LOCAL_MACHINE reads what is stored.
#include <algorithm>
#include <cstdio>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "utilities/ini_file.h"

namespace {

constexpr const char* kPrintersKey = "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\";
constexpr const char* kUsbKey = "SYSTEM\\CurrentControlSet\\Enum\\USB\\";
constexpr DWORD kFriendlyNameSize = 256;
// A text value is read into this many bytes: a longer one reads as empty.
constexpr DWORD kTextSize = 260;

char* Name(const CString& text) {
  return const_cast<char*>(static_cast<const char*>(text));
}

// The text of a value of an open key; empty when it cannot be read or does not fit.
CString ReadText(CRegistry& registry, const CString& value_name) {
  char text[kTextSize + 1] = {};
  DWORD size = kTextSize;
  DWORD type = 0;
  try {
    registry.Read(reinterpret_cast<BYTE*>(text), &size, &type, Name(value_name));
  } catch (CRegistryException* e) {
    e->Delete();
    return CString();
  }
  text[std::min(size, kTextSize)] = '\0';
  return CString(text);
}

// The text of a value of a key under HKEY_LOCAL_MACHINE; empty when either is missing.
CString ReadKeyText(CRegistry& registry, const CString& path, const CString& value_name) {
  CString text;
  if (registry.Open(HKEY_LOCAL_MACHINE, path, 0, KEY_READ)) text = ReadText(registry, value_name);
  registry.Close();
  return text;
}

void DeleteKeyValue(CRegistry& registry, const CString& path, const CString& value_name) {
  try {
    if (registry.Open(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS))
      registry.DeleteValue(value_name);
  } catch (CRegistryException* e) {
    e->Delete();
  }
  registry.Close();
}

}  // namespace

int CQWATabDlg::GetPrinterRegPath(CString& strPath, CString strPrinterName) {
  const CString driver_data = CString(kPrintersKey) + strPrinterName + "\\PrinterDriverData";
  if (!m_PrinterRegistry.Open(HKEY_LOCAL_MACHINE, driver_data, 0, KEY_READ)) return 0;
  char friendly[kFriendlyNameSize + 1] = {};
  DWORD size = kFriendlyNameSize;
  DWORD type = 0;
  try {
    m_PrinterRegistry.Read(reinterpret_cast<BYTE*>(friendly), &size, &type,
                           const_cast<char*>("OriginalFriendlyName"));
  } catch (CRegistryException* e) {
    e->Delete();
    m_PrinterRegistry.Close();
    return 0;
  }
  m_PrinterRegistry.Close();
  strPath = QWAStringSetting("IDO_WINNT_SUBKEY") + friendly;
  return 1;
}

int CQWATabDlg::GetPrinterRegFlag(CString strValueName, CString strPrinterName) {
  CString path;
  if (!GetPrinterRegPath(path, strPrinterName)) return 2;
  if (!m_PrinterRegistry.Open(HKEY_LOCAL_MACHINE, path, 0, KEY_READ)) {
    m_PrinterRegistry.Close();
    return 2;
  }
  DWORD value = 0;
  DWORD size = sizeof value;
  DWORD type = 0;
  try {
    m_PrinterRegistry.Read(reinterpret_cast<BYTE*>(&value), &size, &type, Name(strValueName));
  } catch (CRegistryException* e) {
    e->Delete();
    m_PrinterRegistry.Close();
    return 2;
  }
  m_PrinterRegistry.Close();
  return value <= 1 ? static_cast<int>(value) : 2;
}

void CQWATabDlg::SetPrinterRegFlag(CString strValueName, DWORD dwValue, CString strPrinterName) {
  CString path;
  if (!GetPrinterRegPath(path, strPrinterName)) return;
  if (m_PrinterRegistry.Open(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS)) {
    try {
      m_PrinterRegistry.Write(Name(strValueName), reinterpret_cast<const BYTE*>(&dwValue),
                              sizeof dwValue, REG_DWORD);
    } catch (CRegistryException*) {
      // The caller learns of the refused write; the key is not left open.
      m_PrinterRegistry.Close();
      throw;
    }
  }
  m_PrinterRegistry.Close();
}

void CQWATabDlg::DeletePrinterRegFlag(CString strValueName, CString strPrinterName) {
  if (GetPrinterRegFlag(strValueName, strPrinterName) == 2) return;
  DeletePrinterRegValue(strValueName, strPrinterName);
}

void CQWATabDlg::DeletePrinterRegValue(CString strValueName, CString strPrinterName) {
  CString path;
  if (!GetPrinterRegPath(path, strPrinterName)) return;
  DeleteKeyValue(m_PrinterRegistry, path, strValueName);
}

CString CQWATabDlg::GetSystemDateString() {
  SYSTEMTIME now{};
  ::GetSystemTime(&now);
  char date[16] = {};
  std::snprintf(date, sizeof date, "%02u%02u%u", static_cast<unsigned>(now.wMonth),
                static_cast<unsigned>(now.wDay), static_cast<unsigned>(now.wYear));
  g_QWASpy.OutputData(
      CString("System Date for Installtime Entry - before creating in the registry:"));
  g_QWASpy.OutputData(CString(date));
  return CString(date);
}

void CQWATabDlg::SetSystemDateValue(CString strValueName, CString strPrinterName) {
  CString path;
  if (!GetPrinterRegPath(path, strPrinterName)) return;
  const CString date = GetSystemDateString();
  char read_back[10] = {};
  if (m_PrinterRegistry.Open(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS)) {
    const BYTE* text = reinterpret_cast<const BYTE*>(static_cast<const char*>(date));
    const DWORD size = static_cast<DWORD>(date.GetLength() + 1);
    try {
      m_PrinterRegistry.Write(Name(strValueName), text, size, REG_SZ);
    } catch (CRegistryException* e) {
      e->Delete();
      try {
        m_PrinterRegistry.Write(Name(strValueName), text, size, REG_SZ);
      } catch (CRegistryException* again) {
        again->Delete();
      }
    }
    DWORD read_size = sizeof read_back - 1;
    DWORD type = 0;
    try {
      m_PrinterRegistry.Read(reinterpret_cast<BYTE*>(read_back), &read_size, &type,
                             Name(strValueName));
    } catch (CRegistryException* e) {
      e->Delete();
    }
  }
  m_PrinterRegistry.Close();
  g_QWASpy.OutputData(
      CString("SetSystemDateValue...System Date reading from the registry...just after creating:"));
  g_QWASpy.OutputData(CString(read_back));
}

void CQWATabDlg::WriteRegValueToModel(CString strValueName, CString strText) {
  g_QWASpy.OutputData(CString("CQWATabDlg::WriteRegValueToModel"));
  g_QWASpy.OutputData(strValueName);
  g_QWASpy.OutputData(strText);
  const CString path =
      QWAStringSetting("IDO_VARO_SUPPLIES_REG_PATH") + QWAStringSetting("IDO_PRINTER_MODEL");
  DWORD disposition = 0;
  m_Registry.Create(disposition, HKEY_LOCAL_MACHINE, path, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                    nullptr);
  try {
    // A longer text would not read back: it is kept to what a read holds.
    const CString text = strText.Left(static_cast<int>(kTextSize) - 1);
    m_Registry.Write(Name(strValueName),
                     reinterpret_cast<const BYTE*>(static_cast<const char*>(text)),
                     static_cast<DWORD>(text.GetLength() + 1), REG_SZ);
  } catch (CRegistryException* e) {
    e->Delete();
  }
  m_Registry.Close();
}

CString CQWATabDlg::GetRegValueFromModel(CString strValueName) {
  g_QWASpy.OutputData(CString("CQWATabDlg::GetRegValueFromModel"));
  g_QWASpy.OutputData(strValueName);
  return ReadKeyText(
      m_Registry,
      QWAStringSetting("IDO_VARO_SUPPLIES_REG_PATH") + QWAStringSetting("IDO_PRINTER_MODEL"),
      strValueName);
}

CString CQWATabDlg::CheckOrderInkApp() {
  const CString result =
      ReadKeyText(m_Registry, QWAStringSetting("IDO_VARO_SUPPLIES_REG_PATH"), "OrderAppName");
  g_QWASpy.OutputData(CString("CQWATabDlg::sReturn =="));
  g_QWASpy.OutputData(result);
  return result;
}

CString CQWATabDlg::GetAnyRegKeyValue(CString strKeyPath, CString strValueName) {
  g_QWASpy.OutputData(CString("CQWATabDlg::GetAnyRegKeyValue"));
  g_QWASpy.OutputData(strKeyPath);
  g_QWASpy.OutputData(strValueName);
  const CString result = ReadKeyText(m_Registry, strKeyPath, strValueName);
  g_QWASpy.OutputData(CString("sReturn:"));
  g_QWASpy.OutputData(result);
  return result;
}

void CQWATabDlg::DeleteAnyRegKey(CString strKeyPath, CString strValueName) {
  g_QWASpy.OutputData(CString("CQWATabDlg::DeleteAnyRegKey"));
  g_QWASpy.OutputData(strKeyPath);
  g_QWASpy.OutputData(strValueName);
  DeleteKeyValue(m_Registry, strKeyPath, strValueName);
}

CString CQWATabDlg::GetPreloadCustomValue(CString strKeyName, CString strSectionName) {
  char system[MAX_PATH] = {};
  ::GetSystemDirectoryA(system, sizeof system);
  const CString path = CString(system) + "\\" + QWAStringSetting("IDO_PLC_FILENAME");
  g_QWASpy.OutputData(CString("fileNameWithPath...keyName...sectionName"));
  g_QWASpy.OutputData(path + "..." + strKeyName + "..." + strSectionName);
  QvxIniFile ini;
  return ini.ReadINI(path, strKeyName, strSectionName);
}

CString CQWATabDlg::GetSerialNumber() {
  const CString path = CString(kUsbKey) + QWAStringSetting("IDO_PRINTER_VID") + "&" +
                       QWAStringSetting("IDO_PRINTER_PID");
  HKEY key = nullptr;
  CString result;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS,
                      &key) != ERROR_SUCCESS)
    return result;
  DWORD subkeys = 0;
  DWORD index = 0;
  if (::RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
      subkeys > 0)
    index = subkeys - 1;
  char name[kTextSize] = {};
  DWORD length = sizeof name - 1;
  if (::RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) ==
      ERROR_SUCCESS) {
    g_QWASpy.OutputData(CString("Enum USB key success!"));
    result = name;
  }
  ::RegCloseKey(key);
  g_QWASpy.OutputData(CString("Your Serial Number is (below)"));
  g_QWASpy.OutputData(result);
  return result;
}
