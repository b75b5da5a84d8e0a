// msiexec.exe, the Windows Installer: "msiexec /i <package> [/q]". The machine installs
// nothing; a package is a text file, and its line "ExitCode=N" is the code the installation
// ends with (0 without one). A package that cannot be read ends with 1619
// (ERROR_INSTALL_PACKAGE_OPEN_FAILED), a command line without "/i <package>" with 1639
// (ERROR_INVALID_COMMAND_LINE). The launch record keeps the start with its command line.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "windows.h"

namespace {

constexpr UINT kPackageOpenFailed = 1619;
constexpr UINT kInvalidCommandLine = 1639;

// The blank-separated words of a command line; double quotes group blanks and are dropped.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    bool quoted = false;
    for (; i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t')); ++i) {
      if (line[i] == '"')
        quoted = !quoted;
      else
        word += line[i];
    }
    words.push_back(word);
  }
  return words;
}

bool IsOption(const std::string& word, char option) {
  return word.size() == 2 && (word[0] == '/' || word[0] == '-') &&
         std::tolower(static_cast<unsigned char>(word[1])) == option;
}

bool ReadPackage(const std::string& path, std::string* text) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
    text->append(buffer, read);
  CloseHandle(file);
  return true;
}

// The number after the first line that begins "ExitCode=", 0 without one.
UINT ExitCodeOf(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.rfind("ExitCode=", 0) == 0)
      return static_cast<UINT>(std::strtoul(line.c_str() + 9, nullptr, 10));
    start = end + 1;
  }
  return 0;
}

}  // namespace

int main() {
  const std::vector<std::string> words = Words(GetCommandLineA());
  std::string package;
  for (size_t i = 1; i + 1 < words.size(); ++i)
    if (IsOption(words[i], 'i')) package = words[i + 1];
  if (package.empty()) ExitProcess(kInvalidCommandLine);
  std::string text;
  if (!ReadPackage(package, &text)) ExitProcess(kPackageOpenFailed);
  ExitProcess(ExitCodeOf(text));
}
