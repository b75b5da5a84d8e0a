// The font table: which files AddFontResource takes and how many faces they give, the
// references that RemoveFontResource gives back, and a fresh table on every machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/font_table.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace {

using platform::gdi::testing::AddedFonts;
using Fonts = std::vector<std::string>;

void Write(const platform::testing::TestMachine& machine, const std::string& name,
           const std::string& bytes) {
  std::filesystem::create_directories(machine.drive('C') / "f");
  // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
  // before a test asks for the font. Binary mode keeps them from being translated.
  std::ofstream(machine.drive('C') / "f" / name, std::ios::binary) << bytes;
}

// The first bytes of a font file: its tag, then (for a collection) version and face count.
std::string Header(const std::string& tag, unsigned faces = 0) {
  // The length is given explicitly because the bytes contain zeros, which would otherwise end the
  // string early.
  std::string bytes = tag + std::string("\0\1\0\0", 4);
  // Writes the face count with the highest byte first, as font files store numbers: 3 becomes 0,
  // 0, 0, 3.
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((faces >> shift) & 0xFF);
  return bytes + std::string(20, '\0');
}

TEST(FontResources, TrueTypeAndOpenTypeFilesGiveTheirFaceCount) {
  platform::testing::TestMachine machine;
  struct Case {
    const char* name;
    std::string bytes;
    int faces;
  } cases[] = {
      {"a.ttf", Header(std::string("\0\1\0\0", 4)), 1},
      {"mac.ttf", Header("true"), 1},
      {"b.otf", Header("OTTO"), 1},
      {"c.ttc", Header("ttcf", 3), 3},
      {"empty.ttc", Header("ttcf", 0), 0},
      {"short.ttc", std::string("ttcf\0\1", 6), 0},
      {"web.woff", Header("wOFF"), 0},
      {"bitmap.fon", "MZ\x90\0", 0},
      {"tiny.ttf", std::string("\0\1", 2), 0},
      {"none.ttf", "", 0},
  };
  for (const Case& c : cases) Write(machine, c.name, c.bytes);
  Fonts expected;
  for (const Case& c : cases) {
    const std::string path = std::string("C:\\f\\") + c.name;
    EXPECT_EQ(AddFontResourceA(path.c_str()), c.faces) << c.name;
    // A file that gives no faces must not enter the table, so only the accepted paths are
    // expected, in the order they were added.
    if (c.faces) expected.push_back(path);
  }
  EXPECT_EQ(AddFontResourceA("C:\\f\\missing.ttf"), 0);
  EXPECT_EQ(AddFontResourceA(""), 0);
  EXPECT_EQ(AddFontResourceA(nullptr), 0);
  EXPECT_EQ(AddedFonts(), expected);
}

TEST(FontResources, EachAddIsTakenBackByOneRemove) {
  platform::testing::TestMachine machine;
  Write(machine, "a.ttf", Header("true"));
  Write(machine, "b.ttf", Header("true"));
  // The current directory lets the bare name a.ttf and the full path stand for the same file in
  // the calls below.
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\f"));
  EXPECT_EQ(AddFontResourceA("a.ttf"), 1);
  // Differs from the first add only in case and in being a full path, so it counts as a second
  // reference to the same entry; the list shows the file once.
  EXPECT_EQ(AddFontResourceA("C:\\F\\A.TTF"), 1);
  EXPECT_EQ(AddFontResourceA("C:\\f\\b.ttf"), 1);
  EXPECT_EQ(AddedFonts(), (Fonts{"C:\\f\\a.ttf", "C:\\f\\b.ttf"}));
  EXPECT_TRUE(RemoveFontResourceA("C:\\f\\a.ttf"));
  // One of the two references is still held, so the file stays listed until the second remove.
  EXPECT_EQ(AddedFonts(), (Fonts{"C:\\f\\a.ttf", "C:\\f\\b.ttf"}));
  EXPECT_TRUE(RemoveFontResourceA("a.ttf"));
  EXPECT_EQ(AddedFonts(), (Fonts{"C:\\f\\b.ttf"}));
  // Both adds have been taken back, so a third remove finds nothing and sets the error checked
  // next.
  EXPECT_FALSE(RemoveFontResourceA("C:\\f\\a.ttf"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(RemoveFontResourceA(nullptr));
}

TEST(FontResources, ANewMachineStartsWithAnEmptyTable) {
  {
    // The inner scope destroys this machine before the next one is made, so the empty table seen
    // at the end belongs to a fresh start.
    platform::testing::TestMachine machine;
    Write(machine, "a.ttf", Header("OTTO"));
    ASSERT_EQ(AddFontResourceA("C:\\f\\a.ttf"), 1);
    ASSERT_EQ(AddedFonts().size(), 1u);
  }
  platform::testing::TestMachine machine;
  EXPECT_TRUE(AddedFonts().empty());
}

}  // namespace
