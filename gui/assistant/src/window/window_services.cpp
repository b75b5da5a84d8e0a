// The window's services: the preset of the sound switch, bringing the window forward, its
// caption, the module and driver folders and the tab buttons' tips and repaints.
#include <algorithm>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"

namespace {

constexpr const char* kAssistantSubkey = "QWA";

}  // namespace

void CQWATabDlg::InitSoundSetting() {
  CRegistry registry;
  registry.SetFriendlyName(m_PrinterName);
  const CString preload = GetPreloadCustomValue(QWAStringSetting("IDO_PRELOAD_KEY_SOUNDSETTING"),
                                                QWAStringSetting("IDO_PLC_SECTION_NAME"));
  DWORD disposition = 0;
  registry.Create(disposition, nullptr, kAssistantSubkey, 0, KEY_ALL_ACCESS, nullptr);
  DWORD sound = 0;
  if (preload == "1" || preload == "0") {
    sound = preload == "1" ? 1 : 0;
    registry.Write(const_cast<char*>("Sound"), reinterpret_cast<const BYTE*>(&sound), sizeof sound,
                   REG_DWORD);
  } else {
    DWORD size = sizeof sound;
    DWORD type = 0;
    try {
      registry.Read(reinterpret_cast<BYTE*>(&sound), &size, &type, const_cast<char*>("Sound"));
    } catch (CRegistryException* e) {
      e->Delete();
      sound = QWANumberSetting("IDO_DEFAULT_SOUND") == 1 ? 1 : 0;
      registry.Write(const_cast<char*>("Sound"), reinterpret_cast<const BYTE*>(&sound),
                     sizeof sound, REG_DWORD);
    }
  }
  registry.Close();
}

void CQWATabDlg::DisplayVSKWindow() {
  g_QWASpy.OutputData(CString("CQWATabDlg::DisplayVSKWindow()"));
  if (!theCQWATabDlg || !theCQWATabDlg->m_hWnd) return;
  ::SetForegroundWindow(theCQWATabDlg->m_hWnd);
  ::ShowWindow(theCQWATabDlg->m_hWnd, SW_RESTORE);
}

CString CQWATabDlg::GetPrinterCaption() {
  UINT label_id = 0;
  switch (m_PortInfo.iPortType) {
    case 1:
    case 2:
      label_id = IDS_PORT_TYPES_1_2;
      break;
    case 3:
      label_id = IDS_PORT_TYPE_3;
      break;
    case 4:
      label_id = IDS_PORT_TYPE_4;
      break;
    case 5:
    case 6:
    case 7:
      label_id = IDS_PORT_NETWORK;
      break;
    case 9:
      label_id = IDS_PORT_TYPE_9;
      break;
    default:
      break;
  }
  CString label;
  if (label_id) label.LoadString(label_id);
  return m_PrinterName + " " + label;
}

CString CQWATabDlg::GetModuleFolder() {
  const CString own_name = QWAStringSetting("IDO_QWA_DLL");
  // The whole path: a cut one would name another folder.
  char path[MAX_PATH * 4] = {};
  const DWORD length = ::GetModuleFileNameA(::GetModuleHandleA(own_name), path, sizeof path);
  if (length == 0 || length >= sizeof path) return CString();
  const CString full = path;
  return full.Left(std::max(0, full.GetLength() - own_name.GetLength()));
}

CString CQWATabDlg::GetDriverPath() {
  char system[MAX_PATH] = {};
  ::GetSystemDirectoryA(system, sizeof system);
  CString path = system;
  if (CRegistry::GetOSPlatform() == CRegistry::OS_PLATFORM_9X) return path + "\\";
  return path + QWAStringSetting("IDO_WINNTPATH") +
         (CRegistry::GetOSVer() == CRegistry::OS_NT4 ? "2\\" : "3\\");
}

void CQWATabDlg::SetTabToolTipsDown(int nFlag) {
  for (CQWAButton* button : TabButtons) button->SetAllToolTipsDown(nFlag);
}

void CQWATabDlg::RedrawTabButtons() {
  if (!m_hWnd) return;
  for (CQWAButton* button : TabButtons) {
    if (!button->m_hWnd) continue;
    CRect area;
    button->GetWindowRect(&area);
    ScreenToClient(&area);
    InvalidateRect(&area, TRUE);
  }
}
