// The C run-time calls on Windows paths: streams in binary and text mode, _splitpath, local time
// and strftime, and minizip archives opened through the platform's file callbacks.
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cerrno>

#include "files_test_support.h"
#include "iowin32.h"
#include "platform/testing/clock.h"
#include "platform/testing/file_marks.h"
#include "wincrt.h"

namespace files_test {
namespace {

using CrtFiles = FilesTest;

// Checks the C run-time layer by writing through one interface and reading back through another:
// streams against the raw bytes of the file, split paths against their rejoined form, local time
// against its conversion back, and a zip archive written and then reopened. Names are often
// reopened in different case, since the paths compare without it. Streams and archives are closed
// before their content is checked, because buffered data and the archive's directory reach the
// file only then.
TEST_F(CrtFiles, BinaryStreamsReadAndWriteBytesAsTheyAre) {
  std::FILE* f = wincrt::fopen("C:\\WINDOWS\\Data.bin", "wb");
  ASSERT_NE(f, nullptr);
  // The literal is split because "\x1ad" would be read as one longer hex escape. The bytes include
  // a lone LF, a CR LF pair and Ctrl-Z, which text mode would alter or stop at.
  const char bytes[] =
      "a\nb\r\nc\x1a"
      "d";
  ASSERT_EQ(std::fwrite(bytes, 1, sizeof bytes - 1, f), sizeof bytes - 1);
  std::fprintf(f, "%d", 42);
  ASSERT_EQ(std::fclose(f), 0);
  EXPECT_EQ(Read("c:\\windows\\data.bin"), std::string(bytes) + "42");

  f = wincrt::fopen("C:\\windows\\DATA.BIN", "rb");
  ASSERT_NE(f, nullptr);
  char buffer[32] = {};
  // Eight bytes from the array, without its terminator, and the two digits of 42 make 10.
  EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, f), sizeof bytes - 1 + 2);
  std::fseek(f, 2, SEEK_SET);
  EXPECT_EQ(std::ftell(f), 2);
  EXPECT_EQ(std::fgetc(f), 'b');
  std::fclose(f);
  EXPECT_EQ(GetFileAttributesA("C:\\WINDOWS\\data.bin"),
            static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
}

// Both spellings of append mean text mode, and the second open adds to what the first wrote. The
// raw file shows CR LF, while reading as text gives LF alone.
TEST_F(CrtFiles, TextAppendWritesCrLfAndReadsLf) {
  for (const char* mode : {"a", "at"}) {
    std::FILE* f = wincrt::fopen("C:\\setup.log", mode);
    ASSERT_NE(f, nullptr) << mode;
    std::fputs("line one\n", f);
    std::fprintf(f, "%s\n", mode);
    std::fclose(f);
  }
  EXPECT_EQ(Read("C:\\setup.log"), "line one\r\na\r\nline one\r\nat\r\n");

  std::FILE* f = wincrt::fopen("C:\\setup.log", "rt");
  ASSERT_NE(f, nullptr);
  char line[64];
  std::vector<std::string> lines;
  while (std::fgets(line, sizeof line, f)) lines.push_back(line);
  std::fclose(f);
  EXPECT_EQ(lines, (std::vector<std::string>{"line one\n", "a\n", "line one\n", "at\n"}));

  // "w" is text too; a lone CR stays, Ctrl-Z ends the text.
  f = wincrt::fopen("C:\\w.txt", "w");
  std::fputs("x\ny\rz", f);
  std::fclose(f);
  EXPECT_EQ(Read("C:\\w.txt"), "x\r\ny\rz");
  // Reading turns CR LF into LF and stops before the \x1a, so five characters remain and "ignored"
  // is never delivered.
  Write("C:\\z.txt", "ab\r\ncd\x1aignored");
  f = wincrt::fopen("C:\\z.txt", "r");
  char all[32] = {};
  size_t n = std::fread(all, 1, sizeof all, f);
  std::fclose(f);
  EXPECT_EQ(std::string(all, n), "ab\ncd");
}

// Covers why a stream cannot be opened and which errno goes with it, then shows that streams and
// CreateFile handles respect each other's share modes.
TEST_F(CrtFiles, OpenFailuresSetErrno) {
  errno = 0;
  EXPECT_EQ(wincrt::fopen("C:\\missing.txt", "r"), nullptr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(wincrt::fopen("C:\\nowhere\\new.txt", "w"), nullptr);
  EXPECT_EQ(errno, ENOENT);
  // A folder exists but cannot be opened as a stream, which gives EACCES rather than ENOENT.
  EXPECT_EQ(wincrt::fopen("C:\\WINDOWS", "r"), nullptr);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(wincrt::fopen("C:\\bad|name.txt", "w"), nullptr);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(wincrt::fopen("C:\\x.txt", "q"), nullptr);
  EXPECT_EQ(errno, EINVAL);
  Write("C:\\ro.txt", "ro");
  ASSERT_TRUE(SetFileAttributesA("C:\\ro.txt", FILE_ATTRIBUTE_READONLY));
  // Appending needs write access, so the read-only attribute refuses it; the plain read below
  // still works.
  EXPECT_EQ(wincrt::fopen("C:\\ro.txt", "a"), nullptr);
  EXPECT_EQ(errno, EACCES);
  std::FILE* f = wincrt::fopen("C:\\ro.txt", "r");
  EXPECT_NE(f, nullptr);
  if (f) std::fclose(f);
  // A file held open without sharing refuses the stream.
  Write("C:\\held.txt", "h");
  HANDLE h = CreateFileA("C:\\held.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(wincrt::fopen("C:\\held.txt", "r"), nullptr);
  EXPECT_EQ(errno, EACCES);
  CloseHandle(h);
  // And an open stream keeps share-nothing handles out.
  f = wincrt::fopen("C:\\held.txt", "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(CreateFileA("C:\\held.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  std::fclose(f);

  // Mode 0 asks whether the file exists, 4 whether it can be read and 2 whether it can be written.
  EXPECT_EQ(_access("C:\\ro.txt", 0), 0);
  EXPECT_EQ(_access("C:\\ro.txt", 4), 0);
  EXPECT_EQ(_access("C:\\ro.txt", 2), -1);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(_access("C:\\none.txt", 0), -1);
  EXPECT_EQ(errno, ENOENT);
}

// The path and the four parts expected from it. Each part keeps its own punctuation: the drive its
// colon, the folder its last separator, the extension its dot.
struct SplitCase {
  const char* path;
  const char* drive;
  const char* dir;
  const char* fname;
  const char* ext;
};

// The last separator ends the folder part, and only a dot after it starts an extension. So
// "app.tar.gz" splits at its last dot, "C:\\dir.x\\noext" has no extension, and ".profile" is all
// extension. A server path has no drive.
TEST(SplitPath, SplitsAsTheWindowsCRunTimeDoes) {
  const SplitCase cases[] = {
      {"C:\\WINDOWS\\system32\\drivers\\etc.d\\hosts.sam",
       "C:", "\\WINDOWS\\system32\\drivers\\etc.d\\", "hosts", ".sam"},
      {"C:\\Program Files\\app.tar.gz", "C:", "\\Program Files\\", "app.tar", ".gz"},
      {"C:\\WINDOWS", "C:", "\\", "WINDOWS", ""},
      {"C:\\WINDOWS\\", "C:", "\\WINDOWS\\", "", ""},
      {"C:", "C:", "", "", ""},
      {"C:file.txt", "C:", "", "file", ".txt"},
      {"file", "", "", "file", ""},
      {".profile", "", "", "", ".profile"},
      {"dir/sub/name.ext", "", "dir/sub/", "name", ".ext"},
      {"\\\\server\\share\\a.b", "", "\\\\server\\share\\", "a", ".b"},
      {"C:\\dir.x\\noext", "C:", "\\dir.x\\", "noext", ""},
      {"", "", "", "", ""},
  };
  for (const SplitCase& c : cases) {
    char drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
    _splitpath(c.path, drive, dir, fname, ext);
    EXPECT_STREQ(drive, c.drive) << c.path;
    EXPECT_STREQ(dir, c.dir) << c.path;
    EXPECT_STREQ(fname, c.fname) << c.path;
    EXPECT_STREQ(ext, c.ext) << c.path;
    char joined[_MAX_PATH];
    // Since the parts keep their punctuation, joining them must give back the exact path.
    _makepath(joined, drive, dir, fname, ext);
    EXPECT_STREQ(joined, c.path) << c.path;
  }
  char drive[_MAX_DRIVE];
  _splitpath("D:\\x\\y.z", drive, nullptr, nullptr, nullptr);  // any part may be left out
  EXPECT_STREQ(drive, "D:");
}

TEST_F(CrtFiles, LocalTimeAndStrftimeOnTheMachineZone) {
  // The bias is in minutes and is added to local time to reach UTC, so this zone lies five hours
  // behind.
  platform::testing::TestMachine zone(
      "[Locale]\nTimeZoneBias=300\nTimeZoneName=Eastern Standard Time\n");
  std::time_t now = 0;
  {
    // Counts in milliseconds, while time() returns seconds. The clock is needed only for that one
    // call, so it ends with the block.
    platform::clock::ManualClock manual(1700000000000ll);  // 2023-11-14 22:13:20 UTC
    now = wincrt::time(nullptr);
  }
  EXPECT_EQ(now, 1700000000);
  // Loads the zone into _timezone and _tzname, so it comes before they are read. _timezone is in
  // seconds: 300 * 60 = 18000.
  _tzset();
  EXPECT_EQ(_timezone, 300 * 60);
  EXPECT_STREQ(_tzname[0], "Eastern Standard Time");
  std::tm* local = wincrt::localtime(&now);
  ASSERT_NE(local, nullptr);
  // 22:13:20 UTC less 300 minutes is 17:13:20 on the same day.
  EXPECT_EQ(local->tm_hour, 17);
  char text[256];
  ASSERT_GT(wincrt::strftime(text, sizeof text, "%H:%M:%S <%B %d, %Y>", local), 0u);
  EXPECT_STREQ(text, "17:13:20 <November 14, 2023>");
  wincrt::strftime(text, sizeof text, "%c|%x|%X|%#d|%Z|%z", local);
  EXPECT_STREQ(text, "11/14/23 17:13:20|11/14/23|17:13:20|14|Eastern Standard Time|-0500");
  char tiny[4];
  // "2023-11-14" needs 11 bytes with its terminator. A buffer that is too small gives 0, and its
  // content must not be used.
  EXPECT_EQ(wincrt::strftime(tiny, sizeof tiny, "%Y-%m-%d", local), 0u);
  // mktime may adjust the structure it is given, so it works on a copy.
  std::tm copy = *local;
  EXPECT_EQ(wincrt::mktime(&copy), now);
}

TEST_F(CrtFiles, MinizipOpensArchivesOnWindowsPaths) {
  zlib_filefunc64_def functions;
  // Fills in the callbacks through which minizip opens, reads and writes; the same set serves both
  // writing and reading.
  fill_win32_filefunc64A(&functions);
  ASSERT_TRUE(CreateDirectoryA("C:\\Package", nullptr));
  zipFile zip = zipOpen2_64("C:\\Package\\Data.ZIP", APPEND_STATUS_CREATE, nullptr, &functions);
  ASSERT_NE(zip, nullptr);
  for (const char* name : {"readme.txt", "bin/tool.exe"}) {
    ASSERT_EQ(zipOpenNewFileInZip64(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, 0),
              ZIP_OK);
    std::string content = std::string("content of ") + name;
    ASSERT_EQ(zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())),
              ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  // Writes the archive's central directory, without which the reader below could not find the
  // entries.
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

  unzFile unz = unzOpen2_64("c:\\package\\data.zip", &functions);
  ASSERT_NE(unz, nullptr);
  unz_global_info64 info;
  ASSERT_EQ(unzGetGlobalInfo64(unz, &info), UNZ_OK);
  EXPECT_EQ(info.number_entry, 2u);
  ASSERT_EQ(unzLocateFile(unz, "bin/tool.exe", 0), UNZ_OK);
  ASSERT_EQ(unzOpenCurrentFile(unz), UNZ_OK);
  char buffer[64];
  int n = unzReadCurrentFile(unz, buffer, sizeof buffer);
  // A negative count reports an error, so it is turned into an empty string instead of a huge
  // length.
  EXPECT_EQ(std::string(buffer, n > 0 ? n : 0), "content of bin/tool.exe");
  unzCloseCurrentFile(unz);
  unzClose(unz);
  EXPECT_EQ(unzOpen2_64("C:\\Package\\missing.zip", &functions), nullptr);
}

}  // namespace
}  // namespace files_test
