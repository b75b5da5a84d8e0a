/*
 * Prepares the surroundings of the program at start-up: the log file, the language, the drivers
 * file and the script variables. The product file is read first because the log name and further
 * variables come from it. When that fails, the failure is logged and the start continues. The
 * caller's variable map is extended in place.
 */
#include "app/install_gui_app.h"

#include <clocale>
#include <vector>

#include "describe/config_folders.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/system_path.h"

PathObject InstallGuiApp::ConfigFile(const CStdString& name) {
  PathObject path = GetConfigFolder();
  path.SetFileName(name.c_str());
  return path;
}

bool InstallGuiApp::OnInit(const CStdString& language, StringMap& variables) {
  const SystemPath temp = GetSystemPath(SystemPath::kTempDir);
  FileOp::IsDirectory(temp, true);
  const PathObject product = ConfigFile(kProductIniName);
  const bool read = ProductIni::Read(product.GetFullPath());
  if (!read) {
    GetDebugLog() << "InstallGuiApp::OnInit:Initialize: invalid product.ini." << std::endl;
    GetDebugLog() << "\t(path: " << product.GetFullPath() << ")" << std::endl;
  }
  // A name set earlier, as "/O:" does, is kept; otherwise the name from product.ini wins over the
  // default.
  if (GetDebugLog().GetFileName().empty()) {
    CStdString name = kDefaultLogName;
    CStdString configured;
    if (read && ProductIni::GetLogName(configured)) name = configured;
    PathObject log = temp;
    log.SetFileName(name.c_str());
    GetDebugLog().SetFileName(log.GetFullPath());
  }
  SetUpLanguage(language, variables);
  SetUpDriversIni();
  AddProductVariables(variables);
  return true;
}

void InstallGuiApp::SetUpLanguage(const CStdString& language, StringMap& variables) {
  // Takes the locale of the user's environment; a C program starts in the "C" locale.
  std::setlocale(LC_ALL, "");
  PathObject folder = GetConfigFolder();
  folder.AppendDirectory("NLS");
  NlsFile::InitializeFromFiles(folder, language);
  // Read back from NlsFile because `language` may be empty. Being set before the product
  // variables, it also wins over a line of that name there.
  variables["CurrentLanguage"] = NlsFile::GetLanguage();
}

void InstallGuiApp::SetUpDriversIni() {
  DriversIni::Initialize(ConfigFile("Drivers.ini").GetFullPath());
}

void InstallGuiApp::AddProductVariables(StringMap& variables) {
  std::vector<CStdString> lines;
  ProductIni::GetVariables(lines);
  for (const CStdString& line : lines) {
    const auto equals = line.find('=');
    if (equals == CStdString::npos) continue;
    const CStdString name = line.substr(0, equals);
    // Existing variables win, so values from the command line are kept, and of two lines with one
    // name the first counts.
    if (variables.find(name) != variables.end()) continue;
    variables[name] = line.substr(equals + 1);
  }
}
