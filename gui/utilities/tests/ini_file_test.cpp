// The INI reader and writer: a missing file reads empty, a missing key as the product's default
// string, the second key only after exactly that, and a failed write is traced.
#include "product_test_machine.h"
#include "utilities/ini_file.h"

namespace {

using product_testing::SettingsTest;
using utilities_testing::UtilitiesMachine;

// A Windows path. The reader and writer get it as it stands, while the tests reach the same file
// through UtilitiesMachine::Host.
constexpr const char* kFile = "C:\\data\\settings.ini";

// The settings are installed before a test makes its QvxIniFile, whose constructor reads the
// default string from them. The folder is created but not the file, so a test that needs content
// calls WriteFile first.
class IniFileTest : public SettingsTest {
 protected:
  IniFileTest() {
    InstallSettings();
    std::filesystem::create_directories(UtilitiesMachine::Host("C:\\data"));
  }
  // Binary mode keeps each \r\n exactly as the test spells it.
  static void WriteFile(const std::string& content) {
    std::ofstream(UtilitiesMachine::Host(kFile), std::ios::binary) << content;
  }
};

TEST_F(IniFileTest, AMissingFileReadsAsTheEmptyTextAndIsNotMade) {
  QvxIniFile ini;
  // Cleared after the construction, which traces a line of its own; the empty trace expected below
  // covers the reads alone.
  ClearTrace();
  EXPECT_EQ(ini.ReadINI(kFile, "Key", "Section"), "");
  // The second key makes no difference here: a missing file gives the empty text, not "Default",
  // so there is nothing to trigger the second lookup.
  EXPECT_EQ(ini.ReadINI(kFile, "Key", "Section", "Other"), "");
  EXPECT_FALSE(std::filesystem::exists(UtilitiesMachine::Host(kFile)));
  EXPECT_TRUE(Trace().empty());
}

TEST_F(IniFileTest, ValuesAndTheDefaultString) {
  WriteFile(
      "; comment\r\n[Section]\r\nKey = value one \r\nQuoted=\"  spaced  \"\r\nEmpty=\r\n"
      "[Other]\r\nKey=other\r\n");
  QvxIniFile ini;
  // Blanks around the key and at the end of the value are dropped, while those inside quotes stay
  // and the quotes go. Key and section names ignore case. A key with nothing after the equals sign
  // reads as empty, which differs from a missing key.
  const struct {
    const char* key;
    const char* section;
    const char* value;
  } cases[] = {
      {"Key", "Section", "value one"},     {"key", "SECTION", "value one"},
      {"Quoted", "Section", "  spaced  "}, {"Empty", "Section", ""},
      {"Key", "Other", "other"},           {"Missing", "Section", "Default"},
      {"Key", "NoSection", "Default"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ini.ReadINI(kFile, c.key, c.section), c.value) << c.key << " in " << c.section;
}

// The returned text itself is the signal: a result equal to "Default" leads to the lookup of the
// second key.
TEST_F(IniFileTest, TheSecondKeyOnlyAfterExactlyTheDefaultString) {
  WriteFile("[S]\r\nFirst=one\r\nSecond=two\r\nLower=default\r\n");
  QvxIniFile ini;
  EXPECT_EQ(ini.ReadINI(kFile, "First", "S", "Second"), "one");
  EXPECT_EQ(ini.ReadINI(kFile, "Missing", "S", "Second"), "two");
  // Case counts: "default" is a value, not the default string.
  EXPECT_EQ(ini.ReadINI(kFile, "Lower", "S", "Second"), "default");
  // When both keys are missing, the caller still gets the default string.
  EXPECT_EQ(ini.ReadINI(kFile, "Missing", "S", "AlsoMissing"), "Default");
}

TEST_F(IniFileTest, ALongValueIsCutTo255Characters) {
  WriteFile("[S]\r\nLong=" + std::string(300, 'v') + "\r\n");
  QvxIniFile ini;
  // Of the 300 characters the first 255 come back, and the other 45 are lost without any sign in
  // the result.
  EXPECT_EQ(ini.ReadINI(kFile, "Long", "S"), CString(std::string(255, 'v').c_str()));
}

TEST_F(IniFileTest, WriteINIMakesTheFileAndReplacesValues) {
  QvxIniFile ini;
  EXPECT_NE(ini.WriteINI(kFile, "S", "Key", "first"), 0);
  EXPECT_NE(ini.WriteINI(kFile, "S", "Next", "second"), 0);
  // The name matches the existing "Key" without regard to case. The value is replaced in place and
  // the file keeps the old spelling, as the text compared below shows.
  EXPECT_NE(ini.WriteINI(kFile, "S", "key", "replaced"), 0);
  EXPECT_NE(ini.WriteINI(kFile, "T", "Key", "elsewhere"), 0);
  EXPECT_EQ(ini.ReadINI(kFile, "Key", "S"), "replaced");
  EXPECT_EQ(ini.ReadINI(kFile, "Next", "S"), "second");
  EXPECT_EQ(ini.ReadINI(kFile, "Key", "T"), "elsewhere");
  // The raw bytes are read as well, because ReadINI would not reveal the order of the lines, their
  // endings or a duplicate key.
  std::ifstream in(UtilitiesMachine::Host(kFile), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "[S]\r\nKey=replaced\r\nNext=second\r\n[T]\r\nKey=elsewhere\r\n");
}

TEST_F(IniFileTest, AFailedWriteIsTracedWithTheSystemError) {
  QvxIniFile ini;
  ClearTrace();
  // WriteINI creates a missing file but not a missing folder, so this call returns 0.
  EXPECT_EQ(ini.WriteINI("C:\\no\\such\\folder\\x.ini", "S", "Key", "v"), 0);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"GetLastError() Return Code (WriteINI)",
                                               "(DWORD)3"}));  // ERROR_PATH_NOT_FOUND
}

TEST_F(IniFileTest, TheDefaultStringIsTheProductsSetting) {
  // Cleared before the construction, so the one line expected below comes from the constructor.
  ClearTrace();
  QvxIniFile ini;
  EXPECT_EQ(Trace(), std::vector<std::string>{"zarnjswr.dll---->IDO_DEFAULTSTRING---->Default"});
}

}  // namespace
