// The "RegisterFont" action: the names read from a TrueType naming table, the copy, the font
// table and the registry entry, and font files that are truncated, foreign or hostile.
#include "engine/actions/register_fonts_action.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "action_line_fixture.h"
#include "platform/testing/font_table.h"

namespace {

using action_test::ActionMachine;
using action_test::Fields;
using engine_test::RegString;
using engine_test::WriteHostFile;
using platform::gdi::testing::AddedFonts;

constexpr char kNtFonts[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
constexpr char k9xFonts[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Fonts";

void Put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>((v >> 8) & 0xFF);
  out += static_cast<char>(v & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v >> 16);
  Put16(out, v & 0xFFFF);
}

struct NameRecord {
  std::uint16_t id;
  std::string text;                   // as stored: bytes, or 16-bit characters
  std::uint32_t offset = 0xFFFFFFFF;  // within the storage; default: where the text is put
  std::uint32_t length = 0xFFFFFFFF;  // default: the text's
};

// A TrueType file with a "head" table before its naming table, the names in the order given.
std::string Font(const std::vector<NameRecord>& names, std::uint32_t version = 0x00010000) {
  const std::uint32_t name_offset = 12 + 2 * 16 + 4;
  std::string font;
  Put32(font, version);
  Put16(font, 2);  // tables
  Put16(font, 0);
  Put16(font, 0);
  Put16(font, 0);
  font += "head";
  Put32(font, 0);
  Put32(font, 12 + 2 * 16);
  Put32(font, 4);
  font += "NAME";  // the tag compares without case
  Put32(font, 0);
  Put32(font, name_offset);
  Put32(font, 0);
  font += std::string(4, '\0');  // the head table's stand-in
  std::string records, storage;
  for (const NameRecord& n : names) {
    Put16(records, 1);  // Macintosh
    Put16(records, 0);
    Put16(records, 0);
    Put16(records, n.id);
    Put16(records, n.length == 0xFFFFFFFF ? static_cast<std::uint32_t>(n.text.size()) : n.length);
    Put16(records, n.offset == 0xFFFFFFFF ? static_cast<std::uint32_t>(storage.size()) : n.offset);
    storage += n.text;
  }
  Put16(font, 0);
  Put16(font, static_cast<std::uint32_t>(names.size()));
  Put16(font, static_cast<std::uint32_t>(6 + records.size()));
  return font + records + storage;
}

std::string Wide(const std::string& text) {
  std::string wide;
  for (char c : text) wide += std::string(1, '\0') + c;
  return wide;
}

std::unique_ptr<RegisterFontsAction> Make(const std::string& line) {
  return action_test::Make<RegisterFontsAction>(line);
}

TEST(RegisterFontsActionTest, CopiesAddsAndEntersTheFontUnderItsOwnName) {
  struct Case {
    const char* style;
    const char* entry;
  } cases[] = {
      {"Bold Italic", "Sample Sans Bold Italic"},
      {"Regular", "Sample Sans"},
      {"REGULAR", "Sample Sans"},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    WriteHostFile(m.host("src/sample.ttf"), Font({{1, "Sample Sans"}, {2, c.style}}));
    auto action = Make("C:\\src\\sample.ttf,C:\\WINDOWS\\Fonts\\");
    EXPECT_EQ(action->mWeight, 1u);
    EXPECT_TRUE(action->Perform()) << c.style;
    EXPECT_TRUE(std::filesystem::exists(m.host("WINDOWS/Fonts/sample.ttf")));
    EXPECT_EQ(AddedFonts(), std::vector<std::string>{"C:\\src\\sample.ttf"});
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kNtFonts, c.entry), std::string("sample.ttf\0", 11))
        << c.style;
    EXPECT_EQ(m.Recorded(),
              "[Comp_Files]\nC:\\WINDOWS\\Fonts\\sample.ttf=1\n[Comp_Reg]\n"
              "HKLM," +
                  std::string(kNtFonts) + "," + c.entry + "=1\n");
  }
}

TEST(RegisterFontsActionTest, OnWindows98TheEntryGoesUnderTheOlderFontsKey) {
  ActionMachine m("[Windows]\nFamily=9x\nBits=32\nVersion=4.10.2222\nServicePack=\n");
  WriteHostFile(m.host("src/sample.ttf"), Font({{1, "Sample Sans"}, {2, "Bold"}}));
  EXPECT_TRUE(Make("C:\\src\\sample.ttf,C:\\WINDOWS\\Fonts\\")->Perform());
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, k9xFonts, "Sample Sans Bold"),
            std::string("sample.ttf\0", 11));
}

TEST(RegisterFontsActionTest, NamesComeFromTheFirstRecordWithAText) {
  struct Case {
    const char* what;
    std::string font;
    bool found;
    const char* family;
  } cases[] = {
      {"plain", Font({{2, "Bold"}, {1, "Sample Sans"}}), true, "Sample Sans"},
      {"cut at zero", Font({{1, std::string("Sample\0junk", 11)}}), true, "Sample"},
      {"wide first", Font({{1, Wide("Wide")}, {1, "Narrow"}}), true, "Narrow"},
      {"wide only", Font({{1, Wide("Wide")}}), true, ""},
      {"no family", Font({{2, "Bold"}}), false, ""},
      {"no records", Font({}), false, ""},
      {"not 1.0", Font({{1, "Sample Sans"}}, 0x4F54544F), false, ""},
      {"string past the end", Font({{1, "Sample", 0, 4000}}), true, ""},
      {"offset past the end", Font({{1, "Sample", 60000}, {1, "Later"}}), true, "Later"},
      {"truncated records", Font({{1, "Sample Sans"}}).substr(0, 60), false, ""},
      {"truncated header", Font({{1, "Sample Sans"}}).substr(0, 10), false, ""},
      {"empty", "", false, ""},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    WriteHostFile(m.host("f/font.ttf"), c.font);
    auto action = Make("C:\\f\\font.ttf,C:\\out\\");
    CStdString text = "stale";
    EXPECT_EQ(action->GetFontInfoFromFile("C:\\f\\font.ttf", 1, text), c.found) << c.what;
    EXPECT_EQ(text, c.family) << c.what;
  }
  ActionMachine m;
  auto action = Make("C:\\f\\font.ttf,C:\\out\\");
  CStdString text = "stale";
  EXPECT_FALSE(action->GetFontInfoFromFile("C:\\f\\missing.ttf", 1, text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(action->GetFontInfoFromFile("", 1, text));
  EXPECT_TRUE(
      m.LogHas("RegisterFontsAction::GetFontInfoFromFile: fontFile is NULL.  Can't "
               "continue. \r\n"));
}

TEST(RegisterFontsActionTest, AFontWithoutReadableNamesIsEnteredUnderABlank) {
  for (const std::string& font :
       {Font({{1, Wide("Wide")}, {2, Wide("Bold")}}), Font({{1, "Sans"}}, 0x4F54544F)}) {
    ActionMachine m;
    WriteHostFile(m.host("src/odd.ttf"), font);
    EXPECT_TRUE(Make("C:\\src\\odd.ttf,C:\\WINDOWS\\Fonts\\")->Perform());
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kNtFonts, " "), std::string("odd.ttf\0", 8));
  }
}

TEST(RegisterFontsActionTest, AFileTheFontTableRefusesGetsNoEntry) {
  struct Case {
    const char* file;
    std::string content;  // empty: no file
  } cases[] = {{"missing.ttf", ""}, {"notes.txt", "plain text, no font"}};
  for (const Case& c : cases) {
    ActionMachine m;
    if (!c.content.empty()) WriteHostFile(m.host(std::string("src/") + c.file), c.content);
    EXPECT_FALSE(Make(std::string("C:\\src\\") + c.file + ",C:\\WINDOWS\\Fonts\\")->Perform());
    EXPECT_TRUE(m.LogHas("RegisterFontsAction::RegisterFont: failed to add font resource.\r\n"));
    EXPECT_EQ(m.LogHas("FileAction::simpleCopy: could not copy file C:\\src\\missing.ttf.\r\n"),
              c.content.empty());
    EXPECT_TRUE(AddedFonts().empty());
    EXPECT_FALSE(engine_test::RegKeyExists(HKEY_LOCAL_MACHINE, kNtFonts)) << c.file;
    EXPECT_EQ(m.Recorded().find("_Reg"), std::string::npos) << c.file;
  }
}

TEST(RegisterFontsActionTest, APatternCopiesEveryFontAndEntersEachOne) {
  ActionMachine m;
  WriteHostFile(m.host("src/a.ttf"), Font({{1, "Alpha"}, {2, "Regular"}}));
  WriteHostFile(m.host("src/b.ttf"), Font({{1, "Beta"}, {2, "Italic"}}));
  WriteHostFile(m.host("src/readme.txt"), "not a font");
  std::filesystem::create_directories(m.host("src/sub.ttf"));
  EXPECT_TRUE(Make("C:\\src\\*.ttf,C:\\WINDOWS\\Fonts\\")->Perform());
  EXPECT_TRUE(std::filesystem::exists(m.host("WINDOWS/Fonts/a.ttf")));
  EXPECT_TRUE(std::filesystem::exists(m.host("WINDOWS/Fonts/b.ttf")));
  EXPECT_FALSE(std::filesystem::exists(m.host("WINDOWS/Fonts/readme.txt")));
  EXPECT_EQ(AddedFonts(), (std::vector<std::string>{"C:\\src\\a.ttf", "C:\\src\\b.ttf"}));
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kNtFonts, "Alpha"), std::string("a.ttf\0", 6));
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kNtFonts, "Beta Italic"), std::string("b.ttf\0", 6));

  EXPECT_FALSE(Make("C:\\none\\*.ttf,C:\\WINDOWS\\Fonts\\")->Perform());
  EXPECT_TRUE(
      m.LogHas("RegisterFontsAction::Perform: Source path is invalid: C:\\none\\*.ttf\r\n"));
}

TEST(RegisterFontsActionTest, EqualityIsTheSourceAndTheNameHandledLast) {
  ActionMachine m;
  WriteHostFile(m.host("src/sample.ttf"), Font({{1, "Sample Sans"}, {2, "Bold"}}));
  auto a = Make("C:\\src\\sample.ttf,C:\\WINDOWS\\Fonts\\");
  auto b = Make("c:\\SRC\\sample.TTF,C:\\Other\\");
  EXPECT_TRUE(a->IsEqual(*b));
  EXPECT_FALSE(a->IsEqual(*Make("C:\\src\\other.ttf,C:\\WINDOWS\\Fonts\\")));
  EXPECT_TRUE(a->Perform());
  EXPECT_FALSE(a->IsEqual(*b));  // only one knows the font's name now
}

}  // namespace
