// The system DLLs' export lists against the platform's Win32 headers: every function the
// headers declare is exported by exactly one system DLL, every listed function is declared and
// resolves through LoadLibrary and GetProcAddress, and a partial function's definition says how
// it differs from Windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "declared_functions.h"
#include "platform/internal/system_exports.h"
#include "platform/testing/test_machine.h"
#include "platform/text.h"
#include "windows.h"

namespace {

namespace fs = std::filesystem;
using platform::modules::SystemDll;
using platform::modules::SystemDlls;
using platform::modules::SystemExport;

// Headers of the include folder that belong to no system DLL, and why.
const std::map<std::string, std::string> kNotSystemHeaders = {
    {"wincrt.h", "the C run time, the compiler's library that a program links as its own"},
    {"iowin32.h", "minizip's file callbacks, built into the program with minizip"},
};

// DLLs whose lists repeat another's, as Windows has them: wsock32.dll is Windows Sockets 1.1,
// which Windows keeps for older programs and which forwards the calls it shares to ws2_32.dll.
const std::map<std::string, std::string> kAliasOf = {{"wsock32.dll", "ws2_32.dll"}};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every function the Win32 headers declare, with the header that declares it.
std::map<std::string, std::string> Declared() {
  std::map<std::string, std::string> declared;
  for (const fs::directory_entry& e : fs::directory_iterator(QVX_WIN32_INCLUDE)) {
    const std::string header = e.path().filename().string();
    if (!e.is_regular_file() || e.path().extension() != ".h") continue;
    if (kNotSystemHeaders.count(header)) continue;
    for (const std::string& name : export_lists::DeclaredFunctions(ReadFile(e.path())))
      declared.emplace(name, header);
  }
  return declared;
}

// The DLLs whose lists hold each function, aliases left out.
std::map<std::string, std::vector<std::string>> ListedIn() {
  std::map<std::string, std::vector<std::string>> listed;
  for (const SystemDll& dll : SystemDlls()) {
    if (kAliasOf.count(dll.name)) continue;
    for (const SystemExport& e : dll.exports) listed[e.name].push_back(dll.name);
  }
  return listed;
}

const SystemDll* FindDll(const std::string& name) {
  for (const SystemDll& dll : SystemDlls())
    if (name == dll.name) return &dll;
  return nullptr;
}

TEST(ExportLists, TheHeadersDeclareFunctionsToCheck) {
  // A reader that found nothing would let every other check here pass.
  const std::map<std::string, std::string> declared = Declared();
  const std::map<std::string, std::string> known = {
      {"CreateFileA", "fileapi.h"},        {"ExitProcess", "processapi.h"},
      {"wsprintfA", "winbase.h"},          {"WinHelpA", "winuser.h"},
      {"gethostbyname", "winsock2.h"},     {"RegOpenKeyExA", "winreg.h"},
      {"SHGetDesktopFolder", "shobjidl.h"}};
  for (const auto& [name, header] : known) {
    auto it = declared.find(name);
    EXPECT_TRUE(it != declared.end() && it->second == header) << name << " of " << header;
  }
  EXPECT_EQ(declared.count("IsEqualGUID"), 0u);  // inline in objbase.h, as on Windows
  for (const auto& [header, why] : kNotSystemHeaders)
    EXPECT_TRUE(fs::exists(fs::path(QVX_WIN32_INCLUDE) / header)) << header << ": " << why;
}

TEST(ExportLists, EveryDeclaredFunctionIsInExactlyOneList) {
  const std::map<std::string, std::vector<std::string>> listed = ListedIn();
  for (const auto& [name, header] : Declared()) {
    auto it = listed.find(name);
    const std::vector<std::string> dlls =
        it == listed.end() ? std::vector<std::string>{} : it->second;
    std::string where;
    for (const std::string& dll : dlls) where += " " + dll;
    EXPECT_EQ(dlls.size(), 1u) << name << " of " << header << " is listed by:" << where;
  }
}

TEST(ExportLists, EveryListedFunctionIsDeclared) {
  const std::map<std::string, std::string> declared = Declared();
  for (const SystemDll& dll : SystemDlls())
    for (const SystemExport& e : dll.exports)
      EXPECT_EQ(declared.count(e.name), 1u) << e.name << " of " << dll.name;
}

TEST(ExportLists, EachListIsSortedWithoutCaseAndHasNoRepeats) {
  std::set<std::string> dll_names;
  for (const SystemDll& dll : SystemDlls()) {
    EXPECT_TRUE(dll_names.insert(platform::LowerAnsi(dll.name)).second) << dll.name;
    for (size_t i = 1; i < dll.exports.size(); ++i)
      EXPECT_LT(platform::LowerAnsi(dll.exports[i - 1].name),
                platform::LowerAnsi(dll.exports[i].name))
          << dll.name;
  }
}

TEST(ExportLists, EveryEntryResolvesToItsFunction) {
  platform::testing::TestMachine machine;
  for (const SystemDll& dll : SystemDlls()) {
    HMODULE module = LoadLibraryA(dll.name);
    ASSERT_NE(module, nullptr) << dll.name;
    for (const SystemExport& e : dll.exports)
      EXPECT_EQ(reinterpret_cast<const void*>(GetProcAddress(module, e.name)), e.address)
          << dll.name << " " << e.name;
    EXPECT_TRUE(FreeLibrary(module)) << dll.name;
  }
}

TEST(ExportLists, AnAliasListRepeatsItsDllsFunctions) {
  for (const auto& [alias, of] : kAliasOf) {
    const SystemDll* a = FindDll(alias);
    const SystemDll* b = FindDll(of);
    ASSERT_TRUE(a && b) << alias << " " << of;
    std::map<std::string, const void*> theirs;
    for (const SystemExport& e : b->exports) theirs[e.name] = e.address;
    EXPECT_FALSE(a->exports.empty()) << alias;
    for (const SystemExport& e : a->exports) {
      auto it = theirs.find(e.name);
      ASSERT_NE(it, theirs.end()) << alias << " " << e.name << " is not in " << of;
      EXPECT_EQ(it->second, e.address) << alias << " " << e.name;
    }
  }
}

// The functions whose definitions in the platform's sources carry a "Differs from Windows"
// line, each with how many such definitions there are.
std::map<std::string, int> DefinitionsThatDiffer() {
  const std::regex definition(R"(\bWINAPIV?\s+(\w+)\s*\()");
  std::map<std::string, int> found;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(QVX_WIN32_SOURCES)) {
    if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
    std::istringstream lines(ReadFile(e.path()));
    std::string line;
    bool differs = false;
    while (std::getline(lines, line)) {
      const size_t start = line.find_first_not_of(' ');
      if (start != std::string::npos && line.compare(start, 25, "// Differs from Windows: ") == 0) {
        EXPECT_GT(line.size(), start + 25) << e.path() << ": says nothing";
        EXPECT_FALSE(differs) << e.path() << ": two lines for one definition";
        differs = true;
        continue;
      }
      if (!differs) continue;
      std::smatch m;
      EXPECT_TRUE(std::regex_search(line, m, definition))
          << e.path() << ": no definition follows its line: " << line;
      if (!m.empty()) ++found[m[1]];
      differs = false;
    }
  }
  return found;
}

TEST(ExportLists, APartialFunctionsDefinitionSaysHowItDiffers) {
  std::set<std::string> partial;
  for (const SystemDll& dll : SystemDlls())
    for (const SystemExport& e : dll.exports)
      if (e.partial) partial.insert(e.name);
  EXPECT_FALSE(partial.empty());
  const std::map<std::string, int> differ = DefinitionsThatDiffer();
  for (const std::string& name : partial) {
    auto it = differ.find(name);
    EXPECT_TRUE(it != differ.end() && it->second == 1)
        << name << " is marked partial: its definition needs one \"// Differs from Windows:\" line";
  }
  for (const auto& [name, count] : differ)
    EXPECT_EQ(partial.count(name), 1u) << name << " differs from Windows: mark it partial";
}

}  // namespace
