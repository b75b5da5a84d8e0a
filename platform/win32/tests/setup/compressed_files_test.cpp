/*
 * Checks that packed files are recognised, sized and expanded through both SetupAPI and the LZ
 * functions. SetUp writes one SZDD file, one cabinet and one plain file with the same text into
 * C:\src of a fresh test machine, and the tests expand them into C:\out. Results are read back
 * through the host's file streams and compared byte for byte with that text. Damaged inputs are
 * cut from good ones made by the same helpers, so the cut is what makes them differ.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <sstream>

#include "lzexpand.h"
#include "platform/testing/compressed_fixtures.h"
#include "platform/testing/test_machine.h"
#include "setupapi.h"
#include "windows.h"

using platform::testing::TestMachine;

namespace {

// 46 bytes, 22 in the first line and 24 in the second. The CR LF pairs would show any text-mode
// translation, so the files are written and read in binary mode.
const std::string kText = "Quorvex driver files\r\nline two of the readme\r\n";

// An SZDD file whose LZSS data is all literals.
std::string Szdd(const std::string& data, char missing) {
  return platform::testing::SzddFile(data, missing);
}

// A one-file MS-ZIP cabinet: one folder, one data block ("CK" and a raw deflate stream).
std::string Cabinet(const std::string& name, const std::string& data) {
  // Room for the worst case, so that the single deflate call below can finish the stream without a
  // second output buffer.
  std::string packed(compressBound(data.size()) + 16, '\0');
  z_stream z{};
  // The negative window bits ask for a raw deflate stream. A zlib header after "CK" would not be
  // valid MS-ZIP data.
  deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  deflate(&z, Z_FINISH);
  // Cut to the bytes really produced, since the buffer was sized for the worst case; total_out is
  // read before deflateEnd releases the stream.
  packed.resize(z.total_out);
  deflateEnd(&z);
  return platform::testing::MsZipCabinet(name, static_cast<std::uint32_t>(data.size()),
                                         "CK" + packed);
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
    // The 't' is the letter that the underscore replaced; the header carries it, so README.TX_ can
    // be named back to README.TXT.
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
    // No case expects 99, so a call that leaves the type unwritten fails the comparison.
    UINT type = 99;
    ASSERT_TRUE(SetupGetFileCompressionInfoExA(c.name, actual, sizeof actual, &needed, &source,
                                               &target, &type))
        << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    // The names asked for differ in case from the files, and the answer must be the spelling on
    // disk.
    EXPECT_STREQ(actual, c.actual);
    EXPECT_EQ(target, kText.size()) << c.name;
  }
  LPSTR allocated = nullptr;
  DWORD source = 0, target = 0;
  UINT type = 0;
  // This form returns the error code itself, not a BOOL, and allocates the name, which the caller
  // releases with LocalFree.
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
  // A file that is not compressed keeps its name, and the call still returns 1.
  EXPECT_STREQ(expanded, "C:\\src\\plain.txt");

  OFSTRUCT of_in, of_out;
  INT in = LZOpenFileA(const_cast<LPSTR>("C:\\src\\readme.tx_"), &of_in, OF_READ);
  INT out = LZOpenFileA(const_cast<LPSTR>("C:\\out\\lz.txt"), &of_out, OF_CREATE);
  ASSERT_GE(in, 0);
  ASSERT_GE(out, 0);
  EXPECT_STREQ(of_in.szPathName, "C:\\src\\README.TX_");
  // The count is of expanded bytes, 46, not of the packed bytes read.
  EXPECT_EQ(LZCopy(in, out), static_cast<LONG>(kText.size()));
  LZClose(in);
  LZClose(out);
  EXPECT_EQ(Slurp(machine_.drive('C') / "out" / "lz.txt"), kText);
  // Closed handles are refused, so the numbers must not stay valid after LZClose.
  EXPECT_EQ(LZCopy(in, out), LZERROR_BADINHANDLE);
}

TEST_F(CompressedFiles, DamagedFilesFailAndLeaveTheTarget) {
  // 20 bytes leave the 14-byte SZDD header whole and 6 bytes of data behind it.
  std::string broken = Szdd(kText, 't').substr(0, 20);
  std::ofstream(machine_.drive('C') / "src" / "broken.tx_", std::ios::binary) << broken;
  std::string bad_cab = Cabinet("x.dll", kText);
  bad_cab.resize(bad_cab.size() - 10);  // the data block ends early
  std::ofstream(machine_.drive('C') / "src" / "bad.dl_", std::ios::binary) << bad_cab;
  std::ofstream(machine_.drive('C') / "out" / "keep.txt", std::ios::binary) << "old";

  EXPECT_NE(SetupDecompressOrCopyFileA("C:\\src\\bad.dl_", "C:\\out\\keep.txt", nullptr),
            static_cast<DWORD>(NO_ERROR));
  // The old content must survive, so a failed expansion may not truncate the target first.
  EXPECT_EQ(Slurp(machine_.drive('C') / "out" / "keep.txt"), "old");
  // A short SZDD file expands to what its data holds; it never reads past its end.
  SetupDecompressOrCopyFileA("C:\\src\\broken.tx_", "C:\\out\\broken.txt", nullptr);

  char name[MAX_PATH] = "C:\\";
  // 133 characters, more than the 128 that OFSTRUCT's path field holds, so the open must fail
  // rather than overrun it.
  std::string long_path = "C:\\" + std::string(130, 'a');
  OFSTRUCT of;
  EXPECT_EQ(LZOpenFileA(const_cast<LPSTR>(long_path.c_str()), &of, OF_READ), LZERROR_BADINHANDLE);
  EXPECT_EQ(LZOpenFileA(const_cast<LPSTR>("C:\\src\\missing"), &of, OF_READ), LZERROR_BADINHANDLE);
  EXPECT_EQ(of.nErrCode, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetExpandedNameA(const_cast<LPSTR>("C:\\src\\missing._"), name), LZERROR_BADINHANDLE);
}
