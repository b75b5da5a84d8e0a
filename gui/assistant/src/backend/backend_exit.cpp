// The end of the install back-end: the printer session closed, the sheet's window ended, icons
// placed, the chosen programs started, the reminder values kept, the install mutex released and
// the assistant shut down; and the paths of the programs it starts.
#include <utility>

#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "backend_common.h"

using backend::PreloadUnset;
using backend::SettingIs;
using backend::Text;
using backend::Trace;

namespace {

CString Quoted(const CString& path) {
  return "\"" + path + "\"";
}

// A launch preload value that does not forbid the start: unset, or "1".
bool LaunchAllowed(const CString& value) {
  return PreloadUnset(value) || value == "1";
}

// The reminder date follows its flag: removed when the reminder is off, today's date otherwise.
void KeepReminder(const char* flag_key, const char* date_key) {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return;
  const CString printer = window->m_PrinterName;
  const int flag = window->GetPrinterRegFlag(Text(flag_key), printer);
  if (flag == 0)
    window->DeletePrinterRegValue(Text(date_key), printer);
  else
    window->SetSystemDateValue(Text(date_key), printer);
}

}  // namespace

void CInstallBackendWizardSheet::CancelInstallBackendWizard() {
  if (SettingIs("IDO_VARO_GUI_OPTION", 1))
    ExitInstallBackendWizard(0, 0, 0);
  else
    ExitInstallBackendWizard(1, 1, 0);
}

void CInstallBackendWizardSheet::ExitInstallBackendWizard(int bPlaceIcon, int bLaunchApp,
                                                          int bLastPage) {
  Trace("CInstallBackendWizardSheet::ExitInstallBackendWizard()");
  CString line;
  line.Format("bPlaceIcon:%d", bPlaceIcon);
  Trace(line);
  line.Format("bLaunchApp:%d", bLaunchApp);
  Trace(line);
  line.Format("bLastPage:%d", bLastPage);
  Trace(line);
  m_bPlaceIcon = bPlaceIcon;
  if (g_pQWATabDlg) g_pQWATabDlg->DoCallback(CBCloseSession, nullptr, 0, 0);
  if (m_hWnd) EndDialog(0);

  const CString section = Text("IDO_PLC_SECTION_NAME");
  const auto preload = [&section](const char* key) {
    return g_pQWATabDlg ? g_pQWATabDlg->GetPreloadCustomValue(Text(key), section) : CString();
  };
  m_strPreloadDesktopIcon1 = preload("IDO_PRELOAD_KEY_DESKTOPICON1");
  m_strPreloadDesktopIcon2 = preload("IDO_PRELOAD_KEY_DESKTOPICON2");
  m_strPreloadDesktopIcon3 = preload("IDO_PRELOAD_KEY_DESKTOPICON3");
  m_strPreloadDesktopIcon4 = preload("IDO_PRELOAD_KEY_DESKTOPICON4");
  // The two launch values are read again where they decide.
  preload("IDO_PRELOAD_KEY_LAUNCHAIO");
  preload("IDO_PRELOAD_KEY_LAUNCHTHESTARTDECK");
  const CString app_search = preload("IDO_PRELOAD_KEY_LAUNCHAIO_APPSEARCH");
  const bool preload_icons =
      !PreloadUnset(m_strPreloadDesktopIcon1) || !PreloadUnset(m_strPreloadDesktopIcon2) ||
      !PreloadUnset(m_strPreloadDesktopIcon3) || !PreloadUnset(m_strPreloadDesktopIcon4);

  if (SettingIs("IDO_VARO_GUI_OPTION", 1) && m_inkDisplay.GetKOBAValue()) CreateProgramGroupIcon();
  // Without a program files folder the paths would be relative to the current folder: nothing
  // is placed or started for the three programs then.
  const bool have_folder = !GetProgramFilesDir().IsEmpty();
  m_bStartdeckInstalled = have_folder && VerifyStartdeckExistence() ? 1 : 0;
  m_bAIOInstalled = have_folder && VerifyAIOExistence() ? 1 : 0;
  m_bSnapwellInstalled = have_folder && VerifySnapwellExistence() ? 1 : 0;

  const bool app_search_on = SettingIs("IDO_LAUNCH_AIOC_APPSEARCH", 1) && LaunchAllowed(app_search);
  if (bLastPage == 1) {
    if (preload_icons)
      CreateDesktopIconForPreload();
    else if (bPlaceIcon == 1)
      CreateDesktopIcon();
    if (m_bAIOInstalled) {
      if (SettingIs("IDO_LAUNCH_AIOC_APPSEARCH", 1)) {
        if (app_search_on)
          LaunchProgramFile(Quoted(GetAIOExePath()) + Text("IDO_AIOC_APPSEARCH_PARAM"), TRUE);
      } else if (bLaunchApp == 1) {
        LaunchProgramFileNoWait(Quoted(GetAIOExePath()));
      }
    }
    if (m_bStartdeckInstalled && bLaunchApp == 1 && SettingIs("IDO_SUPPORT_STARTDECK", 1))
      LaunchProgramFileNoWait(Quoted(GetStartdeckExePath()));
  } else {
    if (preload_icons)
      CreateDesktopIconForPreload();
    else
      CreateDesktopIcon();
    if (m_bAIOInstalled) {
      if (app_search_on)
        LaunchProgramFileNoWait(Quoted(GetAIOExePath()) + Text("IDO_AIOC_APPSEARCH_PARAM"));
      else if (LaunchAllowed(preload("IDO_PRELOAD_KEY_LAUNCHAIO")))
        LaunchProgramFileNoWait(Quoted(GetAIOExePath()));
    }
    if (m_bStartdeckInstalled && SettingIs("IDO_SUPPORT_STARTDECK", 1) &&
        LaunchAllowed(preload("IDO_PRELOAD_KEY_LAUNCHTHESTARTDECK")))
      LaunchProgramFileNoWait(Quoted(GetStartdeckExePath()));
    KeepReminder("IDO_SHOWREGISTRATIONREMINDER_KEYNAME", "IDO_REGISTRATIONINSTALLTIME_KEYNAME");
    if (SettingIs("IDO_PLOVA_GUI_SUPPORTED", 1)) {
      KeepReminder("IDO_SHOWPLOVAREMINDER_KEYNAME", "IDO_PLOVAINSTALLTIME_KEYNAME");
      m_dataRetriever.SetParticipationLevel(0);
    }
  }
  if (m_hInstallMutex) {
    Trace("Closing the Mutex");
    ::CloseHandle(std::exchange(m_hInstallMutex, nullptr));
  }
  // The assistant's shutdown deletes this sheet: nothing of it is used after the call.
  if (CQWAServices* window = g_pQWATabDlg) window->ShutDown(kCallerBackEnd);
}

CString CInstallBackendWizardSheet::GetProgramFilesDir() {
  char folder[MAX_PATH] = {};
  bool read = false;
  if (m_registry.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0,
                      KEY_ALL_ACCESS)) {
    DWORD size = sizeof folder - 1;
    DWORD type = 0;
    try {
      m_registry.Read(reinterpret_cast<BYTE*>(folder), &size, &type,
                      const_cast<char*>("ProgramFilesDir (x86)"));
      read = true;
    } catch (CRegistryException* e) {
      e->Delete();
      Trace("Could not read ProgramFilesDir from registry");
    }
    m_registry.Close();
    if (m_registry.GetLastError() != ERROR_SUCCESS) {
      Trace("Could not close registry");
      read = false;
    }
  }
  return read ? CString(folder) : CString();
}

CString CInstallBackendWizardSheet::GetAIOExePath() {
  return GetProgramFilesDir() + Text("IDO_AIO_EXECUTABLENAME_PATH") + Text("IDO_AIO_EXE");
}

CString CInstallBackendWizardSheet::GetStartdeckExePath() {
  return GetProgramFilesDir() + Text("IDO_STARTDECK_EXECUTABLENAME_PATH") +
         Text("IDO_STARTDECK_EXE");
}

CString CInstallBackendWizardSheet::GetSnapwellExePath() {
  return GetProgramFilesDir() + Text("IDO_SNAPWELL_EXECUTABLENAME_PATH") + Text("IDO_SNAPWELL_EXE");
}
