#include <filesystem>
#include <fstream>

#include "device_fixture.h"

namespace {

using qvx_devices::DeviceTest;

class InfFiles : public DeviceTest {
 protected:
  std::string ClassOf(const std::string& text, DWORD* error = nullptr) {
    {
      std::ofstream out(machine_.drive('C') / "x.inf", std::ios::binary | std::ios::trunc);
      out << text;
    }
    GUID guid{};
    char name[MAX_CLASS_NAME_LEN] = "";
    BOOL ok = SetupDiGetINFClassA("C:\\x.inf", &guid, name, sizeof name, nullptr);
    if (error) *error = ok ? 0 : GetLastError();
    return ok ? name : "";
  }
};

TEST_F(InfFiles, TheClassLineAsInfsWriteIt) {
  struct Case {
    const char* text;
    const char* name;
  } cases[] = {
      {"[Version]\nClass=Printer\n", "Printer"},
      {"[version]\r\n  class = \"Image\"  ; the scanner\r\n", "Image"},
      {"; comment first\n[Version]\nClass=%C%\n[Strings]\nC=\"USB\"\n", "USB"},
      {"[Version]\nClassGUID={4D36E979-E325-11CE-BFC1-08002BE10318}\n", "Printer"},
      {"[Version]\nClass=\\\nPorts\n", "Ports"},
      {"\xEF\xBB\xBF[Version]\nClass=Net\n", "Net"},
      // A string is substituted once: one that names itself or another is not expanded again.
      {"[Version]\r\nClass=%S%\r\n[Strings]\r\nS=%S%\r\n", "%S%"},
      {"[Version]\nClass=%A%\n[Strings]\nA=%B%\nB=Image\n", "%B%"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassOf(c.text), c.name) << c.text;

  // UTF-16 with its byte-order mark.
  std::string wide = "\xFF\xFE";
  for (char ch : std::string("[Version]\r\nClass=Image\r\n")) wide += std::string{ch, '\0'};
  EXPECT_EQ(ClassOf(wide), "Image");
}

TEST_F(InfFiles, ASignatureNamingItselfOpens) {
  {
    std::ofstream out(machine_.drive('C') / "self.inf", std::ios::binary | std::ios::trunc);
    out << "[Version]\r\nSignature=%S%\r\n[Strings]\r\nS=%S%\r\n";
  }
  UINT line = 0;
  HINF inf = SetupOpenInfFileA("C:\\self.inf", nullptr, INF_STYLE_WIN4, &line);
  if (inf != INVALID_HANDLE_VALUE) SetupCloseInfFile(inf);
  SUCCEED();  // what matters is that it answers at all
}

TEST_F(InfFiles, InfsWithoutAClass) {
  struct Case {
    const char* text;
    DWORD error;
  } cases[] = {
      {"[Version]\nSignature=\"$Windows NT$\"\n", ERROR_NO_ASSOCIATED_CLASS},
      {"[Version]\nClassGUID={not a guid}\nClass=Printer\n", ERROR_INVALID_CLASS},
      {"[Version]\nClass=AClassNameFarTooLongForWindowsToKeep\n", ERROR_INVALID_CLASS},
      {"Class=Printer\n", ERROR_EXPECTED_SECTION_NAME},
      {"", ERROR_NO_ASSOCIATED_CLASS},
  };
  for (const Case& c : cases) {
    DWORD error = 0;
    EXPECT_EQ(ClassOf(c.text, &error), "") << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
