// The communication switches of the printer: bidirectional communication and network errors in
// its "QWA" subkey, DOS printing in its "PrinterDriverData", peer-to-peer printing under the
// product's key; loaded at every topic, written back when the window closes.
#include <cstring>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"

namespace {

constexpr const char* kAssistantSubkey = "QWA";
constexpr const char* kDriverDataSubkey = "PrinterDriverData";
// The DOS printing dialog stores up to this many bytes; the first character decides.
constexpr DWORD kDosTextSize = 25;

char* Name(const char* text) {
  return const_cast<char*>(text);
}

void WriteDword(CRegistry& registry, const char* name, DWORD value) {
  registry.Write(Name(name), reinterpret_cast<const BYTE*>(&value), sizeof value, REG_DWORD);
}

// The one character, as the driver writes it; the registry keeps the terminator that follows
// it (a string value's size that stops just before its NUL takes the NUL too), so the
// character is written from a terminated text and never from a lone byte the registry would
// read past.
void WriteDos(CRegistry& registry, bool disabled) {
  const char text[2] = {disabled ? '1' : '0', '\0'};
  registry.Write(Name("DisableDOS"), reinterpret_cast<const BYTE*>(text), 1, REG_SZ);
}

// The stored switch; when it cannot be read, 1, written back (a refused write is let go).
int ReadSwitch(CRegistry& registry, const char* name) {
  DWORD value = 0;
  DWORD size = sizeof value;
  DWORD type = 0;
  try {
    registry.Read(reinterpret_cast<BYTE*>(&value), &size, &type, Name(name));
    return static_cast<int>(value);
  } catch (CRegistryException* e) {
    e->Delete();
  }
  try {
    WriteDword(registry, name, 1);
  } catch (CRegistryException* e) {
    e->Delete();
  }
  return 1;
}

bool CreateSubkey(CRegistry& registry, const char* subkey, DWORD* disposition) {
  try {
    registry.Create(*disposition, nullptr, subkey, 0, KEY_ALL_ACCESS, nullptr);
    return true;
  } catch (CRegistryException* e) {
    e->Delete();
    return false;
  }
}

}  // namespace

void CQWATabDlg::LoadCommSettings(CString strPrinterName) {
  const CString ident = QWAStringSetting("IDO_OEM_INKJET_IDENT");
  m_Registry.SetFriendlyName(strPrinterName);
  m_PrinterName = strPrinterName;

  DWORD disposition = 0;
  if (CreateSubkey(m_Registry, kAssistantSubkey, &disposition) &&
      disposition == REG_CREATED_NEW_KEY) {
    WriteDword(m_Registry, "Bidi", 1);
    WriteDword(m_Registry, "Show Network Errors", 1);
  }
  m_bBidiEnabled = ReadSwitch(m_Registry, "Bidi");
  m_bShowNetworkErrors = ReadSwitch(m_Registry, "Show Network Errors");
  m_Registry.Close();

  disposition = 0;
  if (CreateSubkey(m_Registry, kDriverDataSubkey, &disposition) &&
      disposition == REG_CREATED_NEW_KEY)
    WriteDos(m_Registry, false);
  char dos[kDosTextSize + 1] = {};
  DWORD size = kDosTextSize;
  DWORD type = 0;
  try {
    m_Registry.Read(reinterpret_cast<BYTE*>(dos), &size, &type, Name("DisableDOS"));
  } catch (CRegistryException* e) {
    e->Delete();
    // Only a value that is not there, or cannot be read, becomes "0".
    try {
      WriteDos(m_Registry, false);
    } catch (CRegistryException* again) {
      again->Delete();
    }
    std::strcpy(dos, "0");
  }
  m_bDosEnabled = dos[0] == '1' ? 0 : 1;
  m_Registry.Close();

  if (m_Registry.Open(HKEY_LOCAL_MACHINE, ident, 0, KEY_ALL_ACCESS))
    m_bEnableP2P = ReadSwitch(m_Registry, "Enable P2P");
  m_Registry.Close();
}

void CQWATabDlg::SaveCommSettings(int nUseChoices) {
  const CString ident = QWAStringSetting("IDO_OEM_INKJET_IDENT");
  DWORD disposition = 0;
  m_Registry.Create(disposition, nullptr, kAssistantSubkey, 0, KEY_ALL_ACCESS, nullptr);
  WriteDword(m_Registry, "Bidi",
             static_cast<DWORD>(nUseChoices == 1 ? m_bBidiNew : m_bBidiEnabled));
  m_Registry.Close();
  m_Registry.Create(disposition, nullptr, kDriverDataSubkey, 0, KEY_ALL_ACCESS, nullptr);
  WriteDos(m_Registry, m_bDosEnabled != 1);
  m_Registry.Close();
  if (m_Registry.Open(HKEY_LOCAL_MACHINE, ident, 0, KEY_ALL_ACCESS))
    WriteDword(m_Registry, "Enable P2P", static_cast<DWORD>(m_bEnableP2P));
  m_Registry.Close();
}

void CQWATabDlg::UpdateCommSettingsChanged() {
  m_bBidiChanged = m_bBidiEnabled != m_bBidiNew ? 1 : 0;
}
