/*
 * Starts and ends the uninstaller's graphical program. OnInit gathers the uninstall configuration,
 * then either runs the engine straight from a script file or sets up scripting, loads the window
 * templates and creates the main frame; returning false ends the program before its event loop.
 * QueryExit decides whether the window may close and does the closing work, and OnExit releases
 * the instance mutex. StopChannel is reached from QueryExit, OnExit and the destructor, so it has
 * to bear repeated calls.
 */
#include "app/uninstall_app.h"

#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/image.h>

#include "app/install_engine.h"
#include "app/install_gui_app.h"
#include "app/ipc_gui.h"
#include "app/message_dialog.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/launcher.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/restart_handling.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/text_resolver.h"
#include "describe/control_data.h"
#include "script/script_control.h"

namespace {

constexpr DWORD kInstanceWaitMs = 500;
// Detached, normal priority, a new process group.
constexpr DWORD kExitProgramFlags = 0x228;

// Both arguments are string ids looked up through NlsFile, not text to show. The style names no
// button, which gives a plain OK box.
void ShowError(const char* caption, const char* message) {
  MessageDialog box(nullptr, NlsFile::GetString(message), NlsFile::GetString(caption),
                    wxICON_EXCLAMATION | wxCENTRE);
  box.ShowModal();
}

}  // namespace

UninstallApp::UninstallApp() : variableMap(new StringMap) {}

UninstallApp::~UninstallApp() {
  StopChannel();
  delete ipc;
  delete variableMap;
}

bool UninstallApp::OnInit() {
  ParseCommandLine();
  const std::vector<CStdString> arguments = Arguments();
  WriteLogHeader(GetDebugLog(), arguments.empty() ? CStdString() : arguments[0], kProgramVersion,
                 "Uninstall GUI", "Uninstaller interface. Gather uninstall info from user.");
  InstallGuiApp::OnInit(language, *variableMap);
  language = NlsFile::GetLanguage();
  if (!ProductIni::IsPlatformSupported()) {
    GetDebugLog() << "UninstallApp::OnInit: OS not supported. Halting GUI." << std::endl;
    ShowError("ERROR_TITLE", "MSG_INVALID_OS");
    return false;
  }
  if (!IsUserAdmin()) {
    ShowError("Uninstall.UNINST_ERROR_TITLE", "Uninstall.NotAdmin");
    return false;
  }
  ReadDriversIni();
  // ReadDriversIni has filled the script by now, so the file written here holds the configuration.
  // Giving it a file name also leads into the next branch, so script mode goes on to run without a
  // window.
  if (scriptMode) {
    PathObject script = GetSystemPath(SystemPath::kTempDir);
    script.SetFileName(kScriptFileName);
    uninstallScript.SetFileName(script.GetFullPath());
    uninstallScript.SetValue("Version", "ScriptVersion", kProgramVersion);
    uninstallScript.Write();
  }
  // False is returned even after the engine has run, because there is no window and the event loop
  // must not start. A second instance gives up without a message here, unlike in the windowed
  // start below.
  if (!uninstallScript.GetFileName().empty()) {
    if (!allowMultipleInstances && !instanceMutex.Wait(kInstanceWaitMs)) return false;
    GetDebugLog() << "Gui bypassed by script file input." << std::endl;
    RunEngine("", "", "", "", false, false);
    WriteLogFooter(GetDebugLog(), "Uninstallation GUI");
    return false;
  }
  if (!allowMultipleInstances && !instanceMutex.Wait(kInstanceWaitMs)) {
    ShowError("ERROR_TITLE", "NoMultipleInstance");
    return false;
  }
  // The handlers are the process's: a second start-up in one process finds them there.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  ScriptControl::SetHost(GetScriptHost());
  if (!ScriptControl::Initialize(GetScriptApplication(), &scriptExtension, guiBaseName + ".cgf"))
    GetDebugLog() << "UninstallApp::OnInit: ScriptControl::Initialize() failed." << std::endl;
  // A description without the main window cannot start either: nothing would ever close.
  if (!buildTemplates() || !FindControlTemplate(kRootWindowName, kMainControlName)) {
    GetDebugLog() << "UninstallApp::OnInit: buildTemplates() failed." << std::endl;
    MessageDialog box(nullptr, ResolveText("%BuildTemplateErrorMessage%"),
                      ResolveText("%InstallErrorTitle%"), wxOK | wxICON_INFORMATION);
    box.ShowModal();
    return false;
  }
  return CreateMainFrame();
}

bool UninstallApp::buildTemplates() {
  PathObject file = GetSystemPath(SystemPath::kProgramDir).GetParent();
  file.AppendDirectory("Config");
  file.SetFileName((guiBaseName + ".xml").c_str());
  return BuildTemplates(file);
}

bool UninstallApp::CreateMainFrame() {
  const ControlTemplate* main = FindControlTemplate(kRootWindowName, kMainControlName);
  if (!main) return false;
  const CStdString title = main->data ? main->data->GetText() : CStdString();
  mainFrame = MakeMainFrame(*main, title, wxPoint(main->x, main->y),
                            wxSize(main->width, main->height), main->style);
  if (!mainFrame) return false;
  // The template's size is applied to the client area, so borders and title bar come on top of it.
  // Centre follows because it depends on the final size, and it overrides the template's x and y.
  mainFrame->SetClientSize(main->width, main->height);
  mainFrame->SetIcon(ProgramIcon());
  mainFrame->Centre(wxBOTH);
  if (!exiting) mainFrame->Show();
  SetTopWindow(mainFrame);
  return true;
}

// With this answer CreateMainFrame fails and start-up ends, so a program that is to show a window
// must supply its own frame.
wxFrame* UninstallApp::MakeMainFrame(const ControlTemplate&, const CStdString&, const wxPoint&,
                                     const wxSize&, long) {
  return nullptr;
}

ScriptApplication* UninstallApp::GetScriptApplication() {
  return nullptr;
}

ScriptHost* UninstallApp::GetScriptHost() {
  return nullptr;
}

int UninstallApp::OnExit() {
  StopChannel();
  // The mutex goes after the channel, so an instance waiting for it gets in only once this one's
  // channel has been stopped.
  instanceMutex.Release();
  return BaseApp::OnExit();
}

bool UninstallApp::ExitApp(bool prompt) {
  const bool closed = BaseApp::ExitApp(prompt);
  exiting = true;
  return closed;
}

bool UninstallApp::QueryExit() {
  if (promptOnExit) {
    MessageDialog box(nullptr, ResolveText("%Uninstall.CancelRusure%"),
                      ResolveText("%Uninstall.CancelRusureTitle%"), wxYES_NO | wxNO_DEFAULT);
    if (box.ShowModal() == wxID_NO) return false;
  }
  // The window goes once this answers true: the engine's requests must not reach it after.
  StopChannel();
  WriteLogFooter(GetDebugLog(), "Uninstallation GUI");
  // A restart takes the place of the exit programs: none of them is launched then.
  if (rebootRequired) {
    RebootSystem();
    return true;
  }
  std::vector<CStdString> programs;
  {
    // The list is copied under the lock and used after it, so the mutex is not held while programs
    // are being launched.
    std::lock_guard<std::mutex> lock(exitProgramsMutex_);
    programs = exitPrograms;
  }
  for (const CStdString& program : programs)
    LaunchProgram(program.c_str(), true, nullptr, SW_SHOWDEFAULT, kExitProgramFlags);
  return true;
}
