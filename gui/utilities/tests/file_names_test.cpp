// CFileName: the parts of a path, the validity of each part, what exists, and the two rewrites.
#include <gtest/gtest.h>

#include "utilities/file_names.h"
#include "utilities_machine.h"

using utilities_testing::UtilitiesMachine;

namespace {

void MakeFile(const char* path) {
  HANDLE h = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
  ::CloseHandle(h);
}

CString CurrentFolder() {
  char folder[MAX_PATH] = {};
  ::GetCurrentDirectoryA(sizeof folder, folder);
  return folder;
}

TEST(FileNameTest, SplitsIntoDriveFolderTitleAndExtension) {
  const struct {
    const char* full;
    const char *file, *title, *extension, *path, *drive, *root;
  } cases[] = {
      {"C:\\dir\\name.txt", "name.txt", "name", ".txt", "\\dir\\", "C:\\", "C:\\dir\\"},
      {"D:\\a\\b\\c.tar.gz", "c.tar.gz", "c.tar", ".gz", "\\a\\b\\", "D:\\", "D:\\a\\b\\"},
      {"C:\\dir\\", "", "", "", "\\dir\\", "C:\\", "C:\\dir\\"},
      {"name.txt", "name.txt", "name", ".txt", "", "\\", ""},  // no drive: a lone backslash
      {"", "", "", "", "", "\\", ""},
  };
  for (const auto& c : cases) {
    CFileName name(c.full);
    EXPECT_EQ(name.GetFileName(), c.file) << c.full;
    EXPECT_EQ(name.GetFileTitle(), c.title) << c.full;
    EXPECT_EQ(name.GetFileExtension(), c.extension) << c.full;
    EXPECT_EQ(name.GetFilePath(), c.path) << c.full;
    EXPECT_EQ(name.GetDrive(), c.drive) << c.full;
    EXPECT_EQ(name.GetRoot(), c.root) << c.full;
  }
}

TEST(FileNameTest, CopiesAndSetFileNameCarryEveryPart) {
  CFileName first("C:\\one\\a.txt");
  CFileName copy(first);
  first.SetFileName("D:\\two\\b.doc");
  EXPECT_EQ(copy.GetRoot(), "C:\\one\\");
  EXPECT_EQ(copy.GetFileName(), "a.txt");
  copy = first;
  EXPECT_EQ(copy.GetRoot(), "D:\\two\\");
  EXPECT_EQ(copy.GetFileName(), "b.doc");
  copy = copy;  // assigning itself changes nothing
  EXPECT_EQ(copy.GetFileExtension(), ".doc");
}

TEST(FileNameTest, EachPartIsValidWithoutTheSevenForbiddenCharacters) {
  EXPECT_TRUE(CFileName("C:\\dir\\na:me.txt").IsFilenameValid());  // colon passes
  EXPECT_FALSE(CFileName("C:\\dir\\na*me.txt").IsFilenameValid());
  for (char bad : {'*', '?', '"', '<', '>', '|'}) {
    const std::string c(1, bad);
    EXPECT_FALSE(CFileName(("C:\\dir\\a" + c + "b.txt").c_str()).IsFilenameValid()) << bad;
    EXPECT_FALSE(CFileName(("C:\\d" + c + "r\\ab.txt").c_str()).IsFilepathValid()) << bad;
    EXPECT_FALSE(CFileName(("C:\\dir\\ab.t" + c + "t").c_str()).IsFilextnValid()) << bad;
  }
  // A slash splits like a backslash, so only the folder part can hold one.
  EXPECT_FALSE(CFileName("C:\\d/r\\ab.txt").IsFilepathValid());
  CFileName good("C:\\Program Files\\Tool:1\\my.file.txt");
  EXPECT_TRUE(good.IsFilenameValid());
  EXPECT_TRUE(good.IsFilepathValid());
  EXPECT_TRUE(good.IsFilextnValid());
}

TEST(FileNameTest, ExistTestsDrivesByEnteringThemAndOtherNamesBySearching) {
  UtilitiesMachine machine;
  ASSERT_TRUE(::CreateDirectoryA("C:\\dir", nullptr));
  MakeFile("C:\\dir\\name.txt");
  ASSERT_TRUE(::SetCurrentDirectoryA("C:\\WINDOWS"));
  const struct {
    const char* name;
    int exists, folder;
  } cases[] = {
      {"C:\\", 1, 1},
      {"c:\\", 1, 1},
      {"Q:\\", 0, 0},
      {"C:\\dir\\", 1, 1},  // the trailing backslash is dropped
      {"C:\\dir", 1, 1},
      {"C:\\dir\\name.txt", 1, 0},
      {"C:\\dir\\none.txt", 0, 0},
      {"C:\\nodir\\", 0, 0},
  };
  for (const auto& c : cases) {
    CFileName name(c.name);
    EXPECT_EQ(name.Exist(), c.exists) << c.name;
    EXPECT_EQ(name.IsFolder(), c.folder) << c.name;
    EXPECT_EQ(CurrentFolder(), "C:\\WINDOWS") << c.name;  // set back every time
  }
}

TEST(FileNameTest, DescriptionIsTheShellsTypeName) {
  UtilitiesMachine machine;
  ASSERT_TRUE(::CreateDirectoryA("C:\\dir", nullptr));
  MakeFile("C:\\dir\\name.txt");
  EXPECT_EQ(CFileName("C:\\dir\\name.txt").GetDescription(), "TXT File");
  EXPECT_EQ(CFileName("C:\\dir").GetDescription(), "File Folder");
  EXPECT_EQ(CFileName("C:\\dir\\missing.txt").GetDescription(), "");
}

TEST(FileNameTest, RemoveDirectoryLeavesTheNameAfterTheLastBackslash) {
  UtilitiesMachine machine;
  ASSERT_TRUE(::CreateDirectoryA("C:\\dir", nullptr));
  const struct {
    const char* path;
    int result;
    const char* after;
  } cases[] = {
      {"name.txt", 0, "name.txt"},
      {"C:\\dir\\", 0, "C:\\dir\\"},
      {"C:\\dir\\name.txt", 1, "name.txt"},
      {"\\x", 1, "x"},
  };
  for (const auto& c : cases) {
    CString path = c.path;
    EXPECT_EQ(CFileName::RemoveDirectoryA(path), c.result) << c.path;
    EXPECT_EQ(path, c.after) << c.path;
  }
  // Nothing on disk is touched.
  EXPECT_NE(::GetFileAttributesA("C:\\dir"), INVALID_FILE_ATTRIBUTES);
}

TEST(FileNameTest, ConvertToUserTempPathPutsTheNameInTheTemporaryFolder) {
  UtilitiesMachine machine;
  char temp[MAX_PATH + 1] = {};
  const DWORD length = ::GetTempPathA(MAX_PATH, temp);
  ASSERT_GT(length, 0u);
  ASSERT_EQ(temp[length - 1], '\\');
  CString path = "C:\\dir\\name.txt";
  EXPECT_EQ(CFileName::ConvertToUserTempPath(path), static_cast<int>(length));
  EXPECT_EQ(path, CString(temp) + "name.txt");
  // A name whose last backslash ends it keeps its text behind the folder.
  path = "C:\\dir\\";
  EXPECT_EQ(CFileName::ConvertToUserTempPath(path), static_cast<int>(length));
  EXPECT_EQ(path, CString(temp) + "C:\\dir\\");
}

}  // namespace
