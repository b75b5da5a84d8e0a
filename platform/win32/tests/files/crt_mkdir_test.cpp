// _mkdir on Windows paths: one folder at a time, with the run time's errno values.
#include <cerrno>

#include "files_test_support.h"
#include "wincrt.h"

namespace files_test {
namespace {

using CrtMkdir = FilesTest;

TEST_F(CrtMkdir, MakesOneFolderAndRefusesWhatExistsOrHasNoParent) {
  platform::testing::TestMachine machine;
  EXPECT_EQ(_mkdir("C:\\Tools"), 0);
  EXPECT_EQ(GetFileAttributesA("c:\\tools") & FILE_ATTRIBUTE_DIRECTORY,
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  const struct {
    const char* path;
    int error;
  } refused[] = {
      {"C:\\Tools", EEXIST},          // the folder made just now
      {"C:\\TOOLS", EEXIST},          // names compare without case
      {"C:\\WINDOWS", EEXIST},        // a folder of the machine
      {"C:\\No\\Such\\Dir", ENOENT},  // parents are not made
      {"", ENOENT},
  };
  for (const auto& c : refused) {
    errno = 0;
    EXPECT_EQ(_mkdir(c.path), -1) << c.path;
    EXPECT_EQ(errno, c.error) << c.path;
  }
  Write("C:\\file.txt", "x");
  errno = 0;
  EXPECT_EQ(_mkdir("C:\\file.txt"), -1);  // a file of that name
  EXPECT_EQ(errno, EEXIST);
}

}  // namespace
}  // namespace files_test
