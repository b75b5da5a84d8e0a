// The common configuration step of the start-up: the temporary folder, the product settings,
// the debug log's file, the language strings, Drivers.ini and the product's variables.
#pragma once

#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_map.h"

class InstallGuiApp {
 public:
  InstallGuiApp() = delete;

  // Always true.
  static bool OnInit(const CStdString& language, StringMap& variables);
  static void SetUpLanguage(const CStdString& language, StringMap& variables);
  static void SetUpDriversIni();
  static void AddProductVariables(StringMap& variables);
  // A file of the configuration folder, "Config" beside the program's folder.
  static PathObject ConfigFile(const CStdString& name);
};
