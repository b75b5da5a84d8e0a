// The Windows environment of this process. It starts from the machine's facts (SystemRoot,
// windir, ComSpec, Path, TEMP, TMP, ProgramFiles, "ProgramFiles(x86)" on 64-bit,
// CommonProgramFiles, ALLUSERSPROFILE, USERPROFILE, APPDATA, COMPUTERNAME, USERNAME, OS,
// PROCESSOR_ARCHITECTURE ...) and is overlaid by what the parent process passed on (Linux variables
// WINENV_<name>).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::environment {

// Names compare without case, as on Windows.
std::optional<std::string> Get(const std::string& name);
void Set(const std::string& name, const std::optional<std::string>& value);
// Every variable, sorted by name without case, as GetEnvironmentStrings lists them.
std::vector<std::pair<std::string, std::string>> All();
// Parses a Windows environment block ("a=1\0b=2\0\0").
std::vector<std::pair<std::string, std::string>> ParseBlock(const char* block);
// The Linux environment entries ("WINENV_name=value") that pass `windows_env` on to a child.
std::vector<std::string> ToChildVariables(
    const std::vector<std::pair<std::string, std::string>>& windows_env);
// Expands %name% references; unknown names are left as written.
std::string Expand(const std::string& text);

}  // namespace platform::environment
