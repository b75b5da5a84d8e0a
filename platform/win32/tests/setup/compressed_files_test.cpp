#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <sstream>

#include "lzexpand.h"
#include "platform/testing/test_machine.h"
#include "setupapi.h"
#include "windows.h"

using platform::testing::TestMachine;

namespace {

const std::string kText = "Quorvex driver files\r\nline two of the readme\r\n";

void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

// An SZDD file whose LZSS data is all literals: every control byte says "eight literals".
std::string Szdd(const std::string& data, char missing) {
  std::string s = "SZDD\x88\xF0\x27\x33";
  s += 'A';
  s += missing;
  Put32(s, static_cast<std::uint32_t>(data.size()));
  for (size_t i = 0; i < data.size(); i += 8) {
    s += '\xFF';
    s += data.substr(i, 8);
  }
  return s;
}

// A one-file MS-ZIP cabinet: one folder, one data block ("CK" and a raw deflate stream).
std::string Cabinet(const std::string& name, const std::string& data) {
  std::string packed(compressBound(data.size()) + 16, '\0');
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  const std::string block = "CK" + packed;

  const std::uint32_t files_at = 36 + 8;
  const std::uint32_t data_at = files_at + 16 + static_cast<std::uint32_t>(name.size()) + 1;
  const std::uint32_t total = data_at + 8 + static_cast<std::uint32_t>(block.size());
  std::string s = "MSCF";
  Put32(s, 0);
  Put32(s, total);
  Put32(s, 0);
  Put32(s, files_at);
  Put32(s, 0);
  s += '\x03';
  s += '\x01';
  Put16(s, 1);  // folders
  Put16(s, 1);  // files
  Put16(s, 0);  // flags
  Put16(s, 0);
  Put16(s, 0);
  Put32(s, data_at);  // folder: first data block
  Put16(s, 1);
  Put16(s, 1);  // MS-ZIP
  Put32(s, static_cast<std::uint32_t>(data.size()));
  Put32(s, 0);
  Put16(s, 0);
  Put16(s, 0x3A21);
  Put16(s, 0x6000);
  Put16(s, 0x20);
  s += name;
  s += '\0';
  Put32(s, 0);  // no checksum
  Put16(s, static_cast<std::uint16_t>(block.size()));
  Put16(s, static_cast<std::uint16_t>(data.size()));
  s += block;
  return s;
}

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class CompressedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(machine_.drive('C') / "src");
    std::filesystem::create_directories(machine_.drive('C') / "out");
    std::ofstream(machine_.drive('C') / "src" / "README.TX_", std::ios::binary) << Szdd(kText, 't');
    std::ofstream(machine_.drive('C') / "src" / "driver.dl_", std::ios::binary)
        << Cabinet("Driver.DLL", kText);
    std::ofstream(machine_.drive('C') / "src" / "plain.txt", std::ios::binary) << kText;
  }
  TestMachine machine_;
};

}  // namespace

TEST_F(CompressedFiles, SetupApiTellsTheTypeAndSizes) {
  struct Case {
    const char* name;
    UINT type;
    const char* actual;
  } cases[] = {
      {"C:\\src\\readme.tx_", FILE_COMPRESSION_WINLZA, "C:\\src\\README.TX_"},
      {"C:\\src\\readme.txt", FILE_COMPRESSION_WINLZA,
       "C:\\src\\README.TX_"},  // found as its compressed form
      {"C:\\src\\DRIVER.DL_", FILE_COMPRESSION_MSZIP, "C:\\src\\driver.dl_"},
      {"C:\\src\\plain.txt", FILE_COMPRESSION_NONE, "C:\\src\\plain.txt"},
  };
  for (const Case& c : cases) {
    char actual[MAX_PATH];
    DWORD needed = 0, source = 0, target = 0;
    UINT type = 99;
    ASSERT_TRUE(SetupGetFileCompressionInfoExA(c.name, actual, sizeof actual, &needed, &source,
                                               &target, &type))
        << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    EXPECT_STREQ(actual, c.actual);
    EXPECT_EQ(target, kText.size()) << c.name;
  }
  LPSTR allocated = nullptr;
  DWORD source = 0, target = 0;
  UINT type = 0;
  EXPECT_EQ(
      SetupGetFileCompressionInfoA("C:\\src\\nothing.dll", &allocated, &source, &target, &type),
      static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(
      SetupGetFileCompressionInfoA("C:\\src\\driver.dl_", &allocated, &source, &target, &type),
      static_cast<DWORD>(NO_ERROR));
  EXPECT_STREQ(allocated, "C:\\src\\driver.dl_");
  LocalFree(allocated);
}

TEST_F(CompressedFiles, SzddAndCabinetsExpandToTheirOriginalBytes) {
  EXPECT_EQ(SetupDecompressOrCopyFileA("C:\\src\\driver.dl_", "C:\\out\\driver.dll", nullptr),
            static_cast<DWORD>(NO_ERROR));
  EXPECT_EQ(Slurp(machine_.drive('C') / "out" / "driver.dll"), kText);
  EXPECT_EQ(SetupDecompressOrCopyFileA("C:\\src\\README.TX_", "C:\\out\\readme.txt", nullptr),
            static_cast<DWORD>(NO_ERROR));
  EXPECT_EQ(Slurp(machine_.drive('C') / "out" / "readme.txt"), kText);

  char expanded[MAX_PATH];
  EXPECT_EQ(GetExpandedNameA(const_cast<LPSTR>("C:\\src\\README.TX_"), expanded), 1);
  EXPECT_STREQ(expanded, "C:\\src\\README.TXT");
  EXPECT_EQ(GetExpandedNameA(const_cast<LPSTR>("C:\\src\\plain.txt"), expanded), 1);
  EXPECT_STREQ(expanded, "C:\\src\\plain.txt");

  OFSTRUCT of_in, of_out;
  INT in = LZOpenFileA(const_cast<LPSTR>("C:\\src\\readme.tx_"), &of_in, OF_READ);
  INT out = LZOpenFileA(const_cast<LPSTR>("C:\\out\\lz.txt"), &of_out, OF_CREATE);
  ASSERT_GE(in, 0);
  ASSERT_GE(out, 0);
  EXPECT_STREQ(of_in.szPathName, "C:\\src\\README.TX_");
  EXPECT_EQ(LZCopy(in, out), static_cast<LONG>(kText.size()));
  LZClose(in);
  LZClose(out);
  EXPECT_EQ(Slurp(machine_.drive('C') / "out" / "lz.txt"), kText);
  EXPECT_EQ(LZCopy(in, out), LZERROR_BADINHANDLE);
}

TEST_F(CompressedFiles, DamagedFilesFailAndLeaveTheTarget) {
  std::string broken = Szdd(kText, 't').substr(0, 20);
  std::ofstream(machine_.drive('C') / "src" / "broken.tx_", std::ios::binary) << broken;
  std::string bad_cab = Cabinet("x.dll", kText);
  bad_cab.resize(bad_cab.size() - 10);  // the data block ends early
  std::ofstream(machine_.drive('C') / "src" / "bad.dl_", std::ios::binary) << bad_cab;
  std::ofstream(machine_.drive('C') / "out" / "keep.txt", std::ios::binary) << "old";

  EXPECT_NE(SetupDecompressOrCopyFileA("C:\\src\\bad.dl_", "C:\\out\\keep.txt", nullptr),
            static_cast<DWORD>(NO_ERROR));
  EXPECT_EQ(Slurp(machine_.drive('C') / "out" / "keep.txt"), "old");
  // A short SZDD file expands to what its data holds; it never reads past its end.
  SetupDecompressOrCopyFileA("C:\\src\\broken.tx_", "C:\\out\\broken.txt", nullptr);

  char name[MAX_PATH] = "C:\\";
  std::string long_path = "C:\\" + std::string(130, 'a');
  OFSTRUCT of;
  EXPECT_EQ(LZOpenFileA(const_cast<LPSTR>(long_path.c_str()), &of, OF_READ), LZERROR_BADINHANDLE);
  EXPECT_EQ(LZOpenFileA(const_cast<LPSTR>("C:\\src\\missing"), &of, OF_READ), LZERROR_BADINHANDLE);
  EXPECT_EQ(of.nErrCode, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetExpandedNameA(const_cast<LPSTR>("C:\\src\\missing._"), name), LZERROR_BADINHANDLE);
}
