/*
 * Reads and writes DWORD values through a registry object that the caller lends and must keep
 * alive. The constructor selects the printer and opens the subkey, the members go through the two
 * free functions at the end, and the destructor closes the key.
 */
#include "printer_values.h"

#include "status/psw_globals.h"

PrinterValues::PrinterValues(CRegistry& registry, const CString& printer_name, const char* subkey)
    : m_Registry(registry) {
  m_Registry.SetFriendlyName(printer_name);
  try {
    DWORD disposition = 0;
    m_Registry.Create(disposition, nullptr, subkey, 0, KEY_ALL_ACCESS, nullptr);
    // Reached only when Create did not throw; otherwise the flag stays false and Read and Write do
    // nothing.
    m_bOpen = true;
  } catch (CRegistryException* e) {
    e->Delete();
  }
}

PrinterValues::~PrinterValues() {
  m_Registry.Close();
}

bool PrinterValues::Read(const CString& name, DWORD* value) {
  return m_bOpen && ReadDwordValue(m_Registry, name, value);
}

DWORD PrinterValues::ReadOrCreate(const CString& name) {
  DWORD value = 0;
  if (Read(name, &value)) return value;
  // A value of another type fails Read as well, so it too is written over with 0.
  Write(name, 0);
  return 0;
}

void PrinterValues::Write(const CString& name, DWORD value) {
  if (!m_bOpen) return;
  try {
    WriteDwordValue(m_Registry, name, value);
  } catch (CRegistryException* e) {
    e->Delete();
  }
}

bool ReadDwordValue(CRegistry& registry, const CString& name, DWORD* value) {
  DWORD read = 0;
  DWORD size = sizeof read;
  DWORD type = 0;
  CString value_name = name;
  try {
    registry.Read(reinterpret_cast<BYTE*>(&read), &size, &type, value_name.GetBuffer(0));
  } catch (CRegistryException* e) {
    e->Delete();
    return false;
  }
  // A string, or a DWORD of the wrong size, is refused before the caller's variable is touched.
  if (type != REG_DWORD || size != sizeof read) return false;
  *value = read;
  return true;
}

void WriteDwordValue(CRegistry& registry, const CString& name, DWORD value) {
  CString value_name = name;
  registry.Write(value_name.GetBuffer(0), reinterpret_cast<const BYTE*>(&value), sizeof value,
                 REG_DWORD);
}

CString PSWSetting(const char* key) {
  CString value;
  return g_PSWProduct.GetSetting(key, value);
}

bool PSWSettingIs(const char* key, DWORD number) {
  return g_PSWProduct.CompareSetting(key, number) == 1;
}
