// The context of one display call: the borrowed records, a copy of the host's bytes, the sound
// switch, the ink resets and the dialogs' title; and the two gates of the printer's "QWA" values.
#include <algorithm>
#include <cstring>

#include "error_bytes.h"
#include "printer_values.h"
#include "status/psw_globals.h"
#include "status/psw_main_class.h"
#include "status/resource_ids.h"

namespace {

constexpr const char* kAssistantSubkey = "QWA";

}  // namespace

// Runs first for a display call, since the other methods here read the members it sets. The order
// inside matters too: GetSoundSetting needs m_strPrinterName, and BuildDialogTitle needs both the
// name and m_pPortInfo.
void PSWMainClass::SetAlertContext(const char* printer_name, BYTE* bytes, int count, PORTINFO* port,
                                   INKINFO* ink, PSWHostCallback callback) {
  m_iReturnCode = RESULT_CONTINUE;
  m_pfnCallback = callback;
  m_strPrinterName = printer_name;
  m_pPortInfo = port;
  m_pInkInfo = ink;
  // The checks read the bytes at fixed places: a copy of at most six, zero past the host's.
  std::memset(m_Bytes, 0, sizeof m_Bytes);
  if (bytes && count > 0) std::memcpy(m_Bytes, bytes, std::min(count, kErrorByteCount));
  m_pBytes = m_Bytes;
  // Keeps the host's count as given: with a count of 9, m_Bytes holds six bytes but m_nBytes is 9.
  // MatchAlertBytes and DisplayErrorBytes cap the count they are passed for that reason.
  m_nBytes = count;
  m_bSound = GetSoundSetting();
  if (PSWSettingIs("IDO_VARO_INKLOW_WARNING_OPTION", 1))
    ResetInkWarningFlags();
  else
    ResetInkLowStages();
  m_strTitle = BuildDialogTitle();
}

CString PSWMainClass::BuildDialogTitle() {
  UINT text_id = 0;
  // A null port record counts as type 0. That type and unlisted ones such as 8 load no string, so
  // the title is then the printer's name and a space.
  switch (m_pPortInfo ? static_cast<int>(m_pPortInfo->iPortType) : 0) {
    case 1:
    case 2:
      text_id = IDS_PORT_USB;
      break;
    case 3:
      text_id = IDS_PORT_SERIAL;
      break;
    case 4:
      text_id = IDS_PORT_INFRARED;
      break;
    case 5:
    case 6:
    case 7:
      text_id = IDS_PORT_NETWORK;
      break;
    case 9:
      text_id = IDS_PORT_WIRELESS;
      break;
    default:
      break;
  }
  CString port_text;
  if (text_id) port_text.LoadString(text_id);
  return m_strPrinterName + " " + port_text;
}

// Returns 1 unless a proper value is stored: a key that does not open, a raise from the registry
// or a value of another type or size all leave the default.
int PSWMainClass::GetSoundSetting() {
  m_Registry.SetFriendlyName(m_strPrinterName);
  DWORD sound = 1;
  try {
    if (m_Registry.Open(nullptr, kAssistantSubkey, 0, KEY_ALL_ACCESS)) {
      DWORD value = 0;
      DWORD size = sizeof value;
      DWORD type = 0;
      m_Registry.Read(reinterpret_cast<BYTE*>(&value), &size, &type, const_cast<char*>("Sound"));
      if (type == REG_DWORD && size == sizeof value) sound = value;
    }
  } catch (CRegistryException* e) {
    e->Delete();
    sound = 1;
  }
  m_Registry.Close();
  return static_cast<int>(sound);
}

// Returns 1 to show the error. Ports that are not network ports get 1 without a look at the
// registry, and only a stored 0 suppresses.
int PSWMainClass::ShowErrorsForP2P() {
  if (!IsNetworkPort(m_pPortInfo)) return 1;
  DWORD show = 1;
  {
    PrinterValues values(m_Registry, m_strPrinterName, kAssistantSubkey);
    if (!values.Read("Show Network Errors", &show)) show = 1;
  }
  if (show == 0) {
    g_PSWSpy.OutputData(CString("PSWMainClass::ShowErrorsForP2P()...don't show P2P Errors!!!"));
    g_PSWSpy.OutputData(static_cast<int>(show));
    return 0;
  }
  return 1;
}

// The opposite sense to ShowErrorsForP2P: here a stored value other than 0 suppresses the alert,
// and 0 shows it.
int PSWMainClass::ShowAutoAlignFailed() {
  DWORD running = 0;
  {
    PrinterValues values(m_Registry, m_strPrinterName, kAssistantSubkey);
    running = values.ReadOrCreate("Install Running");
  }
  if (running != 0) {
    g_PSWSpy.OutputData(
        CString("PSWMainClass::ShowAutoAlignFailed()...don't show Autoalign Error!!!"));
    g_PSWSpy.OutputData(static_cast<int>(running));
    return 0;
  }
  return 1;
}
