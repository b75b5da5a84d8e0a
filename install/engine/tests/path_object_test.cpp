// Paths as directory and file name.
#include "engine/foundation/path_object.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
  const char* text;
  const char* directory;
  const char* file_name;
};

TEST(PathObjectTest, SetPathSplits) {
  const SplitCase cases[] = {
      {"C:\\Temp\\a.txt", "C:\\Temp", "a.txt"},
      {"C:\\a.txt", "C:", "a.txt"},
      {"C:\\Temp\\", "C:\\Temp", ""},
      {"a.txt", "", "a.txt"},
      {"  C:/x/y.z  ", "C:\\x", "y.z"},
      {"\\\\srv\\share\\f", "\\\\srv\\share", "f"},
      {"C:", "C:", ""},
  };
  for (const auto& c : cases) {
    PathObject path(c.text);
    EXPECT_EQ(path.GetDirectory(), c.directory) << c.text;
    EXPECT_EQ(path.GetFileName(), c.file_name) << c.text;
  }
  PathObject kept("C:\\keep\\me");
  EXPECT_FALSE(kept.SetPath("   "));
  EXPECT_EQ(kept.GetFullPath(), "C:\\keep\\me");
  EXPECT_FALSE(PathObject("").HasDirectory());
}

TEST(PathObjectTest, LongPartsAreCutAt255) {
  const std::string folder(300, 'd'), base(300, 'b');
  PathObject path(("C:\\" + folder + "\\" + base + ".txt").c_str());
  EXPECT_EQ(path.GetDirectory(), "C:\\" + std::string(254, 'd'));  // cut, no separator left
  EXPECT_EQ(path.GetFileName(), std::string(255, 'b') + ".txt");
}

TEST(PathObjectTest, FullPathAndDirectories) {
  PathObject only_name;
  only_name.SetFileName("a.txt");
  EXPECT_EQ(only_name.GetFullPath(), "\\a.txt");

  struct {
    const char* base;
    const char* sub;
    const char* result;
  } appends[] = {{"C:\\Temp", "sub", "C:\\Temp\\sub"},
                 {"C:\\Temp", "\\sub\\", "C:\\Temp\\sub"},
                 {"C:\\Temp", "a/b", "C:\\Temp\\a\\b"},
                 {"", "x", "\\x"},
                 {"C:\\Temp", "", "C:\\Temp"}};
  for (const auto& a : appends) {
    PathObject path;
    path.SetDirectory(a.base);
    path.AppendDirectory(a.sub);
    EXPECT_EQ(path.GetDirectory(), a.result) << a.base << " + " << a.sub;
  }
  PathObject doubled;
  doubled.SetDirectory("C:\\Temp\\\\");
  EXPECT_EQ(doubled.GetDirectory(), "C:\\Temp\\");
}

TEST(PathObjectTest, Parents) {
  const SplitCase cases[] = {
      {"C:\\a\\b", "C:\\a", ""}, {"C:\\a", "C:", ""}, {"C:", "C:", ""}, {"a", "", ""}};
  for (const auto& c : cases) {
    PathObject path;
    path.SetDirectory(c.text);
    PathObject parent = path.GetParent();
    EXPECT_EQ(parent.GetDirectory(), c.directory) << c.text;
    EXPECT_FALSE(parent.HasFileName()) << c.text;
  }
}

TEST(PathObjectTest, CompareWithoutCase) {
  EXPECT_EQ(PathObject("C:\\Temp\\A.TXT"), PathObject("c:\\temp\\a.txt"));
  EXPECT_LT(PathObject("C:\\A"), PathObject("C:\\b"));
  EXPECT_EQ(PathObject::Compare(PathObject("C:\\b\\x"), PathObject("C:\\a\\y")), 1);
  SortedList<PathObject> list(1);
  EXPECT_TRUE(list.Add(PathObject("C:\\x\\b")));
  EXPECT_TRUE(list.Add(PathObject("C:\\x\\a")));
  EXPECT_FALSE(list.Add(PathObject("c:\\X\\A")));
  EXPECT_EQ(list.front().GetFileName(), "a");
}

TEST(PathObjectTest, SplitPathRoot) {
  const SplitCase cases[] = {{"C:\\x\\y", "C:", "\\x\\y"},
                             {"\\\\srv\\share\\x", "\\\\srv\\share", "\\x"},
                             {"\\\\srv\\share", "", "\\\\srv\\share"},
                             {"x\\y", "", "x\\y"}};
  for (const auto& c : cases) {
    PathObject path;
    path.SetDirectory(c.text);
    CStdString root("old"), rest("old");
    SplitPathRoot(path, root, rest);
    EXPECT_EQ(root, c.directory) << c.text;
    EXPECT_EQ(rest, c.file_name) << c.text;
  }
}

}  // namespace
