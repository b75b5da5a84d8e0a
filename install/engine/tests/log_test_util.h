// Helpers of the uninstall log tests: a log file's sections as text, and the host paths of the
// log files in the test machine's system folder.
#pragma once

#include <filesystem>
#include <string>

#include "engine/foundation/ini_file.h"
#include "engine_test_util.h"

namespace log_test {

// Every section as "[name]" and its keys as "key=value", one line each, in file order.
inline std::string Dump(const IniFile& file) {
  std::string text;
  for (const IniSection* section : file.GetSections())
    text += "[" + std::string(section->GetName().c_str()) + "]\n" +
            engine_test::SectionText(file, section->GetName().c_str());
  return text;
}

// The text of one section, or "<none>".
inline std::string DumpSection(const IniFile& file, const char* name) {
  return engine_test::SectionText(file, name);
}

inline std::filesystem::path InSystemFolder(const engine_test::MachineWithLog& m,
                                            const std::string& name) {
  return m.host("WINDOWS/system32/" + name);
}

}  // namespace log_test
