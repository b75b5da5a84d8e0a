// The shortcuts the install back-end leaves: one desktop icon by priority or by the preload
// file, the assistant's desktop and program-group entries, and the user guide's entry.
#include "afx.h"
#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"
#include "utilities/shell_helpers.h"

using backend::SettingIs;
using backend::Text;
using backend::Trace;

namespace {

CString LoadText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

bool Win2000OrLater(int version) {
  return version == CRegistry::OS_WIN2000 || version == CRegistry::OS_WINXP ||
         version == CRegistry::OS_VISTA;
}

CString SystemFolderSlash() {
  return backend::SystemFolder() + "\\";
}

}  // namespace

void CInstallBackendWizardSheet::CreateDesktopIcon() {
  Trace("CreateDesktopIcon()");
  if (SettingIs("IDO_SUPPORT_STARTDECK", 1) && m_bStartdeckInstalled)
    CreateDesktopIconForSdeck();
  else if (SettingIs("IDO_AIO_FAMILY", 1) && m_bAIOInstalled)
    CreateDesktopIconForAIOC();
  else if (SettingIs("IDO_SUPPORT_SNAPWELL", 1) && m_bSnapwellInstalled)
    CreateDesktopIconForSwell();
  else
    CreateDesktopIconForVSK();
}

void CInstallBackendWizardSheet::CreateDesktopIconForPreload() {
  Trace("CreateDesktopIconForPreload()");
  const CString default_text = Text("IDO_DEFAULTSTRING");
  const struct {
    int bit;
    const CString& preload;
    int required;
    const char* name;
    void (CInstallBackendWizardSheet::*make)();
  } icons[] = {
      {4, m_strPreloadDesktopIcon1, 1, "VSK", &CInstallBackendWizardSheet::CreateDesktopIconForVSK},
      {2, m_strPreloadDesktopIcon2, m_bAIOInstalled, "AIOC",
       &CInstallBackendWizardSheet::CreateDesktopIconForAIOC},
      {1, m_strPreloadDesktopIcon3, m_bStartdeckInstalled, "Sdeck",
       &CInstallBackendWizardSheet::CreateDesktopIconForSdeck},
      {8, m_strPreloadDesktopIcon4, m_bSnapwellInstalled, "Snapwell",
       &CInstallBackendWizardSheet::CreateDesktopIconForSwell},
  };
  for (const auto& icon : icons) {
    const CString name(icon.name);
    if (m_nIconFlags & icon.bit) {
      Trace(name + (m_bPlaceIcon ? " checkbox was CHECKED" : " checkbox was UNCHECKED"));
      if (m_bPlaceIcon) (this->*icon.make)();
    } else if (icon.required && !icon.preload.IsEmpty() && icon.preload != default_text &&
               icon.preload == "1") {
      Trace("not " + name + " checkbox...preload says to put " + name + " icon");
      (this->*icon.make)();
    }
  }
}

void CInstallBackendWizardSheet::CreateDesktopIconForAIOC() {
  Trace("CreateDesktopIconForAIOC()");
  const CString target = GetAIOExePath();
  Trace("create desktop icon (aio center)");
  Trace(target);
  ShortcutCreation().CreateShortcut(target, " ", LoadText(IDS_BACKEND_LINK_AIOC), " ", 0, false,
                                    false, ShortcutCreation::kDesktop);
}

void CInstallBackendWizardSheet::CreateDesktopIconForSdeck() {
  Trace("CreateDesktopIconForSdeck()");
  const CString target = GetStartdeckExePath();
  Trace("create desktop icon (start deck)");
  Trace(target);
  ShortcutCreation().CreateShortcut(target, " ", LoadText(IDS_BACKEND_LINK_SDECK), " ", 0, false,
                                    false, ShortcutCreation::kDesktop);
}

void CInstallBackendWizardSheet::CreateDesktopIconForSwell() {
  Trace("CreateDesktopIconForSwell()");
  const CString target = GetSnapwellExePath();
  Trace("create desktop icon (snap well)");
  Trace(target);
  ShortcutCreation().CreateShortcut(target, Text("IDO_SNAPWELL_ARGUMENT"),
                                    LoadText(IDS_BACKEND_LINK_SWELL), target, 0, true, false,
                                    ShortcutCreation::kDesktop);
}

void CInstallBackendWizardSheet::CreateDesktopIconForVSK() {
  Trace("CreateDesktopIconForVSK()");
  const CString system = SystemFolderSlash();
  const int version = CRegistry::GetOSVer();
  CString target, arguments, icon;
  if (version == CRegistry::OS_NT4 || Win2000OrLater(version)) {
    const CString folder =
        system + Text(version == CRegistry::OS_NT4 ? "IDO_QWA_EXECUTABLENAME_NT_PATH"
                                                   : "IDO_QWA_EXECUTABLENAME_WIN2000_PATH");
    target = folder + Text("IDO_QWA_EXECUTABLENAME_NT");
    arguments = Text("IDO_QWA_EXECUTABLENAME_NT_ARGUMENTS");
    icon = folder + Text("IDO_ASSOCIATE_ICON_DLL_NAME");
  } else {
    target = system + Text("IDO_QWA_EXECUTABLENAME_9X");
    arguments = Text("IDO_QWA_EXECUTABLENAME_9X_ARGUMENTS");
    icon = system + Text("IDO_ASSOCIATE_ICON_DLL_NAME");
  }
  ShortcutCreation().CreateShortcut(target, arguments, LoadText(IDS_BACKEND_LINK_VSK), icon, 0,
                                    true, false, ShortcutCreation::kDesktop);
}

void CInstallBackendWizardSheet::CreateProgramGroupIcon() {
  const CString resources = Text("IDO_QWA_RESDLL");
  const CString program = Text("IDO_QWA_EXECUTABLENAME");
  const CString arguments = Text("IDO_DESKTOPICON_EXECUTABLENAME_ARGUMENTS");
  CString folder = SystemFolderSlash();
  if (Win2000OrLater(CRegistry::GetOSVer())) folder += Text("IDO_QWA_EXECUTABLENAME_WIN2000_PATH");
  const CString target = folder + program;
  const CString icon = folder + resources;
  CString group = Text("IDO_PRINTER_MODEL");
  if (SettingIs("IDO_VARO_PRINTERS_PROGRAMSHORTCUT", 1))
    group = LoadText(IDS_BACKEND_GROUP_SELLER) + "\\" + group;
  ShortcutCreation shortcuts;
  if (SettingIs("IDO_PROGRAMSHORTCUT_KOBA", 1))
    shortcuts.CreateShortcut(target, arguments, LoadText(IDS_BACKEND_LINK_KOBA), icon, 1, true,
                             false, ShortcutCreation::kPrograms, group);
  shortcuts.CreateShortcut(target, arguments, LoadText(IDS_BACKEND_LINK_VSK), icon, 1, true, false,
                           ShortcutCreation::kDesktop);
}

void CInstallBackendWizardSheet::CreateUserGuideShortcut() {
  CString program_files = backend::Environment("ProgramFiles(x86)");
  if (program_files.IsEmpty()) program_files = GetProgramFilesDir();
  const CString folder_name = Text("IDO_OWN_USERGUIDE_DIRNAME");
  const CString file = program_files + "\\" + folder_name + "\\" + Text("IDO_OWN_USERGUIDE_NAME");
  CString group = folder_name;
  if (SettingIs("IDO_VARO_PRINTERS_PROGRAMSHORTCUT", 1))
    group = LoadText(IDS_BACKEND_GROUP_SELLER) + "\\" + folder_name;
  Trace("create program group icon for User Guide");
  Trace(file);
  CFileFind finder;
  const BOOL found = finder.FindFile(file);
  finder.Close();
  if (!found || !bDocInstall) return;
  Trace("User Guide file has been found");
  ShortcutCreation().CreateShortcut(file, " ", LoadText(IDS_BACKEND_LINK_USERGUIDE), " ", 0, false,
                                    false, ShortcutCreation::kPrograms, group);
}
