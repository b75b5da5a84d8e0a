// Helpers of the printer-model list tests: machines of each Windows version, a loaded
// language, lists written as INI text and read back section by section.
#pragma once

#include <string>

#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/nls_file.h"
#include "engine_test_util.h"

namespace drivers_test {

// The default machine is Server 2003 x64 (5.2); these are the others the lists tell apart.
inline constexpr const char kVista64[] = "[Windows]\nVersion=6.0.6000\nServicePack=\n";
inline constexpr const char kWin2000[] =
    "[Windows]\nVersion=5.0.2195\nServicePack=Service Pack 4\nBits=32\n";
inline constexpr const char kNt4[] =
    "[Windows]\nVersion=4.0.1381\nServicePack=Service Pack 6\nBits=32\n";
inline constexpr const char kMe[] =
    "[Windows]\nFamily=9x\nBits=32\nVersion=4.90.3000\nServicePack=\n";

// Switches the language files to `language` ("de", "en"); their "%LANG%" is `lang` (no such
// string when null).
inline void LoadLanguage(const engine_test::MachineWithLog& m, const std::string& language,
                         const char* lang = nullptr) {
  std::string text = "[Global]\nTitle=Uninstaller\n";
  if (lang) text += std::string("LANG=") + lang + "\n";
  engine_test::WriteHostFile(m.host("Lang/" + language + ".nls"), text);
  NlsFile::InitializeFromFiles(PathObject("C:\\Lang\\x"), language.c_str());
}

// Writes the text as C:\<name> and reads it into the file.
inline void ReadText(const engine_test::MachineWithLog& m, IniFile& file, const std::string& text,
                     const std::string& name = "list.ini") {
  engine_test::WriteHostFile(m.host(name), text);
  file.Read(("C:\\" + name).c_str());
}

using engine_test::SectionText;

}  // namespace drivers_test
