#include <filesystem>
#include <fstream>
#include <sstream>

#include "device_fixture.h"

namespace {

using qvx_devices::DeviceTest;

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class OemInf : public DeviceTest {
 protected:
  std::filesystem::path InfFolder() const { return machine_.drive('C') / "WINDOWS" / "inf"; }
  void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // SetupCopyOEMInfA as the installer calls it; returns the name or "" with the error.
  std::string Copy(const char* source, DWORD style, BOOL* ok = nullptr) {
    char name[260] = "";
    BOOL r =
        SetupCopyOEMInfA(source, nullptr, SPOST_PATH, style, name, sizeof name, nullptr, nullptr);
    if (ok) *ok = r;
    return name;
  }
};

TEST_F(OemInf, CopiesTakeTheNextFreeNumber) {
  Write(InfFolder() / "oem0.inf", "[Version]\nSignature=\"$Windows NT$\"\n; someone else's\n");
  Write(InfFolder() / "OEM2.PNF", "left over");
  Write(machine_.drive('C') / "drv" / "a.inf",
        "[Version]\nSignature=\"$Windows NT$\"\nClass=Printer\n");
  Write(machine_.drive('C') / "drv" / "b.inf",
        "[Version]\nSignature=\"$Windows NT$\"\nClass=Image\n");

  BOOL ok = FALSE;
  SetLastError(ERROR_ACCESS_DENIED);
  EXPECT_EQ(Copy("C:\\drv\\a.inf", SP_COPY_NOOVERWRITE, &ok), "C:\\WINDOWS\\inf\\oem1.inf");
  EXPECT_TRUE(ok);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR)) << "callers log the code after a copy";
  EXPECT_EQ(Slurp(InfFolder() / "oem1.inf"), Slurp(machine_.drive('C') / "drv" / "a.inf"));
  EXPECT_TRUE(std::filesystem::exists(InfFolder() / "oem1.pnf"));
  // oem2 is taken by a stray .pnf.
  EXPECT_EQ(Copy("C:\\drv\\b.inf", SP_COPY_NOOVERWRITE, &ok), "C:\\WINDOWS\\inf\\oem3.inf");
  EXPECT_TRUE(ok);
}

TEST_F(OemInf, TheSameInfAgainNamesTheCopyThatIsThere) {
  Write(machine_.drive('C') / "a.inf", "[Version]\nSignature=\"$Windows NT$\"\n");
  ASSERT_EQ(Copy("C:\\a.inf", SP_COPY_NOOVERWRITE), "C:\\WINDOWS\\inf\\oem0.inf");
  BOOL ok = TRUE;
  SetLastError(0);
  EXPECT_EQ(Copy("C:\\a.inf", SP_COPY_NOOVERWRITE, &ok), "C:\\WINDOWS\\inf\\oem0.inf");
  EXPECT_FALSE(ok);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
  EXPECT_EQ(Copy("C:\\a.inf", 0, &ok), "C:\\WINDOWS\\inf\\oem0.inf");
  EXPECT_TRUE(ok);
  EXPECT_FALSE(std::filesystem::exists(InfFolder() / "oem1.inf"));
}

TEST_F(OemInf, SizesComponentAndBadArguments) {
  Write(machine_.drive('C') / "a.inf", "[Version]\n");
  char small[10];
  DWORD needed = 0;
  EXPECT_FALSE(
      SetupCopyOEMInfA("C:\\a.inf", nullptr, SPOST_PATH, 0, small, sizeof small, &needed, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(needed, 24u);
  EXPECT_FALSE(std::filesystem::exists(InfFolder() / "oem0.inf")) << "nothing copied";
  char name[260];
  PSTR component = nullptr;
  ASSERT_TRUE(
      SetupCopyOEMInfA("C:\\a.inf", "C:\\", SPOST_PATH, 0, name, sizeof name, nullptr, &component));
  EXPECT_STREQ(component, "oem0.inf");

  EXPECT_FALSE(SetupCopyOEMInfA("C:\\missing.inf", nullptr, SPOST_PATH, 0, name, sizeof name,
                                nullptr, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(SetupCopyOEMInfA("C:\\a.inf", nullptr, 7, 0, name, sizeof name, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  Write(machine_.drive('C') / "new.inf", "[Version]\n;new\n");
  EXPECT_FALSE(SetupCopyOEMInfA("C:\\new.inf", nullptr, SPOST_PATH, SP_COPY_REPLACEONLY, name,
                                sizeof name, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  platform::InjectFault("SetupCopyOEMInfA", 1, ERROR_DISK_FULL);
  EXPECT_FALSE(
      SetupCopyOEMInfA("C:\\new.inf", nullptr, SPOST_PATH, 0, name, sizeof name, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
}

TEST_F(OemInf, UninstallRemovesTheInfAndItsPnf) {
  Write(machine_.drive('C') / "a.inf", "[Version]\n");
  ASSERT_EQ(Copy("C:\\a.inf", 0), "C:\\WINDOWS\\inf\\oem0.inf");
  std::filesystem::rename(InfFolder() / "oem0.pnf", InfFolder() / "OEM0.PNF");
  EXPECT_TRUE(SetupUninstallOEMInfA("OEM0.inf", SUOI_FORCEDELETE, nullptr));
  EXPECT_FALSE(std::filesystem::exists(InfFolder() / "oem0.inf"));
  EXPECT_FALSE(std::filesystem::exists(InfFolder() / "OEM0.PNF"));

  EXPECT_FALSE(SetupUninstallOEMInfA("oem0.inf", SUOI_FORCEDELETE, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  for (const char* bad : {"C:\\WINDOWS\\inf\\oem0.inf", "usbport.inf", ""}) {
    EXPECT_FALSE(SetupUninstallOEMInfA(bad, 0, nullptr)) << bad;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << bad;
  }
  EXPECT_FALSE(SetupUninstallOEMInfA("oem0.inf", 2, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}

}  // namespace
