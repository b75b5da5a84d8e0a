// The ink display's outside actions: starting the reorder program and the ink-management
// option in the registry, product-wide or per printer.
#include "utilities/ink_display.h"
#include "utilities/spy.h"

namespace {
constexpr DWORD kDefaultKoba = 1;
}  // namespace

CString CGUIInkDisplay::ReorderProgram() {
  char system[256] = {};
  ::GetSystemDirectoryA(system, sizeof system);
  CString path =
      CString(system) + "\\" + m_Product.GetSetting("IDO_QWA_EXECUTABLENAME_PATH", m_strSetting);
  path += m_Product.GetSetting("IDO_PSWX_NT", m_strSetting);
  // A blank in the path would make the rest of it the program's arguments.
  if (path.Find(' ') >= 0) path = "\"" + path + "\"";
  return path;
}

void CGUIInkDisplay::Launch(const CString& command_line) {
  STARTUPINFOA startup{};
  PROCESS_INFORMATION process{};
  CString line = command_line;
  if (::CreateProcessA(nullptr, line.GetBuffer(line.GetLength() + 1), nullptr, nullptr, FALSE,
                       NORMAL_PRIORITY_CLASS | DETACHED_PROCESS, nullptr, nullptr, &startup,
                       &process)) {
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
  }
  line.ReleaseBuffer();
}

void CGUIInkDisplay::LaunchReorderInkApp() {
  CString line = ReorderProgram() + " ";
  line += m_Product.GetSetting("IDO_DESKTOPICON_EXECUTABLENAME_ARGUMENTS", m_strSetting);
  Launch(line);
}

void CGUIInkDisplay::LaunchReorderInkAppSilentMode() {
  CString line = ReorderProgram() + " /M=";
  line += m_Product.GetSetting("IDO_PRINTER_MODEL", m_strSetting);
  line += " /T=701 /L=a";
  Launch(line);
}

CString CGUIInkDisplay::SuppliesKey() {
  CString key = m_Product.GetSetting("IDO_VARO_SUPPLIES_REG_PATH", m_strSetting);
  return key + m_Product.GetSetting("IDO_PRINTER_MODEL", m_strSetting);
}

namespace {
// Reads the option from the open key; a failed read leaves the default.
DWORD ReadKoba(CRegistry& registry, CString name) {
  DWORD value = kDefaultKoba;
  DWORD size = sizeof value;
  try {
    registry.Read(reinterpret_cast<BYTE*>(&value), &size, nullptr, name.GetBuffer(0));
  } catch (CRegistryException* e) {
    value = kDefaultKoba;
    e->Delete();
  }
  return value;
}
}  // namespace

int CGUIInkDisplay::GetKOBAValue() {
  const CString name = m_Product.GetSetting("IDO_KEY_NAME_VARO_KOBA_SETTING", m_strSetting);
  DWORD value = kDefaultKoba;
  if (m_Registry.Open(HKEY_LOCAL_MACHINE, SuppliesKey(), 0, KEY_ALL_ACCESS))
    value = ReadKoba(m_Registry, name);
  m_Registry.Close();
  CSpy spy;
  spy.OutputData(CString("CGUIInkDisplay::GetKOBAValue (dwRegVal) ...Called in BEW"));
  spy.OutputData(value);
  return value != 0 ? 1 : 0;
}

int CGUIInkDisplay::GetKOBAValue(CString printer) {
  const CString name = m_Product.GetSetting("IDO_KEY_NAME_VARO_KOBA_SETTING", m_strSetting);
  DWORD value = kDefaultKoba;
  m_Registry.SetFriendlyName(printer);
  try {
    DWORD disposition = 0;
    m_Registry.Create(disposition, nullptr, nullptr, 0, KEY_ALL_ACCESS, nullptr);
    value = ReadKoba(m_Registry, name);
  } catch (CRegistryException* e) {
    value = kDefaultKoba;
    e->Delete();
  }
  m_Registry.Close();
  CSpy spy;
  spy.OutputData(CString("CGUIInkDisplay::GetKOBAValue (dwRegVal)"));
  spy.OutputData(value);
  return value != 0 ? 1 : 0;
}

void CGUIInkDisplay::SetKOBAValue(DWORD value) {
  CString name = m_Product.GetSetting("IDO_KEY_NAME_VARO_KOBA_SETTING", m_strSetting);
  CSpy spy;
  spy.OutputData(CString("CGUIInkDisplay::SetKOBAValue() ...In Install GUI"));
  spy.OutputData(CString("dwRegVal =="));
  spy.OutputData(value);
  // A refused write reaches the caller as the wrapper's exception.
  DWORD disposition = 0;
  m_Registry.Create(disposition, HKEY_LOCAL_MACHINE, SuppliesKey(), 0, KEY_ALL_ACCESS, nullptr);
  m_Registry.Write(name.GetBuffer(0), reinterpret_cast<const BYTE*>(&value), sizeof value,
                   REG_DWORD);
  m_Registry.Close();
}

void CGUIInkDisplay::SetKOBAValue(CString printer, DWORD value) {
  CString name = m_Product.GetSetting("IDO_KEY_NAME_VARO_KOBA_SETTING", m_strSetting);
  CSpy spy;
  spy.OutputData(CString("CGUIInkDisplay::SetKOBAValue()"));
  spy.OutputData(CString("dwRegVal =="));
  spy.OutputData(value);
  m_Registry.SetFriendlyName(printer);
  try {
    DWORD disposition = 0;
    m_Registry.Create(disposition, nullptr, nullptr, 0, KEY_ALL_ACCESS, nullptr);
    m_Registry.Write(name.GetBuffer(0), reinterpret_cast<const BYTE*>(&value), sizeof value,
                     REG_DWORD);
  } catch (CRegistryException* e) {
    e->Delete();
  }
  m_Registry.Close();
}
