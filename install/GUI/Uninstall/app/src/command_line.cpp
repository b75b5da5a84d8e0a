// The command line: "/I:" script, "/L:" language, "/O:" log file, "/R:" GUI base name, "/S:"
// script mode, "/M" several instances, and name=value variables.
#include "app/uninstall_app.h"

#include "engine/foundation/debug_log.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/system_path.h"
#include "engine/toolkit/wx_string.h"

namespace {

// A bare file name lies in `folder`; a relative or full folder part stays as written.
PathObject InFolder(const CStdString& value, int folder) {
  PathObject path(value);
  if (!path.HasDirectory()) {
    path.SetFileName(value.c_str());
    path.SetDirectory(GetSystemPath(folder).GetDirectory().c_str());
  }
  return path;
}

}  // namespace

std::vector<CStdString> UninstallApp::Arguments() const {
  if (arguments_) return *arguments_;
  std::vector<CStdString> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(FromWxString(argv[i]));
  return arguments;
}

bool UninstallApp::ParseCommandLine() {
  const std::vector<CStdString> arguments = Arguments();
  // Starts at 1 because the first argument is the program path.
  for (size_t i = 1; i < arguments.size(); ++i) {
    const CStdString& argument = arguments[i];
    if (!argument.empty() && argument[0] == '/') {
      const char letter = argument.size() > 1 ? argument[1] : '\0';
      // "/L:de" gives letter 'L' and value "de". The length is tested first, so a bare "/L" does
      // not read past its end.
      if (argument.size() >= 3 && argument[2] == ':') {
        const CStdString value = argument.substr(3);
        switch (letter) {
          case 'I':
          case 'i': {
            const PathObject path = InFolder(value, SystemPath::kProgramDir);
            // With a file name set, RunEngine uses this script instead of writing its own into the
            // temporary folder.
            uninstallScript.SetFileName(path.GetFullPath());
            uninstallScript.Read(path.GetFullPath());
            break;
          }
          case 'L':
          case 'l':
            language = value;
            break;
          case 'O':
          case 'o':
            GetDebugLog().SetFileName(InFolder(value, SystemPath::kCurrentDir).GetFullPath());
            break;
          case 'R':
          case 'r':
            guiBaseName = value;
            break;
          case 'S':
          case 's':
            // The text after the colon is not used.
            scriptMode = true;
            break;
          default:
            break;
        }
      } else if (letter == 'M' || letter == 'm') {
        allowMultipleInstances = true;
      }
      // An argument with a leading slash never becomes a variable, even when it contains '='.
      continue;
    }
    // The first '=' separates name and value, so "A=b=c" sets A to "b=c"; an argument without one
    // is skipped.
    const auto equals = argument.find('=');
    if (equals == CStdString::npos) continue;
    // Kept twice: this text, one assignment per line, is passed on to the engine, and the map
    // serves the GUI.
    commandLineVariables += argument + "\n";
    (*variableMap)[argument.substr(0, equals)] = argument.substr(equals + 1);
  }
  return true;
}
