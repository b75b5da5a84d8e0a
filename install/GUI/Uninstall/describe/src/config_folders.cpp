#include "describe/config_folders.h"

#include "engine/foundation/nls_file.h"
#include "engine/foundation/system_path.h"

namespace {

// The parent of the program's folder, which holds the program's neighbours.
PathObject ProgramParent() {
  return GetSystemPath(SystemPath::kProgramDir, true).GetParent();
}

}  // namespace

PathObject GetConfigFolder() {
  PathObject folder = ProgramParent();
  folder.AppendDirectory("Config");
  return folder;
}

PathObject GetImageFolder() {
  PathObject folder = ProgramParent();
  folder.AppendDirectory("Config\\Image");
  return folder;
}

PathObject GetLanguageFolder() {
  PathObject folder = ProgramParent();
  folder.AppendDirectory(NlsFile::GetLanguage().c_str());
  return folder;
}
