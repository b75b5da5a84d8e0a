// Helpers of the GUI description's tests: a machine whose program is the uninstaller in
// C:\Program Files\Quorvex\Uninstall (so the configuration folder is ...\Quorvex\Config), a
// debug log on that machine, and host-side writing of its files.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "describe/gui_element.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/nls_file.h"
#include "platform/modules.h"
#include "platform/testing/test_machine.h"

namespace describe_test {

inline constexpr const char* kProgram = "C:\\Program Files\\Quorvex\\Uninstall\\Uninstall.exe";
inline constexpr const char* kConfig = "C:\\Program Files\\Quorvex\\Config";

class DescribeMachine {
 public:
  explicit DescribeMachine(const std::string& machine_ini = "") : machine_(machine_ini) {
    platform::modules::SetProgramPath(std::string(kProgram));
    GetDebugLog().SetFileName("C:\\describe.log");
  }
  ~DescribeMachine() {
    GetDebugLog().SetFileName("");
    platform::modules::SetProgramPath(std::nullopt);
  }
  DescribeMachine(const DescribeMachine&) = delete;
  DescribeMachine& operator=(const DescribeMachine&) = delete;

  // The host path of a path below C:\ ("Program Files\\Quorvex\\Config\\a.xml").
  std::filesystem::path Host(const std::string& below_c) const {
    std::string relative = below_c;
    for (char& c : relative)
      if (c == '\\') c = '/';
    return machine_.drive('C') / relative;
  }
  // The host path of a file of the configuration folder.
  std::filesystem::path Config(const std::string& name) const {
    return Host("Program Files\\Quorvex\\Config\\" + name);
  }
  void Write(const std::filesystem::path& path, const std::string& bytes) const {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Log() const {
    std::ifstream in(machine_.drive('C') / "describe.log", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool LogHas(const std::string& text) const { return Log().find(text) != std::string::npos; }
  // Writes the language file "<code>.nls" into Config\NLS and loads that language.
  void LoadLanguage(const std::string& code, const std::string& nls) const {
    Write(Config("NLS\\" + code + ".nls"), nls);
    NlsFile::InitializeFromFiles(PathObject(std::string(kConfig) + "\\NLS\\x"), code.c_str());
  }
  const platform::testing::TestMachine& machine() const { return machine_; }

 private:
  platform::testing::TestMachine machine_;
};

}  // namespace describe_test

#include <wx/colour.h>
#include <windows.h>

namespace describe_test {

// A 24-bit bitmap file of that size, all black.
inline std::string Bitmap(int width, int height) {
  const int row = (width * 3 + 3) & ~3;
  const int size = 54 + row * height;
  std::string bytes(static_cast<size_t>(size), '\0');
  auto put = [&](int at, int value, int count) {
    for (int i = 0; i < count; ++i)
      bytes[static_cast<size_t>(at + i)] = static_cast<char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, size, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, width, 4);
  put(22, height, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  return bytes;
}

// A fresh element, reset as for a control, with one property applied.
struct Applied {
  bool result;
  GuiProperties properties;
};

inline Applied Apply(const char* property, const char* value) {
  GuiElement element;
  element.properties.Reset(false);
  const bool result = element.SetProperty(property, value);
  return {result, element.properties};
}

inline wxColour SysColour(int index) {
  const COLORREF c = GetSysColor(index);
  return wxColour(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace describe_test
