// The companion applications' installers: for each application its plain, all-in-one and
// printer-only variant, which finds the installer, chooses the language, records it, builds the
// command line and starts it with the progress shown.
#include "assistant/backend/fax_dialogs.h"
#include "assistant/backend/install_progress.h"
#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/backend/language_table.h"
#include "assistant/backend/select_language.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"

using backend::SettingIs;
using backend::Text;
using backend::Trace;

namespace {

constexpr DWORD kProgramFilesSize = 260;

CString Numbered(const char* prefix, int n, const char* suffix) {
  CString key;
  key.Format("%s%d%s", prefix, n, suffix);
  return key;
}

CString Load(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString InstalledLanguage() {
  return Load(IDS_BACKEND_LANGUAGE);
}

// The CD's folder of application n: the CD root and the application's path.
CString AppBase(int n) {
  return CString(g_szCDRoot) + Text(Numbered("IDO_BUNDLED_APP", n, "_PATH"));
}

// The program part of a command line; quoted when it holds a blank, so that no shorter path
// that happens to exist is started instead.
CString Program(const CString& path) {
  return path.Find(' ') >= 0 ? "\"" + path + "\"" : path;
}

enum class FallBack { kNone, kWhenEmpty, kWhenNothingSelected };

// The language chosen in an application's box, as a folder name.
CString ComboLanguage(CSelectLanguage& page, CComboBox& combo, FallBack fall_back, int flag) {
  const int selected = combo.m_hWnd ? combo.GetCurSel() : CB_ERR;
  CString text;
  if (selected != CB_ERR) combo.GetLBText(selected, text);
  // The box lists the CD's folder names: one that could leave its folder or end a quoted path
  // names no language.
  if (text.FindOneOf("\\/\":") >= 0 || text.Find("..") >= 0) {
    Trace("Language folder refused:");
    Trace(text);
    text.Empty();
  }
  if ((fall_back == FallBack::kWhenEmpty && text.IsEmpty()) ||
      (fall_back == FallBack::kWhenNothingSelected && selected == CB_ERR))
    text = InstalledLanguage();
  page.DisplayNameToFolder(text, flag);
  return text;
}

const char* const kNotImplemented = "!!!!!!Function not implemented!!!!!!!";

}  // namespace

// ---- The family ------------------------------------------------------------------------

void CSelectLanguage::StartProgress(int n, CWnd*& pInstallPage) {
  if (!m_bShowInstallPage) return;
  if (m_bUseProgressDlg) {
    if (m_pProgressDlg) m_pProgressDlg->StartProgram(n);
    return;
  }
  auto* page = new CInstallApp;
  if (!page->Create(IDD_BACKEND_INSTALL_APP, nullptr)) {
    delete page;
    return;
  }
  page->ShowWindow(SW_SHOW);
  pInstallPage = page;
}

void CSelectLanguage::EndProgress(CWnd*& pInstallPage) {
  if (!m_bShowInstallPage) return;
  if (m_bUseProgressDlg) {
    if (m_pProgressDlg) m_pProgressDlg->FinishProgram();
    return;
  }
  if (pInstallPage) {
    pInstallPage->DestroyWindow();
    delete pInstallPage;
    pInstallPage = nullptr;
  }
}

int CSelectLanguage::RunInstaller(int n, const char* pszVariant,
                                  CdCommand (CSelectLanguage::*build)()) {
  CInstallBackendWizardSheet::CheckAppLocation(Text(Numbered("IDO_APP", n, "KEYNAME")),
                                               Text(Numbered("IDO_BUNDLED_APP", n, "_PATH")));
  const bool preload = g_bFoundAtPreloadOnly != 0;
  CdCommand command;
  if (preload)
    command.strLine = g_szPreloadAppPath;
  else
    command = (this->*build)();
  if (!command.bLaunch) return 0;

  // Application 1's plain and printer-only lines have a buffer of their own.
  const bool own_buffer = n == 1 && (build == &CSelectLanguage::App1PlainCommand ||
                                     build == &CSelectLanguage::App1PrinterCommand);
  char* const line = own_buffer ? g_szApp1CmdLine : g_szAppCmdLine;
  const size_t size = own_buffer ? sizeof g_szApp1CmdLine : sizeof g_szAppCmdLine;
  // A line that does not fit is refused whole: a cut one could start another program.
  if (!backend::CopyPath(line, size, command.strLine, "Installer command line")) return 0;
  char batch[kAppCmdLineSize] = {};
  if (!command.strBatch.IsEmpty() &&
      !backend::CopyPath(batch, sizeof batch, command.strBatch, "Batch command line"))
    return 0;

  int* const installing[] = {&g_bInstallingApp1, &g_bInstallingApp2, &g_bInstallingApp3,
                             &g_bInstallingApp4, &g_bInstallingApp5};
  *installing[n - 1] = 1;
  CWnd* install_page = nullptr;
  StartProgress(n, install_page);
  Trace(CString(pszVariant) + (preload ? "() 1" : "() 2"));
  if (n == 5) Trace(line);

  const int result = CInstallBackendWizardSheet::LaunchProgram(line, TRUE);
  if (batch[0]) {
    Trace("Launching HangulScan .exe file");
    Trace(line);
    CInstallBackendWizardSheet::LaunchProgram(batch, TRUE);
    Trace("Launching HangulScan .bat file");
    Trace(batch);
  }
  EndProgress(install_page);

  // Only an installer that ran counts; one that could not start is tried again by a later run.
  int* const installed[] = {&g_bApp1Installed, &g_bApp2Installed, &g_bApp3Installed,
                            &g_bApp4Installed, &g_bApp5Installed};
  if (result > 0)
    *installed[n - 1] = 1;
  else
    Trace("The installer could not be started: the application does not count as installed");
  return result;
}

// ---- Choosing the variant --------------------------------------------------------------

namespace {

enum class Variant { kPlain, kAllInOne, kPrinterOnly };

Variant VariantOf(int n) {
  if (!SettingIs(Numbered("IDO_BUNDLED_APP", n, "_SPECIALPARAMS"), 1)) return Variant::kPlain;
  return SettingIs("IDO_AIO_FAMILY", 1) ? Variant::kAllInOne : Variant::kPrinterOnly;
}

}  // namespace

int CSelectLanguage::InstallApp1() {
  Trace("CSelectLanguage::InstallApp1()");
  int result = 0;
  switch (VariantOf(1)) {
    case Variant::kPlain:
      result = InstallApp1Simple();
      break;
    case Variant::kAllInOne:
      result = InstallApp1SpecialAIO();
      break;
    case Variant::kPrinterOnly:
      result = InstallApp1SpecialPrinter();
      break;
  }
  if (SettingIs("IDO_SUPPORT_MS_FAX", 1) && SettingIs("IDO_DISPLAY_MSFAX_ERROR", 1))
    CheckFaxInstallError();
  return result;
}

int CSelectLanguage::InstallApp2() {
  Trace("CSelectLanguage::InstallApp2()");
  switch (VariantOf(2)) {
    case Variant::kPlain:
      return InstallApp2Simple();
    case Variant::kAllInOne:
      return InstallApp2SpecialAIO();
    case Variant::kPrinterOnly:
      return InstallApp2SpecialPrinter();
  }
  return 0;
}

int CSelectLanguage::InstallApp3() {
  Trace("CSelectLanguage::InstallApp3()");
  switch (VariantOf(3)) {
    case Variant::kPlain:
      return InstallApp3Simple();
    case Variant::kAllInOne:
      return InstallApp3SpecialAIO();
    case Variant::kPrinterOnly:
      return InstallApp3SpecialPrinter();
  }
  return 0;
}

int CSelectLanguage::InstallApp4() {
  Trace("CSelectLanguage::InstallApp4()");
  switch (VariantOf(4)) {
    case Variant::kPlain:
      return InstallApp4Simple();
    case Variant::kAllInOne:
      return InstallApp4SpecialAIO();
    case Variant::kPrinterOnly:
      return InstallApp4SpecialPrinter();
  }
  return 0;
}

int CSelectLanguage::InstallApp5() {
  Trace("CSelectLanguage::InstallApp5()");
  switch (VariantOf(5)) {
    case Variant::kPlain:
      return InstallApp5Simple();
    case Variant::kAllInOne:
      return InstallApp5SpecialAIO();
    case Variant::kPrinterOnly:
      return InstallApp5SpecialPrinter();
  }
  return 0;
}

// ---- The variants ----------------------------------------------------------------------

int CSelectLanguage::InstallApp1Simple() {
  return RunInstaller(1, "InstallApp1Simple", &CSelectLanguage::App1PlainCommand);
}
int CSelectLanguage::InstallApp1SpecialAIO() {
  Trace("CSelectLanguage::InstallApp1SpecialAIO()");
  return RunInstaller(1, "InstallApp1SpecialAIO", &CSelectLanguage::App1AIOCommand);
}
int CSelectLanguage::InstallApp1SpecialPrinter() {
  Trace("CSelectLanguage::InstallApp1SpecialPrinter()");
  return RunInstaller(1, "InstallApp1SpecialPrinter", &CSelectLanguage::App1PrinterCommand);
}
int CSelectLanguage::InstallApp2Simple() {
  return RunInstaller(2, "InstallApp2Simple", &CSelectLanguage::App2PlainCommand);
}
int CSelectLanguage::InstallApp2SpecialAIO() {
  return RunInstaller(2, "InstallApp2SpecialAIO", &CSelectLanguage::App2AIOCommand);
}
int CSelectLanguage::InstallApp2SpecialPrinter() {
  Trace("CSelectLanguage::InstallApp2SpecialPrinter()");
  return RunInstaller(2, "InstallApp2SpecialPrinter", &CSelectLanguage::App2PrinterCommand);
}
int CSelectLanguage::InstallApp3Simple() {
  return RunInstaller(3, "InstallApp3Simple", &CSelectLanguage::App3PlainCommand);
}
int CSelectLanguage::InstallApp3SpecialAIO() {
  return RunInstaller(3, "InstallApp3SpecialAIO", &CSelectLanguage::App3AIOCommand);
}
int CSelectLanguage::InstallApp3SpecialPrinter() {
  Trace("CSelectLanguage::InstallApp3SpecialPrinter()");
  Trace(kNotImplemented);
  return 0;
}
int CSelectLanguage::InstallApp4Simple() {
  return RunInstaller(4, "InstallApp4Simple", &CSelectLanguage::App4PlainCommand);
}
int CSelectLanguage::InstallApp4SpecialAIO() {
  Trace("CSelectLanguage::InstallApp4SpecialAIO()");
  return RunInstaller(4, "InstallApp4SpecialAIO", &CSelectLanguage::App4PlainCommand);
}
int CSelectLanguage::InstallApp4SpecialPrinter() {
  return InstallApp4SpecialAIO();
}
int CSelectLanguage::InstallApp5Simple() {
  // Application 5 records its language whichever way it installs.
  const CString value_name = Text("IDO_BUNDLED_APP5_DIRNAME");
  WriteLangIDToRegistry(InstalledLanguage(), value_name);
  if (SettingIs("IDO_CREATE_APPS_LANGID", 1)) {
    const int wow64 = m_bCreateInWow64;
    m_bCreateInWow64 = 1;
    WriteLangIDToRegistry(InstalledLanguage(), value_name);
    m_bCreateInWow64 = wow64;
  }
  return RunInstaller(5, "InstallApp5Simple", &CSelectLanguage::App5PlainCommand);
}
int CSelectLanguage::InstallApp5SpecialAIO() {
  Trace("CSelectLanguage::InstallApp5SpecialAIO()");
  Trace(kNotImplemented);
  return 0;
}
int CSelectLanguage::InstallApp5SpecialPrinter() {
  Trace("CSelectLanguage::InstallApp5SpecialPrinter()");
  Trace(kNotImplemented);
  return 0;
}

// ---- The CD command lines --------------------------------------------------------------

namespace {

// The plain line: the installer in the application's path, or in its language folder.
CString PlainLine(int n, const CString& folder) {
  const CString name = Text(Numbered("IDO_BUNDLED_APP", n, "_NAME"));
  const CString parameter = Text(Numbered("IDO_BUNDLED_APP", n, "_PARAMETER"));
  if (SettingIs(Numbered("IDO_APP", n, "_IN_ROOT"), 1))
    return Program(AppBase(n) + name) + parameter;
  return Program(AppBase(n) + folder + "\\" + name) + parameter;
}

CString LangId(const CString& folder) {
  CString id;
  GetLangIDFromFolder(folder, id);
  return id;
}

}  // namespace

CSelectLanguage::CdCommand CSelectLanguage::App1PlainCommand() {
  const CString folder = g_bLangFolderFound
                             ? InstalledLanguage()
                             : ComboLanguage(*this, m_cmbApp1, FallBack::kWhenEmpty, 0);
  WriteLangIDToRegistry(folder, Text("IDO_BUNDLED_APP1_DIRNAME"));
  CdCommand command;
  command.strLine = PlainLine(1, folder);
  if (SettingIs("IDO_FORCE_INSTALL_APP1", 0)) {
    // Not forced: the user is asked for the CD that holds the fax program's folder first.
    if (!backend::CopyPath(g_szApp1LangFolder, sizeof g_szApp1LangFolder,
                           AppBase(1) + folder + "\\", "Application 1 folder")) {
      command.bLaunch = false;
      return command;
    }
    m_pFaxConfirmation = new CFaxConfirmation;
    int found = 0;
    // Asked again after each OK without the disc; closing the request ends it.
    for (;;) {
      found = m_pFaxConfirmation->RunCDCheck();
      if (found == 1 || m_pFaxConfirmation->m_nEndedBy != 1) break;
    }
    delete m_pFaxConfirmation;
    m_pFaxConfirmation = nullptr;
    if (found != 1) {
      Trace("CD request closed: application 1 is not installed");
      command.bLaunch = false;
    }
  }
  return command;
}

CSelectLanguage::CdCommand CSelectLanguage::App1AIOCommand() {
  const CString folder = SettingIs("IDO_APP1_COMBO_SHOW_ALL_TIME", 1)
                             ? ComboLanguage(*this, m_cmbApp1, FallBack::kWhenNothingSelected, 0)
                             : InstalledLanguage();
  WriteLangIDToRegistry(folder, Text("IDO_BUNDLED_APP1_DIRNAME"));
  const bool ms_fax = SettingIs("IDO_SUPPORT_MS_FAX", 1);
  CdCommand command;
  command.strLine = Program(AppBase(1) + Text("IDO_BUNDLED_APP1_NAME")) + (ms_fax ? " -s -a" : "") +
                    Text("IDO_BUNDLED_APP1_PARAMETER") + LangId(folder) +
                    (SettingIs("IDO_SUPPORT_MS_FAX", 0) ? " /z-s" : "");
  return command;
}

CSelectLanguage::CdCommand CSelectLanguage::App1PrinterCommand() {
  const bool in_root = SettingIs("IDO_APP1_IN_ROOT", 1);
  const bool installed_language = in_root && g_bLangFolderFound;
  const CString folder = installed_language
                             ? InstalledLanguage()
                             : ComboLanguage(*this, m_cmbApp1, FallBack::kWhenEmpty, 0);
  WriteLangIDToRegistry(folder, Text("IDO_BUNDLED_APP1_DIRNAME"));
  CdCommand command;
  if (in_root)
    command.strLine = Program(AppBase(1) + Text("IDO_BUNDLED_APP1_NAME")) +
                      Text("IDO_BUNDLED_APP1_PARAMETER") + folder;
  else
    command.strLine = PlainLine(1, folder);
  return command;
}

CSelectLanguage::CdCommand CSelectLanguage::App2PlainCommand() {
  const CString folder = ComboLanguage(*this, m_cmbApp2, FallBack::kWhenEmpty, 0);
  WriteLangIDToRegistry(folder, Text("IDO_BUNDLED_APP2_DIRNAME"));
  CdCommand command;
  command.strLine = PlainLine(2, folder);
  return command;
}

CSelectLanguage::CdCommand CSelectLanguage::App2AIOCommand() {
  const CString installed = InstalledLanguage();
  const CString korean = Load(IDS_BACKEND_LANG_KOREAN);
  const CString chinese = Load(IDS_BACKEND_LANG_CHINESE_BOTH);
  const bool one_chinese = SettingIs("IDO_USE_BUNDLED_APP2_DIRECTORY_FOR_CHINESE", 1);
  const CString base = AppBase(2);

  CString folder;
  if (g_bLangFolderFound) {
    folder = installed;
    if (one_chinese && (installed.CompareNoCase(Load(IDS_BACKEND_LANG_CHINESE_TRAD)) == 0 ||
                        installed.CompareNoCase(Load(IDS_BACKEND_LANG_CHINESE_SIMP)) == 0))
      folder = chinese;
  } else {
    folder = ComboLanguage(*this, m_cmbApp2, FallBack::kNone, 1);
  }

  CdCommand command;
  if (one_chinese && folder.CompareNoCase(chinese) == 0) {
    command.strLine = Program(base + Text("IDO_BUNDLED_APP2_DIRECTORY_FOR_CHINESE") + "\\" +
                              Text("IDO_BUNDLED_APP2_NAME_FOR_CHINESE")) +
                      Text("IDO_BUNDLED_APP2_PARAMETER_FOR_CHINESE");
  } else if (folder.CompareNoCase(korean) != 0) {
    // Any other language, the other Chinese folders with the switch set included, takes the
    // text-recognition package.
    CString transform, ui_language;
    GetTransformLangIDFromFolder(folder, transform);
    GetUILangFromFolder(folder, ui_language);
    command.strLine = Program(base + Text("IDO_BUNDLED_APP2_NAME")) + " \"" + base +
                      "\\\" \"/qn TRANSFORMS=" + transform + ".mst ABBYYUILANG=" + ui_language +
                      " INSTALLLEVEL=100\"";
  } else {
    const CString installer = base + Text("IDO_BUNDLED_APP2_DIRECTORY_FOR_KOREAN") + "\\" +
                              Text("IDO_BUNDLED_APP2_NAME_FOR_KOREAN");
    CFileFind finder;
    const BOOL exists = finder.FindFile(installer);
    finder.Close();
    if (!exists) {
      Trace("The Korean installer is not on the CD: nothing is started");
      Trace(installer);
      command.bLaunch = false;
      return command;
    }
    char program_files[kProgramFilesSize] = {};
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", 0,
                        KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
      DWORD size = sizeof program_files - 1;
      DWORD type = 0;
      if (::RegQueryValueExA(key, "ProgramFilesDir", nullptr, &type,
                             reinterpret_cast<BYTE*>(program_files), &size) != ERROR_SUCCESS ||
          type != REG_SZ)
        program_files[0] = '\0';
      ::RegCloseKey(key);
    }
    const CString folder_p = program_files;
    const CString model = Text("IDO_PRINTER_MODEL");
    command.strLine = Program(installer) + " /T:\"" + folder_p + "\\" + model + "\"";
    command.strBatch = "\"" + folder_p + "\\" + model + "\\" +
                       Text("IDO_BUNDLED_APP2_BATNAME_FOR_KOREAN") + "\" " + folder_p.Left(2) +
                       " \"" + folder_p + "\\" + model + "\"";
  }
  WriteLangIDToRegistry(folder, Text("IDO_BUNDLED_APP2_DIRNAME"));
  return command;
}

CSelectLanguage::CdCommand CSelectLanguage::App2PrinterCommand() {
  const int flag = Text("IDO_BUNDLED_APP2_DIRNAME") != "PICSHELF" ? 1 : 0;
  const CString folder = g_bLangFolderFound
                             ? InstalledLanguage()
                             : ComboLanguage(*this, m_cmbApp2, FallBack::kNone, flag);
  WriteLangIDToRegistry(folder, Text("IDO_BUNDLED_APP2_DIRNAME"));
  CdCommand command;
  command.strLine = Program(AppBase(2) + Text("IDO_BUNDLED_APP2_NAME")) +
                    Text("IDO_BUNDLED_APP2_PARAMETER") + LangId(folder) + " /z-s";
  return command;
}

CSelectLanguage::CdCommand CSelectLanguage::App3PlainCommand() {
  const CString folder = ComboLanguage(*this, m_cmbApp3, FallBack::kWhenEmpty, 0);
  WriteLangIDToRegistry(folder, Text("IDO_BUNDLED_APP3_DIRNAME"));
  CdCommand command;
  command.strLine = PlainLine(3, folder);
  return command;
}

CSelectLanguage::CdCommand CSelectLanguage::App3AIOCommand() {
  const CString folder = g_bLangFolderFound ? InstalledLanguage()
                                            : ComboLanguage(*this, m_cmbApp3, FallBack::kNone, 1);
  WriteLangIDToRegistry(folder, Text("IDO_BUNDLED_APP3_DIRNAME"));
  CdCommand command;
  if (SettingIs("IDO_APP3_IN_ROOT", 1))
    command.strLine = Program(AppBase(3) + Text("IDO_BUNDLED_APP3_NAME")) +
                      Text("IDO_BUNDLED_APP3_PARAMETER") + folder;
  else
    command.strLine = PlainLine(3, folder);
  return command;
}

CSelectLanguage::CdCommand CSelectLanguage::App4PlainCommand() {
  const CString folder = ComboLanguage(*this, m_cmbApp4, FallBack::kWhenEmpty, 0);
  WriteLangIDToRegistry(folder, Text("IDO_BUNDLED_APP4_DIRNAME"));
  CdCommand command;
  command.strLine = PlainLine(4, folder);
  return command;
}

CSelectLanguage::CdCommand CSelectLanguage::App5PlainCommand() {
  CdCommand command;
  if (SettingIs("IDO_APP5_IN_ROOT", 1))
    command.strLine =
        Program(AppBase(5) + Text("IDO_BUNDLED_APP5_NAME")) + Text("IDO_BUNDLED_APP5_PARAMETER");
  else
    command.strLine = Program(AppBase(5));
  return command;
}
